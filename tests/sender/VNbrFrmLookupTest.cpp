// The Sender Data dialog's VIES lookup in the background, against the local fake service.
#include "sender/VNbrFrmFixture.h"

#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>

namespace lisvert {
namespace {

using test::TFakeVies;
using test::VNbrFrmTest;
using testing::ElementsAre;

TFakeVies::TAnswer SlowAnswer(std::chrono::milliseconds delay,
                              const std::string& name = "VOORBEELD",
                              const std::string& address = "VOORBEELDSTRAAT 12\n9000 GENT") {
    return {200,
            TFakeVies::CheckVatAnswer(true, TFakeVies::Element("name", "NV " + name),
                                      TFakeVies::Element("address", address)),
            "text/xml;charset=UTF-8",
            {},
            delay};
}

TEST_F(VNbrFrmTest, LookupRunsWhileTheUserGoesOnTyping) {
    Vies.SetAnswer(SlowAnswer(std::chrono::milliseconds(1500)));
    Fill("0123456749", "", "", "");
    Form.SetSndStreet("old street");
    Form.SetSndCity("1000Brussel");
    QTest::keyClick(Child("VatNbrEdt"), Qt::Key_Tab);
    EXPECT_TRUE(Form.IsLookingUp());
    EXPECT_TRUE(Shown("LookupLbl"));
    EXPECT_EQ(Child<QLabel>("LookupLbl")->text(), QString::fromUtf8("Bezig met opzoeken\u2026"));
    EXPECT_TRUE(Shown("CancelLookupBtn"));
    EXPECT_FALSE(Shown("RetryLookupBtn"));
    EXPECT_EQ(Focused(), "NameEdt");
    QTest::keyClicks(Child("NameEdt"), "Eigen naam");
    TypeInto("EMailEdt", "a@b.be");
    ASSERT_TRUE(Form.IsLookingUp()); // typed before the answer came
    WaitForLookup();
    // The field the user typed into keeps it; those the user left alone take the answer.
    EXPECT_EQ(Text("NameEdt"), "Eigen naam");
    EXPECT_EQ(Text("StreetEdt"), "VOORBEELDSTRAAT 12");
    EXPECT_EQ(Form.GetSndCity(), "9000GENT");
    EXPECT_EQ(Text("EMailEdt"), "a@b.be");
    EXPECT_EQ(Focused(), "EMailEdt"); // the focus stays where the user is
    EXPECT_FALSE(Shown("LookupLbl"));
    EXPECT_FALSE(Shown("CancelLookupBtn"));
    EXPECT_THAT(Ui.Messages, ElementsAre());
    EXPECT_EQ(Posts(), 1);
}

TEST_F(VNbrFrmTest, CancelOrCloseDuringTheLookup) {
    Vies.SetAnswer(SlowAnswer(std::chrono::seconds(60)));
    Form.ViesOptions = Vies.Options(std::chrono::seconds(120));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Annuleren",
         [&] { QTest::mouseClick(Child<QPushButton>("CancelLookupBtn"), Qt::LeftButton); }},
        {"Escape", [&] { QTest::keyClick(Child("StreetEdt"), Qt::Key_Escape); }},
        {"close box", [&] { Form.close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        SCOPED_TRACE(way);
        Fill("0123456749", "", "", "");
        Form.SetSndStreet("old street");
        const int before = Posts();
        Child("VatNbrEdt")->setFocus();
        ClickInto("StreetEdt");
        ASSERT_TRUE(Form.IsLookingUp());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Posts() == before + 1; })); // in flight
        cancel();
        EXPECT_FALSE(Form.IsLookingUp());
        EXPECT_FALSE(Shown("LookupLbl"));
        QTest::qWait(50); // nothing of the lookup arrives later
        EXPECT_EQ(Text("NameEdt"), "");
        EXPECT_EQ(Text("StreetEdt"), "old street");
        EXPECT_THAT(Ui.Messages, ElementsAre());
        EXPECT_THAT(Ui.Errors, ElementsAre());
        if (std::string_view(way) == "close box") {
            EXPECT_FALSE(Form.isVisible());
            EXPECT_EQ(Form.result(), QDialog::Rejected);
        } else {
            // Cancelled: not asked again on leaving the field with the same number, but the
            // user can ask again.
            EXPECT_TRUE(Form.isVisible());
            EXPECT_TRUE(Shown("RetryLookupBtn"));
            Child("VatNbrEdt")->setFocus();
            ClickInto("StreetEdt");
            EXPECT_FALSE(Form.IsLookingUp());
            EXPECT_EQ(Posts(), before + 1);
            Hide();
        }
        Show();
    }
}

