// The keyed list's behaviour, through the two lists of the model: order, search, deletion, the
// collecting of new codes, its large blocks and its reuse of the places of deleted objects.
#include "model/DeclModel.h"
#include "model/Errors.h"
#include "model/MemoryPoison.h"
#include "platform/Memory.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <thread>

namespace lisvert {
namespace {

TMoney Cents(std::int64_t cents) {
    return TMoney::FromCents(cents);
}

TEST(KeyedListTest, ListErrors) {
    TDeclList list;
    EXPECT_EQ(list.AddCode("B"), 0);
    EXPECT_EQ(list.AddCode("A"), 0);
    EXPECT_EQ(list.AddCode("C"), 2);
    EXPECT_EQ(test::ErrorOf<EListError>([&] { list.AddCode("b"); }),
              "String list does not allow duplicates");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(test::ErrorOf<EListError>([&] { list.Delete(3); }), "List index out of bounds (3)");
    EXPECT_EQ(test::ErrorOf<EListError>([&] { list.GetDeclaration(-1); }),
              "List index out of bounds (-1)");
    EXPECT_EQ(test::ErrorOf<EListError>([&] { list.FindOrAddCode("A").Declaration.GetDetail(0); }),
              "List index out of bounds (0)");
    EXPECT_EQ(list.Count(), 3);
}

TEST(KeyedListTest, DeleteAndDeleteByCode) {
    TDeclList list;
    for (const char* code : {"C", "A", "B"})
        list.AddCode(code);
    EXPECT_FALSE(list.DeleteByCode("X"));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.DeleteByCode("b"));
    list.Delete(0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Code(0), "C");

    // Several at once: indexes out of order or out of bounds delete nothing.
    for (const char* code : {"D", "E", "F"})
        list.AddCode(code);
    EXPECT_EQ(test::ErrorOf<EListError>([&] {
                  list.DeleteSorted({2, 1});
              }),
              "List index out of bounds (1)");
    EXPECT_EQ(test::ErrorOf<EListError>([&] {
                  list.DeleteSorted({0, 4});
              }),
              "List index out of bounds (4)");
    EXPECT_EQ(list.Count(), 4);
    list.DeleteSorted({0, 2, 3});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Code(0), "D");
}

TEST(KeyedListTest, ClearEmptiesAndTheListCanBeFilledAgain) {
    TDeclList list;
    list.FindOrAddCode("2012A").Declaration.UpdateDetail("BE", "1", "", "", {}, {});
    list.FindOrAddCode("2012B");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.FindOrAddCode("2013A");
    EXPECT_EQ(list.Count(), 1);
}

TEST(KeyedListTest, CaseInsensitiveOrderPutsPrefixesFirst) {
    TDeclList list;
    for (const char* code : {"ab", "A", "b", "Aa", "a1", "é", "E", "Z"})
        if (list.IndexOf(code) < 0)
            list.AddCode(code);
    std::vector<std::string> codes;
    for (int i = 0; i < list.Count(); ++i)
        codes.emplace_back(list.Code(i));
    EXPECT_EQ(codes, (std::vector<std::string>{"A", "a1", "Aa", "ab", "b", "E", "Z", "é"}));
    int index = -1;
    EXPECT_TRUE(list.Find("É", index));
    EXPECT_EQ(index, 7);
    EXPECT_FALSE(list.Find("C", index));
    EXPECT_EQ(index, 5);
}

TEST(KeyedListTest, ManyCodesInRandomOrderStaySortedAndIndexable) {
    std::vector<int> numbers(20000);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(42));
    TDetlList list;
    for (int n : numbers) {
        char vat[16];
        std::snprintf(vat, sizeof vat, "%010d", n);
        list.UpdateDetail("BE", vat, "", "", Cents(1), Cents(n));
    }
    ASSERT_EQ(list.Count(), 20000);
    for (int i : {0, 1, 9999, 19999})
        EXPECT_EQ(list.GetDetail(i).Amount, Cents(i));
    list.Delete(0);
    EXPECT_EQ(list.GetDetail(0).Amount, Cents(1));
}

