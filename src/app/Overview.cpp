/*
 * Turns a list of declarations and their clients into what an overview displays: cell texts,
 * problem marks, VIES counts, a sort order and the rows that match a search. Declarations and
 * clients are named throughout by their position in the model; rows are a separate numbering that
 * sorting and searching change, and the row methods translate between the two. Declarations are
 * put in order at once by a sort or search, but the clients of a declaration only when one of
 * their rows is first asked for. Those late results are kept in the declaration's entry and filled
 * in by const methods, so even const calls must not run on two threads at once.
 */
#include "app/Overview.h"

#include "model/Errors.h"
#include "model/Numbers.h"
#include "model/Text.h"
#include "model/TextForms.h"
#include "model/Tr.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

namespace lisvert {

namespace {

bool IsVatNoise(char c) {
    return c == ' ' || c == '.' || c == '-' || c == '/';
}

// A VAT number as the search compares it: without blanks, full stops, hyphens and slashes,
// letters in capitals. Appends to out.
void AppendSearchableVat(std::string& out, std::string_view text) {
    for (char c : text) {
        if (IsVatNoise(c))
            continue;
        // Only a to z change, as 'b' (98) becomes 'B' (66); bytes of other letters go through
        // untouched and are left to FoldCase.
        out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
}

// The cast matters where char is signed: the bytes of a non-ASCII UTF-8 letter would be negative
// there and never reach 0x80.
bool HasNonAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The order of VIES's answers in a sort: the ones that need the user last (first when
// descending).
int ViesRank(TClientVatStatus status) {
    switch (status) {
    case TClientVatStatus::Valid:
        return 0;
    case TClientVatStatus::NotAnswered:
        return 1;
    case TClientVatStatus::NotAskable:
        return 2;
    case TClientVatStatus::Invalid:
        return 3;
    }
    return 0;
}

// Up to seven bytes of a short code, as a number that orders like the capitalised text.
std::int64_t CodeKey(std::string_view code) {
    // Seven bytes take 56 bits, so the key stays positive in a signed 64-bit number; an eighth
    // could overflow it. Missing bytes count as 0, which puts "A" before "AB", as in text order.
    // Codes that differ only after the seventh byte tie.
    std::int64_t key = 0;
    std::string upper = AsciiUpper(code.substr(0, 7));
    for (std::size_t i = 0; i < 7; ++i)
        key = key * 256 + (i < upper.size() ? static_cast<unsigned char>(upper[i]) : 0);
    return key;
}

// An amount sum in a comparable form: an out-of-range sum above every other.
std::pair<bool, TMoney> SumKey(const TAmountSum& sum) {
    // Pairs compare their first member first and false is below true, so the value only decides
    // between two sums that are both in range or both out of it.
    return {sum.OutOfRange, sum.Value};
}

// An out-of-range sum gives an empty cell, not a figure that would be wrong.
std::string SumText(const TAmountSum& sum) {
    return sum.OutOfRange ? std::string() : FormatCentsForUser(sum.Value);
}

} // namespace

// Gives year * 1000 + part, where part is at most 396, so the year always decides first. Months
// take multiples of 4, which leaves room for a quarter just behind its last month: "032023" gives
// 2023012, "312023" gives 2023013 and "042023" gives 2023016. The year alone, "2023", gives
// 2023396. Text of another shape gives -1 and sorts before every real period.
std::int64_t PeriodSortKey(std::string_view period) {
    if (!AllDigits(period) || (period.size() != 4 && period.size() != 6))
        return -1;
    std::int64_t year = *ParseDecimalInt64(period.substr(period.size() - 4));
    std::int64_t part = 4 * 99; // the whole year, after its months and quarters
    if (period.size() == 6) {
        int first = (period[0] - '0') * 10 + (period[1] - '0');
        if (period[0] == '3')
            part = 4 * 3 * (period[1] - '0') + 1;
        else if (first > 0)
            part = 4 * first;
    }
    // A six-digit period starting with "00" keeps the part set above and so ties with the whole
    // year.
    return year * 1000 + part;
}

// Keeps pointers to the declarations and clients of the list, not copies, so the list must outlive
// this object and stay unchanged meanwhile. Details and Codes are filled in one pass, so the same
// index means the same client in both. The problems go in before the ordering, because an order by
// remark reads the counts they set.
TOverview::TOverview(TDeclType type, const TDeclList& list, std::vector<TProblem> problems)
    : Type_(type) {
    Decls_.resize(list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        TDeclRows& d = Decls_[i];
        d.Obj = &list.GetDeclaration(i);
        const TDetlList& details = d.Obj->Declaration;
        d.Details.reserve(details.Count());
        d.Codes.reserve(details.Count());
        details.ForEach([&](std::string_view code, const TDetlObj& detail) {
            d.Details.push_back(&detail);
            d.Codes.push_back(code);
            d.Sum.Add(Type_, detail);
        });
        d.Sum.Clients = details.Count();
    }
    SetProblems(std::move(problems));
    OrderDecls();
}

TDeclSummary TOverview::Totals() const {
    TDeclSummary total;
    for (const TDeclRows& d : Decls_) {
        const TDeclSummary& s = d.Sum;
        total.Clients += s.Clients;
        total.Refused += s.Refused;
        total.Looks += s.Looks;
        // The cast picks the addition of the shared base, which covers the listed sums; the three
        // counts above belong to the summary itself and are added by hand.
        total += static_cast<const TListedSums&>(s);
    }
    return total;
}

bool TOverview::IsLeftOut(int decl, int client) const {
    return lisvert::IsLeftOut(Type_, Client(decl, client));
}

TClientProblem TOverview::ClientProblemOf(int decl, int client) const {
    const TDeclRows& d = Decls_[decl];
    // Marks is only allocated once a client of the declaration has a problem, so an empty vector
    // means that none has.
    return d.Marks.empty() ? TClientProblem::None : d.Marks[client];
}

// A negative client asks for the declaration's own row. Columns that have no plain text for a row
// give an empty string, as does Turnover when the model is not a client listing.
std::string TOverview::Cell(int decl, int client, TOverviewColumn column) const {
    if (client < 0) {
        const TDeclObj& obj = Decl(decl);
        const TDeclSummary& sum = Summary(decl);
        switch (column) {
        // What a file held is shown with its control characters made visible.
        case TOverviewColumn::VatNumber:
            return "BE" + VisibleText(obj.DclVatN);
        case TOverviewColumn::Name:
            return VisibleText(obj.DclName);
        case TOverviewColumn::Period:
            return VisibleText(PeriodText(obj.DclPeri));
        case TOverviewColumn::Clients:
            return FormatCountForUser(sum.Listed);
        case TOverviewColumn::Turnover:
            return ClientListing() ? SumText(sum.Turnover) : std::string();
        case TOverviewColumn::Amount:
            return SumText(sum.Amount);
        case TOverviewColumn::Kind:
        case TOverviewColumn::Remark:
        case TOverviewColumn::Vies:
            return {};
        }
        return {};
    }
    const TDetlObj& detail = Client(decl, client);
    switch (column) {
    case TOverviewColumn::VatNumber:
        return VisibleText(detail.DetCtry + detail.DetVatN);
    case TOverviewColumn::Period:
        return HasCorrectingPeriod(Type_, detail) ? VisibleText(PeriodText(detail.DetPeri.Str()))
                                                  : std::string();
    case TOverviewColumn::Kind:
        return ClientListing() ? std::string() : VisibleText(WrittenCode(detail));
    case TOverviewColumn::Turnover:
        return ClientListing() ? FormatCentsForUser(detail.Trnovr) : std::string();
    case TOverviewColumn::Amount:
        return FormatCentsForUser(detail.Amount);
    case TOverviewColumn::Name:
    case TOverviewColumn::Clients:
    case TOverviewColumn::Remark:
    case TOverviewColumn::Vies:
        return {};
    }
    return {};
}

// ---- Problems ----

void TOverview::SetProblems(std::vector<TProblem> problems) {
    Problems_ = std::move(problems);
    // Counts all refusals, also those that name no declaration; the counts per declaration made by
    // MarkProblems leave these out.
    Refused_ = static_cast<int>(std::count_if(Problems_.begin(), Problems_.end(), [](auto& p) {
        return p.Kind == TProblemKind::Refused;
    }));
    MarkProblems();
}

// Rebuilds the marks, counts and places from Problems_, so it can run again after the problems
// change. It leaves client orders that are already built as they are; SortBy is what makes them be
// built anew.
void TOverview::MarkProblems() {
    for (TDeclRows& d : Decls_) {
        d.Marks.clear();
        d.Sum.Refused = d.Sum.Looks = 0;
    }
    // Places_ runs parallel to Problems_: a problem whose declaration or client isn't found still
    // has its entry, with that part left at its default.
    Places_.assign(Problems_.size(), {});
    // The review reports each declaration's clients in the model's order, so the client of a
    // problem is mostly at or a little after the previous one's: look there before searching.
    constexpr int kNearby = 32;
    std::vector<int> cursor(Decls_.size(), 0);
    for (std::size_t i = 0; i < Problems_.size(); ++i) {
        const TProblem& p = Problems_[i];
        if (p.DeclIndex < 0 || p.DeclIndex >= DeclCount())
            continue;
        TDeclRows& d = Decls_[p.DeclIndex];
        (p.Kind == TProblemKind::Refused ? d.Sum.Refused : d.Sum.Looks)++;
        Places_[i].Decl = p.DeclIndex;
        // A problem without a client code concerns the declaration itself: it is counted there but
        // marks no client.
        if (p.ClientCode.empty())
            continue;
        int& at = cursor[p.DeclIndex];
        int found = -1;
        const int count = static_cast<int>(d.Codes.size());
        // The search starts at the previous client itself, not behind it, since one client can
        // have several problems in a row. With the last hit at 10 it looks at 10 to 41 before
        // falling back on IndexOf.
        for (int k = at; k < count && k < at + kNearby; ++k)
            if (d.Codes[k] == p.ClientCode) {
                found = k;
                break;
            }
        if (found < 0)
            found = d.Obj->Declaration.IndexOf(p.ClientCode);
        if (found < 0)
            continue;
        // The cursor follows each hit, also backwards, so after a jump the next problem is again
        // looked for close by.
        at = found;
        Places_[i].Client = found;
        if (d.Marks.empty())
            d.Marks.assign(count, TClientProblem::None);
        TClientProblem mark =
            p.Kind == TProblemKind::Refused ? TClientProblem::Refused : TClientProblem::WorthALook;
        // A client with several problems keeps the gravest. This relies on the enum's values
        // rising from None through WorthALook to Refused.
        d.Marks[found] = std::max(d.Marks[found], mark);
    }
}

// ---- VIES ----

void TViesCounts::Add(TClientVatStatus status) {
    switch (status) {
    case TClientVatStatus::Valid:
        ++Valid;
        break;
    case TClientVatStatus::Invalid:
        ++Invalid;
        break;
    case TClientVatStatus::NotAnswered:
        ++NotAnswered;
        break;
    case TClientVatStatus::NotAskable:
        ++NotAskable;
        break;
    }
}

// Keeps only the pointer, so the cache must outlive its use here; null means there are no answers.
// When answers are added to the cache later, ViesAnswersChanged has to be called to bring the
// counts up to date.
void TOverview::SetViesAnswers(const TViesAnswerCache* answers) {
    ViesAnswers_ = answers;
    ViesAnswersChanged();
}

TClientVatKey TOverview::ViesKeyOf(int decl, int client) const {
    const TDetlObj& detail = Client(decl, client);
    // A client listing takes "BE" as the country for every client; other listings use the country
    // written with the client. Answers must have been stored under the same key to be found.
    return ClientVatKey(ClientListing() ? std::string_view("BE") : detail.DetCtry.View(),
                        detail.DetVatN);
}

const TClientVatResult* TOverview::ViesResultOf(int decl, int client) const {
    // With no cache or an empty one the key isn't even built, which spares work for each client of
    // a long list.
    return ViesAnswers_ && ViesAnswers_->Count() > 0 ? ViesAnswers_->Find(ViesKeyOf(decl, client))
                                                     : nullptr;
}

// Counts from zero on every call, so repeated calls don't add up. The sort order isn't touched: a
// client order by VIES answer that is already built stays until SortBy.
void TOverview::ViesAnswersChanged() {
    ViesAnswered_ = 0;
    for (int decl = 0; decl < DeclCount(); ++decl) {
        TViesCounts& counts = Decls_[decl].Vies;
        counts = {};
        if (!ViesAnswers_ || ViesAnswers_->Count() == 0)
            continue;
        for (int client = 0; client < ClientCount(decl); ++client) {
            const TClientVatResult* result = ViesResultOf(decl, client);
            if (!result)
                continue;
            counts.Add(result->Status);
        }
        ViesAnswered_ += counts.Answered();
    }
}

// ---- Order ----

std::int64_t TOverview::ClientKey(const TDetlObj& detail, int decl, int client) const {
    switch (SortColumn_) {
    case TOverviewColumn::Period:
        return !HasCorrectingPeriod(Type_, detail) ? -1 : PeriodSortKey(detail.DetPeri);
    case TOverviewColumn::Kind:
        return ClientListing() ? 0 : CodeKey(WrittenCode(detail));
    case TOverviewColumn::Turnover:
        return detail.Trnovr.Count();
    case TOverviewColumn::Amount:
        return detail.Amount.Count();
    case TOverviewColumn::Remark: {
        TClientProblem problem = ClientProblemOf(decl, client);
        // Ranks from low to high: nothing to remark 0, left out 1, then the problems. A problem
        // outranks a client that is merely left out because None is taken to be the enum's zero.
        if (problem != TClientProblem::None)
            return 1 + static_cast<int>(problem);
        return IsLeftOut(decl, client) ? 1 : 0;
    }
    case TOverviewColumn::Vies: {
        const TClientVatResult* result = ViesResultOf(decl, client);
        // 0 is kept for a client without a stored answer, so Valid gives 1, NotAnswered 2,
        // NotAskable 3 and Invalid 4.
        return result ? 1 + ViesRank(result->Status) : 0;
    }
    default:
        return 0;
    }
}

// Builds the client order for the current column once and keeps it until SortBy clears OrderReady.
// Orders that follow from the model's own need no list, only a kind, which saves memory on long
// declarations.
void TOverview::EnsureOrder(const TDeclRows& d) const {
    if (d.OrderReady)
        return;
    d.OrderReady = true;
    d.Sorted.clear();
    d.Sorted.shrink_to_fit();
    switch (SortColumn_) {
    case TOverviewColumn::VatNumber:
        // The model keeps clients by code, which starts with the country code and number.
        d.Order = Descending_ ? TOrderKind::Reversed : TOrderKind::Model;
        return;
    case TOverviewColumn::Name:
    case TOverviewColumn::Clients:
        // Clients have no name and no count: all tie, and ties keep the model's order.
        d.Order = TOrderKind::Model;
        return;
    default:
        break;
    }
    // The index comes from the address, so d must be an element of Decls_ itself, never a copy.
    const int decl = static_cast<int>(&d - Decls_.data());
    const int count = static_cast<int>(d.Details.size());
    std::vector<std::pair<std::int64_t, int>> keys(count);
    // Each key carries its client's index as a tie-breaker, which gives std::sort, not stable by
    // itself, a fixed result.
    for (int i = 0; i < count; ++i)
        keys[i] = {ClientKey(*d.Details[i], decl, i), i};
    if (Descending_)
        std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
            // Only the keys are turned round, not the ties: keys 5, 9, 5 give clients 0, 2, 1
            // ascending and 1, 0, 2 descending.
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        });
    else
        std::sort(keys.begin(), keys.end());
    d.Order = TOrderKind::Listed;
    d.Sorted.resize(count);
    for (int i = 0; i < count; ++i)
        d.Sorted[i] = keys[i].second;
}

