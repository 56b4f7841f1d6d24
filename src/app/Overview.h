#pragma once

#include "check/ModelCheck.h"
#include "model/DeclModel.h"
#include "model/Submission.h"
#include "sender/ClientVatCheck.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the overview window shows, without any widget: the declarations with their figures,
// their clients, the review's problems and where each leads, the order by a column and the
// search. It holds pointers into the model: the model must not change while it lives.
namespace lisvert {

// The columns of the overview; declarations and clients share them.
enum class TOverviewColumn {
    VatNumber, // declarant: "BE" and the number; client: country code and number
    Name,      // declarant's name (clients have none)
    Period,    // declaration's period; client: the correcting period (intra-community)
    Kind,      // declaration: the listing type; client: the transaction code (intra-community)
    Clients,   // declaration: clients submitted
    Turnover,  // turnover (client listing); declaration: sum of the clients submitted
    Amount,    // VAT amount or transaction amount; declaration: sum of the clients submitted
    Remark,    // left out under the threshold, problems
    Vies,      // client: VIES's answer about its VAT number; declaration: the answers counted
};
inline constexpr int kOverviewColumnCount = 9;

// The figures of one declaration.
// The figures of one declaration: its clients as the document lists them, the detail lines
// read, and its problems.
struct TDeclSummary : TListedSums {
    int Clients = 0; // detail lines read
    int Refused = 0; // problems of the declaration and its clients
    int Looks = 0;
};

// VIES's answers about a declaration's clients, counted by status (clients without an answer
// are not counted).
struct TViesCounts {
    int Valid = 0;
    int Invalid = 0;
    int NotAnswered = 0;
    int NotAskable = 0;
    int Answered() const { return Valid + Invalid + NotAnswered + NotAskable; }
    void Add(TClientVatStatus status);
};

// The worst problem of a client.
enum class TClientProblem : std::uint8_t { None, WorthALook, Refused };

// Where a problem leads: a declaration's index in the model (-1: none) and a client's index in
// that declaration's list (-1: the declaration itself).
struct TOverviewPlace {
    int Decl = -1;
    int Client = -1;
    bool operator==(const TOverviewPlace&) const = default;
};

// A period code as a number that orders periods in time: by year, then month, quarter (after
// its last month), whole year; -1 for an empty or unreadable code.
std::int64_t PeriodSortKey(std::string_view period);

// Every client's VAT number of a declaration as the search compares it, in the model's order,
// one after the other, and where each ends: a search reads them in memory order, where the
// lines themselves lie scattered. Collecting them reads every line, which costs about as much
// as the rest of opening the overview, so the window has them collected beside it.
struct TSearchTexts {
    std::string Texts;
    std::vector<std::uint32_t> Ends;
};
TSearchTexts CollectSearchTexts(const TDetlList& details);
// Those of every declaration, in the model's order.
std::vector<TSearchTexts> CollectSearchTexts(const TDeclList& list);

class TOverview {
public:
    TOverview(TDeclType type, const TDeclList& list, std::vector<TProblem> problems = {});
    TOverview(const TOverview&) = delete;
    TOverview& operator=(const TOverview&) = delete;

    TDeclType DeclType() const { return Type_; }
    bool ClientListing() const { return IsClientListing(Type_); }

    // Declarations of the model (all, whatever is shown).
    int DeclCount() const { return static_cast<int>(Decls_.size()); }
    const TDeclObj& Decl(int decl) const { return *Decls_[decl].Obj; }
    const TDeclSummary& Summary(int decl) const { return Decls_[decl].Sum; }
    // The figures of every declaration added up.
    TDeclSummary Totals() const;

    int ClientCount(int decl) const { return Decls_[decl].Sum.Clients; }
    const TDetlObj& Client(int decl, int client) const { return *Decls_[decl].Details[client]; }
    std::string_view ClientCode(int decl, int client) const { return Decls_[decl].Codes[client]; }
    bool IsLeftOut(int decl, int client) const;
    TClientProblem ClientProblemOf(int decl, int client) const;

    // The text of a cell that holds a value (VAT numbers, names, periods, counts, amounts);
    // empty for the cells that hold words (a declaration's listing type, the remarks).
    // client -1: the declaration's row.
    std::string Cell(int decl, int client, TOverviewColumn column) const;

