#include "sender/VNbrFrmFixture.h"

#include "sender/VatNumber.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <tuple>

namespace lisvert {
namespace {

using test::TFakeVies;
using testing::ElementsAre;

using test::VNbrFrmTest;

const char* const kInvalidInput = "Invalid input value.  Use escape key to abandon changes";

TEST_F(VNbrFrmTest, LayoutCaptionsLimitsAndTabOrder) {
    EXPECT_EQ(Form.windowTitle(), "Gegevens Verzender");
    EXPECT_EQ(Form.size(), QSize(386, 317));
    EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
    const std::tuple<const char*, QRect, int> inputs[] = {
        {"VatNbrEdt", {156, 29, 129, 21}, 15},  {"NameEdt", {156, 117, 209, 21}, 32},
        {"StreetEdt", {156, 141, 209, 21}, 24}, {"PostEdt", {156, 165, 37, 21}, 4},
        {"PlaceNEdt", {199, 165, 166, 21}, 24}, {"EMailEdt", {156, 201, 209, 21}, 44},
        {"PhoneEdt", {156, 225, 209, 21}, 24}};
    for (const auto& [name, rect, limit] : inputs) {
        EXPECT_EQ(Child(name)->geometry(), rect) << name;
        EXPECT_EQ(Child(name)->maxLength(), limit) << name;
    }
    EXPECT_EQ(Child<QPushButton>("OkBtn")->geometry(), QRect(156, 272, 75, 25));
    EXPECT_EQ(Child<QPushButton>("OkBtn")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>("CancelBtn")->geometry(), QRect(240, 272, 75, 25));
    EXPECT_EQ(Child<QPushButton>("CancelBtn")->text(), "Annuleren");
    const std::tuple<const char*, QPoint, const char*> labels[] = {
        {"VatNbrLbl", {20, 32}, "BTW-nummer:"},
        {"ExampleLbl", {163, 52}, "(b.v. BE 0123.456.749)"},
        {"InfoLbl", {20, 88}, "(de adresgegevens worden opgehaald via internet, indien mogelijk)"},
        {"NameLbl", {20, 120}, "Naam:"},
        {"StreetLbl", {20, 144}, "Straat en nummer:"},
        {"CityLbl", {20, 168}, "Postcode en plaatsnaam:"},
        {"EMailLbl", {20, 204}, "E-mailadres:"},
        {"PhoneLbl", {20, 228}, "Telefoon:"}};
    for (const auto& [name, pos, caption] : labels) {
        auto* label = Child<QLabel>(name);
        EXPECT_EQ(label->pos(), pos) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << name;
    }
    // The example is a number the dialog itself accepts.
    QString example = Child<QLabel>("ExampleLbl")->text();
    example.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    EXPECT_TRUE(IsValidVatNumber(example.toStdString())) << example.toStdString();
    EXPECT_TRUE(example.startsWith(u'0') || example.startsWith(u'1'));

    // First shown: the VAT number field has the focus and the highlight; Tab then walks the
    // order of the table (the number is valid and a name is present: no lookup on the way).
    EXPECT_EQ(Focused(), "VatNbrEdt");
    Fill("0123456749", "ACME", "", "");
    QStringList order;
    for (int i = 0; i < 9; ++i) {
        order << Focused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"VatNbrEdt", "NameEdt", "StreetEdt", "PostEdt", "PlaceNEdt",
                                  "EMailEdt", "PhoneEdt", "OkBtn", "CancelBtn"}));
    EXPECT_EQ(Focused(), "VatNbrEdt"); // wrapped around
    EXPECT_EQ(Posts(), 0);
}

TEST_F(VNbrFrmTest, HighlightFollowsTheFocus) {
    const QColor info = Form.palette().color(QPalette::ToolTipBase);
    const QColor window = Form.palette().color(QPalette::Base);
    ASSERT_NE(info, window);
    Fill("0123456749", "ACME", "", "");
    EXPECT_EQ(Child("VatNbrEdt")->palette().color(QPalette::Base), info);
    QTest::keyClick(Child("VatNbrEdt"), Qt::Key_Tab);
    EXPECT_EQ(Child("VatNbrEdt")->palette().color(QPalette::Base), window);
    EXPECT_EQ(Child("NameEdt")->palette().color(QPalette::Base), info);
    ClickInto("PhoneEdt");
    EXPECT_EQ(Child("NameEdt")->palette().color(QPalette::Base), window);
    EXPECT_EQ(Child("PhoneEdt")->palette().color(QPalette::Base), info);
}

