/*
 * Turns an overview into CSV text and hands it to a byte sink. WriteOverviewCsv picks the columns
 * by the listing type and by whether there are VIES answers, then walks the declarations and their
 * clients in the order of the sort. Every field passes through AppendField, which guards against
 * formulas and adds quotes; a declaration's own fields are joined once and repeated on its lines.
 * The writer gathers lines in a buffer and passes them on in large pieces, so a last Flush has to
 * send what remains.
 */
#include "app/OverviewCsv.h"

#include "model/Text.h"
#include "model/TextForms.h"

#include <algorithm>
#include <vector>

namespace lisvert {

// Takes the text with a decimal point from FormatCentsAsEuros and swaps that one character for a
// comma: 1234.56 becomes 1234,56. The position is used without a test, so the formatter has to
// write a point for whole euros too.
std::string CsvEuros(TMoney cents) {
    std::string text = FormatCentsAsEuros(cents);
    text[text.find('.')] = ',';
    return text;
}

namespace {

// Collects lines and hands them to the sink in large pieces.
class TCsvWriter {
public:
    explicit TCsvWriter(TByteSink& sink) : Sink_(sink) {}

    // A field after those already on the line.
    void Field(std::string_view text) {
        // First_ tells whether a separator is due; the buffer cannot, since it also holds earlier
        // lines and the byte-order mark.
        if (!First_)
            Buffer_ += ';';
        First_ = false;
        AppendField(Buffer_, text);
    }
    // Fields already joined by semicolons and quoted where needed.
    void Fields(std::string_view joined) {
        if (!First_)
            Buffer_ += ';';
        First_ = false;
        Buffer_ += joined;
    }
    void EndLine() {
        Buffer_ += "\r\n";
        First_ = true;
        // Tested only at a line's end, so a piece handed over here always stops between two lines.
        if (Buffer_.size() >= kFlushSize)
            Flush();
    }
    void Flush() {
        Sink_.Write(Buffer_);
        Buffer_.clear();
    }
    void Raw(std::string_view bytes) { Buffer_ += bytes; }

    // Names come from input files: a text that a spreadsheet would run as a formula gets an
    // apostrophe in front, which the spreadsheet shows as plain text. Amounts stay numbers.
    static bool LooksLikeFormula(std::string_view text) {
        if (text.empty())
            return false;
        switch (text.front()) {
        case '=':
        case '+':
        case '@':
        case '\t':
        case '\r':
            return true;
        // A minus passes only when nothing but digits, commas and points follows: -12,50 stays a
        // number, while -A1 and a lone minus get the apostrophe.
        case '-':
            return text.size() == 1 || !std::all_of(text.begin() + 1, text.end(), [](char c) {
                       return (c >= '0' && c <= '9') || c == ',' || c == '.';
                   });
        default:
            return false;
        }
    }

    static void AppendField(std::string& out, std::string_view text) {
        // The guarded text starts with an apostrophe, which is no formula sign, so the call goes
        // one level deep and there still gets quotes where needed: =A1;B1 is written as "'=A1;B1".
        if (LooksLikeFormula(text)) {
            std::string guarded = "'" + std::string(text);
            AppendField(out, guarded);
            return;
        }
        if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
            out += text;
            return;
        }
        out += '"';
        for (char c : text) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    TByteSink& Sink_;
    std::string Buffer_;
    bool First_ = true;
};

std::string_view ViesWord(const TOverviewWords& words, TClientVatStatus status) {
    switch (status) {
    case TClientVatStatus::Valid:
        return words.ViesValid;
    case TClientVatStatus::Invalid:
        return words.ViesInvalid;
    case TClientVatStatus::NotAnswered:
        return words.ViesNotAnswered;
    case TClientVatStatus::NotAskable:
        return words.ViesNotAskable;
    }
    // Reached only by a value outside the enumeration; the field then stays empty.
    return {};
}

} // namespace

// Goes the same way as the export's own fields, so a text that looks like a formula gets its
// apostrophe here too.
std::string CsvField(std::string_view text) {
    std::string field;
    TCsvWriter::AppendField(field, text);
    return field;
}

void WriteOverviewCsv(const TOverview& overview, const TOverviewWords& words, TByteSink& sink) {
    const bool clientListing = overview.ClientListing();
    TCsvWriter w(sink);
    w.Raw(kUtf8Bom);
    // These titles and the fields written below must agree in number and order: five shared
    // columns, three by listing type, the problem, and two for VIES.
    std::vector<const std::string*> titles = {&words.DeclarantVat, &words.DeclarantName,
                                              &words.Period, &words.ListingType, &words.ClientVat};
    if (clientListing)
        titles.insert(titles.end(), {&words.Turnover, &words.VatAmount, &words.Included});
    else
        titles.insert(titles.end(), {&words.Code, &words.Amount, &words.CorrectingPeriod});
    titles.push_back(&words.Problem);
    const bool vies = overview.HasViesAnswers();
    if (vies)
        titles.insert(titles.end(), {&words.Vies, &words.ViesName});
    for (const std::string* title : titles)
        w.Field(*title);
    w.EndLine();

    const std::string& listingType = clientListing ? words.ClientListing : words.IntraListing;
    std::string declarant;
    for (int decl : overview.DeclsInOrder()) {
        // The declaration's fields, the same on each of its lines.
        declarant.clear();
        for (const std::string& field :
             {overview.Cell(decl, -1, TOverviewColumn::VatNumber),
              overview.Cell(decl, -1, TOverviewColumn::Name),
              overview.Cell(decl, -1, TOverviewColumn::Period), listingType}) {
            if (!declarant.empty())
                declarant += ';';
            TCsvWriter::AppendField(declarant, field);
        }
        if (overview.ClientCount(decl) == 0) {
            w.Fields(declarant);
            // The first four columns are the declaration's. Empty fields fill the rest, so that
            // the line is as long as the title line: 5 of 9 without VIES, 7 of 11 with it.
            for (std::size_t i = 4; i < titles.size(); ++i)
                w.Field("");
            w.EndLine();
            continue;
        }
        for (int client : overview.ClientsInOrder(decl)) {
            const TDetlObj& detail = overview.Client(decl, client);
            w.Fields(declarant);
            w.Field(overview.Cell(decl, client, TOverviewColumn::VatNumber));
            if (clientListing) {
                w.Field(CsvEuros(detail.Trnovr));
                w.Field(CsvEuros(detail.Amount));
                w.Field(overview.IsLeftOut(decl, client) ? words.LeftOut : words.Yes);
            } else {
                w.Field(overview.Cell(decl, client, TOverviewColumn::Kind));
                w.Field(CsvEuros(detail.Amount));
                w.Field(overview.Cell(decl, client, TOverviewColumn::Period));
            }
            // Each case writes exactly one field, an empty one for no problem, so that the VIES
            // columns stay in their place.
            switch (overview.ClientProblemOf(decl, client)) {
            case TClientProblem::Refused:
                w.Field(words.Refused);
                break;
            case TClientProblem::WorthALook:
                w.Field(words.WorthALook);
                break;
            case TClientProblem::None:
                w.Field("");
                break;
            }
            if (vies) {
                const TClientVatResult* result = overview.ViesResultOf(decl, client);
                // A client without an answer has a null result and gets two empty fields.
                w.Field(result ? ViesWord(words, result->Status) : std::string_view());
                w.Field(result ? std::string_view(result->Name) : std::string_view());
            }
            w.EndLine();
        }
    }
    w.Flush();
}

} // namespace lisvert
