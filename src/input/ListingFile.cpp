#include "input/ListingFile.h"

#include "input/DetailAdder.h"
#include "input/FieldDecoders.h"
#include "input/FileReadBuffer.h"
#include "input/Refusal.h"
#include "input/XmlListing.h"
#include "model/Errors.h"
#include "model/Text.h"
#include "model/Tr.h"
#include "model/Tuning.h"

#include <cerrno>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lisvert {

namespace {

// A field of a record: columns From to To, 1-based and inclusive.
struct TColumns {
    std::size_t From, To;
};

// Record codes, in columns 1 to 6.
constexpr std::string_view kSenderRecord = "555555";
constexpr std::string_view kDeclarantRecord = "000000";
constexpr std::string_view kDeclarantEndRecord = "999999";

// The sender record, the same in both listing types. Its declaration counts tell the type.
struct {
    TColumns Name{7, 38}, Street{39, 62}, City{63, 89};
    TColumns ClientListingCount{101, 110}, IntraListingCount{119, 124};
} constexpr kSenderLayout;

// A declarant record. An "E" in the listing's mark column tells the listing type of a file
// without sender record. The intra-community period is the quarter digit and the year, "3"
// put in front.
struct TDeclarantLayout {
    TColumns Name, Street, City, VatNumber;
    TColumns FranchTO, Farmer; // client listing only
    TColumns Period;
    std::size_t ListingMark;
};
// clang-format off
constexpr TDeclarantLayout kClientListingDeclarant{
    .Name = {7, 38}, .Street = {39, 62}, .City = {63, 89}, .VatNumber = {91, 100},
    .FranchTO = {101, 110}, .Farmer = {111, 120}, .Period = {122, 125}, .ListingMark = 121};
constexpr TDeclarantLayout kIntraDeclarant{
    .Name = {7, 38}, .Street = {39, 62}, .City = {63, 90}, .VatNumber = {93, 102},
    .FranchTO = {}, .Farmer = {}, .Period = {119, 123}, .ListingMark = 124};
// clang-format on
constexpr char kListingMark = 'E';

// A client of a client listing.
struct {
    TColumns VatNumber{91, 100}, Trnovr{101, 110}, Amount{111, 120};
} constexpr kClientLayout;

// A customer of an intra-community listing; a period is the quarter digit and the year.
struct {
    TColumns Country{91, 92}, VatNumber{93, 104}, Code{105, 105}, Amount{106, 118};
    TColumns Period{119, 123};
} constexpr kIntraClientLayout;

// The columns of a raw record, clipped to what exists.
std::string_view Columns(std::string_view record, TColumns field) {
    if (field.From > record.size())
        return {};
    return record.substr(field.From - 1, std::min(field.To, record.size()) - (field.From - 1));
}

std::string Text(std::string_view record, TColumns field) {
    return Cp1252ToUtf8(Columns(record, field));
}

std::string Trimmed(std::string_view record, TColumns field) {
    return Cp1252ToUtf8(TrimControl(Columns(record, field)));
}

bool StartsWith(std::string_view record, std::string_view code) {
    return record.substr(0, code.size()) == code;
}

bool HasListingMark(std::string_view record, const TDeclarantLayout& layout) {
    return record.size() >= layout.ListingMark && record[layout.ListingMark - 1] == kListingMark;
}

// One character followed by the decoded field.
std::string Prefixed(char first, std::string_view field) {
    std::string text(1, first);
    text += Cp1252ToUtf8(field);
    return text;
}

// Where a field stands, for a refusal: its columns and what it holds.
std::string FieldText(TColumns field, const std::string& what) {
    if (field.From == field.To)
        return FormatText(Tr("Input", "kolom %1 (%2)"), {std::to_string(field.From), what});
    return FormatText(Tr("Input", "kolommen %1-%2 (%3)"),
                      {std::to_string(field.From), std::to_string(field.To), what});
}

// The amount fields, named in refusals.
enum class TAmountField { Turnover, VatAmount, Amount, DeclarantTurnover };

std::string AmountFieldName(TAmountField what) {
    switch (what) {
    case TAmountField::Turnover:
        return Tr("Input", "omzet");
    case TAmountField::VatAmount:
        return Tr("Input", "btw-bedrag");
    case TAmountField::Amount:
        return Tr("Input", "bedrag");
    case TAmountField::DeclarantTurnover:
        break;
    }
    return Tr("Input", "omzet van de aangever");
}

// An amount field in cents; a field that is no amount refuses the file.
TMoney Cents(std::string_view record, std::uint64_t number, TColumns field, TAmountField what) {
    const std::string text = Text(record, field);
    std::optional<std::int64_t> cents = DecodeAmount(text);
    std::int64_t count = 0;
    if (!cents)
        RefuseValue(RecordPlace(number), FieldText(field, AmountFieldName(what)), text,
                    CentsAmountExpected());
    if (__builtin_mul_overflow(*cents, TMoney::kScale, &count))
        RefuseValue(RecordPlace(number), FieldText(field, AmountFieldName(what)), text,
                    Tr("Input", "een bedrag van hoogstens 922337203685477 cent"));
    return TMoney::FromCount(count);
}

TDetlList& ReadDeclarant(std::string_view record, std::uint64_t number, TDeclType type,
                         TReaderContext& ctx) {
    const TDeclarantLayout& layout = type == dtVatList ? kClientListingDeclarant : kIntraDeclarant;
    TDeclarationHeader header;
    header.VatN = NormalizeVatNumber(Trimmed(record, layout.VatNumber));
    header.Name = Trimmed(record, layout.Name);
    header.Street = Trimmed(record, layout.Street);
    header.City = Trimmed(record, layout.City);
    if (type == dtVatList) {
        header.Period = Text(record, layout.Period);
        header.FranchTO = Cents(record, number, layout.FranchTO, TAmountField::DeclarantTurnover);
        const std::string farmer = Text(record, layout.Farmer);
        std::optional<std::int32_t> value = DecodeNumber(farmer);
        if (!value)
            RefuseValue(RecordPlace(number), FieldText(layout.Farmer, Tr("Input", "landbouwer")),
                        farmer, Tr("Input", "een geheel getal"));
        header.Farmer = *value;
    } else {
        header.Period = Prefixed('3', Columns(record, layout.Period));
    }
    return StoreDeclaration(ctx, std::move(header));
}

// Decodes a detail record; false for a client listing's client without VAT number, which is
// left out.
bool DecodeDetail(std::string_view record, std::uint64_t number, TDeclType type,
                  TDecodedDetail& detail) {
    if (type == dtVatList) {
        const auto& layout = kClientLayout;
        std::string vatN = NormalizeVatNumber(Trimmed(record, layout.VatNumber));
        if (vatN == kEmptyVatNumber)
            return false;
        detail.Set("BE", vatN, "", "", Cents(record, number, layout.Trnovr, TAmountField::Turnover),
                   Cents(record, number, layout.Amount, TAmountField::VatAmount));
        return true;
    }
    const auto& layout = kIntraClientLayout;
    std::string_view field = Columns(record, layout.Period);
    std::string period = Prefixed(TrimControl(field).empty() ? ' ' : '3', field);
    detail.Set(Text(record, layout.Country), Trimmed(record, layout.VatNumber), period,
               Text(record, layout.Code), TMoney(),
               Cents(record, number, layout.Amount, TAmountField::Amount));
    return true;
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

namespace {

// Tells a file written in UTF-8 from one in Windows-1252: every byte above ASCII in it is part
// of a well-formed UTF-8 sequence, and there is at least one.
class TUtf8Watch {
public:
    void Look(std::string_view record) {
        if (IsAscii(record))
            return;
        (IsValidUtf8(record) ? Utf8_ : Other_) = true;
    }
    bool LooksUtf8() const { return Utf8_ && !Other_; }

private:
    bool Utf8_ = false, Other_ = false;
};

// The records of a file in turn, counted from 1 as a refusal names them.
class TRecordReader {
public:
    explicit TRecordReader(std::istream& in) : In_(in) {}

    const std::string& Next() {
        ReadRecord(In_, Record_);
        ++Number_;
        Watch_.Look(Record_);
        return Record_;
    }
    const std::string& Record() const { return Record_; }
    std::uint64_t Number() const { return Number_; }
    const TUtf8Watch& Watch() const { return Watch_; }

private:
    std::istream& In_;
    std::string Record_;
    std::uint64_t Number_ = 0;
    TUtf8Watch Watch_;
};

[[noreturn]] void RefuseUtf8() {
    RefuseFile(Tr("Input", "het bestand is UTF-8; verwacht wordt Windows-1252"));
}

bool ReadListingRecords(std::istream& in, TReaderContext& ctx) {
    TRecordReader records(in);
    records.Next();
    const std::string& record = records.Record();

    // An XML listing: its declaration, or without one its first tag, after blanks and a
    // byte-order mark.
    std::string_view head = TrimControl(record);
    const bool byteOrderMark = head.starts_with(kUtf8Bom);
    if (byteOrderMark)
        head = TrimControl(head.substr(kUtf8Bom.size()));
    if (head.starts_with('<')) {
        in.clear();
        in.seekg(0);
        return ReadXmlListing(in, ctx);
    }
    if (record.empty())
        RefuseFile(Tr("Input", "het bestand is leeg"));
    if (byteOrderMark)
        RefuseUtf8();

    if (StartsWith(record, kSenderRecord)) {
        TSenderProfile& profile = ctx.Profile;
        if (profile.ExpName.empty()) {
            profile.ExpName = Trimmed(record, kSenderLayout.Name);
            profile.ExpStrt = Trimmed(record, kSenderLayout.Street);
            profile.ExpCity = Trimmed(record, kSenderLayout.City);
        }
        // Only a type test: a field that is no number counts no listings.
        std::int32_t listNumber = ReadInt32Field(Text(record, kSenderLayout.ClientListingCount));
        std::int32_t intraNumber = ReadInt32Field(Text(record, kSenderLayout.IntraListingCount));
        if (ctx.DeclType == dtVatList && listNumber == 0)
            RefuseListingType(intraNumber > 0 ? dtVatIntra : dtUnknown, dtVatList);
        if (ctx.DeclType == dtVatIntra && intraNumber == 0)
            RefuseListingType(listNumber > 0 ? dtVatList : dtUnknown, dtVatIntra);
        if (ctx.DeclType == dtUnknown) {
            if (listNumber > 0)
                ctx.DeclType = dtVatList;
            else if (intraNumber > 0)
                ctx.DeclType = dtVatIntra;
            else
                RefuseFile(Tr("Input", "het afzenderrecord telt geen aangiftes: kolommen "
                                       "101-110 (klantenlisting) en 119-124 (intracommunautaire "
                                       "opgave) geven geen getal groter dan 0"));
        }
        records.Next();
    } else if (StartsWith(record, kDeclarantRecord)) {
        const bool listMark = HasListingMark(record, kClientListingDeclarant);
        const bool intraMark = HasListingMark(record, kIntraDeclarant);
        if (ctx.DeclType == dtVatList && !listMark)
            RefuseListingType(intraMark ? dtVatIntra : dtUnknown, dtVatList);
        if (ctx.DeclType == dtVatIntra && !intraMark)
            RefuseListingType(listMark ? dtVatList : dtUnknown, dtVatIntra);
        if (ctx.DeclType == dtUnknown) {
            if (listMark)
                ctx.DeclType = dtVatList;
            else if (intraMark)
                ctx.DeclType = dtVatIntra;
            else
                RefuseFile(Tr("Input", "het eerste aangeverrecord heeft geen \"E\" in kolom 121 "
                                       "(klantenlisting) of 124 (intracommunautaire opgave)"));
        }
    } else {
        if (records.Watch().LooksUtf8())
            RefuseUtf8();
        RefuseValue(RecordPlace(1), FieldText({1, 6}, Tr("Input", "recordcode")),
                    Cp1252ToUtf8(Columns(record, {1, 6})),
                    Tr("Input", "555555 (afzender) of 000000 (aangever)"));
    }

    if (!ctx.ConfirmSenderData())
        return false;

    try {
        const TDeclType type = ctx.DeclType;
        TClientSorter sorter;
        while (StartsWith(record, kDeclarantRecord)) {
            const std::uint64_t declarant = records.Number();
            TDetlList& details = ReadDeclarant(record, declarant, type, ctx);
            sorter.Before(details); // a declarant that comes again
            TDetailAdder adder(details);
            adder.AddWhile([&] {
                records.Next();
                while (!StartsWith(record, kDeclarantEndRecord)) {
                    if (record.empty())
                        RefuseFile(FormatText(Tr("Input", "het eindrecord 999999 ontbreekt: het "
                                                          "bestand houdt op binnen de klanten "
                                                          "van de aangever (%1)"),
                                              {RecordPlace(declarant)}));
                    if (DecodeDetail(record, records.Number(), type, adder.Next()))
                        adder.Commit();
                    records.Next();
                }
            });
            // The declarant's clients sorted in now, beside the next declarant's reading: the
            // table of their new codes goes while the next one's is built.
            sorter.Sort(details);
            records.Next();
        }
        sorter.Wait();
    } catch (const EInvalidListing&) {
        // Columns out of step, as a file written in UTF-8 gives them.
        if (records.Watch().LooksUtf8())
            RefuseUtf8();
        throw;
    }
    // Records after the last group are not read; a file that is UTF-8 shows it in its names.
    if (records.Watch().LooksUtf8())
        RefuseUtf8();
    return true;
}

} // namespace

bool ReadListing(std::istream& in, TReaderContext& ctx) {
    // The lists collect the codes of the file unsorted; they are sorted as the file's model is
    // taken into the run's.
    return ReadWholeOrNothing(ctx,
                              [&in](TReaderContext& own) { return ReadListingRecords(in, own); });
}

bool ReadListingFile(const std::string& fileName, TReaderContext& ctx,
                     TFileFingerprint* fingerprint) {
    TFileReadBuffer buffer;
    if (!buffer.Open(fileName))
        RaiseCannotOpen(fileName, errno);
    buffer.OnBlock = ctx.OnFileRead;
    std::istream in(&buffer);
    // A break-off thrown by OnBlock must leave the stream, not set its badbit.
    in.exceptions(std::ios::badbit);
    const bool read = ReadListing(in, ctx);
    if (read && fingerprint)
        *fingerprint = buffer.Fingerprint();
    return read;
}

} // namespace lisvert
