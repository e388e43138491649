#include "controls/skComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "resources/uPack.h"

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
  const QStringList lines = LoadResourceList(name);
  if (lines.isEmpty()) return;
  clear();
  ItemData.clear();
  for (const QString& line : lines) {
    const qsizetype at = line.indexOf(QLatin1Char(';'));
    const QString caption = at < 0 ? line : line.left(at);
    if (caption.isEmpty()) continue;
    addItem(caption);
    ItemData.push_back({at < 0 ? QString() : line.mid(at + 1)});
  }
}

QString TSkComboBox::SelectedData() const {
  const int i = currentIndex();
  if (i < 0 || i >= static_cast<int>(ItemData.size())) return QString();
  return ItemData[static_cast<size_t>(i)].Data;
}

void TSkComboBox::SetReadOnly(bool b) {
  ReadOnly = b;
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
  connect(lineEdit(), &QLineEdit::textEdited, this, &TSkComboBox::Changed, Qt::UniqueConnection);
}
