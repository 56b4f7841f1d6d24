// Draws Lisvert's window pictures.
// Usage: makeart ASSETS_DIR FRAMES_DIR
// Writes open.png, save.png, save_disabled.png and exit.png into ASSETS_DIR, the program's icon
// as icons/lisvert-SIZE.png into ASSETS_DIR (the sizes of kIconSizes, installed into the
// desktop's hicolor icon theme) and the banner animation as banner_NN.png into FRAMES_DIR
// (make.sh joins them into banner.gif).

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace {

constexpr int kBannerWidth = 428;
constexpr int kBannerHeight = 93;
constexpr int kBannerFrames = 24;
const QString kFontFamily = QStringLiteral("DejaVu Sans");

QImage blankImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void beginPainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor& from, const QColor& to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

bool saveImage(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "makeart: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// open.png: an open yellow folder with a blue arrow rising out of it

QImage drawOpen() {
    QImage image = blankImage(28, 28);
    QPainter p(&image);
    beginPainter(p);

    // Back of the folder, with its tab.
    QPainterPath back;
    back.moveTo(2.5, 24.5);
    back.lineTo(2.5, 9.5);
    back.quadTo(2.5, 8.0, 4.0, 8.0);
    back.lineTo(8.5, 8.0);
    back.lineTo(10.5, 10.0);
    back.lineTo(19.0, 10.0);
    back.quadTo(20.5, 10.0, 20.5, 11.5);
    back.lineTo(20.5, 24.5);
    back.closeSubpath();
    p.setPen(QPen(QColor(0x8f, 0x62, 0x08), 1.0));
    p.setBrush(verticalGradient(8, 24, QColor(0xf0, 0xb8, 0x32), QColor(0xc8, 0x8a, 0x12)));
    p.drawPath(back);

    // A sheet of paper sticking out of the folder.
    p.setPen(QPen(QColor(0x9a, 0xa3, 0xb0), 1.0));
    p.setBrush(QColor(0xfd, 0xfd, 0xfb));
    p.drawRect(QRectF(5.5, 12.5, 12.0, 8.0));

    // Front flap, tilted open.
    QPainterPath front;
    front.moveTo(2.5, 24.5);
    front.lineTo(6.5, 15.5);
    front.lineTo(25.5, 15.5);
    front.lineTo(21.0, 24.5);
    front.closeSubpath();
    p.setPen(QPen(QColor(0x9a, 0x6a, 0x0a), 1.0));
    p.setBrush(verticalGradient(15, 25, QColor(0xff, 0xe6, 0x7d), QColor(0xf2, 0xbb, 0x2a)));
    p.drawPath(front);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawLine(QPointF(7.3, 16.6), QPointF(24.0, 16.6));

    // Blue arrow arching out of the folder, up and over to the right.
    const QPointF end(21.0, 6.5);
    const QPointF along(0.6, 0.8);   // direction of the arrow at its head
    const QPointF across(0.8, -0.6); // perpendicular to it
    QPainterPath arc;
    arc.moveTo(12.0, 13.5);
    arc.cubicTo(QPointF(12.0, 6.5), end - 3.5 * along, end);
    QPolygonF head;
    head << end + 4.6 * along << end + 4.0 * across << end - 4.0 * across;
    const QPointF middle = (head[0] + head[1] + head[2]) / 3.0;
    QPolygonF innerHead;
    for (const QPointF& corner : head) {
        innerHead << middle + 0.6 * (corner - middle);
    }

    const QColor arrowDark(0x12, 0x3f, 0x8c);
    const QColor arrowFill(0x35, 0x80, 0xe0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(arrowDark, 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arc);
    p.setBrush(arrowDark);
    p.setPen(QPen(arrowDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(arrowFill, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(arrowFill);
    p.drawPolygon(innerHead);

    p.end();
    return image;
}

// save.png: a floppy disk; save_disabled.png: the same disk, greyed

QImage drawSave() {
    QImage image = blankImage(28, 28);
    QPainter p(&image);
    beginPainter(p);

    // Body with the cut corner at the top right.
    QPainterPath body;
    body.moveTo(4.5, 2.5);
    body.lineTo(21.5, 2.5);
    body.lineTo(25.5, 6.5);
    body.lineTo(25.5, 23.5);
    body.quadTo(25.5, 25.5, 23.5, 25.5);
    body.lineTo(4.5, 25.5);
    body.quadTo(2.5, 25.5, 2.5, 23.5);
    body.lineTo(2.5, 4.5);
    body.quadTo(2.5, 2.5, 4.5, 2.5);
    p.setPen(QPen(QColor(0x0e, 0x1d, 0x42), 1.0));
    p.setBrush(verticalGradient(2, 26, QColor(0x35, 0x5d, 0xa8), QColor(0x1a, 0x33, 0x6c)));
    p.drawPath(body);

    // Metal shutter with its window.
    p.setPen(QPen(QColor(0x5d, 0x63, 0x6c), 1.0));
    p.setBrush(verticalGradient(2, 11, QColor(0xec, 0xee, 0xf1), QColor(0xa4, 0xaa, 0xb3)));
    p.drawRect(QRectF(7.5, 2.5, 12.0, 8.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x33, 0x3b));
    p.drawRect(QRectF(15.0, 4.0, 2.5, 5.0));

    // White label with a few written lines.
    p.setPen(QPen(QColor(0x9b, 0xa6, 0xb8), 1.0));
    p.setBrush(verticalGradient(14, 25, QColor(0xff, 0xff, 0xff), QColor(0xe6, 0xea, 0xf0)));
    p.drawRoundedRect(QRectF(5.5, 13.5, 17.0, 12.0), 1.2, 1.2);
    p.setPen(QPen(QColor(0xb8, 0x3a, 0x3a), 1.0));
    p.drawLine(QPointF(7.5, 16.5), QPointF(20.5, 16.5));
    p.setPen(QPen(QColor(0x8c, 0x9c, 0xb8), 1.0));
    p.drawLine(QPointF(7.5, 19.5), QPointF(20.5, 19.5));
    p.drawLine(QPointF(7.5, 22.5), QPointF(17.5, 22.5));

    p.end();
    return image;
}

// Desaturates the picture and lifts it towards white, keeping its alpha.
QImage greyedOut(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const double luma = 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
            const int grey = std::clamp(static_cast<int>(std::lround(118.0 + luma * 0.52)), 0, 255);
            const int alpha = static_cast<int>(std::lround(qAlpha(pixel) * 0.85));
            line[x] = qRgba(grey, grey, grey, alpha);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// exit.png: a green square with an arrow leaving it to the right

QImage drawExit() {
    QImage image = blankImage(24, 24);
    QPainter p(&image);
    beginPainter(p);

    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 1.0));
    p.setBrush(verticalGradient(3, 21, QColor(0x6c, 0xcf, 0x6a), QColor(0x2e, 0x8b, 0x35)));
    p.drawRoundedRect(QRectF(1.5, 3.5, 13.0, 17.0), 1.5, 1.5);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    p.drawLine(QPointF(3.0, 4.6), QPointF(13.0, 4.6));

    QPainterPath arrow;
    arrow.moveTo(6.0, 10.0);
    arrow.lineTo(14.5, 10.0);
    arrow.lineTo(14.5, 6.0);
    arrow.lineTo(21.5, 12.0);
    arrow.lineTo(14.5, 18.0);
    arrow.lineTo(14.5, 14.0);
    arrow.lineTo(6.0, 14.0);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x00), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(verticalGradient(6, 18, QColor(0xff, 0xe0, 0x66), QColor(0xf0, 0x9a, 0x10)));
    p.drawPath(arrow);

    p.end();
    return image;
}

// banner: the product name, its purpose and documents flying to INTERVAT

void drawDocument(QPainter& p, const QPointF& centre, qreal angleDegrees, qreal scale,
                  qreal opacity) {
    p.save();
    p.translate(centre);
    p.rotate(angleDegrees);
    p.scale(scale, scale);
    p.setOpacity(opacity);

    const qreal w = 16.0;
    const qreal h = 21.0;
    const qreal fold = 5.0;
    QPainterPath page;
    page.moveTo(-w / 2, -h / 2);
    page.lineTo(w / 2 - fold, -h / 2);
    page.lineTo(w / 2, -h / 2 + fold);
    page.lineTo(w / 2, h / 2);
    page.lineTo(-w / 2, h / 2);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x7c, 0x8a, 0x9f), 1.0));
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawPath(page);

    QPainterPath dogEar;
    dogEar.moveTo(w / 2 - fold, -h / 2);
    dogEar.lineTo(w / 2 - fold, -h / 2 + fold);
    dogEar.lineTo(w / 2, -h / 2 + fold);
    dogEar.closeSubpath();
    p.setBrush(QColor(0xd8, 0xde, 0xe8));
    p.drawPath(dogEar);

    p.setPen(QPen(QColor(0x2a, 0x5c, 0xa8), 1.6));
    p.drawLine(QPointF(-w / 2 + 3, -h / 2 + 3.5), QPointF(w / 2 - fold - 1.5, -h / 2 + 3.5));
    p.setPen(QPen(QColor(0xa6, 0xb1, 0xc2), 1.0));
    for (int row = 0; row < 4; ++row) {
        const qreal y = -h / 2 + 8.5 + row * 3.0;
        const qreal end = row == 3 ? 1.0 : w / 2 - 3;
        p.drawLine(QPointF(-w / 2 + 3, y), QPointF(end, y));
    }
    p.restore();
}

// A small stack of pages: where the listings come from. Flying pages start on its top page.
const QPointF kStackTop(310.0, 48.0);

void drawStack(QPainter& p, const QPointF& centre) {
    for (int i = 2; i >= 0; --i) {
        drawDocument(p, centre + QPointF(i * 2.0, i * -2.0), 0.0, 1.0, 1.0);
    }
}

// The INTERVAT tray, drawn in two parts so documents can drop behind its front.
const QRectF kTrayRect(370.5, 44.5, 40.0, 24.0);

void drawTrayBack(QPainter& p) {
    p.setPen(QPen(QColor(0x17, 0x38, 0x6b), 1.0));
    p.setBrush(QColor(0x1f, 0x4a, 0x8a));
    QPainterPath inside;
    inside.moveTo(kTrayRect.left() + 4, kTrayRect.top());
    inside.lineTo(kTrayRect.right() - 4, kTrayRect.top());
    inside.lineTo(kTrayRect.right(), kTrayRect.top() + 8);
    inside.lineTo(kTrayRect.left(), kTrayRect.top() + 8);
    inside.closeSubpath();
    p.drawPath(inside);
}

void drawTrayFront(QPainter& p) {
    const QRectF front(kTrayRect.left(), kTrayRect.top() + 8, kTrayRect.width(),
                       kTrayRect.height() - 8);
    p.setPen(QPen(QColor(0x17, 0x38, 0x6b), 1.0));
    p.setBrush(verticalGradient(front.top(), front.bottom(), QColor(0x4a, 0x86, 0xd4),
                                QColor(0x23, 0x55, 0x9e)));
    p.drawRoundedRect(front, 2.0, 2.0);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
    p.drawLine(QPointF(front.left() + 2, front.top() + 1.5),
               QPointF(front.right() - 2, front.top() + 1.5));

    // A white tick on the tray: the listing has arrived.
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(front.center() + QPointF(-5.0, 0.5));
    tick.lineTo(front.center() + QPointF(-1.5, 4.0));
    tick.lineTo(front.center() + QPointF(5.5, -3.5));
    p.drawPath(tick);

    QFont font(kFontFamily);
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x3a, 0x4a, 0x60));
    p.drawText(QRectF(kTrayRect.left() - 10, kTrayRect.bottom() + 2, kTrayRect.width() + 20, 10),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("INTERVAT"));
}

