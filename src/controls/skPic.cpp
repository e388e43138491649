#include "controls/skPic.h"

#include <QMouseEvent>

TSkPic::TSkPic(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TSkPic::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  event->accept();
}
