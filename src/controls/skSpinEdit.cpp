#include "controls/skSpinEdit.h"

namespace {

constexpr double kUnbounded = 1e15;

}  // namespace

TSkSpinEdit::TSkSpinEdit(QWidget* parent) : QDoubleSpinBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setDecimals(0);
  // The box itself sets no practical bounds: MinValue and MaxValue are kept on every change.
  setRange(-kUnbounded, kUnbounded);
  setValue(0);
  connect(this, &QDoubleSpinBox::valueChanged, this, &TSkSpinEdit::keepInRange);
}

void TSkSpinEdit::SetMinValue(double v) {
  MinValue = v;
  if (v > value()) setValue(v);
}

void TSkSpinEdit::SetMaxValue(double v) {
  MaxValue = v;
  if (v < value()) setValue(v);
}

// Setting the value back raises this again, with a value in range.
void TSkSpinEdit::keepInRange(double v) {
  if (v < MinValue) {
    setValue(MinValue);
    return;
  }
  if (v > MaxValue) {
    setValue(MaxValue);
    return;
  }
  emit ValueChanged();
}
