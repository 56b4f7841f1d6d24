#include "output/Container.h"

#include "model/Errors.h"
#include "model/Tuning.h"
#include "platform/Platform.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lisvert {

namespace {

// The text of a libzip error: the system's text when the system reported it.
std::string ZipErrorText(zip_error_t* error) {
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        return SystemErrorText(zip_error_code_system(error));
    return zip_error_strerror(error);
}

// What failed: opening or creating the file.
enum class TFileStep { Open, Create };

[[noreturn]] void RaiseZipError(TFileStep step, const std::string& path, zip_error_t* error) {
    std::string detail = ZipErrorText(error);
    zip_error_fini(error);
    throw EFileError(step == TFileStep::Open ? CannotOpenText(path, detail)
                                             : CannotCreateText(path, detail));
}

// The container's file as libzip reads and writes it. The archive there is read through
// libzip's own source of the file; the new archive goes to a temporary file of the program's own
// naming beside it (platform::TryCreateTempFileBeside), which is brought to disk and renamed over
// the file once libzip has written it whole. A run cut off on the way leaves the old file as it
// was and a temporary file that a later save recognises as its own leftover (libzip's own
// temporary file would bear the container's name and a random ending, like a user's file).
class TContainerFile {
public:
    // A source of file for zip_open_from_source; null, with error set, when it cannot be made.
    static zip_source_t* Create(const std::string& file, zip_error_t* error) {
        zip_source_t* inner = zip_source_file_create(file.c_str(), 0, 0, error);
        if (!inner)
            return nullptr;
        auto state = std::unique_ptr<TContainerFile>(new TContainerFile(file, inner));
        zip_source_t* source = zip_source_function_create(&Callback, state.get(), error);
        if (source)
            // The source owns its state from here on.
            state.release();
        return source;
    }

    ~TContainerFile() {
        RollbackWrite();
        zip_source_free(Inner_);
        zip_error_fini(&Error_);
    }
    TContainerFile(const TContainerFile&) = delete;
    TContainerFile& operator=(const TContainerFile&) = delete;

private:
    TContainerFile(std::string file, zip_source_t* inner) : File_(std::move(file)), Inner_(inner) {
        zip_error_init(&Error_);
    }

    static zip_int64_t Callback(void* state, void* data, zip_uint64_t length,
                                zip_source_cmd_t command) {
        return static_cast<TContainerFile*>(state)->Command(data, length, command);
    }

