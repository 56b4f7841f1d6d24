#include "output/IntervatDocument.h"

#include "model/Submission.h"
#include "model/Text.h"
#include "model/TextForms.h"
#include "model/Tuning.h"
#include "model/WorkBeside.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <vector>

namespace lisvert {

namespace {

struct TAttr {
    std::string_view Name;
    std::string_view Value;
};

// Builds the text form line by line into a buffer that goes to the sink in large pieces; without
// a sink it keeps the whole text for TakeText.
class TDocWriter {
public:
    explicit TDocWriter(TByteSink& sink) : Sink_(&sink) { Buf_.reserve(kFlushAt + 4096); }
    explicit TDocWriter(std::size_t expected) { Buf_.reserve(expected); }

    std::string TakeText() { return std::move(Buf_); }

    // Text made by another writer.
    void Append(std::string_view text) {
        Finish();
        Sink_->Write(text);
    }

    void Declaration() { Buf_ += "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"; }

    // A start tag on its own line; depth 0 is the root, at two blanks.
    void Open(int depth, std::string_view name, std::initializer_list<TAttr> attrs = {}) {
        StartTag(depth, name, attrs);
        Buf_ += ">\r\n";
        MaybeFlush();
    }

    void Close(int depth, std::string_view name) {
        Indent(depth);
        Buf_ += "</";
        Buf_ += name;
        Buf_ += ">\r\n";
        MaybeFlush();
    }

    // An element without children: text between the tags, or an empty-element tag when the
    // text holds nothing but blanks and control characters.
    void Leaf(int depth, std::string_view name, std::string_view text,
              std::initializer_list<TAttr> attrs = {}) {
        StartTag(depth, name, attrs);
        if (TrimControl(text).empty()) {
            Buf_ += "/>\r\n";
        } else {
            Buf_ += '>';
            AppendText(text);
            Buf_ += "</";
            Buf_ += name;
            Buf_ += ">\r\n";
        }
        MaybeFlush();
    }

    void Finish() {
        if (!Buf_.empty())
            Sink_->Write(Buf_);
        Buf_.clear();
    }

    // Whole lines put together elsewhere, in the form the calls above give.
    void Lines(std::string_view text) {
        Buf_ += text;
        MaybeFlush();
    }

    // Text that AppendText copies as it is and that Leaf does not make an empty element of:
    // ASCII without markup, blanks or control characters, and not empty.
    static bool IsPlain(std::string_view text) {
        for (char ch : text) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte <= ' ' || kByteForms[byte] != TByteForm::AsHeld)
                return false;
        }
        return !text.empty();
    }

private:
    static constexpr std::size_t kFlushAt = tuning::kDocumentFlushBytes;

    void Indent(int depth) { Buf_.append(static_cast<std::size_t>(depth + 1) * 2, ' '); }

    void StartTag(int depth, std::string_view name, std::initializer_list<TAttr> attrs) {
        Indent(depth);
        Buf_ += '<';
        Buf_ += name;
        for (const TAttr& attr : attrs) {
            if (attr.Value.empty())
                continue;
            Buf_ += ' ';
            Buf_ += attr.Name;
            Buf_ += "=\"";
            AppendText(attr.Value);
            Buf_ += '"';
        }
    }

    // Escapes UTF-8 text and writes it in ISO-8859-1, each character as WrittenBytes gives it:
    // the plain form of what only Windows-1252 holds, "?" for control characters (C0 ones make
    // the document unreadable, C1 ones would reach INTERVAT as controls) and for what neither
    // code page holds. Plain ASCII is copied in runs.
    void AppendText(std::string_view text) {
        std::size_t pos = 0;
        std::size_t run = 0; // start of the plain ASCII bytes not yet copied
        while (pos < text.size()) {
            if (kByteForms[static_cast<unsigned char>(text[pos])] == TByteForm::AsHeld) {
                ++pos;
                continue;
            }
            Buf_.append(text, run, pos - run);
            // The published schema has no way to hold a line break in a name or address: CR LF
            // is one blank, as a lone CR or LF.
            if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
                ++pos;
            AppendEscaped(WrittenBytes(NextCodePoint(text, pos)));
            run = pos;
        }
        Buf_.append(text, run, pos - run);
    }

