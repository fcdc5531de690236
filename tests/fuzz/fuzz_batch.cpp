// The batch run on any input, read and written in pieces of any size with
// interrupted calls, descriptors that would block, and a read, a write or a
// wait that fails: the output is the same as with whole reads and writes,
// or a prefix of it up to the failure, and there is one output line per
// input line, in order, each the direct encoding of its entry (with --json
// each object's fields), each diagnostic short.
//
// Input: an option byte, a 4-byte seed for the pieces, a byte that picks a
// base length (none, or one near a block boundary or the line limit), a
// 2-byte offset from it, and a filler byte, then the text. The run reads
// that many fillers, then the text: a few bytes of fuzz input thus make
// lines over 1 MiB and line ends on either side of the reader's block
// boundaries and of the line limit.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "batch/block.h"
#include "batch/io.h"
#include "batch/json.h"
#include "batch/reader.h"
#include "batch/run.h"
#include "encoding/cp1252.h"
#include "encoding/quote.h"
#include "tests/fuzz/controls.h"
#include "tests/fuzz/options.h"

namespace {

constexpr int kIn = 0, kOut = 1, kErr = 2;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// What can go wrong, one thing per run.
enum class TFault : std::uint8_t { None, Read, WriteOut, WriteErr, Wait };

// Input and output in memory, in pieces that a small random generator
// chooses from the fuzz input's seed.
class TScriptedIo final : public TBatchIo {
 public:
  TScriptedIo(std::string_view input, std::uint32_t seed, bool whole)
      : Input(input),
        State(seed | 1),
        Whole(whole),
        // Pieces of up to 700 bytes, or 64 KiB in an input of megabytes.
        MaxPiece(input.size() > 65536 ? 65536 : 700) {
    if (!whole) {
      Fault = static_cast<TFault>(Next() % 8 < 4 ? 0 : 1 + Next() % 4);
      FaultAt = Next() % 6;
    }
  }

  ssize_t Read(int fd, char* buf, std::size_t n) override {
    Check(fd == kIn, "read from another descriptor");
    if (Interrupted()) return -1;
    if (Fault == TFault::Read && Calls++ == FaultAt) return Fail(EIO);
    std::size_t k = std::min(Piece(n), Input.size());
    std::memcpy(buf, Input.data(), k);
    Input.remove_prefix(k);
    return static_cast<ssize_t>(k);
  }

  ssize_t Write(int fd, const char* buf, std::size_t n) override {
    Check(fd == kOut || fd == kErr, "write to another descriptor");
    Check(n > 0, "an empty write");
    if (Interrupted()) return -1;
    TFault mine = fd == kOut ? TFault::WriteOut : TFault::WriteErr;
    if (Fault == mine && Calls++ == FaultAt) Failed = true;
    if (Failed && Fault == mine) return Fail(fd == kOut ? ENOSPC : EPIPE);
    std::size_t k = Piece(n);
    (fd == kOut ? Out : Err).append(buf, k);
    return static_cast<ssize_t>(k);
  }

  bool Wait(int, short) override {
    if (Fault == TFault::Wait && Calls++ == FaultAt) {
      errno = EINVAL;
      return false;
    }
    return true;
  }

  TFault Fault = TFault::None;
  std::string Out, Err;

 private:
  std::uint32_t Next() {  // xorshift32
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return State;
  }
  std::size_t Piece(std::size_t n) { return Whole ? n : 1 + Next() % std::min(n, MaxPiece); }
  // EINTR or EAGAIN now and then; Wait then says the descriptor is ready.
  bool Interrupted() {
    if (Whole || Next() % 8 != 0) return false;
    errno = Next() % 2 ? EINTR : EAGAIN;
    return true;
  }
  static ssize_t Fail(int error) {
    errno = error;
    return -1;
  }

