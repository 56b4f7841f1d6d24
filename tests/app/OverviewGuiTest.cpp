/*
 * Drives the real main window and its overview window with simulated clicks and keys, then
 * compares what the widgets show. Usually a listing is written to a temporary folder, read through
 * the open button, and ends up as a tree of declarations and clients, a grid of problems and a few
 * labels. The form subclass stands in for the dialogs: it hands out prepared answers and records
 * what it was asked. Tests that look at problems or remarks first let the review finish, because
 * its result reaches the window through the event loop.
 */
#include "app/MainFrm.h"
#include "app/OverviewFrm.h"
#include "app/OverviewModel.h"
#include "support/TestMainForm.h"

#include "sender/FakeVies.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

// Failures show Qt's texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace lisvert {
namespace {

using test::Child;
using test::JoinRecords;
using test::TRecord;
using Col = TOverviewColumn;

// The real main window with its dialogs answered by the test.
class TOverviewTestForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    // Stays in place after use, unlike SaveAnswers, so a second open would get the same names
    // again.
    std::vector<std::string> OpenAnswer;
    std::deque<std::optional<std::string>> SaveAnswers; // none left: cancel
    // Receives the setup of cancelled dialogs too, so a test can check the suggested name and
    // folder without a file being written.
    std::vector<TSaveDialogSetup> SaveDialogs;
    std::optional<TSenderProfile> SenderAnswer; // nothing: cancel
    // Holds the profile as it was handed to the dialog, copied before an answer overwrites it.
    std::vector<TSenderProfile> SenderShown;
    // Messages and errors share this list in the order they came, so an empty list proves that
    // neither kind of box was asked for.
    std::vector<std::string> Shown;

    std::vector<std::string> AskOpenFileNames() override { return OpenAnswer; }
    // The setup is recorded before the answer is looked up, so a cancelled dialog leaves its trace
    // as well. Answers are used up from the front, one per dialog; a queued nullopt also means
    // cancel, which lets a test cancel between two real answers.
    std::optional<std::string> AskSaveFileName(const TSaveDialogSetup& setup) override {
        SaveDialogs.push_back(setup);
        if (SaveAnswers.empty())
            return std::nullopt;
        // Copied out first, because pop_front destroys the element.
        auto answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        return answer;
    }
    // Returning false leaves the caller's profile untouched, which is how cancel looks to the
    // form. The answer is not used up, so a later dialog would get it again.
    bool AskSenderData(TSenderProfile& profile) override {
        SenderShown.push_back(profile);
        if (!SenderAnswer)
            return false;
        profile = *SenderAnswer;
        return true;
    }
    void ShowMessage(const std::string& text) override { Shown.push_back(text); }
    // The prefix is what lets a test tell an error from a plain message in the shared list.
    void ShowError(const std::string& text) override { Shown.push_back("error: " + text); }
    // The question before saving what INTERVAT would refuse.
    TRefusalAnswer RefusalAnswer = TRefusalAnswer::SaveAnyway;
    // Counts the questions, so a test can prove that the question came exactly once.
    int RefusalsAsked = 0;
    // The reasons passed in are ignored; the answer is the one preset in RefusalAnswer, which
    // saves anyway unless a test changes it.
    TRefusalAnswer AskSaveDespiteRefusal(const std::vector<std::string>&) override {
        ++RefusalsAsked;
        return RefusalAnswer;
    }
};

// Two declarants of 2024: the first with a client under the threshold and one whose VAT
// number has wrong check digits, the second with one client.
std::string TwoDeclarants() {
    // Amounts are in cents: "0000024999" is 249,99, one cent under the 250,00 threshold. For the
    // first declarant 300,00 and 1.000,00 remain, together 1.300,00 with 273,00 VAT; the second
    // adds 500,00 and 105,00, which gives the totals 1.800,00 and 378,00. In 0123456789 the last
    // two digits should be 97 - (1234567 mod 97) = 49, so 89 is refused. The clients are not in
    // order of number here, so the tests also see the sorting.
    return JoinRecords(
        {TRecord("000000")
             .At(7, "Zeevisserij Aerts")
             .At(91, "0403002237")
             .At(121, "E")
             .At(122, "2024"),
         TRecord("1").At(91, "0123456749").At(101, "0000030000").At(111, "0000006300"),
         TRecord("2").At(91, "0876543270").At(101, "0000024999").At(111, "0000005250"),
         TRecord("3").At(91, "0123456789").At(101, "0000100000").At(111, "0000021000"),
         TRecord("999999"),
         TRecord("000000")
             .At(7, "Bakkerij Peeters")
             .At(91, "0202239951")
             .At(121, "E")
             .At(122, "2024"),
         TRecord("1").At(91, "0876543270").At(101, "0000050000").At(111, "0000010500"),
         TRecord("999999")});
}

