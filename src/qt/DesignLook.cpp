/*
 * Builds the design's look from a table of role and colour pairs. The same colours go to all three
 * colour groups, then disabled text is greyed. UseDesignLook puts this palette and the 8.25-point
 * design font on a window. FillBackground changes only one widget's Window colour.
 */
#include "qt/DesignLook.h"

#include <QWidget>

#include "qt/Fonts.h"
#include "qt/Twips.h"

namespace zarvane::qt {

namespace {

// The classic desktop's system colours, in the console's sixteen where it had
// them.
const Colour kButtonFace = kLightGrey;
const Colour kButtonShadow = kDarkGrey;
const Colour kButtonHighlight = kBrightWhite;
const Colour kSelection = ConsoleColour(1);  // dark blue
const Colour kGreyText = kDarkGrey;
const Colour kVisitedLink = ConsoleColour(5);  // purple
const Colour kTipBackground = FromStored(0x00E1FFFF);

}  // namespace

QPalette DesignPalette() {
  QPalette palette;
  const struct {
    QPalette::ColorRole role;
    Colour colour;
  } roles[] = {
    {QPalette::Window, kButtonFace},
    {QPalette::WindowText, kBlack},
    {QPalette::Base, kBrightWhite},
    {QPalette::AlternateBase, kButtonFace},
    {QPalette::ToolTipBase, kTipBackground},
    {QPalette::ToolTipText, kBlack},
    {QPalette::PlaceholderText, kGreyText},
    {QPalette::Text, kBlack},
    {QPalette::Button, kButtonFace},
    {QPalette::ButtonText, kBlack},
    {QPalette::BrightText, kBrightWhite},
    {QPalette::Light, kButtonHighlight},
    {QPalette::Midlight, kButtonFace},
    {QPalette::Dark, kButtonShadow},
    {QPalette::Mid, kButtonShadow},
    {QPalette::Shadow, kBlack},
    {QPalette::Highlight, kSelection},
    {QPalette::HighlightedText, kBrightWhite},
    {QPalette::Link, ConsoleColour(9)},
    {QPalette::LinkVisited, kVisitedLink},
    {QPalette::NoRole, kButtonFace},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, kSelection},
#endif
  };
  // Active, Inactive and Disabled all get the same colours, so an inactive window looks like an
  // active one and no group is left to the theme.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const auto& [role, colour] : roles) palette.setColor(group, role, ToQColor(colour));
  }
  // Greyed text, as the classic desktop drew a disabled menu entry or button.
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    // This must come after the loop, which gave the Disabled group black text; in the other order
    // the loop would overwrite the grey.
    palette.setColor(QPalette::Disabled, role, ToQColor(kGreyText));
  }
  return palette;
}

QFont DesignDefaultFont() { return DesignFont(8.25); }

void UseDesignLook(QWidget* window) {
  window->setPalette(DesignPalette());
  window->setFont(DesignDefaultFont());
}

void FillBackground(QWidget* widget, const QColor& colour) {
  // Starting from the widget's own palette keeps every other role it already has, and changes only
  // the background.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // Without auto-fill the Window colour is never painted behind the widget, and a label would show
  // its parent through.
  widget->setAutoFillBackground(true);
}

}  // namespace zarvane::qt
