#include "batch/writer.h"

#include <unistd.h>

#include <cerrno>

#include "encoding/cp1252.h"

bool TOutput::Flush() {
  std::string_view text(Buf.get(), Used);
  if (ToUtf8) {
    Utf8.clear();
    Cp1252ToUtf8(text, Utf8);
    text = Utf8;
  }
  while (Error == 0 && !text.empty()) {
    ssize_t n = ::write(Fd, text.data(), text.size());
    if (n < 0) {
      if (errno != EINTR) Error = errno;
      continue;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  Used = 0;
  return Error == 0;
}

void WriteAll(int fd, std::string_view text) {
  TOutput out(fd, false);
  out.Append(text);
  out.Flush();
}
