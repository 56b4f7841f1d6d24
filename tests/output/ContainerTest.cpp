#include "output/Container.h"

#include "model/Errors.h"
#include "output/ZipCheck.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace lisvert {
namespace {

using test::ReadZip;
using test::TZipEntry;

// The bytes of a file in hexadecimal, so that a difference shows where it is.
std::string Hex(const std::string& bytes) {
    std::string hex;
    for (unsigned char byte : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return hex;
}

// A document large enough that deflate matters.
std::string Document() {
    std::string doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n";
    for (int i = 0; i < 2000; ++i)
        doc += "      <ns2:Client SequenceNumber=\"" + std::to_string(i) + "\">\r\n";
    return doc;
}

// What every packed document's entry records, whatever else the archive holds: deflated (bits
// 1 and 2 of the flags saying "fast", the level-1 mark), CRC and size of the document's bytes,
// MS-DOS host with the stamp's time and attributes.
void ExpectPackedDocument(const TZipEntry& e, const std::string& doc, const TEntryStamp& stamp) {
    EXPECT_EQ(e.Contents, doc);
    EXPECT_EQ(e.Method, 8);
    EXPECT_EQ(e.Flags & 0x0006, 0x0004) << "deflated at the fastest level";
    EXPECT_EQ(e.Crc,
              crc32(0, reinterpret_cast<const Bytef*>(doc.data()), static_cast<uInt>(doc.size())));
    EXPECT_EQ(e.Size, doc.size());
    if (doc.size() > 1000) {
        EXPECT_LT(e.CompressedSize, doc.size() / 4);
    }
    EXPECT_EQ(e.VersionMadeBy >> 8, 0) << "host system MS-DOS";
    EXPECT_EQ(e.VersionNeeded, 20);
    EXPECT_EQ(e.Flags & 0x0001, 0) << "no encryption";
    EXPECT_EQ(e.DosTime, stamp.DosTime);
    EXPECT_EQ(e.DosDate, stamp.DosDate);
    EXPECT_EQ(e.ExternalAttributes, stamp.Attributes);
}

class ContainerTest : public testing::Test {
protected:
    test::TTempDir Dir;
    std::string Doc = Document();
    std::string Source = Dir.Write("LST0007.XML", Doc);
    std::string Target = Dir.File("LST0007.LK");
    TEntryStamp Stamp{(13 << 11) | (45 << 5) | 15, ((2024 - 1980) << 9) | (3 << 5) | 9, 0x20};
};

TEST_F(ContainerTest, NewContainerHoldsTheDocumentAsOneDeflatedDosEntry) {
    PackIntoContainer(Target, "LST0007.XML", Source, Stamp);
    std::vector<TZipEntry> entries = ReadZip(Target);
    ASSERT_EQ(entries.size(), 1u);
    const TZipEntry& e = entries[0];
    EXPECT_EQ(e.Name, "LST0007.XML");
    EXPECT_EQ(e.Flags & 0x0800, 0) << "no UTF-8 name";
    ExpectPackedDocument(e, Doc, Stamp);

    // An empty document and one of several deflate blocks and read blocks.
    std::string large;
    while (large.size() < (std::size_t{3} << 20))
        large += Doc.substr(0, Doc.size() - large.size() % 977);
    for (const std::string& doc : {std::string(), large}) {
        std::string source = Dir.Write("other.XML", doc);
        PackIntoContainer(Target, "LST0007.XML", source, Stamp, TExistingArchive::Replace);
        entries = ReadZip(Target);
        ASSERT_EQ(entries.size(), 1u);
        ExpectPackedDocument(entries[0], doc, Stamp);
    }
}

// The save writes the document through a sink that deflates it on a second thread as it is
// written; the container then holds the same entry as when it deflates the file itself.
TEST_F(ContainerTest, DocumentDeflatedWhileWrittenIsPackedAsTheFileWouldBe) {
    std::string large;
    while (large.size() < (std::size_t{5} << 20))
        large += Doc.substr(0, Doc.size() - large.size() % 977);
    for (const std::string& doc : {std::string(), Doc, large}) {
        std::string loose = Dir.File("loose.XML");
        TDeflatingFileSink sink(loose);
        // In pieces of every size, as the document writer hands them over.
        for (std::size_t at = 0, n = 1; at < doc.size(); at += n, n = n * 3 % 1000003 + 1)
            sink.Write(std::string_view(doc).substr(at, n));
        sink.Close();
        EXPECT_EQ(test::ReadFile(loose), doc);
        EXPECT_EQ(sink.Deflated().Size, doc.size());

        PackIntoContainer(Target, "LST0007.XML", sink.Deflated(), Stamp);
        std::vector<TZipEntry> entries = ReadZip(Target);
        ASSERT_EQ(entries.size(), 1u);
        ExpectPackedDocument(entries[0], doc, Stamp);
        PackIntoContainer(Target, "LST0007.XML", loose, Stamp);
        std::vector<TZipEntry> fromFile = ReadZip(Target);
        ASSERT_EQ(fromFile.size(), 1u);
        EXPECT_EQ(entries[0].CompressedSize, fromFile[0].CompressedSize);
    }

    // A file that cannot be created fails as TFileSink does; a sink given up halfway stops.
    std::string noFolder = Dir.File("no/such/folder/loose.XML");
    EXPECT_THROW(TDeflatingFileSink{noFolder}, EFileError);
    {
        TDeflatingFileSink abandoned(Dir.File("abandoned.XML"));
        abandoned.Write(large);
    }
}

// A save's container is exactly what the program has always written for a document and stamp:
// the bytes of libzip's archive around igzip's level-1 deflate of the document as it was written.
// No temporary file stays beside it.
TEST_F(ContainerTest, SmallDocumentGivesTheseBytes) {
    const std::string doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"
                            "<Doc>Lisvert Lisvert Lisvert</Doc>\r\n";
    const std::string expected =
        // Local header: version 2.0, flags "fast", deflate, time, date, CRC, sizes, name.
        "504b0304140004000800af6d6958cc087a9a54000000520000000b0000004c5354303030372e584d4c"
        // The deflated document.
        "b3b1afc8cd51284b2d2acecccfb35532d433505248cd4bce4fc9cc4bb755f20cf6d7b5b030b5d4355452b0b7"
        "e3e5b271c94fb6f3c92c2e4b2d2a51f0c92c2e4b2d2a51f0c92c2e4b2d2ab1d177c94fb6e3e50200"
        // Central directory: made by 6.3 on MS-DOS, attributes 0x20.
        "504b01023f00140004000800af6d6958cc087a9a54000000520000000b0000000000000000002000000000"
        "0000004c5354303030372e584d4c"
        // End of central directory.
        "504b05060000000001000100390000007d0000000000";
    TDeflatingFileSink sink(Dir.File("deflated.XML"));
    sink.Write(doc);
    sink.Close();
    PackIntoContainer(Target, "LST0007.XML", sink.Deflated(), Stamp);
    EXPECT_EQ(Hex(test::ReadFile(Target)), expected);
    EXPECT_EQ(Dir.FileNames(),
              (std::vector<std::string>{"LST0007.LK", "LST0007.XML", "deflated.XML"}));
}

#ifndef _WIN32
// A container that replaces another keeps that one's permissions; a new one has those of any
// new file.
TEST_F(ContainerTest, PermissionsOfTheReplacedContainerStay) {
    const mode_t umask = ::umask(027);
    PackIntoContainer(Target, "LST0007.XML", Source, Stamp);
    ::umask(umask);
    EXPECT_EQ(std::filesystem::status(Target).permissions(), std::filesystem::perms(0640));

    std::filesystem::permissions(Target, std::filesystem::perms(0604));
    PackIntoContainer(Target, "LST0007.XML", Source, Stamp);
    EXPECT_EQ(std::filesystem::status(Target).permissions(), std::filesystem::perms(0604));
    ASSERT_EQ(ReadZip(Target).size(), 1u);
}
#endif

TEST_F(ContainerTest, ExistingContainerKeepsItsOtherEntriesAndGetsTheDocumentReplaced) {
    test::WriteZip(Target, {{"readme.txt", "keep me"},
                            {"lst0007.xml", "old document"},
                            {"LST0006.XML", "an earlier one"}});
    PackIntoContainer(Target, "LST0007.XML", Source, Stamp);
    std::vector<TZipEntry> entries = ReadZip(Target);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Name, "readme.txt");
    EXPECT_EQ(entries[0].Contents, "keep me");
    // An entry whose name differs in letter case only is the one replaced, under the new name.
    EXPECT_EQ(entries[1].Name, "LST0007.XML");
    // The replaced entry is recorded as a new one would be.
    ExpectPackedDocument(entries[1], Doc, Stamp);
    EXPECT_EQ(entries[2].Name, "LST0006.XML");
    EXPECT_EQ(entries[2].Contents, "an earlier one");

    // With both spellings present, the exact name is replaced and the other is left alone.
    test::WriteZip(Target, {{"lst0007.xml", "lower"}, {"LST0007.XML", "upper"}});
    PackIntoContainer(Target, "LST0007.XML", Source, Stamp);
    entries = ReadZip(Target);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Contents, "lower");
    EXPECT_EQ(entries[1].Name, "LST0007.XML");
    EXPECT_EQ(entries[1].Contents, Doc);
}

