/*
 * Asks VIES about the VAT numbers of clients, one at a time, and words the outcome for the user.
 * CollectClientVatNumbers turns declarations into sorted keys without duplicates;
 * CheckClientVatNumbers takes such keys through a TChecker, and its cached overload first leaves
 * out those whose answer is already known. A key is judged here first and goes to the service when
 * nothing speaks against asking; what came back earlier in the same check steers the pauses, the
 * skipping of member states and the giving up. The results can then be counted in a
 * TClientVatTally, from which ClientVatCheckSummary makes one sentence.
 */
#include "sender/ClientVatCheck.h"

#include "model/Submission.h"
#include "model/Text.h"
#include "model/TextForms.h"
#include "model/Tr.h"
#include "sender/SoapClient.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>

namespace lisvert {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The member states whose numbers VIES checks, by the codes it takes: Greece as EL, Northern
// Ireland as XI.
constexpr std::array<std::string_view, 28> kViesMemberStates = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "HR", "HU",
    "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "XI"};

// What the service takes as a number: 2 to 12 of these characters (and full stops, which the
// key has taken out already).
constexpr std::size_t kMinNumberLength = 2;
constexpr std::size_t kMaxNumberLength = 12;

// Accepts upper case only: ClientVatKey has already converted the letters. Any byte of a non-ASCII
// character fails the test too.
bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '*';
}

// Begins with a space, because it is appended to a finished sentence.
std::string TryLater() {
    return Tr("ClientVatCheck", " Probeer het later opnieuw.");
}

// Name stays as it was constructed; Ask fills it in for a valid number.
TClientVatResult Result(const TClientVatKey& key, TClientVatStatus status, TClientVatReason reason,
                        std::string text, std::string detail = {}) {
    TClientVatResult result;
    result.Key = key;
    result.Status = status;
    result.Reason = reason;
    result.Text = std::move(text);
    result.Detail = std::move(detail);
    return result;
}

// The result of a number that cannot be asked as it stands, or nothing.
std::optional<TClientVatResult> NotAskable(const TClientVatKey& key) {
    auto result = [&](TClientVatReason reason, std::string text) {
        return Result(key, TClientVatStatus::NotAskable, reason, std::move(text));
    };
    // The number is looked at before the country, so a key with both parts empty is reported as a
    // missing number.
    if (key.Number.empty())
        return result(TClientVatReason::EmptyNumber,
                      Tr("ClientVatCheck", "Het btw-nummer ontbreekt."));
    // The comparison is exact, so GR is refused here just like an unknown code; that is why the
    // text mentions EL.
    if (std::find(kViesMemberStates.begin(), kViesMemberStates.end(), key.Country) ==
        kViesMemberStates.end())
        return result(
            TClientVatReason::UnknownCountry,
            key.Country.empty()
                ? Tr("ClientVatCheck", "De landcode van het btw-nummer ontbreekt.")
                : FormatText(Tr("ClientVatCheck",
                                "De landcode %1 is geen lidstaat waarvan VIES "
                                "btw-nummers kent (Griekenland is EL, Noord-Ierland XI)."),
                             {QuotedText(key.Country)}));
    // The length leaves out the country code: 0123456749 counts 10 and passes, a single digit does
    // not.
    if (key.Number.size() < kMinNumberLength || key.Number.size() > kMaxNumberLength ||
        !std::all_of(key.Number.begin(), key.Number.end(), IsNumberCharacter))
        return result(TClientVatReason::NumberForm,
                      FormatText(Tr("ClientVatCheck",
                                    "VIES kan %1 niet nakijken: een btw-nummer bestaat zonder de "
                                    "landcode uit 2 tot 12 letters en cijfers."),
                                 {QuotedText(key.Number)}));
    return std::nullopt;
}

// Gives a piece that fits before the full stop of a sentence. With 3 retries the text ends in
// "tegelijk, ook na 3 nieuwe pogingen."; with none the piece is empty and the sentence closes
// right after "tegelijk".
std::string AfterTries(int retries) {
    if (retries <= 0)
        return "";
    return Tr("ClientVatCheck", ", ook na %n nieuwe pogingen", ", ook na %n nieuwe poging",
              retries);
}