TEST_F(VNbrFrmTest, MaskedVatNumberField) {
    auto* vat = Child("VatNbrEdt");
    Form.SetVatNbr("0123456749");
    EXPECT_EQ(vat->displayText(), "BE 0123.456.749");
    EXPECT_EQ(Form.GetVatNbr(), "0123456749");

    // Only digits can be typed; they fill the positions from the left around the fixed parts.
    Form.SetVatNbr("");
    EXPECT_EQ(Form.GetVatNbr(), "");
    vat->setFocus();
    vat->home(false);
    QTest::keyClicks(vat, "a1 2.3B4-567x89");
    EXPECT_EQ(vat->displayText(), "BE 1234.567.89 ");
    EXPECT_EQ(Form.GetVatNbr(), "123456789"); // the unfilled last position is left out
    QTest::keyClicks(vat, "0");
    EXPECT_EQ(Form.GetVatNbr(), "1234567890");

    // A stored value is laid into the positions whatever it holds.
    const std::pair<const char*, const char*> stored[] = {
        {"BE0123456749", "BE01234567"}, {"0123.456.749", "0123.456.7"}, {"01234", "01234"}};
    for (const auto& [value, read] : stored) {
        Form.SetVatNbr(value);
        EXPECT_EQ(Form.GetVatNbr(), read) << value;
    }
}

TEST_F(VNbrFrmTest, LeavingAChangedIncompleteNumberKeepsTheFocus) {
    Hide(); // filled, then shown, as the main window does
    Fill("0123456749", "", "", "");
    Show();
    auto* vat = Child("VatNbrEdt");
    vat->setFocus();
    vat->setCursorPosition(12);
    QTest::keyClick(vat, Qt::Key_Backspace); // clears the position before the last dot
    QTest::keyClick(vat, Qt::Key_Tab);
    EXPECT_THAT(Ui.Errors, ElementsAre(kInvalidInput));
    EXPECT_THAT(Ui.Messages, ElementsAre()); // the exit handling did not run
    EXPECT_EQ(Focused(), "VatNbrEdt");
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(vat->palette().color(QPalette::Base), Form.palette().color(QPalette::ToolTipBase));

    // Escape gives back what the field held when it got the focus; leaving then is accepted
    // and runs the exit handling (valid number, blank name: the lookup).
    QTest::keyClick(vat, Qt::Key_Escape);
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(vat->displayText(), "BE 0123.456.749");
    QTest::keyClick(vat, Qt::Key_Tab);
    WaitForLookup();
    EXPECT_EQ(Ui.Errors.size(), 1u);
    EXPECT_EQ(Posts(), 1);
}

TEST_F(VNbrFrmTest, InvalidNumberOnLeavingTheField) {
    // Empty number and a click into the name field; then a wrong check pair and Tab.
    Fill("", "", "", "");
    ClickInto("NameEdt");
    EXPECT_THAT(Ui.Messages, ElementsAre("Ongeldig BTW-nummer"));
    EXPECT_EQ(Focused(), "VatNbrEdt");

    TypeInto("VatNbrEdt", "0123456789");
    QTest::keyClick(Child("VatNbrEdt"), Qt::Key_Tab);
    EXPECT_THAT(Ui.Messages, ElementsAre("Ongeldig BTW-nummer", "Ongeldig BTW-nummer"));
    EXPECT_EQ(Focused(), "VatNbrEdt");
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(Ui.WaitCursorCalls, 0);
}

