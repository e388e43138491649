// The popup menus: the row of `pop_menu` (its keys, then its fixed and last items
// from the section's lists), the click of an item, the history menus of views and
// trees refilled each time they open, and the menu and favourite commands.
#include <algorithm>

#include "controls/skButton.h"
#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "controls/skHTML.h"
#include "controls/skPopMenu.h"
#include "controls/skSpButton.h"
#include "controls/skTreeView.h"
#include "controls/skTreeViewEx.h"
#include "engine/skStract.h"

namespace {

const QString kPopMenu = QStringLiteral("pop_menu");

// "A;B;C" → its items in order; an empty list has none.
QStringList itemList(const TSkStract& e, const QString& section, const QString& key) {
  QString rest = e.Ini->ReadString(section, key);
  QStringList items;
  while (!rest.isEmpty()) {
    QString head;
    SplitHead(rest, QStringLiteral(";"), head);
    items << head;
  }
  return items;
}

// The items of one caption list, with the actions and keys of the lists beside it; an
// item without an action performs the menu's global one. Gives how many were made.
int addListedItems(TSkStract& e, TSkPopMenu& menu, const QString& section, const QString& prefix) {
  const QStringList captions = itemList(e, section, prefix + QStringLiteral("caption"));
  const QStringList actions = itemList(e, section, prefix + QStringLiteral("action"));
  const QStringList keys = itemList(e, section, prefix + QStringLiteral("key"));
  for (qsizetype i = 0; i < captions.size(); ++i) {
    QString action = actions.value(i);
    if (action.isEmpty()) action = menu.GlobalAction;
    const QString key = keys.value(i);
    menu.AddItem(captions[i], action, key);
    if (!key.isEmpty()) e.Form->RegisterHotKey(key + QLatin1Char('*') + action);
  }
  return static_cast<int>(captions.size());
}

void loadMenu(TSkStract& e, TSkPopMenu& menu, const QString& name) {
  if (e.Ini->ReadSection(name).isEmpty()) return;
  const auto has = [&](const char* key) { return e.Ini->ValueExists(name, QLatin1String(key)); };
  if (!has("glob_action") && !(has("caption") && has("action"))) {
    e.Message(QStringLiteral("Для меню ") + name + QStringLiteral(" надо указать все параметры:\r\n") +
              QStringLiteral("Caption, Action и можно Key"));
    return;
  }
  e.SetTypeKeys(menu, name, kPopMenu);
  menu.FixedCount = addListedItems(e, menu, name, QString());
  menu.LastCount = addListedItems(e, menu, name, QStringLiteral("last_"));
  if (TSkItem* checked = menu.ItemAt(menu.CheckIndex)) checked->SetChecked(true);
}

// "content\\lesson1.htm" → "lesson1.htm", whichever separator the name uses.
QString fileNameOf(const QString& name) {
  return name.mid(qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))) + 1);
}

void setHistory(TSkPopMenu& menu, const QString& source, bool TSkPopMenu::*part) {
  menu.HistorySource = source;
  menu.*part = true;
}

// One item per history entry of the view: back is the older pages, nearest first;
// forward the newer ones from the newest.
void fillViewHistory(TSkPopMenu& menu, TSkHtml& view) {
  const platform::HtmlViewer& viewer = *view.Viewer();
  const QStringList files = viewer.history();
  const QStringList titles = viewer.titleHistory();
  const int current = viewer.historyIndex();
  const auto add = [&](int i) {
    // Named as the textbook names it, so that a tree or a command can take it.
    const QString file = view.TreeExFileOf(files[i]);
    // A page without a title is listed by its file, not as an empty line.
    const QString caption = titles.value(i).isEmpty() ? fileNameOf(file) : titles.value(i);
    menu.AddItem(caption,
                 QStringLiteral("html_go_history*") + menu.HistorySource + QLatin1Char('*') +
                     QString::number(i) + QStringLiteral("//") + FillTemplate(menu.GlobalAction, file, true),
                 QString());
  };
  if (menu.HistoryBack)
    for (int i = current + 1; i < files.size(); ++i) add(i);
  if (menu.HistoryPrev)
    for (int i = 0; i < current && i < files.size(); ++i) add(i);
}

// One item per history position whose node is still there: back, forward, or all of
// them with the node shown checked.
void fillTreeHistory(TSkPopMenu& menu, TSkTree& tree) {
  const auto add = [&](int i, bool markShown) {
    const QTreeWidgetItem* node = tree.HistoryNode(i);
    if (!node) return;
    TSkItem* item = menu.AddItem(
        tree.Captions.value(i),
        QStringLiteral("tree_go_history*") + menu.HistorySource + QLatin1Char('*') + QString::number(i),
        QString());
    if (markShown && node == tree.SelectedItem()) item->SetChecked(true);
  };
  const int count = static_cast<int>(tree.History.size());
  if (menu.HistoryBack)
    for (int i = tree.Position + 1; i < count; ++i) add(i, false);
  if (menu.HistoryPrev)
    for (int i = 0; i < tree.Position && i < count; ++i) add(i, false);
  if (menu.HistoryFull)
    for (int i = 0; i < count; ++i) add(i, true);
}

