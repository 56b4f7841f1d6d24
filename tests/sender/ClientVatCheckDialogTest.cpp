/*
 * Drives the dialog that checks VAT numbers at VIES against a fake service, from its first label
 * to its closing summary. A test fills the fake and the cache, builds the dialog on them, shows it
 * and waits in Qt's event loop until the dialog hides. It then compares the dialog's outcome and
 * labels, the answers now in the cache and the requests the fake received. The number marks and
 * the translation are shared by the whole process, so a test that changes them puts the Dutch ones
 * back.
 */
#include "sender/ClientVatCheckDialog.h"

#include "app/Translation.h"
#include "model/Tr.h"
#include "sender/FakeVies.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace lisvert {
namespace {

using namespace std::chrono_literals;
using test::TFakeVies;
using testing::ElementsAre;

TFakeVies::TAnswer Valid(const std::string& name) {
    return {200, TFakeVies::CheckVatAnswer(true, TFakeVies::Element("name", name), "")};
}

// GoogleTest builds the fixture anew for each test, so the fake's answers and the cache do not
// carry over from one test to the next. Within a test they do: two dialogs on the same cache see
// each other's results.
class ClientVatCheckDialogTest : public testing::Test {
protected:
    TFakeVies Vies;
    TViesAnswerCache Cache;
    TClientVatCheckOptions Options;
    // One number that can be asked, one that gets its result without a request because GR is not a
    // country code the check accepts, and one more that can be asked.
    const std::vector<TClientVatKey> Keys = {
        {"DE", "111111111"}, {"GR", "1"}, {"NL", "812345678B01"}};