TEST_F(VNbrFrmTest, LookupFillsNameAndAddressAndMovesToOk) {
    Vies.SetAnswer({200, TFakeVies::CheckVatAnswer(
                             true, TFakeVies::Element("name", "NV " + std::string(40, 'N')),
                             TFakeVies::Element("address", std::string(30, 'S') + "\n12345 " +
                                                               std::string(28, 'T')))});
    Fill("0123456749", "   ", "a@b.be", "09");
    Form.SetSndStreet("old street");
    Form.SetSndCity("1000Brussel");
    QTest::keyClick(Child("VatNbrEdt"), Qt::Key_Tab);
    EXPECT_TRUE(Form.IsLookingUp());
    WaitForLookup();
    EXPECT_EQ(Posts(), 1);
    EXPECT_EQ(Text("NameEdt"), std::string(32, 'N'));
    EXPECT_EQ(Text("StreetEdt"), std::string(24, 'S'));
    EXPECT_EQ(Text("PostEdt"), "1234");
    EXPECT_EQ(Text("PlaceNEdt"), std::string(24, 'T'));
    EXPECT_EQ(Text("EMailEdt"), "a@b.be"); // never touched by the lookup
    EXPECT_EQ(Text("PhoneEdt"), "09");
    EXPECT_EQ(Focused(), "OkBtn");
    EXPECT_FALSE(Child<QLabel>("InfoLbl")->isHidden()); // the lookup leaves InfoLbl alone
    EXPECT_FALSE(Shown("LookupLbl"));
    EXPECT_FALSE(Shown("RetryLookupBtn"));
    EXPECT_EQ(Ui.WaitCursorCalls, 0); // the window is not busy: the dialog keeps answering
    EXPECT_THAT(Ui.Messages, ElementsAre());

    // The request carried "BE" and the dialog's ten digits.
    std::string body = Vies.Requests().back().Body;
    EXPECT_NE(body.find(">BE<"), std::string::npos);
    EXPECT_NE(body.find(">0123456749<"), std::string::npos);
}

TEST_F(VNbrFrmTest, NoLookupWhenANameIsPresent) {
    Fill("0123456749", "ACME", "", "");
    ClickInto("PhoneEdt");
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(Focused(), "PhoneEdt");
    EXPECT_EQ(Text("NameEdt"), "ACME");
}

TEST_F(VNbrFrmTest, FailedOrNegativeLookupChangesNothing) {
    const std::pair<TFakeVies::TAnswer, std::vector<std::string>> cases[] = {
        {{200, TFakeVies::CheckVatAnswer(false, TFakeVies::Element("name", "---"),
                                         TFakeVies::Element("address", "---"))},
         {}},
        {{200, TFakeVies::CheckVatAnswer(true, TFakeVies::NilElement("name"),
                                         TFakeVies::Element("address", "KERKSTRAAT 1\n9000 GENT"))},
         {}},
        {{500, TFakeVies::Fault("MS_UNAVAILABLE")},
         {"De Belgische btw-administratie antwoordt VIES nu niet; vul naam en adres zelf in of "
          "probeer het later opnieuw."}},
    };
    for (const auto& [answer, messages] : cases) {
        Ui = {};
        Vies.SetAnswer(answer);
        Fill("0123456749", "", "", "");
        Form.SetSndStreet("old street");
        Form.SetSndCity("1000Brussel");
        Child("VatNbrEdt")->setFocus();
        ClickInto("StreetEdt");
        WaitForLookup();
        EXPECT_EQ(Text("NameEdt"), "");
        EXPECT_EQ(Text("StreetEdt"), "old street");
        EXPECT_EQ(Form.GetSndCity(), "1000Brussel");
        EXPECT_EQ(Focused(), "StreetEdt");
        EXPECT_EQ(Ui.Messages, messages);
        Hide(); // the next showing asks anew about the same number
        Show();
    }
}

const char* const kBlankMail = "Het e-mailadres mag niet leeg zijn.";
const char* const kBlankPhone = "Het telefoonnummer mag niet leeg zijn.";
const char* const kMailForm =
    "Het e-mailadres heeft niet de vorm die INTERVAT aanvaardt: naam@bedrijf.be, met alleen "
    "letters zonder accenten, cijfers, punten, streepjes en liggende streepjes.";
const char* const kPhoneForm =
    "Het telefoonnummer heeft niet de vorm die INTERVAT aanvaardt: hoogstens 20 cijfers, met "
    "vooraan eventueel een +. Spaties, punten, streepjes en haakjes mogen ertussen staan.";