// The result of a request that failed with kind (a fault the service answered with, after
// retries tries again, or no answer at all); detail is the technical text.
TClientVatResult FailureResult(const TClientVatKey& key, TViesFailure kind, int retries,
                               std::string detail) {
    // Holds detail by reference and copies it into the result. The InvalidInput case may still
    // move from detail because it returns without coming through here.
    auto notAnswered = [&](TClientVatReason reason, const std::string& text) {
        return Result(key, TClientVatStatus::NotAnswered, reason, text + TryLater(), detail);
    };
    switch (kind) {
    case TViesFailure::InvalidInput:
        // The service did get this question, yet the result is NotAskable: the same input would be
        // refused again. So the text does not advise trying later, and ToAsk leaves the key out of
        // a next check.
        return Result(key, TClientVatStatus::NotAskable, TClientVatReason::InvalidInput,
                      Tr("ClientVatCheck",
                         "VIES weigerde de vraag: de landcode of het nummer is niet geldig."),
                      std::move(detail));
    case TViesFailure::ServiceUnavailable:
        return notAnswered(TClientVatReason::ServiceUnavailable,
                           Tr("ClientVatCheck", "VIES is tijdelijk niet beschikbaar."));
    case TViesFailure::MemberStateUnavailable:
        return notAnswered(
            TClientVatReason::MemberStateUnavailable,
            FormatText(Tr("ClientVatCheck",
                          "De btw-dienst van lidstaat %1 antwoordt niet of is niet beschikbaar."),
                       {key.Country}));
    // Unlike MemberStateUnavailable, this reason does not make Note bar the member state, so its
    // next numbers are still asked.
    case TViesFailure::MemberStateTimeout:
        return notAnswered(TClientVatReason::Timeout,
                           FormatText(Tr("ClientVatCheck", "VIES kreeg niet op tijd antwoord van "
                                                           "de btw-dienst van lidstaat %1."),
                                      {key.Country}));
    case TViesFailure::MemberStateBusy:
        return notAnswered(TClientVatReason::MemberStateBusy,
                           FormatText(Tr("ClientVatCheck", "De btw-dienst van lidstaat %1 krijgt "
                                                           "te veel vragen tegelijk%2."),
                                      {key.Country, AfterTries(retries)}));
    case TViesFailure::ServiceBusy:
        return notAnswered(
            TClientVatReason::ServiceBusy,
            FormatText(Tr("ClientVatCheck", "VIES krijgt te veel vragen tegelijk%1."),
                       {AfterTries(retries)}));
    case TViesFailure::OtherFault:
        return notAnswered(TClientVatReason::OtherFault,
                           Tr("ClientVatCheck", "VIES antwoordde met een fout die dit programma "
                                                "niet kent."));
    case TViesFailure::NoAnswerInTime:
        return notAnswered(TClientVatReason::NoAnswer,
                           Tr("ClientVatCheck", "VIES antwoordde niet op tijd."));
    // This case and the next differ from an unreachable service in their text alone. The shared
    // reason NoAnswer makes them count as silence of the service.
    case TViesFailure::NotSecure:
        return notAnswered(
            TClientVatReason::NoAnswer,
            Tr("ClientVatCheck", "Er kon geen beveiligde verbinding met VIES gemaakt worden."));
    case TViesFailure::Unreadable:
        return notAnswered(TClientVatReason::NoAnswer,
                           Tr("ClientVatCheck", "Het antwoord van VIES kon niet gelezen worden."));
    // These leave the switch for the general text at the end. An aborted request thus becomes
    // NoAnswer, by which AskWithRetries recognises a request broken off by a stop. There is no
    // default label, so that a compiler can warn when a new kind of failure is not handled.
    case TViesFailure::None:
    case TViesFailure::Unreachable:
    case TViesFailure::Aborted:
        break;
    }
    return notAnswered(TClientVatReason::NoAnswer,
                       Tr("ClientVatCheck", "VIES is niet bereikbaar."));
}

// These two reasons are the ones AskWithRetries tries again within the same check.
bool IsBusy(const TClientVatResult& result) {
    return result.Reason == TClientVatReason::MemberStateBusy ||
           result.Reason == TClientVatReason::ServiceBusy;
}

// True for a result that says nothing came back from the service as a whole; an answer about
// one member state does not count.
bool IsServiceSilence(const TClientVatResult& result) {
    // ServiceBusy is in both groups. It adds one to the silence per number, not per request, since
    // Note sees a result after its retries have ended.
    return result.Reason == TClientVatReason::NoAnswer ||
           result.Reason == TClientVatReason::ServiceUnavailable ||
           result.Reason == TClientVatReason::ServiceBusy;
}

