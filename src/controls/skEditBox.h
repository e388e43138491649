#pragma once
// The edit box. A numeric box takes only digits, and its value can be the lower
// bound of another numeric box (its minimum link).
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include "controls/ActionHolder.h"

class TSkEditBox : public QLineEdit, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkEditBox(QWidget* parent);

  bool NumbersOnly = false;
  QPointer<TSkEditBox> MinLink;
  int Minimum = 0;

  int Value() const;
  void SetValue(int n);
  void SetMinLink(TSkEditBox* other);
  void PushMinimum();
  void SetMinimum(int n);

signals:
  // A key was released in the box; `key` is the Qt key code.
  void KeyReleased(int key);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};
