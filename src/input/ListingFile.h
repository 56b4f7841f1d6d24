#pragma once

#include "input/FileReadBuffer.h"
#include "input/ReaderContext.h"

#include <iosfwd>
#include <string>

namespace lisvert {

// Length of a fixed record.
inline constexpr std::size_t kRecordLength = 128;

// Reads the next record (raw Windows-1252 bytes) into record: up to 128 bytes; control
// characters in front of it are skipped and the record is topped up once from the bytes
// that follow. Shorter at the end of the stream, empty when nothing is left.
void ReadRecord(std::istream& in, std::string& record);

// Reads one listing from a stream positioned at its start: an XML listing (first record
// beginning with "<?xml" after trimming) or a fixed-record listing of either type. True when
// the file was read; false when the sender-data confirmation was declined. A file that is not
// a valid listing throws EInvalidListing with the reason; it leaves nothing in the model.
bool ReadListing(std::istream& in, TReaderContext& ctx);

// Opens the file and reads it with ReadListing; throws EFileError (CannotOpenText)
// when it cannot be opened. When the file was read and fingerprint is given, it receives the
// fingerprint of the file's bytes.
bool ReadListingFile(const std::string& fileName, TReaderContext& ctx,
                     TFileFingerprint* fingerprint = nullptr);

} // namespace lisvert
