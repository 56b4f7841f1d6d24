#pragma once

#include "model/Tuning.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <streambuf>
#include <string>

namespace lisvert {

// What tells two files' contents apart: their size and a CRC-64 of their bytes.
struct TFileFingerprint {
    std::uint64_t Size = 0;
    std::uint64_t Crc = 0;
    friend bool operator==(const TFileFingerprint&, const TFileFingerprint&) = default;
};

// The fingerprint of a file's bytes as they are now; throws EFileError when it cannot be read.
TFileFingerprint FingerprintOfFile(const std::string& path);

// A file's bytes for a stream, read in large blocks. After each block OnBlock gets the number
// of bytes read from the file so far; it may throw to break the reading off. A file that ends
// before the size it had when it was opened (a read error, or a file cut short meanwhile)
// throws EFileError instead of ending early.
class TFileReadBuffer : public std::streambuf {
public:
    static constexpr std::size_t kBlockSize = tuning::kReadBlockBytes;

    // True when the file could be opened; errno tells why not.
    bool Open(const std::string& path);

    std::function<void(std::uint64_t bytesRead)> OnBlock;

    // The fingerprint of the whole file: of the bytes read so far, which are taken in as they
    // are read whatever the seeks between, and of the rest, read now.
    TFileFingerprint Fingerprint();

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    std::filebuf File_;
    std::string Path_;
    std::uint64_t Size_ = 0; // when opened; 0 when not known
    std::unique_ptr<char[]> Block_;
    std::uint64_t Read_ = 0; // bytes taken from the file so far
    // The fingerprint's CRC covers the file's first HashedTo_ bytes.
    std::uint64_t HashedTo_ = 0;
    std::uint64_t Crc_ = 0;
    void Hash(const char* block, std::uint64_t from, std::size_t n);
};

} // namespace lisvert
