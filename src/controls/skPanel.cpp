#include "controls/skPanel.h"

#include <QMouseEvent>

TSkPanel::TSkPanel(QWidget* parent) : QFrame(parent), TPanelSizing(static_cast<QWidget&>(*this)) {
  setFrameShape(QFrame::NoFrame);
  setLineWidth(0);
}

void TSkPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  QFrame::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

void TSkPanel::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  event->accept();
}
