#include "batch/writer.h"

bool TOutput::Flush() {
  std::string_view text(Buf.get(), Used);
  Used = 0;
  if (Error != 0) return false;
  if (ToUtf8 && !ToUtf8->AsIs(text)) {
    Utf8.clear();
    ToUtf8->Convert(text, Utf8);
    text = Utf8;
  }
  return WriteFully(Io, Fd, text, Error);
}

int WriteAll(int fd, std::string_view text, TBatchIo& io) {
  TOutput out(fd, nullptr, io);
  out.Append(text);
  out.Flush();
  return out.Errno();
}
