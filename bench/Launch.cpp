// Starts programs and measures them from outside, so that the programs carry
// no measuring code beyond printing the moment of their first paint.
//
//   launch startup RUNS PROGRAM SAME_PROMPT BARE
//     Runs the three RUNS times each, turning the order round from one run to
//     the next, and compares the medians of the time from process start to
//     first paint and of the peak resident memory (ru_maxrss of the child) with
//     both baselines: a plain window showing the same prompt and a bare window.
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
  double cpuMs = 0;  // user and system time of the whole run; it ends at the paint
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

int Startup(int runs, const std::vector<std::string>& programs) {
  constexpr std::size_t kProgram = 0, kSamePrompt = 1, kBare = 2;
  const std::size_t n = programs.size();
  // One of each first, unmeasured, so that all start with the libraries and
  // fonts in the page cache.
  for (const std::string& program : programs) {
    if (!RunOnce(program)) return 1;
  }
  std::vector<std::vector<double>> ms(n), mib(n), cpu(n);
  std::printf("  run  %-8s %-8s %-8s | %-8s %-8s %-8s | %-8s %-8s %-8s\n", "game ms", "prompt", "bare", "game MiB",
              "prompt", "bare", "game CPU", "prompt", "bare");
  for (int run = 0; run < runs; ++run) {
    std::vector<Sample> samples(n);
    // Turn the order round, so that each goes first, second and last as often.
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t which = (static_cast<std::size_t>(run) + k) % n;
      const auto sample = RunOnce(programs[which]);
      if (!sample) return 1;
      samples[which] = *sample;
      ms[which].push_back(sample->startupMs);
      mib[which].push_back(sample->peakMiB);
      cpu[which].push_back(sample->cpuMs);
    }
    std::printf("  %3d  %-8.1f %-8.1f %-8.1f | %-8.1f %-8.1f %-8.1f | %-8.1f %-8.1f %-8.1f\n", run + 1,
                samples[kProgram].startupMs, samples[kSamePrompt].startupMs, samples[kBare].startupMs,
                samples[kProgram].peakMiB, samples[kSamePrompt].peakMiB, samples[kBare].peakMiB,
                samples[kProgram].cpuMs, samples[kSamePrompt].cpuMs, samples[kBare].cpuMs);
  }
  // Not a goal: the CPU each used, which a loaded machine disturbs less than
  // the time on the wall, to tell the program's own cost from waiting.
  std::printf("  median CPU ms (user+system, to the paint): game %.1f, same prompt %.1f, bare window %.1f\n",
              Median(cpu[kProgram]), Median(cpu[kSamePrompt]), Median(cpu[kBare]));

  const std::string of = " (median of " + std::to_string(runs) + ")";
  const double game = Median(ms[kProgram]), prompt = Median(ms[kSamePrompt]), bare = Median(ms[kBare]);
  PrintVerdict("start-up: process start to name prompt painted, against the same prompt" + of, Format("%.1f ms", game),
               Format("%.1f ms same-prompt window", prompt), Format("%.3f", game / prompt), "ratio <= 1.05",
               game / prompt <= 1.05);
  PrintVerdict("start-up: process start to name prompt painted, against a bare window" + of, Format("%.1f ms", game),
               Format("%.1f ms bare window", bare), Format("%.3f", game / bare), "ratio <= 1.10", game / bare <= 1.10);
  const double gameMiB = Median(mib[kProgram]), promptMiB = Median(mib[kSamePrompt]), bareMiB = Median(mib[kBare]);
  PrintVerdict("memory: peak resident to name prompt painted, against the same prompt" + of,
               Format("%.1f MiB", gameMiB), Format("%.1f MiB same-prompt window", promptMiB),
               Format("%.3f", gameMiB / promptMiB), "ratio <= 1.10", gameMiB / promptMiB <= 1.10);
  PrintInformation("memory: peak resident to name prompt painted, against a bare window" + of,
                   Format("%.1f MiB", gameMiB), Format("%.1f MiB bare window", bareMiB),
                   Format("%.3f", gameMiB / bareMiB));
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
  if (mode == "startup" && argc == 6) return Startup(std::max(10, std::atoi(argv[2])), {argv[3], argv[4], argv[5]});
  if (mode == "idle" && argc == 5) return Idle(std::atof(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  std::fprintf(stderr,
               "usage: %s startup RUNS PROGRAM SAME_PROMPT BARE\n"
               "       %s idle SECONDS PID BASELINE_PID\n",
               argv[0], argv[0]);
  return 2;
}
