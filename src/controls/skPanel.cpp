#include "controls/skPanel.h"

TSkPanel::TSkPanel(QWidget* parent) : TPanelFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setLineWidth(0);
}
