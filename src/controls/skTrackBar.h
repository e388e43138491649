#pragma once
// The track bar: a horizontal slider without tick marks that the media and Flash
// controls follow and move. It tells when a mouse button goes down on it (before the
// slider moves) and up again (once the slider has taken its last position).
#include <QSlider>
#include <QString>

#include "controls/ActionHolder.h"

class TSkTrackBar : public QSlider, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkTrackBar(QWidget* parent);

signals:
  void MousePressed();
  void MouseReleased();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