    // ISO-8859-1 bytes with markup escaped; a plain form may hold a quote, "<" or ">".
    void AppendEscaped(std::string_view bytes) {
        for (char byte : bytes) {
            switch (byte) {
            case '&':
                Buf_ += "&amp;";
                break;
            case '<':
                Buf_ += "&lt;";
                break;
            case '>':
                Buf_ += "&gt;";
                break;
            case '"':
                Buf_ += "&quot;";
                break;
            default:
                Buf_ += byte;
                break;
            }
        }
    }

    void MaybeFlush() {
        if (Sink_ && Buf_.size() >= kFlushAt) {
            Sink_->Write(Buf_);
            Buf_.clear();
        }
    }

    TByteSink* Sink_ = nullptr;
    std::string Buf_;
};

// The town of a postcode-and-town text as written: the characters after the postcode, at most
// 32 of them both as held and as written (a plain form such as "..." counts in full), cut of
// blanks and control characters at both ends.
std::string WrittenTown(std::string_view city) {
    const std::string town = CharSubstr(city, kPostcodeLength);
    return std::string(TrimControl(CutForWriting(town, 32)));
}

void WritePeriod(TDocWriter& w, int depth, std::string_view name, std::string_view period) {
    w.Open(depth, name);
    for (const auto& [part, text] : PeriodParts(period))
        w.Leaf(depth + 1, part, text);
    w.Close(depth, name);
}

// The submission's header: who sends it, and the reference of this submission.
void WriteRepresentative(TDocWriter& w, const TSenderProfile& p, std::int32_t ctrlRef) {
    w.Open(1, "ns2:Representative");
    w.Leaf(2, "RepresentativeID", p.ExpVatN, {{"issuedBy", "BE"}, {"identificationType", "NVAT"}});
    w.Leaf(2, "Name", p.ExpName);
    w.Leaf(2, "Street", p.ExpStrt);
    w.Leaf(2, "PostCode", CityPostcode(p.ExpCity));
    w.Leaf(2, "City", WrittenTown(p.ExpCity));
    w.Leaf(2, "CountryCode", "BE");
    w.Leaf(2, "EmailAddress", p.ExpMail);
    w.Leaf(2, "Phone", CleanPhone(p.ExpPhon));
    w.Close(1, "ns2:Representative");
    w.Leaf(1, "ns2:RepresentativeReference", RepresentativeReference(p.ExpVatN, ctrlRef));
}

void WriteDeclarant(TDocWriter& w, const TDeclObj& decl) {
    w.Open(2, "ns2:Declarant");
    w.Leaf(3, "VATNumber", TrimControl(StripVatNumber(decl.DclVatN)));
    w.Leaf(3, "Name", decl.DclName);
    w.Leaf(3, "Street", decl.DclStrt);
    w.Leaf(3, "PostCode", CityPostcode(decl.DclCity));
    w.Leaf(3, "City", WrittenTown(decl.DclCity));
    w.Leaf(3, "CountryCode", "BE");
    w.Close(2, "ns2:Declarant");
}

// The lines of one client, put together in a buffer of their own.
class TClientLines {
public:
    template <std::size_t N> void Put(const char (&literal)[N]) {
        std::memcpy(At_, literal, N - 1);
        At_ += N - 1;
    }
    void Put(std::string_view text) {
        std::memcpy(At_, text.data(), text.size());
        At_ += text.size();
    }
    void Put(int number) { At_ = std::to_chars(At_, At_ + 16, number).ptr; }
    std::string_view Text() const { return {Bytes_, static_cast<std::size_t>(At_ - Bytes_)}; }

    // Room for every literal below with the longest texts that WriteClientAtOnce takes.
    static constexpr std::size_t kMaxText = 32;

private:
    char Bytes_[512];
    char* At_ = Bytes_;
};