// Point on the flight path from the stack to the tray, t in [0, 1].
QPointF flightPoint(qreal t) {
    const QPointF start(kStackTop);
    const QPointF control(350.0, -6.0);
    const QPointF end(390.5, 65.0);
    const qreal u = 1.0 - t;
    return u * u * start + 2 * u * t * control + t * t * end;
}

// scale: 1 for the banner, 2 for the one a screen at 150 % or 200 % shows.
QImage drawBannerFrame(int frame, const QString& subtitle, int scale) {
    QImage image(kBannerWidth * scale, kBannerHeight * scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    beginPainter(p);
    p.scale(scale, scale);
    const qreal phase = static_cast<qreal>(frame) / kBannerFrames;

    // Light neutral panel that sits well on a grey button-face window.
    p.fillRect(image.rect(), verticalGradient(0, kBannerHeight, QColor(0xfc, 0xfd, 0xfe),
                                              QColor(0xe3, 0xe8, 0xef)));
    p.setPen(QPen(QColor(0xa9, 0xb5, 0xc6), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kBannerWidth - 1.0, kBannerHeight - 1.0));
    QLinearGradient accent(0, 0, kBannerWidth, 0);
    accent.setColorAt(0.0, QColor(0x1f, 0x4e, 0x8c));
    accent.setColorAt(0.6, QColor(0x3a, 0x8f, 0xd6));
    accent.setColorAt(1.0, QColor(0x4c, 0xaf, 0x50));
    p.fillRect(QRectF(1, kBannerHeight - 4, kBannerWidth - 2, 3), accent);

    // Product name, with a soft light band sweeping across it once per loop.
    QFont titleFont(kFontFamily);
    titleFont.setPixelSize(40);
    titleFont.setBold(true);
    const QString title = QStringLiteral("Lisvert");
    const QPointF titleOrigin(18.0, 48.0);
    QPainterPath titlePath;
    titlePath.addText(titleOrigin, titleFont, title);
    const QRectF titleBox = titlePath.boundingRect();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(titlePath.translated(1.5, 1.5));
    p.setBrush(verticalGradient(titleBox.top(), titleBox.bottom(), QColor(0x2f, 0x6b, 0xc2),
                                QColor(0x14, 0x33, 0x66)));
    p.drawPath(titlePath);

    const qreal bandWidth = 46.0;
    const qreal travel = titleBox.width() + 3 * bandWidth;
    const qreal bandX = titleBox.left() - 1.5 * bandWidth + phase * travel;
    // Tilted band: the gradient runs slightly upwards, so its lines of equal colour lean right.
    QLinearGradient band(bandX - bandWidth / 2, titleBox.bottom(), bandX + bandWidth / 2,
                         titleBox.bottom() - 0.4 * bandWidth);
    band.setColorAt(0.0, QColor(255, 255, 255, 0));
    band.setColorAt(0.5, QColor(255, 255, 255, 150));
    band.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.save();
    p.setClipPath(titlePath);
    p.fillRect(titleBox.adjusted(-2, -2, 2, 2), band);
    p.restore();

    QFont subtitleFont(kFontFamily);
    subtitleFont.setPixelSize(13);
    p.setFont(subtitleFont);
    p.setPen(QColor(0x37, 0x44, 0x57));
    p.drawText(QPointF(20.0, 68.0), subtitle);

    QFont makerFont(kFontFamily);
    makerFont.setPixelSize(10);
    p.setFont(makerFont);
    p.setPen(QColor(0x73, 0x80, 0x93));
    p.drawText(QPointF(20.0, 83.0), QStringLiteral("Ferrow"));

    // Documents leaving the stack and dropping into the INTERVAT tray.
    drawStack(p, kStackTop);
    drawTrayBack(p);
    constexpr int kFlyers = 3;
    for (int i = 0; i < kFlyers; ++i) {
        const qreal t = std::fmod(phase + static_cast<qreal>(i) / kFlyers, 1.0);
        const QPointF at = flightPoint(t);
        const QPointF ahead = flightPoint(std::min(t + 0.02, 1.0));
        const qreal slope =
            std::atan2(ahead.y() - at.y(), ahead.x() - at.x()) * 180.0 / std::numbers::pi;
        // The tilt follows the path but is level where the page leaves and lands, so the
        // loop has no jumps: at t = 0 the page lies exactly on the stack's top page and at
        // t = 1 it is hidden behind the tray's front.
        const qreal tilt = slope * 0.3 * std::sin(std::numbers::pi * t);
        drawDocument(p, at, tilt, 1.0 - 0.15 * t, 1.0);
    }
    drawTrayFront(p);

    p.end();
    return image;
}

// icons/lisvert-SIZE.png: the program's icon. A listing sheet with its table of clients and
// amounts on a blue tile, and the green tick of a submission that INTERVAT accepts. Sizes up
// to 24 pixels are drawn on the pixel grid with fewer rows, so that the table stays sharp.

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage drawSmallAppIcon(int size) {
    QImage image = blankImage(size, size);
    QPainter p(&image);
    beginPainter(p);
    // Laid out on a 16-pixel grid, rounded to whole pixels at this size.
    const auto px = [size](qreal v) { return std::round(v * size / 16.0); };
    const qreal line = std::max(1.0, px(1));

    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    p.setPen(QPen(QColor(0x0f, 0x2a, 0x57), 1.0));
    p.setBrush(verticalGradient(0, size, QColor(0x3a, 0x7c, 0xd0), QColor(0x16, 0x3a, 0x74)));
    p.drawRoundedRect(tile, px(3), px(3));

    const QRectF sheet(px(2), px(2), px(8), px(12));
    const qreal fold = px(3);
    const QColor paper(0xf4, 0xf6, 0xfa);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(sheet.adjusted(0, fold, 0, 0), paper);
    p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width() - fold, fold), paper);
    // The folded corner: the lower left half of the corner square.
    for (int i = 0; i < fold; ++i) {
        p.fillRect(QRectF(sheet.right() - fold, sheet.top() + i, i + 1, 1),
                   QColor(0xc9, 0xd3, 0xe2));
    }

    const QColor heading(0x1f, 0x4e, 0x8c);
    const QColor client(0x8a, 0x98, 0xae);
    const QColor amount(0x3c, 0x4a, 0x5e);
    p.fillRect(QRectF(px(3), px(4), px(4), line), heading);
    for (int row = 0; row < 3; ++row) {
        const qreal y = px(6 + 2 * row);
        p.fillRect(QRectF(px(3), y, px(2), line), client);
        p.fillRect(QRectF(px(6), y, px(2), line), amount);
    }
    p.setRenderHint(QPainter::Antialiasing, true);

    const QPointF centre(px(12), px(12));
    const qreal radius = px(4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x5e, 0x20));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(verticalGradient(centre.y() - radius, centre.y() + radius, QColor(0x6c, 0xcf, 0x6a),
                                QColor(0x2e, 0x8b, 0x35)));
    p.drawEllipse(centre, radius - 0.8, radius - 0.8);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-0.52, 0.0) * radius);
    tick.lineTo(centre + QPointF(-0.12, 0.40) * radius);
    tick.lineTo(centre + QPointF(0.52, -0.32) * radius);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), std::max(1.4, radius * 0.34), Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);

    p.end();
    return image;
}

