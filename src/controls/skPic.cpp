#include "controls/skPic.h"

TSkPic::TSkPic(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::NoFocus);
}
