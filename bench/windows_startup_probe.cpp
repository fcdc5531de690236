// Starts a program on the X display named by $DISPLAY and reports, once its
// first top-level window is mapped and drawn into, the time since the exec
// and the program's peak resident memory until then; then kills it.
//
//   windows_startup_probe PROGRAM [ARG...]   prints "<milliseconds> <kB>"
//
// Drawing is seen through the DAMAGE extension: a damage object is put on
// every top-level window as it is created, before it can be mapped.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <set>

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long PeakRssKb(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
  FILE* f = std::fopen(path, "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
  std::fclose(f);
  return kb;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "probe: cannot open display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
    std::fprintf(stderr, "probe: no DAMAGE extension\n");
    return 2;
  }
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  const double start = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    std::perror("probe: exec");
    _exit(127);
  }

  std::set<Window> mapped;
  double shown = -1;
  const int fd = ConnectionNumber(dpy);
  while (shown < 0) {
    if (!XPending(dpy)) {
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 10);
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "probe: %s ended before showing a window\n", argv[1]);
        return 1;
      }
      if (Now() - start > 20000) {
        std::fprintf(stderr, "probe: %s showed no window in 20 s\n", argv[1]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
      }
      continue;
    }
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (ev.type == CreateNotify && ev.xcreatewindow.parent == root &&
        !ev.xcreatewindow.override_redirect) {
      XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
      XFlush(dpy);
    } else if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
      mapped.insert(ev.xmap.window);
    } else if (ev.type == damageEvent + XDamageNotify) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
      if (mapped.count(d.drawable)) shown = Now();
    }
  }
  const long rss = PeakRssKb(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  std::printf("%.2f %ld\n", shown - start, rss);
  XCloseDisplay(dpy);
  return 0;
}
