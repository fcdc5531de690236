// Our Code 128 symbols are never longer than those of an independent
// encoder: Debian's zint, asked for the same data, reports its symbol
// characters (start, data, check, stop) with --verbose.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "encoding/symbology.h"

extern char** environ;

namespace {

// Runs zint with `args` (no shell) and returns its standard output, or
// std::nullopt when it cannot be started.
std::optional<std::string> RunZint(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv = {const_cast<char*>("zint")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  const int failed = posix_spawnp(&pid, "zint", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  if (failed != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
  return text;
}

bool HaveZint() {
  static const bool have = RunZint({"--version"}).has_value();
  return have;
}

// zint's symbol characters for the data: the count it prints after its
// codewords, "Codewords: 104 33 34 35 1 106 (6)".
int ZintLength(const std::vector<std::string>& args) {
  const std::optional<std::string> out = RunZint(args);
  if (!out) return -1;
  std::smatch m;
  static const std::regex codewords(R"(Codewords:[ 0-9]*\((\d+)\))");
  if (!std::regex_search(*out, m, codewords)) return -1;
  return std::stoi(m[1]);
}

// zint's escapes for bytes that are not printable: \xNN, and \\.
std::string Escaped(std::string_view data) {
  std::string out;
  for (char c : data) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\\') {
      out += "\\\\";
    } else if (b < 32 || b == 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

void ExpectNoLonger(TSymbology symbology, const std::string& entry,
                    const std::vector<std::string>& zintArgs) {
  SCOPED_TRACE(entry);
  const TEncodeOutcome ours = Encode(entry, {.Symbology = symbology});
  ASSERT_EQ(ours.Kind, eoBarcode) << ours.MessageText;
  const int theirs = ZintLength(zintArgs);
  ASSERT_GT(theirs, 0) << "zint gave no codewords";
  EXPECT_LE(static_cast<int>(ours.BarText.size()), theirs);
  std::printf("  %3zu vs zint %3d  %s\n", ours.BarText.size(), theirs, Escaped(entry).c_str());
}

TEST(ZintOracle, Gs1ElementStringsNoLonger) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  const char* entries[] = {
      "(01)09501101530003(17)140704(10)AB-123",
      "(01)09520123456788(10)ABC123(21)12345",
      "(00)106141412345678908",
      "(10)AB-123(01)09501101530003",
      "(8005)000100(01)09501101530003",
      "(3103)000189(15)251231",
      "(410)9501101530003(20)01",
      "(253)4601234567893ABC(17)251231",
      "(10)1A2B3C4D5E6F7G8H9I",
      "(21)12345678901234567890",
      "(10)ABC1234567(21)99",
      "(400)1234ABCD5678(91)abc123456",
      "(02)09501101530003(37)12(10)12345A",
      "(10)1234567890123456789(21)12345678901234567890(30)1",
  };
  for (const char* entry : entries)
    ExpectNoLonger(TSymbology::Ean128, entry,
                   {"-b", "GS1_128", "--gs1parens", "--dump", "--verbose", "-d", entry});
}

TEST(ZintOracle, Code128NoLonger) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::vector<std::string> entries = {
      "abc",
      "12345678",
      "123456789A",
      "a123456b",
      "\x01\x02"
      "ab",
      "\x01"
      "a\x02",
      "Hello, World! 12345",
      "0000000000A0000000000",
      "A1B2C3D4E5",
      "\t\tabc\tdef",
  };
  // Seeded mixtures of digit runs, capitals, lower case and controls.
  std::mt19937 random(20261223);
  const std::string pools[] = {"0123456789", "ABCDEFXYZ", "abcxyz", "\x01\x09\x1F", " -./"};
  for (int i = 0; i < 40; ++i) {
    std::string e;
    const int length = std::uniform_int_distribution<int>(1, 48)(random);
    while (static_cast<int>(e.size()) < length) {
      const std::string& pool = pools[std::uniform_int_distribution<int>(0, 4)(random)];
      const int run = std::uniform_int_distribution<int>(1, 7)(random);
      for (int k = 0; k < run && static_cast<int>(e.size()) < length; ++k)
        e += pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    }
    entries.push_back(e);
  }
  for (const std::string& entry : entries)
    ExpectNoLonger(TSymbology::Code128, entry,
                   {"-b", "CODE128", "--esc", "--dump", "--verbose", "-d", Escaped(entry)});
}

}  // namespace
