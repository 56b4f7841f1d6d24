/*
 * Reads and writes small ZIP archives for tests. ReadZip takes the recorded fields from the raw
 * bytes with Le, so a test can check them exactly, and leaves the unpacking to libzip; WriteZip
 * makes an archive from names and contents. Failures that are detected are thrown as exceptions.
 */
#pragma once

#include "support/TempDir.h"

#include <zip.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lisvert::test {

// One entry of a ZIP archive as its central directory records it, and its contents.
struct TZipEntry {
    std::string Name;
    std::uint16_t VersionMadeBy = 0, VersionNeeded = 0, Flags = 0, Method = 0;
    std::uint16_t DosTime = 0, DosDate = 0;
    std::uint32_t Crc = 0, CompressedSize = 0, Size = 0, ExternalAttributes = 0;
    std::string Contents; // inflated by libzip, which also checks the CRC
};

// Puts together a little-endian number, starting from its last byte: 50 4B 01 02 gives 0x02014b50.
// At most 4 bytes fit the result, and at() throws when the position is past the end of the data.
inline std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
    return v;
}

// Reads the central directory byte by byte, then each entry's contents through libzip.
inline std::vector<TZipEntry> ReadZip(const std::string& path) {
    std::string b = ReadFile(path);
    // The end record stands at the end of the archive, so the search runs backwards. It gives the
    // number of entries and where the directory starts.
    std::size_t end = b.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos)
        throw std::runtime_error("no end of central directory in " + path);
    std::size_t count = Le(b, end + 10, 2);
    std::size_t at = Le(b, end + 16, 4);
    std::vector<TZipEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        if (Le(b, at, 4) != 0x02014b50)
            throw std::runtime_error("bad central directory in " + path);
        TZipEntry e;
        e.VersionMadeBy = static_cast<std::uint16_t>(Le(b, at + 4, 2));
        e.VersionNeeded = static_cast<std::uint16_t>(Le(b, at + 6, 2));
        e.Flags = static_cast<std::uint16_t>(Le(b, at + 8, 2));
        e.Method = static_cast<std::uint16_t>(Le(b, at + 10, 2));
        e.DosTime = static_cast<std::uint16_t>(Le(b, at + 12, 2));
        e.DosDate = static_cast<std::uint16_t>(Le(b, at + 14, 2));
        e.Crc = Le(b, at + 16, 4);
        e.CompressedSize = Le(b, at + 20, 4);
        e.Size = Le(b, at + 24, 4);
        std::size_t nameLength = Le(b, at + 28, 2);
        std::size_t extraLength = Le(b, at + 30, 2);
        std::size_t commentLength = Le(b, at + 32, 2);
        e.ExternalAttributes = Le(b, at + 38, 4);
        e.Name = b.substr(at + 46, nameLength);
        entries.push_back(e);
        // A directory record has 46 fixed bytes and then three parts of varying length. All three
        // must be added, or the next signature check fails.
        at += 46 + nameLength + extraLength + commentLength;
    }
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!za)
        throw std::runtime_error("libzip cannot open " + path);
    // The entries were collected in directory order, which is also how libzip numbers them, so one
    // index serves both.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        zip_file_t* f = zip_fopen_index(za, i, 0);
        if (!f)
            throw std::runtime_error("libzip cannot read an entry of " + path);
        char buffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            entries[i].Contents.append(buffer, static_cast<std::size_t>(n));
        // A negative count is a read error, while zero is the normal end of the entry.
        if (n < 0 || zip_fclose(f) != 0)
            throw std::runtime_error("bad data or CRC in an entry of " + path);
    }
    // The archive was only read, so it is closed without writing anything.
    zip_discard(za);
    return entries;
}

// Writes an archive holding the given (name, contents) entries, stored.
inline void WriteZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za)
        throw std::runtime_error("cannot create " + path);
    for (const auto& [name, contents] : entries) {
        // With a last argument of 0 libzip does not free the buffer. It reads it as late as
        // zip_close, so the contents must live until then; they belong to the caller's entries.
        zip_source_t* src = zip_source_buffer(za, contents.data(), contents.size(), 0);
        zip_int64_t index = zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(za) != 0)
        throw std::runtime_error("cannot write " + path);
}

} // namespace lisvert::test