    // Orders declarations, and the clients of each, by column. Ties keep the model's order (by
    // code), which is also the ascending order of the VAT number column. Clients are ordered
    // when first asked for.
    void SortBy(TOverviewColumn column, bool descending);
    TOverviewColumn SortColumn() const { return SortColumn_; }
    bool SortDescending() const { return Descending_; }

    // Shows only what matches text, case and blanks, full stops, hyphens and slashes in VAT
    // numbers aside: a declaration whose VAT number or name holds it, with all its clients;
    // otherwise the clients whose VAT number (country code included) holds it, under their
    // declaration. An empty text shows everything.
    void Search(std::string_view text);
    bool Searching() const { return Searching_; }
    // Takes search texts collected beforehand from the same model (on another thread); those
    // of a declaration that a search already made stay.
    void TakeSearchTexts(std::vector<TSearchTexts> texts);

    // What is shown, in the order shown.
    int DeclRows() const { return static_cast<int>(DeclOrder_.size()); }
    int DeclAtRow(int row) const { return DeclOrder_[row]; }
    int RowOfDecl(int decl) const; // -1 when hidden
    int ClientRows(int decl) const;
    int ClientAtRow(int decl, int row) const;
    int RowOfClient(int decl, int client) const; // -1 when hidden

    // Every client of a declaration, in the order of the sort, whatever the search hides.
    std::vector<int> ClientsInOrder(int decl) const;
    // Every declaration, in the order of the sort, whatever the search hides.
    std::vector<int> DeclsInOrder() const;

    const std::vector<TProblem>& Problems() const { return Problems_; }
    TOverviewPlace PlaceOf(int problem) const { return Places_[problem]; }
    // Takes the problems of a new review (after the sender data changed).
    void SetProblems(std::vector<TProblem> problems);
    int RefusedCount() const { return Refused_; }

    // The VIES answers of the session, which the clients' VIES cells show; null: none. The
    // cache must outlive the overview, or be replaced before it goes.
    void SetViesAnswers(const TViesAnswerCache* answers);
    // The cache took new answers: counts them again. An order by them is made again by SortBy.
    void ViesAnswersChanged();
    // True when the cache holds an answer about any client of the model.
    bool HasViesAnswers() const { return ViesAnswered_ > 0; }
    // The number VIES is asked about for a client ("BE" and the number in a client listing).
    TClientVatKey ViesKeyOf(int decl, int client) const;
    // The cache's answer about a client's number, or null.
    const TClientVatResult* ViesResultOf(int decl, int client) const;
    const TViesCounts& ViesCountsOf(int decl) const { return Decls_[decl].Vies; }
    int LookCount() const { return static_cast<int>(Problems_.size()) - Refused_; }

private:
    // How a declaration's clients are ordered: the model's order, its reverse, or a list.
    enum class TOrderKind { Model, Reversed, Listed };
    struct TDeclRows {
        const TDeclObj* Obj = nullptr;
        std::vector<const TDetlObj*> Details;
        std::vector<std::string_view> Codes;
        TDeclSummary Sum;
        std::vector<TClientProblem> Marks; // empty when no client has a problem
        TViesCounts Vies;
        // The sort, computed when first needed.
        mutable bool OrderReady = false;
        mutable TOrderKind Order = TOrderKind::Model;
        mutable std::vector<int> Sorted;
        // Made at the first search unless taken before.
        TSearchTexts Vat;
        // The search: the whole declaration matched, or the clients that matched (by index).
        bool WholeMatch = true;
        std::vector<std::uint8_t> Match;
        int MatchCount = 0;
        // The shown clients in order, when the search hides some.
        mutable bool ShownReady = false;
        mutable std::vector<int> Shown;
    };

    void EnsureOrder(const TDeclRows& d) const;
    void EnsureShown(const TDeclRows& d) const;
    int SortedAt(const TDeclRows& d, int pos) const;
    void OrderDecls();
    void MarkProblems();
    std::int64_t ClientKey(const TDetlObj& detail, int decl, int client) const;

    TDeclType Type_;
    std::vector<TDeclRows> Decls_;
    std::vector<int> DeclOrder_; // shown declarations, in order
    TOverviewColumn SortColumn_ = TOverviewColumn::VatNumber;
    bool Descending_ = false;
    bool Searching_ = false;
    std::vector<TProblem> Problems_;
    std::vector<TOverviewPlace> Places_;
    int Refused_ = 0;
    const TViesAnswerCache* ViesAnswers_ = nullptr;
    int ViesAnswered_ = 0; // clients with an answer
};

} // namespace lisvert
