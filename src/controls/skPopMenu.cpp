#include "controls/skPopMenu.h"

#include <QKeySequence>

#include "resources/StringUtils.h"
#include "resources/skHotKey.h"

TSkItem::TSkItem(QObject* parent) : QAction(parent) {
  // Qt toggles a checkable action on every click; the mark belongs to the owner.
  connect(this, &QAction::triggered, this, [this] { setChecked(checked_); });
}

void TSkItem::SetChecked(bool checked) {
  checked_ = checked;
  if (checked) setCheckable(true);
  setChecked(checked);
}

TSkPopMenu::TSkPopMenu(QWidget* owner) : QMenu(owner) {
  connect(this, &QMenu::triggered, this, [this](QAction* action) {
    if (auto* item = qobject_cast<TSkItem*>(action)) emit ItemClicked(item);
  });
}

TSkItem* TSkPopMenu::ItemAt(int i) const {
  return i >= 0 && i < ItemCount() ? items_[static_cast<size_t>(i)] : nullptr;
}

TSkItem* TSkPopMenu::FindByAction(const QString& action) const {
  for (TSkItem* item : items_)
    if (item->Action.compare(action, Qt::CaseInsensitive) == 0) return item;
  return nullptr;
}

int TSkPopMenu::takeFirst(bool (*matches)(const TSkItem&, const QString&), const QString& text) {
  for (int i = 0; i < ItemCount(); ++i) {
    if (!matches(*items_[static_cast<size_t>(i)], text)) continue;
    DeleteAt(i);
    return i;
  }
  return -1;
}

int TSkPopMenu::TakeByAction(const QString& action) {
  return takeFirst(
      [](const TSkItem& item, const QString& a) { return item.Action.compare(a, Qt::CaseInsensitive) == 0; },
      action);
}

int TSkPopMenu::TakeByData(const QString& data) {
  return takeFirst(
      [](const TSkItem& item, const QString& d) { return item.Data.compare(d, Qt::CaseInsensitive) == 0; },
      data);
}

void TSkPopMenu::DeleteAt(int i) {
  TSkItem* item = ItemAt(i);
  if (!item) return;
  items_.erase(items_.begin() + i);
  removeAction(item);
  item->deleteLater();
}

void TSkPopMenu::Clear() {
  while (!items_.empty()) DeleteAt(ItemCount() - 1);
}

TSkItem* TSkPopMenu::makeItem(const QString& caption, const QString& action, const QString& key) {
  auto* item = new TSkItem(this);
  item->Action = action;
  item->setText(ShortenAtBlank(caption, CaptionLength));
  item->setSeparator(caption == QLatin1String("-"));
  if (const int shortcut = TextToShortCut(key)) {
    item->setShortcut(QKeySequence(shortcut));
    // The form's hot key performs it; the shortcut acts here only while the menu is open.
    item->setShortcutContext(Qt::WidgetShortcut);
  }
  return item;
}

TSkItem* TSkPopMenu::AddItem(const QString& caption, const QString& action, const QString& key) {
  TSkItem* item = makeItem(caption, action, key);
  items_.push_back(item);
  addAction(item);
  return item;
}

TSkItem* TSkPopMenu::InsertItem(int i, const QString& caption, const QString& key, const QString& action) {
  if (i < 0 || i >= ItemCount()) return AddItem(caption, action, key);
  TSkItem* item = makeItem(caption, action, key);
  insertAction(items_[static_cast<size_t>(i)], item);
  items_.insert(items_.begin() + i, item);
  return item;
}
