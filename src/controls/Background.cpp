/*
 * Gives a widget a background of its own through its palette's Window colour.
 */
#include "controls/Background.h"

#include <QPalette>

void SetBackgroundColor(QWidget& control, const QColor& color) {
  QPalette palette = control.palette();
  palette.setColor(QPalette::Window, color);
  control.setPalette(palette);
  control.setAutoFillBackground(true);
  control.update();
}
