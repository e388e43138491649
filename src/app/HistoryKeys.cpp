/*
 * Turns key and mouse presses inside one form into history commands, through an event filter on
 * the whole application. The filter passes over other events and other windows, then asks for a
 * step: +1 or -1 becomes a command string for the callback and the event is consumed, while 0 lets
 * it travel on to its receiver.
 */
#include "app/HistoryKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>

#include "controls/skForm.h"
#include "resources/skHotKey.h"

namespace {

// Where Backspace deletes text rather than going back.
bool takesText(const QObject* watched) {
  if (qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QTextEdit*>(watched) ||
      qobject_cast<const QPlainTextEdit*>(watched) || qobject_cast<const QAbstractSpinBox*>(watched))
    return true;
  // A drop-down list that cannot be edited has no text to delete, so Backspace goes back there.
  const auto* combo = qobject_cast<const QComboBox*>(watched);
  return combo && combo->isEditable();
}

// The application's filter also sees objects that are not widgets, such as the native window a key
// press reaches first. The type check keeps the cast valid and keeps one press from counting
// twice.
bool inWindow(const QObject* watched, const QWidget& window) {
  return watched->isWidgetType() && static_cast<const QWidget*>(watched)->window() == &window;
}

}  // namespace

THistoryKeys::THistoryKeys(TSkForm& form, TPerform perform, const QString& view)
    : QObject(&form), form_(form), perform_(std::move(perform)), view_(view) {
  // Installed after the form's own filter, so it sees the keys first and has to leave
  // the hot keys to it.
  qApp->installEventFilter(this);
}

int THistoryKeys::stepOfKey(QObject* watched, const QKeyEvent& press) const {
  const int page = form_.Notebook ? form_.Notebook->currentIndex() : -1;
  if (form_.HotKeys.IndexOf(ShortCutOf(press.key(), press.modifiers()), page) >= 0) return 0;
  // Only these three modifiers are compared, so a keypad flag on an arrow key does no harm. The
  // comparisons below are exact: Ctrl+Alt+Left gives 0.
  const Qt::KeyboardModifiers modifiers =
      press.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (modifiers == Qt::AltModifier && press.key() == Qt::Key_Left) return +1;
  if (modifiers == Qt::AltModifier && press.key() == Qt::Key_Right) return -1;
  if (modifiers == Qt::NoModifier && press.key() == Qt::Key_Backspace && !takesText(watched)) return +1;
  return 0;
}

int THistoryKeys::stepOfButton(Qt::MouseButton button) {
  if (button == Qt::BackButton) return +1;
  if (button == Qt::ForwardButton) return -1;
  return 0;
}

bool THistoryKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress) return false;
  if (!inWindow(watched, form_)) return false;
  const int step = event->type() == QEvent::KeyPress
                       ? stepOfKey(watched, *static_cast<QKeyEvent*>(event))
                       : stepOfButton(static_cast<QMouseEvent*>(event)->button());
  if (step == 0) return false;
  perform_((step > 0 ? QStringLiteral("html_back*") : QStringLiteral("html_forward*")) + view_);
  return true;
}
