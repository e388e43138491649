#pragma once
// The spin edit: a whole value kept between MinValue and MaxValue.
#include <QDoubleSpinBox>
#include <QString>

#include "controls/ActionHolder.h"

class TSkSpinEdit : public QDoubleSpinBox, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkSpinEdit(QWidget* parent);

  double MinValue = -1;
  double MaxValue = 1000000;

  void SetMinValue(double v);
  void SetMaxValue(double v);
  // The value as the action receives it: whole digits, never an exponent.
  QString ValueText() const { return QString::number(value(), 'f', 0); }

signals:
  // The value changed and lies between MinValue and MaxValue.
  void ValueChanged();

private:
  void keepInRange(double v);
};
