#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lisvert::test {

// Builds one 128-character fixed record by placing fields at 1-based columns, so a test shows
// which column holds what. Text is UTF-8 and is written as Windows-1252 bytes.
class TRecord {
public:
    explicit TRecord(std::string_view code = "", std::size_t length = 128);
    // Places text starting at column (1-based); the record grows when needed.
    TRecord& At(std::size_t column, std::string_view text);
    const std::string& Bytes() const { return Bytes_; }

private:
    std::string Bytes_;
};

// Joins records into a file: with separator between records (and after the last one).
std::string JoinRecords(const std::vector<TRecord>& records, std::string_view separator = "\r\n");

// A client listing of 2012 without sender record: the declarant with VAT number vat and one
// client (VAT number 7, turnover 300.00).
std::string OneClientListing(std::string_view vat);

} // namespace lisvert::test
