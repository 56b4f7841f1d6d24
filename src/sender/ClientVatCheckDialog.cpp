#include "sender/ClientVatCheckDialog.h"

#include "platform/WindowFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lisvert {

namespace {

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TClientVatCheckDialog::TClientVatCheckDialog(TViesAnswerCache& cache,
                                             const std::vector<TClientVatKey>& keys,
                                             TClientVatCheckOptions options, QWidget* parent)
    : QDialog(parent), Cache_(cache), ToAsk_(cache.ToAsk(keys)), Options_(std::move(options)) {
    setObjectName(QStringLiteral("ClientVatCheckDialog"));
    setFont(WindowFont());
    setWindowTitle(tr("Btw-nummers van klanten nakijken bij VIES"));

    StatusLbl = new QLabel(this);
    StatusLbl->setObjectName(QStringLiteral("StatusLbl"));
    NumberLbl = new QLabel(this);
    NumberLbl->setObjectName(QStringLiteral("NumberLbl"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, std::max(Total(), 1));
    ProgressBar->setValue(0);
    ProgressBar->setMinimumWidth(320);
    CancelBtn = new QPushButton(tr("Annuleren"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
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

    StatusLbl->setText(tr("Bezig met controleren: %1 van %2").arg(0).arg(Total()));
}

TClientVatCheckDialog::~TClientVatCheckDialog() {
    // A result the thread still posts is dropped with the dialog; the thread must not outlive it.
    Worker_.RequestStop();
    try {
        Worker_.Wait();
    } catch (...) {
    }
}

void TClientVatCheckDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Start();
}

void TClientVatCheckDialog::Start() {
    if (Started_)
        return;
    Started_ = true;
    Running_ = true;
    if (ToAsk_.empty()) {
        // Nothing left to ask: end from the event loop, as a check would.
        QMetaObject::invokeMethod(
            this, [this] { End(false); }, Qt::QueuedConnection);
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
        bool stopped = CheckClientVatNumbers(ToAsk_, Options_, stop, events).Stopped;
        QMetaObject::invokeMethod(
            this, [this, stopped] { End(stopped); }, Qt::QueuedConnection);
    });
}

void TClientVatCheckDialog::ShowProgress(const TClientVatProgress& progress) {
    if (Worker_.StopRequested())
        return;
    StatusLbl->setText(
        tr("Bezig met controleren: %1 van %2").arg(progress.Done + 1).arg(progress.Total));
    QString number = Q(ClientVatText(progress.Current));
    if (progress.Retry > 0)
        number = tr("%1 (VIES is druk: nieuwe poging %2)").arg(number).arg(progress.Retry);
    NumberLbl->setText(number);
}

void TClientVatCheckDialog::TakeResult(const TClientVatResult& result) {
    Cache_.Store(result);
    Results_.push_back(result);
    ProgressBar->setValue(static_cast<int>(Results_.size()));
    Q_EMIT ResultReady(result);
}

void TClientVatCheckDialog::End(bool stopped) {
    Worker_.Wait(); // its last act was to queue this call
    Running_ = false;
    Stopped_ = stopped;
    Q_EMIT Finished(stopped);
    done(stopped ? QDialog::Rejected : QDialog::Accepted);
}

void TClientVatCheckDialog::Cancel() {
    if (!Running_) {
        QDialog::reject();
        return;
    }
    Worker_.RequestStop();
    CancelBtn->setEnabled(false);
    StatusLbl->setText(tr("Bezig met annuleren..."));
}

void TClientVatCheckDialog::reject() {
    Cancel();
}

} // namespace lisvert
