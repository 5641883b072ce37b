// sdl_probe IDLE_SECONDS PROGRAM [ARGUMENTS...]: starts PROGRAM (which must
// print "first-frame <monotonic ns>" when its first frame is on screen),
// then measures it and prints one line:
//
//     first_frame_ms=17.3 idle_cpu_ms=0 peak_rss_kb=11520
//
// first_frame_ms  from just before the program is started to its first frame
// idle_cpu_ms     processor time (user + system) it used in the IDLE_SECONDS
//                 after that, with nothing happening on the screen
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
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// User plus system time of a running process, in clock ticks.
long long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t after_name = text.rfind(')');
  if (after_name == std::string::npos) return -1;
  std::istringstream fields(text.substr(after_name + 2));
  std::string field;
  long long utime = 0;
  long long stime = 0;
  // Fields 3 (state) to 15 (stime); utime is 14, stime 15.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 14) utime = std::atoll(field.c_str());
    if (index == 15) stime = std::atoll(field.c_str());
  }
  return utime + stime;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: sdl_probe IDLE_SECONDS PROGRAM [ARGUMENTS...]\n");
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
  long long idle_ticks = -1;
  if (first_frame != 0) {
    const long long before = CpuTicks(pid);
    sleep(static_cast<unsigned>(idle_seconds));
    idle_ticks = CpuTicks(pid) - before;
  }
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (first_frame == 0) {
    std::fprintf(stderr, "sdl_probe: %s reported no first frame\n", argv[2]);
    return 1;
  }
  const double tick_ms = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::printf("first_frame_ms=%.1f idle_cpu_ms=%.0f peak_rss_kb=%ld\n",
              static_cast<double>(first_frame - started) / 1e6,
              static_cast<double>(idle_ticks) * tick_ms, usage.ru_maxrss);
  return 0;
}
