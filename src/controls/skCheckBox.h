#pragma once
// The check box, with the names of the controls whose enabled state follows it.
#include <QCheckBox>
#include <QString>
#include <QStringList>

#include "controls/ActionHolder.h"

class TSkCheckBox : public QCheckBox, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkCheckBox(QWidget* parent);

  QStringList EnableControls;  // lower-cased names

  // Appends the ";"-separated names of `s`; an empty `s` adds one empty name.
  void SetEnableControls(const QString& s);
};
