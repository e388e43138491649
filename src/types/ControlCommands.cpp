// The built-in commands on buttons, labels, panels, splitters and combo boxes, and
// the visibility and enabled state of any object.
#include <QWidget>

#include "controls/skButton.h"
#include "controls/skComboBox.h"
#include "controls/skLabel.h"
#include "controls/skPanel.h"
#include "controls/skParPanel.h"
#include "controls/skSpButton.h"
#include "controls/skSplitter.h"
#include "engine/skStract.h"

namespace {

void clickButton(const TSkCommandCall& c) {
  // Goes straight to ControlEvent(), the same call the button's clicked() signal leads to, without
  // emitting that signal. A name that finds no button is passed over.
  if (TSkButton* button = c.Engine.Get<TSkButton>(c.P1)) c.Engine.ControlEvent(button);
}

void clickSpeedButton(const TSkCommandCall& c) {
  if (TSkSpeedButton* button = c.Engine.Get<TSkSpeedButton>(c.P1)) c.Engine.ControlEvent(button);
}

void speedButtonDown(const TSkCommandCall& c) {
  TSkSpeedButton* button = c.Engine.Get<TSkSpeedButton>(c.P1);
  if (!button) return;
  const bool down = ParseBool(c.P2, true);
  button->SetDown(down);
  // Kept in step with the down state, as the `down` key of the speed button row does.
  button->Latched = down;
}

void toggleDown(const TSkCommandCall& c) {
  if (TSkSpeedButton* button = c.Engine.Get<TSkSpeedButton>(c.P1)) button->ToggleDown();
}

void labelCaption(const TSkCommandCall& c) {
  if (TSkLabel* label = c.Engine.Get<TSkLabel>(c.P1)) label->SetFullCaption(c.P2);
}

void visible(const TSkCommandCall& c) {
  // GetControl() is not tied to one type, so the cast picks out widgets; anything else, null
  // included, is silently left alone.
  if (auto* control = qobject_cast<QWidget*>(c.Engine.GetControl(c.P1)))
    control->setVisible(ParseBool(c.P2, true));
}

void enabled(const TSkCommandCall& c) {
  if (auto* control = qobject_cast<QWidget*>(c.Engine.GetControl(c.P1)))
    control->setEnabled(ParseBool(c.P2, true));
}

// The combo box shows the new items from their first one on.
void comboLoad(const TSkCommandCall& c) {
  TSkComboBox* box = c.Engine.Get<TSkComboBox>(c.P1);
  if (!box) return;
  box->LoadContent(c.P2);
  // QComboBox signals a change only when the index differs. Going through -1 makes the step to 0
  // count as a change even if loading had already selected the first item. With no items the index
  // stays at -1.
  box->setCurrentIndex(-1);
  box->setCurrentIndex(0);
}

// The show-or-hide command of a type: its lookup, then ToggleVisible.
template <class T>
void toggle(const TSkCommandCall& c) {
  // T needs a ToggleVisible() member; each T gives a separate function with the signature that
  // Command() is handed below.
  if (T* control = c.Engine.Get<T>(c.P1)) control->ToggleVisible();
}

}  // namespace

void RegisterControlCommands(TSkRegistry& r) {
  r.Command(QStringLiteral("click_but"), clickButton);
  r.Command(QStringLiteral("click_spbut"), clickSpeedButton);
  // This name and the next differ by one letter but not in a small way: `spbutton_down` sets the
  // state given in P2, while `sbutton_down` flips the present one and ignores P2.
  r.Command(QStringLiteral("spbutton_down"), speedButtonDown);
  r.Command(QStringLiteral("sbutton_down"), toggleDown);
  r.Command(QStringLiteral("label"), labelCaption);
  r.Command(QStringLiteral("visible"), visible);
  r.Command(QStringLiteral("enabled"), enabled);
  r.Command(QStringLiteral("split_show_or_hide"), toggle<TSkSplitter>);
  r.Command(QStringLiteral("panel_show_or_hide"), toggle<TSkPanel>);
  r.Command(QStringLiteral("parpanel_show_or_hide"), toggle<TParentPanel>);
  r.Command(QStringLiteral("spbutton_show_or_hide"), toggle<TSkSpeedButton>);
  r.Command(QStringLiteral("button_show_or_hide"), toggle<TSkButton>);
  r.Command(QStringLiteral("combo_load"), comboLoad);
}
