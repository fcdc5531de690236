// barfont-encode: the batch command; see batch/run.h.
#include <unistd.h>

#include "batch/run.h"

int main(int argc, char** argv) {
  return BatchMain(argc, argv, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
}
