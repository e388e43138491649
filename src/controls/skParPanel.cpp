#include "controls/skParPanel.h"

#include "controls/Background.h"

TParentPanel::TParentPanel(QWidget* parent) : TPanelFrame(parent) {
  resize(100, 50);
}

void TParentPanel::SetColor(const QColor& color) {
  SetBackgroundColor(*this, color);
}
