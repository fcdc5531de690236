#include "tests/batch_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

int MemFile(std::string_view content) {
  int fd = memfd_create("batch-test", 0);
  std::string_view rest = content;
  while (fd >= 0 && !rest.empty()) {
    ssize_t n = write(fd, rest.data(), rest.size());
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (fd >= 0) lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string ReadAll(int fd) {
  std::string text;
  lseek(fd, 0, SEEK_SET);
  char buf[1 << 16];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  return text;
}

std::vector<std::string> ArgvStrings(const std::vector<std::string>& args) {
  std::vector<std::string> strings = {BARFONT_ENCODE};
  strings.insert(strings.end(), args.begin(), args.end());
  return strings;
}

std::vector<char*> Argv(std::vector<std::string>& strings) {
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  return argv;
}

// Starts barfont-encode with `args` on the three descriptors (a negative one
// is closed); SIGPIPE at its default action when `default_sigpipe`, else as
// this process has it. Returns the child's pid, or -1.
pid_t Spawn(const std::vector<std::string>& args, int in, int out, int err, bool default_sigpipe) {
  std::vector<std::string> argv_strings = ArgvStrings(args);
  std::vector<char*> argv = Argv(argv_strings);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  if (out >= 0)
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  if (default_sigpipe) {
    sigset_t pipe_only;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &pipe_only);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  }
  pid_t pid;
  int spawned = posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return spawned == 0 ? pid : -1;
}

}  // namespace

TRun RunEncode(const std::vector<std::string>& args, std::string_view input,
               const char* stdout_path, const char* stdin_path) {
  TRun run;
  int in = stdin_path ? open(stdin_path, O_RDONLY) : MemFile(input);
  int out = stdout_path ? open(stdout_path, O_WRONLY) : MemFile({});
  int err = MemFile({});
  if (in < 0 || out < 0 || err < 0) return run;

  const pid_t pid = Spawn(args, in, out, err, false);
  if (pid > 0) {
    int status;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.Status = WEXITSTATUS(status);
    if (!stdout_path) run.Out = ReadAll(out);
    run.Err = ReadAll(err);
  }
  close(in);
  close(out);
  close(err);
  return run;
}

pid_t SpawnEncode(const std::vector<std::string>& args, int in, int out, int err) {
  return Spawn(args, in, out, err, false);
}

TRun RunEncodeToFd(const std::vector<std::string>& args, std::string_view input, int stdout_fd,
                   bool default_sigpipe, int timeout_ms) {
  TRun run;
  int in = MemFile(input);
  int err = MemFile({});
  if (in < 0 || err < 0) return run;

  const pid_t pid = Spawn(args, in, stdout_fd, err, default_sigpipe);
  if (pid > 0) {
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; waited += 10) {
      if (waited >= timeout_ms) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
      usleep(10'000);
    }
    if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
    run.Err = ReadAll(err);
  }
  close(in);
  close(err);
  return run;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    lines.emplace_back(text.substr(0, nl));
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
  }
  return lines;
}

std::string Utf8OfCodes(const std::vector<int>& codes) {
  std::string text;
  for (int c : codes) {
    if (c < 0 || (c >= 0x80 && c < 0xA0) || c > 0xFF) return {};
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

std::string BarUtf8OfCodes(const std::vector<int>& codes) {
  std::string text;
  for (int c : codes)
    text += c == 32    ? "\xEF\x80\xA0"
            : c == 34  ? "\xEF\x80\xA2"
            : c == 173 ? "\xEF\x82\xAD"
                       : Utf8OfCodes({c});
  return text;
}

std::string BytesOfCodes(const std::vector<int>& codes) {
  std::string text;
  for (int c : codes) text += static_cast<char>(c);
  return text;
}

std::vector<std::string> ArgsFor(const TSymbologyOptions& options) {
  std::vector<std::string> args = {"-s", std::string(SymbologyName(options.Symbology))};
  if (options.CheckDigit) args.push_back("--check-digit");
  if (options.Post) args.push_back("--post");
  if (options.Demo) args.push_back("--demo");
  return args;
}
