#include "output/Container.h"

#include "model/Errors.h"
#include "platform/Platform.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>

namespace lisvert {

namespace {

// The text of a libzip error: the system's text when the system reported it.
std::string ZipErrorText(zip_error_t* error) {
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        return SystemErrorText(zip_error_code_system(error));
    return zip_error_strerror(error);
}

[[noreturn]] void RaiseZipError(const char* what, const std::string& path, zip_error_t* error) {
    std::string text = std::string(what) + " \"" + path + "\". " + ZipErrorText(error);
    zip_error_fini(error);
    throw EFileError(text);
}

// Opens the container at target: the existing archive, or a new one when there is no file, the
// file is not a ZIP archive or the archive is to be replaced.
zip_t* OpenContainer(const std::string& target, TExistingArchive existing) {
    int code = 0;
    zip_t* za =
        zip_open(target.c_str(),
                 existing == TExistingArchive::Replace ? ZIP_CREATE | ZIP_TRUNCATE : 0, &code);
    if (za)
        return za;
    if (code == ZIP_ER_NOENT)
        za = zip_open(target.c_str(), ZIP_CREATE, &code);
    else if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
        za = zip_open(target.c_str(), ZIP_TRUNCATE, &code);
    if (za)
        return za;
    // libzip reports a folder at target as an unsupported operation; the system's text is clearer.
    if (code == ZIP_ER_OPNOTSUPP && platform::IsDirectory(target))
        RaiseCannotOpen(target, EISDIR);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    RaiseZipError("Cannot open file", target, &error);
}

} // namespace

void PackIntoContainer(const std::string& target, const std::string& entryName,
                       const std::string& source, const TEntryStamp& stamp,
                       TExistingArchive existing) {
    // libzip opens the source only while it writes; a source it cannot read is reported here,
    // under its own name, before anything is touched.
    errno = 0;
    std::FILE* probe = std::fopen(source.c_str(), "rb");
    if (!probe)
        RaiseCannotOpen(source, errno);
    std::fclose(probe);

    zip_t* za = OpenContainer(target, existing);
    auto fail = [&](const char* what, const std::string& path) {
        zip_error_t error;
        zip_error_init(&error);
        zip_error_set(&error, zip_error_code_zip(zip_get_error(za)),
                      zip_error_code_system(zip_get_error(za)));
        zip_discard(za);
        RaiseZipError(what, path, &error);
    };

    zip_source_t* src = zip_source_file(za, source.c_str(), 0, -1);
    if (!src)
        fail("Cannot open file", source);

    // The entry of the same name; else one whose name differs in letter case only, which
    // would otherwise stand beside the new entry and clash when unpacked on Windows.
    zip_int64_t index = zip_name_locate(za, entryName.c_str(), 0);
    if (index < 0)
        index = zip_name_locate(za, entryName.c_str(), ZIP_FL_NOCASE);
    if (index >= 0) {
        auto i = static_cast<zip_uint64_t>(index);
        if (zip_file_replace(za, i, src, 0) != 0) {
            zip_source_free(src);
            fail("Cannot create file", target);
        }
        // The archive owns the source from here on.
        const char* old = zip_get_name(za, i, ZIP_FL_ENC_UTF_8);
        if (!old ||
            (entryName != old && zip_file_rename(za, i, entryName.c_str(), ZIP_FL_ENC_UTF_8) != 0))
            fail("Cannot create file", target);
    } else {
        index = zip_file_add(za, entryName.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(src);
            fail("Cannot create file", target);
        }
    }
    auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 1) != 0 ||
        zip_file_set_dostime(za, i, stamp.DosTime, stamp.DosDate, 0) != 0 ||
        zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_DOS, stamp.Attributes) != 0)
        fail("Cannot create file", target);

    if (zip_close(za) != 0)
        fail("Cannot create file", target);
    platform::FlushFileToDisk(target);
}

} // namespace lisvert
