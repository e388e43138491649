#pragma once
// The radio button; buttons on one container exclude each other.
#include <QRadioButton>

class TSkRadioButton : public QRadioButton {
  Q_OBJECT
public:
  explicit TSkRadioButton(QWidget* parent);

  void SetTransparent(bool b) { setAutoFillBackground(!b); }
};