TEST_F(VNbrFrmTest, OkChecksNumberThenEMailThenPhone) {
    auto* ok = Child<QPushButton>("OkBtn");
    Fill("0123456789", "ACME", " ", "");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_THAT(Ui.Messages, ElementsAre("Ongeldig BTW-nummer"));
    EXPECT_EQ(Focused(), "VatNbrEdt");
    EXPECT_TRUE(Form.isVisible());

    Form.SetVatNbr("0123456749");
    Ui = {};
    QTest::mouseClick(ok, Qt::LeftButton); // the focus leaves the VAT number field: no lookup
    EXPECT_THAT(Ui.Messages, ElementsAre(kBlankMail));
    EXPECT_EQ(Focused(), "EMailEdt");

    // A stored e-mail address or phone number that INTERVAT refuses stops OK too.
    ClickInto("NameEdt");
    Form.SetSndEMail("a@b");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_THAT(Ui.Messages, ElementsAre(kBlankMail, kMailForm));
    EXPECT_EQ(Focused(), "EMailEdt");

    Form.SetSndEMail("");
    TypeInto("EMailEdt", "a@b.be");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_THAT(Ui.Messages, ElementsAre(kBlankMail, kMailForm, kBlankPhone));
    EXPECT_EQ(Focused(), "PhoneEdt");
    EXPECT_TRUE(Form.isVisible());

    ClickInto("NameEdt");
    Form.SetSndPhone("09 123 45 67 (thuis)");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_THAT(Ui.Messages, ElementsAre(kBlankMail, kMailForm, kBlankPhone, kPhoneForm));
    EXPECT_EQ(Focused(), "PhoneEdt");

    // Name, street, postcode and town are not required.
    Form.SetSndName("");
    Form.SetSndPhone("");
    TypeInto("PhoneEdt", "09 123 45 67");
    Child("PhoneEdt")->setFocus();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(Ui.Messages.size(), 4u);
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Form.result(), QDialog::Accepted);
    EXPECT_EQ(Posts(), 0);
}

// Leaving the e-mail or phone field checks it as leaving the VAT number field does: a form
// INTERVAT refuses is said at once and the focus stays; blank waits for OK.
TEST_F(VNbrFrmTest, EMailAndPhoneAreCheckedOnLeavingTheirField) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // field, typed, message (null: accepted)
        {"EMailEdt", "jan.peeters@fiduciaire-dupont.be", nullptr},
        {"EMailEdt", "", nullptr},
        {"EMailEdt", "jan_peeters@mail.example.co.uk", nullptr},
        {"EMailEdt", "jan.peeters@fiduciaire", kMailForm},
        {"EMailEdt", "jan peeters@dupont.be", kMailForm},
        {"EMailEdt", "andré@dupont.be", kMailForm},
        {"EMailEdt", "jan@dupont.museum1", kMailForm},
        {"PhoneEdt", "+32 9 123 45 67", nullptr},
        {"PhoneEdt", "09/123.45.67", nullptr}, // written as its digits
        {"PhoneEdt", "(09) 123-45-67", nullptr},
        {"PhoneEdt", "", nullptr},
        {"PhoneEdt", "09 123 45 67 ext 5", kPhoneForm},
        {"PhoneEdt", "+329123456789012345678", kPhoneForm}, // 21 digits
    };
    for (const auto& [field, typed, message] : cases) {
        SCOPED_TRACE(std::string(field) + " " + typed);
        Ui = {};
        Fill("0123456749", "ACME", "a@b.be", "09");
        Child(field)->setFocus();
        Child(field)->setText(QString::fromUtf8(typed)); // keyClicks types ASCII only
        QTest::keyClick(Child(field), Qt::Key_Tab);
        if (message) {
            EXPECT_THAT(Ui.Messages, ElementsAre(message));
            EXPECT_EQ(Focused(), field);
        } else {
            EXPECT_THAT(Ui.Messages, ElementsAre());
            EXPECT_NE(Focused(), field);
        }
    }

    // A click on OK from a field that refuses to be left is no click.
    Fill("0123456749", "ACME", "", "09");
    Ui = {};
    TypeInto("EMailEdt", "a@b");
    QTest::mouseClick(Child<QPushButton>("OkBtn"), Qt::LeftButton);
    EXPECT_THAT(Ui.Messages, ElementsAre(kMailForm));
    EXPECT_EQ(Focused(), "EMailEdt");
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Posts(), 0);
}

TEST_F(VNbrFrmTest, ClickOnOkRefusedByTheNumberFieldIsNoClick) {
    Fill("0123456789", "ACME", "a@b.be", "09");
    Child("VatNbrEdt")->setFocus();
    QTest::mouseClick(Child<QPushButton>("OkBtn"), Qt::LeftButton);
    EXPECT_THAT(Ui.Messages, ElementsAre("Ongeldig BTW-nummer")); // once, from leaving the field
    EXPECT_EQ(Focused(), "VatNbrEdt");
    EXPECT_TRUE(Form.isVisible());
    EXPECT_FALSE(Child<QPushButton>("OkBtn")->isDown());
}

