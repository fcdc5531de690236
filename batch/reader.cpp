#include "batch/reader.h"

#include <cstring>
#include <memory>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Splits blocks of input into lines for the sink. Lines that lie within a
// block are handed on where they are; a line that runs on past a block is
// gathered in `Line`, up to the limit.
class TReader {
 public:
  explicit TReader(TLineSink& sink) : Sink(sink) {}

  // One block as read. A lone "\r" becomes "\n" in place; one at the end of
  // the block waits for the next byte, which tells whether "\n" follows.
  bool Block(char* data, std::size_t n) {
    if (CrPending) {
      CrPending = false;
      if (data[0] != '\n') {
        if (!Overlong && !Line.empty()) Line.back() = '\n';
        if (!FinishLine()) return false;
      }
    }
    char* const end = data + n;
    for (auto* p = static_cast<char*>(std::memchr(data, '\r', n)); p != nullptr;
         p = static_cast<char*>(std::memchr(p + 1, '\r', static_cast<std::size_t>(end - p - 1)))) {
      if (p + 1 == end) {
        CrPending = true;
        break;
      }
      if (p[1] != '\n') *p = '\n';
    }

    std::string_view text(data, n);
    std::size_t last = text.rfind('\n');
    if (last == std::string_view::npos) {
      Append(text);
      return true;
    }
    std::string_view whole = text.substr(0, last + 1);
    if (!Line.empty() || Overlong) {
      std::size_t first = whole.find('\n');
      Append(whole.substr(0, first + 1));
      whole.remove_prefix(first + 1);
      if (!FinishLine()) return false;
    }
    if (!whole.empty() && !Sink.Lines(whole)) return false;
    Append(text.substr(last + 1));
    return true;
  }

  // Bytes that belong in front of the next block: the start of a
  // byte-order mark that turned out not to be one.
  void Held(std::string_view bytes) { Append(bytes); }

  void End() {
    if (Line.empty() && !Overlong) return;
    if (!Overlong) Line += '\n';
    FinishLine();
  }

 private:
  // The line's length without its line end ("\n", "\r\n", or a "\r" that
  // waits for the next block).
  static std::size_t Length(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.size();
  }

  void Append(std::string_view bytes) {
    if (Overlong || bytes.empty()) return;
    Line += bytes;
    if (Length(Line) > kMaxLineBytes) {
      Overlong = true;
      Line.clear();
    }
  }

  bool FinishLine() {
    bool go_on = Overlong ? Sink.Overlong() : Sink.Lines(Line);
    Line.clear();
    Overlong = false;
    return go_on;
  }

  TLineSink& Sink;
  std::string Line;        // a line that earlier blocks began
  bool Overlong = false;   // that line is past the limit; its bytes are dropped
  bool CrPending = false;  // the last block ended in "\r"
};

}  // namespace

int ReadLines(int fd, bool skip_bom, TLineSink& sink, TBatchIo& io) {
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  TReader reader(sink);
  bool bomAhead = skip_bom;  // the input so far is the start of a mark
  std::size_t bomSeen = 0;   // bytes of it read
  for (;;) {
    if (!sink.BeforeRead()) return 0;
    int error = 0;
    ssize_t n = ReadSome(io, fd, block.get(), kBlockSize, error);
    if (n < 0) return error;
    if (n == 0) break;
    char* data = block.get();
    auto size = static_cast<std::size_t>(n);
    if (bomAhead) {
      std::size_t k = 0;
      while (k < size && bomSeen + k < kBom.size() && data[k] == kBom[bomSeen + k]) ++k;
      if (bomSeen + k == kBom.size()) {
        bomAhead = false;
        data += k;
        size -= k;
      } else if (k == size) {
        bomSeen += k;
        continue;
      } else {
        bomAhead = false;
        reader.Held(kBom.substr(0, bomSeen));
      }
      if (size == 0) continue;
    }
    if (!reader.Block(data, size)) return 0;
  }
  if (bomAhead) reader.Held(kBom.substr(0, bomSeen));
  reader.End();
  return 0;
}
