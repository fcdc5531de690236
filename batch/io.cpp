#include "batch/io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

class TSystemIo final : public TBatchIo {
 public:
  ssize_t Read(int fd, char* buf, std::size_t n) override { return ::read(fd, buf, n); }
  ssize_t Write(int fd, const char* buf, std::size_t n) override { return ::write(fd, buf, n); }
  bool Wait(int fd, short events) override {
    pollfd p{fd, events, 0};
    for (;;) {
      int n = ::poll(&p, 1, -1);
      if (n >= 0) return true;
      if (errno != EINTR) return false;
    }
  }
};

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

TBatchIo& SystemIo() {
  static TSystemIo io;
  return io;
}

ssize_t ReadSome(TBatchIo& io, int fd, char* buf, std::size_t n, int& error) {
  for (;;) {
    ssize_t got = io.Read(fd, buf, n);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    if (WouldBlock(errno) && io.Wait(fd, POLLIN)) continue;
    error = errno;
    return -1;
  }
}

bool WriteFully(TBatchIo& io, int fd, std::string_view text, int& error) {
  while (!text.empty()) {
    ssize_t n = io.Write(fd, text.data(), text.size());
    if (n >= 0) {
      text.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (errno == EINTR) continue;
    if (WouldBlock(errno) && io.Wait(fd, POLLOUT)) continue;
    error = errno;
    return false;
  }
  return true;
}
