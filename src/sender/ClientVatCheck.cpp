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

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '*';
}

std::string TryLater() {
    return Tr("ClientVatCheck", " Probeer het later opnieuw.");
}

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
    if (key.Number.empty())
        return result(TClientVatReason::EmptyNumber,
                      Tr("ClientVatCheck", "Het btw-nummer ontbreekt."));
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
    if (key.Number.size() < kMinNumberLength || key.Number.size() > kMaxNumberLength ||
        !std::all_of(key.Number.begin(), key.Number.end(), IsNumberCharacter))
        return result(TClientVatReason::NumberForm,
                      FormatText(Tr("ClientVatCheck",
                                    "VIES kan %1 niet nakijken: een btw-nummer bestaat zonder de "
                                    "landcode uit 2 tot 12 letters en cijfers."),
                                 {QuotedText(key.Number)}));
    return std::nullopt;
}

std::string AfterTries(int retries) {
    if (retries <= 0)
        return "";
    return Tr("ClientVatCheck", ", ook na %n nieuwe pogingen", ", ook na %n nieuwe poging",
              retries);
}

// The result of a fault the service answered with, after retries tries again.
TClientVatResult FaultResult(const TClientVatKey& key, const std::string& fault, int retries) {
    const std::string code = AsciiUpper(TrimControl(fault));
    auto notAnswered = [&](TClientVatReason reason, const std::string& text) {
        return Result(key, TClientVatStatus::NotAnswered, reason, text + TryLater(), fault);
    };
    if (code == "INVALID_INPUT")
        return Result(key, TClientVatStatus::NotAskable, TClientVatReason::InvalidInput,
                      Tr("ClientVatCheck", "VIES weigerde de vraag: de landcode of het nummer is "
                                           "niet geldig (INVALID_INPUT)."),
                      fault);
    if (code == "SERVICE_UNAVAILABLE")
        return notAnswered(
            TClientVatReason::ServiceUnavailable,
            Tr("ClientVatCheck", "VIES is tijdelijk niet beschikbaar (SERVICE_UNAVAILABLE)."));
    if (code == "MS_UNAVAILABLE")
        return notAnswered(TClientVatReason::MemberStateUnavailable,
                           FormatText(Tr("ClientVatCheck",
                                         "De btw-dienst van lidstaat %1 antwoordt niet of is niet "
                                         "beschikbaar (MS_UNAVAILABLE)."),
                                      {key.Country}));
    if (code == "TIMEOUT")
        return notAnswered(TClientVatReason::Timeout,
                           FormatText(Tr("ClientVatCheck",
                                         "VIES kreeg niet op tijd antwoord van de btw-dienst van "
                                         "lidstaat %1 (TIMEOUT)."),
                                      {key.Country}));
    if (code == "MS_MAX_CONCURRENT_REQ")
        return notAnswered(
            TClientVatReason::MemberStateBusy,
            FormatText(Tr("ClientVatCheck", "De btw-dienst van lidstaat %1 krijgt te veel vragen "
                                            "tegelijk (MS_MAX_CONCURRENT_REQ)%2."),
                       {key.Country, AfterTries(retries)}));
    if (code == "GLOBAL_MAX_CONCURRENT_REQ")
        return notAnswered(TClientVatReason::ServiceBusy,
                           FormatText(Tr("ClientVatCheck", "VIES krijgt te veel vragen tegelijk "
                                                           "(GLOBAL_MAX_CONCURRENT_REQ)%1."),
                                      {AfterTries(retries)}));
    return notAnswered(TClientVatReason::OtherFault,
                       FormatText(Tr("ClientVatCheck", "VIES antwoordde met de fout %1."),
                                  {QuotedText(TrimControl(fault))}));
}

bool IsBusy(const TClientVatResult& result) {
    return result.Reason == TClientVatReason::MemberStateBusy ||
           result.Reason == TClientVatReason::ServiceBusy;
}

// True for a result that says nothing came back from the service as a whole; an answer about
// one member state does not count.
bool IsServiceSilence(const TClientVatResult& result) {
    return result.Reason == TClientVatReason::NoAnswer ||
           result.Reason == TClientVatReason::ServiceUnavailable ||
           result.Reason == TClientVatReason::ServiceBusy;
}

// Waits until the time point; false when a stop was requested first.
bool WaitUntil(steady_clock::time_point until, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    wake.wait_until(lock, stop, until, [] { return false; });
    return !stop.stop_requested();
}

class TChecker {
public:
    TChecker(const TClientVatCheckOptions& options, std::stop_token stop)
        : Options_(options), Stop_(std::move(stop)),
          Client_(std::make_shared<TSoapClient>(options.Vies.Limits)),
          Port_(NewCheckVatPort(true, {}, Client_, options.Vies)) {
        Client_->Abort = [this] { return Stop_.stop_requested(); };
    }

    TChecker(const TChecker&) = delete;
    TChecker& operator=(const TChecker&) = delete;

