/*
 * Puts two signals around the slider's own mouse handling, for whichever button; NoFocus keeps
 * clicks and Tab from focusing the bar.
 */
#include "controls/skTrackBar.h"

#include <QMouseEvent>

TSkTrackBar::TSkTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setTickPosition(QSlider::NoTicks);
  setFocusPolicy(Qt::NoFocus);
}

void TSkTrackBar::mousePressEvent(QMouseEvent* event) {
  emit MousePressed();
  QSlider::mousePressEvent(event);
}

void TSkTrackBar::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  emit MouseReleased();
}
