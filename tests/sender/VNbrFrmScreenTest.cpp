// Where the Sender Data dialog and its message boxes stand on the screen. Run on the offscreen
// platform's one screen, and (see CMakeLists.txt) on two screens and at 150 %.
#include "sender/VNbrFrmFixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace lisvert {
namespace {

using test::TBoxUi;
using test::TFakeVies;

// Where LISVERT_SCREENSHOT_DIR names a folder, the tests save there what the screen shows: on an
// X server the screen itself (window manager's frames included), on the offscreen platform the
// screen's area with the windows drawn at their places.
void SaveScreen(QScreen* screen, const std::vector<QWidget*>& windows, const QString& name) {
    const char* dir = std::getenv("LISVERT_SCREENSHOT_DIR");
    if (!dir)
        return;
    QImage image;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        QTest::qWait(200); // let the windows paint
        image = screen->grabWindow(0).toImage();
    } else {
        const QRect area = screen->geometry();
        image = QImage(area.size() * screen->devicePixelRatio(), QImage::Format_RGB32);
        image.setDevicePixelRatio(screen->devicePixelRatio());
        image.fill(QColor(0x40, 0x60, 0x80));
        QPainter painter(&image);
        for (QWidget* window : windows)
            painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    }
    image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

QString ScreenName(QScreen* screen) {
    return QStringLiteral("%1-%2pct")
        .arg(screen->name())
        .arg(qRound(screen->devicePixelRatio() * 100));
}

class VNbrFrmScreenTest : public testing::Test {
protected:
    TBoxUi Ui;
    TFakeVies Vies;
    QWidget Main; // stands for the main window, the dialog's parent

    void SetUp() override {
        Main.setFixedSize(428, 275);
        Main.setWindowTitle(QStringLiteral("Lisvert"));
    }

    void ShowMainOn(QScreen* screen) {
        Main.move(screen->availableGeometry().center() - Main.rect().center());
        Main.show();
        Main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main));
    }

    std::unique_ptr<TVNbrForm> ShowForm() {
        auto form = std::make_unique<TVNbrForm>(Ui, &Main);
        form->ViesOptions = Vies.Options();
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        form->activateWindow();
        // qWaitForWindowActive counts the window of its transient parent as its own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
        return form;
    }
};

TEST_F(VNbrFrmScreenTest, DialogShowsWhollyOnTheScreenOfItsParent) {
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(ScreenName(screen).toStdString());
        ShowMainOn(screen);
        auto form = ShowForm();
        const QRect area = screen->availableGeometry();
        const QRect frame = form->frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " in " << area.x() << "," << area.y() << " "
            << area.width() << "x" << area.height();
        // Where it fits, at its designed place on that screen.
        const QRect designed(screen->geometry().topLeft() + QPoint(530, 279), frame.size());
        if (area.contains(designed)) {
            EXPECT_EQ(form->pos(), designed.topLeft());
        }
        SaveScreen(screen, {&Main, form.get()}, QStringLiteral("dialog-") + ScreenName(screen));

        // Shown again after the user moved it off the screen: back on it.
        form->hide();
        form->move(area.bottomRight() - QPoint(50, 50));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_TRUE(area.contains(form->frameGeometry()));
    }
}

// Each box a check of the dialog raises leaves the field it is about in sight, and stays on the
// screen, whether the box comes over the dialog or over the main window.
TEST_F(VNbrFrmScreenTest, MessageBoxesLeaveTheirFieldInSight) {
    using TAct = std::function<void(TVNbrForm&)>;
    auto child = [](TVNbrForm& form, const char* name) {
        return form.findChild<QWidget*>(QString::fromLatin1(name));
    };
    auto fill = [](TVNbrForm& form, const char* vat, const char* mail, const char* phone) {
        form.SetVatNbr(vat);
        form.SetSndName("ACME");
        form.SetSndEMail(mail);
        form.SetSndPhone(phone);
    };
    auto clickOk = [child](TVNbrForm& form) {
        QTest::mouseClick(child(form, "OkBtn"), Qt::LeftButton);
    };
    const std::tuple<const char*, TAct, const char*> cases[] = {
        {"invalid number, Tab",
         [&](TVNbrForm& form) {
             fill(form, "0123456789", "", "");
             child(form, "VatNbrEdt")->setFocus();
             QTest::keyClick(child(form, "VatNbrEdt"), Qt::Key_Tab);
         },
         "VatNbrEdt"},
        {"incomplete number, Tab",
         [&](TVNbrForm& form) {
             fill(form, "", "", "");
             auto* vat = static_cast<QLineEdit*>(child(form, "VatNbrEdt"));
             vat->setFocus();
             vat->home(false);
             QTest::keyClicks(vat, "123");
             QTest::keyClick(vat, Qt::Key_Tab);
         },
         "VatNbrEdt"},
        {"blank e-mail, OK",
         [&](TVNbrForm& form) {
             fill(form, "0123456749", "", "");
             clickOk(form);
         },
         "EMailEdt"},
        {"blank phone, OK",
         [&](TVNbrForm& form) {
             fill(form, "0123456749", "a@b.be", "");
             clickOk(form);
         },
         "PhoneEdt"},
        {"failed lookup",
         [&](TVNbrForm& form) {
             Vies.SetAnswer({500, TFakeVies::Fault("MS_UNAVAILABLE")});
             fill(form, "0123456749", "", "");
             form.SetSndName("");
             child(form, "VatNbrEdt")->setFocus();
             QTest::keyClick(child(form, "VatNbrEdt"), Qt::Key_Tab);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !form.IsLookingUp(); }));
         },
         "VatNbrEdt"},
    };
    for (QScreen* screen : QGuiApplication::screens())
        for (QWidget* parent : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&Main)})
            for (const auto& [what, act, fieldName] : cases) {
                SCOPED_TRACE(ScreenName(screen).toStdString() + ", " + what +
                             (parent ? ", over the main window" : ", over the dialog"));
                ShowMainOn(screen);
                auto form = ShowForm();
                Ui.Boxes.clear();
                Ui.BoxParent = parent;
                QWidget* field = child(*form, fieldName);
                Ui.OnBox = [&](QMessageBox& box) {
                    if (!parent && fieldName == std::string_view("EMailEdt"))
                        SaveScreen(screen, {&Main, form.get(), &box},
                                   QStringLiteral("box-") + ScreenName(screen));
                };
                act(*form);
                ASSERT_EQ(Ui.Boxes.size(), 1u);
                const QRect box = Ui.Boxes.front();
                const QRect shown(field->mapToGlobal(QPoint(0, 0)), field->size());
                EXPECT_FALSE(box.intersects(shown))
                    << "box " << box.x() << "," << box.y() << " " << box.width() << "x"
                    << box.height() << ", field " << shown.x() << "," << shown.y();
                EXPECT_TRUE(screen->availableGeometry().contains(box));
            }
}

} // namespace
} // namespace lisvert
