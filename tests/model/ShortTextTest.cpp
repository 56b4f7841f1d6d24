/*
 * Runs TShortText through construction, copying, moving, assignment and reading, each checked
 * against the std::string it came from. The shared lengths 0, 2, 15, 16 and 1000 put each of the
 * first two tests on both sides of the in-place limit. The last test covers joining, comparing and
 * streaming.
 */
#include "model/ShortText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

namespace lisvert {
namespace {

// Texts on both sides of the 15 bytes kept in place.
const std::string kTexts[] = {"", "BE", std::string(15, 'a'), std::string(16, 'b'),
                              std::string(1000, 'c')};

TEST(ShortTextTest, KeepsEveryLengthAndCopiesMovesAndAssignsBetweenThem) {
    for (const std::string& from : kTexts) {
        TShortText text(from);
        EXPECT_EQ(text, from);
        EXPECT_EQ(text.size(), from.size());

        TShortText copy(text);
        EXPECT_EQ(copy, from);
        TShortText moved(std::move(copy));
        EXPECT_EQ(moved, from);
        EXPECT_TRUE(copy.empty()); // a moved-from text is left empty

        // Pairs every old length with every new one, so the target both grows past 15 bytes and
        // shrinks back under them.
        for (const std::string& to : kTexts) {
            TShortText target(to);
            target = text;
            EXPECT_EQ(target, from);
            TShortText other(to);
            target = std::move(other);
            EXPECT_EQ(target, to);
            target = from.c_str();
            EXPECT_EQ(target, from);
        }
        const TShortText& same = text;
        text = same;
        EXPECT_EQ(text, from);
    }
}

TEST(ShortTextTest, TakesAPartOfItself) {
    for (const std::string& from : kTexts) {
        TShortText text(from);
        // The view points into the text's own bytes, so the assignment must not lose them before
        // copying: "BE" becomes "E", and the empty text stays empty.
        std::string_view part = text;
        part.remove_prefix(std::min<std::size_t>(1, part.size()));
        text = part;
        EXPECT_EQ(text, from.substr(std::min<std::size_t>(1, from.size())));
    }
}

TEST(ShortTextTest, ReadsAsAText) {
    TShortText country("DE"), number(std::string(20, '7'));
    EXPECT_EQ(country + number, "DE" + std::string(20, '7'));
    EXPECT_NE(country, "BE");
    EXPECT_EQ(country.Str(), "DE");
    std::ostringstream out;
    out << country << '|' << number;
    EXPECT_EQ(out.str(), "DE|" + std::string(20, '7'));
}

} // namespace
} // namespace lisvert
