// sdl_probe [--settle=S] IDLE_SECONDS PROGRAM [ARGUMENTS...]: starts PROGRAM
// (which must print "first-frame <monotonic ns>" when its first frame is on
// screen), then measures it and prints one line:
//
//     first_frame_ms=17.3 idle_cpu_ms=0.00 peak_rss_kb=11520
//
// first_frame_ms  from just before the program is started to its first frame
// idle_cpu_ms     processor time (user + system) it used in the IDLE_SECONDS
//                 after that, with nothing happening on the screen; with
//                 --settle, in the IDLE_SECONDS after the S seconds that
//                 follow the first frame (a caret comes to rest meanwhile)
// peak_rss_kb     its largest resident set over its whole life
//
// The program is ended with SIGTERM once measured.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The processor time a running process has used so far, in nanoseconds
// (the scheduler's own count, far finer than the clock ticks of its stat).
long long CpuNs(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long on_cpu = -1;
  schedstat >> on_cpu;
  return on_cpu;
}

}  // namespace

int main(int argc, char** argv) {
  int settle_seconds = 0;
  if (argc > 1 && std::strncmp(argv[1], "--settle=", 9) == 0) {
    settle_seconds = std::atoi(argv[1] + 9);
    ++argv;
    --argc;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: sdl_probe [--settle=S] IDLE_SECONDS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int idle_seconds = std::atoi(argv[1]);
  int out[2];
  if (pipe(out) != 0) return 1;
  const long long started = MonotonicNs();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  close(out[1]);
  FILE* output = fdopen(out[0], "r");
  long long first_frame = 0;
  char line[256];
  while (first_frame == 0 && output != nullptr && std::fgets(line, sizeof line, output)) {
    std::sscanf(line, "first-frame %lld", &first_frame);
  }
  long long idle_ns = -1;
  if (first_frame != 0) {
    sleep(static_cast<unsigned>(settle_seconds));
    const long long before = CpuNs(pid);
    sleep(static_cast<unsigned>(idle_seconds));
    idle_ns = CpuNs(pid) - before;
  }
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (first_frame == 0) {
    std::fprintf(stderr, "sdl_probe: %s reported no first frame\n", argv[2]);
    return 1;
  }
  std::printf("first_frame_ms=%.1f idle_cpu_ms=%.2f peak_rss_kb=%ld\n",
              static_cast<double>(first_frame - started) / 1e6, static_cast<double>(idle_ns) / 1e6,
              usage.ru_maxrss);
  return 0;
}
