/*
 * Builds and runs the window for the declarations, their clients and the review's problems, and
 * writes the CSV export and the PDF summary. One TOverview holds the figures, order and search;
 * the tree and the problem grid read it through their models, so code that changes it also tells
 * the models and, where figures change, calls ShowFigures. The review runs on a worker thread and
 * comes back as a queued call to TakeReview; an export first waits for it. The declarations must
 * not change while the window lives, since the overview and the worker read them.
 */
#include "app/OverviewFrm.h"

#include "app/OverviewModel.h"

#include "app/OverviewCsv.h"
#include "model/Text.h"
#include "model/TextForms.h"
#include "model/Tr.h"
#include "output/ByteSink.h"
#include "output/SaveNames.h"
#include "platform/Platform.h"
#include "platform/WindowFont.h"
#include "sender/ClientVatCheckDialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace lisvert {

namespace {

// The declarations open at first when their clients are no more than this (or when there is
// only one declaration): enough to scroll through.
constexpr int kExpandClientLimit = 5000;
// The PDF summary names at most this many problems.
constexpr int kSummaryProblemLimit = 40;
// Typing waits this long before the search runs.
constexpr int kSearchPauseMs = 250;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A text in the summary; what a file held is shown with its control characters made visible.
QString Html(const std::string& text) {
    // Escaping comes last, so that whatever VisibleText puts in place of a control character is
    // escaped as well.
    return Q(VisibleText(text)).toHtmlEscaped();
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in the search field must not press a button.
    button->setAutoDefault(false);
    return button;
}

// Picks the singular text for exactly 1 and otherwise fills the count into the plural, so 0 reads
// as a plural too.
QString Count(int count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(Q(FormatCountForUser(count)));
}

} // namespace

// The order of the steps matters: the models need the overview, LayOut needs the models, and
// ShowFigures needs both the labels and the Reviewing_ flag that StartReview sets. The review's
// result cannot arrive halfway, because it is a queued call that waits for the event loop.
TOverviewForm::TOverviewForm(TRunState& state, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      State_(state) {
    setObjectName(QStringLiteral("OverviewForm"));
    setWindowTitle(tr("Lisvert - overzicht"));
    setWindowModality(Qt::WindowModal);
    setFont(WindowFont());

    // Built without problems, so that the window can open at once; TakeReview hands them over when
    // the review is done.
    Overview_ = std::make_unique<TOverview>(State_.DeclType, State_.DeclList);
    // The overview keeps this pointer and reads the session's cache through it, so answers from an
    // earlier check show straight away.
    Overview_->SetViesAnswers(&State_.ClientVatAnswers);
    Model_ = new TOverviewModel(*Overview_, this);
    Model_->Font = font();
    ProblemsModel_ = new TProblemsModel(*Overview_, this);
    LayOut();
    StartReview();
    ShowFigures();
    ExpandShown();
}

TOverviewForm::~TOverviewForm() {
    // The review reads the model, which may change once this window is gone. It reports its
    // own failures to the window, which is going.
    try {
        // After this the worker runs no more. Calls it queued but that have not yet run are
        // dropped when the QObject itself is destroyed.
        Reviewer_.Wait();
    } catch (...) {
    }
    // The views and models read the overview, which goes before the window's children do.
    delete Splitter;
    // The models go after the splitter, which holds the tree and the grid that show them.
    delete Model_;
    delete ProblemsModel_;
}

// Starts a review on the worker thread, first for the new window and again after the sender data
// changed. Until TakeReview receives the result, the overview keeps the problems it had.
void TOverviewForm::StartReview() {
    // An earlier review is waited for, not cut short, so one worker at a time reads the model.
    Reviewer_.Wait();
    Reviewing_ = true;
    // The number tells a late result from the current one. When sender data is saved during review
    // 1, review 2 raises ReviewGeneration_ to 2; the queued result of 1 then no longer matches and
    // TakeReview leaves it aside.
    const int generation = ++ReviewGeneration_;
    // The worker reads the model, which nothing changes while this window is open, and its
    // own copy of the sender data, which the Sender Data dialog may change meanwhile. It
    // touches nothing of the window: what it makes comes back as queued calls.
    Reviewer_.Start([this, generation, type = State_.DeclType, profile = State_.Profile,
                     ctrlRef = State_.CtrlRef] {
        // Shared, so that copies of the queued call carry a pointer and not the whole list;
        // TakeReview gets the list moved out of it.
        auto problems = std::make_shared<std::vector<TProblem>>();
        std::string error;
        try {
            *problems = CheckModel({type, State_.DeclList, profile, ctrlRef});
        } catch (const std::exception& failure) {
            // A failed check still reports back, with an empty list and this message, so that the
            // window stops saying that the review is running.
            error = failure.what();
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, problems, error] {
                TakeReview(generation, std::move(*problems), error);
            },
            Qt::QueuedConnection);
        // Only the first review goes on: later ones differ in the sender data alone, and the
        // search texts come from the declarations.
        if (generation != 1)
            return;
        // Then what the first search would otherwise collect while the user waits; should it
        // fail, the search collects them itself.
        try {
            auto texts =
                std::make_shared<std::vector<TSearchTexts>>(CollectSearchTexts(State_.DeclList));
            // Sent without a generation number: these texts hold for the model as it is, so they
            // remain of use when a later review has begun.
            QMetaObject::invokeMethod(
                this, [this, texts] { Overview_->TakeSearchTexts(std::move(*texts)); },
                Qt::QueuedConnection);
        } catch (const std::exception&) {
        }
    });
}

