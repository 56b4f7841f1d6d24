#include "input/FileReadBuffer.h"

#include "platform/Platform.h"

namespace lisvert {

bool TFileReadBuffer::Open(const std::string& path) {
    if (!File_.open(platform::NativePath(path), std::ios::in | std::ios::binary))
        return false;
    // The file's own buffer would only be copied from again.
    File_.pubsetbuf(nullptr, 0);
    Block_ = std::make_unique<char[]>(kBlockSize);
    Read_ = 0;
    setg(Block_.get(), Block_.get(), Block_.get());
    return true;
}

TFileReadBuffer::int_type TFileReadBuffer::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!Block_)
        return traits_type::eof();
    std::streamsize n = File_.sgetn(Block_.get(), static_cast<std::streamsize>(kBlockSize));
    if (n <= 0)
        return traits_type::eof();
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
    const auto here = static_cast<off_type>(Read_) - static_cast<off_type>(egptr() - gptr());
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
    setg(Block_.get(), Block_.get(), Block_.get());
    return result;
}

} // namespace lisvert
