// The typed lookups: GetComponent on the type's kind list, checked against its class.
// A type that comes with a later control adds its line here.
#include "controls/skButton.h"
#include "controls/skComboBox.h"
#include "controls/skEditBox.h"
#include "controls/skHTML.h"
#include "controls/skLabel.h"
#include "controls/skPanel.h"
#include "controls/skParPanel.h"
#include "controls/skProgressBar.h"
#include "controls/skScrollBox.h"
#include "controls/skSpButton.h"
#include "controls/skSplitter.h"
#include "controls/skTrackBar.h"
#include "engine/skStract.h"

// The cast gives null both when the lookup finds nothing and when the object found is of another
// class, so callers test the one pointer.
TSkButton* TSkStract::GetButton(const QString& name) {
  return qobject_cast<TSkButton*>(GetComponent(name, TSkKind::Buttons));
}

TSkSpeedButton* TSkStract::GetSpeedButton(const QString& name) {
  return qobject_cast<TSkSpeedButton*>(GetComponent(name, TSkKind::SpeedButtons));
}

TSkHtml* TSkStract::GetHtml(const QString& name) {
  return qobject_cast<TSkHtml*>(GetComponent(name, TSkKind::Htmls));
}

TSkSplitter* TSkStract::GetSplitter(const QString& name) {
  return qobject_cast<TSkSplitter*>(GetComponent(name, TSkKind::Splitters));
}

// Panels and parent panels have separate kind lists and classes, so this does not return a parent
// panel; GetParentPanel asks the other list.
TSkPanel* TSkStract::GetPanel(const QString& name) {
  return qobject_cast<TSkPanel*>(GetComponent(name, TSkKind::Panels));
}

TParentPanel* TSkStract::GetParentPanel(const QString& name) {
  return qobject_cast<TParentPanel*>(GetComponent(name, TSkKind::ParentPanels));
}

TSkLabel* TSkStract::GetLabel(const QString& name) {
  return qobject_cast<TSkLabel*>(GetComponent(name, TSkKind::Labels));
}

TSkTrackBar* TSkStract::GetTrackBar(const QString& name) {
  return qobject_cast<TSkTrackBar*>(GetComponent(name, TSkKind::TrackBars));
}

// Gives the scroll box itself, not the inner widget that holds its children.
TSkScrollBox* TSkStract::GetScrollBox(const QString& name) {
  return qobject_cast<TSkScrollBox*>(GetComponent(name, TSkKind::ScrollBoxes));
}

TSkEditBox* TSkStract::GetEditBox(const QString& name) {
  return qobject_cast<TSkEditBox*>(GetComponent(name, TSkKind::EditBoxes));
}

TSkProgressBar* TSkStract::GetProgressBar(const QString& name) {
  return qobject_cast<TSkProgressBar*>(GetComponent(name, TSkKind::ProgressBars));
}

TSkComboBox* TSkStract::GetComboBox(const QString& name) {
  return qobject_cast<TSkComboBox*>(GetComponent(name, TSkKind::ComboBoxes));
}

// Finds by the action text instead of the name, passing an empty rest after the head; null when no
// combo box comes back.
TSkComboBox* TSkStract::FindComboByAction(const QString& head) {
  return qobject_cast<TSkComboBox*>(FindByAction(TSkKind::ComboBoxes, head, QString()));
}

// Unlike the combo box search, the caller supplies both the head and the rest of the action. The
// result can be null here too.
TSkSpeedButton* TSkStract::FindSpeedButtonByAction(const QString& head, const QString& rest) {
  return qobject_cast<TSkSpeedButton*>(FindByAction(TSkKind::SpeedButtons, head, rest));
}