// Runs in the window's thread. The overview takes the problems first, then the tree, the grid and
// the labels are brought up to date from it.
void TOverviewForm::TakeReview(int generation, std::vector<TProblem> problems,
                               const std::string& error) {
    if (generation != ReviewGeneration_)
        return; // a later review is under way
    Reviewing_ = false;
    Overview_->SetProblems(std::move(problems));
    Model_->ProblemsChanged();
    DeclTree->viewport()->update();
    ProblemsModel_->Reload();
    ShowFigures();
    // Must follow ShowFigures, which has just described an empty problem list; the failure message
    // replaces that text.
    if (!error.empty())
        ProblemsLbl->setText(tr("De controle is mislukt: %1").arg(Q(error)));
}

// Waits for the worker and then delivers its queued calls at once instead of at the next turn of
// the event loop. Without the second step the worker would be done, yet TakeReview would not have
// run and the overview would still lack the problems.
void TOverviewForm::WaitForReview() {
    Reviewer_.Wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// Creates the widgets, connects them and sets the window's size. Both models must exist already,
// since column settings and the selection model depend on them.
void TOverviewForm::LayOut() {
    SearchLbl = new QLabel(tr("Zoeken:"), this);
    SearchLbl->setObjectName(QStringLiteral("SearchLbl"));
    SearchEdt = new QLineEdit(this);
    SearchEdt->setObjectName(QStringLiteral("SearchEdt"));
    SearchEdt->setPlaceholderText(tr("btw-nummer of naam"));
    SearchEdt->setClearButtonEnabled(true);
    SearchEdt->setToolTip(tr("Toont de aangevers en klanten waarvan het btw-nummer of de naam "
                             "deze tekst bevat"));
    SearchLbl->setBuddy(SearchEdt);
    FoundLbl = new QLabel(this);
    FoundLbl->setObjectName(QStringLiteral("FoundLbl"));
    SearchTimer = new QTimer(this);
    SearchTimer->setSingleShot(true);
    SearchTimer->setInterval(kSearchPauseMs);
    connect(SearchTimer, &QTimer::timeout, this, &TOverviewForm::SearchNow);
    // Each change of the text starts the countdown again, so the search runs once typing has
    // paused for 250 ms. Enter skips the wait.
    connect(SearchEdt, &QLineEdit::textChanged, SearchTimer, qOverload<>(&QTimer::start));
    connect(SearchEdt, &QLineEdit::returnPressed, this, &TOverviewForm::SearchNow);

    DeclTree = new QTreeView(this);
    DeclTree->setObjectName(QStringLiteral("DeclTree"));
    DeclTree->setModel(Model_);
    // Rows of one height: the view places a million rows without measuring each.
    DeclTree->setUniformRowHeights(true);
    DeclTree->setAlternatingRowColors(true);
    DeclTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    DeclTree->setSelectionMode(QAbstractItemView::SingleSelection);
    DeclTree->setAllColumnsShowFocus(true);
    DeclTree->setTextElideMode(Qt::ElideRight);
    // Switching sorting on sorts at once by the header's indicator, so the indicator is set first:
    // ascending by VAT number, which is the model's own order.
    DeclTree->header()->setSortIndicator(0, Qt::AscendingOrder);
    DeclTree->setSortingEnabled(true);
    DeclTree->header()->setSectionsMovable(false);
    DeclTree->header()->setStretchLastSection(true);
    // Only client listings have a turnover. The column is hidden and not removed, so the numbers
    // of TOverviewColumn stay valid for the view.
    DeclTree->setColumnHidden(static_cast<int>(TOverviewColumn::Turnover),
                              !Overview_->ClientListing());
    // VIES's answers stand beside the numbers they are about; the cells show their beginning,
    // the tooltips all of it.
    DeclTree->header()->moveSection(static_cast<int>(TOverviewColumn::Vies), 1);
    ShowViesColumn();

    ProblemsLbl = new QLabel(this);
    ProblemsLbl->setObjectName(QStringLiteral("ProblemsLbl"));
    ProblemsGrid = new QTableView(this);
    ProblemsGrid->setObjectName(QStringLiteral("ProblemsGrid"));
    ProblemsGrid->setModel(ProblemsModel_);
    ProblemsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ProblemsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ProblemsGrid->setAlternatingRowColors(true);
    ProblemsGrid->setShowGrid(false);
    ProblemsGrid->setWordWrap(false);
    ProblemsGrid->setTextElideMode(Qt::ElideRight);
    ProblemsGrid->verticalHeader()->hide();
    // A fixed height taken from the font keeps the view from measuring the rows of a long problem
    // list.
    ProblemsGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ProblemsGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ProblemsGrid->horizontalHeader()->setStretchLastSection(true);
    ProblemsGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Has to come after setModel, which gives the view the selection model that is connected here.
    // Moving by keyboard counts as well as a click, since the signal follows the current row.
    connect(ProblemsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    GoToProblem(current.row());
            });
    // A row's number is also the problem's index in the overview. Only problems about the sender
    // open the dialog; a double click on others does no more than the selection did.
    connect(ProblemsGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && Overview_->Problems()[index.row()].AboutSender)
            SenderBtnClick();
    });

    auto* problemsPane = new QWidget(this);
    auto* problemsLayout = new QVBoxLayout(problemsPane);
    problemsLayout->setContentsMargins(0, 4, 0, 0);
    problemsLayout->addWidget(ProblemsLbl);
    problemsLayout->addWidget(ProblemsGrid);

    // The tree takes three parts of extra height against one for the problems, and neither pane
    // can be dragged shut.
    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->addWidget(DeclTree);
    Splitter->addWidget(problemsPane);
    Splitter->setStretchFactor(0, 3);
    Splitter->setStretchFactor(1, 1);
    Splitter->setChildrenCollapsible(false);

    TotalsLbl = new QLabel(this);
    TotalsLbl->setObjectName(QStringLiteral("TotalsLbl"));
    TotalsLbl->setWordWrap(true);
    MessageLbl = new QLabel(this);
    MessageLbl->setObjectName(QStringLiteral("MessageLbl"));
    // Lets the user copy the message, such as the path of a file just saved.
    MessageLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);

    SenderBtn = MakeButton(this, "SenderBtn", tr("Afzendergegevens..."));
    SenderBtn->setToolTip(tr("De afzendergegevens nakijken en verbeteren"));
    ViesBtn = MakeButton(this, "ViesBtn", tr("VIES-controle..."));
    ViesBtn->setToolTip(Overview_->ClientListing()
                            ? tr("De Belgische btw-nummers van de klanten nakijken bij VIES, de "
                                 "btw-dienst van de Europese Unie")
                            : tr("De btw-nummers van de klanten nakijken bij VIES, de btw-dienst "
                                 "van de Europese Unie"));
    CsvBtn = MakeButton(this, "CsvBtn", tr("CSV exporteren..."));
    CsvBtn->setToolTip(tr("Alle aangiftes en klanten als CSV-bestand voor een rekenblad, in de "
                          "volgorde van het overzicht"));
    PdfBtn = MakeButton(this, "PdfBtn", tr("PDF-samenvatting..."));
    PdfBtn->setToolTip(tr("Een samenvatting van de indiening als PDF, voor het dossier"));
    CloseBtn = MakeButton(this, "CloseBtn", tr("Sluiten"));
    connect(SenderBtn, &QPushButton::clicked, this, &TOverviewForm::SenderBtnClick);
    connect(ViesBtn, &QPushButton::clicked, this, &TOverviewForm::ViesBtnClick);
    connect(CsvBtn, &QPushButton::clicked, this, &TOverviewForm::CsvBtnClick);
    connect(PdfBtn, &QPushButton::clicked, this, &TOverviewForm::PdfBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(SearchLbl);
    searchRow->addWidget(SearchEdt, 2);
    searchRow->addWidget(FoundLbl, 3);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(MessageLbl, 1);
    for (QPushButton* button : {SenderBtn, ViesBtn, CsvBtn, PdfBtn, CloseBtn})
        buttonRow->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(Splitter, 1);
    layout->addWidget(TotalsLbl);
    layout->addLayout(buttonRow);

    setTabOrder(SearchEdt, DeclTree);
    setTabOrder(DeclTree, ProblemsGrid);
    SizeColumns();

    // At most 90% of the free screen area in each direction: with 1024 by 768 available the window
    // becomes 922 by 680.
    QSize size(1100, 680);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
}