  std::string_view Input;
  std::uint32_t State;
  bool Whole;
  std::size_t MaxPiece;
  std::uint32_t Calls = 0, FaultAt = 0;
  bool Failed = false;
};

// The input's lines by the command's rule, written out again: "\n",
// "\r\n" or a lone "\r" end a line, a last line may lack one, and a UTF-8
// byte-order mark at the start is dropped unless the input is raw.
std::vector<std::string_view> LinesOf(std::string_view input, bool raw) {
  if (!raw && input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  std::vector<std::string_view> lines;
  // memchr, not a loop over the bytes: the inputs run to megabytes, and
  // each compare in this file costs a call into the fuzzer's tracing.
  const char* const end = input.data() + input.size();
  auto find = [end](const char* from, char c) {
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
  };
  const char* start = input.data();
  const char* nl = find(start, '\n');
  const char* cr = find(start, '\r');
  while (nl != nullptr || cr != nullptr) {
    const char* at = nl == nullptr ? cr : cr == nullptr ? nl : std::min(nl, cr);
    lines.emplace_back(start, static_cast<std::size_t>(at - start));
    start = at + 1;
    if (at == cr && nl == at + 1) start = nl + 1;
    if (nl != nullptr && nl < start) nl = find(start, '\n');
    if (cr != nullptr && cr < start) cr = find(start, '\r');
  }
  if (start < end) lines.emplace_back(start, static_cast<std::size_t>(end - start));
  return lines;
}

std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    Check(nl != std::string_view::npos, "output that does not end in a line end");
    lines.push_back(text.substr(0, nl));
    text.remove_prefix(nl + 1);
  }
  return lines;
}

// The longest line and the longest input run, and how many line ends fell
// within a few bytes of a block boundary, written at exit to the file that
// BARFONT_FUZZ_STATS names (tests/fuzz/run reports them).
struct TStats {
  std::size_t LongestLine = 0, LongestInput = 0, EndsAtBlocks = 0, Overlong = 0, LimitLines = 0;
  ~TStats() {
    const char* path = std::getenv("BARFONT_FUZZ_STATS");
    if (path == nullptr) return;
    if (std::FILE* f = std::fopen(path, "w")) {
      std::fprintf(f,
                   "longest_line %zu\nlongest_input %zu\nends_at_blocks %zu\noverlong %zu\n"
                   "limit_lines %zu\n",
                   LongestLine, LongestInput, EndsAtBlocks, Overlong, LimitLines);
      std::fclose(f);
    }
  }
} gStats;

// A diagnostic or message quotes a short part of an entry at most: a fixed
// text (the list of every option word among them), a number or two and 24
// characters.
constexpr std::size_t kMaxMessage = 300;

std::string Utf8(std::string_view cp1252) {
  std::string text;
  Cp1252ToUtf8(cp1252, text);
  return text;
}

// A message as it leaves: its controls shown.
std::string Shown(std::string_view cp1252) {
  std::string text;
  AppendShownMessage(cp1252, text);
  return text;
}

// What --json must write for an entry: every field from a direct encode.
nlohmann::json ExpectedObject(std::string_view entry, const TEncodeOutcome& o) {
  nlohmann::json j = {{"entry", Utf8(entry)}};
  switch (o.Kind) {
    case eoBarcode: {
      j["kind"] = "barcode";
      std::string bar;
      BarTextToUtf8(o.BarText, bar);
      j["bar_text"] = bar;
      nlohmann::json codes = nlohmann::json::array();
      for (char c : o.BarText) codes.push_back(static_cast<unsigned char>(c));
      j["bar_codes"] = codes;
      j["font"] = std::string(o.FontName);
      j["size"] = o.FontSize;
      j["has_plain_line"] = o.HasPlainLine;
      if (o.HasPlainLine) j["plain_line"] = Utf8(o.PlainLine);
      break;
    }
    case eoMessage:
      j["kind"] = "message";
      j["message"] = Shown(o.MessageText);
      break;
    case eoBlank:
      j["kind"] = "blank";
      break;
    case eoConvertError:
      j["kind"] = "convert-error";
      j["message"] = Shown(ConvertErrorText(o.BadChar));
      j["bad_char"] = Utf8(std::string_view(reinterpret_cast<const char*>(&o.BadChar), 1));
      break;
  }
  if (o.Kind != eoBarcode) j["clear_string"] = o.ClearString;
  if (o.EntryChanged) j["new_entry"] = Utf8(o.NewEntry);
  return j;
}

