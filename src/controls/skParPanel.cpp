#include "controls/skParPanel.h"

#include <QMouseEvent>

#include "controls/skBackground.h"

TParentPanel::TParentPanel(QWidget* parent) : QFrame(parent), TPanelSizing(static_cast<QWidget&>(*this)) {
  resize(100, 50);
}

void TParentPanel::SetColor(const QColor& color) {
  SetBackgroundColor(*this, color);
}

void TParentPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  QFrame::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

void TParentPanel::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  event->accept();
}