QImage drawAppIcon(int size) {
    if (size <= 24) {
        return drawSmallAppIcon(size);
    }
    QImage image = blankImage(size, size);
    QPainter p(&image);
    beginPainter(p);
    // Drawn on a 256-unit grid.
    const qreal unit = size / 256.0;
    p.scale(unit, unit);
    // One device pixel in grid units, so thin lines stay crisp at every size.
    const qreal pixel = 1.0 / unit;

    // Tile: rounded square in the banner's title blues.
    const QRectF tile(8, 8, 240, 240);
    p.setPen(QPen(QColor(0x0f, 0x2a, 0x57), std::max(2.0, pixel)));
    p.setBrush(verticalGradient(tile.top(), tile.bottom(), QColor(0x3a, 0x7c, 0xd0),
                                QColor(0x16, 0x3a, 0x74)));
    p.drawRoundedRect(tile.adjusted(1, 1, -1, -1), 44, 44);
    p.setPen(QPen(QColor(255, 255, 255, 70), std::max(3.0, pixel)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tile.adjusted(7, 7, -7, -7), 38, 38);

    // Sheet with a folded corner, a little left of the middle.
    const QRectF sheet(50, 34, 132, 172);
    const qreal fold = 36;
    QPainterPath page;
    page.moveTo(sheet.left(), sheet.top());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.right(), sheet.bottom());
    page.lineTo(sheet.left(), sheet.bottom());
    page.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(page.translated(5, 6));
    p.setPen(QPen(QColor(0x5a, 0x6b, 0x84), std::max(2.0, pixel)));
    p.setBrush(verticalGradient(sheet.top(), sheet.bottom(), QColor(0xff, 0xff, 0xff),
                                QColor(0xe8, 0xed, 0xf4)));
    p.drawPath(page);
    QPainterPath dogEar;
    dogEar.moveTo(sheet.right() - fold, sheet.top());
    dogEar.lineTo(sheet.right() - fold, sheet.top() + fold);
    dogEar.lineTo(sheet.right(), sheet.top() + fold);
    dogEar.closeSubpath();
    p.setBrush(QColor(0xc9, 0xd3, 0xe2));
    p.drawPath(dogEar);

    // The table: a blue heading, then rows of a client (left) and an amount (right).
    const qreal left = sheet.left() + 18;
    const qreal right = sheet.right() - 18;
    const qreal heading = sheet.top() + 28;
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 12, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(left, heading), QPointF(sheet.right() - fold - 10, heading));
    const int rows = 6;
    const qreal rowStep = 20;
    const qreal rowWidth = 8;
    const QColor client(0x8a, 0x98, 0xae);
    const QColor amount(0x3c, 0x4a, 0x5e);
    for (int row = 0; row < rows; ++row) {
        const qreal y = heading + 28 + row * rowStep;
        const qreal clientEnd = left + 52 - (row % 3) * 8;
        p.setPen(QPen(client, rowWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(left, y), QPointF(clientEnd, y));
        p.setPen(QPen(amount, rowWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(right - 34 + (row % 2) * 8, y), QPointF(right, y));
    }

    // Green badge with a white tick, over the sheet's lower right corner.
    const QPointF centre(184, 184);
    const qreal radius = 50;
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), std::max(3.0, pixel)));
    p.setBrush(verticalGradient(centre.y() - radius, centre.y() + radius, QColor(0x6c, 0xcf, 0x6a),
                                QColor(0x2e, 0x8b, 0x35)));
    p.drawEllipse(centre, radius, radius);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-0.50, 0.02) * radius);
    tick.lineTo(centre + QPointF(-0.14, 0.38) * radius);
    tick.lineTo(centre + QPointF(0.50, -0.30) * radius);
    p.setPen(
        QPen(QColor(0xff, 0xff, 0xff), radius * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);

    p.end();
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeart ASSETS_DIR FRAMES_DIR\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const QDir frames(QString::fromLocal8Bit(argv[2]));
    const QDir icons(assets.filePath(QStringLiteral("icons")));
    if (!QDir().mkpath(assets.path()) || !QDir().mkpath(frames.path()) ||
        !QDir().mkpath(icons.path())) {
        std::fprintf(stderr, "makeart: cannot create the output folders\n");
        return 1;
    }

    const QImage save = drawSave();
    bool ok = saveImage(drawOpen(), assets.filePath(QStringLiteral("open.png")));
    ok = saveImage(save, assets.filePath(QStringLiteral("save.png"))) && ok;
    ok = saveImage(greyedOut(save), assets.filePath(QStringLiteral("save_disabled.png"))) && ok;
    ok = saveImage(drawExit(), assets.filePath(QStringLiteral("exit.png"))) && ok;
    for (int size : kIconSizes) {
        ok = saveImage(drawAppIcon(size),
                       icons.filePath(QStringLiteral("lisvert-%1.png").arg(size))) &&
             ok;
    }
    // One banner per language of the program: its purpose is said in the user's language.
    const std::pair<const char*, QString> subtitles[] = {
        {"nl", QStringLiteral("Belgische BTW-listings naar INTERVAT")},
        {"fr", QStringLiteral("Listings TVA belges vers INTERVAT")},
        {"en", QStringLiteral("Belgian VAT listings to INTERVAT")}};
    for (const auto& [language, subtitle] : subtitles) {
        const QDir folder(frames.filePath(QString::fromLatin1(language)));
        if (!QDir().mkpath(folder.path())) {
            std::fprintf(stderr, "makeart: cannot create the output folders\n");
            return 1;
        }
        for (int scale : {1, 2})
            for (int frame = 0; frame < kBannerFrames; ++frame) {
                const QString name = QStringLiteral("banner%1_%2.png")
                                         .arg(scale == 1 ? QString() : QStringLiteral("@2x"))
                                         .arg(frame, 2, 10, QLatin1Char('0'));
                ok =
                    saveImage(drawBannerFrame(frame, subtitle, scale), folder.filePath(name)) && ok;
            }
    }
    return ok ? 0 : 1;
}
