#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <streambuf>
#include <string>

namespace lisvert {

// A file's bytes for a stream, read in large blocks. After each block OnBlock gets the number
// of bytes read from the file so far; it may throw to break the reading off.
class TFileReadBuffer : public std::streambuf {
public:
    static constexpr std::size_t kBlockSize = 1 << 20;

    // True when the file could be opened; errno tells why not.
    bool Open(const std::string& path);

    std::function<void(std::uint64_t bytesRead)> OnBlock;

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    std::filebuf File_;
    std::unique_ptr<char[]> Block_;
    std::uint64_t Read_ = 0; // bytes taken from the file so far
};

} // namespace lisvert
