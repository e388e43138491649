#include "controls/skListBox.h"

#include "resources/uPack.h"

namespace {

const QString kDataSeparator = QStringLiteral("#;#");

}  // namespace

TSkListBox::TSkListBox(QWidget* parent) : QListWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void TSkListBox::LoadContent(const QString& name) {
  const QStringList lines = LoadResourceList(name);
  if (lines.isEmpty()) return;
  clear();
  ItemData.clear();
  for (const QString& line : lines) {
    const qsizetype at = line.indexOf(kDataSeparator);
    addItem(at < 0 ? line : line.left(at));
    ItemData.push_back({at < 0 ? QString() : line.mid(at + kDataSeparator.size())});
  }
}

QString TSkListBox::DataOf(int i) const {
  if (i < 0 || i >= static_cast<int>(ItemData.size())) return QString();
  return ItemData[static_cast<size_t>(i)].Data;
}

void TSkListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}
