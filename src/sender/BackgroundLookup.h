#pragma once

#include "model/WorkBeside.h"
#include "sender/VatCPort.h"

#include <QObject>

#include <functional>
#include <list>
#include <string>

namespace lisvert {

// Runs the company lookup of the Sender Data dialog on a thread of its own, one lookup at a time,
// so that the window keeps answering while VIES is asked. OnFinished runs on the object's thread
// when a lookup ends. Cancel, or starting the next lookup, breaks off the one in flight (its
// request included) without waiting for its thread; a lookup broken off never reports. The
// destructor breaks off what runs and waits for the threads, each of which ends within about a
// second once told to.
class TBackgroundLookup : public QObject {
public:
    explicit TBackgroundLookup(QObject* parent = nullptr);
    ~TBackgroundLookup() override;
    TBackgroundLookup(const TBackgroundLookup&) = delete;
    TBackgroundLookup& operator=(const TBackgroundLookup&) = delete;

    // Starts asking about vatNumber (country code and national number, e.g. BE0123456749).
    // Throws std::system_error when no thread can be started.
    void Start(const std::string& vatNumber, const TViesOptions& options);
    void Cancel();
    bool IsRunning() const { return Running_; }
    // The number of the lookup in flight (or of the last one).
    const std::string& Number() const { return Number_; }

    std::function<void(const TCompanyData& data, const TCompanyLookup& result)> OnFinished;

private:
    struct TRun {
        unsigned Id = 0;
        TTaskBeside Task;
    };

    void Deliver(unsigned id, const TCompanyData& data, const TCompanyLookup& result);

    std::list<TRun> Runs_; // the one in flight and those broken off whose threads still end
    unsigned Current_ = 0;
    bool Running_ = false;
    std::string Number_;
};

} // namespace lisvert