    TClientVatCheckRun Run(const std::vector<TClientVatKey>& keys,
                           const TClientVatCheckEvents& events) {
        TClientVatCheckRun run;
        const int total = static_cast<int>(keys.size());
        for (int i = 0; i < total; ++i) {
            if (Stop_.stop_requested()) {
                run.Stopped = true;
                break;
            }
            auto progress = [&](int retry) {
                if (events.OnProgress)
                    events.OnProgress({i, total, keys[i], retry});
            };
            std::optional<TClientVatResult> result = NotAskable(keys[i]);
            if (!result)
                result = Skipped(keys[i]);
            if (result) {
                progress(0);
            } else {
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
        if (Options_.MaxUnansweredInARow > 0 && UnansweredInARow_ >= Options_.MaxUnansweredInARow)
            return Result(key, TClientVatStatus::NotAnswered, TClientVatReason::GivenUp,
                          Tr("ClientVatCheck",
                             "Niet gevraagd: VIES gaf op %n vragen na elkaar geen antwoord; "
                             "daarom is de controle gestopt.",
                             "Niet gevraagd: VIES gaf op %n vraag geen antwoord; daarom is de "
                             "controle gestopt.",
                             UnansweredInARow_) +
                              TryLater());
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
        for (int retry = 0;; ++retry) {
            milliseconds pause = Options_.Pause;
            if (retry > 0)
                pause = std::max(pause, Options_.BusyPause * (1 << std::min(retry - 1, 16)));
            if (LastEnd_ && !WaitUntil(*LastEnd_ + pause, Stop_))
                return std::nullopt;
            if (Stop_.stop_requested())
                return std::nullopt;
            progress(retry);
            TClientVatResult result = Ask(key, retry);
            LastEnd_ = steady_clock::now();
            if (Stop_.stop_requested() && result.Reason == TClientVatReason::NoAnswer)
                return std::nullopt; // broken off
            if (Stop_.stop_requested() || !IsBusy(result) || retry >= Options_.BusyRetries)
                return result;
        }
    }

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
            if (answer.valid)
                result.Name = ReshapeCompanyName(WithheldAsEmpty(answer.name_.value_or("")));
            return result;
        } catch (const ESoapFault& fault) {
            return FaultResult(
                key, fault.FaultString().empty() ? fault.what() : fault.FaultString(), retries);
        } catch (const std::exception& error) {
            return Result(
                key, TClientVatStatus::NotAnswered, TClientVatReason::NoAnswer,
                FormatText(Tr("ClientVatCheck", "Geen antwoord van VIES: %1"), {error.what()}),
                error.what());
        }
    }

    // Keeps what the answer to a request tells about the service and the member states.
    void Note(const TClientVatResult& result) {
        if (result.Reason == TClientVatReason::MemberStateUnavailable)
            UnavailableStates_.insert(result.Key.Country);
        UnansweredInARow_ = IsServiceSilence(result) ? UnansweredInARow_ + 1 : 0;
    }

    const TClientVatCheckOptions& Options_;
    std::stop_token Stop_;
    std::shared_ptr<TSoapClient> Client_;
    std::shared_ptr<checkVatPortType> Port_;
    std::optional<steady_clock::time_point> LastEnd_;
    std::set<std::string> UnavailableStates_;
    int UnansweredInARow_ = 0;
};

} // namespace

TClientVatKey ClientVatKey(std::string_view country, std::string_view number) {
    return {AsciiUpper(TrimControl(country)), AsciiUpper(TrimControl(StripVatNumber(number)))};
}

std::string ClientVatText(const TClientVatKey& key) {
    return key.Country + key.Number;
}

std::vector<TClientVatKey> CollectClientVatNumbers(TDeclType type, const TDeclList& decls,
                                                   bool withClientListing) {
    std::set<TClientVatKey> keys;
    if (type == dtVatIntra || (type == dtVatList && withClientListing))
        decls.ForEach([&](std::string_view, const TDeclObj& decl) {
            decl.Declaration.ForEach([&](std::string_view, const TDetlObj& detail) {
                if (type == dtVatIntra)
                    keys.insert(ClientVatKey(detail.DetCtry, detail.DetVatN));
                else if (!IsLeftOut(type, detail))
                    keys.insert(ClientVatKey("BE", detail.DetVatN));
            });
        });
    return {keys.begin(), keys.end()};
}

const TClientVatResult* TViesAnswerCache::Find(const TClientVatKey& key) const {
    auto it = Answers_.find(key);
    return it == Answers_.end() ? nullptr : &it->second;
}

void TViesAnswerCache::Store(const TClientVatResult& result) {
    Answers_.insert_or_assign(result.Key, result);
}

std::vector<TClientVatKey> TViesAnswerCache::ToAsk(const std::vector<TClientVatKey>& keys) const {
    std::vector<TClientVatKey> left;
    for (const TClientVatKey& key : keys) {
        const TClientVatResult* known = Find(key);
        if (!known || known->Status == TClientVatStatus::NotAnswered)
            left.push_back(key);
    }
    return left;
}

TClientVatCheckRun CheckClientVatNumbers(const std::vector<TClientVatKey>& keys,
                                         const TClientVatCheckOptions& options,
                                         std::stop_token stop,
                                         const TClientVatCheckEvents& events) {
    return TChecker(options, std::move(stop)).Run(keys, events);
}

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

} // namespace lisvert
