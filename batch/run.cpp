#include "batch/run.h"

#include <cstring>
#include <string>
#include <string_view>

#include "batch/json.h"
#include "batch/reader.h"
#include "batch/writer.h"
#include "encoding/cp1252.h"
#include "encoding/outcome.h"
#include "encoding/quote.h"
#include "encoding/symbology.h"

namespace {

// kMaxLineBytes, written out.
constexpr std::string_view kOverlong = "longer than 1048576 bytes";
static_assert(kMaxLineBytes == 1048576);

class TBatch final : public TLineSink {
 public:
  TBatch(const TBatchOptions& options, int out_fd, int err_fd, TBatchIo& io)
      : Opt(options),
        // Plain output is barcode strings alone; JSON is written in UTF-8.
        Out(out_fd, options.Json || options.Raw ? nullptr : &kBarTextToUtf8, io),
        Err(err_fd, nullptr, io) {}

  // Whole lines of input, each ending in "\n"; false once the output has
  // failed. In UTF-8 mode a piece that is not all ASCII is converted in
  // one call; only a piece with a line that does not convert is taken line
  // by line.
  bool Lines(std::string_view text) override {
    if (Opt.Raw || IsAscii(text)) return Entries(text);
    if (Utf8ToCp1252(text, Converted).What == TUtf8Error::ueNone) return Entries(Converted);
    while (!text.empty()) {
      std::size_t nl = text.find('\n');
      std::string_view line = Chomp(text.substr(0, nl));
      text.remove_prefix(nl + 1);
      TUtf8Error e = Utf8ToCp1252(line, Single);
      if (e.What != TUtf8Error::ueNone)
        InputError(DescribeUtf8Error(e));
      else
        Entry(Single);
      if (!Out.FlushIfFull()) return false;
    }
    return true;
  }

  bool Overlong() override {
    InputError(kOverlong);
    return Out.FlushIfFull();
  }

  bool BeforeRead() override { return FlushAll(); }

  bool FlushAll() {
    bool ok = Out.Flush();
    Err.Flush();
    return ok;
  }

  // A line of its own on standard error, after everything else.
  void Complain(std::string_view text) {
    Err.Append(text);
    Err.Flush();
  }

  bool AnyFailed() const { return Failed; }
  int OutErrno() const { return Out.Errno(); }

 private:
  static std::string_view Chomp(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  // Windows-1252 lines, each ending in "\n".
  bool Entries(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
      auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      Entry(Chomp(std::string_view(p, static_cast<std::size_t>(nl - p))));
      p = nl + 1;
      if (!Out.FlushIfFull()) return false;
    }
    return true;
  }

  // One entry, Windows-1252.
  void Entry(std::string_view entry) {
    ++LineNo;
    Encode(entry, Opt.Barcode, Outcome);
    if (Outcome.Kind != eoBarcode) Failed = true;
    if (Opt.Json) {
      Out.Append(Json.Outcome(entry, Outcome));
    } else {
      WritePlain(entry);
    }
  }

  // "line N: " and the reason on standard error, which is UTF-8 also with
  // --raw: it is for people.
  void Diagnose(std::string_view reason_cp1252) {
    Text.assign("line ");
    AppendNumber(Text, LineNo);
    Text += ": ";
    AppendShownMessage(reason_cp1252, Text);
    Text += '\n';
    Err.Append(Text);
    Err.FlushIfFull();
  }

  void WritePlain(std::string_view entry) {
    if (Outcome.Kind == eoBarcode) {
      Out.Append(Outcome.BarText);
      Out.Put('\n');
      // --check-digit asks for its change; a padding 0 comes unasked.
      if (Outcome.EntryChanged && !Opt.Barcode.CheckDigit) NoteChange(entry);
      return;
    }
    Out.Put('\n');
    switch (Outcome.Kind) {
      case eoMessage:
        Diagnose(Outcome.MessageText);
        break;
      case eoBlank:
        Diagnose("empty display");
        break;
      case eoConvertError:
        Diagnose(ConvertErrorText(Outcome.BadChar));
        break;
      case eoBarcode:
        break;
    }
  }

  // The symbol carries another entry than the line, padded with a 0 as the
  // windows pad it: "line N: 12345 encoded as 123450". The entries are
  // short, since they gave a barcode.
  void NoteChange(std::string_view entry) {
    std::string note(entry);
    note += " encoded as ";
    note += Outcome.NewEntry;
    Diagnose(note);
  }

  // A line that is not UTF-8, holds a character outside Windows-1252 or is
  // too long; `reason` is ASCII.
  void InputError(std::string_view reason) {
    ++LineNo;
    Failed = true;
    if (Opt.Json) {
      Out.Append(Json.InputError(reason));
      return;
    }
    Out.Put('\n');
    Diagnose(reason);
  }

  const TBatchOptions& Opt;
  TOutput Out;            // Windows-1252, converted on writing unless --raw; JSON in UTF-8
  TOutput Err;            // UTF-8
  std::string Converted;  // a piece of input in Windows-1252
  std::string Single;     // one line in Windows-1252
  std::string Text;       // a diagnostic
  TJsonWriter Json;
  TEncodeOutcome Outcome;
  unsigned long long LineNo = 0;
  bool Failed = false;
};

}  // namespace

int RunBatch(const TBatchOptions& options, int in_fd, int out_fd, int err_fd, TBatchIo& io) {
  TBatch batch(options, out_fd, err_fd, io);
  int readErrno = ReadLines(in_fd, !options.Raw, batch, io);
  bool written = batch.FlushAll();
  if (readErrno != 0 || !written) {
    std::string text(kBatchProgram);
    if (readErrno != 0)
      text += ": cannot read standard input: " + std::string(std::strerror(readErrno));
    else
      text += ": cannot write standard output: " + std::string(std::strerror(batch.OutErrno()));
    text += '\n';
    batch.Complain(text);
    return kExitIoError;
  }
  return batch.AnyFailed() ? kExitSomeFailed : kExitOk;
}

int RunBatch(const TBatchOptions& options, int in_fd, int out_fd, int err_fd) {
  return RunBatch(options, in_fd, out_fd, err_fd, SystemIo());
}

int BatchMain(int argc, const char* const* argv, int in_fd, int out_fd, int err_fd, TBatchIo& io) {
  TBatchArgs args = ParseBatchArgs(argc, argv);
  std::string text;
  switch (args.Command) {
    case bcRun:
      return RunBatch(args.Options, in_fd, out_fd, err_fd, io);
    case bcHelp:
    case bcVersion: {
      if (args.Command == bcHelp)
        text = BatchUsage();
      else
        text = std::string(BatchVersion()) + "\n";
      int error = WriteAll(out_fd, text, io);
      if (error == 0) return kExitOk;
      WriteAll(err_fd,
               std::string(kBatchProgram) +
                   ": cannot write standard output: " + std::strerror(error) + "\n",
               io);
      return kExitIoError;
    }
    case bcUsageError:
      break;
  }
  WriteAll(err_fd,
           std::string(kBatchProgram) + ": " + args.Error + "\n\n" + std::string(BatchUsage()), io);
  return kExitUsage;
}

int BatchMain(int argc, const char* const* argv, int in_fd, int out_fd, int err_fd) {
  return BatchMain(argc, argv, in_fd, out_fd, err_fd, SystemIo());
}