    zip_int64_t Command(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            return zip_source_open(Inner_) < 0 ? InnerFailed() : 0;
        case ZIP_SOURCE_READ: {
            const zip_int64_t n = zip_source_read(Inner_, data, length);
            return n < 0 ? InnerFailed() : n;
        }
        case ZIP_SOURCE_CLOSE:
            return zip_source_close(Inner_) < 0 ? InnerFailed() : 0;
        case ZIP_SOURCE_SEEK: {
            auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &Error_);
            if (!args)
                return -1;
            return zip_source_seek(Inner_, args->offset, args->whence) < 0 ? InnerFailed() : 0;
        }
        case ZIP_SOURCE_TELL: {
            const zip_int64_t at = zip_source_tell(Inner_);
            return at < 0 ? InnerFailed() : at;
        }
        case ZIP_SOURCE_STAT: {
            // A file that does not exist is told apart by the error of its libzip source.
            auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &Error_);
            if (!st)
                return -1;
            return zip_source_stat(Inner_, st) < 0 ? InnerFailed()
                                                   : static_cast<zip_int64_t>(sizeof(zip_stat_t));
        }
        case ZIP_SOURCE_BEGIN_WRITE:
            return BeginWrite();
        case ZIP_SOURCE_WRITE:
            return Write(data, length);
        case ZIP_SOURCE_SEEK_WRITE: {
            auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &Error_);
            if (!args)
                return -1;
            const int error = platform::SeekOpenFile(Out_, args->offset, args->whence);
            return error != 0 ? Fail(ZIP_ER_SEEK, error) : 0;
        }
        case ZIP_SOURCE_TELL_WRITE: {
            errno = 0;
            const std::optional<std::int64_t> at = platform::TellOpenFile(Out_);
            return at ? *at : Fail(ZIP_ER_TELL, errno != 0 ? errno : EIO);
        }
        case ZIP_SOURCE_COMMIT_WRITE:
            return CommitWrite();
        case ZIP_SOURCE_ROLLBACK_WRITE:
            RollbackWrite();
            return 0;
        case ZIP_SOURCE_REMOVE:
            // What libzip does to an archive left without entries; a container always holds
            // the document.
            return Fail(ZIP_ER_OPNOTSUPP, 0);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&Error_, data, length);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        default:
            return Fail(ZIP_ER_OPNOTSUPP, 0);
        }
    }

    zip_int64_t Fail(int zipError, int systemError) {
        zip_error_set(&Error_, zipError, systemError);
        return -1;
    }

    zip_int64_t InnerFailed() {
        zip_error_t* error = zip_source_error(Inner_);
        return Fail(zip_error_code_zip(error), zip_error_code_system(error));
    }

    zip_int64_t BeginWrite() {
        RollbackWrite();
        errno = 0;
        std::optional<std::string> temp = platform::TryCreateTempFileBeside(File_);
        if (!temp)
            return Fail(ZIP_ER_TMPOPEN, errno != 0 ? errno : EIO);
        Temp_ = std::move(*temp);
        errno = 0;
        Out_ = platform::OpenFile(Temp_, "r+b");
        if (!Out_) {
            const int error = errno != 0 ? errno : EIO;
            RollbackWrite();
            return Fail(ZIP_ER_TMPOPEN, error);
        }
        // libzip writes in small pieces.
        std::setvbuf(Out_, nullptr, _IOFBF, std::size_t{1} << 20);
        return 0;
    }

    zip_int64_t Write(const void* data, zip_uint64_t length) {
        errno = 0;
        if (std::fwrite(data, 1, length, Out_) != length)
            return Fail(ZIP_ER_WRITE, errno != 0 ? errno : EIO);
        return static_cast<zip_int64_t>(length);
    }

    // On disk before it takes the old file's place, so that even a power failure leaves one
    // container or the other.
    zip_int64_t CommitWrite() {
        int error = platform::FlushOpenFileToDisk(Out_);
        errno = 0;
        if (std::fclose(std::exchange(Out_, nullptr)) != 0 && error == 0)
            error = errno != 0 ? errno : EIO;
        if (error != 0) {
            RollbackWrite();
            return Fail(ZIP_ER_WRITE, error);
        }
        error = platform::ReplaceFileByRename(Temp_, File_);
        if (error != 0) {
            RollbackWrite();
            return Fail(ZIP_ER_RENAME, error);
        }
        Temp_.clear();
        return 0;
    }

    void RollbackWrite() {
        if (Out_)
            std::fclose(std::exchange(Out_, nullptr));
        if (!Temp_.empty())
            platform::RemoveFileQuietly(std::exchange(Temp_, std::string()));
    }

    std::string File_;
    zip_source_t* Inner_; // libzip's own source of File_, for reading
    std::string Temp_;    // the file being written, while it is
    std::FILE* Out_ = nullptr;
    zip_error_t Error_{};
};

