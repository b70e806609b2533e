#pragma once

#include <QWidget>

namespace zarvane::qt {

// Left = (screen width - window width) / 2, top likewise.
void CentreOnScreen(QWidget* window);

// A window without control box, minimise or maximise button: it is left
// through its own buttons or menus.
constexpr Qt::WindowFlags kNoControlBox = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

}  // namespace zarvane::qt