// Waits until the time point; false when a stop was requested first.
bool WaitUntil(steady_clock::time_point until, std::stop_token stop) {
    // Nothing notifies this local condition variable; it serves for the wait that a stop token can
    // interrupt. The predicate stays false, so a spurious wake-up does not shorten the pause. A
    // time point already past returns at once.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    wake.wait_until(lock, stop, until, [] { return false; });
    // The token is asked because wait_until returns the predicate's value, which is false both at
    // the time limit and at a stop.
    return !stop.stop_requested();
}

// Holds what one check learns along the way: when the last request ended, which member states are
// unavailable and how long the service has been silent. None of it is reset, so each check needs a
// new object.
class TChecker {
public:
    TChecker(const TClientVatCheckOptions& options, std::stop_token stop)
        : Options_(options), Stop_(std::move(stop)),
          Client_(std::make_shared<TSoapClient>(options.Vies.Limits)),
          Port_(NewCheckVatPort(true, {}, Client_, options.Vies)) {
        Client_->Abort = [this] { return Stop_.stop_requested(); };
    }

    // The client's Abort callback holds this. A copy would share that client, whose callback would
    // still point at the first object.
    TChecker(const TChecker&) = delete;
    TChecker& operator=(const TChecker&) = delete;

    // Works through keys in order and adds one result per key, so Results[i] belongs to keys[i].
    // After a stop or giving up, the list is shorter than keys.
    TClientVatCheckRun Run(const std::vector<TClientVatKey>& keys,
                           const TClientVatCheckEvents& events) {
        TClientVatCheckRun run;
        const int total = static_cast<int>(keys.size());
        for (int i = 0; i < total; ++i) {
            // Comes before the test for silence, so a check that is both stopped and facing a
            // silent service reports Stopped. A stop that arrives once the last key has its result
            // is not reported.
            if (Stop_.stop_requested()) {
                run.Stopped = true;
                break;
            }
            // The index passed on counts from 0, and retry is 0 for a first attempt.
            auto progress = [&](int retry) {
                if (events.OnProgress)
                    events.OnProgress({i, total, keys[i], retry});
            };
            // A limit of 0 or less turns giving up off. With a limit of 3 and five keys, three
            // silent results end the check at the fourth key. With just three keys the loop ends
            // first and GaveUp stays false.
            if (Options_.MaxUnansweredInARow > 0 &&
                UnansweredInARow_ >= Options_.MaxUnansweredInARow) {
                run.GaveUp = true; // the service is silent: ask nothing more
                break;
            }
            // A key settled here or by Skipped costs no request and no pause. It also bypasses
            // Note, so it neither lengthens nor breaks a row of silent answers.
            std::optional<TClientVatResult> result = NotAskable(keys[i]);
            if (!result)
                result = Skipped(keys[i]);
            if (result) {
                progress(0);
            } else {
                // Nothing back means stopped: this key gets no result at all, rather than one
                // saying that VIES did not answer.
                result = AskWithRetries(keys[i], progress);
                if (!result) {
                    run.Stopped = true;
                    break;
                }
                Note(*result);
            }
            run.Results.push_back(*result);
            if (events.OnResult)
                events.OnResult(*result);
        }
        return run;
    }

private:
    // The result of a number that this check will not ask about after what it has seen, or
    // nothing.
    std::optional<TClientVatResult> Skipped(const TClientVatKey& key) const {
        // The status is NotAnswered, so the cache lets a later check ask about this number again.
        if (UnavailableStates_.contains(key.Country))
            return Result(key, TClientVatStatus::NotAnswered, TClientVatReason::MemberStateSkipped,
                          FormatText(Tr("ClientVatCheck",
                                        "Niet gevraagd: de btw-dienst van lidstaat %1 was eerder "
                                        "in deze controle niet beschikbaar."),
                                     {key.Country}) +
                              TryLater());
        return std::nullopt;
    }

