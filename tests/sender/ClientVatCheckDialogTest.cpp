#include "sender/ClientVatCheckDialog.h"

#include "sender/FakeVies.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace lisvert {
namespace {

using namespace std::chrono_literals;
using test::TFakeVies;
using testing::ElementsAre;

TFakeVies::TAnswer Valid(const std::string& name) {
    return {200, TFakeVies::CheckVatAnswer(true, TFakeVies::Element("name", name), "")};
}

class ClientVatCheckDialogTest : public testing::Test {
protected:
    TFakeVies Vies;
    TViesAnswerCache Cache;
    TClientVatCheckOptions Options;
    const std::vector<TClientVatKey> Keys = {
        {"DE", "111111111"}, {"GR", "1"}, {"NL", "812345678B01"}};

    void SetUp() override {
        Options.Vies = Vies.Options(60s);
        Options.Pause = 0ms;
    }
    template <class W> W* Child(const TClientVatCheckDialog& dialog, const char* name) {
        W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(ClientVatCheckDialogTest, RunsToTheEndAndHandsEveryResultBack) {
    Vies.SetAnswersFor("111111111", {Valid("GMBH MUSTER")});
    Cache.Store({{"NL", "812345678B01"}, TClientVatStatus::Invalid, "", {}, "", ""}); // known
    TClientVatCheckDialog dialog(Cache, Keys, Options);
    std::vector<std::string> handed;
    std::vector<bool> finished;
    QObject::connect(&dialog, &TClientVatCheckDialog::ResultReady, &dialog,
                     [&](const TClientVatResult& r) { handed.push_back(ClientVatText(r.Key)); });
    QObject::connect(&dialog, &TClientVatCheckDialog::Finished, &dialog,
                     [&](bool stopped) { finished.push_back(stopped); });
    EXPECT_EQ(dialog.Total(), 2);
    EXPECT_EQ(Child<QLabel>(dialog, "StatusLbl")->text(),
              QStringLiteral("Bezig met controleren: 0 van 2"));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.WasStopped());
    EXPECT_THAT(handed, ElementsAre("DE111111111", "GR1"));
    EXPECT_THAT(finished, ElementsAre(false));
    EXPECT_EQ(Child<QProgressBar>(dialog, "ProgressBar")->value(), 2);
    ASSERT_NE(Cache.Find({"DE", "111111111"}), nullptr);
    EXPECT_EQ(Cache.Find({"DE", "111111111"})->Name, "MUSTER GMBH");
    EXPECT_EQ(Cache.Find({"GR", "1"})->Status, TClientVatStatus::NotAskable);
    EXPECT_EQ(Vies.Posts().size(), 1u); // the known number is not asked again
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
        std::size_t before = Vies.Posts().size();
        TClientVatCheckDialog dialog(Cache, Keys, Options);
        dialog.show();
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 15000));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(dialog.WasStopped());
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_THAT(dialog.Results(), ElementsAre());
        EXPECT_EQ(Cache.Count(), 0);
        EXPECT_EQ(Vies.Posts().size(), before + 1);
    }
}

} // namespace
} // namespace lisvert
