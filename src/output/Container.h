#pragma once

#include "model/WorkBeside.h"
#include "output/ByteSink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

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
// container is written to a temporary file of the program's own naming beside target
// (platform::TryCreateTempFileBeside), brought to disk and renamed over target, so a failure
// leaves target as it was and no temporary file; when target is a symbolic link, beside and over
// the file at the end of its links (platform::FollowLinks), and the link stays. Throws
// EFileError (CannotOpenText or CannotCreateText) naming target (or source, when it cannot be
// read).
void PackIntoContainer(const std::string& target, const std::string& entryName,
                       const std::string& source, const TEntryStamp& stamp,
                       TExistingArchive existing = TExistingArchive::KeepOtherEntries);

// A document deflated at the fastest level as it was written: the deflate stream in pieces, and
// the CRC-32 and size of the document's bytes.
struct TDeflatedDocument {
    std::vector<std::string> Pieces;
    std::uint64_t CompressedSize = 0;
    std::uint32_t Crc = 0;
    std::uint64_t Size = 0;
};

// Writes a file as TFileSink does and deflates the same bytes, each on a thread of its own, so
// that the document is written to disk and compressed while it is made, and the container need
// not read it back. A failure of the file is thrown by the next Write, or by Close. Without a
// path it only deflates.
class TDeflatingFileSink : public TByteSink {
public:
    TDeflatingFileSink();
    explicit TDeflatingFileSink(std::string path, std::string shownPath = {});
    // Stops the file and the deflating when Close was not called.
    ~TDeflatingFileSink() override = default;
    TDeflatingFileSink(const TDeflatingFileSink&) = delete;
    TDeflatingFileSink& operator=(const TDeflatingFileSink&) = delete;

    void Write(std::string_view bytes) override;
    // Waits for the file and the deflating to take every byte, then closes the file as
    // TFileSink::Close does.
    void Close();
    // What Close leaves: the deflated document.
    const TDeflatedDocument& Deflated() const { return Deflated_; }

private:
    // A piece of the document, shared by the file and the deflate; it goes when both are done.
    using TBlock = std::shared_ptr<const std::string>;

    void Deflate(std::stop_token stop);
    void WriteFile(std::stop_token stop);
    // Ends both threads and throws what the first of them failed with.
    [[noreturn]] void Fail();

    std::optional<TFileSink> File_;
    TDeflatedDocument Deflated_;          // the deflating thread's until it is waited for
    THandOff<TBlock> ToFile_, ToDeflate_; // written bytes that each has yet to take
    TTaskBeside Filer_, Deflater_;        // last: stopped and joined before what they use goes
};

// As above, with the document deflated already (the bytes of the file at source, which is not
// read).
void PackIntoContainer(const std::string& target, const std::string& entryName,
                       const TDeflatedDocument& deflated, const TEntryStamp& stamp,
                       TExistingArchive existing = TExistingArchive::KeepOtherEntries);

} // namespace lisvert
