/*
 * Switches widgets between shown and hidden by their state relative to the parent, so one inside a
 * hidden parent still toggles.
 */
#include "controls/VisibilityToggle.h"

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
    saved_ = true;
    control_.hide();
    return;
  }
  control_.show();
  if (saved_) control_.move(SavedLeft, SavedTop);
  // A saved position serves once: a later hide by other means must not bring it back.
  saved_ = false;
}

void TSavedPosition::StartHidden() {
  saved_ = false;
  control_.hide();
}