// Opens the container in file, the file that target leads to: the existing archive, or a new one
// when there is no file, the file is not a ZIP archive or the archive is to be replaced. Errors
// name target.
zip_t* OpenContainer(const std::string& file, const std::string& target,
                     TExistingArchive existing) {
    // libzip fails on a folder at target in ways of its own; the system's text is clearer.
    if (platform::IsDirectory(file))
        RaiseCannotOpen(target, EISDIR);
    zip_error_t error;
    zip_error_init(&error);
    auto open = [&](int flags) -> zip_t* {
        zip_error_fini(&error);
        zip_error_init(&error);
        zip_source_t* source = TContainerFile::Create(file, &error);
        if (!source)
            return nullptr;
        zip_t* za = zip_open_from_source(source, flags, &error);
        if (!za)
            zip_source_free(source);
        return za;
    };
    zip_t* za = open(existing == TExistingArchive::Replace ? ZIP_CREATE | ZIP_TRUNCATE : 0);
    if (!za) {
        const int code = zip_error_code_zip(&error);
        if (code == ZIP_ER_NOENT)
            za = open(ZIP_CREATE);
        else if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
            za = open(ZIP_TRUNCATE);
    }
    if (!za)
        RaiseZipError(TFileStep::Open, target, &error);
    zip_error_fini(&error);
    return za;
}

// The loose document, deflated while libzip copies it into the container: read in large blocks
// and deflated by ISA-L's igzip at level 1, several times faster than zlib's level 1 and no
// larger on our documents. libzip is told that the data are deflated already, so it copies
// them without compressing again; their CRC-32 and size are known once they are all read.
class TDeflatingSource {
public:
    // Throws EFileError (CannotOpenText) naming source when it cannot be opened.
    TDeflatingSource(const std::string& source, const TEntryStamp& stamp)
        : File_(platform::OpenFile(source, "rb"), &std::fclose), Stamp_(stamp),
          LevelBuffer_(ISAL_DEF_LVL1_DEFAULT), Block_(kBlock) {
        if (!File_)
            RaiseCannotOpen(source, errno);
        auto size = platform::OpenFileSize(File_.get());
        if (!size)
            RaiseCannotOpen(source, errno);
        Size_ = *size;
        zip_error_init(&Error_);
    }
    // Serves a document deflated already.
    TDeflatingSource(const TDeflatedDocument& deflated, const TEntryStamp& stamp)
        : File_(nullptr, &std::fclose), Stamp_(stamp), Deflated_(&deflated), Size_(deflated.Size),
          CompressedSize_(deflated.CompressedSize), Crc_(deflated.Crc) {
        zip_error_init(&Error_);
    }
    ~TDeflatingSource() { zip_error_fini(&Error_); }
    TDeflatingSource(const TDeflatingSource&) = delete;
    TDeflatingSource& operator=(const TDeflatingSource&) = delete;

    static zip_int64_t Callback(void* state, void* data, zip_uint64_t length,
                                zip_source_cmd_t command) {
        return static_cast<TDeflatingSource*>(state)->Command(data, length, command);
    }

private:
    static constexpr std::size_t kBlock = tuning::kReadBlockBytes;

