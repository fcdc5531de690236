#include "batch.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <memory>

#include "Ean.h"
#include "c128.h"
#include "c25.h"
#include "c39.h"
#include "cp1252.h"
#include "outcome.h"

namespace {

constexpr std::string_view kProgram = "barfont-encode";

struct TSymbologyName {
  std::string_view Name;
  TSymbology Symbology;
};

constexpr TSymbologyName kSymbologies[] = {
    {"code39", syCode39},     {"2of5", sy2of5},         {"code128a", syCode128a},
    {"code128b", syCode128b}, {"code128c", syCode128c}, {"ean128", syEan128},
    {"ean", syEan},
};
static_assert(std::size(kSymbologies) == syEan + 1);

constexpr std::string_view kUsage =
    "Usage: barfont-encode --symbology S [--demo] [--post] [--check-digit]\n"
    "                      [--raw] [--json]\n"
    "       barfont-encode --help | --version\n"
    "\n"
    "Reads entries from standard input, one per line (UTF-8, \"\\n\" or \"\\r\\n\"),\n"
    "and writes for each entry one line: the string that the barcode font draws.\n"
    "An entry that gives no barcode writes an empty line and says why on\n"
    "standard error as \"line N: ...\".\n"
    "\n"
    "  -s, --symbology S  code39, 2of5, code128a, code128b, code128c, ean128,\n"
    "                     ean (EAN-8, UPC-A, EAN-13 for 7, 11, 12 digits)\n"
    "      --demo         the demo fonts (shown in the font of --json)\n"
    "      --post         2of5 only: the post-code font\n"
    "      --check-digit  2of5 only: append the check digit to an odd entry\n"
    "                     before encoding it\n"
    "      --raw          read and write Windows-1252 bytes instead of UTF-8\n"
    "      --json         one JSON object per entry with the whole outcome\n"
    "                     (always UTF-8; nothing on standard error per entry)\n"
    "  -h, --help         show this text\n"
    "      --version      show the version\n"
    "\n"
    "Exit status: 0 every entry gave a barcode, 1 some did not, 2 bad usage,\n"
    "3 reading the input or writing the output failed.\n";

constexpr std::string_view kVersion = "barfont-encode " BARFONT_VERSION;

// Input is read, and output written, in blocks of this size; a line longer
// than a block is gathered in a separate buffer.
constexpr std::size_t kBlockSize = std::size_t{1} << 18;

TBatchArgs UsageError(std::string error) {
  TBatchArgs args;
  args.Command = bcUsageError;
  args.Error = std::move(error);
  return args;
}

// ---------------------------------------------------------------- output

// A buffered writer on a file descriptor. After the first failed write it
// keeps the errno and writes nothing more.
class TOutput {
 public:
  explicit TOutput(int fd) : Fd(fd) { Buf.reserve(kBlockSize + kBlockSize / 4); }

  std::string& Buffer() { return Buf; }

  bool FlushIfFull() { return Buf.size() < kBlockSize ? Error == 0 : Flush(); }

  bool Flush() {
    std::size_t done = 0;
    while (Error == 0 && done < Buf.size()) {
      ssize_t n = ::write(Fd, Buf.data() + done, Buf.size() - done);
      if (n < 0) {
        if (errno != EINTR) Error = errno;
        continue;
      }
      done += static_cast<std::size_t>(n);
    }
    Buf.clear();
    return Error == 0;
  }

  int Errno() const { return Error; }

 private:
  int Fd;
  int Error = 0;
  std::string Buf;
};

void AppendNumber(std::string& out, unsigned long long n) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

// A JSON string from UTF-8 text, escaped per RFC 8259: the quote, the
// backslash and the controls U+0000-U+001F; everything else stays as it is.
void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(utf8.data() + run, i - run);
    run = i + 1;
    out += '\\';
    switch (c) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '\b': out += 'b'; break;
      case '\f': out += 'f'; break;
      case '\n': out += 'n'; break;
      case '\r': out += 'r'; break;
      case '\t': out += 't'; break;
      default:
        out += "u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(utf8.data() + run, utf8.size() - run);
  out += '"';
}

