/*
 * Runs one check of VAT numbers behind a modal progress window. The constructor splits the keys
 * into those still to ask and a tally of answers already known, and the first show starts a worker
 * thread on the former. That thread touches no widget and not the cache: progress, results and the
 * end reach the dialog's thread as queued calls, which run in the order they were posted. So the
 * end is handled after every result, and the summary can add the earlier tally, this check's
 * results and the numbers not reached.
 */
#include "sender/ClientVatCheckDialog.h"

#include "model/Tr.h"
#include "platform/WindowFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lisvert {

namespace {

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Takes the 64-bit type of the formatter, so the int counts of the dialog widen without loss.
QString Count(std::int64_t count) {
    return Q(FormatCountForUser(count));
}

// Room that a title bar takes beside its title: the window's icon, its buttons and margins.
constexpr int kTitleBarRoom = 140;

} // namespace

TClientVatCheckDialog::TClientVatCheckDialog(TViesAnswerCache& cache,
                                             const std::vector<TClientVatKey>& keys,
                                             TClientVatCheckOptions options, QWidget* parent)
    : QDialog(parent), Cache_(cache), ToAsk_(cache.ToAsk(keys)), Options_(std::move(options)),
      Keys_(keys.size()) {
    setObjectName(QStringLiteral("ClientVatCheckDialog"));
    setFont(WindowFont());
    setWindowTitle(tr("Btw-nummers van klanten nakijken bij VIES"));
    // Equal sizes mean that no key has a final answer, which saves the lookups. Otherwise the
    // final answers are tallied here, before the check adds its own to the same cache.
    if (ToAsk_.size() < keys.size())
        for (const TClientVatKey& key : keys)
            if (const TClientVatResult* known = Cache_.Find(key);
                known && known->Status != TClientVatStatus::NotAnswered)
                Known_.Add(*known);

    StatusLbl = new QLabel(this);
    StatusLbl->setObjectName(QStringLiteral("StatusLbl"));
    NumberLbl = new QLabel(this);
    NumberLbl->setObjectName(QStringLiteral("NumberLbl"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    // A range of 0 to 0 would turn the bar into Qt's endless busy indicator, so an empty check
    // gets a maximum of 1.
    ProgressBar->setRange(0, std::max(Total(), 1));
    ProgressBar->setValue(0);
    ProgressBar->setMinimumWidth(320);
    CancelBtn = new QPushButton(tr("Annuleren"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Push buttons in a QDialog are auto-default, so without this Enter would cancel the check.
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &TClientVatCheckDialog::Cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StatusLbl);
    layout->addWidget(NumberLbl);
    layout->addWidget(ProgressBar);
    layout->addLayout(buttons);

    ShowCount(0);
    // Comes after the layout is filled, because it reads the layout's minimum size.
    FitTitle();
}

TClientVatCheckDialog::~TClientVatCheckDialog() {
    // A result the thread still posts is dropped with the dialog; the thread must not outlive it.
    Worker_.RequestStop();
    // An exception that left a destructor would end the program.
    try {
        Worker_.Wait();
    } catch (...) {
    }
}

bool TClientVatCheckDialog::AskToCheck(QWidget* parent, int count,
                                       const TClientVatCheckOptions& options) {
    // With the limit at 300, a check of 300 numbers starts unasked and one of 301 asks.
    if (count <= kClientVatCheckAskAbove)
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lisvert"),
                    Q(ClientVatCheckQuestion(count, options)), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setObjectName(QStringLiteral("AskToCheckBox"));
    box.button(QMessageBox::Yes)->setText(tr("Ja"));
    box.button(QMessageBox::No)->setText(tr("Nee"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TClientVatCheckDialog::FitTitle() {
    // The title bar's font is the system's; the application's font, bold, stands in for it.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom;
    setMinimumWidth(std::max(wanted, layout()->minimumSize().width()));
}

std::string TClientVatCheckDialog::Summary() const {
    TClientVatTally tally = Known_;
    for (const TClientVatResult& result : Results_)
        tally.Add(result);
    // Those this check did not come to.
    tally.NotAsked += Total() - static_cast<int>(Results_.size());
    const TClientVatCheckEnd end = GaveUp_    ? TClientVatCheckEnd::GaveUp
                                   : Stopped_ ? TClientVatCheckEnd::Cancelled
                                              : TClientVatCheckEnd::Done;
    return ClientVatCheckSummary(static_cast<std::int64_t>(Keys_), tally, end);
}

void TClientVatCheckDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Start();
}

void TClientVatCheckDialog::Start() {
    // A window can be shown more than once; a dialog runs a single check in its life.
    if (Started_)
        return;
    Started_ = true;
    Running_ = true;
    // Ending directly would call done() inside the show event, before the loop of exec() runs.
    if (ToAsk_.empty()) {
        // Nothing left to ask: end from the event loop, as a check would.
        QMetaObject::invokeMethod(
            this, [this] { End(false, false); }, Qt::QueuedConnection);
        return;
    }
    // The thread reaches the dialog only through events queued to it.
    Worker_.Start([this](std::stop_token stop) {
        TClientVatCheckEvents events;
        events.OnProgress = [this](const TClientVatProgress& progress) {
            QMetaObject::invokeMethod(
                this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
        };
        events.OnResult = [this](const TClientVatResult& result) {
            QMetaObject::invokeMethod(
                this, [this, result] { TakeResult(result); }, Qt::QueuedConnection);
        };
        TClientVatCheckRun run = CheckClientVatNumbers(ToAsk_, Options_, stop, events);
        QMetaObject::invokeMethod(
            this, [this, stopped = run.Stopped, gaveUp = run.GaveUp] { End(stopped, gaveUp); },
            Qt::QueuedConnection);
    });
}

void TClientVatCheckDialog::ShowCount(int current) {
    StatusLbl->setText(tr("Bezig met controleren: %1 van %2").arg(Count(current), Count(Total())));
}

void TClientVatCheckDialog::ShowProgress(const TClientVatProgress& progress) {
    // Progress queued before the cancel would otherwise overwrite the cancelling text.
    if (Worker_.StopRequested())
        return;
    // Progress comes before its number is asked: with Done at 2 the label says 3, while the bar
    // stays at 2 until the result arrives.
    ShowCount(progress.Done + 1);
    QString number = Q(ClientVatText(progress.Current));
    if (progress.Retry > 0)
        number = tr("%1 (VIES is druk: nieuwe poging %2)").arg(number).arg(progress.Retry);
    NumberLbl->setText(number);
}

void TClientVatCheckDialog::TakeResult(const TClientVatResult& result) {
    // Stored before the signal, so a slot that looks in the cache or at Results() finds this
    // answer.
    Cache_.Store(result);
    Results_.push_back(result);
    ProgressBar->setValue(static_cast<int>(Results_.size()));
    Q_EMIT ResultReady(result);
}

void TClientVatCheckDialog::End(bool stopped, bool gaveUp) {
    Worker_.Wait(); // its last act was to queue this call
    // The state is set before the signal, so a slot of Finished can already call Summary(). A stop
    // wins over giving up.
    Running_ = false;
    Stopped_ = stopped;
    GaveUp_ = gaveUp && !stopped;
    Q_EMIT Finished(stopped);
    done(stopped ? QDialog::Rejected : QDialog::Accepted);
}

void TClientVatCheckDialog::Cancel() {
    if (!Running_) {
        // Names the base class on purpose: the override calls Cancel() and would recurse without
        // end.
        QDialog::reject();
        return;
    }
    // The dialog stays open here; End() closes it once the thread's last queued call arrives,
    // after the results queued before it are stored.
    Worker_.RequestStop();
    CancelBtn->setEnabled(false);
    StatusLbl->setText(tr("Bezig met annuleren..."));
}

// QDialog sends Escape and the window's close button here, so both stop the check as the button
// does.
void TClientVatCheckDialog::reject() {
    Cancel();
}

} // namespace lisvert