// Closing the dialog breaks off the request in flight: a dialog closed during a slow answer goes
// without waiting for it.
TEST_F(VNbrFrmTest, ClosingBreaksOffTheRequestInFlight) {
    using namespace std::chrono;
    Vies.SetAnswer(SlowAnswer(seconds(60)));
    Hide();
    auto dialog = std::make_unique<TVNbrForm>(Ui);
    dialog->ViesOptions = Vies.Options(seconds(120));
    dialog->SetVatNbr("0123456749");
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("VatNbrEdt")), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Posts() == 1; }));
    dialog->close();
    auto start = steady_clock::now();
    dialog.reset();                                      // waits for the lookup's thread
    EXPECT_LT(steady_clock::now() - start, seconds(15)); // the answer would come after 60 s
    EXPECT_THAT(Ui.Messages, ElementsAre());
}

TEST_F(VNbrFrmTest, LookupThatGaveNothingIsNotRepeatedForTheSameNumber) {
    const std::pair<TFakeVies::TAnswer, std::vector<std::string>> cases[] = {
        {{500, TFakeVies::Fault("MS_UNAVAILABLE")},
         {"De Belgische btw-administratie antwoordt VIES nu niet; vul naam en adres zelf in of "
          "probeer het later opnieuw."}},
        {{200, TFakeVies::CheckVatAnswer(false, TFakeVies::Element("name", "---"),
                                         TFakeVies::Element("address", "---"))},
         {}},
    };
    for (const auto& [answer, messages] : cases) {
        SCOPED_TRACE(messages.empty() ? "not valid" : "fault");
        Ui = {};
        Vies.SetAnswer(answer);
        Fill("0123456749", "", "", "");
        const int before = Posts();
        auto leaveTheNumberField = [&] {
            Child("VatNbrEdt")->setFocus();
            ClickInto("StreetEdt");
            WaitForLookup();
        };
        leaveTheNumberField();
        EXPECT_EQ(Posts(), before + 1);
        EXPECT_EQ(Ui.Messages, messages);
        EXPECT_TRUE(Shown("RetryLookupBtn"));
        leaveTheNumberField();
        leaveTheNumberField();
        EXPECT_EQ(Posts(), before + 1);
        EXPECT_EQ(Ui.Messages, messages);

        // Asked again on request: a click, or Alt+O from any field.
        QTest::mouseClick(Child<QPushButton>("RetryLookupBtn"), Qt::LeftButton);
        WaitForLookup();
        EXPECT_EQ(Posts(), before + 2);
        QTest::keyClick(Child("StreetEdt"), Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Posts() == before + 3; })); // after the click
        WaitForLookup();
        EXPECT_EQ(Posts(), before + 3);
        EXPECT_EQ(Ui.Messages.size(), 3 * messages.size());
        EXPECT_EQ(Text("NameEdt"), "");

        // A name typed: nothing to retry.
        TypeInto("NameEdt", "ACME");
        EXPECT_FALSE(Shown("RetryLookupBtn"));
        Form.SetSndName("");
        EXPECT_TRUE(Shown("RetryLookupBtn"));

        // A changed number is looked up.
        Vies.SetAnswer(SlowAnswer({}, "ANDERE"));
        auto* vat = Child("VatNbrEdt");
        vat->setFocus();
        vat->home(false);
        QTest::keyClicks(vat, "1234567894");
        EXPECT_FALSE(Shown("RetryLookupBtn"));
        ClickInto("StreetEdt");
        WaitForLookup();
        EXPECT_EQ(Posts(), before + 4);
        EXPECT_EQ(Vies.Posts().back().Number, "1234567894");
        EXPECT_EQ(Text("NameEdt"), "ANDERE NV");
        EXPECT_FALSE(Shown("RetryLookupBtn"));
        Hide();
        Show();
    }
}

