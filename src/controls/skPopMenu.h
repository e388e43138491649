#pragma once
// The popup menu of a description (type `pop_menu`) and its items. A menu holds, in
// this order, its fixed items (the `caption` list), the favourite items (newest
// first) and its last items (the `last_caption` list); a history menu holds only the
// history items it is refilled with each time it is shown.
//
//   TSkPopMenu* menu = engine.Get<TSkPopMenu>("menu_html");
//   menu->AddItem("Назад", "html_back*html", "Alt+Left");
//   connect(menu, &TSkPopMenu::ItemClicked, ...);  // the engine performs item->Action
//
// Items are taken out of the menu at once but freed later: an item may remove itself
// (a favourite deleted from its own menu) while its click is still being handled.
#include <QAction>
#include <QMenu>
#include <QString>
#include <vector>

class TSkItem : public QAction {
  Q_OBJECT
public:
  explicit TSkItem(QObject* parent);

  QString Data;    // the target of a favourite item
  QString Action;  // the command string a click performs

  // A check mark that clicks do not change; only the menu's owner sets it.
  void SetChecked(bool checked);

private:
  bool checked_ = false;
};

class TSkPopMenu : public QMenu {
  Q_OBJECT
public:
  // `owner` is the engine's form.
  explicit TSkPopMenu(QWidget* owner);

  QString HistorySource;  // the `html` or `tree` whose history the menu shows
  bool HistoryBack = false;
  bool HistoryPrev = false;
  bool HistoryFull = false;
  int CheckIndex = -1;  // the item that starts checked; -1: none
  QString GlobalAction;
  int FixedCount = 0;
  int LastCount = 0;
  int CaptionLength = 0;  // key `length`: captions this long or longer are shortened; 0: never

  bool ShowsHistory() const { return HistoryBack || HistoryPrev || HistoryFull; }
  // None when `i` is outside the items.
  TSkItem* ItemAt(int i) const;
  int ItemCount() const { return static_cast<int>(items_.size()); }
  const std::vector<TSkItem*>& Items() const { return items_; }
  // The first item whose action is `action` without regard to case.
  TSkItem* FindByAction(const QString& action) const;
  // Like FindByAction (by Data), but takes the item out; its index, -1 when none.
  int TakeByAction(const QString& action);
  int TakeByData(const QString& data);
  void DeleteAt(int i);
  void Clear();
  // Caption shortened to CaptionLength; `key` is a shortcut text ("Ctrl+A"), shown
  // beside the caption. A caption "-" makes a separator line.
  TSkItem* AddItem(const QString& caption, const QString& action, const QString& key);
  // The same at index `i`; appended when the menu has no items yet.
  TSkItem* InsertItem(int i, const QString& caption, const QString& key, const QString& action);

signals:
  // A click on an item (separators have none).
  void ItemClicked(TSkItem* item);

private:
  TSkItem* makeItem(const QString& caption, const QString& action, const QString& key);
  int takeFirst(bool (*matches)(const TSkItem&, const QString&), const QString& text);

  std::vector<TSkItem*> items_;  // in menu order
};