    zip_int64_t Command(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            return Open();
        case ZIP_SOURCE_READ:
            return Read(static_cast<std::uint8_t*>(data), length);
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT:
            return Stat(data, length);
        case ZIP_SOURCE_GET_FILE_ATTRIBUTES:
            return Attributes(data, length);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&Error_, data, length);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE |
                   ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_GET_FILE_ATTRIBUTES) |
                   ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_SUPPORTS);
        default:
            zip_error_set(&Error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    zip_int64_t Fail(int zipError, int systemError) {
        zip_error_set(&Error_, zipError, systemError);
        return -1;
    }

    zip_int64_t Open() {
        if (Deflated_) {
            ReadPiece_ = ReadAt_ = 0;
            return 0;
        }
        if (Opened_ || std::fseek(File_.get(), 0, SEEK_SET) != 0)
            return Fail(ZIP_ER_SEEK, errno); // libzip reads a source once
        Opened_ = true;
        isal_deflate_init(&Stream_);
        Stream_.level = 1;
        Stream_.level_buf = LevelBuffer_.data();
        Stream_.level_buf_size = static_cast<std::uint32_t>(LevelBuffer_.size());
        Stream_.gzip_flag = IGZIP_DEFLATE; // a raw deflate stream, as a ZIP entry holds it
        Stream_.flush = NO_FLUSH;
        return 0;
    }

    zip_int64_t ReadDeflated(std::uint8_t* to, zip_uint64_t length) {
        std::size_t n = 0;
        while (n < length && ReadPiece_ < Deflated_->Pieces.size()) {
            const std::string& piece = Deflated_->Pieces[ReadPiece_];
            std::size_t take = std::min<std::size_t>(length - n, piece.size() - ReadAt_);
            std::memcpy(to + n, piece.data() + ReadAt_, take);
            n += take;
            ReadAt_ += take;
            if (ReadAt_ == piece.size()) {
                ++ReadPiece_;
                ReadAt_ = 0;
            }
        }
        return static_cast<zip_int64_t>(n);
    }

    zip_int64_t Read(std::uint8_t* to, zip_uint64_t length) {
        if (Deflated_)
            return ReadDeflated(to, length);
        Stream_.next_out = to;
        Stream_.avail_out = static_cast<std::uint32_t>(std::min<zip_uint64_t>(length, 1u << 30));
        const std::uint32_t room = Stream_.avail_out;
        while (Stream_.avail_out > 0 && Stream_.internal_state.state != ZSTATE_END) {
            if (Stream_.avail_in == 0 && !Stream_.end_of_stream) {
                errno = 0;
                std::size_t n = std::fread(Block_.data(), 1, kBlock, File_.get());
                if (n < kBlock) {
                    if (std::ferror(File_.get()))
                        return Fail(ZIP_ER_READ, errno != 0 ? errno : EIO);
                    Stream_.end_of_stream = 1;
                }
                Crc_ = crc32_gzip_refl(Crc_, Block_.data(), n);
                Read_ += n;
                Stream_.next_in = Block_.data();
                Stream_.avail_in = static_cast<std::uint32_t>(n);
            }
            if (isal_deflate(&Stream_) != COMP_OK)
                return Fail(ZIP_ER_INTERNAL, 0);
        }
        const std::uint32_t written = room - Stream_.avail_out;
        CompressedSize_ += written;
        return written;
    }

    // The size is known from the start; the CRC and the deflated size once everything is read.
    zip_int64_t Stat(void* data, zip_uint64_t length) {
        auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &Error_);
        if (!st)
            return -1;
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        st->size = Size_;
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        if (Deflated_ || Stream_.internal_state.state == ZSTATE_END) {
            if (!Deflated_ && Read_ != Size_)
                return Fail(ZIP_ER_CHANGED, 0); // the file changed while it was read
            st->valid |= ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC;
            st->comp_size = CompressedSize_;
            st->crc = Crc_;
        }
        return sizeof(zip_stat_t);
    }

    // An MS-DOS file with the stamp's attributes, deflated at the fastest level.
    zip_int64_t Attributes(void* data, zip_uint64_t length) {
        auto* attributes = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, &Error_);
        if (!attributes)
            return -1;
        zip_file_attributes_init(attributes);
        attributes->valid = ZIP_FILE_ATTRIBUTES_HOST_SYSTEM |
                            ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES |
                            ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
        attributes->host_system = ZIP_OPSYS_DOS;
        attributes->external_file_attributes = Stamp_.Attributes;
        // Deflate's option bits 1 and 2: "fast".
        attributes->general_purpose_bit_flags = 0x0004;
        attributes->general_purpose_bit_mask = 0x0006;
        return sizeof(zip_file_attributes_t);
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> File_;
    TEntryStamp Stamp_;
    const TDeflatedDocument* Deflated_ = nullptr; // or null: deflated from File_ as it is read
    std::size_t ReadPiece_ = 0, ReadAt_ = 0;
    std::vector<std::uint8_t> LevelBuffer_;
    std::vector<std::uint8_t> Block_;
    isal_zstream Stream_{};
    bool Opened_ = false;
    std::uint64_t Size_ = 0, Read_ = 0, CompressedSize_ = 0;
    std::uint32_t Crc_ = 0;
    zip_error_t Error_{};
};

