// Large and hostile input files, and the inputs the fuzz targets found faults with.
#include "app/Settings.h"
#include "input/ListingFile.h"
#include "model/Errors.h"
#include "output/IntervatDocument.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <streambuf>

namespace lisvert {
namespace {

using test::JoinRecords;
using test::TRecord;

// A reader's run state that confirms the sender data.
struct TReader {
    TDeclType DeclType = dtUnknown;
    TSenderProfile Profile;
    TDeclList DeclList;

    // False for a refused file.
    bool Read(std::istream& in) {
        TReaderContext ctx{DeclType, Profile, DeclList, [](const std::string&) {},
                           [] { return true; }};
        // Only a refusal becomes false. Another exception leaves Read and fails the test, so a
        // crash-like error cannot pass for a refused file.
        try {
            return ReadListing(in, ctx);
        } catch (const EInvalidListing&) {
            return false;
        }
    }
    bool Read(const std::string& bytes) {
        std::istringstream in(bytes);
        return Read(in);
    }
    // Writes what an earlier Read left in the three fields above, so call it after a successful
    // Read.
    std::string Document() {
        TStringSink sink;
        WriteIntervatDocument({DeclType, DeclList, Profile, 1, {}}, sink);
        return sink.Bytes;
    }
};

// A seekable file of size bytes that exists only as a rule: head, then filler repeated. It
// counts how far it was read.
class TGeneratedFile : public std::streambuf {
public:
    // The filler must not be empty when size goes beyond the head, since underflow takes a
    // remainder by its length.
    TGeneratedFile(std::string head, std::string filler, std::uint64_t size)
        : Head_(std::move(head)), Filler_(std::move(filler)), Size_(size) {}

    // The end of the farthest block produced, not the count of characters taken: reading one byte
    // of a large file already gives 65536. Seeking alone does not raise it.
    std::uint64_t HighestRead() const { return Highest_; }

protected:
    // Builds the next block of up to 64 KiB from Pos_. With a head of 8 bytes and a filler of 4,
    // offset 13 lies 5 bytes into the filler part and gives Filler_[5 % 4], its second byte.
    int_type underflow() override {
        if (Pos_ >= Size_)
            return traits_type::eof();
        std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(Block_.size(), Size_ - Pos_));
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t at = Pos_ + i;
            Block_[i] =
                at < Head_.size() ? Head_[at] : Filler_[(at - Head_.size()) % Filler_.size()];
        }
        // From here on BlockStart_ is the file offset of the block's first byte and Pos_ the
        // offset just after its last. seekoff needs the former to work out the current position.
        BlockStart_ = Pos_;
        Pos_ += n;
        Highest_ = std::max(Highest_, Pos_);
        setg(Block_.data(), Block_.data(), Block_.data() + n);
        return traits_type::to_int_type(Block_[0]);
    }
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        // Pos_ is already past the whole block, so the reader's position is the block's start plus
        // the characters taken from it: 65536 + 100 = 65636 after 100 characters of the second
        // block.
        std::uint64_t current = BlockStart_ + static_cast<std::uint64_t>(gptr() - eback());
        std::uint64_t base = dir == std::ios_base::beg   ? 0
                             : dir == std::ios_base::end ? Size_
                                                         : current;
        return seekpos(static_cast<pos_type>(static_cast<off_type>(base) + off), std::ios_base::in);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        // An offset equal to the size is allowed, and the next read there meets the end of the
        // file.
        if (pos < 0 || static_cast<std::uint64_t>(pos) > Size_)
            return pos_type(off_type(-1));
        Pos_ = BlockStart_ = static_cast<std::uint64_t>(pos);
        // Three equal pointers leave the get area empty, so the next read calls underflow at the
        // new position instead of serving characters of the old block.
        setg(Block_.data(), Block_.data(), Block_.data());
        return pos;
    }

private:
    std::string Head_, Filler_;
    std::uint64_t Size_;
    std::uint64_t Pos_ = 0, BlockStart_ = 0, Highest_ = 0;
    std::array<char, 65536> Block_{};
};

