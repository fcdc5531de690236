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

constexpr std::string_view kNotUtf8 = "not UTF-8";

// kMaxLineBytes, written out.
constexpr std::string_view kOverlong = "longer than 1048576 bytes";
static_assert(kMaxLineBytes == 1048576);

class TBatch final : public TLineSink {
 public:
  TBatch(const TBatchOptions& options, int out_fd, int err_fd, TBatchIo& io)
      : Opt(options),
        // Plain output is barcode strings alone; JSON and CSV are written in
        // UTF-8, as the strings of the two-dimensional symbologies are.
        Matrix(RowOf(options.Barcode.Symbology).Matrix),
        PlainLines(!options.Json && !options.Csv && !Matrix),
        Out(out_fd, options.Json || options.Csv || options.Raw || Matrix ? nullptr : &kBarTextToUtf8,
            io),
        Err(err_fd, nullptr, io) {}

  // Whole lines of input, each ending in "\n"; false once the output has
  // failed. In UTF-8 mode a piece that is not all ASCII is converted in
  // one call; only a piece with a line that does not convert is taken line
  // by line.
  bool Lines(std::string_view text) override {
    if (Opt.Raw || IsAscii(text) || (Matrix && IsUtf8(text))) return Entries(text);
    if (Matrix) return Utf8Lines(text);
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

  // The lines of a piece that is not all UTF-8, for a symbology that takes
  // its entries as UTF-8: each line that is, as it stands.
  bool Utf8Lines(std::string_view text) {
    while (!text.empty()) {
      std::size_t nl = text.find('\n');
      std::string_view line = Chomp(text.substr(0, nl));
      text.remove_prefix(nl + 1);
      if (!IsUtf8(line))
        InputError(kNotUtf8);
      else
        Entry(line);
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

  // One entry, Windows-1252 (UTF-8 for a two-dimensional symbology). The
  // common line, a plain string as it came, is written here; every other
  // goes through Write, out of line, so that this one saves few registers.
  void Entry(std::string_view entry) {
    ++LineNo;
    Encode(entry, Opt.Barcode, Outcome);
    if (PlainLines && Outcome.Kind == eoBarcode && !Outcome.EntryChanged) {
      Out.Append(Outcome.BarText);
      Out.Put('\n');
      return;
    }
    Write(entry);
  }

  [[gnu::noinline]] void Write(std::string_view entry) {
    if (Outcome.Kind != eoBarcode) Failed = true;
    if (Opt.Json && Matrix) {
      Out.Append(Json.MatrixOutcome(entry, Outcome));
    } else if (Opt.Json) {
      Out.Append(Json.Outcome(entry, Outcome));
    } else if (Opt.Csv) {
      WriteCsv(entry);
    } else {
      WritePlain(entry);
    }
  }

  // "entry","string" (RFC 4180): both fields quoted, a quote doubled, the
  // LFs of a two-dimensional symbol inside the field; CRLF ends the record.
  // A refusal has an empty string and says why on standard error.
  void WriteCsv(std::string_view entry) {
    Text.clear();
    if (Matrix) {
      Text.assign(entry);
    } else {
      Cp1252ToUtf8(entry, Text);
    }
    Record.assign("\"");
    AppendCsvField(Text);
    Record += "\",\"";
    if (Outcome.Kind == eoBarcode) {
      Text.clear();
      if (Matrix)
        Text = Outcome.BarText;
      else
        BarTextToUtf8(Outcome.BarText, Text);
      AppendCsvField(Text);
    }
    Record += "\"\r\n";
    Out.Append(Record);
    if (Outcome.Kind != eoBarcode) Diagnose(Reason());
    if (Outcome.Kind == eoBarcode && Outcome.EntryChanged && !Opt.Barcode.CheckDigit)
      NoteChange(entry);
  }
  void AppendCsvField(std::string_view text) {
    for (char c : text) {
      if (c == '"') Record += '"';
      Record += c;
    }
  }

  // Why an outcome is no barcode, for standard error (Windows-1252).
  std::string Reason() const {
    switch (Outcome.Kind) {
      case eoMessage:
        return Outcome.MessageText;
      case eoConvertError:
        return ConvertErrorText(Outcome.BadChar);
      default:
        return "empty display";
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
      if (Matrix) Out.Put('\n');  // the empty line after a symbol's rows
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
    if (Opt.Csv) {
      Out.Append("\"\",\"\"\r\n");
    } else {
      Out.Put('\n');
    }
    Diagnose(reason);
  }

  const TBatchOptions& Opt;
  const bool Matrix;      // the symbology takes and gives UTF-8, its strings several lines
  const bool PlainLines;  // a string is one line of plain output
  TOutput Out;            // Windows-1252, converted on writing unless --raw; JSON in UTF-8
  TOutput Err;            // UTF-8
  std::string Converted;  // a piece of input in Windows-1252
  std::string Single;     // one line in Windows-1252
  std::string Text;       // a diagnostic, a CSV field
  std::string Record;     // a CSV record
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