// Whole reads and writes, nothing failing: each input line gives one line
// of output, the barcode string of its entry (with a note when the entry
// changed) or, with a diagnostic, an empty line; with --json one object.
void CheckWholeRun(const TBatchOptions& options, std::string_view input, const TScriptedIo& io,
                   int status) {
  const std::vector<std::string_view> lines = LinesOf(input, options.Raw);
  const std::vector<std::string_view> out = Split(io.Out);
  Check(out.size() == lines.size(), "not one output line per input line");
  const std::vector<std::string_view> err = Split(io.Err);
  std::size_t next = 0;  // the next diagnostic
  bool failed = false;
  TEncodeOutcome outcome;
  std::string entry, expected, reason;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    gStats.LongestLine = std::max(gStats.LongestLine, lines[i].size());
    if (lines[i].size() == kMaxLineBytes) ++gStats.LimitLines;
    const auto lineEnd = static_cast<std::size_t>(lines[i].data() + lines[i].size() - input.data());
    const std::size_t offset = lineEnd % kBlockSize;
    if (lineEnd + 2 >= kBlockSize && (offset < 2 || offset + 2 >= kBlockSize))
      ++gStats.EndsAtBlocks;
    // The line, or why it is no entry.
    bool converted = false;
    reason.clear();
    if (lines[i].size() > kMaxLineBytes) {
      ++gStats.Overlong;
      reason = "longer than 1048576 bytes";
    } else if (options.Raw) {
      entry = lines[i];
      converted = true;
    } else {
      const TUtf8Error e = Utf8ToCp1252(lines[i], entry);
      converted = e.What == TUtf8Error::ueNone;
      if (!converted) reason = DescribeUtf8Error(e);
    }
    if (converted) Encode(entry, options.Barcode, outcome);
    const bool barcode = converted && outcome.Kind == eoBarcode;
    failed |= !barcode;
    if (options.Json) {
      const nlohmann::json got = nlohmann::json::parse(out[i], nullptr, false);
      Check(!got.is_discarded(), "an output line that is not JSON");
      const nlohmann::json want =
          converted ? ExpectedObject(entry, outcome)
                    : nlohmann::json{{"kind", "input-error"}, {"message", reason}};
      Check(got == want, "a JSON object that is not the entry's outcome");
      if (got.contains("message")) {
        const std::string message = got["message"].get<std::string>();
        Check(message.size() <= kMaxMessage, "a long JSON message");
        Check(NoControls(message), "a control in a JSON message");
      }
      continue;
    }
    expected.clear();
    if (barcode) {
      if (options.Raw)
        expected = outcome.BarText;
      else
        BarTextToUtf8(outcome.BarText, expected);
    }
    Check(out[i] == expected, "an output line is not the entry's barcode string");
    // A padded entry is named on standard error; one that --check-digit
    // extends is not.
    if (barcode && outcome.EntryChanged && !options.Barcode.CheckDigit) {
      Check(next < err.size() && err[next] == "line " + std::to_string(i + 1) + ": " + Utf8(entry) +
                                                  " encoded as " + Utf8(outcome.NewEntry),
            "a changed entry without its note");
      Check(err[next].size() <= kMaxMessage, "a long note");
      ++next;
    }
    if (!barcode) {
      if (converted) {
        switch (outcome.Kind) {
          case eoMessage:
            reason = Shown(outcome.MessageText);
            break;
          case eoBlank:
            reason = "empty display";
            break;
          case eoConvertError:
            reason = Shown(ConvertErrorText(outcome.BadChar));
            break;
          case eoBarcode:
            break;
        }
      }
      Check(next < err.size() && err[next] == "line " + std::to_string(i + 1) + ": " + reason,
            "a diagnostic missing or not the entry's");
      Check(err[next].size() <= kMaxMessage, "a long diagnostic");
      Check(NoControls(err[next]), "a control on standard error");
      ++next;
    }
  }
  Check(options.Json ? io.Err.empty() : next == err.size(), "diagnostics of lines that gave one");
  Check(status == (failed ? kExitSomeFailed : kExitOk), "the exit status");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  TBatchOptions options;
  options.Barcode = OptionsOfByte(data[0]);
  // One output line per input line: the one-dimensional rows. A
  // two-dimensional symbol writes its rows and an empty line (batch_test,
  // MatrixRowsInEachForm); its encoders have fuzz_matrix.
  if (RowOf(options.Barcode.Symbology).Matrix) return 0;
  if (options.Barcode.Symbology != TSymbology::Interleaved2of5)
    options.Barcode.Post = options.Barcode.CheckDigit = false;
  options.Raw = (data[0] & 64) != 0;
  options.Json = (data[0] & 128) != 0;
  std::uint32_t seed;
  std::memcpy(&seed, data + 1, sizeof seed);
  // Fillers: none, or about a block, two blocks, the line limit, the limit
  // and a block, give or take 1024 bytes.
  constexpr std::size_t kBases[4] = {kBlockSize, 2 * kBlockSize, kMaxLineBytes,
                                     kMaxLineBytes + kBlockSize};
  const long offset = static_cast<std::int16_t>(data[6] | data[7] << 8) / 32;
  // Few base bytes pick one, so that most runs stay short and fast.
  const long base = data[5] >= 0xFC ? static_cast<long>(kBases[data[5] & 3]) : 0;
  const auto fillers = static_cast<std::size_t>(std::max(0L, base + offset));
  // The short run (tests/fuzz/run) leaves the long inputs to the long one:
  // they are not run, and so never kept in its corpus.
  static const char* const maxFillers = std::getenv("BARFONT_FUZZ_MAX_FILLERS");
  if (maxFillers != nullptr && *maxFillers != 0 && fillers > std::strtoull(maxFillers, nullptr, 10))
    return -1;
  std::string text(fillers, static_cast<char>(data[8]));
  text.append(reinterpret_cast<const char*>(data + 9), size - 9);
  const std::string_view input = text;
  gStats.LongestInput = std::max(gStats.LongestInput, input.size());

  TScriptedIo whole(input, seed, true);
  const int wholeStatus = RunBatch(options, kIn, kOut, kErr, whole);
  CheckWholeRun(options, input, whole, wholeStatus);

  TScriptedIo pieces(input, seed, false);
  const int status = RunBatch(options, kIn, kOut, kErr, pieces);
  switch (pieces.Fault) {
    case TFault::None:
    case TFault::WriteErr:
      Check(pieces.Out == whole.Out, "the output depends on how it is read and written");
      Check(status == wholeStatus, "the exit status depends on how the input is read");
      if (pieces.Fault == TFault::None) Check(pieces.Err == whole.Err, "the diagnostics differ");
      break;
    case TFault::Read:
    case TFault::WriteOut:
    case TFault::Wait: {
      Check(whole.Out.starts_with(pieces.Out), "output that is not a prefix of the whole");
      if (status == kExitIoError) {
        const std::size_t last = pieces.Err.rfind("barfont-encode: cannot ");
        Check(last != std::string::npos, "an I/O error without a diagnostic");
        Check(whole.Err.starts_with(std::string_view(pieces.Err).substr(0, last)),
              "diagnostics that are not a prefix of the whole");
      } else {
        Check(pieces.Out == whole.Out && status == wholeStatus, "a failure that went unnoticed");
      }
      break;
    }
  }
  return 0;
}
