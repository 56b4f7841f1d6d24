#pragma once

// The fixture of the Sender Data dialog's tests: the dialog shown, asking a local fake VIES.

#include "sender/VNbrFrm.h"

#include "sender/FakeVies.h"
#include "support/UiRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace lisvert::test {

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
