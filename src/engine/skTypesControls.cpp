// What the simple control types share, and the registration of their rows.
#include "controls/skForm.h"
#include "controls/skThemeObject.h"
#include "engine/skControlRows.h"
#include "engine/skStract.h"
#include "platform/AlignLayout.h"

void SetDefaultThemeObject(QWidget& control) {
  SetThemeObject(control, QStringLiteral("default"));
}

void SetWidgetFont(QWidget& control, const TFont& font) {
  control.setFont(font.Font);
  // QFont carries no colour, so it goes into the palette, under the role this widget draws its
  // foreground with.
  QPalette palette = control.palette();
  palette.setColor(control.foregroundRole(), font.Color);
  control.setPalette(palette);
}

void ForwardDragWhenMoving(TSkStract& engine, QWidget& control) {
  if (engine.Form && engine.Form->Moving) engine.Form->ForwardDrag(control);
}

namespace {

// Reads the four limits, replaces the one `field` points to and writes them back, so the others
// stay as they were. Writing also lays the parent out again when it has an AlignLayout. A maximum
// of 0 or less removes that limit, and a negative minimum becomes 0.
void constrain(QWidget& control, int platform::SizeConstraints::*field, int n) {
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

void RegisterControlTypes(TSkRegistry& registry) {
  RegisterButtonRows(registry);
  RegisterContainerRows(registry);
  RegisterInputRows(registry);
}