TEST_F(VNbrFrmTest, UnreadableStoredNumberShowsTheConversionError) {
    Hide();
    Fill("BE0123456749", "ACME", "a@b.be", "09");
    Show();
    QTest::mouseClick(Child<QPushButton>("OkBtn"), Qt::LeftButton);
    EXPECT_THAT(Ui.Errors, ElementsAre("''BE012345'' is not a valid integer value"));
    EXPECT_THAT(Ui.Messages, ElementsAre());
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Form.GetVatNbr(), "BE01234567");
    EXPECT_EQ(Focused(), "VatNbrEdt");
}

TEST_F(VNbrFrmTest, EnterWalksTheTabOrder) {
    Fill("0123456749", "ACME", "a@b.be", "09");
    ClickInto("NameEdt");
    QTest::keyClick(Child("NameEdt"), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "VatNbrEdt");
    QTest::keyClick(Child("VatNbrEdt"), Qt::Key_Enter, Qt::ShiftModifier); // wraps around
    EXPECT_EQ(Focused(), "CancelBtn");
    ClickInto("PhoneEdt");
    QTest::keyClick(Child("PhoneEdt"), Qt::Key_Return);
    EXPECT_EQ(Focused(), "OkBtn");
    EXPECT_EQ(Text("PhoneEdt"), "09"); // consumed: no character
    EXPECT_EQ(Posts(), 0);
    EXPECT_TRUE(Form.isVisible());
    QTest::keyClick(Child<QPushButton>("OkBtn"), Qt::Key_Return); // presses OK
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Form.result(), QDialog::Accepted);
}

TEST_F(VNbrFrmTest, EnterInTheNumberFieldRunsItsLeaveHandling) {
    Fill("0123456749", "", "", "");
    Child("VatNbrEdt")->setFocus();
    QTest::keyClick(Child("VatNbrEdt"), Qt::Key_Return);
    WaitForLookup();
    EXPECT_EQ(Posts(), 1);
    EXPECT_EQ(Text("NameEdt"), "VOORBEELD NV");
    EXPECT_EQ(Focused(), "OkBtn");
}

// Annuleren, Escape and the close box decline alike: no check of the field the user is in, no
// lookup, and the texts stay as they were typed.
TEST_F(VNbrFrmTest, AnnulerenEscapeAndTheCloseBoxDeclineAlike) {
    const std::tuple<const char*, const char*, std::function<void()>> ways[] = {
        // how, the field the user is in
        {"Annuleren", "EMailEdt",
         [&] { QTest::mouseClick(Child<QPushButton>("CancelBtn"), Qt::LeftButton); }},
        {"Escape", "EMailEdt", [&] { QTest::keyClick(Child("EMailEdt"), Qt::Key_Escape); }},
        {"Escape", "VatNbrEdt", [&] { QTest::keyClick(Child("VatNbrEdt"), Qt::Key_Escape); }},
        {"close box", "EMailEdt", [&] { Form.close(); }},
    };
    for (const auto& [way, field, decline] : ways) {
        SCOPED_TRACE(std::string(way) + " in " + field);
        Fill("0123456749", "ACME", "a@b.be", "09");
        Child(field)->setFocus();
        // Neither the number nor the e-mail address would pass a check.
        Form.SetVatNbr("0123456789");
        Form.SetSndName("");
        Form.SetSndEMail("a@");
        QTest::keyClicks(Child("EMailEdt"), "b");
        Ui = {};
        decline();
        EXPECT_FALSE(Form.isVisible());
        EXPECT_EQ(Form.result(), QDialog::Rejected);
        EXPECT_THAT(Ui.Messages, ElementsAre());
        EXPECT_THAT(Ui.Errors, ElementsAre());
        EXPECT_EQ(Form.GetSndEMail(), "a@b");
        EXPECT_EQ(Posts(), 0);
        Hide();
        Show();
    }

    // While a lookup runs, Escape cancels the lookup and the dialog stays.
    Vies.SetAnswer({200,
                    TFakeVies::CheckVatAnswer(true, TFakeVies::Element("name", "ACME"), ""),
                    "text/xml",
                    {},
                    std::chrono::seconds(60)});
    Form.ViesOptions = Vies.Options(std::chrono::seconds(120));
    Fill("0123456749", "", "a@b.be", "09");
    Child("VatNbrEdt")->setFocus();
    ClickInto("EMailEdt");
    ASSERT_TRUE(Form.IsLookingUp());
    QTest::keyClick(Child("EMailEdt"), Qt::Key_Escape);
    EXPECT_FALSE(Form.IsLookingUp());
    EXPECT_TRUE(Form.isVisible());
    QTest::keyClick(Child("EMailEdt"), Qt::Key_Escape);
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Form.result(), QDialog::Rejected);
}

