#pragma once

// Qt first: moc, which reads this header, cannot parse the standard library's <compare> (under
// the model's headers) unless the library's configuration came in before.
#include <QDialog>

#include "model/WorkBeside.h"
#include "sender/ClientVatCheck.h"

#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lisvert {

// The progress of a check of the clients' VAT numbers with VIES: how far it is, the number being
// asked, and Annuleren. From its first show it asks about the keys that the cache holds no final
// answer for, on a thread of its own, so the event loop never waits for the service. Each result
// goes into the cache and out through ResultReady, on the dialog's thread, as soon as it is
// known. At the end the dialog closes itself (accepted), also when the service stopped
// answering and the check gave up. Annuleren, Escape and closing the window stop the check at
// once, the request in flight included, and close the dialog (rejected) when its thread has
// ended; the answers received up to then stay in the cache.
//
//     TClientVatCheckDialog dialog(cache, CollectClientVatNumbers(type, decls, false), {}, this);
//     if (!TClientVatCheckDialog::AskToCheck(this, dialog.Total(), options)) return;
//     connect(&dialog, &TClientVatCheckDialog::ResultReady, this, [&](auto& r) { ... });
//     dialog.exec();
//     show(dialog.Summary());
class TClientVatCheckDialog : public QDialog {
    Q_OBJECT

public:
    // cache must outlive the dialog.
    TClientVatCheckDialog(TViesAnswerCache& cache, const std::vector<TClientVatKey>& keys,
                          TClientVatCheckOptions options = {}, QWidget* parent = nullptr);
    ~TClientVatCheckDialog() override;

    // Before a check of more than kClientVatCheckAskAbove numbers: asks the user, saying how
    // many and how long at least, with Ja and Nee (the default). True: go on.
    static bool AskToCheck(QWidget* parent, int count, const TClientVatCheckOptions& options);

    // The results of this check so far, in the order of the keys.
    const std::vector<TClientVatResult>& Results() const { return Results_; }
    // The numbers this check asks about: those of keys without a final answer in the cache.
    int Total() const { return static_cast<int>(ToAsk_.size()); }
    bool IsRunning() const { return Running_; }
    // True once the check ended because it was stopped.
    bool WasStopped() const { return Stopped_; }
    // True once the check ended because the service stopped answering.
    bool GaveUp() const { return GaveUp_; }
    // What all the keys came to, this check's results and the answers known before it: the
    // sentence for the user once the check has ended.
    std::string Summary() const;

    // Stops the check; the dialog closes when its thread has ended.
    void Cancel();
    void reject() override;

Q_SIGNALS:
    void ResultReady(const lisvert::TClientVatResult& result);
    // The check ended, at its end, given up or stopped; the dialog is about to close.
    void Finished(bool stopped);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Start();
    void ShowProgress(const TClientVatProgress& progress);
    void ShowCount(int current);
    void TakeResult(const TClientVatResult& result);
    void End(bool stopped, bool gaveUp);
    // Wide enough for the whole title in the title bar.
    void FitTitle();

    TViesAnswerCache& Cache_;
    std::vector<TClientVatKey> ToAsk_;
    TClientVatCheckOptions Options_;
    std::vector<TClientVatResult> Results_;
    std::size_t Keys_ = 0;  // all the numbers, those answered before included
    TClientVatTally Known_; // the answers known before the check
    bool Started_ = false;
    bool Running_ = false;
    bool Stopped_ = false;
    bool GaveUp_ = false;

    QLabel* StatusLbl = nullptr;
    QLabel* NumberLbl = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Last, so that it is stopped and joined before the rest goes.
    TTaskBeside Worker_;
};

} // namespace lisvert