// Starts igzip's deflate at level 1 for a raw deflate stream, as a ZIP entry holds it.
void StartDeflate(isal_zstream& stream, std::vector<std::uint8_t>& levelBuffer) {
    isal_deflate_init(&stream);
    levelBuffer.resize(ISAL_DEF_LVL1_DEFAULT);
    stream.level = 1;
    stream.level_buf = levelBuffer.data();
    stream.level_buf_size = static_cast<std::uint32_t>(levelBuffer.size());
    stream.gzip_flag = IGZIP_DEFLATE;
    stream.flush = NO_FLUSH;
}

} // namespace

TDeflatingFileSink::TDeflatingFileSink()
    : ToFile_(tuning::kQueuedDocumentBlocks), ToDeflate_(tuning::kQueuedDocumentBlocks) {
    Deflater_.Start([this](std::stop_token stop) { Deflate(stop); });
}

TDeflatingFileSink::TDeflatingFileSink(std::string path, std::string shownPath)
    : File_(std::in_place, std::move(path), std::move(shownPath)),
      ToFile_(tuning::kQueuedDocumentBlocks), ToDeflate_(tuning::kQueuedDocumentBlocks) {
    Deflater_.Start([this](std::stop_token stop) { Deflate(stop); });
    Filer_.Start([this](std::stop_token stop) { WriteFile(stop); });
}

void TDeflatingFileSink::Write(std::string_view bytes) {
    // A few pieces ahead at most: the file and the deflate keep up with the writing. A queue
    // that refuses was closed by its thread, which failed (a full disk): the writing ends here.
    auto block = std::make_shared<const std::string>(bytes);
    if ((File_ && !ToFile_.Put(block)) || !ToDeflate_.Put(std::move(block)))
        Fail();
}

void TDeflatingFileSink::Close() {
    ToFile_.Close();
    ToDeflate_.Close();
    Filer_.Wait();
    Deflater_.Wait();
    if (File_)
        File_->Close();
}

void TDeflatingFileSink::Fail() {
    ToFile_.Close();
    ToDeflate_.Close();
    Filer_.Wait();
    Deflater_.Wait();
    throw std::logic_error("a thread of the deflating sink ended without its failure");
}

void TDeflatingFileSink::WriteFile(std::stop_token stop) {
    THandOff<TBlock>::TClosing done(ToFile_);
    while (std::optional<TBlock> block = ToFile_.Take(stop))
        File_->Write(**block);
}