    // Asks about key, again after a busy fault as the options allow; nothing when stopped.
    template <class P>
    std::optional<TClientVatResult> AskWithRetries(const TClientVatKey& key, const P& progress) {
        // Has no condition of its own: the returns below end it, at the latest when the retries
        // are used up.
        for (int retry = 0;; ++retry) {
            milliseconds pause = Options_.Pause;
            // The busy pause doubles with each retry but is never shorter than the normal one.
            // With Pause 5 s and BusyPause 2 s, the first three retries wait 5, 5 and 8 s. The
            // exponent stops at 16, which keeps the shift within an int.
            if (retry > 0)
                pause = std::max(pause, Options_.BusyPause * (1 << std::min(retry - 1, 16)));
            // The pause runs from the end of the previous request, also when that was about
            // another key, so time already gone by counts towards it. The very first request has
            // no LastEnd_ and goes out at once.
            if (LastEnd_ && !WaitUntil(*LastEnd_ + pause, Stop_))
                return std::nullopt;
            // Needed for the first request, which skips the wait above and its test.
            if (Stop_.stop_requested())
                return std::nullopt;
            progress(retry);
            TClientVatResult result = Ask(key, retry);
            // Taken after failures as well, so a slow or failed request is still followed by a
            // full pause.
            LastEnd_ = steady_clock::now();
            // A real answer that arrived in spite of the stop is kept; NoAnswer after a stop says
            // nothing about the service and is dropped.
            if (Stop_.stop_requested() && result.Reason == TClientVatReason::NoAnswer)
                return std::nullopt; // broken off
            // After a stop, a busy answer is returned as it is instead of being tried again.
            // BusyRetries 2 means at most three requests for a key.
            if (Stop_.stop_requested() || !IsBusy(result) || retry >= Options_.BusyRetries)
                return result;
        }
    }

    // Makes one request. A std::exception from the port becomes a failure result, so one bad
    // answer does not end the check; retries is passed along for the wording.
    TClientVatResult Ask(const TClientVatKey& key, int retries) {
        Client_->StartNewExchange();
        try {
            vies::checkVat request;
            request.countryCode = key.Country;
            request.vatNumber = key.Number;
            vies::checkVatResponse answer = Port_->checkVat(request);
            TClientVatResult result;
            result.Key = key;
            result.Status = answer.valid ? TClientVatStatus::Valid : TClientVatStatus::Invalid;
            // A number that is not valid gets no name, and an answer without a name is treated as
            // one with an empty name.
            if (answer.valid)
                result.Name = ReshapeCompanyName(WithheldAsEmpty(answer.name_.value_or("")));
            return result;
        } catch (const std::exception& error) {
            return FailureResult(key, ViesFailureOf(error), retries, ViesFailureDetails(error));
        }
    }

    // Keeps what the answer to a request tells about the service and the member states.
    void Note(const TClientVatResult& result) {
        // Later keys of this country are then answered by Skipped. A busy or late member state is
        // not entered here.
        if (result.Reason == TClientVatReason::MemberStateUnavailable)
            UnavailableStates_.insert(result.Key.Country);
        // Whatever is not silence starts the count again, including a fault of a single member
        // state: silent, silent, valid, silent leaves 1.
        UnansweredInARow_ = IsServiceSilence(result) ? UnansweredInARow_ + 1 : 0;
    }

    // A reference, so the caller's options must outlive the checker.
    const TClientVatCheckOptions& Options_;
    std::stop_token Stop_;
    // Must be declared before Port_: members are initialised in this order, and the port is made
    // with the client.
    std::shared_ptr<TSoapClient> Client_;
    std::shared_ptr<checkVatPortType> Port_;
    std::optional<steady_clock::time_point> LastEnd_;
    std::set<std::string> UnavailableStates_;
    int UnansweredInARow_ = 0;
};

} // namespace

// Brings differently written forms of a number to one key, on which the set in
// CollectClientVatNumbers and the cache rely. Upper case matters, since the country list and
// IsNumberCharacter know no other.
TClientVatKey ClientVatKey(std::string_view country, std::string_view number) {
    return {AsciiUpper(TrimControl(country)), AsciiUpper(TrimControl(StripVatNumber(number)))};
}

std::string ClientVatText(const TClientVatKey& key) {
    return key.Country + key.Number;
}

// The set makes a client that occurs in several declarations count once. Declaration types other
// than the two tested here give an empty list, as does a client listing when withClientListing is
// false.
std::vector<TClientVatKey> CollectClientVatNumbers(TDeclType type, const TDeclList& decls,
                                                   bool withClientListing) {
    std::set<TClientVatKey> keys;
    if (type == dtVatIntra || (type == dtVatList && withClientListing))
        decls.ForEach([&](std::string_view, const TDeclObj& decl) {
            decl.Declaration.ForEach([&](std::string_view, const TDetlObj& detail) {
                // An intra-Community detail carries its own country code. A client listing detail
                // is taken as Belgian, and is passed over when IsLeftOut says so.
                if (type == dtVatIntra)
                    keys.insert(ClientVatKey(detail.DetCtry, detail.DetVatN));
                else if (!IsLeftOut(type, detail))
                    keys.insert(ClientVatKey("BE", detail.DetVatN));
            });
        });
    return {keys.begin(), keys.end()};
}

