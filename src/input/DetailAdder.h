#pragma once

#include "model/DeclModel.h"
#include "model/Money.h"
#include "model/Tuning.h"
#include "model/WorkBeside.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Adding a listing's clients to the model beside the thread that reads them.
namespace lisvert {

// A client read: what TDetlList::UpdateDetail takes, its code made on the reading thread.
using TDecodedDetail = TDetlList::TPrepared;

// Adds a declaration's clients, read into TDecodedDetail, to its list. Once a batch of them is
// full, they are added beside the reader while it reads the next batch. Either way they are added
// in the file's order, and a client that cannot be added stops the adding there, as adding them
// one by one would: Finish and Abandon report the first failure in the file's order.
class TDetailAdder {
public:
    explicit TDetailAdder(TDetlList& details) : Details_(details), Filling_(kBatch) {}
    TDetailAdder(const TDetailAdder&) = delete;
    TDetailAdder& operator=(const TDetailAdder&) = delete;

    // The place to read the next client into; Commit counts it in.
    TDecodedDetail& Next() { return Filling_[Filled_]; }
    void Commit() {
        if (++Filled_ == kBatch)
            HandOver();
    }

    // TDetlList::UpdateDetail, in turn.
    void Add(std::string_view detCtry, std::string_view detVatN, std::string_view detPeri,
             std::string_view detCode, TMoney trnovr, TMoney amount) {
        Next().Set(detCtry, detVatN, detPeri, detCode, trnovr, amount);
        Commit();
    }

    // Adds what was committed and waits until it is added; throws the adding's failure.
    void Finish() {
        if (!Adding_.Started()) {
            Details_.UpdateDetails(Filling_.data(), std::exchange(Filled_, 0));
            return;
        }
        if (Filled_ > 0 && !Full_.Put({std::move(Filling_), std::exchange(Filled_, 0)}))
            Adding_.Wait();
        Full_.Close();
        Adding_.Wait();
    }

    // The reading failed at the client after the committed ones: those are added, and the
    // failure thrown, unless the adding failed first, at an earlier client.
    [[noreturn]] void Abandon(std::exception_ptr readFailure) {
        Finish();
        std::rethrow_exception(readFailure);
    }

    // read(), which commits clients, then Finish; a failure of read as Abandon has it.
    template <class TRead> void AddWhile(TRead read) {
        try {
            read();
        } catch (...) {
            Abandon(std::current_exception());
        }
        Finish();
    }

private:
    static constexpr std::size_t kBatch = tuning::kDetailBatch;

    // A batch's clients, of which the first Count are to be added.
    struct TBatch {
        std::vector<TDecodedDetail> Details;
        std::size_t Count = 0;
    };

    // Hands the full batch over to be added, and takes an added one back to fill next: two
    // batches go round. The adding starts with the first full batch. A failed adding has closed
    // both queues; Wait then throws its failure.
    void HandOver() {
        if (!Adding_.Started()) {
            Added_.Put({std::vector<TDecodedDetail>(kBatch), 0});
            Adding_.Start([this](std::stop_token stop) { Add(stop); });
        }
        if (!Full_.Put({std::move(Filling_), std::exchange(Filled_, 0)}))
            Adding_.Wait();
        std::optional<TBatch> next = Added_.Take();
        if (!next)
            Adding_.Wait();
        Filling_ = next ? std::move(next->Details) : std::vector<TDecodedDetail>(kBatch);
    }

    void Add(std::stop_token stop) {
        THandOff<TBatch>::TClosing closeFull(Full_), closeAdded(Added_);
        while (std::optional<TBatch> batch = Full_.Take(stop)) {
            Details_.UpdateDetails(batch->Details.data(), batch->Count);
            Added_.Put(std::move(*batch), stop);
        }
    }

    TDetlList& Details_;
    std::vector<TDecodedDetail> Filling_;
    std::size_t Filled_ = 0;
    THandOff<TBatch> Full_{1};  // batches to add
    THandOff<TBatch> Added_{2}; // batches added, to fill again
    TTaskBeside Adding_;        // last: stopped and joined before the queues go
};

// Sorts a large declarant's clients in beside the reader while it goes on with the next
// declarant; a small one is sorted at once, as a thread would cost more than the sort. One list
// at a time.
class TClientSorter {
public:
    void Sort(const TDetlList& list) {
        Wait();
        if (list.Count() < tuning::kSortBesideFrom) {
            list.SortAdded();
            return;
        }
        Sorting_ = &list;
        Task_.Start([&list] { list.SortAdded(); });
    }

    // Waits for the list being sorted when it is list, as it is about to change.
    void Before(const TDetlList& list) {
        if (Sorting_ == &list)
            Wait();
    }

    // Waits for the sorting; throws what it failed with.
    void Wait() {
        Sorting_ = nullptr;
        Task_.Wait();
    }

private:
    const TDetlList* Sorting_ = nullptr;
    TTaskBeside Task_;
};

} // namespace lisvert