// Gives the client at a position in the full order, before any search filter. The position must
// lie within the declaration's clients, as it isn't checked.
int TOverview::SortedAt(const TDeclRows& d, int pos) const {
    EnsureOrder(d);
    switch (d.Order) {
    case TOrderKind::Model:
        return pos;
    case TOrderKind::Reversed:
        return static_cast<int>(d.Details.size()) - 1 - pos;
    case TOrderKind::Listed:
        return d.Sorted[pos];
    }
    return pos;
}

// Lists the matching clients in sorted order by walking that order and keeping the hits. Both a
// new search and a new sort clear ShownReady, since either one changes the result.
void TOverview::EnsureShown(const TDeclRows& d) const {
    if (d.ShownReady)
        return;
    d.ShownReady = true;
    d.Shown.clear();
    d.Shown.reserve(d.MatchCount);
    if (d.Match.empty())
        return;
    const int count = static_cast<int>(d.Details.size());
    for (int pos = 0; pos < count; ++pos) {
        int client = SortedAt(d, pos);
        if (d.Match[client])
            d.Shown.push_back(client);
    }
}

std::vector<int> TOverview::DeclsInOrder() const {
    std::vector<int> order(Decls_.size());
    std::iota(order.begin(), order.end(), 0);
    auto less = [this](int a, int b) {
        const TDeclRows& x = Decls_[a];
        const TDeclRows& y = Decls_[b];
        switch (SortColumn_) {
        case TOverviewColumn::VatNumber: {
            int c = CompareText(x.Obj->DclVatN, y.Obj->DclVatN);
            if (c != 0)
                return c < 0;
            return PeriodSortKey(x.Obj->DclPeri) < PeriodSortKey(y.Obj->DclPeri);
        }
        case TOverviewColumn::Name:
            return CompareText(x.Obj->DclName, y.Obj->DclName) < 0;
        case TOverviewColumn::Period:
            return PeriodSortKey(x.Obj->DclPeri) < PeriodSortKey(y.Obj->DclPeri);
        case TOverviewColumn::Kind:
            return false; // one listing type for the whole model
        case TOverviewColumn::Clients:
            return x.Sum.Listed < y.Sum.Listed;
        case TOverviewColumn::Turnover:
            return SumKey(x.Sum.Turnover) < SumKey(y.Sum.Turnover);
        case TOverviewColumn::Amount:
            return SumKey(x.Sum.Amount) < SumKey(y.Sum.Amount);
        case TOverviewColumn::Remark:
            // Compared from left to right: a single refusal weighs more than any number of
            // problems worth a look, and these more than clients left out.
            return std::tuple(x.Sum.Refused, x.Sum.Looks, x.Sum.LeftOut) <
                   std::tuple(y.Sum.Refused, y.Sum.Looks, y.Sum.LeftOut);
        case TOverviewColumn::Vies:
            return std::tuple(x.Vies.Invalid, x.Vies.NotAskable, x.Vies.NotAnswered, x.Vies.Valid) <
                   std::tuple(y.Vies.Invalid, y.Vies.NotAskable, y.Vies.NotAnswered, y.Vies.Valid);
        }
        return false;
    };
    if (Descending_)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), less);
    return order;
}

