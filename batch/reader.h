// The batch command's input: whole lines, read in blocks.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include "batch/block.h"

// Reads fd to its end and hands on_lines(text) the input in pieces that
// hold whole lines only, each ending in "\n" (one is added to a last line
// that lacks it). Calls before_read() ahead of every read(), so that output
// already made leaves before the input can block. Stops early when either
// returns false. Returns 0 or the errno of a failed read.
template <class TOnLines, class TBeforeRead>
int ForEachLines(int fd, TOnLines&& on_lines, TBeforeRead&& before_read) {
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  std::string partial;  // a line that the previous blocks began
  for (;;) {
    if (!before_read()) return 0;
    ssize_t n = ::read(fd, block.get(), kBlockSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    std::string_view text(block.get(), static_cast<std::size_t>(n));
    std::size_t last = text.rfind('\n');
    if (last == std::string_view::npos) {
      partial += text;
      continue;
    }
    std::string_view whole = text.substr(0, last + 1);
    if (!partial.empty()) {
      std::size_t first = whole.find('\n');
      partial += whole.substr(0, first + 1);
      whole.remove_prefix(first + 1);
      if (!on_lines(std::string_view(partial))) return 0;
      partial.clear();
    }
    if (!whole.empty() && !on_lines(whole)) return 0;
    partial += text.substr(last + 1);
  }
  if (!partial.empty()) {
    partial += '\n';
    on_lines(std::string_view(partial));
  }
  return 0;
}
