#pragma once

#include <QColor>
#include <QRect>
#include <cmath>

#include "ports/Colours.h"
#include "ports/Geometry.h"

namespace zarvane::qt {

// Window sizes and places are kept in twips; Qt works in logical pixels.
inline int ToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double ToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// Rounds both edges, so boxes that share an edge in twips share it in pixels.
inline QRect ToPixelRect(double left, double top, double width, double height) {
  const int x = ToPixels(left), y = ToPixels(top);
  return QRect(x, y, ToPixels(left + width) - x, ToPixels(top + height) - y);
}

inline QColor ToQColor(Colour colour) {
  return QColor(static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>(colour & 0xFF));
}

inline Colour FromQRgb(unsigned int rgb) { return static_cast<Colour>(rgb & 0xFFFFFF); }
inline Colour FromQColor(const QColor& colour) { return FromQRgb(colour.rgb()); }

}  // namespace zarvane::qt
