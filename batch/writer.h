// A buffered writer on a file descriptor, for the batch command's output
// and diagnostics.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "batch/block.h"
#include "batch/io.h"
#include "encoding/cp1252.h"

// Copies n <= 32 bytes with a few overlapping moves instead of a call.
inline void CopyShort(char* dst, const char* src, std::size_t n) {
  if (n >= 16) {
    std::memcpy(dst, src, 16);
    std::memcpy(dst + n - 16, src + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 8, src + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 4, src + n - 4, 4);
  } else if (n > 0) {
    dst[0] = src[0];
    dst[n / 2] = src[n / 2];
    dst[n - 1] = src[n - 1];
  }
}

// How a buffer of Windows-1252 text becomes UTF-8: Convert appends the
// UTF-8 form of a text, AsIs tells whether a text is its own UTF-8 form.
struct TConversion {
  void (*Convert)(std::string_view, std::string&);
  bool (*AsIs)(std::string_view);
};
inline constexpr TConversion kBarTextToUtf8{BarTextToUtf8, BarTextIsUtf8};

// The buffer holds Windows-1252 text; with `to_utf8` it is converted when
// it is written, in one piece, so that no entry pays for a conversion call
// of its own, and only when it is not its own UTF-8 form already. After the
// first failed write it keeps the errno and writes nothing more.
class TOutput {
 public:
  TOutput(int fd, const TConversion* to_utf8, TBatchIo& io)
      : Io(io), Fd(fd), ToUtf8(to_utf8), Buf(std::make_unique_for_overwrite<char[]>(kCapacity)) {}

  // Each entry appends at most one text and one character before
  // FlushIfFull, which leaves fewer than kBlockSize bytes: a short text and
  // the character always fit, a longer text is flushed as it goes.
  void Append(std::string_view text) {
    if (text.size() <= kShort) {
      CopyShort(Buf.get() + Used, text.data(), text.size());
      Used += text.size();
      return;
    }
    while (!text.empty()) {
      if (Used >= kBlockSize) Flush();
      std::size_t n = std::min(text.size(), kBlockSize - Used);
      std::memcpy(Buf.get() + Used, text.data(), n);
      Used += n;
      text.remove_prefix(n);
    }
  }

  void Put(char c) { Buf[Used++] = c; }

  bool FlushIfFull() { return Used < kBlockSize ? Error == 0 : Flush(); }

  // Writes what is buffered; false once a write has failed.
  bool Flush();

  int Errno() const { return Error; }

 private:
  static constexpr std::size_t kShort = 32;
  static constexpr std::size_t kCapacity = kBlockSize + kShort + 1;

  TBatchIo& Io;
  int Fd;
  const TConversion* ToUtf8;
  int Error = 0;
  std::unique_ptr<char[]> Buf;
  std::size_t Used = 0;
  std::string Utf8;
};

// A text for people, such as the usage, written at once; 0 or the errno of
// the failed write.
int WriteAll(int fd, std::string_view text, TBatchIo& io);
