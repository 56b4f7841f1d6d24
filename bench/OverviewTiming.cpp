// Times the overview window on a large model, as the user meets it: the window opened from the
// main window (review, figures, layout, first paint), scrolling with a repaint at every step, a
// sort by a header, a search. With --screens DIR it also saves pictures of the window.
//   overview_timing [--clients N] [--declarants D] [--intra] [--runs R] [--grab PNG]
//                   [--screens DIR]
// The platform comes from QT_QPA_PLATFORM (offscreen when unset); QT_SCALE_FACTOR scales.
#include "OverviewModelFill.h"

#include "app/MainFrm.h"
#include "app/OverviewFrm.h"
#include "check/ModelCheck.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace lisvert;
using TClock = std::chrono::steady_clock;

// Milliseconds since from. The clock is steady, so setting the system time during a measurement
// does not distort it.
double Ms(TClock::time_point from) {
    return std::chrono::duration<double, std::milli>(TClock::now() - from).count();
}

// Handling events can post new ones, as when a layout asks for a paint, so one round may leave
// work over; three rounds pick up such followers.
void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A non-empty Screens selects the picture mode, which sets its own Clients, Declarants and Type
// and does not read Runs or Grab.
struct TOptions {
    int Clients = 1'000'000;
    int Declarants = 1;
    TDeclType Type = dtVatList;
    int Runs = 3;
    std::string Screens;
    std::string Grab; // a picture of the first run's window, once the problems are shown
};

// Fills the form's state directly, without reading a listing. Call it before the form opens its
// overview. The status text is made last because it is taken from the filled state.
void Prepare(TMainForm& form, const TOptions& options) {
    TRunState& state = form.State();
    state.DeclType = options.Type;
    state.CtrlRef = 7;
    state.Profile = {"0123456749",  "Fiduciaire Dupont", "Wetstraat 16",
                     "1000Brussel", "info@dupont.be",    "02 123 45 67"};
    bench::FillOverviewModel(state.DeclList, options.Type, options.Declarants, options.Clients);
    const char* names[] = {"Zeevisserij Aerts BV", "Bakkerij Peeters", "Transport Claes NV",
                           "Brasserie S\u00e9gaert", "Garage De Smet & Zonen"};
    // Renames at most five declarations. With seven, two keep the names the fill gave them.
    for (int d = 0; d < state.DeclList.Count() && d < 5; ++d)
        state.DeclList.GetDeclaration(d).DclName = names[d];
    form.SetStatus(state.CountText());
}

// Finds the tree by its object name, so that name must stay the same in the window's code.
// findChild gives null when nothing matches, and the callers use the result unchecked.
QTreeView* TreeOf(TOverviewForm& overview) {
    return overview.findChild<QTreeView*>(QStringLiteral("DeclTree"));
}

// Scrolls the tree in steps, repainting at every one; gives the mean and largest time per
// step in ms.
std::pair<double, double> Scroll(QTreeView& tree, bool jumps) {
    QScrollBar* bar = tree.verticalScrollBar();
    // Seeded alike on every call, so the jumps can be compared between runs.
    std::mt19937 random(5);
    const int steps = 300;
    double total = 0, worst = 0;
    for (int i = 0; i < steps; ++i) {
        // The added 1 lets a jump reach the maximum itself and keeps the divisor above zero when
        // there is nothing to scroll. Small steps stop at the end: with a maximum of 100 and a
        // single step of 1, a bar at 99 goes to 100, not 102.
        const int value = jumps ? static_cast<int>(random() % (bar->maximum() + 1))
                                : std::min(bar->maximum(), bar->value() + bar->singleStep() * 3);
        auto start = TClock::now();
        bar->setValue(value);
        // repaint paints before it returns. update would only queue the paint, which would then
        // fall outside the measured time.
        tree.viewport()->repaint();
        double ms = Ms(start);
        total += ms;
        worst = std::max(worst, ms);
    }
    return {total / steps, worst};
}

