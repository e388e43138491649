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

// Below MinValue the value becomes MinValue, then above MaxValue it becomes MaxValue.
// Both steps at once give a value that is kept as it is, so that bounds that cross
// (MinValue above MaxValue) settle on MaxValue instead of swinging between the two.
void TSkSpinEdit::keepInRange(double v) {
  double kept = v < MinValue ? MinValue : v;
  if (kept > MaxValue) kept = MaxValue;
  if (kept != v) {
    setValue(kept);  // raises this again with the kept value
    return;
  }
  emit ValueChanged();
}
