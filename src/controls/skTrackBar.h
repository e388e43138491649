#pragma once
// The track bar: a horizontal slider without tick marks that the media and Flash
// controls follow and move.
#include <QSlider>
#include <QString>

class TSkTrackBar : public QSlider {
  Q_OBJECT
public:
  explicit TSkTrackBar(QWidget* parent);

  QString Action;
};