// Gives each test its own folder, settings and main window. The helpers go through the widgets
// where they can, so a test starts from the state a user's actions would leave.
class OverviewGuiTest : public testing::Test {
protected:
    // The order of these three members matters: Ini is written into Dir, and Form is built from
    // Ini. Destruction runs the other way, so the folder outlives the window that uses it.
    test::TTempDir Dir;
    // With 6 as the last control reference the next one is 7, hence the 0007 in the file names and
    // texts the tests expect.
    std::string Ini = Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                               "SenderName=Fiduciaire Dupont\r\n"
                                               "SenderMail=a@b.be\r\nSenderPhon=09 123 45 67\r\n"
                                               "LastControlRef=6\r\n");
    TOverviewTestForm Form{Ini};

    // Mouse and key events need a window that is on screen. A fatal failure here makes gtest skip
    // the test body.
    void SetUp() override {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }
    // The answer must be set before the click, because the click opens the file dialog straight
    // away and reads OpenAnswer.
    void Open(const std::string& listing = TwoDeclarants()) {
        Form.OpenAnswer = {Dir.Write("in.txt", listing)};
        QTest::mouseClick(Child<QPushButton>(Form, "OpenBtn"), Qt::LeftButton);
    }
    // The overview is a child of the main window, so a search among the children finds it; nullptr
    // means that none is open or that a closed one has been deleted.
    TOverviewForm* Overview() { return Form.findChild<TOverviewForm*>(); }
    // Brings a test to the point where the window is on screen and the review's marks are in. The
    // checks are EXPECT because gtest's ASSERT macros work only in functions that return void.
    TOverviewForm& OpenOverview() {
        Open();
        TOverviewForm* overview = Form.OpenOverview();
        EXPECT_NE(overview, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(overview));
        overview->WaitForReview();
        return *overview;
    }
    static QTreeView* Tree(TOverviewForm& o) { return Child<QTreeView>(o, "DeclTree"); }
    // The cast holds as long as the tree uses the TOverviewModel directly, without a proxy model
    // in between. Tests need the real type for IndexOf and PlaceAt, which translate between places
    // in the data and rows on screen.
    static TOverviewModel* Model(TOverviewForm& o) {
        return static_cast<TOverviewModel*>(Tree(o)->model());
    }
    // The VAT numbers of the rows the tree shows, clients indented.
    static std::vector<std::string> Rows(TOverviewForm& o) {
        // Walks the model and not the painted tree, so clients of a collapsed declaration are
        // listed too. The order is that of the current sort, and rows hidden by a search are
        // absent.
        std::vector<std::string> rows;
        QAbstractItemModel* model = Tree(o)->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            // Children hang under the index of column 0, so the row count of the clients has to be
            // asked there.
            QModelIndex decl = model->index(r, 0);
            rows.push_back(decl.data().toString().toStdString());
            for (int c = 0; c < model->rowCount(decl); ++c)
                rows.push_back("  " + model->index(c, 0, decl).data().toString().toStdString());
        }
        return rows;
    }
};

