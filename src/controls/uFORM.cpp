#include "controls/uFORM.h"

#include <QPalette>

namespace {

// "MS Sans Serif" of 11 pixels, as the window was designed; DejaVu Sans stands in.
QFont designedFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  return font;
}

}  // namespace

TfrmFORM::TfrmFORM(QWidget* owner) : TSkForm(owner) {
  setObjectName(QStringLiteral("frmFORM"));
  resize(783, 540);
  QPalette p = palette();
  p.setColor(QPalette::Window, p.color(QPalette::Button));
  setPalette(p);
  setFont(designedFont());
}
