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

// Packs the file at source into the ZIP container at target as the entry entryName (UTF-8; an
// ASCII name is stored as it is, another one in UTF-8 with flag bit 11): deflate at level 1,
// MS-DOS host, the stamp's time and attributes. A container already at target keeps its other
// entries; an entry of the same name (letter case aside) is replaced. A file at target that is
// not a ZIP archive is replaced by a new container. The container is written to a temporary
// file that is renamed over target and flushed to disk, so a failure leaves target as it was.
// Throws EFileError "Cannot open file ..." or "Cannot create file ..." naming target (or
// source, when it cannot be read).
void PackIntoContainer(const std::string& target, const std::string& entryName,
                       const std::string& source, const TEntryStamp& stamp);

} // namespace lisvert