// Sets the starting widths of both tables from sample texts and the header titles. The last column
// of each stretches to take what is left.
void TOverviewForm::SizeColumns() {
    // Widths from the font, so that the values fit at any scale; never from the rows, which
    // would make the view read all of them.
    const QFontMetrics metrics = DeclTree->fontMetrics();
    // Samples are measured in bold, so that a value fits when it is painted bold too.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics headMetrics = DeclTree->header()->fontMetrics();
    // Returns the larger of two needs: the title plus the header font's height and 12 pixels, or
    // the sample plus 16 pixels and the extra that the caller asks for.
    auto width = [&](TOverviewColumn column, const QString& sample, int extra = 0) {
        // The header's title with room for the sort arrow, or the widest value.
        QString title = Model_->headerData(static_cast<int>(column), Qt::Horizontal).toString();
        return std::max(headMetrics.horizontalAdvance(title) + headMetrics.height() + 12,
                        boldMetrics.horizontalAdvance(sample) + 16 + extra);
    };
    const int indent = DeclTree->indentation();
    // Samples stand for long values of their column. The listing name and the remark are fetched
    // as the model translates them, so that the widths follow the language.
    const std::pair<TOverviewColumn, QString> samples[] = {
        {TOverviewColumn::VatNumber, QStringLiteral("BE0123456789012")},
        {TOverviewColumn::Name, QStringLiteral("Bakkerij Peeters en Zonen BV")},
        {TOverviewColumn::Period, QStringLiteral("kwartaal 3/2025")},
        {TOverviewColumn::Kind, TOverviewModel::ListingName(Overview_->DeclType())},
        {TOverviewColumn::Clients, QStringLiteral("1.000.000")},
        {TOverviewColumn::Turnover, QStringLiteral("999.999.999.999,99")},
        {TOverviewColumn::Amount, QStringLiteral("999.999.999.999,99")},
        // A declaration's remark as the cell shortens it, in the window's language.
        {TOverviewColumn::Remark, TOverviewModel::tr("%1 vallen weg").arg(QStringLiteral("12")) +
                                      QStringLiteral("; ") +
                                      TOverviewModel::tr("%1 nakijken").arg(QStringLiteral("3"))},
        {TOverviewColumn::Vies, QStringLiteral("geldig: BAKKERIJ PEETERS")}};
    // A client's number stands two indentations in: one for the tree's root decoration.
    for (const auto& [column, sample] : samples)
        DeclTree->setColumnWidth(
            static_cast<int>(column),
            width(column, sample, column == TOverviewColumn::VatNumber ? 2 * indent : 0));

    ProblemsGrid->setColumnWidth(TProblemsModel::KindCol,
                                 metrics.horizontalAdvance(tr("Wordt geweigerd")) + 24);
    ProblemsGrid->setColumnWidth(TProblemsModel::DeclCol,
                                 metrics.horizontalAdvance(QStringLiteral("BE0123456789, "
                                                                          "kwartaal 3/2025")) +
                                     16);
    ProblemsGrid->setColumnWidth(TProblemsModel::ClientCol,
                                 metrics.horizontalAdvance(QStringLiteral("NL123456789B01")) + 16);
}