// Builds one model and times the review on it, then repeats the whole use of the window, from
// opening to closing, for each run. The later steps of a run depend on the state the earlier ones
// leave, so their order matters.
int Time(const TOptions& options) {
    TMainForm form;
    auto build = TClock::now();
    Prepare(form, options);
    std::printf("model: %d declarations, %d clients, %s (built in %.0f ms, not counted)\n",
                form.State().DeclList.Count(), options.Clients,
                options.Type == dtVatList ? "client listing" : "intra-community listing",
                Ms(build));
    form.show();
    Settle();
    {
        const TRunState& state = form.State();
        auto start = TClock::now();
        std::size_t problems =
            CheckModel({state.DeclType, state.DeclList, state.Profile, state.CtrlRef}).size();
        std::printf("the review alone (part of every open): %.0f ms, %zu problems\n", Ms(start),
                    problems);
    }
    for (int run = 0; run < options.Runs; ++run) {
        // The five figures that follow all count from this start, so they are running totals: 200
        // ms for constructed and 350 for shown means 150 ms spent in Settle. The two grabs are
        // part of the later figures.
        auto start = TClock::now();
        TOverviewForm* overview = form.OpenOverview();
        double constructed = Ms(start);
        Settle();
        double shown = Ms(start);
        overview->grab();
        double grabbed = Ms(start);
        // The problems come from the worker while the window is in use.
        auto* problemsLabel = overview->findChild<QLabel*>(QStringLiteral("ProblemsLbl"));
        // The label changes only while this thread handles events, so the loop must keep doing
        // that. It relies on the label's wording: without this word in the text the wait ends at
        // once and the figure comes out too early.
        while (problemsLabel->text().contains(QStringLiteral("loopt")))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        overview->grab();
        double reviewed = Ms(start);
        overview->WaitForReview();
        double searchReady = Ms(start);
        // Comes after the opening figures are taken, so the resize does not count in them. The
        // first run's later steps do use the new size.
        if (run == 0 && !options.Grab.empty()) {
            overview->resize(1100, 680);
            Settle();
            overview->grab().save(QString::fromStdString(options.Grab));
        }
        QTreeView* tree = TreeOf(*overview);
        // Counts the clients under expanded declarations only; a collapsed one adds 0.
        int shownRows = 0;
        for (int r = 0; r < tree->model()->rowCount(); ++r)
            shownRows += tree->isExpanded(tree->model()->index(r, 0))
                             ? tree->model()->rowCount(tree->model()->index(r, 0))
                             : 0;
        std::printf("run %d: open %.0f ms (window made %.0f, shown and painted %.0f, whole "
                    "window grabbed %.0f); problems shown at %.0f ms, search texts ready at "
                    "%.0f ms; %d client rows open, %zu problems\n",
                    run + 1, shown, constructed, shown, grabbed, reviewed, searchReady, shownRows,
                    overview->Overview().Problems().size());

        // With every declaration collapsed there would be no client rows to scroll through, so the
        // first is opened here.
        if (shownRows == 0) {
            start = TClock::now();
            tree->expand(tree->model()->index(0, 0));
            tree->viewport()->repaint();
            std::printf("  open the first declaration (%d clients): %.0f ms\n",
                        tree->model()->rowCount(tree->model()->index(0, 0)), Ms(start));
        }
        auto [meanStep, worstStep] = Scroll(*tree, false);
        auto [meanJump, worstJump] = Scroll(*tree, true);
        std::printf("  scroll by 3 rows: %.2f ms per repaint (worst %.2f); jumps anywhere: "
                    "%.2f ms (worst %.2f)\n",
                    meanStep, worstStep, meanJump, worstJump);

        start = TClock::now();
        // The column's enum value serves as the model's column number, so the two must keep the
        // same order.
        tree->sortByColumn(static_cast<int>(TOverviewColumn::Amount), Qt::DescendingOrder);
        tree->viewport()->repaint();
        std::printf("  sort by amount, descending: %.0f ms", Ms(start));
        start = TClock::now();
        // Puts the rows back in number order, which is the order the searches below start from.
        tree->sortByColumn(static_cast<int>(TOverviewColumn::VatNumber), Qt::AscendingOrder);
        tree->viewport()->repaint();
        std::printf("; back by VAT number: %.0f ms\n", Ms(start));

        auto* search = overview->findChild<QLineEdit*>(QStringLiteral("SearchEdt"));
        // The texts follow each other in the same window, so each time includes moving on from the
        // previous result.
        for (const char* text : {"0123.4", "0123456", ""}) {
            start = TClock::now();
            search->setText(QString::fromLatin1(text));
            // Called directly so that the search runs inside the measured stretch.
            overview->SearchNow();
            tree->viewport()->repaint();
            std::printf("  search \"%s\": %.0f ms\n", text, Ms(start));
        }
        start = TClock::now();
        overview->close();
        // Handles what closing leaves queued, so that it counts here and not in the next run's
        // opening.
        Settle();
        std::printf("  close: %.0f ms\n", Ms(start));
    }
    return 0;
}

