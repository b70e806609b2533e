#include "qt/Fonts.h"

#include <dlfcn.h>

#include <QStringList>
#include <system_error>

namespace zarvane::qt {

void InstallFontSubstitutes() {
  // Liberation Sans (and its twin Arimo) share Arial's widths, the closest
  // thing on Linux to the face the windows were laid out in.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Sans Serif")});
}

QFont DesignFont(double points, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

FontConfigurationReader::FontConfigurationReader() {
  // Qt's font database on Linux runs on fontconfig, already loaded as one of
  // its libraries; where it is not, there is nothing to read ahead.
  void* fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
  if (fontconfig == nullptr) return;
  using Init = int (*)();
  auto init = reinterpret_cast<Init>(dlsym(fontconfig, "FcInit"));
  dlclose(fontconfig);  // only the count taken above: the library stays, as Qt needs it
  if (init == nullptr) return;
  // fontconfig sets up its configuration once, safely from any thread; Qt
  // then finds it made.
  try {
    thread_ = std::thread([init] { init(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt reads the configuration itself, as it would anyway.
  }
}

}  // namespace zarvane::qt
