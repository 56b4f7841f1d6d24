#pragma once

#include <cstdint>
#include <string>

namespace lisvert {

// What the container's entry records of the packed file.
struct TEntryStamp {
    std::uint16_t DosTime = 0;
    std::uint16_t DosDate = 0;
    std::uint32_t Attributes = 0; // MS-DOS file attributes
};

// What becomes of a ZIP archive already at the target.
enum class TExistingArchive {
    KeepOtherEntries, // its other entries stay; an entry of the same name is replaced
    Replace,          // the new container holds the one entry, whatever the archive held
};

// Packs the file at source into the ZIP container at target as the entry entryName (UTF-8; an
// ASCII name is stored as it is, another one in UTF-8 with flag bit 11): deflate at level 1,
// MS-DOS host, the stamp's time and attributes. A container already at target keeps its other
// entries unless existing says Replace; an entry of the same name (letter case aside) is
// replaced. A file at target that is not a ZIP archive is replaced by a new container. The
// container is written to a temporary file that is renamed over target and flushed to disk, so
// a failure leaves target as it was. Throws EFileError "Cannot open file ..." or "Cannot create
// file ..." naming target (or source, when it cannot be read).
void PackIntoContainer(const std::string& target, const std::string& entryName,
                       const std::string& source, const TEntryStamp& stamp,
                       TExistingArchive existing = TExistingArchive::KeepOtherEntries);

} // namespace lisvert
