/*
 * Serves a file to a stream one block at a time and keeps a running CRC-64 of its bytes. Open must
 * succeed first; until then reads give the end of the file and seeks fail. Each refill hashes the
 * new block, and a seek drops the block in memory so that the next read refills from the new
 * place. Read_ is the file offset just after that block, HashedTo_ the end of the unbroken stretch
 * hashed from the start. Fingerprint hashes whatever lies beyond that stretch.
 */
#include "input/FileReadBuffer.h"

#include "model/Errors.h"
#include "model/Tr.h"
#include "platform/Platform.h"

#include <isa-l/crc64.h>

#include <cerrno>

namespace lisvert {

bool TFileReadBuffer::Open(const std::string& path) {
    if (!File_.open(platform::NativePath(path), std::ios::in | std::ios::binary))
        return false;
    // The file's own buffer would only be copied from again.
    File_.pubsetbuf(nullptr, 0);
    Path_ = path;
    const pos_type end = File_.pubseekoff(0, std::ios_base::end, std::ios_base::in);
    // A size that cannot be determined counts as 0, which turns off the check for an early end in
    // underflow.
    Size_ = end == pos_type(off_type(-1)) ? 0 : static_cast<std::uint64_t>(off_type(end));
    File_.pubseekpos(0, std::ios_base::in);
    Block_ = std::make_unique<char[]>(kBlockSize);
    Read_ = HashedTo_ = Crc_ = 0;
    setg(Block_.get(), Block_.get(), Block_.get());
    return true;
}

// Bytes must enter the CRC once and in file order, whatever the seeks. A block past HashedTo_
// would leave a gap and one wholly before it is already counted, so both are ignored. With
// HashedTo_ at 100, a block of 80 bytes from 60 skips 40 and hashes the other 40, up to 140.
void TFileReadBuffer::Hash(const char* block, std::uint64_t from, std::size_t n) {
    if (from > HashedTo_ || from + n <= HashedTo_)
        return;
    const std::size_t skip = static_cast<std::size_t>(HashedTo_ - from);
    Crc_ = crc64_ecma_refl(Crc_, reinterpret_cast<const unsigned char*>(block) + skip, n - skip);
    HashedTo_ = from + n;
}

TFileFingerprint TFileReadBuffer::Fingerprint() {
    if (!Block_)
        return {};
    // A seek further than what was read leaves a gap: it is read here.
    File_.pubseekpos(static_cast<pos_type>(HashedTo_), std::ios_base::in);
    // A separate buffer, as Block_ may still hold characters the stream has not taken.
    auto rest = std::make_unique<char[]>(kBlockSize);
    for (;;) {
        std::streamsize n = File_.sgetn(rest.get(), static_cast<std::streamsize>(kBlockSize));
        if (n <= 0)
            break;
        Hash(rest.get(), HashedTo_, static_cast<std::size_t>(n));
    }
    // The stream's place is given again by the file's.
    File_.pubseekpos(static_cast<pos_type>(Read_), std::ios_base::in);
    return {HashedTo_, Crc_};
}

// Nothing is read through the stream here, so Fingerprint hashes the file from its first byte.
TFileFingerprint FingerprintOfFile(const std::string& path) {
    TFileReadBuffer buffer;
    if (!buffer.Open(path))
        RaiseCannotOpen(path, errno);
    return buffer.Fingerprint();
}

TFileReadBuffer::int_type TFileReadBuffer::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!Block_)
        return traits_type::eof();
    std::streamsize n = File_.sgetn(Block_.get(), static_cast<std::streamsize>(kBlockSize));
    if (n <= 0) {
        // The end comes early: what follows was not read, and no reader may take the file as
        // whole.
        if (Read_ < Size_)
            throw EFileError(FormatText(
                Tr("Errors", "Het bestand \"%1\" kan niet volledig gelezen worden: %2 van %3 "
                             "bytes gelezen."),
                {Path_, FormatCountForUser(static_cast<std::int64_t>(Read_)),
                 FormatCountForUser(static_cast<std::int64_t>(Size_))}));
        return traits_type::eof();
    }
    // Read_ is still the block's start here, so hashing has to come before it is advanced.
    Hash(Block_.get(), Read_, static_cast<std::size_t>(n));
    Read_ += static_cast<std::uint64_t>(n);
    setg(Block_.get(), Block_.get(), Block_.get() + n);
    if (OnBlock)
        OnBlock(Read_);
    return traits_type::to_int_type(*gptr());
}

TFileReadBuffer::pos_type TFileReadBuffer::seekoff(off_type offset, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode which) {
    if (!(which & std::ios_base::in) || !Block_)
        return pos_type(off_type(-1));
    // Read_ runs ahead of the reader by the characters not yet taken: at 1000 with 300 left, the
    // place is 700.
    const auto here = static_cast<off_type>(Read_) - static_cast<off_type>(egptr() - gptr());
    // Asking for the place, as tellg does, keeps the block; going on to seekpos would drop it.
    if (dir == std::ios_base::cur && offset == 0)
        return pos_type(here);
    off_type target = dir == std::ios_base::beg ? offset
                      : dir == std::ios_base::cur
                          ? here + offset
                          : static_cast<off_type>(File_.pubseekoff(0, std::ios_base::end)) + offset;
    return seekpos(pos_type(target), which);
}

TFileReadBuffer::pos_type TFileReadBuffer::seekpos(pos_type position,
                                                   std::ios_base::openmode which) {
    if (!(which & std::ios_base::in) || !Block_)
        return pos_type(off_type(-1));
    pos_type result = File_.pubseekpos(position, std::ios_base::in);
    if (result == pos_type(off_type(-1)))
        return result;
    Read_ = static_cast<std::uint64_t>(static_cast<off_type>(result));
    // An empty get area makes the next read call underflow. A failed seek has returned above with
    // the block and Read_ unchanged.
    setg(Block_.get(), Block_.get(), Block_.get());
    return result;
}

} // namespace lisvert
