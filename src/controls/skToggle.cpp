/*
 * Shows and hides controls by their own visibility, not the parent's, so toggling works inside a
 * hidden parent; TSavedPosition also restores the place left.
 */
#include "controls/skToggle.h"

bool OwnVisible(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  return parent ? control.isVisibleTo(parent) : control.isVisible();
}

void ToggleShown(QWidget& control) {
  control.setVisible(!OwnVisible(control));
}

void TSavedPosition::ToggleVisible() {
  if (OwnVisible(control_)) {
    SavedLeft = control_.x();
    SavedTop = control_.y();
    control_.hide();
    return;
  }
  control_.show();
  control_.move(SavedLeft, SavedTop);
}
