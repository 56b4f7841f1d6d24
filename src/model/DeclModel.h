#pragma once

#include "model/KeyedList.h"
#include "model/Money.h"
#include "model/ShortText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lisvert {

// The kind of listing held in the model.
enum TDeclType { dtUnknown, dtVatList, dtVatIntra };

// One detail line: a client (client listing) or a customer (intra-community listing).
// Its code is DetCtry + DetVatN + DetPeri + DetCode (see TDetlList::UpdateDetail).
// Its texts are short texts: a listing may hold millions of lines.
struct TDetlObj {
    TShortText DetCtry; // country that issued the client's VAT number ("BE" in a client listing)
    TShortText DetVatN; // the client's VAT number, without the country code
    TMoney Trnovr;      // turnover in cents, summed (client listing; 0 in an intra listing)
    TMoney Amount;      // VAT amount (client listing) or transaction amount in cents, summed
    TShortText DetPeri; // period code of the line (intra listing; empty in a client listing)
    TShortText DetCode; // transaction code L, S or T (intra listing; empty in a client listing)
};

// The detail lines of one declaration.
class TDetlList : public TKeyedList<TDetlObj> {
public:
    TDetlObj& GetDetail(int index) const { return ObjectAt(index); }

    // Adds one contribution: the line under DetCtry + DetVatN + DetPeri + DetCode (added when
    // absent) takes the four texts as given and adds both amounts exactly.
    void UpdateDetail(std::string_view detCtry, std::string_view detVatN, std::string_view detPeri,
                      std::string_view detCode, TMoney trnovr, TMoney amount);

private:
    // A line's code, DetCtry + DetVatN + DetPeri + DetCode, put together in a buffer of its own
    // (no allocation for a code of up to 64 bytes), with where each of the four ends.
    class TJoinedCode {
    public:
        void Join(std::string_view detCtry, std::string_view detVatN, std::string_view detPeri,
                  std::string_view detCode);
        std::string_view View() const {
            return {Size_ > sizeof Buffer_ ? Heap_.data() : Buffer_, Size_};
        }
        // One of the four texts: 0 DetCtry, 1 DetVatN, 2 DetPeri, 3 DetCode.
        std::string_view Part(int part) const;

    private:
        char Buffer_[64]{};
        std::string Heap_;
        std::size_t Size_ = 0;
        std::size_t Ends_[4]{};
    };

public:
    // A contribution made ready to add: UpdateDetail's arguments, with the line's code put
    // together and measured for the search. It may be made on another thread than the one that
    // adds it, which takes that work off the adding one.
    class TPrepared {
    public:
        void Set(std::string_view detCtry, std::string_view detVatN, std::string_view detPeri,
                 std::string_view detCode, TMoney trnovr, TMoney amount);

    private:
        friend class TDetlList;
        TProbe Probe() const { return TProbe(Code_.View(), Prefix_, Length_, Hash_); }

        TJoinedCode Code_;
        TMoney Trnovr_, Amount_;
        TPrefix Prefix_{}; // as TProbe measures the code
        std::uint32_t Length_ = 0;
        std::uint64_t Hash_ = 0;
    };
    // UpdateDetail for each prepared contribution in turn, a long run of them faster: while one
    // is added, the memory of those a few places on is asked for. The first that throws stops
    // the run; those before it are added.
    void UpdateDetails(const TPrepared* contributions, std::size_t count);
};

// A figure that a listing file states of itself (a count or a total of its clients) and that
// differs from what was read from it.
struct TStatedFigure {
    std::string Source; // the file
    std::string Name;   // the attribute that states it, as the file names it
    std::string Stated; // as written in the file
    std::string Read;   // what was read, in the same form
};

// One declaration: one declarant and one period.
// Its code is DclPeri + DclVatN.
struct TDeclObj {
    std::string DclVatN;     // the declarant's Belgian VAT number, without "BE"
    std::string DclName;     // name
    std::string DclStrt;     // street and number
    std::string DclCity;     // postcode-and-town text: postcode in characters 1 to 4, then town
    std::string DclPeri;     // period code: the year, or month/"3" + quarter/"00", then the year
    TMoney FranchTO;         // the declarant's own turnover figure in cents (client listing)
    std::int32_t Farmer = 0; // farmer indicator, non-zero for a farmer (client listing)
    TDetlList Declaration;   // the detail lines, owned
    // The files it was read from, in the order read; a listing read from a stream alone adds
    // none.
    std::vector<std::string> Sources;
    // What its files state of it and what was read differently.
    std::vector<TStatedFigure> StatedFigures;
};

// The declarations of a run, keyed by period followed by the declarant's VAT number.
class TDeclList : public TKeyedList<TDeclObj> {
public:
    TDeclObj& GetDeclaration(int index) const { return ObjectAt(index); }

    // Sorts the codes added to the list and to every declaration's detail lines.
    void SortAllAdded() const;

    // Takes every declaration of other, as reading other's file into this list would have
    // stored them: a declaration new here moves over whole; one already here takes other's
    // values, its lines are merged (amounts added exactly) and its files and stated figures
    // added. Leaves other empty. A sum out of range throws EAmountRangeError before anything
    // changed.
    void TakeOver(TDeclList& other);
};

// Instantiated in DeclModel.cpp, where the list's member definitions are (KeyedListImpl.h).
extern template class TKeyedList<TDetlObj>;
extern template class TKeyedList<TDeclObj>;

} // namespace lisvert
