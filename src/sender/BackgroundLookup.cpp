#include "sender/BackgroundLookup.h"

namespace lisvert {

TBackgroundLookup::TBackgroundLookup(QObject* parent) : QObject(parent) {}

TBackgroundLookup::~TBackgroundLookup() {
    // What the threads still post goes with the object; they must not outlive it.
    for (TRun& run : Runs_)
        run.Task.RequestStop();
    Runs_.clear(); // joins each
}

void TBackgroundLookup::Start(const std::string& vatNumber, const TViesOptions& options) {
    Cancel();
    const unsigned id = Current_ + 1;
    // The thread reaches the object only through the call it queues at its end.
    TRun& run = Runs_.emplace_back();
    run.Id = id;
    run.Task.Start([this, id, vatNumber, options](std::stop_token stop) {
        TCompanyData data;
        TCompanyLookup result =
            LookUpCompanyData(vatNumber, data, options, [stop] { return stop.stop_requested(); });
        QMetaObject::invokeMethod(
            this, [this, id, data, result] { Deliver(id, data, result); }, Qt::QueuedConnection);
    });
    Current_ = id;
    Running_ = true;
    Number_ = vatNumber;
}

void TBackgroundLookup::Cancel() {
    if (!Running_)
        return;
    Running_ = false;
    for (TRun& run : Runs_)
        if (run.Id == Current_)
            run.Task.RequestStop();
}

void TBackgroundLookup::Deliver(unsigned id, const TCompanyData& data,
                                const TCompanyLookup& result) {
    for (auto it = Runs_.begin(); it != Runs_.end(); ++it)
        if (it->Id == id) {
            it->Task.Wait(); // its last act was to queue this call
            Runs_.erase(it);
            break;
        }
    if (id != Current_ || !Running_)
        return;
    Running_ = false;
    if (OnFinished)
        OnFinished(data, result);
}

} // namespace lisvert