// Rewrites the totals, the problem line and the search result from the overview as it stands. It
// has to be called after each change of the problems or the search; calling it more often does no
// harm.
void TOverviewForm::ShowFigures() {
    const TDeclSummary total = Overview_->Totals();
    const bool clientListing = Overview_->ClientListing();
    QStringList parts;
    parts << TOverviewModel::ListingName(Overview_->DeclType());
    parts << Count(Overview_->DeclCount(), tr("1 aangifte"), tr("%1 aangiftes"));
    parts << Count(total.Clients, tr("1 klant ingelezen"), tr("%1 klanten ingelezen"));
    // Left out altogether at zero, so the line mentions the threshold only when it affects a
    // client.
    if (total.LeftOut > 0)
        parts << Count(total.LeftOut, tr("1 valt weg (omzet < 250,00)"),
                       tr("%1 vallen weg (omzet < 250,00)"));
    // A sum marked as out of range has no usable value, so words take the place of the number.
    auto sum = [](const TAmountSum& amount) {
        return amount.OutOfRange ? tr("buiten bereik") : Q(FormatCentsForUser(amount.Value));
    };
    if (clientListing) {
        parts << tr("omzet %1").arg(sum(total.Turnover));
        parts << tr("btw %1").arg(sum(total.Amount));
    } else {
        parts << tr("bedrag %1").arg(sum(total.Amount));
    }
    TotalsLbl->setText(parts.join(QStringLiteral("  \u00b7  ")));

    ProblemsLbl->setText(Reviewing_ ? tr("Problemen: de controle loopt...") : ProblemCountText());
    // The declarations shown are compared with all of them, and the clients shown under them with
    // all clients read, for example 2 of 10 and 57 of 300.
    if (Overview_->Searching()) {
        int shown = 0;
        for (int row = 0; row < Overview_->DeclRows(); ++row)
            shown += Overview_->ClientRows(Overview_->DeclAtRow(row));
        FoundLbl->setText(tr("%1 van %2 aangiftes, %3 van %4 klanten getoond")
                              .arg(Q(FormatCountForUser(Overview_->DeclRows())),
                                   Q(FormatCountForUser(Overview_->DeclCount())),
                                   Q(FormatCountForUser(shown)),
                                   Q(FormatCountForUser(total.Clients))));
    } else {
        FoundLbl->clear();
    }
}

