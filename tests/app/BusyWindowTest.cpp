#include "app/MainFrm.h"
#include "model/Tuning.h"
#include "support/TestMainForm.h"

#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h> // mkfifo
#endif

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace lisvert {
namespace {

using test::Child;
using test::JoinRecords;
using test::TRecord;

// A client listing of one declarant with many clients: about 130 bytes a client.
// Clients whose records (130 bytes each) fill two and a half of the reader's blocks.
constexpr int kClientsOfSeveralBlocks = static_cast<int>(5 * tuning::kReadBlockBytes / 2 / 130);

std::string BigListing(int clients) {
    std::vector<TRecord> records = {TRecord("000000")
                                        .At(7, "Zeevisserij Aerts")
                                        .At(91, "0403002237")
                                        .At(121, "E")
                                        .At(122, "2024")};
    for (int i = 1; i <= clients; ++i) {
        char vat[11];
        std::snprintf(vat, sizeof vat, "%010d", i);
        records.push_back(TRecord("1").At(91, vat).At(101, "0000030000").At(111, "0000006300"));
    }
    records.push_back(TRecord("999999"));
    return JoinRecords(records);
}

// The main window with its dialogs answered by the test; it records the progress it shows.
class TBusyForm : public test::TTestMainForm {
public:
    using TTestMainForm::TTestMainForm;
    std::vector<std::optional<std::string>> SaveAnswers;
    std::vector<int> Progress;   // every progress given, on the window's thread
    std::vector<QString> Labels; // what the progress label showed after each
    std::function<void()> OnFirstProgress;

    int SaveAsked = 0;
    std::optional<std::string> AskSaveFileName(const TSaveDialogSetup&) override {
        ++SaveAsked;
        if (SaveAnswers.empty())
            return std::nullopt;
        auto answer = SaveAnswers.front();
        SaveAnswers.erase(SaveAnswers.begin());
        return answer;
    }
    TRefusalAnswer AskSaveDespiteRefusal(const std::vector<std::string>&) override {
        return TRefusalAnswer::SaveAnyway;
    }
    std::vector<std::optional<TSenderProfile>> SenderAnswers; // none left: declined
    bool AskSenderData(TSenderProfile& profile) override {
        if (SenderAnswers.empty() || !SenderAnswers.front()) {
            if (!SenderAnswers.empty())
                SenderAnswers.erase(SenderAnswers.begin());
            return false;
        }
        profile = *SenderAnswers.front();
        SenderAnswers.erase(SenderAnswers.begin());
        return true;
    }
    void SetProgress(int percent) override {
        TTestMainForm::SetProgress(percent);
        Progress.push_back(percent);
        auto* label = findChild<QLabel*>(QStringLiteral("ProgressLbl"));
        Labels.push_back(label->isVisible() ? label->text() : QString());
        if (percent >= 0 && OnFirstProgress)
            std::exchange(OnFirstProgress, nullptr)();
    }
};

class BusyWindowTest : public testing::Test {
protected:
    test::TTempDir Dir;
    std::string Ini = Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                               "SenderName=Fiduciaire Dupont\r\n"
                                               "SenderMail=a@b.be\r\nSenderPhon=09 123 45 67\r\n");
    TBusyForm Form{Ini};

    void SetUp() override {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(Form, button), Qt::LeftButton);
    }
};