TEST_F(ContainerTest, FileThatIsNoZipArchiveIsReplacedByANewContainer) {
    for (const char* old : {"plain text, not an archive", ""}) {
        Dir.Write("LST0007.LK", old);
        PackIntoContainer(Target, "LST0007.XML", Source, Stamp);
        std::vector<TZipEntry> entries = ReadZip(Target);
        ASSERT_EQ(entries.size(), 1u) << old;
        EXPECT_EQ(entries[0].Contents, Doc);
    }
}

TEST_F(ContainerTest, NonAsciiNameIsStoredInUtf8WithFlagBit11) {
    PackIntoContainer(Target, "aangifte \u00e9\u00e9n.XML", Source, Stamp);
    std::vector<TZipEntry> entries = ReadZip(Target);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "aangifte \u00e9\u00e9n.XML");
    EXPECT_EQ(entries[0].Flags & 0x0800, 0x0800);
}

#ifndef _WIN32
// A container reached through a symbolic link is written where the link leads, as the settings
// file is; the link stays.
TEST_F(ContainerTest, TargetThatIsASymbolicLinkKeepsItsLink) {
    std::filesystem::create_directory(Dir.File("archive"));
    const std::string archive = Dir.File("archive/LST0007.LK");
    test::WriteZip(archive, {{"readme.txt", "keep me"}});
    std::filesystem::create_symlink("archive/LST0007.LK", Target);
    PackIntoContainer(Target, "LST0007.XML", Source, Stamp);
    EXPECT_TRUE(std::filesystem::is_symlink(Target));
    std::vector<TZipEntry> entries = ReadZip(archive);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Contents, "keep me");
    ExpectPackedDocument(entries[1], Doc, Stamp);

    // A link to nothing yet: the container is made where it leads.
    const std::string link = Dir.File("LST0008.LK");
    std::filesystem::create_symlink("archive/LST0008.LK", link);
    PackIntoContainer(link, "LST0008.XML", Source, Stamp);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    ASSERT_EQ(ReadZip(Dir.File("archive/LST0008.LK")).size(), 1u);

    // No temporary file is left beside the links or the containers.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir.Path()))
        names.push_back(entry.path().lexically_relative(Dir.Path()).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"LST0007.LK", "LST0007.XML", "LST0008.LK", "archive",
                                               "archive/LST0007.LK", "archive/LST0008.LK"}));
}
#endif

TEST_F(ContainerTest, FailuresThrowAndLeaveTheTargetAsItWas) {
    test::WriteZip(Target, {{"readme.txt", "keep me"}});
    std::string before = test::ReadFile(Target);
    std::string missing = Dir.File("missing.XML");
    EXPECT_EQ(test::ErrorOf<EFileError>(
                  [&] { PackIntoContainer(Target, "LST0007.XML", missing, Stamp); }),
              "Het bestand \"" + missing + "\" kan niet geopend worden. No such file or directory");
    EXPECT_EQ(test::ReadFile(Target), before);

    std::string noFolder = Dir.File("no/such/folder/LST0007.LK");
    EXPECT_THROW(PackIntoContainer(noFolder, "LST0007.XML", Source, Stamp), EFileError);
}

} // namespace
} // namespace lisvert