// ----------------------------------------------------------------- input

// Calls on_line(line) for every line of fd, the line end ("\n" or "\r\n")
// removed; a last line without "\n" counts too. Calls before_read() ahead of
// every read(), so that output already made leaves before the input can
// block. Stops early when either returns false. Returns 0 or the errno of a
// failed read.
template <class TOnLine, class TBeforeRead>
int ForEachLine(int fd, TOnLine&& on_line, TBeforeRead&& before_read) {
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  std::string longLine;  // the start of a line that crosses a block boundary
  bool inLongLine = false;
  auto chomp = [](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  };
  for (;;) {
    if (!before_read()) return 0;
    ssize_t n = ::read(fd, block.get(), kBlockSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    const char* p = block.get();
    const char* const end = p + n;
    while (p < end) {
      auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (nl == nullptr) {
        longLine.append(p, end);
        inLongLine = true;
        break;
      }
      bool go;
      if (inLongLine) {
        longLine.append(p, nl);
        go = on_line(chomp(longLine));
        longLine.clear();
        inLongLine = false;
      } else {
        go = on_line(chomp(std::string_view(p, static_cast<std::size_t>(nl - p))));
      }
      if (!go) return 0;
      p = nl + 1;
    }
  }
  if (inLongLine) on_line(chomp(longLine));
  return 0;
}

// ----------------------------------------------------------------- batch

class TBatch {
 public:
  TBatch(const TBatchOptions& options, int out_fd, int err_fd)
      : Opt(options), Out(out_fd), Err(err_fd) {}

  // One input line; false once the output has failed.
  bool Line(std::string_view line) {
    ++LineNo;
    std::string_view entry = line;
    if (!Opt.Raw) {
      TUtf8Error e = Utf8ToCp1252(line, Entry);
      if (e.What != TUtf8Error::ueNone) {
        InputError(e);
        return Out.FlushIfFull();
      }
      entry = Entry;
    }
    Encode(entry);
    if (Opt.Json)
      WriteJson(entry);
    else
      WritePlain();
    return Out.FlushIfFull();
  }

  bool FlushAll() {
    bool ok = Out.Flush();
    Err.Flush();
    return ok;
  }

  bool AnyFailed() const { return Failed; }
  int OutErrno() const { return Out.Errno(); }
  std::string& ErrBuffer() { return Err.Buffer(); }

 private:
  void Encode(std::string_view entry) {
    if (Opt.CheckDigit) {
      TCheckDigitResult check = CheckDigit2of5(entry);
      if (check.What == TCheckDigitResult::cdConvertError) {
        SetConvertError(Outcome, check.BadChar);
        return;
      }
      if (check.What == TCheckDigitResult::cdNewEntry) {
        Encode2of5(check.NewEntry, Opt.Demo, Opt.Post, Outcome);
        Outcome.EntryChanged = true;
        Outcome.NewEntry = std::move(check.NewEntry);
        return;
      }
    }
    switch (Opt.Symbology) {
      case syCode39: Encode39(entry, Opt.Demo, Outcome); return;
      case sy2of5: Encode2of5(entry, Opt.Demo, Opt.Post, Outcome); return;
      case syCode128a: Encode128(entry, Opt.Demo, cvA, Outcome); return;
      case syCode128b: Encode128(entry, Opt.Demo, cvB, Outcome); return;
      case syCode128c: Encode128(entry, Opt.Demo, cvC, Outcome); return;
      case syEan128: Encode128(entry, Opt.Demo, cvEan128, Outcome); return;
      case syEan: EncodeEan(entry, Opt.Demo, Outcome); return;
    }
  }

  // Windows-1252 text as UTF-8, or as it is with --raw.
  void AppendText(std::string& out, std::string_view cp1252) const {
    if (Opt.Raw)
      out += cp1252;
    else
      Cp1252ToUtf8(cp1252, out);
  }

  void StartDiagnostic() {
    std::string& err = Err.Buffer();
    err += "line ";
    AppendNumber(err, LineNo);
    err += ": ";
  }

  void WritePlain() {
    std::string& out = Out.Buffer();
    if (Outcome.Kind == eoBarcode) {
      AppendText(out, Outcome.BarText);
      out += '\n';
      return;
    }
    out += '\n';
    Failed = true;
    StartDiagnostic();
    std::string& err = Err.Buffer();  // always UTF-8: it is for people
    switch (Outcome.Kind) {
      case eoMessage: Cp1252ToUtf8(Outcome.MessageText, err); break;
      case eoBlank: err += "empty display"; break;
      case eoConvertError: Cp1252ToUtf8(ConvertErrorText(Outcome.BadChar), err); break;
      case eoBarcode: break;
    }
    err += '\n';
    Err.FlushIfFull();
  }

  void InputError(const TUtf8Error& e) {
    Failed = true;
    if (Opt.Json) {
      std::string& out = Out.Buffer();
      out += R"({"kind":"input-error","message":)";
      AppendJsonString(out, DescribeUtf8Error(e));
      out += "}\n";
      return;
    }
    Out.Buffer() += '\n';
    StartDiagnostic();
    Err.Buffer() += DescribeUtf8Error(e);
    Err.Buffer() += '\n';
    Err.FlushIfFull();
  }

  void JsonField(std::string_view name) {
    std::string& out = Out.Buffer();
    out += ",\"";
    out += name;
    out += "\":";
  }

  void JsonText(std::string_view cp1252) {
    Scratch.clear();
    Cp1252ToUtf8(cp1252, Scratch);
    AppendJsonString(Out.Buffer(), Scratch);
  }

  void JsonBool(bool b) { Out.Buffer() += b ? "true" : "false"; }

  void WriteJson(std::string_view entry) {
    std::string& out = Out.Buffer();
    const TEncodeOutcome& o = Outcome;
    out += R"({"entry":)";
    JsonText(entry);
    JsonField("kind");
    switch (o.Kind) {
      case eoBarcode: out += R"("barcode")"; break;
      case eoMessage: out += R"("message")"; break;
      case eoBlank: out += R"("blank")"; break;
      case eoConvertError: out += R"("convert-error")"; break;
    }
    if (o.Kind == eoBarcode) {
      JsonField("bar_text");
      JsonText(o.BarText);
      JsonField("bar_codes");
      out += '[';
      for (std::size_t i = 0; i < o.BarText.size(); ++i) {
        if (i > 0) out += ',';
        AppendNumber(out, static_cast<unsigned char>(o.BarText[i]));
      }
      out += ']';
      JsonField("font");
      AppendJsonString(out, o.FontName);
      JsonField("size");
      AppendNumber(out, static_cast<unsigned long long>(o.FontSize));
      JsonField("has_plain_line");
      JsonBool(o.HasPlainLine);
      if (o.HasPlainLine) {
        JsonField("plain_line");
        JsonText(o.PlainLine);
      }
    } else {
      Failed = true;
      if (o.Kind == eoMessage) {
        JsonField("message");
        JsonText(o.MessageText);
      } else if (o.Kind == eoConvertError) {
        JsonField("message");
        JsonText(ConvertErrorText(o.BadChar));
        JsonField("bad_char");
        JsonText(std::string_view(reinterpret_cast<const char*>(&o.BadChar), 1));
      }
      JsonField("clear_string");
      JsonBool(o.ClearString);
    }
    if (o.EntryChanged) {
      JsonField("new_entry");
      JsonText(o.NewEntry);
    }
    out += "}\n";
  }

  const TBatchOptions& Opt;
  TOutput Out;
  TOutput Err;
  std::string Entry;    // the line in Windows-1252
  std::string Scratch;  // a field in UTF-8, for JSON
  TEncodeOutcome Outcome;
  unsigned long long LineNo = 0;
  bool Failed = false;
};

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string_view BatchUsage() { return kUsage; }
std::string_view BatchVersion() { return kVersion; }

TBatchArgs ParseBatchArgs(int argc, const char* const* argv) {
  TBatchArgs args;
  args.Command = bcRun;
  bool haveSymbology = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool hasValue = false;
    if (arg.starts_with("--symbology=")) {
      value = arg.substr(arg.find('=') + 1);
      hasValue = true;
      arg = "--symbology";
    }
    if (arg == "--help" || arg == "-h") {
      args.Command = bcHelp;
      return args;
    } else if (arg == "--version") {
      args.Command = bcVersion;
      return args;
    } else if (arg == "--symbology" || arg == "-s") {
      if (!hasValue) {
        if (i + 1 == argc) return UsageError(std::string(arg) + " needs a symbology");
        value = argv[++i];
      }
      const TSymbologyName* found = nullptr;
      for (const TSymbologyName& s : kSymbologies)
        if (s.Name == value) found = &s;
      if (found == nullptr) return UsageError("unknown symbology '" + std::string(value) + "'");
      args.Options.Symbology = found->Symbology;
      haveSymbology = true;
    } else if (arg == "--demo") {
      args.Options.Demo = true;
    } else if (arg == "--post") {
      args.Options.Post = true;
    } else if (arg == "--check-digit") {
      args.Options.CheckDigit = true;
    } else if (arg == "--raw") {
      args.Options.Raw = true;
    } else if (arg == "--json") {
      args.Options.Json = true;
    } else if (arg.starts_with("-")) {
      return UsageError("unknown option '" + std::string(arg) + "'");
    } else {
      return UsageError("unexpected argument '" + std::string(arg) +
                        "': the entries come from standard input");
    }
  }
  if (!haveSymbology) return UsageError("--symbology is required");
  if (args.Options.Symbology != sy2of5) {
    if (args.Options.Post) return UsageError("--post applies to 2of5 only");
    if (args.Options.CheckDigit) return UsageError("--check-digit applies to 2of5 only");
  }
  return args;
}