// A named pipe that the test feeds slowly stands for a slow file; Windows has none of that kind.
#ifndef _WIN32
TEST_F(BusyWindowTest, SlowOpenKeepsPaintingAndDropsClicksAndKeys) {
    // The file is a pipe that a writer fills slowly: the Open waits for it on its thread.
    const std::string pipe = Dir.File("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string listing = BigListing(50);
    std::thread writer([&] {
        std::ofstream out(pipe, std::ios::binary);
        out.write(listing.data(), 1000);
        out.flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        out.write(listing.data() + 1000, static_cast<std::streamsize>(listing.size() - 1000));
    });

    struct TPaintCounter : QObject {
        TBusyForm* Form = nullptr;
        int PaintsWhileBusy = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && Form->IsBusy())
                ++PaintsWhileBusy;
            return false;
        }
    } painter;
    painter.Form = &Form;
    Form.installEventFilter(&painter);

    bool busy = false;
    QTimer::singleShot(200, &Form, [&] {
        busy = Form.IsBusy();
        Form.update();
        // A click on Exit, Space and Enter on Open, the overview key: none is kept for later.
        Click("ExitBtn");
        Child<QPushButton>(Form, "OpenBtn")->setFocus();
        QTest::keyClick(Child<QPushButton>(Form, "OpenBtn"), Qt::Key_Space);
        QTest::keyClick(Child<QPushButton>(Form, "OpenBtn"), Qt::Key_Return);
        QTest::keyClick(&Form, Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(Form.cursor().shape(), Qt::WaitCursor);
    });
    Form.OpenAnswers = {{pipe}, {pipe}};
    Click("OpenBtn");
    writer.join();

    EXPECT_TRUE(busy);
    EXPECT_GE(painter.PaintsWhileBusy, 1);
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Form.State().DeclList.Count(), 1);
    EXPECT_EQ(Form.StatusText(), "50 records ingelezen.");
    EXPECT_EQ(Form.OpenAnswers.size(), 1u); // no second Open was run
    EXPECT_TRUE(Form.Shown.empty());
    EXPECT_NE(Form.cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(Child<QPushButton>(Form, "SaveBtn")->isEnabled());
}
#endif

TEST_F(BusyWindowTest, ProgressOfALongOpenAndClosingStopsItWithoutAWord) {
    // Three blocks of the reader: the window shows how far it is once a moment has passed,
    // and closing it stops the reading before the next block.
    const std::string file = Dir.Write("big.txt", BigListing(kClientsOfSeveralBlocks));
    ASSERT_GT(std::filesystem::file_size(file), 2u << 20);
    Form.BeforeWork = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
    Form.OnFirstProgress = [&] { Form.close(); };
    Form.OpenAnswers = {{file}};
    Click("OpenBtn");

    ASSERT_FALSE(Form.Progress.empty());
    EXPECT_GT(Form.Progress.front(), 0);
    EXPECT_LT(Form.Progress.front(), 100);
    EXPECT_EQ(Form.Labels.front(), QStringLiteral("%1 %").arg(Form.Progress.front()));
    EXPECT_EQ(Form.Progress.back(), -1);
    EXPECT_EQ(Form.Labels.back(), QString());
    // The close waits for the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form.isVisible(); }, 5000));
    EXPECT_TRUE(Form.Shown.empty());
    EXPECT_FALSE(Form.IsBusy());
}

TEST_F(BusyWindowTest, ClosingDuringSaveLeavesTheOldContainerAndNoTemporaryFile) {
    const std::string file = Dir.Write("big.txt", BigListing(kClientsOfSeveralBlocks));
    Form.OpenAnswers = {{file}};
    Click("OpenBtn");
    ASSERT_EQ(Form.State().DeclList.Count(), 1);
    const std::string target = Dir.Write("LST0001.LK", "the old container");
    const std::string iniBefore = test::ReadFile(Ini);
    Form.SaveAnswers = {target};
    Form.OnFirstProgress = [&] { Form.close(); };
    Click("SaveBtn");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form.isVisible(); }, 5000));
    EXPECT_TRUE(Form.Shown.empty());
    EXPECT_EQ(test::ReadFile(target), "the old container");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"LST0001.LK", "big.txt", "lisvert.INI"}));
    // The settings file is whole: the control reference was taken before the writing began.
    EXPECT_EQ(test::ReadFile(Ini), iniBefore + "LastControlRef=1\r\n\r\n");
}

