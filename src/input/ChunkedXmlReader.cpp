#include "input/XmlListing.h"

#include "input/DetailAdder.h"
#include "input/Refusal.h"
#include "input/XmlListingReader.h"
#include "input/XmlText.h"
#include "model/Errors.h"
#include "model/Text.h"
#include "model/Tr.h"
#include "model/Tuning.h"
#include "model/WorkBeside.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <istream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The reading of a large XML listing in pieces (ReadXmlListingInPieces): a scanner over the
// file's bytes that cuts the listings' children into pieces for the parser, in one pass or two.
namespace lisvert {

namespace {

using xml::DocumentElement;
using xml::EncodingOf;
using xml::IsXmlSpace;
using xml::kParseOptions;
using xml::LocalName;
using xml::PlaceInStream;
using xml::RefuseDocumentElement;
using xml::TXmlEncoding;
using xml::TXmlListingReader;
using xml::TypeOfRoot;

[[noreturn]] void RefuseChangedFile() {
    RefuseFile(Tr("Input", "het bestand veranderde terwijl het gelezen werd"));
}

// A set of bytes that the scanner below looks for.
using TByteSet = std::array<bool, 256>;
constexpr TByteSet ByteSet(std::string_view chars) {
    TByteSet set{};
    for (char ch : chars)
        set[static_cast<unsigned char>(ch)] = true;
    return set;
}
constexpr TByteSet kQuoteOrGt = ByteSet("\"'>"), kNameEnd = ByteSet(" \t\r\n/>");

// Reads a large listing in pieces, so that neither the whole file nor its whole tree is held:
// a scanner follows the markup down to the listings' children and cuts the text into pieces of
// whole elements, which the parser reads one at a time with the same options as a whole
// document. A listing's start tag and its own children other than its clients (declarant,
// period, ...) are collected in the first pass, so that the declaration is stored before its
// clients, as the whole document's reading does.
//
// The check: every piece parses and the elements the scanner follows are well formed, so that a
// file the parser refuses leaves no trace. Anything the scanner does not follow (a document type
// declaration, text outside the document element, a file that ends early, markup the parser
// refuses) is left to the whole document's reading, which then gives the reason. What the
// reading refuses (a value that is not what the vocabulary allows) is refused with its place, as
// the whole reading does, once the whole file is checked.
//
// When reading can change nothing outside the model before the file is known to be taken (the
// sender's confirmation asks no one and the file's sender elements are not taken over), the
// file is checked and read in one pass, into a model of its own that is handed over at the end.
// A listing is then started at its first client with the children read before it; a listing
// whose declarant or period comes after a client is read in a second pass, as below. Otherwise
// the file is read twice: the first pass checks it and collects the listings' heads, the second
// reads it.
class TChunkedXmlReader {
public:
    enum class TOutcome { Read, NotRead, Undecided };

    TChunkedXmlReader(std::istream& in, TReaderContext& ctx, std::size_t chunkBytes)
        : In_(in), Ctx_(ctx), ChunkBytes_(chunkBytes),
          Block_(std::clamp<std::size_t>(chunkBytes, 16, kBlock)), Start_(in.tellg()) {}

    TOutcome Run() {
        if (Start_ == std::istream::pos_type(-1))
            return TOutcome::Undecided;
        if (Ctx_.ConfirmsWithoutAsking && Ctx_.ConfirmsWithoutAsking() &&
            !Ctx_.Profile.ExpName.empty())
            return RunOnePass();
        // The check, then the reading.
        Checks_ = true;
        Reads_ = false;
        Ctx_.StartPass(0, 2);
        if (!Scan())
            return TOutcome::Undecided;
        CheckDocumentElement();
        return ReadingPass(Ctx_);
    }

private:
    using TKind = TXmlListingReader::TListingKind;