// Threads that only read may share a list whose new codes are not sorted in yet: whichever of
// them sorts them in, the others see the whole list meanwhile, its count among it. (The thread
// sanitizer's build shows a read that is not ordered with the sorting.)
TEST(KeyedListTest, ReadersMayShareAListWhoseNewCodesAreNotSortedInYet) {
    constexpr int count = 20000;
    TDetlList list;
    for (int n = count - 1; n >= 0; --n) {
        char vat[16];
        std::snprintf(vat, sizeof vat, "%010d", n);
        list.UpdateDetail("BE", vat, "", "", {}, Cents(n));
    }
    std::atomic<bool> go{false}, walked{false};
    int wrongCounts = 0, wrongAmounts = 0;
    std::thread counter([&] {
        while (!go.load())
            std::this_thread::yield();
        do {
            if (list.Count() != count)
                ++wrongCounts;
        } while (!walked.load());
    });
    std::thread walker([&] {
        while (!go.load())
            std::this_thread::yield();
        int expected = 0;
        list.ForEach([&](std::string_view, const TDetlObj& line) {
            if (line.Amount != Cents(expected++))
                ++wrongAmounts;
        });
        walked.store(true);
    });
    go.store(true);
    counter.join();
    walker.join();
    EXPECT_EQ(wrongCounts, 0);
    EXPECT_EQ(wrongAmounts, 0);
    EXPECT_EQ(list.GetDetail(count - 1).Amount, Cents(count - 1));
}

// The large blocks of a list (node slabs, the table of new codes, its hash table) come from the
// installed source, each of at least 2 MiB, and go back to it when the list is emptied (the
// platform's huge-page memory serves them here); the objects in them keep their values. A small
// list asks nothing of the source, and the source cannot change while its blocks are in use.
std::map<void*, std::size_t> SourceBlocks;
std::size_t SourceAllocations = 0;
void* AllocateRecorded(std::size_t bytes) {
    void* block = platform::AllocateHugePages(bytes);
    SourceBlocks[block] = bytes;
    ++SourceAllocations;
    return block;
}
void FreeRecorded(void* block, std::size_t bytes) noexcept {
    auto found = SourceBlocks.find(block);
    if (found != SourceBlocks.end() && found->second == bytes)
        SourceBlocks.erase(found);
    platform::FreeHugePages(block, bytes);
}

TEST(KeyedListTest, LargeListsTakeTheirLargeBlocksFromTheInstalledSource) {
    auto fill = [](TDetlList& list, int count) {
        for (int n = count - 1; n >= 0; --n) {
            char vat[16];
            std::snprintf(vat, sizeof vat, "%010d", n);
            list.UpdateDetail("BE", vat, "", "", Cents(n), Cents(1));
        }
    };
    SetLargeBlockSource({&AllocateRecorded, &FreeRecorded});
    {
        TDetlList small;
        fill(small, 1000);
        EXPECT_EQ(SourceAllocations, 0u);

        TDetlList large;
        fill(large, 100000);
        ASSERT_GT(SourceAllocations, 0u);
        ASSERT_FALSE(SourceBlocks.empty());
        for (const auto& [block, bytes] : SourceBlocks)
            EXPECT_GE(bytes, std::size_t{2} << 20);
        EXPECT_THROW(SetLargeBlockSource({&platform::AllocateHugePages, &platform::FreeHugePages}),
                     std::logic_error);
        ASSERT_EQ(large.Count(), 100000);
        for (int i : {0, 1, 49999, 99999}) {
            EXPECT_EQ(large.GetDetail(i).Trnovr, Cents(i));
            EXPECT_EQ(large.GetDetail(i).Amount, Cents(1));
        }
        large.Clear();
        EXPECT_TRUE(SourceBlocks.empty());
        fill(large, 100000);
    }
    // Every block went back, each with the size it was asked with.
    EXPECT_TRUE(SourceBlocks.empty());
    SetLargeBlockSource({[](std::size_t bytes) { return ::operator new(bytes); },
                         [](void* block, std::size_t) noexcept { ::operator delete(block); }});
}

