#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The calls whose form differs between operating systems: file times and attributes, canonical
// paths, the executable's path, temporary files, replacing by rename, flushing to disk, local
// time, opening files by name. Paths are UTF-8 text everywhere in the program; on Windows they
// reach the system through its wide-character calls, so that any name works, not only those
// of the ANSI code page. Elsewhere the code reads and writes files only through files that
// this module opens or through the portable standard library.
// Platform_posix.cpp and Platform_win.cpp hold what each system does its own way.
namespace lisvert::platform {

// The path for std::filesystem and the standard streams (UTF-8 to the system's form).
std::filesystem::path NativePath(const std::string& path);

// A std::filesystem path as UTF-8 text.
std::string Utf8Path(const std::filesystem::path& path);

// Opens a file as std::fopen does (the same modes); sets errno and gives null on failure.
std::FILE* OpenFile(const std::string& path, const char* mode);

// Size in bytes of an open file; nothing when the system cannot tell it (errno says why).
std::optional<std::uint64_t> OpenFileSize(std::FILE* file);

// The program's arguments (without the program's own name) as UTF-8 text.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

// Lets the console show the UTF-8 text the program writes (Windows' console takes its own code
// page otherwise); nothing to do elsewhere.
void UseUtf8Console();

// For a program with a window (one Windows starts without a console): lets what it writes to
// standard output and error reach the console of the command prompt it was started from, when
// they go nowhere else. Nothing to do elsewhere.
void UseParentConsole();

// The name of the user's locale for messages ("fr_BE.UTF-8" from LC_ALL, LC_MESSAGES or LANG;
// "fr-BE" on Windows); "" when none is set.
std::string SystemLocaleName();

// The folder Lisvert's Windows setup installed the running program into, as its entry in the
// list of programs records it (the user's or the machine's, whichever holds this program); ""
// when the running program was not installed so, and everywhere but on Windows.
std::string SetupInstallFolder();

// Full path of the running executable.
std::string ExecutablePath();

// The file name part of a path, after the last folder separator ("" for a path ending in one).
std::string FileNameOf(const std::string& path);

// The path with the extension of its file name (from the last dot on) replaced by ext, or ext
// appended when the file name has no dot.
std::string ChangeExtension(const std::string& path, std::string_view ext);

// The folder part of a path, without the last separator: "/usr/bin" for "/usr/bin/lisvert",
// "/" for "/lisvert", "" for a bare file name. On Windows "\\" separates folders too, and a
// drive's root keeps its separator ("C:\\" for "C:\\lisvert").
std::string FolderOf(const std::string& path);

// The folder where the user's programs keep their settings: $XDG_CONFIG_HOME when it holds an
// absolute path, else ".config" in the home folder ($HOME when it holds an absolute path, else
// the user database's entry); "" when no home folder is known. On Windows the user's roaming
// application data folder (%APPDATA%).
std::string UserConfigFolder();

// Creates the folder that would hold the file at path, and any missing folders above it (new
// folders are private to the user: mode 0700). Throws EFileError (CannotCreateText)
// naming path when one of them cannot be made.
void CreateFolderOf(const std::string& path);

// Absolute path with links, "." and ".." resolved as far as the path exists.
std::string CanonicalPath(const std::string& path);

// The form of a path (or of a key that starts with one) under which two spellings of the same
// file compare equal: on Windows, whose file names do not tell letter case apart, letters in
// one case; elsewhere the text unchanged.
std::string PathCompareKey(const std::string& path);

// Absolute form of path (relative to the current folder), without resolving links.
std::string AbsolutePath(const std::string& path);

// Last-write time of an ordinary file (folders and other kinds do not count), in seconds since
// the epoch; nothing when there is no such file.
std::optional<std::int64_t> LastWriteTime(const std::string& path);

// The last-write time that a directory search for ordinary files finds: as LastWriteTime, but
// nothing for hidden or system files too (Windows' attributes; other systems have none).
std::optional<std::int64_t> SearchedLastWriteTime(const std::string& path);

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

// The file that a write to path is meant for: path itself, or, when path is a symbolic link, the
// end of its chain of links, whether anything stands there or not (a relative link is taken from
// its own link's folder). A file replaced by rename must be replaced there: renamed over the
// link, the new file would take the link's place, and whatever reads the link's target would
// go on reading the old one. Throws EFileError (CannotCreateText) naming path when a link
// cannot be read or the chain does not end (a loop).
std::string FollowLinks(const std::string& path);

// Writes bytes to the file at path (FollowLinks: a link stays a link) through a temporary file in
// that file's folder that is renamed over it, so a failed write never leaves a half-written or
// lost file. Throws EFileError (CannotCreateText) naming path.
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
// hidden 0x02, system 0x04): on Windows the file's own, elsewhere the archive bit for every
// file, plus read-only when the owner may not write it. Nothing when there is no such file.
std::optional<std::uint32_t> DosFileAttributes(const std::string& path);

// True when anything (a file, a folder, ...) exists at path.
bool PathExists(const std::string& path);

// True when path names a folder (or a link to one).
bool IsDirectory(const std::string& path);

// Moves the position of an open file as std::fseek does, with offsets beyond 2 GB on every
// system; 0, or the system's error.
int SeekOpenFile(std::FILE* file, std::int64_t offset, int whence);

// The position in an open file; nothing when the system cannot tell it (errno says why).
std::optional<std::int64_t> TellOpenFile(std::FILE* file);

// Writes what an open file holds in its buffer, and brings it up to date on disk; 0, or the
// system's error.
int FlushOpenFileToDisk(std::FILE* file);

// Temporary files. A file that the program writes on the way to another (the document before it
// is packed, a container or settings file before it takes the old one's place) is made in the
// folder of the file it is for, under a name of the program's own:
//     ~lisvert-HOST-PID-RANDOM.tmp
// HOST is this machine's name (its letters and digits, in lower case, at most 24; "unknown" when
// the system gives none), PID the number of the process that made it, RANDOM eight letters and
// digits that make the name unique. A run cut off (killed, a power failure) may leave such a
// file behind; RemoveLeftoverTempFiles tidies them away.

// Creates a new empty file of the program's temporary naming in the folder of path and gives its
// name: private to the user (mode 0600) when something is at path, as it will take that file's
// place and permissions (ReplaceFileByRename), else with the permissions of any new file (0666
// less the umask). Nothing, with errno set, when it cannot be made.
std::optional<std::string> TryCreateTempFileBeside(const std::string& path);

// As TryCreateTempFileBeside; throws EFileError (CannotCreateText) naming path.
std::string CreateTempFileBeside(const std::string& path);

// Renames the file at from over the file at to (in the same folder), which it replaces whole;
// from gets to's permissions first, when to exists. 0, or the system's error.
int ReplaceFileByRename(const std::string& from, const std::string& to);

// Renames the file at from to to, unless something is at to, which is never replaced; false when
// the file was not moved.
bool MoveFileIfFree(const std::string& from, const std::string& to);

// Removes the leftovers of cut-off runs from a folder ("" for the current one): the files of the
// program's temporary naming that no run uses any more. Such a file is a leftover when it was
// made on this machine by a process that has ended, or when nothing has written to it for an
// hour (a file of another machine, on a shared folder, or of a process whose number has been
// taken by another since): a save writes its temporary files from start to end without a pause
// of that length. Files of any other name, and anything that is not an ordinary file, are left
// alone; failures are ignored.
void RemoveLeftoverTempFiles(const std::string& folder);

} // namespace lisvert::platform
