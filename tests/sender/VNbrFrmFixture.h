#pragma once

// The fixture of the Sender Data dialog's tests: the dialog shown, asking a local fake VIES.

#include "sender/VNbrFrm.h"

#include "sender/FakeVies.h"
#include "support/UiRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace lisvert::test {

// Shows each message and error in a real message box, as the main window does: over the
// window that is modal (the dialog) or over the main window. Each box is closed once it is
// shown; Boxes keeps where it stood and Details what it held behind its Details button.
class TBoxUi : public TUiRecorder {
public:
    QWidget* BoxParent = nullptr; // null: the modal window
    std::vector<QRect> Boxes;
    std::vector<std::string> Details;
    std::function<void(QMessageBox&)> OnBox;

    void ShowMessage(const std::string& text) override {
        TUiRecorder::ShowMessage(text);
        Show(QMessageBox::NoIcon, text);
    }
    void ShowError(const std::string& text) override {
        TUiRecorder::ShowError(text);
        Show(QMessageBox::Critical, text);
    }

private:
    void Show(QMessageBox::Icon icon, const std::string& text) {
        QWidget* parent = BoxParent ? BoxParent : QApplication::activeModalWidget();
        QMessageBox box(icon, QStringLiteral("Lisvert"), QString::fromStdString(text),
                        QMessageBox::Ok, parent);
        QTimer::singleShot(0, &box, [this, &box] {
            (void)QTest::qWaitForWindowExposed(&box);
            QTest::qWait(10); // the box may still be placed again as it takes its size
            Boxes.push_back(box.frameGeometry());
            Details.push_back(box.detailedText().toStdString());
            if (OnBox)
                OnBox(box);
            box.accept();
        });
        box.exec();
    }
};

class VNbrFrmTest : public testing::Test {
protected:
    TUiRecorder Ui;
    TFakeVies Vies;
    TVNbrForm Form{Ui};

    void SetUp() override {
        Form.ViesOptions = Vies.Options();
        Show();
    }
    // Hidden as after closing, with another window (the main window) taking the focus; the
    // offscreen platform otherwise keeps the hidden window focused and never reactivates it.
    void Hide() {
        Form.hide();
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }
    void Show() {
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    }

    template <class W = QLineEdit> W* Child(const char* name) {
        W* widget = Form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    std::string Text(const char* name) { return Child(name)->text().toStdString(); }
    // Focus to a field by clicking into it, as the user would.
    void ClickInto(const char* name) { QTest::mouseClick(Child(name), Qt::LeftButton); }
    void TypeInto(const char* name, const QString& text) {
        Child(name)->setFocus();
        QTest::keyClicks(Child(name), text);
    }
    int Posts() const {
        int posts = 0;
        for (const auto& request : Vies.Requests())
            posts += request.Method == "POST";
        return posts;
    }
    // Until the lookup in the background has ended and its answer is in the dialog.
    void WaitForLookup() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Form.IsLookingUp(); }));
    }
    bool Shown(const char* name) { return Child<QWidget>(name)->isVisible(); }
    void Fill(const std::string& vat, const std::string& name, const std::string& mail,
              const std::string& phone) {
        Form.SetVatNbr(vat);
        Form.SetSndName(name);
        Form.SetSndStreet("");
        Form.SetSndCity("");
        Form.SetSndEMail(mail);
        Form.SetSndPhone(phone);
    }
};

} // namespace lisvert::test
