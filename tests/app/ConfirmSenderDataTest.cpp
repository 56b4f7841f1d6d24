#include "app/MainFrm.h"
#include "app/RunState.h"
#include "app/Settings.h"
#include "sender/FakeVies.h"
#include "sender/VNbrFrm.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"
#include "support/TestMainForm.h"
#include "support/UiRecorder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace lisvert {
namespace {

using test::Child;
using test::JoinRecords;
using test::TRecord;
using test::TTestMainForm;
using testing::ElementsAre;

constexpr const char* kSenderKeys[] = {"SenderVatNumber", "SenderName", "SenderStrt",
                                       "SenderCity",      "SenderMail", "SenderPhon"};

TSenderProfile Profile(std::string vat, std::string name, std::string mail, std::string phone) {
    return {std::move(vat), std::move(name), "Kerkstraat 1",
            "9000Gent",     std::move(mail), std::move(phone)};
}

// The six sender keys as stored, "<absent>" for a missing one.
std::vector<std::string> StoredProfile(const std::string& ini) {
    TSettingsFile settings = TSettingsFile::Load(ini);
    std::vector<std::string> values;
    for (const char* key : kSenderKeys)
        values.push_back(settings.ReadString(kSettingsSection, key, "<absent>"));
    return values;
}

// ---- the confirmation in the run state, the dialog answered by the recorder ----

class ConfirmSenderDataTest : public testing::Test {
protected:
    test::TTempDir Dir;
    test::TUiRecorder Ui;
    std::string Ini = Dir.Write("lisvert.INI", "; kept as it is\r\n[Lisvert]\r\n"
                                               "SenderVatNumber=012345674\r\nSenderName=ACME\r\n"
                                               "LastControlRef=7\r\n");
    TRunState State{Ui, Ini};
};

TEST_F(ConfirmSenderDataTest, DialogOnlyForAnIncompleteProfile) {
    const std::pair<TSenderProfile, bool> cases[] = {
        {Profile("012345674", "ACME", "a@b.be", "09"), true},    // nine characters
        {Profile("0123456749", "ACME", " \t ", "09"), true},     // blank e-mail
        {Profile("0123456749", "ACME", "a@b.be", "\r\n"), true}, // blank phone
        {Profile("", "ACME", "", ""), true},
        {Profile("0123456749", "", "a@b.be", "09"), false},  // the name takes no part
        {Profile("012345674 ", "", "a@b.be", "09"), false},  // the full, untrimmed length
        {Profile("01234567é9", "", "a@b.be", "09"), false},  // ten characters, not bytes
        {Profile("01234567490", "", "a@b.be", "09"), false}, // longer is complete too
    };
    State.LoadSettings();
    for (const auto& [profile, dialog] : cases) {
        Ui = {};
        State.Profile = profile;
        EXPECT_EQ(State.ConfirmSenderData(), !dialog) << profile.ExpVatN;
        EXPECT_EQ(Ui.SenderDialogs.size(), dialog ? 1u : 0u) << profile.ExpVatN;
        EXPECT_EQ(State.Profile, profile);
    }
}

TEST_F(ConfirmSenderDataTest, DecliningChangesNothing) {
    State.LoadSettings();
    TSenderProfile before = State.Profile;
    Ui.SenderAnswers = {std::nullopt};
    EXPECT_FALSE(State.ConfirmSenderData());
    ASSERT_EQ(Ui.SenderDialogs.size(), 1u);
    EXPECT_EQ(Ui.SenderDialogs[0], before); // shown with what the profile held
    EXPECT_EQ(State.Profile, before);
    EXPECT_EQ(test::ReadFile(Ini), "; kept as it is\r\n[Lisvert]\r\nSenderVatNumber=012345674\r\n"
                                   "SenderName=ACME\r\nLastControlRef=7\r\n");
}

TEST_F(ConfirmSenderDataTest, ConfirmingStoresTheSixKeysEvenUnchanged) {
    State.LoadSettings();
    Ui.SenderAnswers = {State.Profile}; // OK without a change
    EXPECT_TRUE(State.ConfirmSenderData());
    EXPECT_THAT(StoredProfile(Ini), ElementsAre("012345674", "ACME", "", "", "", ""));
    EXPECT_EQ(TSettingsFile::Load(Ini).ReadInteger(kSettingsSection, "LastControlRef", 0), 7);

    TSenderProfile confirmed{"0123456749", "VOORBEELD NV",      "Voorbeeldstraat 12",
                             "9000Gent",   "info@voorbeeld.be", "09 123 45 67"};
    State.Profile.ExpMail.clear();
    Ui.SenderAnswers = {confirmed};
    EXPECT_TRUE(State.ConfirmSenderData());
    EXPECT_EQ(State.Profile, confirmed);
    EXPECT_THAT(StoredProfile(Ini), ElementsAre("0123456749", "VOORBEELD NV", "Voorbeeldstraat 12",
                                                "9000Gent", "info@voorbeeld.be", "09 123 45 67"));
    // Complete now: no further dialog.
    EXPECT_TRUE(State.ConfirmSenderData());
    EXPECT_EQ(Ui.SenderDialogs.size(), 2u);
}

TEST_F(ConfirmSenderDataTest, BatchOfTwoFiles) {
    std::string first = Dir.Write("first.txt", test::OneClientListing("0123456749"));
    std::string second = Dir.Write("second.txt", test::OneClientListing("0987654321"));
    // Confirmed for the first file: the second is read without a dialog.
    Ui.SenderAnswers = {Profile("0123456749", "ACME", "a@b.be", "09")};
    State.LoadInputFiles({first, second});
    EXPECT_EQ(Ui.SenderDialogs.size(), 1u);
    EXPECT_THAT(Ui.Messages, ElementsAre());
    EXPECT_EQ(State.DeclList.Count(), 2);

    // Declined: it comes back for the next file, and neither file is read.
    test::TTempDir otherDir;
    test::TUiRecorder ui;
    TRunState state(ui, otherDir.Write("lisvert.INI", ""));
    ui.SenderAnswers = {std::nullopt, std::nullopt};
    state.LoadInputFiles({first, second});
    EXPECT_EQ(ui.SenderDialogs.size(), 2u);
    const std::string notRead = "Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: ";
    EXPECT_THAT(ui.Messages, ElementsAre(notRead + first, notRead + second));
    EXPECT_EQ(state.DeclList.Count(), 0);
    EXPECT_EQ(test::ReadFile(state.IniFileName), "");
}

// ---- the main window with the real dialog ----

// Answers the Sender Data dialog whenever the window shows it modally: each showing is handed to
// the answer, once the dialog has the focus; a dialog the answer leaves open is cancelled.
class TDialogDriver {
public:
    explicit TDialogDriver(std::function<void(TVNbrForm&)> answer) : Answer_(std::move(answer)) {
        QObject::connect(&Timer_, &QTimer::timeout, [this] { Poll(); });
        Timer_.start(20);
    }
    int Shown = 0;
    std::vector<TVNbrForm*> Dialogs;
    bool LeftOpen = false;

private:
    void Poll() {
        auto* dialog = qobject_cast<TVNbrForm*>(QApplication::activeModalWidget());
        if (Busy_ || !dialog || !dialog->isVisible())
            return;
        Busy_ = true;
        ++Shown;
        Dialogs.push_back(dialog);
        (void)QTest::qWaitFor([dialog] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog;
        });
        Answer_(*dialog);
        if (dialog->isVisible()) {
            LeftOpen = true;
            dialog->reject();
        }
        Busy_ = false;
    }