    // The check and the reading in one pass, into a model of the file's own.
    TOutcome RunOnePass() {
        const TDeclType typeBefore = Ctx_.DeclType;
        TOutcome outcome = TOutcome::Undecided;
        bool again = false;
        std::size_t statuses = 0;
        std::vector<bool> answers;
        ReadWholeOrNothing(Ctx_, [&](TReaderContext& staged) {
            // An adding or a sorting left unfinished ends before the model it works on goes; what
            // a sorting of a model given up failed with is of no use.
            struct TStopAdding {
                TChunkedXmlReader& Reader;
                std::optional<TDetailAdder>& Adder;
                TClientSorter& Sorter;
                ~TStopAdding() {
                    Reader.StopPiecesBeside();
                    Adder.reset();
                    try {
                        Sorter.Wait();
                    } catch (...) {
                    }
                }
            } stopAdding{*this, Adder_, Sorter_};
            // What the reading tells and asks is counted, so that a second pass does not tell
            // or ask it again.
            TReaderContext own = staged;
            own.SetStatus = [&](const std::string& text) {
                ++statuses;
                staged.SetStatus(text);
            };
            own.ConfirmSenderData = [&] {
                const bool answer = staged.ConfirmSenderData();
                answers.push_back(answer);
                return answer;
            };
            Own_ = &own;
            Checks_ = Reads_ = true;
            Ctx_.StartPass(0, 1);
            const bool scanned = Scan();
            Own_ = nullptr;
            if (!scanned) {
                Reader_.reset();
                Ctx_.DeclType = typeBefore;
                return false;
            }
            CheckDocumentElement();
            if (LateHead_) {
                Reader_.reset();
                again = true;
                return false;
            }
            if (Deferred_)
                std::rethrow_exception(Deferred_);
            FinishFile();
            Reader_.reset();
            outcome = Result_ ? TOutcome::Read : TOutcome::NotRead;
            return Result_;
        });
        if (!again)
            return outcome;
        // A second pass over the checked file: what the first one told is not told again, and
        // what it asked is answered as it was.
        TReaderContext replay = Ctx_;
        replay.SetStatus = [this, skip = statuses](const std::string& text) mutable {
            if (skip > 0)
                --skip;
            else
                Ctx_.SetStatus(text);
        };
        replay.ConfirmSenderData = [this, &answers, next = std::size_t{0}]() mutable {
            return next < answers.size() ? static_cast<bool>(answers[next++])
                                         : Ctx_.ConfirmSenderData();
        };
        return ReadingPass(replay);
    }

    // After the check: the document element names a listing of the type in force, and holds a
    // listing.
    void CheckDocumentElement() {
        std::optional<TDeclType> type = RootType();
        if (!type)
            RefuseDocumentElement(PlaceAt(RootAt_), ParserText(RootName_));
        if (Ctx_.DeclType != dtUnknown && Ctx_.DeclType != *type)
            RefuseListingType(*type, Ctx_.DeclType);
        Ctx_.DeclType = *type;
        if (Heads_.empty())
            Names_->RefuseWithoutListing();
    }

    // The reading after the check, into ctx.
    TOutcome ReadingPass(TReaderContext& ctx) {
        In_.clear();
        In_.seekg(Start_);
        Checks_ = false;
        Reads_ = true;
        Ctx_.StartPass(1, 2);
        Reader_.emplace(ctx, ParserText(RootName_));
        if (!Scan())
            RefuseChangedFile();
        FinishFile();
        Reader_.reset();
        return Result_ ? TOutcome::Read : TOutcome::NotRead;
    }

    void FinishFile() {
        Sorter_.Wait();
        pugi::xml_document tag;
        std::string text;
        bool converted = false;
        if (!Parse(RootTag_, tag, text, converted))
            RefuseChangedFile();
        Reader_->FinishFile(DocumentElement(tag));
    }

    // At the document element's start tag in the one pass: the reading begins, unless the
    // element is refused once the file is checked.
    void StartReading() {
        std::optional<TDeclType> type = RootType();
        if (!type || (Ctx_.DeclType != dtUnknown && Ctx_.DeclType != *type)) {
            Reads_ = false;
            return;
        }
        Ctx_.DeclType = *type;
        Reader_.emplace(*Own_, ParserText(RootName_));
    }

    // The listing type the document element names, if any.
    std::optional<TDeclType> RootType() const {
        return TypeOfRoot(LocalName(ParserText(RootName_)));
    }

    // A step of the reading. In the one pass a refusal waits until the whole file is checked (a
    // file the parser refuses is refused for that), and the reading stops.
    template <class TStep> void Reading(TStep step) {
        if (!Checks_) {
            step();
            return;
        }
        try {
            step();
        } catch (const EInvalidListing&) {
            Deferred_ = std::current_exception();
            Stopped_ = true;
        } catch (const EAmountRangeError&) {
            Deferred_ = std::current_exception();
            Stopped_ = true;
        }
        Reader_->SetPlaces({});
    }