void TOverview::OrderDecls() {
    DeclOrder_.clear();
    for (int decl : DeclsInOrder()) {
        const TDeclRows& d = Decls_[decl];
        // During a search a declaration stays if it matches itself or has at least one matching
        // client.
        if (!Searching_ || d.WholeMatch || d.MatchCount > 0)
            DeclOrder_.push_back(decl);
    }
}

void TOverview::SortBy(TOverviewColumn column, bool descending) {
    SortColumn_ = column;
    Descending_ = descending;
    // Shown has to go with the order it was built from. The lists are rebuilt per declaration when
    // next needed, so those nobody opens cost nothing.
    for (TDeclRows& d : Decls_)
        d.OrderReady = d.ShownReady = false;
    OrderDecls();
}

// Gives all clients in the current order, whatever the search hides.
std::vector<int> TOverview::ClientsInOrder(int decl) const {
    const TDeclRows& d = Decls_[decl];
    EnsureOrder(d);
    if (d.Order == TOrderKind::Listed)
        return d.Sorted;
    std::vector<int> order(d.Details.size());
    std::iota(order.begin(), order.end(), 0);
    if (d.Order == TOrderKind::Reversed)
        std::reverse(order.begin(), order.end());
    return order;
}

// ---- Search ----

void TOverview::Search(std::string_view text) {
    std::string nameQuery = FoldCase(TrimControl(text));
    std::string vatQuery;
    // The same text serves for names and, stripped, for numbers: "0123.456" looks for "0123456"
    // among the numbers but keeps its full stop for the names.
    AppendSearchableVat(vatQuery, nameQuery);
    Searching_ = !nameQuery.empty();
    std::string candidate;
    for (TDeclRows& d : Decls_) {
        d.ShownReady = false;
        d.Shown.clear();
        d.Match.clear();
        d.Match.shrink_to_fit();
        d.MatchCount = 0;
        d.WholeMatch = true;
        if (!Searching_)
            continue;
        candidate = "BE";
        AppendSearchableVat(candidate, d.Obj->DclVatN);
        d.WholeMatch =
            (!vatQuery.empty() && FoldCase(candidate).find(vatQuery) != std::string::npos) ||
            FoldCase(d.Obj->DclName).find(nameQuery) != std::string::npos;
        if (d.WholeMatch || vatQuery.empty())
            continue;
        // The texts are collected at the first search that needs them, unless TakeSearchTexts
        // brought them already, and then serve later searches.
        if (d.Vat.Ends.size() != d.Details.size())
            d.Vat = CollectSearchTexts(d.Obj->Declaration);
        d.Match.assign(d.Details.size(), 0);
        const std::string_view texts = d.Vat.Texts;
        std::uint32_t start = 0;
        for (std::size_t i = 0; i < d.Details.size(); ++i) {
            const std::uint32_t end = d.Vat.Ends[i];
            // Each client is searched within its own slice. With "FR12" and "DE345" stored as
            // "FR12DE345", Ends holds 4 and 9, and a search for "2DE" doesn't hit across the
            // border.
            if (texts.substr(start, end - start).find(vatQuery) != std::string_view::npos) {
                d.Match[i] = 1;
                ++d.MatchCount;
            }
            start = end;
        }
    }
    OrderDecls();
}