TEST(DeclinedSenderDataTest, TheFileIsNotBrandedAndASecondOpenReadsIt) {
    test::TTempDir dir;
    TBusyForm form(dir.Write("lisvert.INI", ""));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const std::string file = dir.Write("a.txt", test::OneClientListing("0403002237"));
    form.OpenAnswers = {{file}, {file}};
    form.SenderAnswers = {std::nullopt, TSenderProfile{"0123456749", "Fiduciaire Dupont", "", "",
                                                       "a@b.be", "09 123 45 67"}};
    QTest::mouseClick(Child<QPushButton>(form, "OpenBtn"), Qt::LeftButton);
    EXPECT_EQ(form.Shown,
              std::vector<std::string>{
                  "Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: " + file});
    EXPECT_FALSE(Child<QPushButton>(form, "SaveBtn")->isEnabled());

    QTest::mouseClick(Child<QPushButton>(form, "OpenBtn"), Qt::LeftButton);
    EXPECT_EQ(form.Shown.size(), 1u); // not "Bestand reeds ingelezen: "
    EXPECT_EQ(form.State().DeclList.Count(), 1);
    EXPECT_TRUE(Child<QPushButton>(form, "SaveBtn")->isEnabled());
}

TEST_F(BusyWindowTest, LongPathOnTheStatusLineKeepsItsFileNameWithTheWholeTextInATooltip) {
    const std::string text = "/home/boekhouder/Documenten/Klanten/Bakkerij Peeters en Zonen "
                             "BV/Btw/Listings/2025/LST0007.LK aangemaakt.";
    Form.SetStatus(text);
    auto* line = Child<QLabel>(Form, "StatusTxt");
    EXPECT_EQ(Form.StatusText().toStdString(), text);
    EXPECT_TRUE(line->text().endsWith(QStringLiteral("/LST0007.LK aangemaakt.")))
        << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QChar(u'\u2026')));
    // The path's start stays in front of the ellipsis, as much of it as the font leaves room for.
    const QString head = line->text().section(QChar(u'\u2026'), 0, 0);
    EXPECT_TRUE(head.startsWith(u'/') && QString::fromStdString(text).startsWith(head))
        << line->text().toStdString();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width());
    EXPECT_EQ(line->toolTip().toStdString(), text);

    Form.SetStatus("12 records ingelezen.");
    EXPECT_EQ(line->text(), "12 records ingelezen.");
    EXPECT_EQ(line->toolTip(), QString());
}

TEST_F(BusyWindowTest, EnterPressesTheFocusedPictureButtonWhichScreenReadersCanName) {
    auto* open = Child<QPushButton>(Form, "OpenBtn");
    ASSERT_TRUE(open->hasFocus());
    // Its focus frame shows from the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form.testAttribute(Qt::WA_KeyboardFocusChange); }));
    Form.OpenAnswers = {{Dir.Write("a.txt", test::OneClientListing("0403002237"))}};
    QTest::keyClick(open, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form.State().DeclList.Count() == 1; }, 5000));
    // Save has the focus now; Enter on it asks for the target (answered with cancel).
    ASSERT_TRUE(QTest::qWaitFor([&] { return Child<QPushButton>(Form, "SaveBtn")->hasFocus(); }));
    QTest::keyClick(Child<QPushButton>(Form, "SaveBtn"), Qt::Key_Enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form.SaveAsked == 1 && !Form.IsBusy(); }));

    const std::pair<const char*, const char*> names[] = {
        {"OpenBtn", "Openen"}, {"SaveBtn", "Opslaan"}, {"ExitBtn", "Verlaten"}};
    for (const auto& [button, name] : names) {
        QAccessibleInterface* a11y =
            QAccessible::queryAccessibleInterface(Child<QPushButton>(Form, button));
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->text(QAccessible::Name), QString::fromUtf8(name)) << button;
    }
}

} // namespace
} // namespace lisvert