    // In the one pass: the listing being read starts at its first client, or at its end, with
    // head (its start tag and the children before, up to the end of the piece) ended by its end
    // tag.
    void StartListing(const std::string& head) {
        HeadTaken_ = true;
        bool converted = false;
        if (!Parse(head, HeadDoc_, HeadText_, converted) || !DocumentElement(HeadDoc_)) {
            // Not as the check has it: left to the second pass.
            LateHead_ = true;
            Reads_ = false;
            return;
        }
        HeadListing_ = DocumentElement(HeadDoc_);
        SetPlaces(HeadText_, converted, 0, &Heads_.back());
        // Within the reading of a piece a refusal goes to that piece's step.
        Details_ = Reader_->StartListing(Kind_, HeadListing_);
        Reader_->SetPlaces({});
        StartAdding();
        // A declined confirmation stops the file.
        if (!Details_)
            Stopped_ = true;
    }

    static constexpr std::size_t kBlock = tuning::kReadBlockBytes;
    static constexpr std::size_t npos = std::string::npos;

    // A listing's start tag, its children other than its clients and its end tag, with where
    // each part stands in the file.
    struct THead {
        std::string Bytes;
        std::vector<std::pair<std::size_t, std::size_t>> Parts; // offset in Bytes, in the file

        void Add(std::size_t fileOffset, std::string_view bytes) {
            Parts.emplace_back(Bytes.size(), fileOffset);
            Bytes += bytes;
        }
        std::size_t FileOffset(std::size_t at) const {
            auto part =
                std::upper_bound(Parts.begin(), Parts.end(),
                                 std::make_pair(at, std::numeric_limits<std::size_t>::max()));
            if (part == Parts.begin())
                return 0;
            --part;
            return part->second + (at - part->first);
        }
    };

    // Reads the next block, dropping what lies before KeepFrom_; false at the end.
    bool Fill() {
        if (Eof_)
            return false;
        if (KeepFrom_ > Base_) {
            Buf_.erase(0, KeepFrom_ - Base_);
            Base_ = KeepFrom_;
        }
        std::size_t old = Buf_.size();
        Buf_.resize(old + Block_);
        In_.read(Buf_.data() + old, static_cast<std::streamsize>(Block_));
        Buf_.resize(old + static_cast<std::size_t>(In_.gcount()));
        if (Buf_.size() == old) {
            Eof_ = true;
            return false;
        }
        return true;
    }

    std::size_t End() const { return Base_ + Buf_.size(); }

    // The first place at or after from where a byte of the set stands; npos at the end.
    std::size_t FindAny(const TByteSet& set, std::size_t from) {
        for (;;) {
            for (std::size_t at = from - Base_; at < Buf_.size(); ++at)
                if (set[static_cast<unsigned char>(Buf_[at])])
                    return Base_ + at;
            from = std::max(from, End());
            if (!Fill())
                return npos;
        }
    }

    std::size_t Find(std::string_view text, std::size_t from) {
        for (;;) {
            std::size_t at = Buf_.find(text, from - Base_);
            if (at != npos)
                return Base_ + at;
            from = std::max(from, End() - std::min(End(), text.size() - 1));
            if (!Fill())
                return npos;
        }
    }

    // The byte at at; a null byte past the end of the file.
    char ByteAt(std::size_t at) {
        while (End() <= at)
            if (!Fill())
                return '\0';
        return Buf_[at - Base_];
    }

    bool StartsAt(std::size_t at, std::string_view text) {
        while (End() < at + text.size())
            if (!Fill())
                return false;
        return std::string_view(Buf_).substr(at - Base_, text.size()) == text;
    }

    std::string_view Slice(std::size_t from, std::size_t to) const {
        return std::string_view(Buf_).substr(from - Base_, to - from);
    }

    // The end of a start tag that begins at lt: its ">" outside quoted values.
    std::size_t TagEnd(std::size_t lt) {
        for (std::size_t at = lt + 1;;) {
            at = FindAny(kQuoteOrGt, at);
            if (at == npos || Buf_[at - Base_] == '>')
                return at;
            const char quote = Buf_[at - Base_]; // Buf_ may move as it fills
            at = Find(std::string_view(&quote, 1), at + 1);
            if (at == npos)
                return npos;
            ++at;
        }
    }

    // The text as the parser reads it: UTF-8, converted from Windows-1252 unless the file is
    // UTF-8.
    std::string ParserText(std::string_view bytes) const {
        if (Utf8_ || IsAscii(bytes))
            return std::string(bytes);
        return Cp1252ToUtf8(bytes);
    }

