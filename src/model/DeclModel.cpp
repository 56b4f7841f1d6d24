/*
 * Adds amounts to detail lines found by their joined code, and merges one list of declarations
 * into another. UpdateDetail and UpdateDetails end in the same Contribute step; the second takes
 * contributions whose code TPrepared::Set has already joined and measured. TakeOver tries out the
 * sums a merge needs, then moves or merges the declarations and empties the other list. Both
 * places rely on TMoney's addition throwing when out of range, which is why sums are computed
 * ahead of the first write.
 */
#include "model/DeclModel.h"

// The member definitions of the keyed lists, for the two explicit instantiations at the end.
#include "model/KeyedListImpl.h"
#include "model/Tuning.h"

#include <algorithm>
#include <iterator>

namespace lisvert {

namespace {

// Adds a contribution to its line: both sums first, so that a sum out of range leaves the line
// as it was.
void Contribute(TDetlObj& line, std::string_view detCtry, std::string_view detVatN,
                std::string_view detPeri, std::string_view detCode, TMoney trnovr, TMoney amount) {
    TMoney newTrnovr = line.Trnovr + trnovr;
    TMoney newAmount = line.Amount + amount;
    // The code joins the four texts without separators and does not tell where one ends, so the
    // line carries the texts of its latest contribution.
    line.DetCtry = detCtry;
    line.DetVatN = detVatN;
    line.DetPeri = detPeri;
    line.DetCode = detCode;
    line.Trnovr = newTrnovr;
    line.Amount = newAmount;
}

} // namespace

void TDetlList::TJoinedCode::Join(std::string_view detCtry, std::string_view detVatN,
                                  std::string_view detPeri, std::string_view detCode) {
    Size_ = detCtry.size() + detVatN.size() + detPeri.size() + detCode.size();
    char* code = Buffer_;
    if (Size_ > sizeof Buffer_) {
        Heap_.resize(Size_);
        code = Heap_.data();
    }
    std::size_t at = 0;
    int part = 0;
    for (std::string_view text : {detCtry, detVatN, detPeri, detCode}) {
        std::copy(text.begin(), text.end(), code + at);
        at += text.size();
        // For "BE", "0123456789", "032025" and "L" the ends are 2, 12, 18 and 19, so Part(1)
        // starts at 2 and takes 10 characters.
        Ends_[part++] = at;
    }
}

std::string_view TDetlList::TJoinedCode::Part(int part) const {
    const std::size_t from = part == 0 ? 0 : Ends_[part - 1];
    return View().substr(from, Ends_[part] - from);
}

void TDetlList::UpdateDetail(std::string_view detCtry, std::string_view detVatN,
                             std::string_view detPeri, std::string_view detCode, TMoney trnovr,
                             TMoney amount) {
    TJoinedCode code;
    code.Join(detCtry, detVatN, detPeri, detCode);
    Contribute(FindOrAddCode(code.View()), detCtry, detVatN, detPeri, detCode, trnovr, amount);
}

void TDetlList::TPrepared::Set(std::string_view detCtry, std::string_view detVatN,
                               std::string_view detPeri, std::string_view detCode, TMoney trnovr,
                               TMoney amount) {
    Code_.Join(detCtry, detVatN, detPeri, detCode);
    Trnovr_ = trnovr;
    Amount_ = amount;
    // The measurements are stored without the view: Probe() pairs them with a fresh view of Code_,
    // so a copied TPrepared does not point into the buffer of the one it came from.
    const TProbe probe(Code_.View());
    Prefix_ = probe.Prefix;
    Length_ = probe.Length;
    Hash_ = probe.Hash;
}

void TDetlList::UpdateDetails(const TPrepared* contributions, std::size_t count) {
    // Each one's hash slot is asked for a few contributions ahead: by the time its turn comes,
    // the slot has arrived.
    constexpr std::size_t ahead = tuning::kPrefetchAhead;
    // This loop asks for the first few and the main loop for the one at i + ahead, so none is
    // asked for twice. With ahead at 4, contributions 0 to 3 are requested here and number 4
    // during turn 0.
    for (std::size_t i = 0; i < std::min(ahead, count); ++i)
        Prefetch(contributions[i].Probe());
    for (std::size_t i = 0; i < count; ++i) {
        const TPrepared& c = contributions[i];
        Contribute(FindOrAddProbe(c.Probe()), c.Code_.Part(0), c.Code_.Part(1), c.Code_.Part(2),
                   c.Code_.Part(3), c.Trnovr_, c.Amount_);
        if (i + ahead < count)
            Prefetch(contributions[i + ahead].Probe());
    }
}

void TDeclList::SortAllAdded() const {
    ForEach([](std::string_view, const TDeclObj& decl) { decl.Declaration.SortAdded(); });
}

void TDeclList::TakeOver(TDeclList& other) {
    other.SortAllAdded();
    // With nothing here to merge into, the swap hands over the whole content and leaves other with
    // the empty list.
    if (Count() == 0) {
        Swap(other);
        return;
    }
    SortAllAdded();
    // Every sum first, so that one out of range leaves both lists as they were.
    other.ForEach([this](std::string_view code, const TDeclObj& incoming) {
        // A declaration or line that is new here needs no trial, as there is no amount to add it
        // to.
        const int index = IndexOf(code);
        if (index < 0)
            return;
        const TDetlList& lines = GetDeclaration(index).Declaration;
        incoming.Declaration.ForEach([&lines](std::string_view lineCode, const TDetlObj& line) {
            const int at = lines.IndexOf(lineCode);
            if (at < 0)
                return;
            const TDetlObj& here = lines.GetDetail(at);
            (void)(here.Trnovr + line.Trnovr);
            (void)(here.Amount + line.Amount);
        });
    });
    other.ForEach([this](std::string_view code, TDeclObj& incoming) {
        // This has to be asked before FindOrAddCode, which adds the code and would make it look
        // present.
        const bool isNew = IndexOf(code) < 0;
        TDeclObj& decl = FindOrAddCode(code);
        decl.DclVatN = std::move(incoming.DclVatN);
        decl.DclName = std::move(incoming.DclName);
        decl.DclStrt = std::move(incoming.DclStrt);
        decl.DclCity = std::move(incoming.DclCity);
        decl.DclPeri = std::move(incoming.DclPeri);
        decl.FranchTO = incoming.FranchTO;
        decl.Farmer = incoming.Farmer;
        // A source already listed is not repeated, whereas the stated figures below are appended
        // without comparison.
        for (std::string& source : incoming.Sources)
            if (std::find(decl.Sources.begin(), decl.Sources.end(), source) == decl.Sources.end())
                decl.Sources.push_back(std::move(source));
        std::move(incoming.StatedFigures.begin(), incoming.StatedFigures.end(),
                  std::back_inserter(decl.StatedFigures));
        if (isNew) {
            // The new declaration's own list is still empty, so the swap moves the lines over
            // without adding them one by one.
            decl.Declaration.Swap(incoming.Declaration);
            return;
        }
        incoming.Declaration.ForEach([&decl](std::string_view, const TDetlObj& line) {
            decl.Declaration.UpdateDetail(line.DetCtry.View(), line.DetVatN.View(),
                                          line.DetPeri.View(), line.DetCode.View(), line.Trnovr,
                                          line.Amount);
        });
    });
    // The texts of other's declarations have been moved out by now, so the emptied entries must
    // not stay behind.
    other.Clear();
    SortAllAdded();
}

// These match the extern declarations in the header, which keep other sources from instantiating
// the lists themselves. A further element type handled this way needs a line in both places, or
// its members are not found when linking.
template class TKeyedList<TDetlObj>;
template class TKeyedList<TDeclObj>;

} // namespace lisvert
