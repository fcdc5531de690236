// The batch run on any input, read and written in pieces of any size with
// interrupted calls, descriptors that would block, and a read, a write or a
// wait that fails: the output is the same as with whole reads and writes,
// or a prefix of it up to the failure, and there is one output line per
// input line, in order.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "batch/io.h"
#include "batch/run.h"
#include "encoding/cp1252.h"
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
      : Input(input), State(seed | 1), Whole(whole) {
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
  std::size_t Piece(std::size_t n) {
    return Whole ? n : 1 + Next() % std::min<std::size_t>(n, 700);
  }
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
  std::uint32_t Calls = 0, FaultAt = 0;
  bool Failed = false;
};

// The input's lines by the command's rule, written out again: "\n",
// "\r\n" or a lone "\r" end a line, a last line may lack one, and a UTF-8
// byte-order mark at the start is dropped unless the input is raw.
std::vector<std::string_view> LinesOf(std::string_view input, bool raw) {
  if (!raw && input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] != '\n' && input[i] != '\r') continue;
    lines.push_back(input.substr(start, i - start));
    if (input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < input.size()) lines.push_back(input.substr(start));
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
  std::string entry, expected;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (options.Json) {
      Check(nlohmann::json::accept(out[i]), "an output line that is not JSON");
      failed |= out[i].find(R"("kind":"barcode")") == std::string_view::npos;
      continue;
    }
    const bool converted = options.Raw ? (entry = lines[i], true)
                                       : Utf8ToCp1252(lines[i], entry).What == TUtf8Error::ueNone;
    expected.clear();
    if (converted) Encode(entry, options.Barcode, outcome);
    if (converted && outcome.Kind == eoBarcode) {
      if (options.Raw)
        expected = outcome.BarText;
      else
        BarTextToUtf8(outcome.BarText, expected);
    }
    Check(out[i] == expected, "an output line is not the entry's barcode string");
    // A line without a barcode says why; one padded with a 0, to what.
    const bool changed = !expected.empty() && outcome.EntryChanged && !options.Barcode.CheckDigit;
    if (expected.empty() || changed) {
      failed |= expected.empty();
      const std::string prefix = "line " + std::to_string(i + 1) + ": ";
      Check(next < err.size() && err[next].starts_with(prefix), "a diagnostic missing");
      ++next;
    }
  }
  Check(options.Json ? io.Err.empty() : next == err.size(), "diagnostics of lines that gave one");
  Check(status == (failed ? kExitSomeFailed : kExitOk), "the exit status");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  TBatchOptions options;
  options.Barcode = OptionsOfByte(data[0]);
  if (options.Barcode.Symbology != TSymbology::Interleaved2of5)
    options.Barcode.Post = options.Barcode.CheckDigit = false;
  options.Raw = (data[0] & 64) != 0;
  options.Json = (data[0] & 128) != 0;
  std::uint32_t seed;
  std::memcpy(&seed, data + 1, sizeof seed);
  const std::string_view input(reinterpret_cast<const char*>(data + 5), size - 5);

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
