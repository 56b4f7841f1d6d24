/*
 * Buffered file output over C stdio in which File_ doubles as the state: Write, Close and the
 * destructor test it first, and null means closed.
 */
#include "output/ByteSink.h"

#include "model/Errors.h"
#include "platform/Platform.h"

#include <cerrno>

namespace lisvert {

TFileSink::TFileSink(std::string path, std::string shownPath)
    : Path_(std::move(path)), ShownPath_(shownPath.empty() ? Path_ : std::move(shownPath)) {
    errno = 0;
    File_ = platform::OpenFile(Path_, "wb");
    if (!File_)
        RaiseCannotCreate(ShownPath_, errno);
    // The writers hand over large pieces; a large buffer keeps the system calls few.
    std::setvbuf(File_, nullptr, _IOFBF, 1 << 20);
}

TFileSink::~TFileSink() {
    if (File_)
        std::fclose(File_);
}

// Needs an open File_; error comes by value, so fclose may change errno freely.
void TFileSink::Fail(int error) {
    std::fclose(File_);
    File_ = nullptr;
    RaiseCannotCreate(ShownPath_, error);
}

void TFileSink::Write(std::string_view bytes) {
    if (!File_)
        RaiseCannotCreate(ShownPath_, EBADF);
    // A short write need not set errno: clearing it keeps out a stale code, and 0 becomes EIO.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), File_) != bytes.size())
        Fail(errno != 0 ? errno : EIO);
}

void TFileSink::Close() {
    if (!File_)
        return;
    errno = 0;
    if (std::fflush(File_) != 0)
        Fail(errno != 0 ? errno : EIO);
    std::FILE* file = File_;
    // Cleared first, since fclose ends the stream even when it fails and the destructor must not
    // close it again.
    File_ = nullptr;
    if (std::fclose(file) != 0)
        RaiseCannotCreate(ShownPath_, errno != 0 ? errno : EIO);
}

} // namespace lisvert
