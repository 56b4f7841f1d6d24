/*
 * Checks the conversions between Windows-1252 and UTF-8 and the helpers that count, cut, trim,
 * fold and compare by character rather than by byte.
 */
#include "model/Text.h"

#include <gtest/gtest.h>

namespace lisvert {
namespace {

TEST(TextTest, Windows1252RoundTripsEveryByte) {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    // Bytes that Windows-1252 leaves unassigned, such as 0x81, map to the control character of the
    // same value, which keeps the round trip lossless.
    std::string text = Cp1252ToUtf8(bytes);
    EXPECT_EQ(CharCount(text), 256u);
    EXPECT_EQ(Utf8ToCp1252(text), bytes);
    EXPECT_EQ(Cp1252ToUtf8("\x80\x81\xE9"), "€\u0081é");
    EXPECT_EQ(Cp1252ToUtf8("Gen\xE8ve 12"), "Genève 12");
}

TEST(TextTest, CharactersOutsideWindows1252BecomeQuestionMarks) {
    // The literal is split because a "d" right after \xF3 would be read as another hexadecimal
    // digit.
    EXPECT_EQ(Utf8ToCp1252("Łódź €"), "?\xF3"
                                      "d? \x80");
}

TEST(TextTest, CharacterPositions) {
    EXPECT_EQ(CharSubstr("éàbc", 1, 2), "àb");
    EXPECT_EQ(CharSubstr("abc", 5, 2), "");
    EXPECT_EQ(CharSubstr("abc", 1), "bc");
}

TEST(TextTest, TrimControlAndFold) {
    EXPECT_EQ(TrimControl("\r\n\t abc \x01"), "abc");
    EXPECT_EQ(TrimControl(" \t "), "");
    EXPECT_EQ(FoldCase("abcé1ÿ"), "ABCÉ1Ÿ");
    EXPECT_EQ(AsciiUpper("nvé"), "NVé");
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("AB", "abc"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_LT(CompareText("Z", "é"), 0);
}

TEST(TextTest, MalformedUtf8IsWalkedByteByByte) {
    // A lead byte without its continuation counts as one character.
    std::string bad = "a\xC3";
    EXPECT_EQ(CharCount(bad), 2u);
    EXPECT_EQ(Utf8ToCp1252(bad), "a\xC3");
}

} // namespace
} // namespace lisvert
