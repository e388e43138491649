#include "controls/skRadioButton.h"

TSkRadioButton::TSkRadioButton(QWidget* parent) : QRadioButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  SetTransparent(true);
}
