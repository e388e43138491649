// What the rows of the control types share.
#include "controls/skForm.h"
#include "engine/skStract.h"
#include "platform/AlignLayout.h"
#include "types/ControlRows.h"

void SetWidgetFont(QWidget& control, const TFont& font) {
  control.setFont(font.Font);
  // The palette is copied, changed and set back, so the control's other colours stay as they are.
  // The colour goes to the role the widget itself names for its foreground, which need not be the
  // same for every widget.
  QPalette palette = control.palette();
  palette.setColor(control.foregroundRole(), font.Color);
  control.setPalette(palette);
}

void ForwardDragWhenMoving(TSkStract& engine, QWidget& control) {
  // Moving is read once, at this call: without a form, or with Moving off, nothing is forwarded.
  if (engine.Form && engine.Form->Moving) engine.Form->ForwardDrag(control);
}

namespace {

void constrain(QWidget& control, int platform::SizeConstraints::*field, int n) {
  // The current constraints are read first so that one field can change alone: a minimum width of
  // 50 survives a later maximum width of 200.
  platform::SizeConstraints constraints = platform::sizeConstraints(control);
  constraints.*field = n;
  platform::setSizeConstraints(control, constraints);
}

}  // namespace

void SetMinWidth(QWidget& control, int n) {
  constrain(control, &platform::SizeConstraints::minWidth, n);
}
void SetMaxWidth(QWidget& control, int n) {
  constrain(control, &platform::SizeConstraints::maxWidth, n);
}
void SetMinHeight(QWidget& control, int n) {
  constrain(control, &platform::SizeConstraints::minHeight, n);
}
void SetMaxHeight(QWidget& control, int n) {
  constrain(control, &platform::SizeConstraints::maxHeight, n);
}
