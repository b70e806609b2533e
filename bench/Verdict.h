#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace zarvane::bench {

inline std::string Format(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// One line per figure, in a form run.sh gathers into the closing table.
inline void PrintVerdict(const std::string& figure, const std::string& measured, const std::string& baseline,
                         const std::string& ratio, const std::string& goal, bool met) {
  std::printf("RESULT|%s|%s|%s|%s|%s|%s\n", figure.c_str(), measured.c_str(), baseline.c_str(),
              ratio.empty() ? "-" : ratio.c_str(), goal.c_str(), met ? "met" : "NOT MET");
  std::fflush(stdout);
}

// A figure shown for information, with no goal to meet.
inline void PrintInformation(const std::string& figure, const std::string& measured, const std::string& baseline,
                             const std::string& ratio) {
  std::printf("RESULT|%s|%s|%s|%s|%s|%s\n", figure.c_str(), measured.c_str(), baseline.c_str(),
              ratio.empty() ? "-" : ratio.c_str(), "(no goal)", "information");
  std::fflush(stdout);
}

}  // namespace zarvane::bench