TEST(LargeInputTest, FileThatIsNoListingIsRefusedFromItsFirstBytes) {
    // 300 MiB, of which at most 1 MiB may be produced below: 16 blocks of 64 KiB if read from the
    // start. Reading the whole file before refusing it would break that bound.
    constexpr std::uint64_t kSize = std::uint64_t{300} << 20;
    struct TCase {
        const char* Name;
        std::string Head, Filler;
    };
    // The binary filler states its length of 4 because it begins with a zero byte; as a plain C
    // string it would end there and be empty.
    const TCase cases[] = {
        {"binary bytes", "\x89PNG\r\n\x1a\n", std::string("\x00\xff\x10\x80", 4)},
        {"text lines", "", "Lorem ipsum dolor sit amet\r\n"},
        {"record of another kind", TRecord("123456").At(121, "E").Bytes(), std::string(128, '7')},
        {"XML of another kind",
         "<?xml version=\"1.0\"?>\r\n<!-- export -->\r\n<?pi x?>\r\n<ns:Invoices xmlns:ns=\"x\">",
         "<Invoice><Amount>1.00</Amount></Invoice>\r\n"},
        {"XML listing element with another prefix shape", "<?xml version=\"1.0\"?><a:b:VatList>",
         "<x/>"},
    };
    for (const auto& c : cases) {
        TGeneratedFile file(c.Head, c.Filler, kSize);
        std::istream in(&file);
        TReader reader;
        EXPECT_FALSE(reader.Read(in)) << c.Name;
        EXPECT_LE(file.HighestRead(), std::uint64_t{1} << 20) << c.Name;
        EXPECT_EQ(reader.DeclList.Count(), 0) << c.Name;
    }
}

TEST(LargeInputTest, LargeFileOnDiskThatIsNoListingIsRefused) {
    // A sparse file: a few hundred megabytes of zero bytes that take no room on the disk.
    test::TTempDir dir;
    std::string path = dir.Write("big.txt", "");
    std::filesystem::resize_file(path, std::uintmax_t{400} << 20);
    TReader reader;
    // Builds the context by hand because the helper's Read takes a stream and turns the exception
    // into false, while this test goes through the path and expects the exception itself.
    TReaderContext ctx{reader.DeclType, reader.Profile, reader.DeclList, [](const std::string&) {},
                       [] { return true; }};
    EXPECT_THROW(ReadListingFile(path, ctx), EInvalidListing);
}

// An XML listing of the VatList vocabulary with one declarant; clients is inserted into its
// DeclarantList.
std::string VatList(const std::string& clients, const std::string& companyInfoExtra = "") {
    // The extra text comes ahead of VATNum and Name, so a reader has to get past it to find them.
    return "<?xml version=\"1.0\"?>\r\n<VatList><DeclarantList><Period>2012</Period>"
           "<CompanyInfo>" +
           companyInfoExtra + "<VATNum>0403002237</VATNum><Name>Bakkerij</Name></CompanyInfo>" +
           clients + "</DeclarantList></VatList>";
}

std::string VatListClient(const std::string& vat, const std::string& inside = "") {
    // Both arguments go in unescaped, so vat may hold markup as well as a number; the nesting test
    // uses this.
    return "<ClientList><CompanyInfo><VATNum>" + vat + "</VATNum></CompanyInfo>" + inside +
           "<TurnOver>100000</TurnOver><Amount>21000</Amount></ClientList>";
}

TEST(HostileXmlTest, DeeplyNestedElementsAreReadWithoutRecursion) {
    constexpr int kDepth = 1'000'000;
    std::string nest;
    // Each level takes 7 characters, 3 to open and 4 to close, so the nest is 7,000,000 bytes
    // long.
    nest.reserve(kDepth * 7);
    for (int i = 0; i < kDepth; ++i)
        nest += "<a>";
    for (int i = 0; i < kDepth; ++i)
        nest += "</a>";
    TReader reader;
    ASSERT_TRUE(reader.Read(VatList(VatListClient("0123456749", nest))));
    ASSERT_EQ(reader.DeclList.Count(), 1);
    EXPECT_EQ(reader.DeclList.GetDeclaration(0).Declaration.Count(), 1);

    // Nesting where the reader looks for texts: the text of the nested elements is not taken.
    TReader deep;
    // VATNum has no text directly in it here, as even the number stands inside b. The client must
    // still be counted.
    ASSERT_TRUE(deep.Read(VatList(VatListClient("<b>" + nest + "0123456749</b>"))));
    EXPECT_EQ(deep.DeclList.GetDeclaration(0).Declaration.Count(), 1);
}