// Joins the counts of both kinds and leaves out a kind with none. The look count is all problems
// less the refused ones, so the text is empty only when there are no problems; both callers handle
// that case first.
QString TOverviewForm::ProblemCounts() const {
    QStringList parts;
    if (Overview_->RefusedCount() > 0)
        parts << Count(Overview_->RefusedCount(), tr("1 wordt geweigerd"),
                       tr("%1 worden geweigerd"));
    if (Overview_->LookCount() > 0)
        parts << tr("%1 nakijken").arg(Q(FormatCountForUser(Overview_->LookCount())));
    return parts.join(QStringLiteral(", "));
}

QString TOverviewForm::ProblemCountText() const {
    if (Overview_->Problems().empty())
        return tr("Problemen: geen. INTERVAT zou deze indiening niet weigeren.");
    return tr("Problemen: %1. Kies een probleem om de aangifte of klant te tonen.")
        .arg(ProblemCounts());
}

// Opens every declaration shown, or none. Three declarations with 6000 clients between them stay
// as they are, while a single one with 6000 is opened. It counts what the search leaves, so a
// narrow search shows its matches right away.
void TOverviewForm::ExpandShown() {
    int clients = 0;
    for (int row = 0; row < Overview_->DeclRows(); ++row)
        clients += Overview_->ClientRows(Overview_->DeclAtRow(row));
    if (Overview_->DeclRows() != 1 && clients > kExpandClientLimit)
        return;
    for (int row = 0; row < Overview_->DeclRows(); ++row)
        DeclTree->expand(Model_->index(row, 0));
}

void TOverviewForm::keyPressEvent(QKeyEvent* event) {
    // Escape in the search field takes the search away first; the next one closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        SearchEdt->hasFocus() && !SearchEdt->text().isEmpty()) {
        SearchEdt->clear();
        // Clearing the field has started the timer; searching directly stops it and shows
        // everything again without the pause.
        SearchNow();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Runs the search for the field's present text, whether the timer, Enter or Escape asked for it.
void TOverviewForm::SearchNow() {
    // Enter may come before the pause is over; without this the same search would run a second
    // time.
    SearchTimer->stop();
    const QString text = SearchEdt->text();
    // Blank text with no search active changes nothing, so the tree is left as the user arranged
    // it. With a search active, blank text goes on and ends it.
    if (text.trimmed().isEmpty() && !Overview_->Searching())
        return;
    Model_->Search(text);
    ShowFigures();
    ExpandShown();
}

// Selects the declaration or client that a problem is about and scrolls to it, ending the search
// when that hides the row.
void TOverviewForm::GoToProblem(int row) {
    if (row < 0 || row >= static_cast<int>(Overview_->Problems().size()))
        return;
    const TOverviewPlace place = Overview_->PlaceOf(row);
    // A problem with no declaration, index -1, has no row to go to.
    if (place.Decl < 0)
        return;
    // The index is invalid when the row is not shown. It is asked for again after the search is
    // lifted, since only then does the row exist.
    QModelIndex index = Model_->IndexOf(place);
    if (!index.isValid() && Overview_->Searching()) {
        // The search hides it: show everything again.
        const QSignalBlocker blocker(SearchEdt);
        SearchEdt->clear();
        Model_->Search({});
        ShowFigures();
        ExpandShown();
        index = Model_->IndexOf(place);
    }
    if (!index.isValid())
        return;
    // Only a client's row has a valid parent, its declaration, which must be open for the client
    // to be visible.
    if (index.parent().isValid())
        DeclTree->expand(index.parent());
    DeclTree->setCurrentIndex(index);
    DeclTree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Runs a button's action and shows a standard exception as an error message, so that it does not
// travel on into Qt's event handling. The rest of the action is skipped, so steps that report
// success belong at its end.
void TOverviewForm::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        State_.Ui().ShowError(error.what());
    }
}

