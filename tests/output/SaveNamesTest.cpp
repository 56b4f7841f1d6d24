/*
 * Checks the file names proposed for saving, and the loose document and archive entry names
 * derived from a chosen target, against tables of inputs and results.
 */
#include "output/SaveNames.h"

#include <gtest/gtest.h>

namespace lisvert {
namespace {

TEST(SaveNamesTest, ProposedNames) {
    // Four digits are a minimum, not a limit: 7 becomes 0007 and 12345 stays whole. dtUnknown gets
    // the same names as dtVatIntra.
    const std::tuple<TDeclType, std::int32_t, const char*, const char*> cases[] = {
        {dtVatList, 7, "LST0007.LK", "LK"},
        {dtVatIntra, 123, "ICL0123.IC", "IC"},
        {dtVatList, 12345, "LST12345.LK", "LK"},
        {dtUnknown, 1, "ICL0001.IC", "IC"}};
    for (const auto& [type, ctrlRef, name, ext] : cases) {
        TSaveProposal p = ProposeSaveName(type, ctrlRef);
        EXPECT_EQ(p.FileName, name);
        EXPECT_EQ(p.DefaultExt, ext);
        EXPECT_EQ(p.Filters, (std::vector<std::string>{std::string(ext) + " File (*." +
                                                           (type == dtVatList ? "lk" : "ic") + ")",
                                                       "All Files (*)"}));
    }
}

TEST(SaveNamesTest, LooseDocumentAndEntryName) {
    // Just the last extension is replaced, and a dot in a directory name does not count as one.
    // With xml in either case the loose path is empty, and the entry name still ends in capitals.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/a/LST0007.LK", "/a/LST0007.XML", "LST0007.XML"},
        {"/a/aangifte.zip", "/a/aangifte.XML", "aangifte.XML"},
        {"/a/LST0007", "/a/LST0007.XML", "LST0007.XML"},
        {"/a.b/LST0007", "/a.b/LST0007.XML", "LST0007.XML"},
        {"/a/x.tar.gz", "/a/x.tar.XML", "x.tar.XML"},
        // A target named .XML is packed from elsewhere.
        {"/a/LST0007.xml", "", "LST0007.XML"},
        {"/a/LST0007.XML", "", "LST0007.XML"}};
    for (const auto& [target, loose, entry] : cases) {
        TSavePaths paths = DeriveSavePaths(target);
        EXPECT_EQ(paths.LooseDocument, loose) << target;
        EXPECT_EQ(paths.EntryName, entry) << target;
    }
}

} // namespace
} // namespace lisvert
