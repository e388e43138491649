#pragma once
// Showing and hiding controls from commands: the plain toggle of buttons and the
// toggle of panels and splitters, which puts the control back where it stood.
#include <QWidget>

// The control's own visibility flag, whatever its parents show.
bool OwnVisible(const QWidget& control);
// Hides a shown control and shows a hidden one.
void ToggleShown(QWidget& control);

// Remembers the position of a control when it hides it, so that showing it puts it
// back there even when something moved it meanwhile. A control hidden otherwise (by
// its description, say) is shown where it stands.
class TSavedPosition {
public:
  int SavedLeft = 0;
  int SavedTop = 0;

  void ToggleVisible();
  // Hidden from the start: shown later where the layout keeps it meanwhile.
  void StartHidden();

protected:
  explicit TSavedPosition(QWidget& control) : control_(control) {}

private:
  QWidget& control_;
  bool saved_ = false;  // the position is the one this toggle hid it at
};