void fillHistoryMenu(TSkStract& e, TSkPopMenu& menu) {
  if (!menu.ShowsHistory()) return;
  menu.Clear();
  if (TSkHtml* view = e.Find<TSkHtml>(menu.HistorySource)) fillViewHistory(menu, *view);
  if (TSkTree* tree = e.Find<TSkTree>(menu.HistorySource)) fillTreeHistory(menu, *tree);
}

void registerPopMenu(TSkRegistry& r) {
  r.Type<TSkPopMenu>(kPopMenu, TSkKind::PopMenus)
      .Create([](QWidget*, TSkForm& form) { return new TSkPopMenu(&form); })
      .Wire([](TSkStract& e, TSkPopMenu& m) {
        QObject::connect(&m, &TSkPopMenu::ItemClicked, &m, [&e](TSkItem* item) { e.ControlEvent(item); });
        // However it opens (menu_show, a button's arrow, the view, the frame), a history menu is current.
        QObject::connect(&m, &QMenu::aboutToShow, &m, [&e, &m] { fillHistoryMenu(e, m); });
      })
      .PropertiesInstead(loadMenu)
      .Command("glob_action", [](TSkPopMenu& m, const QString& v) { m.GlobalAction = v; })
      .Number("check", [](TSkPopMenu& m, int n) { m.CheckIndex = n; })
      .Key("menu_system",
           [](const TSkKeyCall& c, TSkPopMenu& m) {
             TSkForm& form = *c.Engine.Form;
             form.Frame->SetSystemMenuLink(c.Bool(false) ? &m : form.SystemMenu);
           })
      // A length below 0 limits nothing, as 0 does, rather than emptying every caption.
      .Number("length", [](TSkPopMenu& m, int n) { m.CaptionLength = qMax(0, n); })
      .Key("favorite",
           [](const TSkKeyCall& c, TSkPopMenu&) {
             if (!c.Bool(false)) return;
             QString& names = c.Engine.FavoriteMenus;
             names += (names.isEmpty() ? QString() : QStringLiteral(";")) + c.Section;
           })
      .Text("history_back",
            [](TSkPopMenu& m, const QString& v) { setHistory(m, v, &TSkPopMenu::HistoryBack); })
      .Text("history_prev",
            [](TSkPopMenu& m, const QString& v) { setHistory(m, v, &TSkPopMenu::HistoryPrev); })
      .Text("history_full",
            [](TSkPopMenu& m, const QString& v) { setHistory(m, v, &TSkPopMenu::HistoryFull); });
  r.EventRule<TSkItem>([](TSkStract&, TSkItem& item, RHelpAction& a) { a.Command = item.Action; });
}

// Under the button P2 when the record has no place of its own.
void menuShow(const TSkCommandCall& c) {
  TSkStract& e = c.Engine;
  TSkPopMenu* menu = e.Get<TSkPopMenu>(c.P1);
  if (!menu) return;
  QPoint at(c.Incoming.X, c.Incoming.Y);
  int height = c.Incoming.Height;
  if (height == 0 && at.isNull() && !c.P2.isEmpty()) {
    QWidget* button = e.Find<TSkButton>(c.P2);
    if (!button) button = e.Find<TSkSpeedButton>(c.P2);
    if (button) {
      height = button->height();
      at = button->mapToGlobal(QPoint(0, 0));
    } else {
      e.Message(QStringLiteral("menu_show. Не найден контрол ") + c.P2);
    }
  }
  menu->popup(QPoint(at.x(), at.y() + height));
}

// A node of a plain tree is named by the tree's action and the node's place among
// all the tree's nodes.
QString treeFavoriteTarget(const TSkTree& tree, const QTreeWidgetItem& node) {
  const std::vector<QTreeWidgetItem*> all = tree.AllItems();
  const auto at = std::find(all.begin(), all.end(), &node) - all.begin();
  return tree.Action + QLatin1Char('*') + QString::number(at);
}

void treeAddFavorite(const TSkCommandCall& c) {
  TSkTree* tree = c.Engine.Get<TSkTree>(c.P1);
  const QTreeWidgetItem* node = tree ? tree->SelectedItem() : nullptr;
  if (node) c.Engine.AddFavorite(node->text(0) + QLatin1Char('=') + treeFavoriteTarget(*tree, *node));
}

void treeDelFavorite(const TSkCommandCall& c) {
  TSkTree* tree = c.Engine.Get<TSkTree>(c.P1);
  const QTreeWidgetItem* node = tree ? tree->SelectedItem() : nullptr;
  if (node) c.Engine.DelFavorite(treeFavoriteTarget(*tree, *node));
}

void treeExAddFavorite(const TSkCommandCall& c) {
  TSkTreeEx* tree = c.Engine.Get<TSkTreeEx>(c.P1);
  if (!tree || tree->SelectedData().isEmpty()) return;
  c.Engine.AddFavorite(tree->currentItem()->text(0) + QLatin1Char('=') + tree->SelectedData());
}

}  // namespace

void RegisterMenuRows(TSkRegistry& r) {
  registerPopMenu(r);
  r.Command(QStringLiteral("menu_show"), menuShow);
  r.Command(QStringLiteral("menu_del_favore"),
            [](const TSkCommandCall& c) { c.Engine.DelFavorite(c.Command.Params); });
  r.Command(QStringLiteral("tree_add_favorite"), treeAddFavorite);
  r.Command(QStringLiteral("tree_del_favorite"), treeDelFavorite);
  r.Command(QStringLiteral("treeex_add_favorite"), treeExAddFavorite);
}