    // A name as written in the file against a name in the parser's text, letter case ignored.
    // Under a root prefix of ASCII only, a name written with other bytes is none of the names
    // looked for in either form.
    bool SameName(std::string_view written, const std::string& name) const {
        if (Utf8_ || PlainNames_)
            return written == name || CompareText(written, name) == 0;
        return CompareText(ParserText(written), name) == 0;
    }

    // The listing a child of the document element is, from its name as written.
    TKind ListingKind(const TXmlListingReader& names, std::string_view written) const {
        return Utf8_ || PlainNames_ ? names.ListingKind(written)
                                    : names.ListingKind(ParserText(written));
    }

    // Parses bytes of whole nodes; false when the parser refuses them, or (checked in the first
    // pass) for a null byte, at which the parser would stop as at the end of the text.
    // converted: the text differs from the bytes.
    bool Parse(std::string_view bytes, pugi::xml_document& doc, std::string& text,
               bool& converted) const {
        if (Checks_ && bytes.find('\0') != npos)
            return false;
        converted = !Utf8_ && !IsAscii(bytes);
        text = converted ? Cp1252ToUtf8(bytes) : std::string(bytes);
        return doc.load_buffer_inplace(text.data(), text.size(), kParseOptions,
                                       pugi::encoding_utf8);
    }

    // Markup the scanner skips outside the document element (a comment, a processing
    // instruction), checked by the parser.
    bool ValidMarkup(std::size_t from, std::size_t to) const {
        pugi::xml_document doc;
        std::string text;
        bool converted = false;
        return Parse(Slice(from, to), doc, text, converted) && !doc.first_child();
    }

    // A start tag of an element the scanner follows, as an empty element.
    std::string EmptyTag(std::size_t lt, std::size_t gt, bool empty) const {
        std::string tag(Slice(lt, empty ? gt - 1 : gt));
        tag += "/>";
        return tag;
    }

    // A start tag of an element the scanner follows, checked on its own as an empty element.
    bool ValidStartTag(std::size_t lt, std::size_t gt, bool empty) const {
        pugi::xml_document doc;
        std::string text;
        bool converted = false;
        if (!Parse(EmptyTag(lt, gt, empty), doc, text, converted))
            return false;
        pugi::xml_node element = DocumentElement(doc);
        return element && !element.first_child();
    }

    // The place of a byte of the file.
    std::string PlaceAt(std::size_t offset) const {
        std::string place = PlaceInStream(In_, Start_, offset, Encoding_).value_or(LinePlace(0, 0));
        // The scanner goes on from where it stood.
        In_.clear();
        In_.seekg(Start_ + static_cast<std::streamoff>(End()));
        return place;
    }

    // Places in a parsed text: at is in text, the parser's copy of bytes that start at offset
    // from in the file (or, with a head, at its offset from).
    void SetPlaces(const std::string& text, bool converted, std::size_t from,
                   const THead* head = nullptr) {
        Reader_->SetPlaces([this, &text, converted, from, head](const char* at) {
            const auto offset = static_cast<std::size_t>(at - text.data());
            std::size_t raw =
                from + (converted ? CharCount(std::string_view(text).substr(0, offset)) : offset);
            return PlaceAt(head ? head->FileOffset(raw) : raw);
        });
    }

    // Every byte up to to is valid UTF-8 when the file is UTF-8. Checked in pieces that end
    // before a "<", so that no character is cut.
    bool CheckedUpTo(std::size_t to) {
        if (Checks_ && Utf8_ && !IsValidUtf8(Slice(CheckedTo_, to)))
            return false;
        CheckedTo_ = to;
        return true;
    }

    // A piece of a listing's or of the document element's children. A full piece of a listing's
    // clients is read beside the scanning, once the listing is started; any other piece waits
    // for those.
    bool Piece(std::size_t from, std::size_t to, bool full = false) {
        if (full && Reads_ && !Stopped_ && Kind_ != TKind::None && (HeadTaken_ || !Checks_)) {
            ReadPieceBeside(from, to);
            return true;
        }
        if (!FinishPiecesBeside())
            return false;
        if (from == to)
            return true;
        pugi::xml_document doc;
        std::string text;
        bool converted = false;
        if (!Parse(Slice(from, to), doc, text, converted))
            return false;
        if (!Reads_ || Stopped_)
            return true;
        SetPlaces(text, converted, from);
        Reading([&] {
            try {
                ReadChildren(doc, [&] { SetPlaces(text, converted, from); });
            } catch (...) {
                AbandonAdding(std::current_exception());
            }
        });
        if (Reader_)
            Reader_->SetPlaces({});
        return true;
    }