// A client without a correcting period whose texts are all plain (nearly every one) in one
// piece: the bytes that the Open, Leaf and Close of WriteClient give, in far fewer steps. code
// is the intra-community code as written. False, with nothing written, for any other client.
bool WriteClientAtOnce(TDocWriter& w, const TDetlObj& detail, std::string_view code, int sequence,
                       bool clientListing) {
    constexpr std::size_t kMax = TClientLines::kMaxText;
    const std::string_view vat = detail.DetVatN, country = detail.DetCtry;
    if (vat.size() > kMax || country.size() > kMax || !TDocWriter::IsPlain(vat) ||
        !TDocWriter::IsPlain(country))
        return false;
    if (!clientListing && (code.size() > kMax || !TDocWriter::IsPlain(code)))
        return false;
    TClientLines lines;
    lines.Put(clientListing ? std::string_view("      <ns2:Client SequenceNumber=\"")
                            : std::string_view("      <ns2:IntraClient SequenceNumber=\""));
    lines.Put(sequence);
    lines.Put("\">\r\n        <ns2:CompanyVATNumber issuedBy=\"");
    lines.Put(country);
    lines.Put("\">");
    lines.Put(vat);
    lines.Put("</ns2:CompanyVATNumber>\r\n");
    if (clientListing) {
        lines.Put("        <ns2:TurnOver>");
        lines.Put(FormatCentsAsEuros(detail.Trnovr));
        lines.Put("</ns2:TurnOver>\r\n        <ns2:VATAmount>");
        lines.Put(FormatCentsAsEuros(detail.Amount));
        lines.Put("</ns2:VATAmount>\r\n      </ns2:Client>\r\n");
    } else {
        lines.Put("        <ns2:Code>");
        lines.Put(code);
        lines.Put("</ns2:Code>\r\n        <ns2:Amount>");
        lines.Put(FormatCentsAsEuros(detail.Amount));
        lines.Put("</ns2:Amount>\r\n      </ns2:IntraClient>\r\n");
    }
    w.Lines(lines.Text());
    return true;
}

void WriteClient(TDocWriter& w, const TDetlObj& detail, int sequence, TDeclType type) {
    const bool clientListing = IsClientListing(type);
    const std::string_view code = WrittenCode(detail);
    const bool correcting = HasCorrectingPeriod(type, detail);
    if (!correcting && WriteClientAtOnce(w, detail, code, sequence, clientListing))
        return;
    const char* client = clientListing ? "ns2:Client" : "ns2:IntraClient";
    char number[16];
    const char* end = std::to_chars(number, number + sizeof number, sequence).ptr;
    w.Open(2, client, {{"SequenceNumber", std::string_view(number, end - number)}});
    w.Leaf(3, "ns2:CompanyVATNumber", detail.DetVatN, {{"issuedBy", detail.DetCtry}});
    if (clientListing) {
        w.Leaf(3, "ns2:TurnOver", FormatCentsAsEuros(detail.Trnovr));
        w.Leaf(3, "ns2:VATAmount", FormatCentsAsEuros(detail.Amount));
    } else {
        w.Leaf(3, "ns2:Code", code);
        w.Leaf(3, "ns2:Amount", FormatCentsAsEuros(detail.Amount));
        if (correcting)
            WritePeriod(w, 3, "ns2:CorrectingPeriod", detail.DetPeri);
    }
    w.Close(2, client);
}

// Clients are formatted in runs. In a declaration of enough runs every second run is formatted
// ahead, beside this thread while it formats the others and writes: the two cores share the
// document's largest part. The text is the same.
using tuning::kClientRun;

