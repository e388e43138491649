#pragma once
// The panel: a container that can be sized in percent of its own container,
// centred in it, and hidden and shown again in place. A double click raises its action.
#include "controls/PanelSizing.h"

class TSkPanel : public TPanelFrame {
  Q_OBJECT
public:
  explicit TSkPanel(QWidget* parent);
};