TEST(HostileXmlTest, VeryWideElementsAreReadWhole) {
    constexpr int kWidth = 100'000;
    std::string clients, noise;
    for (int i = 0; i < kWidth; ++i) {
        // Gives 1000000000 to 1000099999, all different and ten digits long, so no two clients
        // share a number.
        clients += VatListClient(std::to_string(1'000'000'000 + i));
        noise += "<Noise n=\"" + std::to_string(i) + "\"/>";
    }
    TReader reader;
    ASSERT_TRUE(reader.Read(VatList(clients, noise)));
    ASSERT_EQ(reader.DeclList.Count(), 1);
    const TDeclObj& decl = reader.DeclList.GetDeclaration(0);
    // The name follows 100,000 Noise elements, so finding it shows that none of them ended the
    // search early.
    EXPECT_EQ(decl.DclName, "Bakkerij");
    EXPECT_EQ(decl.Declaration.Count(), kWidth);
}

TEST(HostileXmlTest, EntityDefinitionsAreNeverExpanded) {
    // The "billion laughs": ten levels of ten references each.
    std::string dtd = "<!DOCTYPE VatList [<!ENTITY l0 \"lol\">";
    // Each level multiplies by ten: l1 stands for 10 times "lol", l9 for 10^9 times, or
    // 3,000,000,000 characters if it were expanded.
    for (int i = 1; i < 10; ++i) {
        dtd += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            dtd += "&l" + std::to_string(i - 1) + ";";
        dtd += "\">";
    }
    dtd += "]>";
    std::string withDtd = VatList(VatListClient("0123456749"));
    // The body refers to none of these entities, so the refusal expected below is due to the
    // DOCTYPE alone.
    withDtd.insert(withDtd.find("<VatList>"), dtd);
    TReader reader;
    EXPECT_FALSE(reader.Read(withDtd));
    EXPECT_EQ(reader.DeclList.Count(), 0);

    // A reference to an undeclared entity stays as written.
    TReader plain;
    // Both calls build the same text, so the offset found in one holds for the other; 8 is the
    // length of "Bakkerij".
    ASSERT_TRUE(plain.Read(VatList("").replace(VatList("").find("Bakkerij"), 8, "&l9;&l9;")));
    EXPECT_EQ(plain.DeclList.GetDeclaration(0).DclName, "&l9;&l9;");
}

TEST(FuzzFindingTest, LineBreaksInASettingsValueCannotAddLinesOrKeys) {
    test::TTempDir dir;
    std::string path = dir.Write("lisvert.INI", "[Lisvert]\r\nSenderMail=a@b.be\r\n");
    // A name taken from an input file may hold line breaks (for example as character
    // references in an XML file).
    WriteSettingsKeys(path, "Lisvert",
                      {{"SenderName", "Evil\r\nLastControlRef=998\n[Other]\rSenderMail=x\n"}});
    // Each CR and each LF becomes a space of its own, hence two spaces after "Evil" and one before
    // the line's end. The smuggled key and section stay part of the value.
    EXPECT_EQ(test::ReadFile(path), "[Lisvert]\r\n"
                                    "SenderMail=a@b.be\r\n"
                                    "SenderName=Evil  LastControlRef=998 [Other] SenderMail=x \r\n"
                                    "\r\n");
    TSettingsFile file = TSettingsFile::Load(path);
    EXPECT_EQ(file.ReadInteger("Lisvert", "LastControlRef", 0), 0);
    // Reading drops the space at the end that the file still holds.
    EXPECT_EQ(file.ReadString("Lisvert", "SenderName", ""),
              "Evil  LastControlRef=998 [Other] SenderMail=x");
    EXPECT_EQ(file.ReadString("Other", "SenderMail", "none"), "none");
}

TEST(FuzzFindingTest, ControlCharactersInTextsKeepTheDocumentWellFormed) {
    // A NUL byte in a name cut the document short for every XML reader; other control
    // characters make it not XML at all.
    std::string name("Bak\x00ker\x01ij", 10);
    TReader reader;
    // The street's literal is split because "\x0b2" would be read as one hex escape. The tab in it
    // may stay, as XML allows it, while 0x0b must become a question mark.
    ASSERT_TRUE(reader.Read(JoinRecords({TRecord("000000")
                                             .At(7, name)
                                             .At(39, "Dorp\t\x0b"
                                                     "2")
                                             .At(91, "0403002237")
                                             .At(121, "E")
                                             .At(122, "2012"),
                                         TRecord("999999")})));
    std::string document = reader.Document();
    EXPECT_NE(document.find("<Name>Bak?ker?ij</Name>"), std::string::npos) << document;
    EXPECT_NE(document.find("<Street>Dorp\t?2</Street>"), std::string::npos) << document;
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(document.data(), document.size()));
    // Looks at the raw bytes as well, since pugixml does not reject control characters that XML
    // forbids. The cast keeps bytes from 0x80 up from counting as negative, and so as below 0x20,
    // where char is signed.
    EXPECT_TRUE(std::none_of(document.begin(), document.end(), [](char ch) {
        auto byte = static_cast<unsigned char>(ch);
        return byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n';
    }));
}

} // namespace
} // namespace lisvert