// Returns a pointer into the cache, not a copy, so it must not be used after the cache is gone;
// null when nothing is kept for key.
const TClientVatResult* TViesAnswerCache::Find(const TClientVatKey& key) const {
    auto it = Answers_.find(key);
    return it == Answers_.end() ? nullptr : &it->second;
}

// A newer result replaces the older one, so a NotAnswered gives way to the answer of a later
// check.
void TViesAnswerCache::Store(const TClientVatResult& result) {
    Answers_.insert_or_assign(result.Key, result);
}

// Valid, Invalid and NotAskable count as settled. Of three keys known as Valid, known as
// NotAnswered and unknown, the last two are returned, in the order given.
std::vector<TClientVatKey> TViesAnswerCache::ToAsk(const std::vector<TClientVatKey>& keys) const {
    std::vector<TClientVatKey> left;
    for (const TClientVatKey& key : keys) {
        const TClientVatResult* known = Find(key);
        if (!known || known->Status == TClientVatStatus::NotAnswered)
            left.push_back(key);
    }
    return left;
}

// Blocks until the check ends and calls the events on the calling thread. The checker is made for
// this call, so nothing learnt about the service carries over to the next.
TClientVatCheckRun CheckClientVatNumbers(const std::vector<TClientVatKey>& keys,
                                         const TClientVatCheckOptions& options,
                                         std::stop_token stop,
                                         const TClientVatCheckEvents& events) {
    return TChecker(options, std::move(stop)).Run(keys, events);
}

// The run covers just the keys still to ask: its results and the totals in the progress events
// leave out what the cache already knew, which callers get through Find. New results are stored
// after the run, so an OnResult handler does not find them in the cache yet. A check that was
// stopped or gave up still stores what it has.
TClientVatCheckRun CheckClientVatNumbers(const std::vector<TClientVatKey>& keys,
                                         TViesAnswerCache& cache,
                                         const TClientVatCheckOptions& options,
                                         std::stop_token stop,
                                         const TClientVatCheckEvents& events) {
    TClientVatCheckRun run =
        CheckClientVatNumbers(cache.ToAsk(keys), options, std::move(stop), events);
    for (const TClientVatResult& result : run.Results)
        cache.Store(result);
    return run;
}

void TClientVatTally::Add(const TClientVatResult& result) {
    switch (result.Status) {
    case TClientVatStatus::Valid:
        ++Valid;
        break;
    case TClientVatStatus::Invalid:
        ++Invalid;
        break;
    case TClientVatStatus::NotAskable:
        ++NotAskable;
        break;
    case TClientVatStatus::NotAnswered:
        // Keeps numbers that were skipped without a request apart from those that were asked in
        // vain.
        ++(result.Reason == TClientVatReason::MemberStateSkipped ? NotAsked : NoAnswer);
        break;
    }
}

// The caller chooses count; it is not compared with the tally. For 12 numbers done, with 9 valid,
// 1 invalid and 2 unanswered, the text is "VIES-controle van 12 btw-nummers: 9 geldig, 1 niet
// geldig; 2 gevraagd, geen antwoord."
std::string ClientVatCheckSummary(std::int64_t count, const TClientVatTally& tally,
                                  TClientVatCheckEnd end) {
    std::string head;
    switch (end) {
    case TClientVatCheckEnd::Done:
        head = Tr("ClientVatCheck", "VIES-controle van %n btw-nummers",
                  "VIES-controle van %n btw-nummer", count);
        break;
    case TClientVatCheckEnd::Cancelled:
        head = Tr("ClientVatCheck", "VIES-controle van %n btw-nummers geannuleerd",
                  "VIES-controle van %n btw-nummer geannuleerd", count);
        break;
    case TClientVatCheckEnd::GaveUp:
        head = Tr("ClientVatCheck",
                  "VIES antwoordt niet meer; VIES-controle van %n btw-nummers "
                  "gestopt",
                  "VIES antwoordt niet meer; VIES-controle van %n btw-nummer gestopt", count);
        break;
    }
    std::vector<std::string> groups;
    // This group also appears when all counts are zero, so that something always follows the
    // colon. It is left out when the tally holds only numbers without a verdict.
    if (tally.Valid + tally.Invalid > 0 || tally.NotAskable + tally.NoAnswer + tally.NotAsked == 0)
        groups.push_back(Tr("ClientVatCheck", "%n geldig", "%n geldig", tally.Valid) + ", " +
                         Tr("ClientVatCheck", "%n niet geldig", "%n niet geldig", tally.Invalid));
    if (tally.NotAskable > 0)
        groups.push_back(
            Tr("ClientVatCheck", "%n niet na te vragen", "%n niet na te vragen", tally.NotAskable));
    if (tally.NoAnswer > 0)
        groups.push_back(Tr("ClientVatCheck", "%n gevraagd, geen antwoord",
                            "%n gevraagd, geen antwoord", tally.NoAnswer));
    if (tally.NotAsked > 0)
        groups.push_back(
            Tr("ClientVatCheck", "%n niet gevraagd", "%n niet gevraagd", tally.NotAsked));
    // Groups are separated by semicolons because some contain a comma themselves.
    std::string parts;
    for (const std::string& group : groups)
        parts += (parts.empty() ? "" : "; ") + group;
    //: A VIES check's outcome: what was checked, then the counts
    return FormatText(Tr("ClientVatCheck", "%1: %2."), {head, parts});
}

