#pragma once
// The picture control: it shows what its theme object gives it (a style sheet's
// image or background), and takes no content of its own.
#include <QLabel>

class TSkPic : public QLabel {
  Q_OBJECT
public:
  explicit TSkPic(QWidget* parent);

protected:
  // Presses stay with the control, as its container would otherwise take them too.
  void mousePressEvent(QMouseEvent* event) override;
};