    void SetUp() override {
        // The limit of 60 s lies above the slowest answer used here, 30 s, so a check that ends
        // early was cancelled and did not time out.
        Options.Vies = Vies.Options(60s);
        Options.Pause = 0ms;
    }
    // Finds a widget by its type and object name, so the names passed here must match those the
    // dialog gives its widgets.
    template <class W> W* Child(const TClientVatCheckDialog& dialog, const char* name) {
        W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(ClientVatCheckDialogTest, RunsToTheEndAndHandsEveryResultBack) {
    Vies.SetAnswersFor("111111111", {Valid("GMBH MUSTER")});
    // Stored before the dialog is built, because the total is already read before the dialog is
    // shown.
    Cache.Store({{"NL", "812345678B01"}, TClientVatStatus::Invalid, "", {}, "", ""}); // known
    TClientVatCheckDialog dialog(Cache, Keys, Options);
    std::vector<std::string> handed;
    std::vector<bool> finished;
    // Connected before the dialog is shown, so that no result is missed. With the dialog as
    // context the lambdas run in its thread, and the vectors need no lock.
    QObject::connect(&dialog, &TClientVatCheckDialog::ResultReady, &dialog,
                     [&](const TClientVatResult& r) { handed.push_back(ClientVatText(r.Key)); });
    QObject::connect(&dialog, &TClientVatCheckDialog::Finished, &dialog,
                     [&](bool stopped) { finished.push_back(stopped); });
    // Three numbers less the known NL one leave two to do.
    EXPECT_EQ(dialog.Total(), 2);
    EXPECT_EQ(Child<QLabel>(dialog, "StatusLbl")->text(),
              QStringLiteral("Bezig met controleren: 0 van 2"));

    dialog.show();
    // The dialog closes itself when the check ends; the wait keeps the event loop running, without
    // which no result would reach the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.WasStopped());
    EXPECT_THAT(handed, ElementsAre("DE111111111", "GR1"));
    EXPECT_THAT(finished, ElementsAre(false));
    EXPECT_EQ(Child<QProgressBar>(dialog, "ProgressBar")->value(), 2);
    ASSERT_NE(Cache.Find({"DE", "111111111"}), nullptr);
    // The legal form in front of the name is stored behind it.
    EXPECT_EQ(Cache.Find({"DE", "111111111"})->Name, "MUSTER GMBH");
    EXPECT_EQ(Cache.Find({"GR", "1"})->Status, TClientVatStatus::NotAskable);
    EXPECT_EQ(Vies.Posts().size(), 1u); // the known number is not asked again
    // The summary counts the known answer too.
    EXPECT_EQ(dialog.Summary(), "VIES-controle van 3 btw-nummers: 1 geldig, 1 niet geldig; 1 niet "
                                "na te vragen.");
}

TEST_F(ClientVatCheckDialogTest, CancelStopsTheCheckWithoutFreezingTheWindow) {
    // The service answers after 30 s; each way out stops the check long before.
    Vies.SetAnswer({200, Valid("A").Body, "text/xml", "", 30s});
    const std::pair<const char*, std::function<void(TClientVatCheckDialog&)>> ways[] = {
        {"Annuleren",
         [this](TClientVatCheckDialog& d) {
             QTest::mouseClick(Child<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
         }},
        {"Escape", [](TClientVatCheckDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"closing the window", [](TClientVatCheckDialog& d) { d.close(); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        // The fake keeps its requests over the turns of this loop, so new ones are counted from
        // here.
        std::size_t before = Vies.Posts().size();
        TClientVatCheckDialog dialog(Cache, Keys, Options);
        dialog.show();
        // Leaving before the request has arrived would test a stop between requests instead of one
        // in flight.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Vies.Posts().size() > before; }, 10000));
        // While the request waits for its answer, the window follows the check.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return Child<QLabel>(dialog, "StatusLbl")->text() ==
                       QStringLiteral("Bezig met controleren: 1 van 3");
            },
            5000));
        EXPECT_EQ(Child<QLabel>(dialog, "NumberLbl")->text(), QStringLiteral("DE111111111"));
        EXPECT_TRUE(dialog.IsRunning());

        leave(dialog);
        // Half the time the answer takes: a dialog that waited for the answer before closing would
        // fail here.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 15000));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(dialog.WasStopped());
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_THAT(dialog.Results(), ElementsAre());
        // Nothing may be stored for the number broken off. The next turn relies on it too: with an
        // answer in the cache its label would not read "1 van 3".
        EXPECT_EQ(Cache.Count(), 0);
        EXPECT_EQ(Vies.Posts().size(), before + 1);
        EXPECT_EQ(dialog.Summary(),
                  "VIES-controle van 3 btw-nummers geannuleerd: 3 niet gevraagd.");
    }
}

// Once VIES stops answering, the check ends: the progress does not count on over the numbers it
// did not ask, and the summary tells those apart from the ones asked without an answer.
TEST_F(ClientVatCheckDialogTest, SilentServiceEndsTheCheckWhereItStood) {
    Vies.SetAnswer({503, ""});
    std::vector<TClientVatKey> keys;
    for (int i = 1; i <= 10; ++i)
        keys.push_back({"DE", std::to_string(100000000 + i)});
    TClientVatCheckDialog dialog(Cache, keys, Options);
    // The label's text at the moment of each result, to see that it stops moving after the third.
    std::vector<QString> shown;
    QObject::connect(&dialog, &TClientVatCheckDialog::ResultReady, &dialog,
                     [&] { shown.push_back(Child<QLabel>(dialog, "StatusLbl")->text()); });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GaveUp());
    EXPECT_FALSE(dialog.WasStopped());
    // Three requests without an answer in a row end the check; the other seven of the ten numbers
    // are left.
    EXPECT_EQ(Vies.Posts().size(), 3u);
    EXPECT_EQ(Child<QLabel>(dialog, "StatusLbl")->text(),
              QStringLiteral("Bezig met controleren: 3 van 10"));
    EXPECT_EQ(Child<QProgressBar>(dialog, "ProgressBar")->value(), 3);
    EXPECT_EQ(shown.size(), 3u);
    // Numbers asked without an answer are stored as well; the seven that were not asked are not.
    EXPECT_EQ(Cache.Count(), 3);
    EXPECT_EQ(dialog.Summary(), "VIES antwoordt niet meer; VIES-controle van 10 btw-nummers "
                                "gestopt: 3 gevraagd, geen antwoord; 7 niet gevraagd.");
}

TEST_F(ClientVatCheckDialogTest, CountsInTheLanguagesMarks) {
    std::vector<TClientVatKey> keys;
    for (int i = 0; i < 1234; ++i)
        keys.push_back({"GR", std::to_string(100000 + i)}); // answered without a request
    const TNumberMarks dutch = NumberMarks();
    SetNumberMarks({',', '.'});
    // This dialog is not shown and stores nothing, so the next one still finds the full 1,234 to
    // do.
    EXPECT_EQ(Child<QLabel>(TClientVatCheckDialog(Cache, keys, Options), "StatusLbl")->text(),
              QStringLiteral("Bezig met controleren: 0 van 1,234"));
    SetNumberMarks(dutch);
    TClientVatCheckDialog dialog(Cache, keys, Options);
    EXPECT_EQ(Child<QLabel>(dialog, "StatusLbl")->text(),
              QStringLiteral("Bezig met controleren: 0 van 1.234"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
    EXPECT_EQ(Child<QLabel>(dialog, "StatusLbl")->text(),
              QStringLiteral("Bezig met controleren: 1.234 van 1.234"));
    EXPECT_EQ(dialog.Summary(), "VIES-controle van 1.234 btw-nummers: 1.234 niet na te vragen.");
    EXPECT_THAT(Vies.Posts(), ElementsAre());
}

// A check of more than a few hundred numbers says how many and how long, and asks.
TEST_F(ClientVatCheckDialogTest, LargeCheckAsksFirst) {
    TClientVatCheckOptions defaults; // the pause the check keeps
    // Exactly at the limit there is no question yet. A message box here would wait for a click
    // that nobody gives.
    EXPECT_TRUE(TClientVatCheckDialog::AskToCheck(nullptr, kClientVatCheckAskAbove, defaults));
    for (const char* answer : {"Nee", "Ja"}) {
        SCOPED_TRACE(answer);
        QString text, buttons, byDefault;
        // Queued before the call below, which does not return while the box is open; the timer
        // fires inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            // The texts are copied before the click, since the box may be gone afterwards.
            for (QAbstractButton* button : box->buttons())
                buttons += button->text() + u' ';
            byDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QString::fromLatin1(answer))
                    button->click();
        });
        const bool goOn = TClientVatCheckDialog::AskToCheck(nullptr, 48416, defaults);
        EXPECT_EQ(goOn, std::string_view(answer) == "Ja");
        EXPECT_EQ(text.toStdString(), ClientVatCheckQuestion(48416, defaults));
        EXPECT_TRUE(text.startsWith(QStringLiteral("48.416 btw-nummers nakijken bij VIES duurt met "
                                                   "een pauze van 1 seconde")));
        EXPECT_TRUE(buttons.contains(QStringLiteral("Ja")) &&
                    buttons.contains(QStringLiteral("Nee")))
            << buttons.toStdString();
        // Pressing Enter without reading must not start a check of many hours.
        EXPECT_EQ(byDefault, QStringLiteral("Nee"));
    }
}

// The title bar has room for the whole title, in each language.
TEST_F(ClientVatCheckDialogTest, TitleFitsInEveryLanguage) {
    // A bold font stands in for that of the title bar, and 100 pixels beside the text are kept
    // free.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    for (const char* language : {"nl", "fr", "en"}) {
        SCOPED_TRACE(language);
        InstallTranslation(language);
        TClientVatCheckDialog dialog(Cache, Keys, Options);
        dialog.adjustSize();
        EXPECT_GE(dialog.width(),
                  QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + 100);
    }
    // Other tests compare Dutch texts, and the translation would otherwise stay English.
    InstallTranslation("nl");
}

} // namespace
} // namespace lisvert