TEST_F(VNbrFrmTest, PropertiesRoundTrip) {
    const std::tuple<std::string, const char*, std::string, std::string> cities[] = {
        {"1000Brussel", "1000", "Brussel", "1000Brussel"},
        {"1000 Brussel", "1000", "Brussel", "1000Brussel"},
        {"100 Brussel", "100", "Brussel", "100 Brussel"},
        {"100", "100", "", "100"},
        {"", "", "", ""},
        {"9000" + std::string(40, 'T'), "9000", std::string(32, 'T'),
         "9000" + std::string(32, 'T')},
    };
    for (const auto& [city, postcode, town, back] : cities) {
        Form.SetSndCity(city);
        EXPECT_EQ(Text("PostEdt"), postcode) << city;
        EXPECT_EQ(Text("PlaceNEdt"), town) << city;
        EXPECT_EQ(Form.GetSndCity(), back) << city;
    }
    // A postcode typed shorter than four characters is padded when joined, so that it reads
    // back the same.
    Form.SetSndCity("");
    TypeInto("PostEdt", "L-1");
    TypeInto("PlaceNEdt", "Luxemburg");
    EXPECT_EQ(Form.GetSndCity(), "L-1 Luxemburg");
    Form.SetSndCity(Form.GetSndCity());
    EXPECT_EQ(Text("PostEdt"), "L-1");
    EXPECT_EQ(Text("PlaceNEdt"), "Luxemburg");

    auto* info = Child<QLabel>("InfoLbl");
    Form.SetSndName(" \t");
    EXPECT_FALSE(info->isHidden());
    Form.SetSndName("ACME");
    EXPECT_TRUE(info->isHidden());
    Form.SetSndName("");
    EXPECT_FALSE(info->isHidden());

    // A text longer than the field's limit is kept whole; the texts read back without blanks at
    // either end, as the settings file would give them back.
    const std::string name = std::string(40, 'n');
    Form.SetSndName(" " + name + " ");
    Form.SetSndStreet(" Kerkstraat 1 ");
    Form.SetSndEMail("a@b.be \t");
    Form.SetSndPhone(" 09");
    Form.SetSndCity("100 ");
    EXPECT_EQ(Text("NameEdt"), " " + name + " ");
    EXPECT_EQ(Form.GetSndName(), name);
    EXPECT_EQ(Form.GetSndStreet(), "Kerkstraat 1");
    EXPECT_EQ(Form.GetSndEMail(), "a@b.be");
    EXPECT_EQ(Form.GetSndPhone(), "09");
    EXPECT_EQ(Form.GetSndCity(), "100");
}

// Typing stops at the field's limit, wherever the last word is cut: a blank there is no part of
// the name the dialog gives back.
TEST_F(VNbrFrmTest, NameTypedToTheLimitKeepsNoTrailingBlank) {
    Form.SetSndName("");
    Form.SetSndCity("");
    TypeInto("NameEdt", "Bakkerij Van den Broeck en Zoon NV");
    EXPECT_EQ(Text("NameEdt"), "Bakkerij Van den Broeck en Zoon "); // cut after the blank
    EXPECT_EQ(Form.GetSndName(), "Bakkerij Van den Broeck en Zoon");
    TypeInto("PostEdt", "L-1 ");
    TypeInto("PlaceNEdt", "Luxemburg  ");
    EXPECT_EQ(Form.GetSndCity(), "L-1 Luxemburg");
}

TEST_F(VNbrFrmTest, LimitsRestrictTypingOnly) {
    Form.SetSndName("");
    TypeInto("NameEdt", QString(40, u'a'));
    EXPECT_EQ(Text("NameEdt"), std::string(32, 'a'));

    Form.SetSndName(std::string(40, 'b'));
    auto* name = Child("NameEdt");
    name->end(false);
    QTest::keyClicks(name, "c");
    EXPECT_EQ(Text("NameEdt"), std::string(40, 'b')); // no longer by typing
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, "c");
    EXPECT_EQ(Text("NameEdt"), std::string(39, 'b')); // nor back to its length
    TypeInto("PostEdt", "12345");
    EXPECT_EQ(Text("PostEdt"), "1234");
}

} // namespace
} // namespace lisvert