int RunBatch(const TBatchOptions& options, int in_fd, int out_fd, int err_fd) {
  TBatch batch(options, out_fd, err_fd);
  int readErrno = ForEachLine(
      in_fd, [&](std::string_view line) { return batch.Line(line); },
      [&] { return batch.FlushAll(); });
  bool written = batch.FlushAll();
  if (readErrno != 0 || !written) {
    std::string& err = batch.ErrBuffer();
    err += kProgram;
    if (readErrno != 0) {
      err += ": cannot read standard input: ";
      err += std::strerror(readErrno);
    } else {
      err += ": cannot write standard output: ";
      err += std::strerror(batch.OutErrno());
    }
    err += '\n';
    batch.FlushAll();
    return kExitIoError;
  }
  return batch.AnyFailed() ? kExitSomeFailed : kExitOk;
}

int BatchMain(int argc, const char* const* argv, int in_fd, int out_fd, int err_fd) {
  TBatchArgs args = ParseBatchArgs(argc, argv);
  switch (args.Command) {
    case bcRun:
      return RunBatch(args.Options, in_fd, out_fd, err_fd);
    case bcHelp:
      WriteAll(out_fd, kUsage);
      return kExitOk;
    case bcVersion:
      WriteAll(out_fd, std::string(kVersion) + "\n");
      return kExitOk;
    case bcUsageError:
      break;
  }
  WriteAll(err_fd, std::string(kProgram) + ": " + args.Error + "\n\n" + std::string(kUsage));
  return kExitUsage;
}
