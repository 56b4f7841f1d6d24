#pragma once

#include "model/DeclModel.h"
#include "model/Money.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What INTERVAT receives of a model, each rule in one place: which clients a declaration lists
// and their sums, how a client's transaction code and correcting period are written, the
// submission's reference, the period elements, and how a text is written in the document's code
// page. The document writer writes by these rules; the review, the overview, its exports and the
// check of the clients' numbers with VIES read the model through them, so that what they show
// is what is sent. The model itself keeps everything that was read.
namespace lisvert {

// A client listing leaves out every client whose turnover is under 250.00 euros.
inline constexpr TMoney kClientListingThreshold = TMoney::FromCount(25000 * TMoney::kScale);

// Whether a listing of this type is a client listing; every other type is written as an
// intra-community listing.
constexpr bool IsClientListing(TDeclType type) {
    return type == dtVatList;
}

// Whether the document leaves the client out: a client listing's client whose turnover is under
// the threshold. An intra-community listing keeps every client.
inline bool IsLeftOut(TDeclType type, const TDetlObj& detail) {
    return IsClientListing(type) && detail.Trnovr < kClientListingThreshold;
}

// A sum of amounts that stays usable when it leaves the money type's range.
struct TAmountSum {
    TMoney Value;
    bool OutOfRange = false;
    void Add(TMoney amount);
    void Add(const TAmountSum& other);
    // The sum; throws EAmountRangeError when it is out of range.
    TMoney Exact() const;
};

// A declaration's clients as the document lists them, with the sums its listing element states.
struct TListedSums {
    int Listed = 0;                            // clients written
    int LeftOut = 0;                           // clients left out
    TAmountSum Turnover, Amount;               // of the clients written
    TAmountSum LeftOutTurnover, LeftOutAmount; // of the clients left out
    // Counts one client of a listing of this type; true when it is written.
    bool Add(TDeclType type, const TDetlObj& detail);
    // Adds the counts and sums of other clients.
    TListedSums& operator+=(const TListedSums& other);
};

// The sums of a declaration's clients; leftOutIndexes, when given, receives the indexes of the
// clients left out, ascending.
TListedSums ListedSums(TDeclType type, const TDetlList& details,
                       std::vector<int>* leftOutIndexes = nullptr);

// The transaction code as written: the client's own, or L (a delivery of goods) when it holds
// nothing but blanks and control characters.
std::string_view WrittenCode(const TDetlObj& detail);

// Whether the document writes a correcting period for the client: an intra-community client
// whose period code reads as a number above zero.
bool HasCorrectingPeriod(TDeclType type, const TDetlObj& detail);

// The submission's reference: the sender's VAT number followed by the last four digits of the
// control reference, so that it keeps its 14 characters after submission 9999.
std::string RepresentativeReference(std::string_view senderVatNumber, std::int32_t ctrlRef);

// The period elements of a period code: Quarter (first character "3"), or Month (first two
// characters above "00"), then Year; as (element name, text) pairs.
std::vector<std::pair<std::string, std::string>> PeriodParts(std::string_view period);

// How a text is written.
//
// The document declares ISO-8859-1 and holds nothing else. A character of Windows-1252 that
// ISO-8859-1 lacks is written in a plain form: € "EUR", ‚ ",", ƒ "f", „ ",,", … "...",
// † and ‡ "+", ˆ "^", ‰ "%o", Š "S", ‹ "<", Œ "OE", Ž "Z", ‘ and ’ "'", “ and ”
// a double quote, • "*", – and — "-", ˜ "~", ™ "TM", š "s", › ">", œ "oe", ž "z", Ÿ "Y".

// What the document makes of one byte of a UTF-8 text.
enum class TByteForm : std::uint8_t {
    AsHeld,    // ASCII other than markup and control characters (a tab is held as it is)
    Markup,    // & < > ": the character itself, escaped in the document's markup
    Character, // a control character, a line break, or a byte of a character beyond ASCII:
               // its character is written as WrittenBytes gives it
};
inline constexpr std::array<TByteForm, 256> kByteForms = [] {
    std::array<TByteForm, 256> forms{};
    for (int byte = 0; byte < 256; ++byte)
        forms[byte] = (byte < 0x20 && byte != '\t') || byte >= 0x80 ? TByteForm::Character
                      : byte == '&' || byte == '<' || byte == '>' || byte == '"'
                          ? TByteForm::Markup
                          : TByteForm::AsHeld;
    return forms;
}();

// The ISO-8859-1 bytes that the document writes for one character, before markup is escaped:
// ASCII and U+00A0 to U+00FF as their own byte; the plain form above; "?" for a control
// character other than tab, CR and LF (U+0000 to U+001F, U+0080 to U+009F) and for a character
// neither code page holds; a blank for CR and for LF (a line break is one blank: WrittenText
// takes CR LF together).
std::string_view WrittenBytes(char32_t c);

// A text as the document holds it once read back, in UTF-8: each character as WrittenBytes
// gives it, and each line break (CR LF, a lone CR, a lone LF) as one blank. Markup is not
// escaped: this is the element's value, whose characters the published schemas' lengths count.
std::string WrittenText(std::string_view text);

// The characters of text that the document does not hold as themselves, each once, in the
// order in which they first come: those written in a plain form (’ as ') and those written as
// "?" (control characters, characters neither code page holds). Line breaks, which become
// blanks, are not among them. Empty, without allocating, for ASCII without control characters.
std::vector<char32_t> ReplacedCharacters(std::string_view text);

// The longest start of text whose written form holds at most maxChars characters, a CR LF pair
// counted as two as it is held, so that the start holds at most maxChars characters too. A plain
// form is written whole or not at all. For a text without plain forms this is its first
// maxChars characters.
std::string_view CutForWriting(std::string_view text, std::size_t maxChars);

} // namespace lisvert