void TOverviewForm::SenderBtnClick() {
    Guarded([this] {
        // The dialog edits a copy, so cancelling leaves the session's sender data as it was.
        TSenderProfile profile = State_.Profile;
        if (!State_.Ui().AskSenderData(profile))
            return;
        State_.UpdateSenderProfile(profile);
        // The stored profile must be updated first, because StartReview copies it for the worker.
        // ShowFigures then changes the problem line to say that the review is running.
        StartReview();
        ShowFigures();
        MessageLbl->setText(tr("Afzendergegevens bewaard."));
    });
}

// Shows the column only while there is an answer about a client here. Called once during layout,
// for answers from earlier in the session, and again after each check.
void TOverviewForm::ShowViesColumn() {
    DeclTree->setColumnHidden(static_cast<int>(TOverviewColumn::Vies),
                              !Overview_->HasViesAnswers());
}

// Checks the clients' numbers with VIES and then refreshes what depends on the answers. The dialog
// writes into the same cache that the overview reads, so no results have to be passed back.
void TOverviewForm::ViesBtnClick() {
    Guarded([this] {
        const std::vector<TClientVatKey> keys =
            CollectClientVatNumbers(State_.DeclType, State_.DeclList, Overview_->ClientListing());
        if (keys.empty()) {
            MessageLbl->setText(tr("Er zijn geen btw-nummers van klanten om na te kijken."));
            return;
        }
        // Made before the question is asked, because the question needs its total. If the user
        // declines, it goes away without having been shown.
        TClientVatCheckDialog dialog(State_.ClientVatAnswers, keys, ClientVatCheckOptions, this);
        // A check that takes long is not started without a question.
        if (!TClientVatCheckDialog::AskToCheck(this, dialog.Total(), ClientVatCheckOptions))
            return;
        // The clients' cells read the answers as they are painted: a repaint shows each one
        // as it comes. The declarations' counts follow at the end.
        connect(&dialog, &TClientVatCheckDialog::ResultReady, DeclTree->viewport(),
                qOverload<>(&QWidget::update));
        dialog.exec();
        // Done however the dialog was closed, since a check that was broken off may have left
        // answers. This counts them again per declaration, and the column's visibility below
        // depends on that count.
        Model_->ViesAnswersChanged();
        DeclTree->viewport()->update();
        ShowViesColumn();
        MessageLbl->setText(Q(dialog.Summary()));
    });
}

