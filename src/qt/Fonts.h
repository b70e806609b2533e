#pragma once

#include <QFont>
#include <thread>

namespace zarvane::qt {

// The game's windows are designed in "MS Sans Serif"; Linux has no such face,
// so it is mapped onto an installed sans family with the same metrics.
void InstallFontSubstitutes();

// "MS Sans Serif" at the given point size.
QFont DesignFont(double points, bool bold = false);

// Reads the system's font configuration on a second thread while the program
// connects to the display: most of what the prompt's first text costs is
// fontconfig parsing its configuration, which needs nothing from Qt. Made
// before the QApplication; Wait() before the first window.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader() { Wait(); }
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace zarvane::qt