void TDeflatingFileSink::Deflate(std::stop_token stop) {
    THandOff<TBlock>::TClosing done(ToDeflate_);
    isal_zstream stream;
    std::vector<std::uint8_t> levelBuffer;
    StartDeflate(stream, levelBuffer);
    constexpr std::size_t kPiece = tuning::kDeflatedPieceBytes;
    std::size_t used = 0; // bytes of the last piece that hold the stream
    for (;;) {
        const std::optional<TBlock> block = ToDeflate_.Take(stop);
        if (stop.stop_requested())
            return;
        const bool end = !block; // the queue is closed and every block taken
        const std::string_view bytes = block ? std::string_view(**block) : std::string_view();
        stream.end_of_stream = end ? 1 : 0;
        Deflated_.Crc = crc32_gzip_refl(
            Deflated_.Crc, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        Deflated_.Size += bytes.size();
        stream.next_in = reinterpret_cast<std::uint8_t*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<std::uint32_t>(bytes.size());
        do {
            // The last piece is full size while the stream goes into it, and cut to what it
            // holds at the end.
            if (Deflated_.Pieces.empty() || used == kPiece) {
                Deflated_.Pieces.emplace_back(kPiece, '\0');
                used = 0;
            }
            std::string& piece = Deflated_.Pieces.back();
            stream.next_out = reinterpret_cast<std::uint8_t*>(piece.data() + used);
            stream.avail_out = static_cast<std::uint32_t>(kPiece - used);
            if (isal_deflate(&stream) != COMP_OK)
                throw std::runtime_error("deflate failed");
            const std::size_t produced = kPiece - used - stream.avail_out;
            used += produced;
            Deflated_.CompressedSize += produced;
        } while (stream.avail_in > 0 ||
                 (stream.end_of_stream && stream.internal_state.state != ZSTATE_END));
        if (end) {
            Deflated_.Pieces.back().resize(used);
            return;
        }
    }
}

namespace {

void PackSource(const std::string& target, const std::string& entryName, const std::string& source,
                std::unique_ptr<TDeflatingSource> doc, const TEntryStamp& stamp,
                TExistingArchive existing);

} // namespace

void PackIntoContainer(const std::string& target, const std::string& entryName,
                       const TDeflatedDocument& deflated, const TEntryStamp& stamp,
                       TExistingArchive existing) {
    PackSource(target, entryName, target, std::make_unique<TDeflatingSource>(deflated, stamp),
               stamp, existing);
}

void PackIntoContainer(const std::string& target, const std::string& entryName,
                       const std::string& source, const TEntryStamp& stamp,
                       TExistingArchive existing) {
    // A source that cannot be opened is reported under its own name, before anything is
    // touched.
    errno = 0;
    PackSource(target, entryName, source, std::make_unique<TDeflatingSource>(source, stamp), stamp,
               existing);
}

namespace {

void PackSource(const std::string& target, const std::string& entryName, const std::string& source,
                std::unique_ptr<TDeflatingSource> doc, const TEntryStamp& stamp,
                TExistingArchive existing) {

    // The archive is written to a temporary file beside the one opened and renamed over that one:
    // a target that is a symbolic link must lead to the link's file, or the link would be
    // replaced by a file of its own.
    const std::string file = platform::FollowLinks(target);
    zip_t* za = OpenContainer(file, target, existing);
    auto fail = [&](TFileStep step, const std::string& path) {
        zip_error_t error;
        zip_error_init(&error);
        zip_error_set(&error, zip_error_code_zip(zip_get_error(za)),
                      zip_error_code_system(zip_get_error(za)));
        zip_discard(za);
        RaiseZipError(step, path, &error);
    };

    zip_source_t* src = zip_source_function(za, TDeflatingSource::Callback, doc.get());
    if (!src)
        fail(TFileStep::Open, source);
    // The source owns the document from here on.
    doc.release();

    // The entry of the same name; else one whose name differs in letter case only, which
    // would otherwise stand beside the new entry and clash when unpacked on Windows.
    zip_int64_t index = zip_name_locate(za, entryName.c_str(), 0);
    if (index < 0)
        index = zip_name_locate(za, entryName.c_str(), ZIP_FL_NOCASE);
    if (index >= 0) {
        auto i = static_cast<zip_uint64_t>(index);
        if (zip_file_replace(za, i, src, 0) != 0) {
            zip_source_free(src);
            fail(TFileStep::Create, target);
        }
        // The archive owns the source from here on.
        const char* old = zip_get_name(za, i, ZIP_FL_ENC_UTF_8);
        if (!old ||
            (entryName != old && zip_file_rename(za, i, entryName.c_str(), ZIP_FL_ENC_UTF_8) != 0))
            fail(TFileStep::Create, target);
    } else {
        index = zip_file_add(za, entryName.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(src);
            fail(TFileStep::Create, target);
        }
    }
    auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 1) != 0 ||
        zip_file_set_dostime(za, i, stamp.DosTime, stamp.DosDate, 0) != 0 ||
        zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_DOS, stamp.Attributes) != 0)
        fail(TFileStep::Create, target);

    if (zip_close(za) != 0)
        fail(TFileStep::Create, target);
}

} // namespace

} // namespace lisvert