// Proposes a file name from the last saved container, or from the name that would be proposed for
// saving when nothing was saved yet: a container 1234.zip gives 1234-overzicht.csv.
std::string TOverviewForm::ExportName(const char* ending) const {
    std::string name = State_.LastSavedTarget.empty()
                           ? ProposeSaveName(State_.DeclType, State_.CtrlRef).FileName
                           : State_.LastSavedTarget;
    // The file name without its extension; the platform splits the path, as the standard library
    // would not for a UTF-8 path with accents on Windows.
    std::string stem = platform::FileNameOf(name);
    // Only the last extension goes, so a.b.zip keeps a.b. A point at the very start is part of the
    // name, so such a name is not cut to nothing.
    if (std::size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.resize(dot);
    return stem + ending;
}

// The steps shared by both exports: ask for a file, wait for the review, write, remember the
// folder. The caller passes the member that does the writing.
void TOverviewForm::Export(const QString& title, const char* ending, const char* extension,
                           const QString& filter,
                           void (TOverviewForm::*write)(const std::string&) const) {
    Guarded([&] {
        std::optional<std::string> target = State_.Ui().AskSaveFileName(
            {title.toStdString(),
             ExportName(ending),
             extension,
             {filter.toStdString(), tr("Alle bestanden (*)").toStdString()},
             // Where the last export went, else beside the last container.
             State_.LastExportFolder.empty() ? State_.LastSaveFolder() : State_.LastExportFolder});
        // Without a file name the user cancelled, and nothing is written or remembered.
        if (!target)
            return;
        // Both files name problems, so they need the finished review. Waiting after the question
        // lets the review run on while the user chooses a name.
        WaitForReview();
        (this->*write)(*target);
        // Reached only when writing succeeded, since a failure leaves through an exception. The
        // remembered folder and the message therefore belong to a file that exists.
        State_.LastExportFolder = platform::FolderOf(*target);
        MessageLbl->setText(tr("%1 bewaard.").arg(Q(*target)));
    });
}

void TOverviewForm::CsvBtnClick() {
    Export(tr("Overzicht als CSV bewaren"), "-overzicht.csv", "csv", tr("CSV-bestand (*.csv)"),
           &TOverviewForm::WriteCsv);
}

void TOverviewForm::PdfBtnClick() {
    Export(tr("Samenvatting als PDF bewaren"), "-samenvatting.pdf", "pdf",
           tr("PDF-bestand (*.pdf)"), &TOverviewForm::WritePdf);
}

// Replaces the default words by the window's language, builds the whole export in memory and
// writes it in one step. An error while building therefore leaves the target untouched.
void TOverviewForm::WriteCsv(const std::string& path) const {
    TWaitCursor wait(State_.Ui());
    TOverviewWords words;
    // Pairs each word with its translation. A word added to TOverviewWords needs a line here too,
    // or it keeps its Dutch default.
    const std::pair<std::string*, QString> texts[] = {
        {&words.DeclarantVat, tr("Btw-nummer aangever")},
        {&words.DeclarantName, tr("Naam aangever")},
        {&words.Period, tr("Periode")},
        {&words.ListingType, tr("Soort")},
        {&words.ClientVat, tr("Btw-nummer klant")},
        {&words.Turnover, tr("Omzet")},
        {&words.VatAmount, tr("Btw-bedrag")},
        {&words.Code, tr("Code")},
        {&words.Amount, tr("Bedrag")},
        {&words.CorrectingPeriod, tr("Verbeterde periode")},
        {&words.Included, tr("Opgenomen")},
        {&words.Problem, tr("Probleem")},
        {&words.ClientListing, TOverviewModel::ListingName(dtVatList)},
        {&words.IntraListing, TOverviewModel::ListingName(dtVatIntra)},
        {&words.Yes, tr("ja")},
        {&words.LeftOut, tr("nee, omzet onder 250,00")},
        {&words.Refused, tr("wordt geweigerd")},
        {&words.WorthALook, tr("nakijken")},
        {&words.Vies, tr("VIES")},
        {&words.ViesName, tr("Naam volgens VIES")},
        {&words.ViesValid, tr("geldig")},
        {&words.ViesInvalid, tr("niet geldig")},
        {&words.ViesNotAnswered, tr("geen antwoord")},
        {&words.ViesNotAskable, tr("niet na te vragen")}};
    for (const auto& [word, text] : texts)
        *word = text.toStdString();
    TStringSink sink;
    // About a hundred bytes a line: one allocation instead of a growing copy.
    sink.Bytes.reserve(100 * static_cast<std::size_t>(Overview_->Totals().Clients + 64));
    WriteOverviewCsv(*Overview_, words, sink);
    platform::WriteFileAtomically(path, sink.Bytes);
}

// Builds the summary as HTML for QTextDocument: facts about the submission, a table of
// declarations and the first problems. Text that can come from data passes through Html, while
// translated labels and markup go in as they are.
QString TOverviewForm::SummaryHtml() const {
    const TOverview& o = *Overview_;
    const bool clientListing = o.ClientListing();
    const TSenderProfile& sender = State_.Profile;
    QString html;
    html += QStringLiteral("<html><body>");
    html += QStringLiteral("<h2>%1</h2>").arg(tr("Samenvatting van de indiening"));

    html += QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    // Both values are filled in by one call, which replaces the markers in a single pass, so a %2
    // inside a label or a sender's name is not taken for a marker.
    auto fact = [&html](const QString& label, const QString& value) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(label, value);
    };
    fact(tr("Soort"), TOverviewModel::ListingName(o.DeclType()).toHtmlEscaped());
    fact(tr("Afzender"),
         Html(sender.ExpName) + QStringLiteral(" (BE") + Html(sender.ExpVatN) + QChar(u')'));
    // Before the first save the number that saving would use is shown; afterwards the number
    // stored with the saved container. Either is padded to four digits, so 42 reads 0042.
    if (State_.LastSavedTarget.empty()) {
        fact(tr("Opgeslagen"), tr("nog niet in deze sessie (controlenummer bij opslaan: %1)")
                                   .arg(Q(ZeroPad(State_.CtrlRef, 4))));
    } else {
        const std::string& target = State_.LastSavedTarget;
        fact(tr("Container"), Html(platform::FileNameOf(target)));
        fact(tr("Controlenummer"), Q(ZeroPad(State_.LastSavedCtrlRef, 4)));
        fact(tr("Map"), Html(platform::FolderOf(target)));
    }
    fact(tr("Opgesteld op"),
         QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    fact(tr("Problemen"), o.Problems().empty() ? tr("geen") : ProblemCounts());
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h3>%1</h3>").arg(tr("Aangiftes"));
    html += QStringLiteral("<table border='1' cellspacing='0' cellpadding='3' width='100%'>");
    // The order of the heads is that of the cells written by the row function below; a column
    // added here needs its cell there.
    QStringList heads = {tr("Btw-nummer"), tr("Naam"), tr("Periode"), tr("Klanten")};
    if (clientListing)
        heads << tr("Vallen weg") << tr("Omzet") << tr("Btw-bedrag");
    else
        heads << tr("Bedrag");
    // Numbers, VAT numbers and periods stay on one line; names may wrap.
    const QString noWrap = QStringLiteral(" style='white-space: nowrap'");
    html += QStringLiteral("<tr>");
    for (int i = 0; i < heads.size(); ++i)
        html +=
            QStringLiteral("<th align='%1'%2>%3</th>")
                .arg(i < 3 ? QStringLiteral("left") : QStringLiteral("right"), noWrap, heads[i]);
    html += QStringLiteral("</tr>");
    auto amount = [](const TAmountSum& sum) {
        return sum.OutOfRange ? tr("buiten bereik") : Q(FormatCentsForUser(sum.Value));
    };
    // Writes one table row. The texts on the left go in as HTML, so the caller escapes them; the
    // totals row uses this for its bold title.
    auto row = [&](const QStringList& left, const TDeclSummary& sum) {
        html += QStringLiteral("<tr>");
        for (int i = 0; i < left.size(); ++i)
            html += QStringLiteral("<td%1>%2</td>").arg(i == 1 ? QString() : noWrap, left[i]);
        // Counts the clients that come in the listing, not those read, which the window's totals
        // line shows. The ones left out have their own column in a client listing.
        QStringList numbers = {Q(FormatCountForUser(sum.Listed))};
        if (clientListing)
            numbers << Q(FormatCountForUser(sum.LeftOut)) << amount(sum.Turnover);
        numbers << amount(sum.Amount);
        for (const QString& cell : numbers)
            html += QStringLiteral("<td align='right'%1>%2</td>").arg(noWrap, cell);
        html += QStringLiteral("</tr>");
    };
    // Goes through all declarations in the model's order, so neither the sort nor a search in the
    // window changes the summary.
    for (int decl = 0; decl < o.DeclCount(); ++decl)
        row({Html(o.Cell(decl, -1, TOverviewColumn::VatNumber)),
             Html(o.Cell(decl, -1, TOverviewColumn::Name)),
             Html(o.Cell(decl, -1, TOverviewColumn::Period))},
            o.Summary(decl));
    // With a single declaration a totals row would only repeat it.
    if (o.DeclCount() > 1)
        row({QStringLiteral("<b>%1</b>").arg(tr("Totaal")), QString(), QString()}, o.Totals());
    html += QStringLiteral("</table>");
    if (clientListing)
        html += QStringLiteral("<p>%1</p>")
                    .arg(tr("Klanten, omzet en btw-bedrag: wat in de listing komt. Klanten met "
                            "een omzet onder 250,00 euro vallen weg."));

    if (!o.Problems().empty()) {
        html += QStringLiteral("<h3>%1</h3><ul>").arg(tr("Problemen"));
        // Of 45 problems the first 40 are listed, and the line after the list speaks of 5 more.
        const int shown = std::min<int>(kSummaryProblemLimit, o.Problems().size());
        for (int i = 0; i < shown; ++i)
            html += QStringLiteral("<li>%1</li>").arg(Html(ProblemLine(o.Problems()[i])));
        html += QStringLiteral("</ul>");
        // The number is passed twice: once as a plain count to choose the plural form, and once
        // formatted for the text.
        if (static_cast<int>(o.Problems().size()) > shown)
            html += QStringLiteral("<p>%1</p>")
                        .arg(tr("... en nog %1 (zie het overzicht in Lisvert).", nullptr,
                                static_cast<int>(o.Problems().size()) - shown)
                                 .arg(Q(FormatCountForUser(o.Problems().size() - shown))));
    }
    html += QStringLiteral("</body></html>");
    return html;
}

// Lays the summary out as a PDF in memory and writes the finished bytes to the path in one step.
void TOverviewForm::WritePdf(const std::string& path) const {
    TWaitCursor wait(State_.Ui());
    QTextDocument document;
    // A copy of the window's font, set smaller so that the table's columns fit the page; the
    // window keeps its own size.
    QFont font = WindowFont();
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.setHtml(SummaryHtml());

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the bytes are read, so that the PDF is complete
        // in the buffer by then.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The document keeps margins of 2 cm itself.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(tr("Samenvatting van de indiening"));
        writer.setCreator(QStringLiteral("Lisvert"));
        document.print(&writer);
    }
    platform::WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()));
}

} // namespace lisvert
