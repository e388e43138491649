// Popup menus built from descriptions, the controls that open them, history menus
// over an HTML view, and the favourites kept in menus and in the settings store.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "DescribedForm.h"
#include "controls/QtPrinters.h"
#include "controls/skButton.h"
#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "controls/skHTML.h"
#include "controls/skPopMenu.h"
#include "controls/skSpButton.h"
#include "controls/skTreeView.h"
#include "controls/skTreeViewEx.h"
#include "platform/Registry.h"

using testing_support::DescribedForm;

namespace {

// A menu item cut down to four plain values, so one EXPECT_EQ over a list checks the number, order
// and content of a menu's items together. The tests fill it by position, so the fields have to
// keep this order.
struct TItemLook {
  QString caption;
  QString action;
  QString shortcut;
  bool checked = false;
  bool operator==(const TItemLook&) const = default;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of TItemLook. A
// new field has to be added here by hand, or a failed test may print two looks that seem the same.
void PrintTo(const TItemLook& item, std::ostream* os) {
  *os << "{" << item.caption.toStdString() << " | " << item.action.toStdString() << " | "
      << item.shortcut.toStdString() << (item.checked ? " | checked}" : "}");
}

// Copies the items as they stand, without opening the menu, so a history menu has to go through
// openedMenu first. The copies stay good when the menu is filled again.
std::vector<TItemLook> itemsOf(const TSkPopMenu& menu) {
  std::vector<TItemLook> items;
  for (const TSkItem* item : menu.Items())
    items.push_back({item->text(), item->Action, item->shortcut().toString(), item->isChecked()});
  return items;
}

QStringList captionsOf(const TSkPopMenu& menu) {
  QStringList captions;
  for (const TSkItem* item : menu.Items()) captions << item->text();
  return captions;
}

// The menu as it is when it opens.
TSkPopMenu& openedMenu(TSkPopMenu& m) {
  // exec() runs its own event loop and returns when the menu closes. The close is therefore queued
  // beforehand: the zero timer fires inside that loop, with the menu open. Placed after exec() it
  // would not be reached.
  QTimer::singleShot(0, &m, &QMenu::close);
  m.exec(QPoint(0, 0));
  return m;
}

class MenusTest : public DescribedForm {
protected:
  void SetUp() override { build("menus.txt"); }
  TSkPopMenu& menu(const QString& name) { return get<TSkPopMenu>(name); }
};

TEST_F(MenusTest, ItemsTakeTheGlobalActionOnceTheActionListIsUsedUp) {
  // The menu has one action of its own: "open" goes to the first caption, and "Save" and "Exit",
  // for which none is left, get the global "go".
  EXPECT_EQ(itemsOf(menu("menu_file")),
            (std::vector<TItemLook>{
                {"Open", "open", "", false}, {"Save", "go", "", false}, {"Exit", "go", "", false}}));
  EXPECT_EQ(menu("menu_file").FixedCount, 3);
  EXPECT_EQ(menu("menu_file").LastCount, 0);
  menu("menu_file").ItemAt(2)->trigger();
  menu("menu_file").ItemAt(0)->trigger();
  EXPECT_EQ(host, (QStringList{"go", "open"}));
}

TEST_F(MenusTest, AnItemsKeyIsAHotKeyOfTheFormAndShownBesideItsCaption) {
  EXPECT_EQ(itemsOf(menu("menu_keys")),
            (std::vector<TItemLook>{{"A", "x", "Ctrl+A", false}, {"B", "", "", false}}));
  // The key goes to a button while the menu is closed, so it can reach the item's action only as a
  // shortcut that works across the form.
  QTest::keyClick(&get<TSkButton>("ok"), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(host, QStringList{"x"});
}

TEST_F(MenusTest, LongCaptionsAreShortenedAtABlankAndTheCheckedItemStaysChecked) {
  TSkPopMenu& m = menu("menu_short");
  EXPECT_EQ(captionsOf(m), (QStringList{
                               "Материки...",
                               "Реки",
                               "-",
                               "Равнины",
                               "Горы и...",
                           }));
  EXPECT_TRUE(m.ItemAt(2)->isSeparator());
  // FixedCount and LastCount split the menu into the items before and after the place for
  // favourites: 4 + 1 covers the five items here, the separator included.
  EXPECT_EQ(m.FixedCount, 4);
  EXPECT_EQ(m.LastCount, 1);
  EXPECT_EQ(m.ItemAt(4)->Action, "mountains");
  EXPECT_TRUE(m.ItemAt(1)->isChecked());
  // In Qt, triggering a checkable action normally toggles it, which would clear the mark here. The
  // menu has to keep the mark and still perform the item's command.
  m.ItemAt(1)->trigger();
  EXPECT_TRUE(m.ItemAt(1)->isChecked());
  EXPECT_FALSE(m.ItemAt(0)->isChecked());
  EXPECT_EQ(host, QStringList{"go"});
}

TEST_F(MenusTest, TheSystemMenuAndTheMenusOfAButtonAndAView) {
  EXPECT_EQ(form->Frame->SystemMenuLink(), &menu("menu_sys"));
  for (const TSkItem* item : menu("menu_sys").Items()) EXPECT_FALSE(item->isChecked());  // check=7: none
  auto& nav = get<TSkSpeedButton>("nav");
  EXPECT_EQ(nav.menu(), &menu("menu_file"));
  // In this mode the arrow part opens the menu and a click elsewhere is the button's own. The
  // click at (10, 10) in the menu_show test relies on that.
  EXPECT_EQ(nav.popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(get<TSkHtml>("view").Viewer()->contextMenu(), &menu("menu_short"));
}

TEST_F(MenusTest, ASectionWithoutItsListsIsReportedAndLeftEmpty) {
  EXPECT_EQ(
      dialogs->texts(platform::RecordingDialogs::Kind::Message),
      QStringList{"Для меню menu_incomplete надо указать все параметры:\r\nCaption, Action и можно Key"});
  EXPECT_EQ(menu("menu_incomplete").ItemCount(), 0);
  EXPECT_TRUE(errors().isEmpty());
}

// Where menu_show pops the menu up: the record's point, else under the button it names.
TEST_F(MenusTest, MenuShowPopsUpAtTheRecordsPointOrUnderTheNamedButton) {
  TSkPopMenu& m = menu("menu_file");
  // The menu is hidden again after each command. Left open, it would make the next isVisible()
  // check true even if the command did nothing.
  const auto popsAt = [&](const QString& command, const QPoint& expected) {
    engine->DoCommand(command);
    EXPECT_TRUE(m.isVisible()) << command.toStdString();
    EXPECT_EQ(m.pos(), expected) << command.toStdString();
    m.hide();
  };
  auto& ok = get<TSkButton>("ok");
  popsAt("menu_show*menu_file*ok", ok.mapToGlobal(QPoint(0, ok.height())));
  auto& nav = get<TSkSpeedButton>("nav");
  popsAt("menu_show*menu_file*nav", nav.mapToGlobal(QPoint(0, nav.height())));
  QTest::mouseClick(&nav, Qt::LeftButton, {}, QPoint(10, 10));  // the record carries the button's place
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(m.pos(), nav.mapToGlobal(QPoint(0, nav.height())));
  m.hide();
  // Where Qt puts a menu popped up at the screen's corner (a little off its very edge).
  QMenu plain;
  plain.addAction("x");
  plain.popup(QPoint(0, 0));
  const QPoint corner = plain.pos();
  plain.hide();
  popsAt("menu_show*menu_file", corner);
  dialogs->shown.clear();
  popsAt("menu_show*menu_file*ghost", corner);
  EXPECT_EQ(dialogs->allMessages(), QStringList{"menu_show. Не найден контрол ghost"});
}

TEST_F(MenusTest, WithoutAFavouritesMenuAFavouriteIsRefused) {
  engine->AddFavorite("Урок=lesson1.htm");
  EXPECT_EQ(errors(),
            QStringList{"menus.txt\r\nAddFavorite. Укажите меню которое хранит избранное (favorite)"});
}

class HistoryMenuTest : public DescribedForm {
protected:
  void SetUp() override {
    build("history.txt");
    // The load order sets the history both tests count on. Index 0 is the newest page, so p3 is 0,
    // p2 is 1 and p1 is 2.
    for (const char* page : {"pages\\p1.htm", "pages\\p2.htm", "pages\\p3.htm"})
      engine->DoCommand(QStringLiteral("html_load*view*") + page);
  }
  TSkPopMenu& opened(const QString& name) { return openedMenu(get<TSkPopMenu>(name)); }
  platform::HtmlViewer& viewer() { return *get<TSkHtml>("view").Viewer(); }
};

TEST_F(HistoryMenuTest, TheWayBackListsEveryOlderPageNearestFirst) {
  TSkPopMenu& back = opened("menu_back");
  // Each action is two commands joined by "//": the first moves the view, the second goes to the
  // host with the page's file. Triggering the item for p1 therefore sets the index to 2 and also
  // leaves its probe command in host.
  EXPECT_EQ(itemsOf(back),
            (std::vector<TItemLook>{{"Океаны", "html_go_history*view*1//probe*pages\\p2.htm", "", false},
                                    {"Материки", "html_go_history*view*2//probe*pages\\p1.htm", "", false}}));
  EXPECT_EQ(opened("menu_forward").ItemCount(), 0);

  back.ItemAt(1)->trigger();
  EXPECT_EQ(viewer().historyIndex(), 2);
  EXPECT_TRUE(viewer().currentFile().endsWith("p1.htm"));
  EXPECT_EQ(host, QStringList{"probe*pages\\p1.htm"});
  // Opened again, it is filled afresh: nothing lies further back.
  EXPECT_EQ(opened("menu_back").ItemCount(), 0);
}

TEST_F(HistoryMenuTest, TheWayForwardListsTheNewerPagesFromTheNewest) {
  // Moves to the oldest page, so p3 and p2 lie ahead. Items run by rising index as in the way
  // back, but here that puts the farthest page first, not the nearest.
  engine->DoCommand("html_go_history*view*2");
  // A page without a title is listed by its file.
  EXPECT_EQ(itemsOf(opened("menu_forward")),
            (std::vector<TItemLook>{{"p3.htm", "html_go_history*view*0//nil*pages\\p3.htm", "", false},
                                    {"Океаны", "html_go_history*view*1//nil*pages\\p2.htm", "", false}}));
}

// A window whose favourites and place go to a settings store of its own.
class StoredForm : public DescribedForm {
protected:
  StoredForm() { platform::RegistryKey::setStoreFolder(store_.path()); }
  // The engine belongs to the base class, which C++ destroys after store_. Without the reset it
  // would write its favourites when the temporary folder has already been removed.
  ~StoredForm() override {
    // Written before the store goes.
    engine.reset();
    platform::RegistryKey::setStoreFolder(QString());
  }

  QTemporaryDir store_;
};

// Four nodes chosen in turn, then one step back: the node of "Урок 2" is shown.
class TreeMenuTest : public StoredForm {
protected:
  void SetUp() override {
    build("tree_menus.txt");
    // The order fixes the history: counted from the newest, ch2 is 0, l2 is 1, l1 is 2 and ch1 is
    // 3. The step back then moves from 0 to 1 and keeps ch2 as the way forward.
    for (const char* key : {"ch1", "l1", "l2", "ch2"}) tree().SetSelectedItem(tree().FindNode(key));
    engine->DoCommand("tree_back*tree");
    host.clear();
  }
  TSkTree& tree() { return get<TSkTree>("tree"); }
  std::vector<TItemLook> historyOf(const char* menu) { return itemsOf(openedMenu(get<TSkPopMenu>(menu))); }
};

TEST_F(TreeMenuTest, HistoryMenusListTheWayBackTheWayForwardOrAllWithTheNodeShownChecked) {
  ASSERT_EQ(tree().SelectedData(), "l2");
  EXPECT_EQ(historyOf("menu_back"),
            (std::vector<TItemLook>{{"Урок 1", "tree_go_history*tree*2", "", false},
                                    {"Глава 1", "tree_go_history*tree*3", "", false}}));
  EXPECT_EQ(historyOf("menu_forward"),
            (std::vector<TItemLook>{{"Глава 2", "tree_go_history*tree*0", "", false}}));
  EXPECT_EQ(historyOf("menu_all"),
            (std::vector<TItemLook>{{"Глава 2", "tree_go_history*tree*0", "", false},
                                    {"Урок 2", "tree_go_history*tree*1", "", true},
                                    {"Урок 1", "tree_go_history*tree*2", "", false},
                                    {"Глава 1", "tree_go_history*tree*3", "", false}}));
  get<TSkPopMenu>("menu_back").ItemAt(1)->trigger();
  EXPECT_EQ(tree().SelectedData(), "ch1");
  EXPECT_EQ(host, QStringList{"probe*ch1"});
  // Nodes that are gone are not listed.
  tree().LoadContent("contents.txt");
  EXPECT_TRUE(historyOf("menu_all").empty());
}

TEST_F(TreeMenuTest, TheFavouritesOfBothTrees) {
  engine->DoCommand("tree_add_favorite*tree");  // "Урок 2", the third node of all
  auto& treeEx = get<TSkTreeEx>("tree_ex");
  treeEx.SelectData("l1");
  engine->DoCommand("treeex_add_favorite*tree_ex");
  treeEx.SelectData("nothing");
  engine->DoCommand("treeex_add_favorite*tree_ex");  // nothing selected: nothing added
  // The newest favourite comes first, so "Урок 1", added second, leads. The targets differ in
  // form: the entry from tree_ex holds the node's data, "l1", the one from tree a command with the
  // node's number counted from zero, 2 for the third.
  EXPECT_EQ(*engine->Favorites, (QStringList{"Урок 1=l1", "Урок 2=probe*2"}));
  EXPECT_EQ(captionsOf(get<TSkPopMenu>("menu_fav")), (QStringList{"Урок 1", "Урок 2"}));
  engine->DoCommand("tree_del_favorite*tree");
  EXPECT_EQ(*engine->Favorites, QStringList{"Урок 1=l1"});
  EXPECT_EQ(captionsOf(get<TSkPopMenu>("menu_fav")), QStringList{"Урок 1"});
  EXPECT_TRUE(errors().isEmpty());
}

class FavoritesTest : public StoredForm {
protected:
  void SetUp() override { build("favorites.txt"); }
  // The engine ends, as at shutdown, and the window is built again.
  void restart() {
    // The engine works on the form, so it ends before the form is replaced. It also writes its
    // favourites as it ends, so they are in the store by the time build reads them.
    engine.reset();
    form = std::make_unique<TSkForm>();
    build("favorites.txt");
  }
  static platform::RegistryKey key() {
    return platform::RegistryKey("Software\\Tamiron\\Tests\\Favorites", true);
  }
  TSkPopMenu& pages() { return get<TSkPopMenu>("menu_pages"); }
  TSkPopMenu& plain() { return get<TSkPopMenu>("menu_plain"); }
};

TEST_F(FavoritesTest, AFavouriteBecomesAnItemOfEveryFavouritesMenuBetweenTheFixedAndTheLastItems) {
  engine->AddFavorite("Урок=pages\\p1.htm");
  EXPECT_EQ(*engine->Favorites, QStringList{"Урок=pages\\p1.htm"});
  // This menu puts its own command before the target: "html_load*view*" and the page's file make
  // the item's action, while Data keeps the bare target. The second menu has no such prefix, so
  // there the target itself is the action.
  EXPECT_EQ(itemsOf(pages()), (std::vector<TItemLook>{{"Добавить", "add_page", "", false},
                                                      {"Урок", "html_load*view*pages\\p1.htm", "", false},
                                                      {"Очистить", "clear", "", false}}));
  EXPECT_EQ(pages().ItemAt(1)->Data, "pages\\p1.htm");
  EXPECT_EQ(itemsOf(plain()), (std::vector<TItemLook>{{"Урок", "pages\\p1.htm", "", false}}));
  EXPECT_EQ(form->Frame->SystemMenuLink(), &plain());  // the window's menu keeps them too
  pages().ItemAt(1)->trigger();
  EXPECT_TRUE(get<TSkHtml>("view").Viewer()->currentFile().endsWith("p1.htm"));
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(FavoritesTest, TheTwentyFirstDropsTheOldestEverywhere) {
  for (int n = 1; n <= 21; ++n)
    engine->AddFavorite(QStringLiteral("Урок %1=page%1.htm").arg(n, 2, 10, QLatin1Char('0')));
  ASSERT_EQ(engine->Favorites->size(), 20);
  EXPECT_EQ(engine->Favorites->first(), "Урок 21=page21.htm");
  EXPECT_EQ(engine->Favorites->last(), "Урок 02=page02.htm");
  // 22 is one fixed item, 20 favourites and one last item: the favourites take positions 1 to 20
  // and the last item moves to 21.
  EXPECT_EQ(pages().ItemCount(), 22);
  EXPECT_EQ(pages().ItemAt(1)->text(), "Урок 21");
  EXPECT_EQ(pages().ItemAt(20)->text(), "Урок 02");
  EXPECT_EQ(pages().ItemAt(21)->text(), "Очистить");
  EXPECT_EQ(plain().ItemCount(), 20);
  EXPECT_EQ(plain().ItemAt(19)->text(), "Урок 02");
}

TEST_F(FavoritesTest, AFavouriteListedAlreadyChangesNothingAndANewCaptionReplacesTheOldItem) {
  engine->AddFavorite("Первый урок=lesson1.htm");
  engine->AddFavorite("урок=LESSON1.htm");  // part of the entry listed
  EXPECT_EQ(*engine->Favorites, QStringList{"Первый урок=lesson1.htm"});
  EXPECT_EQ(pages().ItemCount(), 3);

  // This text is not part of the entry listed, but its target is the same, so the new entry takes
  // the old one's place instead of joining it.
  engine->AddFavorite("Материки=lesson1.htm");
  EXPECT_EQ(*engine->Favorites, QStringList{"Материки=lesson1.htm"});
  EXPECT_EQ(captionsOf(pages()), (QStringList{"Добавить", "Материки", "Очистить"}));
  // A menu that performs the target itself keeps its first item.
  EXPECT_EQ(captionsOf(plain()), QStringList{"Первый урок"});
}

TEST_F(FavoritesTest, RemovingTakesTheEntryOfThatVeryTargetFromEveryMenu) {
  engine->AddFavorite("Двенадцатый=tree_go*t*12");
  engine->AddFavorite("Первый=tree_go*t*1");
  engine->AddFavorite("Двенадцатый снова=x*tree_go*t*12");
  // This target is also the beginning of "tree_go*t*12", so a search for a part would hit the
  // other entries as well. An entry goes only when its whole target is equal.
  engine->DoCommand("menu_del_favore*tree_go*t*1");
  EXPECT_EQ(*engine->Favorites,
            (QStringList{"Двенадцатый снова=x*tree_go*t*12", "Двенадцатый=tree_go*t*12"}));
  EXPECT_EQ(captionsOf(plain()), (QStringList{"Двенадцатый снова", "Двенадцатый"}));
  // An item that removes its own favourite.
  TSkPopMenu& remove = get<TSkPopMenu>("menu_remove");
  ASSERT_EQ(remove.ItemAt(1)->Action, "menu_del_favore*tree_go*t*12");
  remove.ItemAt(1)->trigger();
  // The item sits in a menu that changes while the item's own click is still being handled. Events
  // queued by that are run before the lists are looked at.
  QCoreApplication::processEvents();
  EXPECT_EQ(*engine->Favorites, QStringList{"Двенадцатый снова=x*tree_go*t*12"});
  EXPECT_EQ(captionsOf(remove), QStringList{"Двенадцатый снова"});
  EXPECT_EQ(captionsOf(pages()), (QStringList{"Добавить", "Двенадцатый снова", "Очистить"}));
}

TEST_F(FavoritesTest, FavouritesSurviveARestartAndThoseRemovedAreDeletedFromTheStore) {
  // Names in the store count from 0 and captions from 1, so "favorite_0" holds "Урок 1=page1.htm".
  // The engine built in SetUp ends after this, in restart(), and must leave these values alone
  // although its own list is empty.
  for (int n = 1; n <= 5; ++n)
    key().writeString(QStringLiteral("favorite_%1").arg(n - 1), QStringLiteral("Урок %1=page%1.htm").arg(n));
  restart();
  EXPECT_EQ(captionsOf(plain()), (QStringList{"Урок 1", "Урок 2", "Урок 3", "Урок 4", "Урок 5"}));
  engine->DelFavorite("page2.htm");
  engine->DelFavorite("page4.htm");
  restart();
  EXPECT_EQ(captionsOf(plain()), (QStringList{"Урок 1", "Урок 3", "Урок 5"}));
  // The remaining entries close up: 1, 3 and 5 become favorite_0, favorite_1 and favorite_2. The
  // old favorite_3 and favorite_4 have to be deleted, or the next start would read "Урок 4" and
  // "Урок 5" again.
  EXPECT_EQ(key().readString("favorite_2"), "Урок 5=page5.htm");
  EXPECT_FALSE(key().valueExists("favorite_3"));
  EXPECT_FALSE(key().valueExists("favorite_4"));
}

TEST(Favorites, WithoutARegistryKeyOrAGlobalActionTheyAreReportedOnce) {
  QTemporaryDir store;
  testing_support::ScopedProgramFolders folders(testing_support::dataPath("controls"), QString(),
                                                store.path());
  platform::ScopedRecordingDialogs dialogs;
  TSkForm form;
  auto engine = std::make_unique<TSkStract>(&form, "favorites_unset.txt", ProgramTypes());
  engine->Build();
  engine->AddFavorite("Урок=lesson1.htm");
  // Ended by hand while the dialogs still record, because the missing key is met once more when
  // the favourites are written.
  engine.reset();
  const QString file = "favorites_unset.txt\r\n";
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Error),
            (QStringList{file + "ReadFavorite. Укажите путь в реестре (reg_dat для form)",
                         file + "menu_pages.AddFavorite. Пропишите в меню glob_action для работы избранного",
                         file + "WriteReg. Укажите путь в реестре (reg_dat для form)"}));
}

}  // namespace
