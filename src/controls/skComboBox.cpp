/*
 * Fills a drop-down from a content resource and funnels two Qt signals, a chosen item and edited
 * text, into Changed. The read-only state decides whether a line edit exists, and with it whether
 * the second source is connected.
 */
#include "controls/skComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "controls/ContentItems.h"

namespace {

bool isEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TSkComboBox::TSkComboBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setInsertPolicy(QComboBox::NoInsert);
  SetReadOnly(false);
  connect(this, &QComboBox::activated, this, &TSkComboBox::Changed);
}

void TSkComboBox::LoadContent(const QString& name) {
  const std::vector<TContentItem> items = ReadContentItems(name, QStringLiteral(";"));
  if (items.empty()) return;
  clear();
  for (const TContentItem& item : items)
    if (!item.Caption.isEmpty()) addItem(item.Caption, item.Data);
}

QString TSkComboBox::SelectedData() const {
  return currentData(Qt::UserRole).toString();
}

void TSkComboBox::SetReadOnly(bool b) {
  ReadOnly = b;
  // setEditable(false) deletes the line edit and a later setEditable(true) makes a new one, so the
  // text is saved first and the connection made again.
  const QString shown = currentText();
  setEditable(!b);
  if (b) return;
  lineEdit()->setText(shown);
  connectLineEdit();
}

void TSkComboBox::keyPressEvent(QKeyEvent* event) {
  if (ReadOnly && !event->text().isEmpty()) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void TSkComboBox::keyReleaseEvent(QKeyEvent* event) {
  QComboBox::keyReleaseEvent(event);
  if (!ReadOnly && !isEnter(event->key())) disconnect(this, &TSkComboBox::Changed, nullptr, nullptr);
}

// The wheel never changes the choice, and does not scroll the container either.
void TSkComboBox::wheelEvent(QWheelEvent* event) {
  event->accept();
}

void TSkComboBox::connectLineEdit() {
  // SetReadOnly(false) on an editable box keeps the same line edit; the unique connection stops
  // Changed firing twice for one edit.
  connect(lineEdit(), &QLineEdit::textEdited, this, &TSkComboBox::Changed, Qt::UniqueConnection);
}