    // The children of a piece; setPlaces sets the places of the piece's text again.
    template <class TSetPlaces>
    void ReadChildren(const pugi::xml_document& doc, TSetPlaces setPlaces) {
        for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element)
                continue;
            if (Kind_ == TKind::None) {
                Reader_->ReadRootChild(node);
                continue;
            }
            if (!TXmlListingReader::IsNamed(node, Reader_->ClientName(Kind_)))
                continue;
            if (Checks_ && !HeadTaken_) {
                StartListing(Heads_.back().Bytes + "</" + ListingName_ + ">");
                if (!Reads_ || Stopped_)
                    break;
                setPlaces();
            }
            Reader_->ReadClient(Kind_, node, *Adder_);
        }
    }

    // The listing's clients are added beside the reading.
    void StartAdding() {
        Adder_.reset();
        if (!Details_)
            return;
        Sorter_.Before(*Details_); // a declarant that comes again
        Adder_.emplace(*Details_);
    }

    // Waits until the listing's clients are added, then sorts them in beside the reading of the
    // next listing; throws the adding's failure.
    void FinishAdding() {
        if (!Adder_)
            return;
        std::exception_ptr failure;
        try {
            Adder_->Finish();
        } catch (...) {
            failure = std::current_exception();
        }
        Adder_.reset();
        if (failure)
            std::rethrow_exception(failure);
        Sorter_.Sort(*Details_);
    }

    // The reading failed: throws that failure, or the adding's, when it failed at an earlier
    // client.
    [[noreturn]] void AbandonAdding(std::exception_ptr failure) {
        if (Adder_) {
            try {
                Adder_->Abandon(failure);
            } catch (...) {
                failure = std::current_exception();
            }
            Adder_.reset();
        }
        std::rethrow_exception(failure);
    }

    // Pieces of a listing's clients read beside the scanning: parsed and read on a thread of
    // their own, in the file's order, while the scanner cuts the next ones. The reader, the
    // adder and the tally are that thread's until FinishPiecesBeside. A client that is refused
    // there is read again here, where its place can be told (the place is counted in the
    // stream, which the scanner is reading).
    struct TPieceBeside {
        std::string Bytes;
        std::size_t From = 0;
        TKind Kind = TKind::None;
    };
    enum class TBesideFailure { None, Parse, Place, Thrown };
    struct TPlaceWanted {}; // thrown beside where a refusal would ask for its place

    void ReadPieceBeside(std::size_t from, std::size_t to) {
        if (!Beside_.Started()) {
            PiecesBeside_.emplace(tuning::kPiecesBeside);
            BesideFailure_ = TBesideFailure::None;
            Beside_.Start([this](std::stop_token stop) {
                THandOff<TPieceBeside>::TClosing closing(*PiecesBeside_);
                while (std::optional<TPieceBeside> piece = PiecesBeside_->Take(stop))
                    if (BesideFailure_ == TBesideFailure::None)
                        ReadBeside(*piece);
            });
        }
        PiecesBeside_->Put({std::string(Slice(from, to)), from, Kind_});
    }

