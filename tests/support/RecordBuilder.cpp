/*
 * Builds the bytes of fixed-column test files: a record starts as spaces, fields are written over
 * them by column, and the records are then strung together.
 */
#include "support/RecordBuilder.h"

#include "model/Text.h"

namespace lisvert::test {

TRecord::TRecord(std::string_view code, std::size_t length) : Bytes_(length, ' ') {
    At(1, code);
}

TRecord& TRecord::At(std::size_t column, std::string_view text) {
    std::string bytes = Utf8ToCp1252(text);
    // Length is counted after conversion, so "é" takes one column. Ten bytes at column 121 need
    // 120 + 10 = 130, which grows a 128-byte record by two.
    if (Bytes_.size() < column - 1 + bytes.size())
        Bytes_.resize(column - 1 + bytes.size(), ' ');
    Bytes_.replace(column - 1, bytes.size(), bytes);
    return *this;
}

std::string JoinRecords(const std::vector<TRecord>& records, std::string_view separator) {
    std::string out;
    for (const TRecord& record : records) {
        out += record.Bytes();
        out += separator;
    }
    return out;
}

std::string OneClientListing(std::string_view vat) {
    return JoinRecords({TRecord("000000").At(91, vat).At(121, "E").At(122, "2012"),
                        TRecord("1").At(91, "7").At(101, "0000030000"), TRecord("999999")});
}

} // namespace lisvert::test
