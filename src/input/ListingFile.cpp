#include "input/ListingFile.h"

#include "input/FieldDecoders.h"
#include "input/XmlListing.h"
#include "model/Errors.h"
#include "model/Text.h"

#include <cerrno>
#include <fstream>
#include <istream>
#include <memory>

namespace lisvert {

namespace {

// Columns from..to (1-based, inclusive) of a raw record, clipped to what exists.
std::string_view Columns(std::string_view record, std::size_t from, std::size_t to) {
    if (from > record.size())
        return {};
    return record.substr(from - 1, std::min(to, record.size()) - (from - 1));
}

std::string Text(std::string_view record, std::size_t from, std::size_t to) {
    return Cp1252ToUtf8(Columns(record, from, to));
}

std::string Trimmed(std::string_view record, std::size_t from, std::size_t to) {
    return Cp1252ToUtf8(TrimControl(Columns(record, from, to)));
}

bool StartsWith(std::string_view record, std::string_view code) {
    return record.substr(0, code.size()) == code;
}

bool ColumnIs(std::string_view record, std::size_t column, char ch) {
    return record.size() >= column && record[column - 1] == ch;
}

// One character followed by the decoded field.
std::string Prefixed(char first, std::string_view field) {
    std::string text(1, first);
    text += Cp1252ToUtf8(field);
    return text;
}

TMoney Cents(std::string_view record, std::size_t from, std::size_t to) {
    return TMoney::FromUnits(DecodeAmount(Text(record, from, to)));
}

void ReadDeclarant(std::string_view record, TDeclType type, TDeclObj*& decl, TReaderContext& ctx) {
    std::string name = Trimmed(record, 7, 38);
    std::string street = Trimmed(record, 39, 62);
    std::string city, vatN, period;
    TMoney franchTO;
    std::int32_t farmer = 0;
    if (type == dtVatList) {
        city = Trimmed(record, 63, 89);
        vatN = NormalizeVatNumber(Trimmed(record, 91, 100));
        franchTO = Cents(record, 101, 110);
        farmer = ReadInt32Field(Text(record, 111, 120));
        period = Text(record, 122, 125);
    } else {
        city = Trimmed(record, 63, 90);
        vatN = NormalizeVatNumber(Trimmed(record, 93, 102));
        period = Prefixed('3', Columns(record, 119, 123));
    }
    ctx.SetStatus("BE" + vatN);
    TDeclObj& d = ctx.DeclList.FindOrAddCode(period + vatN);
    d.DclVatN = vatN;
    d.DclName = std::move(name);
    d.DclStrt = std::move(street);
    d.DclCity = std::move(city);
    d.DclPeri = std::move(period);
    d.FranchTO = franchTO;
    d.Farmer = farmer;
    decl = &d;
}

void ReadDetail(std::string_view record, TDeclType type, TDeclObj& decl) {
    if (type == dtVatList) {
        std::string vatN = NormalizeVatNumber(Trimmed(record, 91, 100));
        if (vatN == "0000000000")
            return;
        decl.Declaration.UpdateDetail("BE", vatN, "", "", Cents(record, 101, 110),
                                      Cents(record, 111, 120));
        return;
    }
    std::string_view field = Columns(record, 119, 123);
    std::string period = Prefixed(TrimControl(field).empty() ? ' ' : '3', field);
    decl.Declaration.UpdateDetail(Text(record, 91, 92), Trimmed(record, 93, 104), period,
                                  Text(record, 105, 105), TMoney(), Cents(record, 106, 118));
}

} // namespace

void ReadRecord(std::istream& in, std::string& record) {
    record.resize(kRecordLength);
    in.read(record.data(), static_cast<std::streamsize>(kRecordLength));
    auto n = static_cast<std::size_t>(in.gcount());
    std::size_t skip = 0;
    while (skip < n && static_cast<unsigned char>(record[skip]) < 32)
        ++skip;
    record.erase(0, skip);
    n -= skip;
    record.resize(n);
    if (n < kRecordLength && in) {
        record.resize(kRecordLength);
        in.read(record.data() + n, static_cast<std::streamsize>(kRecordLength - n));
        record.resize(n + static_cast<std::size_t>(in.gcount()));
    }
}

bool ReadListing(std::istream& in, TReaderContext& ctx) {
    std::string record;
    ReadRecord(in, record);

    if (StartsWith(TrimControl(record), "<?xml")) {
        in.clear();
        in.seekg(0);
        return ReadXmlListing(in, ctx);
    }

    if (StartsWith(record, "555555")) {
        TSenderProfile& profile = ctx.Profile;
        if (profile.ExpName.empty()) {
            profile.ExpName = Trimmed(record, 7, 38);
            profile.ExpStrt = Trimmed(record, 39, 62);
            profile.ExpCity = Trimmed(record, 63, 89);
        }
        std::int32_t listNumber = ReadInt32Field(Text(record, 101, 110));
        std::int32_t intraNumber = ReadInt32Field(Text(record, 119, 124));
        if (ctx.DeclType == dtVatList && listNumber == 0)
            return false;
        if (ctx.DeclType == dtVatIntra && intraNumber == 0)
            return false;
        if (ctx.DeclType == dtUnknown) {
            if (listNumber > 0)
                ctx.DeclType = dtVatList;
            else if (intraNumber > 0)
                ctx.DeclType = dtVatIntra;
            else
                return false;
        }
        ReadRecord(in, record);
    } else if (StartsWith(record, "000000")) {
        if (ctx.DeclType == dtVatList && !ColumnIs(record, 121, 'E'))
            return false;
        if (ctx.DeclType == dtVatIntra && !ColumnIs(record, 124, 'E'))
            return false;
        if (ctx.DeclType == dtUnknown) {
            if (ColumnIs(record, 121, 'E'))
                ctx.DeclType = dtVatList;
            else if (ColumnIs(record, 124, 'E'))
                ctx.DeclType = dtVatIntra;
            else
                return false;
        }
    } else {
        return false;
    }

    if (!ctx.ConfirmSenderData())
        return false;

    const TDeclType type = ctx.DeclType;
    while (StartsWith(record, "000000")) {
        TDeclObj* decl = nullptr;
        ReadDeclarant(record, type, decl, ctx);
        ReadRecord(in, record);
        while (!StartsWith(record, "999999")) {
            // The file ended inside the declarant's detail records: not a valid file, but
            // what was stored so far stays.
            if (record.empty())
                return false;
            ReadDetail(record, type, *decl);
            ReadRecord(in, record);
        }
        ReadRecord(in, record);
    }
    return true;
}

bool ReadListingFile(const std::string& fileName, TReaderContext& ctx) {
    auto buffer = std::make_unique<char[]>(1 << 20);
    std::ifstream in;
    in.rdbuf()->pubsetbuf(buffer.get(), 1 << 20);
    in.open(fileName, std::ios::binary);
    if (!in)
        RaiseCannotOpen(fileName, errno);
    return ReadListing(in, ctx);
}

} // namespace lisvert
