#pragma once

#include <QPixmap>
#include <QSizeF>

class QPainter;

namespace zarvane::qt {

// The drawings of the result windows, painted by the program at any pixel ratio.

// The small pictures of the two score windows, 32 by 32.
enum class ResultIcon { Star, Trophy, Smile, Computer, Chip, Domino };
QPixmap IconPixmap(ResultIcon icon, qreal devicePixelRatio);

// Background drawings from the window's top-left corner, sized to the window.
void PaintWinnerPicture(QPainter& painter, QSizeF size);
void PaintLoserPicture(QPainter& painter, QSizeF size);
void PaintTiePicture(QPainter& painter, QSizeF size);

}  // namespace zarvane::qt