// New codes are collected and sorted in when the order is needed: whatever mix of additions in
// bulk and one by one, lookups, deletions and reads by index, the list shows what a plain sorted
// map of the folded codes shows.
TEST(KeyedListTest, CollectedCodesBehaveAsIfSortedAtOnce) {
    std::mt19937 random(7);
    TDetlList list;
    std::map<std::string, std::pair<std::string, std::int64_t>> expected; // folded code
    auto code = [&] {
        std::string vat = std::to_string(random() % 3000);
        if (random() % 3 == 0)
            vat += "ab"; // letter case varies between calls below
        return vat;
    };
    auto fold = [](std::string text) {
        for (char& ch : text)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return text;
    };
    // Every other call adds its lines one by one, the others as one run (UpdateDetails).
    bool asRun = false;
    auto update = [&](int count) {
        std::vector<std::pair<std::string, std::string>> texts; // vat, peri
        for (int i = 0; i < count; ++i) {
            std::string vat = code();
            if (random() % 2)
                vat = fold(vat);
            // Long enough in part that keys go past the sixteen bytes compared first, and now
            // and then past the 64 bytes a code is put together in.
            std::string peri = random() % 2 ? "3" + std::to_string(random() % 3) + "2012" : "";
            if (random() % 500 == 0)
                peri = std::string(70, 'p');
            texts.emplace_back(vat, peri);
            auto [it, added] =
                expected.try_emplace(fold("DE" + vat + peri + "L"), "DE" + vat + peri + "L", 0);
            it->second.second += 1;
        }
        std::vector<TDetlList::TPrepared> run;
        for (const auto& [vat, peri] : texts) {
            if (asRun)
                run.emplace_back().Set("DE", vat, peri, "L", {}, Cents(1));
            else
                list.UpdateDetail("DE", vat, peri, "L", {}, Cents(1));
        }
        list.UpdateDetails(run.data(), run.size());
        asRun = !asRun;
    };
    auto check = [&] {
        ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
        int i = 0;
        for (const auto& [key, value] : expected) {
            ASSERT_EQ(list.Code(i), value.first) << i;
            ASSERT_EQ(list.GetDetail(i).Amount, Cents(value.second)) << i;
            ++i;
        }
    };
    update(5000); // in bulk into an empty list
    check();
    update(3); // a few into a large one
    EXPECT_EQ(list.IndexOf(expected.begin()->second.first), 0);
    check();
    for (int round = 0; round < 3; ++round) {
        update(4000); // in bulk into a large one
        for (int k = 0; k < 50; ++k) {
            int index = static_cast<int>(random() % static_cast<unsigned>(list.Count()));
            auto it = std::next(expected.begin(), index);
            if (k % 2)
                list.Delete(index);
            else
                EXPECT_TRUE(list.DeleteByCode(it->second.first));
            expected.erase(it);
        }
        check();
    }
    // Many deleted in one pass, whole blocks among them; then walks over parts of the list.
    std::vector<int> doomed;
    for (int i = 0; i < list.Count(); ++i)
        if (i < 300 || random() % 3 == 0)
            doomed.push_back(i);
    list.DeleteSorted(doomed);
    decltype(expected) left;
    auto at = expected.begin();
    for (int i = 0, next = 0; at != expected.end(); ++at, ++i)
        if (next < static_cast<int>(doomed.size()) && doomed[next] == i)
            ++next;
        else
            left.insert(*at);
    expected.swap(left);
    check();
    for (auto [from, to] : {std::pair{0, list.Count()}, {17, list.Count() - 5}, {200, 201}}) {
        std::vector<std::string> walked;
        list.ForEachIn(from, to, [&](std::string_view walkedCode, const TDetlObj&) {
            walked.emplace_back(walkedCode);
        });
        ASSERT_EQ(walked.size(), static_cast<std::size_t>(to - from));
        for (int i = from; i < to; ++i)
            ASSERT_EQ(walked[i - from], list.Code(i)) << i;
    }

    // Added and deleted again before any read; the places of deleted objects are used again.
    update(200);
    list.Delete(0);
    expected.erase(expected.begin());
    update(200);
    check();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// A read through a reference kept past its object's deletion. The place is kept for the next
// object, so without the poisoning nothing would report the read.
void ReadFarmer(const TDeclObj& declaration) {
    volatile std::int32_t farmer = declaration.Farmer;
    (void)farmer;
}

// Under AddressSanitizer the place of a deleted object is poisoned until an object takes it
// again: reading the deleted one is reported, and the next object in that place is usable.
TEST(KeyedListDeathTest, ADeletedObjectIsPoisonedUntilItsPlaceIsTakenAgain) {
    if (!kAddressSanitizer)
        GTEST_SKIP() << "shows only under AddressSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TDeclList list;
    list.FindOrAddCode("2025A").Farmer = 1;
    TDeclObj& stale = list.FindOrAddCode("2025B");
    stale.Farmer = 2;
    list.FindOrAddCode("2025C").Farmer = 3;
    ReadFarmer(stale); // still there
    ASSERT_TRUE(list.DeleteByCode("2025b"));
    EXPECT_DEATH(ReadFarmer(stale), "use-after-poison");
    // The next object takes the freed place (the last freed is used first) and reads as new.
    TDeclObj& next = list.FindOrAddCode("2025D");
    EXPECT_EQ(&next, &stale);
    EXPECT_EQ(next.Farmer, 0);
    EXPECT_EQ(list.GetDeclaration(0).Farmer, 1);
    EXPECT_EQ(list.GetDeclaration(1).Farmer, 3);
}

} // namespace
} // namespace lisvert
