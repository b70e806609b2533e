// Starts programs and measures them from outside, so that the programs carry
// no measuring code beyond printing the moment of their first paint.
//
//   launch startup RUNS PROGRAM BASELINE
//     Runs both RUNS times each, alternating which goes first, and compares the
//     medians of the time from process start to first paint and of the peak
//     resident memory (ru_maxrss of the child).
//   launch idle SECONDS PID BASELINE_PID
//     CPU time (utime + stime from /proc) both processes use over the same
//     SECONDS, as a share of one core.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Verdict.h"

namespace zarvane::bench {
namespace {

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample {
  double startupMs = 0;
  double peakMiB = 0;
  double cpuMs = 0;  // user and system time of the whole run, exit included
};

// One run: from just before the process is made to the first paint it reports.
std::optional<Sample> RunOnce(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const long long started = MonotonicNs();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  pollfd fd{out[0], POLLIN, 0};
  // A program that never paints is stopped rather than waited for.
  while (poll(&fd, 1, 30000) > 0) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, WNOHANG, &usage) == 0) {
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
  }

  const auto at = text.find("painted_ns ");
  if (at == std::string::npos) {
    std::fprintf(stderr, "%s reported no paint (exit status %d)\n", program.c_str(), status);
    return std::nullopt;
  }
  const long long painted = std::stoll(text.substr(at + 11));
  const double cpuMs =
      (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return Sample{(painted - started) / 1e6, usage.ru_maxrss / 1024.0, cpuMs};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Startup(int runs, const std::string& program, const std::string& baseline) {
  // One of each first, unmeasured, so that both start with the libraries and
  // fonts in the page cache.
  if (!RunOnce(program) || !RunOnce(baseline)) return 1;
  std::vector<double> ms[2], mib[2], cpu[2];
  std::printf("  run  %-9s %-9s %-9s %-9s %-9s %-9s\n", "prog ms", "bare ms", "prog MiB", "bare MiB", "prog CPU",
              "bare CPU");
  for (int run = 0; run < runs; ++run) {
    Sample samples[2];
    // Alternate which goes first, so that neither always follows the other.
    for (int k = 0; k < 2; ++k) {
      const int which = (run + k) % 2;
      const auto sample = RunOnce(which == 0 ? program : baseline);
      if (!sample) return 1;
      samples[which] = *sample;
      ms[which].push_back(sample->startupMs);
      mib[which].push_back(sample->peakMiB);
      cpu[which].push_back(sample->cpuMs);
    }
    std::printf("  %3d  %-9.1f %-9.1f %-9.1f %-9.1f %-9.1f %-9.1f\n", run + 1, samples[0].startupMs,
                samples[1].startupMs, samples[0].peakMiB, samples[1].peakMiB, samples[0].cpuMs, samples[1].cpuMs);
  }
  // Not a goal: the CPU each used, which a loaded machine disturbs less than
  // the time on the wall, to tell the program's own cost from waiting.
  std::printf("  median CPU ms (user+system, to exit): program %.1f, bare window %.1f, ratio %.3f\n", Median(cpu[0]),
              Median(cpu[1]), Median(cpu[0]) / Median(cpu[1]));
  const double ratio = Median(ms[0]) / Median(ms[1]);
  PrintVerdict("start-up: process start to name prompt painted (median of " + std::to_string(runs) + ")",
               Format("%.1f ms", Median(ms[0])), Format("%.1f ms bare window", Median(ms[1])), Format("%.3f", ratio),
               "ratio <= 1.15", ratio <= 1.15);
  const double memoryRatio = Median(mib[0]) / Median(mib[1]);
  PrintVerdict("memory: peak resident to name prompt painted (median of " + std::to_string(runs) + ")",
               Format("%.1f MiB", Median(mib[0])), Format("%.1f MiB bare window", Median(mib[1])),
               Format("%.3f", memoryRatio), "ratio <= 1.20", memoryRatio <= 1.20);
  return 0;
}

// utime + stime of a process, in seconds.
std::optional<double> CpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  // The command name may hold blanks; the fields after it are counted from its ')'.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int Idle(double seconds, pid_t program, pid_t baseline) {
  const auto before = CpuSeconds(program), baseBefore = CpuSeconds(baseline);
  const auto wallBefore = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const auto after = CpuSeconds(program), baseAfter = CpuSeconds(baseline);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  if (!before || !after || !baseBefore || !baseAfter) {
    std::fprintf(stderr, "a process went away while it was measured\n");
    return 1;
  }
  const double share = (*after - *before) / wall * 100, baseShare = (*baseAfter - *baseBefore) / wall * 100;
  std::printf("  %.0f ms CPU in %.1f s idle; bare window %.0f ms\n", (*after - *before) * 1000, wall,
              (*baseAfter - *baseBefore) * 1000);
  PrintVerdict(Format("idle: main window doing nothing, CPU over %.0f s", wall), Format("%.2f%% of a core", share),
               Format("%.2f%% bare window", baseShare), "", "< 1% of a core", share < 1.0);
  return 0;
}

}  // namespace
}  // namespace zarvane::bench

int main(int argc, char** argv) {
  using namespace zarvane::bench;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "startup" && argc == 5) return Startup(std::max(10, std::atoi(argv[2])), argv[3], argv[4]);
  if (mode == "idle" && argc == 5) return Idle(std::atof(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  std::fprintf(stderr,
               "usage: %s startup RUNS PROGRAM BASELINE\n"
               "       %s idle SECONDS PID BASELINE_PID\n",
               argv[0], argv[0]);
  return 2;
}