// Changing the number while its lookup runs drops that lookup; its answer never lands.
TEST_F(VNbrFrmTest, ChangedNumberDropsTheLookupInFlight) {
    Form.ViesOptions = Vies.Options(std::chrono::seconds(120));
    Vies.SetAnswersFor("0123456749", {SlowAnswer(std::chrono::seconds(60), "OUD")});
    Vies.SetAnswer(SlowAnswer(std::chrono::milliseconds(300), "NIEUW"));
    Fill("0123456749", "", "", "");
    QTest::keyClick(Child("VatNbrEdt"), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Posts() == 1; }));
    auto* vat = Child("VatNbrEdt");
    vat->setFocus();
    vat->home(false);
    QTest::keyClicks(vat, "1");
    EXPECT_FALSE(Form.IsLookingUp());
    QTest::keyClicks(vat, "234567894");
    QTest::keyClick(vat, Qt::Key_Tab);
    EXPECT_TRUE(Form.IsLookingUp());
    WaitForLookup();
    EXPECT_EQ(Text("NameEdt"), "NIEUW NV");
    EXPECT_EQ(Focused(), "OkBtn");
    EXPECT_EQ(Posts(), 2);
}

// A lookup that failed says so in a sentence for the user; the address asked and the library's
// text or the service's fault are behind the box's Details.
TEST_F(VNbrFrmTest, FailedLookupReadsAsASentenceWithTheDetailsBehindIt) {
    using namespace std::chrono_literals;
    Hide();
    test::TBoxUi boxes;
    TVNbrForm form(boxes);
    std::string gone;
    {
        TFakeVies closed; // a port that nothing listens on any more
        gone = closed.WsdlUrl();
    }
    std::string https = Vies.WsdlUrl();
    https.replace(0, 4, "https"); // a server that does not speak TLS
    const std::string endpoint = Vies.EndpointUrl();
    const std::string later = "; vul naam en adres zelf in of probeer het later opnieuw.";
    struct TCase {
        const char* What;
        TFakeVies::TAnswer Answer;
        std::string Wsdl;
        std::string Sentence;
        std::vector<std::string> Details; // parts of the details
    };
    const TCase cases[] = {
        {"refused connection", {}, gone, "VIES is niet bereikbaar" + later, {gone}},
        {"HTTP error",
         {503, ""},
         "",
         "VIES is niet bereikbaar" + later,
         {"HTTP-status 503", endpoint}},
    // Schannel under Wine waits for the server's TLS answer until the time limit instead of
    // refusing the plain one; that case is one for real Windows.
#ifndef _WIN32
        {"no TLS",
         {},
         https,
         "Er kon geen beveiligde verbinding met VIES gemaakt worden" + later,
         {https}},
#endif
        {"slow answer", SlowAnswer(5s), "", "VIES antwoordde niet op tijd" + later, {endpoint}},
        {"not SOAP",
         {200, "<html/>", "text/html"},
         "",
         "Het antwoord van VIES kon niet gelezen worden" + later,
         {"het is geen SOAP 1.1-envelop", endpoint}},
        {"MS_UNAVAILABLE",
         {500, TFakeVies::Fault("MS_UNAVAILABLE")},
         "",
         "De Belgische btw-administratie antwoordt VIES nu niet" + later,
         {"MS_UNAVAILABLE\nAdres: " + endpoint}},
        {"GLOBAL_MAX_CONCURRENT_REQ",
         {500, TFakeVies::Fault("GLOBAL_MAX_CONCURRENT_REQ")},
         "",
         "VIES krijgt nu te veel vragen; vul naam en adres zelf in of probeer het over enkele "
         "minuten opnieuw.",
         {"GLOBAL_MAX_CONCURRENT_REQ", endpoint}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        boxes.Messages.clear();
        boxes.Details.clear();
        Vies.SetAnswer(c.Answer);
        form.ViesOptions = Vies.Options(1500ms);
        if (!c.Wsdl.empty())
            form.ViesOptions.WsdlLocation = c.Wsdl;
        form.SetVatNbr("0123456749");
        form.SetSndName("");
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* vat = form.findChild<QLineEdit*>(QStringLiteral("VatNbrEdt"));
        vat->setFocus();
        QTest::keyClick(vat, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.IsLookingUp(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Details.empty(); }));
        EXPECT_THAT(boxes.Messages, ElementsAre(c.Sentence));
        for (const std::string& part : c.Details)
            EXPECT_THAT(boxes.Details.front(), testing::HasSubstr(part));
        form.hide();
    }
}

} // namespace
} // namespace lisvert
