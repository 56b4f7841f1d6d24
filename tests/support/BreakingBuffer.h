#pragma once

#include <algorithm>
#include <cstddef>
#include <ios>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace lisvert::test {

// Gives bytes a block at a time, as a file read in blocks would, and breaks off (throws
// std::runtime_error "broken off", as a window closed during an Open does) once it has given
// breakAt bytes, counted over every pass: a reader that seeks back and reads again is broken
// off in its later pass.
class TBreakingBuffer : public std::streambuf {
public:
    TBreakingBuffer(const std::string& bytes, std::size_t breakAt, std::size_t block)
        : Bytes_(bytes), BreakAt_(breakAt), Block_(block) {}

protected:
    int_type underflow() override {
        if (Given_ >= BreakAt_)
            throw std::runtime_error("broken off");
        const std::size_t n = std::min(Block_, Bytes_.size() - Next_);
        if (n == 0)
            return traits_type::eof();
        char* at = const_cast<char*>(Bytes_.data()) + Next_;
        setg(at, at, at + n);
        Next_ += n;
        Given_ += n;
        return traits_type::to_int_type(*at);
    }
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir,
                     std::ios_base::openmode) override {
        const auto here = static_cast<off_type>(Next_ - static_cast<std::size_t>(egptr() - gptr()));
        const off_type base = dir == std::ios_base::beg   ? 0
                              : dir == std::ios_base::cur ? here
                                                          : static_cast<off_type>(Bytes_.size());
        return seekpos(pos_type(base + offset), std::ios_base::in);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode) override {
        Next_ = static_cast<std::size_t>(position);
        setg(nullptr, nullptr, nullptr);
        return position;
    }

private:
    const std::string& Bytes_;
    std::size_t BreakAt_, Block_, Next_ = 0, Given_ = 0;
};

} // namespace lisvert::test
