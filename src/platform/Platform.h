#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The calls whose form differs between operating systems: file times and attributes, canonical
// paths, the executable's path, temporary files, replacing by rename, flushing to disk, local
// time. Elsewhere the code opens, reads and writes files only through the portable standard
// library (stdio, iostreams, std::filesystem path handling).
namespace lisvert::platform {

// Full path of the running executable.
std::string ExecutablePath();

// The path with the extension of its file name (from the last dot on) replaced by ext, or ext
// appended when the file name has no dot.
std::string ChangeExtension(const std::string& path, std::string_view ext);

// The folder part of a path, without the last separator: "/usr/bin" for "/usr/bin/lisvert",
// "/" for "/lisvert", "" for a bare file name.
std::string FolderOf(const std::string& path);

// The folder where the user's programs keep their settings: $XDG_CONFIG_HOME when it holds an
// absolute path, else ".config" in the home folder ($HOME when it holds an absolute path, else
// the user database's entry); "" when no home folder is known.
std::string UserConfigFolder();

// Creates the folder that would hold the file at path, and any missing folders above it (new
// folders are private to the user: mode 0700). Throws EFileError (CannotCreateText)
// naming path when one of them cannot be made.
void CreateFolderOf(const std::string& path);

// Absolute path with links, "." and ".." resolved as far as the path exists.
std::string CanonicalPath(const std::string& path);

// Absolute form of path (relative to the current folder), without resolving links.
std::string AbsolutePath(const std::string& path);

// Last-write time of an ordinary file (folders and other kinds do not count), in seconds since
// the epoch; nothing when there is no such file.
std::optional<std::int64_t> LastWriteTime(const std::string& path);

// Size in bytes of an ordinary file; nothing when there is no such file.
std::optional<std::uintmax_t> FileSize(const std::string& path);

// A local time as "dd-mm-yyyy", followed by " hh:mm:ss" when it is not exactly midnight.
std::string FormatLocalDateTime(std::int64_t secondsSinceEpoch);

// Local broken-down time of an instant.
struct TLocalTime {
    int Year, Month, Day, Hour, Minute, Second;
};
TLocalTime ToLocalTime(std::int64_t secondsSinceEpoch);

// Reads a whole file; throws EFileError (CannotOpenText) when it cannot be read.
// A missing file gives nothing.
std::optional<std::string> ReadWholeFileIfExists(const std::string& path);

// Writes bytes to path through a temporary file in the same folder that is renamed over path,
// so a failed write never leaves a half-written or lost file. Throws EFileError
// (CannotCreateText) naming path.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes a file; failures are ignored.
void RemoveFileQuietly(const std::string& path);

// The current time in seconds since the epoch.
std::int64_t CurrentTime();

// An MS-DOS date and time (local time, two-second resolution), as ZIP headers hold them.
// Times before 1980 become 1 January 1980 00:00:00, times after 2107 the last DOS time.
struct TDosDateTime {
    std::uint16_t Time, Date;
};
TDosDateTime ToDosDateTime(std::int64_t secondsSinceEpoch);

// The file's attributes in the MS-DOS form that Windows reports (archive 0x20, read-only 0x01,
// ...): here the archive bit for every file, plus read-only when the owner may not write it.
// Nothing when there is no such file.
std::optional<std::uint32_t> DosFileAttributes(const std::string& path);

// True when anything (a file, a folder, ...) exists at path.
bool PathExists(const std::string& path);

// True when path names a folder (or a link to one).
bool IsDirectory(const std::string& path);

// Creates a new empty file with a unique name in the folder of path and gives its name. Throws
// EFileError (CannotCreateText) naming path.
std::string CreateTempFileBeside(const std::string& path);

// Brings the contents of an existing file up to date on disk. Throws EFileError
// (CannotCreateText) naming path.
void FlushFileToDisk(const std::string& path);

} // namespace lisvert::platform
