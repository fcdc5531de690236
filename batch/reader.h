// The batch command's input: whole lines, read in blocks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "batch/block.h"
#include "batch/io.h"

// The longest line taken as an entry, its line end not counted. A longer
// line is reported as such and its bytes are not kept.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
static_assert(kBlockSize < kMaxLineBytes);

// What the reader hands its lines to. Each call may stop the reading by
// returning false.
class TLineSink {
 public:
  virtual ~TLineSink() = default;
  // Whole lines, each ending in "\n", some perhaps in "\r\n".
  virtual bool Lines(std::string_view text) = 0;
  // The next line is longer than kMaxLineBytes.
  virtual bool Overlong() = 0;
  // Called ahead of every read, so that output already made leaves before
  // the input can block.
  virtual bool BeforeRead() = 0;
};

// Reads fd to its end and hands `sink` its lines in order. A line ends in
// "\n", "\r\n" or a lone "\r"; a last line without a line end counts too.
// With `skip_bom` a UTF-8 byte-order mark at the very start is dropped.
// Returns 0 or the errno of a failed read.
int ReadLines(int fd, bool skip_bom, TLineSink& sink, TBatchIo& io);