    // Each child of a piece named as the clients of a listing of kind are.
    template <class F> void ForEachClient(const pugi::xml_document& doc, TKind kind, F f) const {
        const std::string& clientName = Reader_->ClientName(kind);
        for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling())
            if (TXmlListingReader::IsNamed(node, clientName))
                f(node);
    }

    // On the thread beside.
    void ReadBeside(TPieceBeside& piece) {
        pugi::xml_document doc;
        std::string text;
        bool converted = false;
        if (!Parse(piece.Bytes, doc, text, converted)) {
            BesideFailure_ = TBesideFailure::Parse;
            return;
        }
        std::size_t client = 0;
        Reader_->SetPlaces([](const char*) -> std::string { throw TPlaceWanted{}; });
        try {
            ForEachClient(doc, piece.Kind, [&](pugi::xml_node node) {
                Reader_->ReadClient(piece.Kind, node, *Adder_);
                ++client;
            });
        } catch (const TPlaceWanted&) {
            BesideFailure_ = TBesideFailure::Place;
            FailedPiece_ = std::move(piece);
            FailedClient_ = client;
        } catch (...) {
            BesideFailure_ = TBesideFailure::Thrown;
            BesideThrew_ = std::current_exception();
        }
        Reader_->SetPlaces({});
    }

    // Waits for the pieces read beside and takes up what they found, as reading them in turn
    // would have: false for a piece that does not parse; a refusal as Reading has it.
    bool FinishPiecesBeside() {
        if (!Beside_.Started())
            return true;
        PiecesBeside_->Close();
        Beside_.Wait();
        switch (std::exchange(BesideFailure_, TBesideFailure::None)) {
        case TBesideFailure::None:
            return true;
        case TBesideFailure::Parse:
            return false;
        case TBesideFailure::Thrown:
            Reading([&] { AbandonAdding(std::exchange(BesideThrew_, nullptr)); });
            return true;
        case TBesideFailure::Place:
            break;
        }
        pugi::xml_document doc;
        std::string text;
        bool converted = false;
        if (!Parse(FailedPiece_.Bytes, doc, text, converted))
            return false;
        SetPlaces(text, converted, FailedPiece_.From);
        Reading([&] {
            try {
                std::size_t client = 0;
                ForEachClient(doc, FailedPiece_.Kind, [&](pugi::xml_node node) {
                    if (client++ == FailedClient_)
                        Reader_->ReadClient(FailedPiece_.Kind, node, *Adder_);
                });
                throw std::logic_error("a client refused beside the scanning was read here");
            } catch (...) {
                AbandonAdding(std::current_exception());
            }
        });
        if (Reader_)
            Reader_->SetPlaces({});
        return true;
    }

    // The pieces read beside are given up (the reading is): the thread ends before what it uses
    // goes.
    void StopPiecesBeside() noexcept {
        if (!Beside_.Started())
            return;
        PiecesBeside_->Close();
        Beside_.RequestStop();
        try {
            Beside_.Wait();
        } catch (...) {
        }
        BesideFailure_ = TBesideFailure::None;
        BesideThrew_ = nullptr;
    }

    void BeginListing(std::size_t lt, std::size_t gt) {
        if (Checks_) {
            Heads_.emplace_back().Add(lt, Slice(lt, gt + 1));
            HeadTaken_ = false;
            return;
        }
        // A listing the first pass did not see: the file changed in between.
        if (ListingIndex_ >= Heads_.size())
            RefuseChangedFile();
        if (Stopped_)
            return;
        const THead& head = Heads_[ListingIndex_];
        bool converted = false;
        if (!Parse(head.Bytes, HeadDoc_, HeadText_, converted))
            RefuseChangedFile();
        HeadListing_ = DocumentElement(HeadDoc_);
        SetPlaces(HeadText_, converted, 0, &head);
        // A declined confirmation stops the file.
        Details_ = Reader_->StartListing(Kind_, HeadListing_);
        Reader_->SetPlaces({});
        StartAdding();
        if (!Details_)
            Stopped_ = true;
    }

    // At the end of a listing; its end tag from lt to gt, none for an empty element.
    bool EndListing(std::size_t lt, std::size_t gt) {
        if (Checks_) {
            THead& head = Heads_.back();
            if (lt != npos)
                head.Add(lt, Slice(lt, gt + 1));
            // The head is read on its own in the second pass.
            pugi::xml_document doc;
            std::string text;
            bool converted = false;
            if (!Parse(head.Bytes, doc, text, converted) || !DocumentElement(doc))
                return false;
            if (Reads_ && !Stopped_ && !HeadTaken_)
                Reading([&] { StartListing(head.Bytes); });
            if (Reads_ && !Stopped_) {
                Reading([&] {
                    FinishAdding();
                    Reader_->FinishListing(Kind_, HeadListing_);
                });
                Result_ = Result_ || !Stopped_;
            }
        } else if (!Stopped_) {
            FinishAdding();
            Reader_->FinishListing(Kind_, HeadListing_);
            Result_ = true;
        }
        ++ListingIndex_;
        Kind_ = TKind::None;
        return true;
    }

    bool IsBlank(std::string_view text) const {
        return std::all_of(text.begin(), text.end(), IsXmlSpace);
    }

    // One pass over the file; false when it is not a file this reader follows.
    bool Scan() {
        bool scanned = false;
        try {
            scanned = ScanFile();
        } catch (...) {
            StopPiecesBeside();
            throw;
        }
        // What the pieces read beside found counts as if they had been read in turn.
        return FinishPiecesBeside() && scanned;
    }

    bool ScanFile() {
        Buf_.clear();
        Base_ = Pos_ = KeepFrom_ = CheckedTo_ = 0;
        Eof_ = false;
        ListingIndex_ = 0;
        Kind_ = TKind::None;
        Stopped_ = false;
        Result_ = false;
        HeadTaken_ = LateHead_ = false;
        Deferred_ = nullptr;
        // The XML declaration, when there is one, tells the encoding.
        while (Buf_.find("?>") == npos && End() < kBlock && Fill()) {
        }
        if (Checks_) {
            Encoding_ = EncodingOf(Buf_);
            std::size_t start = Encoding_.Bom;
            while (start < Buf_.size() && static_cast<unsigned char>(Buf_[start]) <= 32)
                ++start;
            if (Buf_.compare(start, 5, "<?xml") == 0 && Buf_.find("?>") == npos)
                return false;
            Utf8_ = Encoding_.Utf8;
        }
        Pos_ = std::min(Encoding_.Bom, Buf_.size());

        int depth = 0; // open elements
        bool rootDone = false;
        std::size_t chunkFrom = 0; // the children not yet parsed, inside the element followed
        std::size_t childFrom = 0; // the listing's child being scanned
        bool childIsHead = false;

        auto childDone = [&](std::size_t end) {
            if (Checks_ && childIsHead) {
                Heads_.back().Add(childFrom, Slice(childFrom, end));
                // A child of the head after the head was taken: the one pass cannot read this
                // listing as the two do.
                if (HeadTaken_) {
                    LateHead_ = true;
                    Reads_ = false;
                }
            }
            if (end - chunkFrom >= ChunkBytes_) {
                if (!Piece(chunkFrom, end, true))
                    return false;
                chunkFrom = end;
            }
            return true;
        };

        for (;;) {
            KeepFrom_ = std::min(depth > 0 ? chunkFrom : Pos_, CheckedTo_);
            if (Stopped_ && !Checks_)
                return true;
            const std::size_t lt = Find("<", Pos_);
            if (depth == 0 && !IsBlank(Slice(Pos_, lt == npos ? End() : lt)))
                return false;
            if (lt == npos)
                break;
            if (!CheckedUpTo(lt))
                return false;
            Pos_ = lt;
            // Most markup is a start or an end tag: the byte after "<" tells them apart.
            const char next = ByteAt(lt + 1);
            if ((next == '?' || next == '!') && (StartsAt(lt, "<?") || StartsAt(lt, "<!--"))) {
                bool pi = StartsAt(lt, "<?");
                std::size_t end = Find(pi ? "?>" : "-->", lt + (pi ? 2 : 4));
                if (end == npos)
                    return false;
                Pos_ = end + (pi ? 2 : 3);
                // Inside the document element the pieces are parsed; outside it, this is.
                if (depth == 0 && Checks_ && !ValidMarkup(lt, Pos_))
                    return false;
                continue;
            }
            if (next == '!' && StartsAt(lt, "<![CDATA[")) {
                std::size_t end = Find("]]>", lt + 9);
                if (depth == 0 || end == npos)
                    return false;
                Pos_ = end + 3;
                continue;
            }
            if (next == '!')
                return false;
            if (next == '/') {
                const std::size_t gt = Find(">", lt + 2);
                if (gt == npos || depth == 0)
                    return false;
                Pos_ = gt + 1;
                const bool inListing = Kind_ != TKind::None;
                if (depth == 1 || (depth == 2 && inListing)) {
                    // The end of the document element or of a listing: its name exactly.
                    std::string_view name = Slice(lt + 2, gt);
                    while (!name.empty() && IsXmlSpace(name.back()))
                        name.remove_suffix(1);
                    if (name != (depth == 1 ? std::string_view(RootName_) : ListingName_))
                        return false;
                    if (!Piece(chunkFrom, lt))
                        return false;
                    chunkFrom = Pos_;
                    if (depth == 2) {
                        if (!EndListing(lt, gt))
                            return false;
                    } else {
                        rootDone = true;
                    }
                    --depth;
                    continue;
                }
                --depth;
                if (depth == 2 && inListing && !childDone(Pos_))
                    return false;
                continue;
            }
            // A start tag.
            const std::size_t gt = TagEnd(lt);
            if (gt == npos)
                return false;
            const bool empty = Buf_[gt - 1 - Base_] == '/';
            std::size_t nameEnd = FindAny(kNameEnd, lt + 1);
            // Buf_ stays as it is until the next turn of the loop.
            const std::string_view name = Slice(lt + 1, nameEnd);
            Pos_ = gt + 1;
            if (name.empty())
                return false;
            if (depth == 0) {
                if (rootDone || !ValidStartTag(lt, gt, empty))
                    return false;
                if (Checks_) {
                    RootName_ = name;
                    PlainNames_ = IsAscii(RootName_);
                    RootAt_ = lt;
                    RootTag_ = EmptyTag(lt, gt, empty);
                    Names_.emplace(Ctx_, ParserText(RootName_));
                    if (Reads_)
                        StartReading();
                } else if (name != RootName_ || !Reader_) {
                    return false;
                }
                rootDone = empty;
                depth = empty ? 0 : 1;
                chunkFrom = Pos_;
                continue;
            }
            const TXmlListingReader& names = Checks_ ? *Names_ : *Reader_;
            const TKind kind = depth == 1 ? ListingKind(names, name) : TKind::None;
            if (kind != TKind::None) {
                if (!Piece(chunkFrom, lt) || !ValidStartTag(lt, gt, empty))
                    return false;
                Kind_ = kind;
                BeginListing(lt, gt);
                chunkFrom = Pos_;
                if (empty) {
                    if (!EndListing(npos, npos))
                        return false;
                } else {
                    ListingName_ = name;
                    depth = 2;
                }
                continue;
            }
            if (depth == 2 && Kind_ != TKind::None) {
                childFrom = lt;
                childIsHead = !SameName(name, names.ClientName(Kind_));
            }
            if (!empty)
                ++depth;
            else if (depth == 2 && Kind_ != TKind::None && !childDone(Pos_))
                return false;
        }
        return rootDone && depth == 0 && CheckedUpTo(End());
    }

    std::istream& In_;
    TReaderContext& Ctx_;
    const std::size_t ChunkBytes_;
    const std::size_t Block_; // read at a time: small pieces read in small blocks (tests)
    const std::istream::pos_type Start_;
    bool Checks_ = true;            // this pass checks the file
    bool Reads_ = false;            // this pass reads the file
    TReaderContext* Own_ = nullptr; // the one pass: the context it reads into
    TXmlEncoding Encoding_;
    bool Utf8_ = false;

    std::string Buf_;      // the bytes from Base_ on
    std::size_t Base_ = 0; // offsets count from the start of the listing
    std::size_t Pos_ = 0;  // where the scanner stands
    std::size_t KeepFrom_ = 0;
    std::size_t CheckedTo_ = 0;
    bool Eof_ = false;

    std::string RootName_;                    // as written in the file
    bool PlainNames_ = true;                  // its prefix, and so every name looked for, is ASCII
    std::size_t RootAt_ = 0;                  // where its start tag begins
    std::string RootTag_;                     // its start tag, as an empty element
    std::optional<TXmlListingReader> Names_;  // the first pass: names only, nothing read
    std::optional<TXmlListingReader> Reader_; // the second pass
    std::vector<THead> Heads_;
    std::size_t ListingIndex_ = 0;
    TKind Kind_ = TKind::None;   // the listing being scanned
    pugi::xml_document HeadDoc_; // the head of the listing being read
    std::string HeadText_;
    pugi::xml_node HeadListing_;
    TDetlList* Details_ = nullptr;
    std::optional<TDetailAdder> Adder_; // adds the listing's clients to Details_
    TClientSorter Sorter_;              // sorts the clients of the listings read
    // The pieces read beside the scanning; the thread last, so that it ends before what it uses.
    std::optional<THandOff<TPieceBeside>> PiecesBeside_;
    TBesideFailure BesideFailure_ = TBesideFailure::None;
    TPieceBeside FailedPiece_;     // the piece whose client was refused beside
    std::size_t FailedClient_ = 0; // that client, counted from 0 among the piece's clients
    std::exception_ptr BesideThrew_;
    TTaskBeside Beside_;
    bool Stopped_ = false;
    bool Result_ = false;
    std::string ListingName_;     // the listing being scanned, as written
    bool HeadTaken_ = false;      // the one pass: the head of that listing was taken
    bool LateHead_ = false;       // the one pass: a listing needs the second pass
    std::exception_ptr Deferred_; // the one pass: the reading's refusal, once the file is checked
};

} // namespace

bool ReadXmlListingInPieces(std::istream& in, TReaderContext& ctx, std::size_t pieceBytes,
                            bool& decided) {
    // A refusal is a decision too.
    decided = true;
    TChunkedXmlReader::TOutcome outcome = TChunkedXmlReader(in, ctx, pieceBytes).Run();
    decided = outcome != TChunkedXmlReader::TOutcome::Undecided;
    return outcome == TChunkedXmlReader::TOutcome::Read;
}

} // namespace lisvert
