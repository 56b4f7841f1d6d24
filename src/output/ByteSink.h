#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace lisvert {

// Where a writer puts its bytes. Write throws when the bytes cannot be taken.
class TByteSink {
public:
    virtual ~TByteSink() = default;
    virtual void Write(std::string_view bytes) = 0;
};

// Keeps every byte in memory.
class TStringSink : public TByteSink {
public:
    void Write(std::string_view bytes) override { Bytes.append(bytes); }
    std::string Bytes;
};

// Writes a file, creating or replacing it. Every failure throws EFileError with
// CannotCreateText naming shownPath, which is path unless given: the file
// the user knows of when this one is only a step towards it.
class TFileSink : public TByteSink {
public:
    explicit TFileSink(std::string path, std::string shownPath = {});
    // Closes the file if Close was not called; failures are then ignored.
    ~TFileSink() override;
    TFileSink(const TFileSink&) = delete;
    TFileSink& operator=(const TFileSink&) = delete;

    void Write(std::string_view bytes) override;
    // Writes what is buffered and closes the file.
    void Close();

private:
    [[noreturn]] void Fail(int error);

    std::string Path_;
    std::string ShownPath_;
    std::FILE* File_ = nullptr;
};

} // namespace lisvert