// Goes through the life of the link: no effect before a listing is read, a hand cursor and a
// tooltip after it, then the overview opened once by mouse and once by key.
TEST_F(OverviewGuiTest, StatusLineBecomesALinkThatOpensTheOverviewAsDoesTheKey) {
    auto* status = Child<QLabel>(Form, "StatusTxt");
    QTest::mouseClick(status, Qt::LeftButton);
    QTest::keyClick(&Form, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Overview(), nullptr); // nothing read yet
    EXPECT_EQ(status->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(status->toolTip().isEmpty());

    Open();
    EXPECT_EQ(status->text(), "2 aangiftes ingelezen.");
    EXPECT_EQ(status->geometry(), QRect(48, 232, 323, 21));
    EXPECT_EQ(status->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(status->toolTip(), "Klik om het overzicht te openen (Ctrl+L)");

    QTest::mouseClick(status, Qt::LeftButton);
    TOverviewForm* overview = Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    // Window-modal means that the main window takes no input while the overview is open, so the
    // overview must be closed before Ctrl+L can be tried.
    EXPECT_EQ(overview->windowModality(), Qt::WindowModal);
    EXPECT_EQ(status->text(), "2 aangiftes ingelezen.");
    overview->close(); // deletes itself
    // Polls while the event loop runs: a window deleted through that loop is still a child right
    // after close().
    QTRY_COMPARE(Overview(), nullptr);

    // Qt's shortcuts react by default only in the active window, and closing the overview does not
    // make the main window active at once.
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(&Form, Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(Overview(), nullptr);
    EXPECT_TRUE(Overview()->isVisible());
}

// Checks the whole tree for one client listing: headings, order, figures, remarks, fonts and the
// labels around it.
TEST_F(OverviewGuiTest, DeclarationsWithTheirClientsAndWhatTheThresholdLeavesOut) {
    TOverviewForm& o = OpenOverview();
    QAbstractItemModel* model = Tree(o)->model();
    ASSERT_EQ(model->columnCount(), kOverviewColumnCount);
    QStringList heads;
    for (int c = 0; c < model->columnCount(); ++c)
        heads << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(heads, QStringList({"Btw-nummer", "Naam", "Periode", "Soort", "Klanten", "Omzet",
                                  "Btw-bedrag", "Opmerking", "VIES"}));
    // No VIES answers yet: no VIES column.
    EXPECT_TRUE(Tree(o)->isColumnHidden(int(Col::Vies)));
    // Both levels go by VAT number, although the listing has Zeevisserij Aerts first and its
    // clients out of order. Row 1 is therefore Aerts in the checks below, and its row 2 is the
    // client under the threshold.
    EXPECT_EQ(Rows(o),
              (std::vector<std::string>{"BE0202239951", "  BE0876543270", "BE0403002237",
                                        "  BE0123456749", "  BE0123456789", "  BE0876543270"}));
    // Few clients: every declaration is open.
    EXPECT_TRUE(Tree(o)->isExpanded(model->index(0, 0)));
    EXPECT_TRUE(Tree(o)->isExpanded(model->index(1, 0)));

    QModelIndex aerts = model->index(1, 0);
    QStringList declCells;
    for (int c = 0; c < kOverviewColumnCount; ++c)
        declCells << model->index(1, c).data().toString();
    // The client count is 2 of the 3 read, because the one under the threshold is left out; the
    // sums skip it too: 300,00 + 1.000,00 and 63,00 + 210,00. The left-out client counts twice in
    // the remark, once as left out and once as a point to look at.
    EXPECT_EQ(declCells,
              QStringList({"BE0403002237", "Zeevisserij Aerts", "2024", "Klantenlisting", "2",
                           "1.300,00", "273,00", "1 valt weg; 1 geweigerd; 1 nakijken", ""}));
    // The tooltip spells out the three short counts of the cell, one to a line.
    EXPECT_EQ(model->index(1, int(Col::Remark)).data(Qt::ToolTipRole).toString(),
              "1 klant met een omzet onder 250,00 euro valt weg;\n1 probleem waarvoor INTERVAT "
              "de indiening weigert;\n1 punt om na te kijken.");
    EXPECT_TRUE(model->index(1, 0).data(Qt::FontRole).value<QFont>().bold());

    QModelIndex leftOut = model->index(2, int(Col::Remark), aerts);
    EXPECT_EQ(model->index(2, int(Col::Turnover), aerts).data().toString(), "249,99");
    EXPECT_EQ(leftOut.data().toString(), "valt weg (< 250,00)");
    // Grey and italic mark a client that is read but will not be in the listing.
    EXPECT_EQ(model->index(2, 0, aerts).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(128, 128, 128));
    EXPECT_TRUE(model->index(2, 0, aerts).data(Qt::FontRole).value<QFont>().italic());
    // The client with the wrong check digits carries its own remark, while its correct neighbour
    // in row 0 has none.
    EXPECT_EQ(model->index(1, int(Col::Remark), aerts).data().toString(), "wordt geweigerd");
    EXPECT_EQ(model->index(0, int(Col::Remark), aerts).data().toString(), "");
    // The tree has two levels: a client has no children, and a row past the three clients gives an
    // invalid index instead of a wrong one.
    EXPECT_FALSE(model->hasChildren(model->index(0, 0, aerts)));
    EXPECT_EQ(model->rowCount(model->index(0, 0, aerts)), 0);
    EXPECT_FALSE(model->index(3, 0, aerts).isValid());

    // The clients read number 4, the left-out one included, but the sums do not contain it:
    // 1.300,00 + 500,00 = 1.800,00 and 273,00 + 105,00 = 378,00.
    EXPECT_EQ(Child<QLabel>(o, "TotalsLbl")->text().toStdString(),
              "Klantenlisting  \u00b7  2 aangiftes  \u00b7  4 klanten ingelezen  \u00b7  1 valt "
              "weg (omzet < 250,00)  \u00b7  omzet 1.800,00  \u00b7  btw 378,00");
    EXPECT_EQ(Child<QLabel>(o, "ProblemsLbl")->text().toStdString(),
              "Problemen: 1 wordt geweigerd, 1 nakijken. Kies een probleem om de aangifte of "
              "klant te tonen.");
    EXPECT_FALSE(Tree(o)->isColumnHidden(int(Col::Turnover)));
}

// An intra-community listing has an amount but no turnover, so the column is hidden and the amount
// gets another heading.
TEST_F(OverviewGuiTest, IntraListingHasNoTurnoverColumn) {
    Open(JoinRecords({TRecord("000000").At(93, "0403002237").At(119, "12024").At(124, "E"),
                      TRecord("1").At(91, "NL").At(93, "123456789B01").At(106, "1500000"),
                      TRecord("999999")}));
    // Opened directly and not through the fixture's OpenOverview, which waits for the review and
    // would miss the text shown while it runs.
    TOverviewForm* o = Form.OpenOverview();
    ASSERT_NE(o, nullptr);
    // The review's result comes through the event loop, which has not run yet.
    EXPECT_EQ(Child<QLabel>(*o, "ProblemsLbl")->text(), "Problemen: de controle loopt...");
    o->WaitForReview();
    EXPECT_TRUE(Tree(*o)->isColumnHidden(int(Col::Turnover)));
    QAbstractItemModel* model = Tree(*o)->model();
    EXPECT_EQ(model->headerData(int(Col::Amount), Qt::Horizontal).toString(), "Bedrag");
    EXPECT_EQ(model->index(0, int(Col::Period)).data().toString(), "kwartaal 1/2024");
    EXPECT_EQ(model->index(0, int(Col::Kind)).data().toString(), "Intracommunautaire opgave");
    // The record sets no code, and a client without a code is shown as L.
    EXPECT_EQ(model->index(0, int(Col::Kind), model->index(0, 0)).data().toString(), "L");
    EXPECT_EQ(Child<QLabel>(*o, "ProblemsLbl")->text(),
              "Problemen: geen. INTERVAT zou deze indiening niet weigeren.");
}

TEST_F(OverviewGuiTest, ViesCheckShowsEachClientsAnswerAndAsksAgainOnlyWhatWasNotAnswered) {
    using test::TFakeVies;
    // Answers are prepared per number. The French number has two in a row: a fault for the first
    // check and a valid answer for the second.
    TFakeVies vies;
    vies.SetAnswersFor(
        "123456789",
        {{200, TFakeVies::CheckVatAnswer(true, TFakeVies::Element("name", "GMBH MUSTER"), "")}});
    vies.SetAnswersFor("123456789B01", {{200, TFakeVies::CheckVatAnswer(false, "", "")}});
    // France's service is down the first time, then answers.
    vies.SetAnswersFor("12345678901",
                       {{500, TFakeVies::Fault("MS_UNAVAILABLE")},
                        {200, TFakeVies::CheckVatAnswer(true, TFakeVies::NilElement("name"), "")}});
    Open(JoinRecords({TRecord("000000").At(93, "0403002237").At(119, "12024").At(124, "E"),
                      TRecord("1").At(91, "NL").At(93, "123456789B01").At(106, "1500000"),
                      TRecord("1").At(91, "DE").At(93, "123456789").At(106, "2500"),
                      TRecord("1").At(91, "FR").At(93, "12345678901").At(106, "100"),
                      TRecord("999999")}));
    TOverviewForm* o = Form.OpenOverview();
    ASSERT_NE(o, nullptr);
    o->WaitForReview();
    // Must be set before the button is clicked, as the check would otherwise not go to the fake
    // service. A pause of zero lets the questions follow each other without waiting.
    o->ClientVatCheckOptions.Vies = vies.Options(std::chrono::seconds(10));
    o->ClientVatCheckOptions.Pause = std::chrono::milliseconds(0);
    QTreeView* tree = Tree(*o);
    EXPECT_TRUE(tree->isColumnHidden(int(Col::Vies)));

    // The progress dialog runs its own event loop until the check ends.
    QTest::mouseClick(Child<QPushButton>(*o, "ViesBtn"), Qt::LeftButton);
    // Three clients give three questions: the number that met a fault is not tried again within
    // the same check.
    EXPECT_EQ(vies.Posts().size(), 3u);
    EXPECT_FALSE(tree->isColumnHidden(int(Col::Vies)));
    QAbstractItemModel* model = tree->model();
    QModelIndex decl = model->index(0, 0);
    // Reads the VIES cell of one client anew at each call, so the same lambda serves before and
    // after the second check.
    auto cell = [&](int row) { return model->index(row, int(Col::Vies), decl).data(); };
    // The rows go by code, DE, FR, NL, and not by the order in the listing; the row numbers below
    // rest on this.
    ASSERT_EQ(model->index(0, 0, decl).data().toString(), "DE123456789");
    EXPECT_EQ(cell(0).toString(), "geldig: MUSTER GMBH");
    EXPECT_EQ(cell(1).toString(),
              "geen antwoord: De btw-dienst van lidstaat FR antwoordt niet of is niet "
              "beschikbaar. Probeer het later opnieuw.");
    // The service's own word is kept for the one who looks closer.
    EXPECT_TRUE(model->index(1, int(Col::Vies), decl)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Details: MS_UNAVAILABLE")));
    // "Not valid" is a real answer, unlike the fault above: it is kept, and the second check does
    // not ask for it again.
    EXPECT_EQ(cell(2).toString(), "niet geldig");
    EXPECT_EQ(model->index(2, int(Col::Vies), decl).data(Qt::ToolTipRole).toString(),
              "VIES: NL123456789B01 is geen geldig btw-nummer. Kijk het nummer na bij de klant.");
    // The declaration sums up its clients: one in each of the three states.
    EXPECT_EQ(model->index(0, int(Col::Vies)).data().toString(),
              "1 geldig, 1 niet geldig, 1 zonder antwoord");
    EXPECT_EQ(Child<QLabel>(*o, "MessageLbl")->text(),
              "VIES-controle van 3 btw-nummers: 1 geldig, 1 niet geldig; 1 gevraagd, geen "
              "antwoord.");

    // The session keeps the answers: a second check asks only about France, and an overview
    // opened later shows them at once.
    QTest::mouseClick(Child<QPushButton>(*o, "ViesBtn"), Qt::LeftButton);
    // Three questions from the first check and one from the second. It is an ASSERT because the
    // fourth entry is read next.
    ASSERT_EQ(vies.Posts().size(), 4u);
    EXPECT_EQ(vies.Posts()[3].Country, "FR");
    EXPECT_EQ(cell(1).toString(), "geldig");
    EXPECT_EQ(Child<QLabel>(*o, "MessageLbl")->text(),
              "VIES-controle van 3 btw-nummers: 2 geldig, 1 niet geldig.");
    QTest::mouseClick(Child<QPushButton>(*o, "CloseBtn"), Qt::LeftButton);
    // The answers belong to the session and not to the window, so the new overview shows the
    // column without a check of its own.
    TOverviewForm* again = Form.OpenOverview();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(Tree(*again)->isColumnHidden(int(Col::Vies)));
    EXPECT_EQ(Tree(*again)->model()->index(0, int(Col::Vies)).data().toString(),
              "2 geldig, 1 niet geldig");
}

TEST_F(OverviewGuiTest, HeaderClickSortsAndTheCurrentRowStaysOnItsClient) {
    TOverviewForm& o = OpenOverview();
    QTreeView* tree = Tree(o);
    TOverviewModel* model = Model(o);
    // The client under the threshold of the second declaration is current.
    tree->setCurrentIndex(model->IndexOf({1, 1}));
    QHeaderView* header = tree->header();
    // The section's position is relative to the header's viewport, so the click goes to the
    // viewport too. Five pixels in from the left edge at half height lands inside the section.
    auto clickHeader = [&](Col column) {
        int x = header->sectionViewportPosition(int(column)) + 5;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    // The first click sorts upwards on both levels: 500,00 before 1.300,00, and within Aerts
    // 249,99, 300,00, 1.000,00.
    clickHeader(Col::Turnover);
    EXPECT_EQ(header->sortIndicatorSection(), int(Col::Turnover));
    EXPECT_EQ(Rows(o),
              (std::vector<std::string>{"BE0202239951", "  BE0876543270", "BE0403002237",
                                        "  BE0876543270", "  BE0123456749", "  BE0123456789"}));
    // A second click on the same heading turns both levels round.
    clickHeader(Col::Turnover);
    EXPECT_EQ(Rows(o),
              (std::vector<std::string>{"BE0403002237", "  BE0123456789", "  BE0123456749",
                                        "  BE0876543270", "BE0202239951", "  BE0876543270"}));
    // A place holds positions in the model's order, not rows, so it stays the same under any sort.
    // Declaration 1, client 1 is BE0123456789, which has moved from the last row of its
    // declaration to the first.
    EXPECT_EQ(model->PlaceAt(tree->currentIndex()), (TOverviewPlace{1, 1}));
    // Client -1 stands for the declaration itself. Sorting must not collapse it, or the current
    // client would disappear from view.
    EXPECT_TRUE(tree->isExpanded(model->IndexOf({1, -1})));
    clickHeader(Col::Name);
    EXPECT_EQ(Rows(o).front(), "BE0202239951"); // Bakkerij before Zeevisserij
    EXPECT_EQ(model->PlaceAt(tree->currentIndex()), (TOverviewPlace{1, 1}));
}

// Follows the search field through its ways of being applied and cleared, and checks that choosing
// a problem overrides a search that hides its row.
TEST_F(OverviewGuiTest, SearchAfterTypingAndTheProblemsLeadToTheirRows) {
    TOverviewForm& o = OpenOverview();
    auto* search = Child<QLineEdit>(o, "SearchEdt");
    // The dot is ignored, and part of a number is enough: this finds client 0876543270 under both
    // declarants.
    QTest::keyClicks(search, "0876.543");
    // Applied after a pause in typing.
    QTRY_COMPARE(Rows(o), (std::vector<std::string>{"BE0202239951", "  BE0876543270",
                                                    "BE0403002237", "  BE0876543270"}));
    EXPECT_EQ(Child<QLabel>(o, "FoundLbl")->text(), "2 van 2 aangiftes, 2 van 4 klanten getoond");
    search->clear();
    QTest::keyClicks(search, "peeters");
    QTest::keyClick(search, Qt::Key_Return); // at once
    // No polling here: Return applies the search without the pause. The text matches the
    // declarant's name, so its client is shown although the client's number does not match.
    EXPECT_EQ(Rows(o), (std::vector<std::string>{"BE0202239951", "  BE0876543270"}));

    // The refused client is hidden by the search: choosing its problem shows everything again.
    auto* grid = Child<QTableView>(o, "ProblemsGrid");
    QAbstractItemModel* problems = grid->model();
    ASSERT_EQ(problems->rowCount(), 2);
    EXPECT_EQ(problems->index(0, 0).data().toString(), "Wordt geweigerd");
    EXPECT_EQ(problems->index(0, 1).data().toString(), "BE0403002237, 2024");
    EXPECT_EQ(problems->index(0, 2).data().toString(), "BE0123456789");
    // Making any cell of a problem's row current leads to its client. The search is emptied first,
    // since a hidden client has no row to go to.
    grid->setCurrentIndex(problems->index(0, 3));
    EXPECT_EQ(search->text(), "");
    QTreeView* tree = Tree(o);
    EXPECT_EQ(tree->currentIndex().data().toString(), "BE0123456789");
    EXPECT_EQ(Model(o)->PlaceAt(tree->currentIndex()), (TOverviewPlace{1, 1}));
    // A declaration's problem leads to the declaration.
    EXPECT_EQ(problems->index(1, 0).data().toString(), "Nakijken");
    grid->setCurrentIndex(problems->index(1, 0));
    // The point about the left-out client belongs to the declaration as a whole, hence client -1.
    EXPECT_EQ(Model(o)->PlaceAt(tree->currentIndex()), (TOverviewPlace{1, -1}));
    EXPECT_TRUE(tree->selectionModel()->isRowSelected(tree->currentIndex().row(),
                                                      tree->currentIndex().parent()));

    // Escape in the search field takes the search away; the next one closes the window.
    search->setFocus();
    QTest::keyClicks(search, "peeters");
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_EQ(search->text(), "");
    // Two declarations and four clients are back at once, without waiting for the typing pause.
    EXPECT_EQ(Rows(o).size(), 6u);
    EXPECT_TRUE(o.isVisible());
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_FALSE(o.isVisible());
}

// Exports with a cancelled dialog, with a search active, to a folder that does not exist and to a
// new folder, all in the same window.
TEST_F(OverviewGuiTest, CsvExportAsksForAFileAndWritesEveryClient) {
    TOverviewForm& o = OpenOverview();
    QTest::mouseClick(Child<QPushButton>(o, "CsvBtn"), Qt::LeftButton); // cancelled
    ASSERT_EQ(Form.SaveDialogs.size(), 1u);
    // The name is built from the next control reference, 6 + 1, as nothing has been saved yet.
    EXPECT_EQ(Form.SaveDialogs[0].FileName, "LST0007-overzicht.csv");
    EXPECT_EQ(Form.SaveDialogs[0].DefaultExt, "csv");

    Child<QLineEdit>(o, "SearchEdt")->setText("Aerts");
    // Applies the search at once; setText alone would leave the test waiting for the pause after
    // typing.
    o.SearchNow();
    std::string target = Dir.File("overzicht.csv");
    Form.SaveAnswers.push_back(target);
    QTest::mouseClick(Child<QPushButton>(o, "CsvBtn"), Qt::LeftButton);
    EXPECT_TRUE(Form.Shown.empty());
    std::string csv = test::ReadFile(target);
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5); // the titles and four clients
    // A client that is left out still gets its line, with the reason in place of "ja". Bakkerij
    // Peeters is hidden by the search, yet its client is among the four counted above.
    EXPECT_NE(csv.find("BE0403002237;Zeevisserij Aerts;2024;Klantenlisting;BE0876543270;249,99;"
                       "52,50;nee, omzet onder 250,00;\r\n"),
              std::string::npos);
    EXPECT_EQ(Child<QLabel>(o, "MessageLbl")->text().toStdString(), target + " bewaard.");

    // A file that cannot be written: the error box, and the window goes on.
    Form.SaveAnswers.push_back(Dir.File("no/such/folder/x.csv"));
    QTest::mouseClick(Child<QPushButton>(o, "CsvBtn"), Qt::LeftButton);
    ASSERT_EQ(Form.Shown.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text; the rest depends on the path and the system.
    EXPECT_EQ(Form.Shown[0].rfind("error: Het bestand \"", 0), 0u) << Form.Shown[0];
    EXPECT_TRUE(o.isVisible());

    // The next export starts where the last one went, the PDF too.
    std::filesystem::create_directory(Dir.File("exports"));
    Form.SaveAnswers.push_back(Dir.File("exports/overzicht.csv"));
    QTest::mouseClick(Child<QPushButton>(o, "CsvBtn"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(o, "PdfBtn"), Qt::LeftButton); // cancelled
    // Even a cancelled dialog is recorded, so the folder offered for the PDF can be read from the
    // last entry.
    EXPECT_EQ(Form.SaveDialogs.back().Folder, Dir.File("exports"));
}

// "Overzicht" in the question before saving opens the overview instead of the save dialog.
TEST_F(OverviewGuiTest, RefusalAnsweredWithOverviewOpensIt) {
    Open();
    Form.RefusalAnswer = TRefusalAnswer::Overview;
    // The listing has a client number with wrong check digits, which is what makes saving ask the
    // question.
    QTest::mouseClick(Child<QPushButton>(Form, "SaveBtn"), Qt::LeftButton);
    EXPECT_EQ(Form.RefusalsAsked, 1);
    // The question comes before the save dialog, so an answer other than saving must leave this
    // list empty.
    EXPECT_TRUE(Form.SaveDialogs.empty());
    ASSERT_NE(Overview(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Overview()));
    Overview()->WaitForReview();
    Overview()->close();
}

TEST_F(OverviewGuiTest, PdfSummaryNamesTheLastSaveAndIsAPdfFile) {
    Open();
    // Before a save: the next control reference.
    {
        TOverviewForm* o = Form.OpenOverview();
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->SummaryHtml().contains("nog niet in deze sessie (controlenummer bij "
                                              "opslaan: 0007)"));
        o->close();
    }
    // The main window gets no input while the modal overview is there, so the click on SaveBtn has
    // to wait until it is gone.
    QTRY_COMPARE(Overview(), nullptr);
    std::string container = Dir.File("LST0007.LK");
    Form.SaveAnswers.push_back(container);
    QTest::mouseClick(Child<QPushButton>(Form, "SaveBtn"), Qt::LeftButton);
    // The refused client does not stop the save, because the preset answer is to save anyway. The
    // text after << is evaluated only on failure, when there is a first entry.
    ASSERT_TRUE(Form.Shown.empty()) << Form.Shown[0];

    TOverviewForm* o = Form.OpenOverview();
    ASSERT_NE(o, nullptr);
    o->WaitForReview();
    QString html = o->SummaryHtml();
    for (const char* text :
         {"LST0007.LK", "0007", "Fiduciaire Dupont (BE0123456749)", "Zeevisserij Aerts",
          "BE0202239951", "1.800,00", "Totaal", "<td>1 wordt geweigerd, 1 nakijken</td>",
          "klant BE0123456789",
          // The save left the client under 250.00 out of the container, not out of the model.
          "(samen 249,99 euro) wordt niet in de listing opgenomen"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;

    std::string target = Dir.File("samenvatting.pdf");
    Form.SaveAnswers.push_back(target);
    QTest::mouseClick(Child<QPushButton>(*o, "PdfBtn"), Qt::LeftButton);
    EXPECT_TRUE(Form.Shown.empty());
    EXPECT_EQ(Form.SaveDialogs.back().FileName, "LST0007-samenvatting.pdf");
    std::string pdf = test::ReadFile(target);
    // A PDF begins with this mark and ends with %%EOF; together with the size it shows a complete
    // document without comparing its bytes.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 1000u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

TEST_F(OverviewGuiTest, SenderDataFromTheOverviewAreStoredAndReviewedAgain) {
    TOverviewForm& o = OpenOverview();
    auto* grid = Child<QTableView>(o, "ProblemsGrid");
    ASSERT_EQ(grid->model()->rowCount(), 2);

    QTest::mouseClick(Child<QPushButton>(o, "SenderBtn"), Qt::LeftButton); // cancelled
    ASSERT_EQ(Form.SenderShown.size(), 1u);
    EXPECT_EQ(Form.SenderShown[0].ExpName, "Fiduciaire Dupont");
    EXPECT_EQ(test::ReadFile(Ini).find("Zeevisserij"), std::string::npos);

    // The declarant as sender: a new point to look at.
    TSenderProfile profile = Form.State().Profile;
    profile.ExpVatN = "0403002237";
    profile.ExpName = "Zeevisserij Aerts";
    Form.SenderAnswer = profile;
    QTest::mouseClick(Child<QPushButton>(o, "SenderBtn"), Qt::LeftButton);
    // Storing the sender starts a new review; without this wait the grid could still show the two
    // old problems.
    o.WaitForReview();
    EXPECT_EQ(Form.State().Profile, profile);
    std::string ini = test::ReadFile(Ini);
    EXPECT_NE(ini.find("SenderVatNumber=0403002237\r\n"), std::string::npos);
    EXPECT_NE(ini.find("SenderName=Zeevisserij Aerts\r\n"), std::string::npos);
    ASSERT_EQ(grid->model()->rowCount(), 3);
    // The new point comes after the refusal and before the point about the left-out client. It
    // belongs to Aerts, whose own number is now the sender's, so that remark goes from 1 to 2
    // points.
    EXPECT_EQ(o.Overview().Problems()[1].Id, TProblemId::RepresentativeIsDeclarant);
    EXPECT_EQ(Tree(o)->model()->index(1, int(Col::Remark)).data().toString(),
              "1 valt weg; 1 geweigerd; 2 nakijken");
}

TEST_F(OverviewGuiTest, AReviewThatFailsSaysSoAndTheFiguresStay) {
    // Two turnovers so far below zero that their sum leaves the money range: the review's sum
    // of the clients left out fails.
    TRunState& state = Form.State();
    state.DeclType = dtVatList;
    TDeclObj& decl = state.DeclList.FindOrAddCode("20240403002237");
    decl.DclVatN = "0403002237";
    decl.DclPeri = "2024";
    // Each value fits, but twice INT64_MIN / 2 - 1 is INT64_MIN - 2, just outside the range.
    // FromCount sets the raw count, which is finer than the cents used for the third client.
    const TMoney low = TMoney::FromCount(INT64_MIN / 2 - 1);
    decl.Declaration.UpdateDetail("BE", "0123456749", "", "", low, TMoney());
    decl.Declaration.UpdateDetail("BE", "0876543270", "", "", low, TMoney());
    decl.Declaration.UpdateDetail("BE", "0202239951", "", "", TMoney::FromCents(30000), TMoney());
    TOverviewForm* o = Form.OpenOverview();
    ASSERT_NE(o, nullptr);
    o->WaitForReview();
    EXPECT_EQ(Child<QLabel>(*o, "ProblemsLbl")->text().toStdString(),
              "De controle is mislukt: Bedrag buiten bereik: de som van de bedragen is te groot.");
    // The window's figures do not depend on the review: the two negative clients are under the
    // threshold, so 300,00 is the sum of the one that remains.
    EXPECT_EQ(Tree(*o)->model()->index(0, int(Col::Turnover)).data().toString(), "300,00");
    EXPECT_TRUE(Child<QLabel>(*o, "TotalsLbl")->text().contains("2 vallen weg"));
}

// A check of more than a few hundred numbers asks first; once VIES stops answering it ends, and
// the summary counts the numbers asked apart from those it never came to.
TEST_F(OverviewGuiTest, LargeViesCheckAsksFirstAndEndsWhenViesStopsAnswering) {
    test::TFakeVies vies;
    // One answer for whatever number is asked: status 503 with an empty body.
    vies.SetAnswer({503, ""});
    std::vector<TRecord> records = {
        TRecord("000000").At(93, "0403002237").At(119, "12024").At(124, "E")};
    // One number more than may be checked without a question, 301 in all. The numbers differ, so
    // no answer can serve two clients.
    for (int i = 0; i < kClientVatCheckAskAbove + 1; ++i)
        records.push_back(
            TRecord("1").At(91, "DE").At(93, std::to_string(100000000 + i)).At(106, "100"));
    records.push_back(TRecord("999999"));
    Open(JoinRecords(records));
    TOverviewForm* o = Form.OpenOverview();
    ASSERT_NE(o, nullptr);
    o->WaitForReview();
    o->ClientVatCheckOptions.Vies = vies.Options(std::chrono::seconds(10));
    QLabel* message = Child<QLabel>(*o, "MessageLbl");
    const QString before = message->text();

    // Answers the question when it comes, with the button of that text; keeps what it said.
    QString asked;
    // Must be called before the click, since the click returns only after the box is closed; the
    // timer fires inside the box's own event loop. The button text is captured by value because
    // the inner lambda runs after this one has returned.
    auto answer = [&](const QString& button) {
        QTimer::singleShot(0, o, [&asked, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    b->click();
        });
    };
    answer(QStringLiteral("Nee"));
    QTest::mouseClick(Child<QPushButton>(*o, "ViesBtn"), Qt::LeftButton);
    // The estimate comes from the pause, which is still at its default here: 301 questions have
    // 300 pauses of 1 second between them, or 5 minutes.
    EXPECT_TRUE(asked.startsWith(QStringLiteral(
        "301 btw-nummers nakijken bij VIES duurt met een pauze van 1 seconde tussen twee vragen "
        "minstens 5 minuten")))
        << asked.toStdString();
    // "Nee" must leave no trace: no question sent and the old message still there.
    EXPECT_TRUE(vies.Posts().empty());
    EXPECT_EQ(message->text(), before);

    o->ClientVatCheckOptions.Pause = std::chrono::milliseconds(0);
    answer(QStringLiteral("Ja"));
    QTest::mouseClick(Child<QPushButton>(*o, "ViesBtn"), Qt::LeftButton);
    // The check gives up after three questions without an answer, which leaves 301 - 3 = 298
    // numbers not asked.
    EXPECT_EQ(vies.Posts().size(), 3u);
    EXPECT_EQ(message->text(), "VIES antwoordt niet meer; VIES-controle van 301 btw-nummers "
                               "gestopt: 3 gevraagd, geen antwoord; 298 niet gevraagd.");
    QAbstractItemModel* model = Tree(*o)->model();
    QModelIndex decl = model->index(0, 0);
    EXPECT_EQ(model->index(0, int(Col::Vies), decl).data().toString(),
              "geen antwoord: VIES is niet bereikbaar. Probeer het later opnieuw.");
    // The numbers rise with the row, so rows 0 to 2 were asked and row 3 is the first that was
    // not. Its cell stays empty, unlike that of a number asked in vain.
    EXPECT_EQ(model->index(3, int(Col::Vies), decl).data().toString(), ""); // not asked
}

} // namespace
} // namespace lisvert
