#include "controls/skProgressBar.h"

TSkProgressBar::TSkProgressBar(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  setValue(0);
}