// Adds up the pauses alone, as if each number needed one request: 100 numbers with a pause of 500
// ms give 99 x 500 = 49500 ms. The test on count also keeps a count of 0 from giving a negative
// time.
std::chrono::milliseconds LeastClientVatCheckTime(std::int64_t count,
                                                  const TClientVatCheckOptions& options) {
    // The first number is asked at once, each next one after the pause.
    return count > 1 ? options.Pause * (count - 1) : milliseconds(0);
}

// Names at most two units and rounds down, since duration_cast cuts off the rest: 49500 ms becomes
// "49 seconden".
std::string DurationForUser(milliseconds duration) {
    using std::chrono::days;
    using std::chrono::duration_cast;
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    auto both = [](const std::string& larger, const std::string& smaller) {
        return FormatText(Tr("ClientVatCheck", "%1 en %2"), {larger, smaller});
    };
    auto dayText = [](std::int64_t n) { return Tr("ClientVatCheck", "%n dagen", "%n dag", n); };
    auto hourText = [](std::int64_t n) { return Tr("ClientVatCheck", "%n uur", "%n uur", n); };
    auto minuteText = [](std::int64_t n) {
        return Tr("ClientVatCheck", "%n minuten", "%n minuut", n);
    };
    if (duration < seconds(1))
        return Tr("ClientVatCheck", "%n milliseconden", "%n milliseconde", duration.count());
    if (duration < minutes(1)) {
        // Counted first: lupdate does not see a text whose call holds a template argument.
        const auto whole = duration_cast<seconds>(duration).count();
        return Tr("ClientVatCheck", "%n seconden", "%n seconde", whole);
    }
    // Leftover seconds are dropped: 90 s becomes "1 minuut".
    if (duration < hours(1))
        return minuteText(duration_cast<minutes>(duration).count());
    // Minutes are named when there are any: 125 minutes become "2 uur en 5 minuten", 180 minutes
    // just "3 uur".
    if (duration < days(1)) {
        const auto whole = duration_cast<hours>(duration);
        const auto rest = duration_cast<minutes>(duration - whole);
        return rest.count() == 0 ? hourText(whole.count())
                                 : both(hourText(whole.count()), minuteText(rest.count()));
    }
    // From one day on the minutes disappear: 26 and a half hours become "1 dag en 2 uur".
    const auto whole = duration_cast<days>(duration);
    const auto rest = duration_cast<hours>(duration - whole);
    return rest.count() == 0 ? dayText(whole.count())
                             : both(dayText(whole.count()), hourText(rest.count()));
}

// With 100 numbers and a pause of 500 ms, the question names "500 milliseconden" as the pause and
// "49 seconden" as the least time.
std::string ClientVatCheckQuestion(std::int64_t count, const TClientVatCheckOptions& options) {
    return FormatText(
        Tr("ClientVatCheck", "%1 nakijken bij VIES duurt met een pauze van %2 tussen twee vragen "
                             "minstens %3, en langer naarmate VIES trager antwoordt.\n\n"
                             "Doorgaan?"),
        {Tr("ClientVatCheck", "%n btw-nummers", "%n btw-nummer", count),
         DurationForUser(options.Pause), DurationForUser(LeastClientVatCheckTime(count, options))});
}

} // namespace lisvert
