#pragma once
// The parent panel: a plain container with the panel's percent sizing, centring and
// in-place hiding, and a background colour of its own.
#include <QColor>

#include "controls/PanelSizing.h"

class TParentPanel : public TPanelFrame {
  Q_OBJECT
public:
  explicit TParentPanel(QWidget* parent);

  void SetColor(const QColor& color);
};
