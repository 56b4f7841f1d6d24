#include "sender/BoxPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace lisvert {

namespace {

// Room between the field and the box.
constexpr int kGap = 8;

// The box's frame around its client area. Before a window manager has framed the box its frame
// is not known: allow for a title bar then.
QMargins FrameOf(const QWidget* box) {
    QRect frame = box->frameGeometry();
    QRect client = box->geometry();
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    int border = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return {border, box->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

// start clamped so that a length of size lies within [low, high) where it can.
int Clamp(int start, int size, int low, int high) {
    return std::max(low, std::min(start, high - size));
}

} // namespace

TBoxPlacement::TBoxPlacement(QWidget* field, QString details)
    : Field_(field), Details_(std::move(details)) {
    qApp->installEventFilter(this);
}

TBoxPlacement::~TBoxPlacement() {
    qApp->removeEventFilter(this);
}

bool TBoxPlacement::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || !box->isWindow())
        return false;
    switch (event->type()) {
    case QEvent::Show: {
        if (!Details_.isEmpty() && box->detailedText().isEmpty())
            box->setDetailedText(Details_);
        // The box takes its final size as it shows; have it do so now, then place it, so that it
        // is not centred over its parent.
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(box, &layout);
        Boxes_.emplace_back(box);
        Place(box);
        break;
    }
    case QEvent::Resize:
        if (std::find(Boxes_.begin(), Boxes_.end(), box) != Boxes_.end())
            Place(box);
        break;
    default:
        break;
    }
    return false;
}

void TBoxPlacement::Place(QWidget* box) {
    if (!Field_ || !Field_->isVisible())
        return;
    const QRect field(Field_->mapToGlobal(QPoint(0, 0)), Field_->size());
    QScreen* screen = QGuiApplication::screenAt(field.center());
    if (!screen)
        screen = Field_->screen();
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameOf(box);
    const QSize size = box->size().grownBy(frame);

    const QRect window = Field_->window()->frameGeometry();
    int x =
        Clamp(window.center().x() - size.width() / 2, size.width(), area.left(), area.right() + 1);
    int below = field.bottom() + 1 + kGap;
    int above = field.top() - kGap - size.height();
    int y;
    if (below + size.height() <= area.bottom() + 1)
        y = below;
    else if (above >= area.top())
        y = above;
    else // no room either way: the side with more of it, on the screen
        y = Clamp(area.bottom() - field.bottom() >= field.top() - area.top() ? below : above,
                  size.height(), area.top(), area.bottom() + 1);
    // The client area goes inside the frame: move() would place the frame itself, but before a
    // window manager has framed the box some (X11 ones) take that position for the client's.
    box->setGeometry(QRect(QPoint(x + frame.left(), y + frame.top()), box->size()));
}

} // namespace lisvert
