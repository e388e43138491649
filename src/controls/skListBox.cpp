/*
 * Fills a list from a content file: the caption becomes the item's text, and the data string goes
 * under Qt::UserRole, where DataOf finds it again.
 */
#include "controls/skListBox.h"

#include "controls/ContentItems.h"

TSkListBox::TSkListBox(QWidget* parent) : QListWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void TSkListBox::LoadContent(const QString& name) {
  const std::vector<TContentItem> items = ReadContentItems(name, QStringLiteral("#;#"));
  if (items.empty()) return;
  clear();
  for (const TContentItem& content : items) {
    auto* item = new QListWidgetItem(content.Caption);
    item->setData(Qt::UserRole, content.Data);
    addItem(item);
  }
}

QString TSkListBox::DataOf(int i) const {
  // item() gives null for a row outside the list.
  const QListWidgetItem* it = item(i);
  return it ? it->data(Qt::UserRole).toString() : QString();
}

void TSkListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}
