#pragma once
// The track bar: a horizontal slider without tick marks that the media and Flash
// controls follow and move.
#include <QSlider>
#include <QString>

#include "controls/ActionHolder.h"

class TSkTrackBar : public QSlider, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkTrackBar(QWidget* parent);
};
