// lisvert --window FILE...: the window shows, then reads the files as its Open would.
#include "app/MainFrm.h"
#include "support/TestMainForm.h"

#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace lisvert {
namespace {

using test::Child;

// The test window, noting whether it was on the screen whenever the Open reached the user.
class TWatchedForm : public test::TTestMainForm {
public:
    using TTestMainForm::TTestMainForm;
    // One entry for each status, message or sender dialog, in the order they came.
    std::vector<bool> OnScreen;
    std::vector<TSenderProfile> SenderDialogs; // each declined

    void SetStatus(const std::string& text) override {
        Note();
        TTestMainForm::SetStatus(text);
    }
    void ShowMessage(const std::string& text) override {
        Note();
        TTestMainForm::ShowMessage(text);
    }
    // Returning false is the user declining; the profile is kept so that a test can count the
    // dialogs.
    bool AskSenderData(TSenderProfile& profile) override {
        Note();
        SenderDialogs.push_back(profile);
        return false;
    }

private:
    // There is no window handle until the native window exists, so that is asked first. Exposed
    // means really on the screen, while isVisible holds as soon as show has been called.
    void Note() { OnScreen.push_back(windowHandle() && windowHandle()->isExposed()); }
};

class WindowStartTest : public testing::Test {
protected:
    test::TTempDir Dir;
    // With this sender data a file is read without a dialog, which this form would decline.
    std::string Ini = Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                               "SenderMail=a@b.be\r\nSenderPhon=09 123 45 67\r\n");

    static QString Status(TMainForm& form) { return Child<QLabel>(form, "StatusTxt")->text(); }
    // Runs the event loop until a status appears, and gives false after five seconds without one.
    static bool WaitForStatus(TMainForm& form) {
        return QTest::qWaitFor([&] { return !Status(form).isEmpty(); }, 5000);
    }
};

TEST_F(WindowStartTest, FilesAreReadOnceTheWindowIsOnTheScreen) {
    std::string a = Dir.Write("a.txt", test::OneClientListing("1"));
    std::string bad = Dir.Write("bad.txt", "x");
    TWatchedForm form(Ini);
    // The same file twice and an invalid one: the first is read, the other two each end in a
    // message.
    form.ShowAndOpen({a, a, bad});
    EXPECT_TRUE(form.OnScreen.empty()) << "read before the event loop ran";

    ASSERT_TRUE(WaitForStatus(form));
    EXPECT_EQ(Status(form), "1 record ingelezen.");
    EXPECT_EQ(form.Shown, (std::vector<std::string>{"Bestand reeds ingelezen: " + a,
                                                    "Ongeldig invoerbestand: " + bad +
                                                        "\nrecord 1, kolommen 1-6 (recordcode): "
                                                        "\"x\" gevonden; verwacht: 555555 "
                                                        "(afzender) of 000000 (aangever)"}));
    // Compares with as many true values as there are entries. That would hold for an empty list
    // too, hence the minimum below: two messages and a status.
    EXPECT_EQ(form.OnScreen, std::vector<bool>(form.OnScreen.size(), true));
    EXPECT_GE(form.OnScreen.size(), 3u);
    auto* save = Child<QPushButton>(form, "SaveBtn");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(save->hasFocus());
    EXPECT_EQ(form.State().IniFileName, Ini);
}

TEST_F(WindowStartTest, SenderDialogAndErrorsAreThoseOfTheOpenAndTheWindowGoesOn) {
    std::string empty = Dir.Write("empty.INI", "");
    std::string a = Dir.Write("a.txt", test::OneClientListing("1"));
    std::string missing = Dir.File("missing.txt");
    TWatchedForm form(empty);
    form.ShowAndOpen({a, missing});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Shown.size() == 2; }, 5000));
    // One dialog for two files. Declining it does not keep the second file from being tried.
    EXPECT_EQ(form.SenderDialogs.size(), 1u);
    EXPECT_EQ(form.Shown, (std::vector<std::string>{
                              "Niet ingelezen omdat de afzendergegevens "
                              "niet bevestigd zijn: " +
                                  a,
                              "error: Het bestand \"" + missing +
                                  "\" kan niet geopend worden. No such file or directory"}));
    // No file was read, so there is nothing to save.
    EXPECT_FALSE(Child<QPushButton>(form, "SaveBtn")->isEnabled());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(WindowStartTest, WithoutFilesTheWindowOnlyShows) {
    TWatchedForm form(Ini);
    form.ShowAndOpen({});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The window is already exposed; this gives any reading still queued the time to show itself.
    QTest::qWait(50);
    EXPECT_TRUE(form.OnScreen.empty());
    // Starting reads no settings: that is the first step of an Open.
    EXPECT_EQ(form.State().IniFileName, "");
    EXPECT_EQ(Status(form), "");
}

} // namespace
} // namespace lisvert