void WriteClients(TDocWriter& w, const TDetlList& details, const std::vector<int>& leftOut,
                  TDeclType type) {
    const int count = details.Count();
    const int runs = (count + kClientRun - 1) / kClientRun;
    auto format = [&](TDocWriter& into, int run) {
        const int from = run * kClientRun;
        // Numbered among the clients that are written.
        int sequence =
            from - static_cast<int>(std::lower_bound(leftOut.begin(), leftOut.end(), from) -
                                    leftOut.begin());
        details.ForEachIn(from, std::min(count, from + kClientRun),
                          [&](std::string_view, const TDetlObj& detail) {
                              if (!IsLeftOut(type, detail))
                                  WriteClient(into, detail, ++sequence, type);
                          });
    };
    if (runs < tuning::kFormatBesideRuns) {
        for (int run = 0; run < runs; ++run)
            format(w, run);
        return;
    }

    THandOff<std::string> ready(tuning::kRunsAhead); // the odd runs, in order
    // Declared last: on the way out it is stopped and joined before what it uses goes.
    TTaskBeside ahead([&](std::stop_token stop) {
        THandOff<std::string>::TClosing done(ready);
        for (int run = 1; run < runs; run += 2) {
            TDocWriter text(tuning::kRunTextReserve);
            format(text, run);
            if (!ready.Put(text.TakeText(), stop))
                return;
        }
    });
    for (int run = 0; run < runs; ++run) {
        if (run % 2 == 0) {
            format(w, run);
            continue;
        }
        std::optional<std::string> text = ready.Take();
        if (!text) {
            ahead.Wait(); // throws what the formatting failed with
            throw std::logic_error("a run of clients went missing");
        }
        w.Append(*text);
    }
    ahead.Wait();
}

// One declaration: its listing element with the sums, the declarant, the period, the clients.
void WriteListing(TDocWriter& w, const TDeclObj& decl, int sequence, TDeclType type) {
    const bool clientListing = IsClientListing(type);
    std::vector<int> leftOut;
    const TListedSums listed = ListedSums(type, decl.Declaration, &leftOut);
    const char* listing = clientListing ? "ns2:ClientListing" : "ns2:IntraListing";
    const std::string seq = std::to_string(sequence);
    const std::string clients = std::to_string(listed.Listed);
    if (clientListing)
        w.Open(1, listing,
               {{"SequenceNumber", seq},
                {"ClientsNbr", clients},
                {"TurnOverSum", FormatCentsAsEuros(listed.Turnover.Exact())},
                {"VATAmountSum", FormatCentsAsEuros(listed.Amount.Exact())}});
    else
        w.Open(1, listing,
               {{"SequenceNumber", seq},
                {"ClientsNbr", clients},
                {"AmountSum", FormatCentsAsEuros(listed.Amount.Exact())}});

    WriteDeclarant(w, decl);
    if (clientListing) {
        w.Leaf(2, "ns2:Period", decl.DclPeri);
        // The published schema has both in the listing's namespace, Farmer as YES or NO.
        if (decl.FranchTO != TMoney())
            w.Leaf(2, "ns2:TurnOver", FormatCentsAsEuros(decl.FranchTO));
        if (decl.Farmer != 0)
            w.Leaf(2, "ns2:Farmer", "YES");
    } else {
        WritePeriod(w, 2, "ns2:Period", decl.DclPeri);
    }

    WriteClients(w, decl.Declaration, leftOut, type);
    w.Close(1, listing);
}

} // namespace

void WriteIntervatDocument(const TIntervatInput& input, TByteSink& sink) {
    const bool clientListing = IsClientListing(input.DeclType);
    const TDeclList& list = input.DeclList;

    TDocWriter w(sink);
    w.Declaration();
    const char* root = clientListing ? "ns2:ClientListingConsignment" : "ns2:IntraConsignment";
    w.Open(
        0, root,
        {{clientListing ? "ClientListingsNbr" : "IntraListingsNbr", std::to_string(list.Count())},
         {"xmlns:ns2", clientListing ? kClientListingNamespace : kIntraListingNamespace},
         {"xmlns", kInputCommonNamespace}});
    WriteRepresentative(w, input.Profile, input.CtrlRef);

    for (int i = 0; i < list.Count(); ++i) {
        const TDeclObj& decl = list.GetDeclaration(i);
        if (input.SetStatus)
            input.SetStatus("BE" + decl.DclVatN);
        WriteListing(w, decl, i + 1, input.DeclType);
    }
    w.Close(0, root);
    w.Finish();
}

} // namespace lisvert
