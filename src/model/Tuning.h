#pragma once

#include <cstddef>

// The figures that tune the program's speed, in one place. None of them changes what is read or
// written: a listing gives the same model, and a model the same document, whatever they are.
// They decide where work moves to a thread of its own and how large the pieces are that move.
// The tests that cover a threaded or piecewise path build their inputs from the figure they
// cross, so that changing a figure moves the test along with it.
namespace lisvert::tuning {

// The keyed lists.

// A list keeps its entries in sorted blocks; a block is split in two when it grows beyond this
// many entries.
inline constexpr std::size_t kMaxListBlock = 128;

// A list's objects live in slabs that double in size up to this many bytes.
inline constexpr std::size_t kMaxSlabBytes = std::size_t{8} << 20;

// Blocks of this many bytes and more (large slabs, the table of new codes and its hash table)
// come from the large-block source, which the program fills from huge pages.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;

// Freed large blocks kept for use again: at most this many, of at most this many bytes in all.
inline constexpr std::size_t kKeptLargeBlocks = 8;
inline constexpr std::size_t kKeptLargeBytes = std::size_t{48} << 20;

// Freed memory at the top of the heap kept for use again, up to this many bytes, rather than
// given back to the system (platform::KeepFreedHeap).
inline constexpr std::size_t kKeptHeapBytes = std::size_t{64} << 20;
// Blocks smaller than this come from the heap rather than straight from the system.
inline constexpr std::size_t kHeapBlockBytes = std::size_t{32} << 20;

// Walks over a list ask for the objects this many entries ahead, and for a code's text (outside
// the object when long) kWalkCodeAhead entries ahead. Adding a run of contributions asks for
// each one's hash slot, and deleting a run of objects for each node, kPrefetchAhead ahead.
inline constexpr std::size_t kWalkAhead = 8;
inline constexpr std::size_t kWalkCodeAhead = 4;
inline constexpr std::size_t kPrefetchAhead = 8;

// Reading a file.

// Files are read in blocks of this many bytes; progress is told after each block.
inline constexpr std::size_t kReadBlockBytes = std::size_t{1} << 20;

// An XML listing of this many bytes or more is read in pieces of kXmlPieceBytes instead of as one
// document tree: its memory then stays near a piece's size. The check of the pieces decides; a
// file it cannot take is read whole.
inline constexpr std::size_t kXmlInPiecesFrom = std::size_t{8} << 20;
inline constexpr std::size_t kXmlPieceBytes = kXmlInPiecesFrom / 8;
// Full pieces of a listing's clients are parsed and read beside the scanner, which cuts at most
// this many ahead.
inline constexpr std::size_t kPiecesBeside = 2;

// Reading a fixed-record listing.

// The reader decodes a declarant's detail records in batches of this many; from the second batch
// on, each full batch is added to the model on a thread of its own while the next is decoded.
inline constexpr std::size_t kDetailBatch = 4096;

// A declarant with this many clients or more has them sorted on a thread of its own while the
// reader goes on with the next declarant; a smaller one is sorted at once, as the thread would
// cost more than the sort.
inline constexpr int kSortBesideFrom = 20000;

// The review.

// A declaration with this many clients or more has them checked in two halves at once.
inline constexpr int kReviewHalvesFrom = 20000;

// Writing the document.

// Clients are formatted in runs of this many. A declaration of kFormatBesideRuns runs or more has
// every second run formatted on a thread of its own, at most kRunsAhead runs ahead.
inline constexpr int kClientRun = 8192;
inline constexpr int kFormatBesideRuns = 3;
inline constexpr std::size_t kRunsAhead = 2;
// The room reserved for the text of one run: about what a client takes, times the run.
inline constexpr std::size_t kRunTextReserve = std::size_t{kClientRun} * 256;

// The writer hands its text to the sink in pieces of about this many bytes; the file and the
// deflate beside it take them, each at most kQueuedDocumentBlocks pieces behind the writer.
inline constexpr std::size_t kDocumentFlushBytes = std::size_t{1} << 18;
inline constexpr std::size_t kQueuedDocumentBlocks = 8;

// The deflate stream is kept in pieces of this many bytes.
inline constexpr std::size_t kDeflatedPieceBytes = std::size_t{1} << 20;

} // namespace lisvert::tuning