    std::function<void(TVNbrForm&)> Answer_;
    QTimer Timer_;
    bool Busy_ = false;
};

// Clicks into the field (the masked number field: takes the focus, cursor at its start) and types.
void TypeInto(QWidget& dialog, const char* name, const QString& text) {
    QLineEdit* input = Child(dialog, name);
    if (qobject_cast<TVatMaskEdit*>(input)) {
        input->setFocus(Qt::MouseFocusReason);
        input->home(false);
    } else {
        QTest::mouseClick(input, Qt::LeftButton);
    }
    QTest::keyClicks(input, text);
}

class ConfirmInWindowTest : public testing::Test {
protected:
    test::TTempDir Dir;
    std::string Ini = Dir.Write("lisvert.INI", "");
    TTestMainForm Form{Ini};

    void SetUp() override {
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    }
};

TEST_F(ConfirmInWindowTest, OneDialogOwnedByTheWindowFilledAndReadBack) {
    std::vector<std::string> seen;
    int calls = 0;
    TDialogDriver driver([&](TVNbrForm& dialog) {
        seen = {dialog.GetVatNbr(),  dialog.GetSndName(),  dialog.GetSndStreet(),
                dialog.GetSndCity(), dialog.GetSndEMail(), dialog.GetSndPhone()};
        if (++calls == 1) {
            TypeInto(dialog, "PhoneEdt", "typed, then declined");
            dialog.close();
            return;
        }
        TypeInto(dialog, "PhoneEdt", "09 123 45 67");
        QTest::mouseClick(Child<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
    });

    TSenderProfile profile = Profile("0123456749", "ACME", "a@b.be", "");
    const TSenderProfile before = profile;
    EXPECT_FALSE(Form.AskSenderData(profile));
    EXPECT_EQ(profile, before);
    EXPECT_THAT(seen, ElementsAre("0123456749", "ACME", "Kerkstraat 1", "9000Gent", "a@b.be", ""));

    EXPECT_TRUE(Form.AskSenderData(profile));
    // What was typed into the declined dialog is replaced by the profile's values.
    EXPECT_THAT(seen, ElementsAre("0123456749", "ACME", "Kerkstraat 1", "9000Gent", "a@b.be", ""));
    EXPECT_EQ(profile, Profile("0123456749", "ACME", "a@b.be", "09 123 45 67"));

    ASSERT_EQ(driver.Shown, 2);
    EXPECT_EQ(driver.Dialogs[0], driver.Dialogs[1]);
    EXPECT_EQ(driver.Dialogs[0]->parent(), &Form);
    EXPECT_EQ(Form.findChildren<TVNbrForm*>().size(), 1);
    EXPECT_FALSE(driver.LeftOpen);
    EXPECT_THAT(Form.Shown, ElementsAre());
}

// A fixed-record file opened with an empty settings file: the dialog comes up, a valid number
// with a blank name fetches name and address from the (local) service, OK stores the profile,
// and the next file of the batch is read without a dialog.
TEST_F(ConfirmInWindowTest, OpenWithEmptySettingsAsksAndStoresTheSender) {
    test::TFakeVies vies;
    std::string first = Dir.Write("first.txt", test::OneClientListing("0123456749"));
    std::string second = Dir.Write("second.txt", test::OneClientListing("0987654321"));
    Form.OpenAnswers = {{first, second}};
    std::string focusAfterLookup;
    TDialogDriver driver([&](TVNbrForm& dialog) {
        dialog.ViesOptions = vies.Options();
        TypeInto(dialog, "VatNbrEdt", "0123456749");
        QTest::keyClick(Child(dialog, "VatNbrEdt"), Qt::Key_Tab);
        (void)QTest::qWaitFor([&dialog] { return !dialog.IsLookingUp(); }); // in the background
        focusAfterLookup = QApplication::focusWidget()->objectName().toStdString();
        TypeInto(dialog, "EMailEdt", "info@voorbeeld.be");
        TypeInto(dialog, "PhoneEdt", "09 123 45 67");
        QTest::mouseClick(Child<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
    });

    Form.OpenBtnClick();
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_FALSE(driver.LeftOpen);
    EXPECT_EQ(focusAfterLookup, "OkBtn");
    EXPECT_THAT(Form.Shown, ElementsAre());
    EXPECT_THAT(StoredProfile(Ini), ElementsAre("0123456749", "VOORBEELD NV", "VOORBEELDSTRAAT 12",
                                                "9000GENT", "info@voorbeeld.be", "09 123 45 67"));
    EXPECT_EQ(Form.State().DeclList.Count(), 2);
    EXPECT_TRUE(Child<QPushButton>(Form, "SaveBtn")->isEnabled());
}

// Asked from another window (the overview), the dialog stands over that window while it is open,
// so that closing it gives that window back to the user, not the main window; the main window
// keeps it for the next time.
TEST_F(ConfirmInWindowTest, DialogAskedFromAnotherWindowStandsOverIt) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QWidget* parentWhileOpen = nullptr;
    TDialogDriver driver([&](TVNbrForm& dialog) { parentWhileOpen = dialog.parentWidget(); });
    TSenderProfile profile;
    EXPECT_FALSE(Form.AskSenderData(profile));
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_EQ(parentWhileOpen, &other);
    ASSERT_EQ(driver.Dialogs.size(), 1u);
    EXPECT_EQ(driver.Dialogs[0]->parentWidget(), &Form);
    EXPECT_EQ(Form.findChild<TVNbrForm*>(QString(), Qt::FindDirectChildrenOnly), driver.Dialogs[0]);
}

// A percentage beside the dialog would pass for work going on while the Open waits for the user.
TEST_F(ConfirmInWindowTest, NoPercentageWhileTheDialogWaits) {
    Form.OpenAnswers = {{Dir.Write("first.txt", test::OneClientListing("0123456749"))}};
    // Past the moment after which the window shows how far the work is.
    Form.BeforeWork = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
    auto* percentage = Child<QLabel>(Form, "ProgressLbl");
    std::vector<int> seen;
    struct TWatch : QObject {
        std::vector<int>* Seen = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                Seen->push_back(static_cast<QLabel*>(watched)->text().split(u' ')[0].toInt());
            return false;
        }
    } watch;
    watch.Seen = &seen;
    percentage->installEventFilter(&watch);
    bool shownWhileAsking = true;
    TDialogDriver driver([&](TVNbrForm&) { shownWhileAsking = percentage->isVisible(); });
    Form.OpenBtnClick();
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_FALSE(shownWhileAsking);
    // It was shown before the question, and never as 100 while work was left.
    EXPECT_FALSE(seen.empty());
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](int p) { return p == 100; }));
    EXPECT_FALSE(percentage->isVisible());
}

} // namespace
} // namespace lisvert