// Joins the searchable numbers of all clients into one string, with the end of each in Ends,
// instead of a string per client. An entry is added even for a client with an empty number, so
// that Ends keeps the clients' indexes. It uses nothing of TOverview, so it can run before one
// exists.
TSearchTexts CollectSearchTexts(const TDetlList& details) {
    TSearchTexts texts;
    texts.Ends.reserve(details.Count());
    std::string vat;
    details.ForEach([&](std::string_view, const TDetlObj& detail) {
        vat.clear();
        AppendSearchableVat(vat, detail.DetCtry);
        AppendSearchableVat(vat, detail.DetVatN);
        // Plain ASCII is already in capitals here, so the folding is only done where other letters
        // occur. This relies on FoldCase leaving ASCII capitals as they are.
        if (HasNonAscii(vat))
            vat = FoldCase(vat);
        texts.Texts += vat;
        // The ends are 32-bit, so the joined text of one declaration must stay below 4 GiB.
        texts.Ends.push_back(static_cast<std::uint32_t>(texts.Texts.size()));
    });
    return texts;
}

std::vector<TSearchTexts> CollectSearchTexts(const TDeclList& list) {
    std::vector<TSearchTexts> texts(list.Count());
    for (int i = 0; i < list.Count(); ++i)
        texts[i] = CollectSearchTexts(list.GetDeclaration(i).Declaration);
    return texts;
}

