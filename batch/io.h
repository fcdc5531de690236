// The system calls the batch command reads and writes through, so that a
// test can hand it short reads, short writes and failures.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

class TBatchIo {
 public:
  virtual ~TBatchIo() = default;
  // As read(2) and write(2): a count, or -1 with errno set.
  virtual ssize_t Read(int fd, char* buf, std::size_t n) = 0;
  virtual ssize_t Write(int fd, const char* buf, std::size_t n) = 0;
  // Waits until fd is ready for `events` (POLLIN, POLLOUT) or has hung up;
  // false with errno set when it cannot wait.
  virtual bool Wait(int fd, short events) = 0;
};

// read(2), write(2) and poll(2) themselves.
TBatchIo& SystemIo();

// Reads at most n bytes: a count (0 at the end of the input), or -1 with
// the errno in `error`. An interrupted call is repeated; on a descriptor
// that is non-blocking it waits until there is something to read.
ssize_t ReadSome(TBatchIo& io, int fd, char* buf, std::size_t n, int& error);

// Writes all of `text`, in as many calls as it takes, waiting on a
// non-blocking descriptor until it takes more; false with the errno in
// `error` when a write fails.
bool WriteFully(TBatchIo& io, int fd, std::string_view text, int& error);
