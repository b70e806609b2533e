#pragma once

class QLabel;

namespace zarvane::qt {

// Keeps a label's text whole in the room the design gives it: when the text
// (a translation may be half as long again as the English) does not fit the
// label's own font, the label takes a smaller size of it, down to a floor, and
// again whenever the label is resized. A text that fits keeps the design's
// font exactly. Call after each setText.
void FitText(QLabel* label);

}  // namespace zarvane::qt