// Takes over texts collected beforehand, to spare the first search the work. Only the numbers of
// declarations and clients are compared, so the texts must come from the same list in the same
// order. What doesn't fit is dropped, and Search then collects it itself.
void TOverview::TakeSearchTexts(std::vector<TSearchTexts> texts) {
    if (texts.size() != Decls_.size())
        return;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (Decls_[i].Vat.Ends.size() != Decls_[i].Details.size() &&
            texts[i].Ends.size() == Decls_[i].Details.size())
            Decls_[i].Vat = std::move(texts[i]);
}

// Gives -1 for a declaration that the search hides.
int TOverview::RowOfDecl(int decl) const {
    auto it = std::find(DeclOrder_.begin(), DeclOrder_.end(), decl);
    return it == DeclOrder_.end() ? -1 : static_cast<int>(it - DeclOrder_.begin());
}

int TOverview::ClientRows(int decl) const {
    const TDeclRows& d = Decls_[decl];
    return !Searching_ || d.WholeMatch ? d.Sum.Clients : d.MatchCount;
}

// The row must be below ClientRows for the same declaration; it isn't checked. Without a client
// filter the sorted order is read directly and no list of shown rows is built.
int TOverview::ClientAtRow(int decl, int row) const {
    const TDeclRows& d = Decls_[decl];
    if (!Searching_ || d.WholeMatch)
        return SortedAt(d, row);
    EnsureShown(d);
    return d.Shown[row];
}

// The reverse of ClientAtRow; gives -1 for an index outside the declaration or a client that the
// search hides.
int TOverview::RowOfClient(int decl, int client) const {
    const TDeclRows& d = Decls_[decl];
    if (client < 0 || client >= d.Sum.Clients)
        return -1;
    auto find = [client](const std::vector<int>& rows) {
        auto it = std::find(rows.begin(), rows.end(), client);
        return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    };
    if (Searching_ && !d.WholeMatch) {
        // Match is also empty when the search text held nothing to compare with numbers; no client
        // matches then.
        if (d.Match.empty() || !d.Match[client])
            return -1;
        EnsureShown(d);
        return find(d.Shown);
    }
    EnsureOrder(d);
    switch (d.Order) {
    case TOrderKind::Model:
        return client;
    case TOrderKind::Reversed:
        // The same formula leads both ways: of 5 clients, client 1 is in row 3 and row 1 holds
        // client 3.
        return d.Sum.Clients - 1 - client;
    case TOrderKind::Listed:
        return find(d.Sorted);
    }
    return -1;
}

} // namespace lisvert
