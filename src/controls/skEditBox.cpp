/*
 * Limits a numeric box to typed digits and lets its value push up a linked box. SetValue passes
 * the new number through PushMinimum to the link's SetMinimum, which may call SetValue there, so a
 * chain of boxes rises in turn.
 */
#include "controls/skEditBox.h"

#include <QKeyEvent>

#include "resources/StringUtils.h"

namespace {

// Backspace types a character too, so a numeric box drops it like any non-digit.
// Delete types none, though the platforms give it the text DEL.
bool typesNonDigit(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return true;
  if (event.key() == Qt::Key_Delete) return false;
  const QString typed = event.text();
  return !typed.isEmpty() &&
         !(typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9'));
}

}  // namespace

TSkEditBox::TSkEditBox(QWidget* parent) : QLineEdit(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrame(true);
}

int TSkEditBox::Value() const {
  if (text().isEmpty() || !NumbersOnly) return 0;
  return StrToIntDef(text(), 0);
}

void TSkEditBox::SetValue(int n) {
  if (!NumbersOnly) return;
  setText(QString::number(n));
  PushMinimum();
}

void TSkEditBox::SetMinLink(TSkEditBox* other) {
  // NumbersOnly must be set on the other box before linking, or the link is cleared.
  MinLink = other && other->NumbersOnly ? other : nullptr;
}

void TSkEditBox::PushMinimum() {
  if (MinLink) MinLink->SetMinimum(Value());
}

void TSkEditBox::SetMinimum(int n) {
  Minimum = n;
  // A box at 7 whose minimum becomes 10 is set to 10; one at 12 stays.
  if (Value() < n) SetValue(n);
}

void TSkEditBox::keyPressEvent(QKeyEvent* event) {
  if (NumbersOnly && typesNonDigit(*event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TSkEditBox::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  emit KeyReleased(event->key());
}
