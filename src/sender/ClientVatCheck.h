#pragma once

#include "model/DeclModel.h"
#include "sender/VatCPort.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// The check of the clients' VAT numbers with VIES: which numbers a listing holds, asking the
// service about them one at a time, and the session's answers.
namespace lisvert {

// A client's VAT number as VIES is asked about it: the country code and the national number,
// upper-cased, without blanks, hyphens and full stops.
struct TClientVatKey {
    std::string Country;
    std::string Number;

    auto operator<=>(const TClientVatKey&) const = default;
    bool operator==(const TClientVatKey&) const = default;
};

// The key of a number as a listing holds it ("nl", "8123.45.678.B01" gives NL, 812345678B01).
TClientVatKey ClientVatKey(std::string_view country, std::string_view number);

// The number as one text: country code and number ("NL812345678B01").
std::string ClientVatText(const TClientVatKey& key);

// The distinct numbers of the declarations, in key order: in an intra-community listing each
// line's DetCtry and DetVatN; in a client listing, only when withClientListing, "BE" and each
// DetVatN of the clients that the submission holds (those under the threshold are left out).
std::vector<TClientVatKey> CollectClientVatNumbers(TDeclType type, const TDeclList& decls,
                                                   bool withClientListing);

enum class TClientVatStatus {
    Valid,       // VIES answered that the number is valid
    Invalid,     // VIES answered that it is not
    NotAnswered, // no answer this time; a later check asks again
    NotAskable,  // a number that VIES cannot be asked about, as it stands
};

// Why a number has no answer (NotAnswered) or cannot be asked (NotAskable).
enum class TClientVatReason {
    None,
    // NotAskable
    EmptyNumber,
    UnknownCountry, // not a member state that VIES serves
    NumberForm,     // not 2 to 12 letters and digits
    InvalidInput,   // VIES refused the question (fault INVALID_INPUT)
    // NotAnswered: the service's faults
    ServiceUnavailable,     // SERVICE_UNAVAILABLE
    MemberStateUnavailable, // MS_UNAVAILABLE
    Timeout,                // TIMEOUT
    MemberStateBusy,        // MS_MAX_CONCURRENT_REQ, each try
    ServiceBusy,            // GLOBAL_MAX_CONCURRENT_REQ, each try
    OtherFault,             // a fault this program does not know
    // NotAnswered: no answer at all
    NoAnswer, // the network, the time limit, an HTTP error or an answer that cannot be read
    // NotAnswered without a request
    MemberStateSkipped, // its member state was unavailable earlier in the same check
};

struct TClientVatResult {
    TClientVatKey Key;
    TClientVatStatus Status = TClientVatStatus::NotAnswered;
    // Valid: the name VIES gives, a leading legal form moved behind it; empty when the member
    // state withholds it.
    std::string Name;
    TClientVatReason Reason = TClientVatReason::None;
    // A failed request: the technical text for the user's "Details": the service's fault string
    // or the library's text, and the address asked.
    std::string Detail;
    // NotAnswered and NotAskable: why, as a sentence for the user.
    std::string Text;
};

// The answers of a session, one per key. A run asks again about what was not answered.
class TViesAnswerCache {
public:
    // The last answer for key, or null.
    const TClientVatResult* Find(const TClientVatKey& key) const;
    // Keeps result as the answer for its key, replacing an earlier one.
    void Store(const TClientVatResult& result);
    // The keys, in their order, that hold no final answer yet (none, or NotAnswered).
    std::vector<TClientVatKey> ToAsk(const std::vector<TClientVatKey>& keys) const;
    int Count() const { return static_cast<int>(Answers_.size()); }
    void Clear() { Answers_.clear(); }

private:
    std::map<TClientVatKey, TClientVatResult> Answers_;
};

// How a check asks. The pause keeps the requests well below what VIES takes from one user;
// asked too fast it answers MS_MAX_CONCURRENT_REQ or GLOBAL_MAX_CONCURRENT_REQ.
struct TClientVatCheckOptions {
    // Where the service is and the limits of each request (the sender lookup's).
    TViesOptions Vies;
    // From the end of one request to the start of the next.
    std::chrono::milliseconds Pause{1000};
    // After a busy fault the number is asked again up to BusyRetries times, waiting BusyPause
    // before the first try again and twice as long before each next one.
    std::chrono::milliseconds BusyPause{5000};
    int BusyRetries = 2;
    // After this many numbers in a row without any answer from the service (the network, its
    // time limit, SERVICE_UNAVAILABLE, GLOBAL_MAX_CONCURRENT_REQ after its tries again), the
    // check asks no more and ends (GaveUp): the rest gets no result.
    int MaxUnansweredInARow = 3;
};

// A check of more numbers than this asks the user first, saying how long it takes.
inline constexpr int kClientVatCheckAskAbove = 300;

struct TClientVatProgress {
    int Done = 0;  // numbers finished
    int Total = 0; // numbers in this check
    TClientVatKey Current;
    int Retry = 0; // 0: the first try of Current; n: its n-th try again after a busy fault
};

struct TClientVatCheckEvents {
    // Before each number and each try again of it, on the checking thread.
    std::function<void(const TClientVatProgress&)> OnProgress;
    // Each number's result as soon as it is known, in the order of the keys, on the checking
    // thread.
    std::function<void(const TClientVatResult&)> OnResult;
};

struct TClientVatCheckRun {
    // One per key, in order; a check that was stopped or gave up holds the results up to there.
    std::vector<TClientVatResult> Results;
    bool Stopped = false; // a stop was requested
    bool GaveUp = false;  // the service stopped answering: numbers were left unasked
};

// Asks VIES about each key in turn, one request at a time with the pauses of options; a number
// that cannot be asked gets its result without a request. A stop request is honoured at once:
// a pause ends and a request in flight is broken off; the number it was for gets no result
// (unless the service's answer was in already). Once the service has not answered
// options.MaxUnansweredInARow numbers in a row, the check ends: the numbers left get neither a
// result nor a progress event. The service's answers and failures never throw; they are
// results.
TClientVatCheckRun CheckClientVatNumbers(const std::vector<TClientVatKey>& keys,
                                         const TClientVatCheckOptions& options,
                                         std::stop_token stop = {},
                                         const TClientVatCheckEvents& events = {});

// The same, for the keys that cache holds no final answer for; every result goes into cache.
TClientVatCheckRun CheckClientVatNumbers(const std::vector<TClientVatKey>& keys,
                                         TViesAnswerCache& cache,
                                         const TClientVatCheckOptions& options,
                                         std::stop_token stop = {},
                                         const TClientVatCheckEvents& events = {});

// What the numbers of a check came to, for its summary; each number counted once.
struct TClientVatTally {
    int Valid = 0;
    int Invalid = 0;
    int NotAskable = 0;
    int NoAnswer = 0; // asked, and the service gave no answer
    int NotAsked = 0; // not asked: the check ended first, or their member state was unavailable
    // Counts a number by its result.
    void Add(const TClientVatResult& result);
};

// How a check ended.
enum class TClientVatCheckEnd { Done, Cancelled, GaveUp };

// The summary of a check of count numbers, as a sentence: "VIES-controle van 3 btw-nummers:
// 1 geldig, 1 niet geldig; 1 gevraagd, geen antwoord." Counts in the language's marks.
std::string ClientVatCheckSummary(std::int64_t count, const TClientVatTally& tally,
                                  TClientVatCheckEnd end);

// The least time a check of count numbers takes at the pause of options, the service's answer
// times not counted.
std::chrono::milliseconds LeastClientVatCheckTime(std::int64_t count,
                                                  const TClientVatCheckOptions& options);

// A length of time as the user reads it: "1 seconde", "13 uur en 26 minuten", "5 dagen en
// 10 uur"; cut down to its unit, never rounded up.
std::string DurationForUser(std::chrono::milliseconds duration);

// The question before a check of count numbers: how many, and how long at least at the pause
// of options.
std::string ClientVatCheckQuestion(std::int64_t count, const TClientVatCheckOptions& options);

} // namespace lisvert