// Takes options by value because it overwrites them. Each listing type gets its own form and five
// files, told apart by kind. The directory must already exist, since saving a picture does not
// create it.
int Screens(TOptions options) {
    options.Clients = 60;
    options.Declarants = 3;
    for (TDeclType type : {dtVatList, dtVatIntra}) {
        options.Type = type;
        TMainForm form;
        Prepare(form, options);
        // Something for the review to refuse: a client's number with wrong check digits.
        TDeclObj& first = form.State().DeclList.GetDeclaration(0);
        // The base 01234567 leaves 48 when divided by 97, so its check digits would be 97 - 48 =
        // 49, not 89. The tax is 21% of 1234.56, rounded to 259.26. The intra-community number
        // does end in 49; there it is the country BE that differs from the fill's customers.
        if (type == dtVatList)
            first.Declaration.UpdateDetail("BE", "0123456789", "", "", TMoney::FromCents(123456),
                                           TMoney::FromCents(25926));
        else
            first.Declaration.UpdateDetail("BE", "0123456749", "", "L", TMoney(),
                                           TMoney::FromCents(99900));
        // Set again because the text Prepare made dates from before the extra client.
        form.SetStatus(form.State().CountText());
        form.show();
        Settle();
        const std::string kind = type == dtVatList ? "list" : "intra";
        form.grab().save(QString::fromStdString(options.Screens + "/main-" + kind + ".png"));
        TOverviewForm* overview = form.OpenOverview();
        // The review has to be finished, and its events handled by the Settle below, before the
        // problems grid is read.
        overview->WaitForReview();
        // The size it takes on a screen of 1366 x 768 (the offscreen screen is smaller).
        overview->resize(1100, 680);
        Settle();
        QTreeView* tree = TreeOf(*overview);
        auto* grid = overview->findChild<QTableView*>(QStringLiteral("ProblemsGrid"));
        // A problem chosen: the tree shows its client.
        if (grid->model()->rowCount() > 0)
            grid->setCurrentIndex(grid->model()->index(0, 0));
        Settle();
        overview->grab().save(
            QString::fromStdString(options.Screens + "/overview-" + kind + ".png"));
        // The exports, the client listing's as after a save.
        if (type == dtVatList) {
            form.State().LastSavedTarget = "/home/boekhouder/dossiers/aerts/LST0007.LK";
            // The same reference as the CtrlRef that Prepare sets. Both fields must be in place
            // before the exports are written.
            form.State().LastSavedCtrlRef = 7;
        }
        // The exports come before the sort and search below, so they are made from the window
        // without either.
        overview->WritePdf(options.Screens + "/summary-" + kind + ".pdf");
        overview->WriteCsv(options.Screens + "/overview-" + kind + ".csv");
        tree->sortByColumn(static_cast<int>(TOverviewColumn::Amount), Qt::DescendingOrder);
        auto* search = overview->findChild<QLineEdit*>(QStringLiteral("SearchEdt"));
        search->setText(QStringLiteral("01"));
        overview->SearchNow();
        Settle();
        overview->grab().save(
            QString::fromStdString(options.Screens + "/overview-" + kind + "-search.png"));
        overview->close();
        Settle();
    }
    std::printf("pictures saved in %s\n", options.Screens.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, whose constructor picks the platform. A value set by the user
    // is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Removes the options Qt itself knows, such as -platform, from argc and argv, so the loop
    // below does not meet them.
    QApplication app(argc, argv);
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        // Steps i past the value so the loop does not take it for an option: with --runs 5 in
        // front, i goes from 1 to 2 and the loop goes on at 3. After the last argument it gives an
        // empty text instead of reading beyond argv.
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--clients"))
            options.Clients = std::atoi(next());
        else if (!std::strcmp(argv[i], "--declarants"))
            options.Declarants = std::atoi(next());
        else if (!std::strcmp(argv[i], "--intra"))
            options.Type = dtVatIntra;
        else if (!std::strcmp(argv[i], "--runs"))
            options.Runs = std::atoi(next());
        else if (!std::strcmp(argv[i], "--screens"))
            options.Screens = next();
        else if (!std::strcmp(argv[i], "--grab"))
            options.Grab = next();
        else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    return options.Screens.empty() ? Time(options) : Screens(options);
}
