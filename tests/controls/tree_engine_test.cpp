// The two trees in a description: their keys, what choosing an item performs, the
// tree commands, and the HTML view that keeps the item of its page marked.
#include <QTest>

#include "DescribedForm.h"
#include "QtPrinters.h"
#include "controls/skHTML.h"
#include "controls/skSpButton.h"
#include "controls/skTreeView.h"
#include "controls/skTreeViewEx.h"

namespace {

// Fixture on a form built from a description. The tests read two results: host, which lists the
// commands that reached the program outside the engine, and the item marked in a tree.
class TreesTest : public testing_support::DescribedForm {
protected:
  TreesTest() : DescribedForm(testing_support::dataPath(QStringLiteral("trees"))) {}
  void SetUp() override {
    // The form is built anew before a test, so selections and histories start fresh. The wait lets
    // the window appear before mouse clicks need real item positions; its result is dropped, so a
    // timeout alone fails nothing.
    build("trees.txt");
    (void)QTest::qWaitForWindowExposed(form.get());
  }
  TSkTreeEx& contents() { return get<TSkTreeEx>("contents"); }
  TSkTree& history() { return get<TSkTree>("history"); }
  // Gives the first item with exactly this caption, or null. The callers use the result unchecked,
  // so the caption must exist in the tree.
  static QTreeWidgetItem* item(const TTreeViewBase& tree, const QString& caption) {
    for (QTreeWidgetItem* i : tree.AllItems())
      if (i->text(0) == caption) return i;
    return nullptr;
  }
  // An empty string stands for no selection, but an item without a caption would give the same.
  QString marked(const TTreeViewBase& tree) const {
    const QTreeWidgetItem* selected = tree.SelectedItem();
    return selected ? selected->text(0) : QString();
  }
  // The click lands on the item's row, so the item must be in sight: the branch above it has to be
  // open before this is called.
  void click(TTreeViewBase& tree, const QString& caption) {
    QTreeWidgetItem* at = item(tree, caption);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(at).center());
  }
  QString shown(const QString& view = "html") { return engine->Get<TSkHtml>(view)->Viewer()->currentFile(); }
};

TEST_F(TreesTest, TheKeysSetUpBothTrees) {
  EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
  EXPECT_EQ(contents().geometry(), QRect(0, 0, 200, 300));
  // The item's data replaces insert in both commands. Choosing content\ch1.htm thus loads that
  // page into html and sends shown*content\ch1.htm to host; the load itself leaves no trace there.
  EXPECT_EQ(contents().Action, "html_load*html*insert//shown*insert");
  EXPECT_TRUE(TSkTreeEx::HasCheckBox(*item(contents(), "Глава 1")));
  EXPECT_FALSE(TSkTreeEx::HasCheckBox(*item(get<TSkTreeEx>("late"), "Глава 1"))) << "check after load";
  EXPECT_EQ(engine->Get<TSkHtml>("html")->LinkTreeEx, &contents());
  EXPECT_EQ(engine->Get<TSkHtml>("html2")->LinkTree, &history());
  EXPECT_EQ(history().NextButton, engine->Get<TSkSpeedButton>("next"));
  EXPECT_EQ(history().PrevButton, engine->Get<TSkSpeedButton>("prev"));
  EXPECT_EQ(get<TSkTree>("plain").NextButton, engine->Get<TSkSpeedButton>("step_plain"));
  EXPECT_EQ(history().palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
  EXPECT_EQ(history().TextColour, QColor(0, 0, 0xFF));
  EXPECT_TRUE(history().font().bold());
  EXPECT_EQ(history().SelColor(), QColor(0x80, 0, 0));
  EXPECT_EQ(history().SelFont().Color, QColor(0xFF, 0xFF, 0));
  EXPECT_EQ(history().SelFont().Font.pointSize(), 12);
  EXPECT_EQ(history().frameShape(), QFrame::NoFrame);
  EXPECT_EQ(history().property("themeObject").toString(), "default");
}

// The road of a pupil: an item chosen loads its page once; the view keeps the item of
// the page it shows marked, however the page came, without choosing it again.
TEST_F(TreesTest, TheContentsChooseThePagesAndFollowTheView) {
  click(contents(), "Глава 1");
  EXPECT_EQ(host, QStringList{"shown*content\\ch1.htm"});
  EXPECT_TRUE(shown().endsWith("ch1.htm"));
  click(contents(), "Урок 1");
  // The second click changes no selection yet performs the action again, hence p1.htm twice in
  // host.
  click(contents(), "Урок 1");
  EXPECT_EQ(host, (QStringList{"shown*content\\ch1.htm", "shown*content\\p1.htm", "shown*content\\p1.htm"}));
  click(contents(), "Раздел");
  EXPECT_EQ(marked(contents()), "Раздел") << "an item of a place on the page stays marked";
  EXPECT_GT(engine->Get<TSkHtml>("html")->Viewer()->verticalPosition(), 0);
  // Emptied so that the check after the steps sees just what the steps performed.
  host.clear();

  // The steps build on one another, since they share the view's page history. Back from p3.htm
  // marks the page's own item, not the section marked earlier. A page that fails to load leaves
  // the mark alone, while other.htm, which has no item, clears it. History index 1 is the page
  // before the current one: p3.htm, because the missing page took no place in the history.
  const struct {
    const char* command;
    const char* marked;
  } steps[] = {
      {"html_load*html*content\\p3.htm", "Урок 3"},
      {"html_back*html", "Урок 1"},
      {"html_forward*html", "Урок 3"},
      {"html_load*html*content\\missing.htm", "Урок 3"},
      {"html_load*html*content\\other.htm", ""},
      {"html_go_history*html*1", "Урок 3"},
      {"treeex_go*contents*content\\p2.htm", "Урок 2"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.command);
    engine->DoCommand(step.command);
    EXPECT_EQ(marked(contents()), QString::fromUtf8(step.marked));
  }
  EXPECT_TRUE(item(contents(), "Глава 1")->isExpanded());
  EXPECT_FALSE(item(contents(), "Глава 2")->isExpanded()) << "one branch open";
  // Only treeex_go chose an item; the view's marks performed nothing.
  EXPECT_EQ(host, QStringList{"shown*content\\p2.htm"});
  EXPECT_EQ(dialogs->allMessages().size(), 1) << "the missing page";

  // A link of the page: the item of the page it leads to.
  TSkHtml& view = *engine->Get<TSkHtml>("html");
  // Passing the current page's path gives the relative link a folder to start from. The large
  // letters make the link big enough to be hit at the fixed point clicked next.
  view.Viewer()->loadText(QStringLiteral("<a href=\"p1.htm\" style=\"font-size:40px\">ЖЖЖЖЖЖ</a>"), shown());
  QTest::mouseClick(view.Viewer(), Qt::LeftButton, {}, QPoint(30, 25));
  EXPECT_TRUE(shown().endsWith("p1.htm"));
  EXPECT_EQ(marked(contents()), "Урок 1");
}

TEST_F(TreesTest, AnItemWithoutDataPerformsNothingAndSpaceTogglesTheFocusedCheckBox) {
  // The click still selects the item, which is what lets Space work on it below.
  click(contents(), "Без страницы");
  EXPECT_TRUE(host.isEmpty());
  contents().setFocus();
  // The tree on its own leaves Space alone; in a built form the engine answers it by toggling the
  // selected item's box.
  QTest::keyClick(&contents(), Qt::Key_Space);
  EXPECT_EQ(item(contents(), "Без страницы")->checkState(0), Qt::Checked);
  QTest::keyClick(&contents(), Qt::Key_Space);
  EXPECT_EQ(item(contents(), "Без страницы")->checkState(0), Qt::Unchecked);
  engine->DoCommand("treeex_check_all*contents");
  // Items has records for items with data, so this loop does not cover the item without a page.
  for (const TSkTreeEx::TData& record : contents().Items) EXPECT_TRUE(record.Checked);
  engine->DoCommand("treeex_un_check_all*contents");
  for (const TSkTreeEx::TData& record : contents().Items) EXPECT_FALSE(record.Checked);
  // A tree without check boxes has nothing for Space to toggle.
  TSkTreeEx& late = get<TSkTreeEx>("late");
  late.ChooseItem(item(late, "Глава 1"));
  QTest::keyClick(&late, Qt::Key_Space);
  EXPECT_FALSE(TSkTreeEx::HasCheckBox(*item(late, "Глава 1")));
  engine->DoCommand("treeex_show_or_hide*contents");
  EXPECT_TRUE(contents().isHidden());
}

TEST_F(TreesTest, NextAndPreviousOfTheExtendedTreePerformTheirItems) {
  // In the order shown, p1.htm, p2.htm and ch2.htm follow one another. Starting at p2.htm, one
  // step back and two forward perform p1.htm, p2.htm and ch2.htm, after the one that treeex_go
  // performed itself.
  engine->DoCommand("treeex_go*contents*content\\p2.htm");
  engine->DoCommand("treeex_prev*contents");
  engine->DoCommand("treeex_next*contents");
  engine->DoCommand("treeex_next*contents");
  EXPECT_EQ(host, (QStringList{"shown*content\\p2.htm", "shown*content\\p1.htm", "shown*content\\p2.htm",
                               "shown*content\\ch2.htm"}));
  // Data that no item has clears the selection rather than leaving the old one.
  engine->DoCommand("treeex_go*contents*nowhere.htm");
  EXPECT_EQ(marked(contents()), "");
}

// The plain tree: its click performs the action with the node's key; selections go
// into its history, which the back and forward commands step through.
TEST_F(TreesTest, ThePlainTreesCommandsAndHistory) {
  TSkTree& tree = history();
  // Unlike treeex_go, tree_go selects without performing, so these two lines just fill the
  // history.
  engine->DoCommand("tree_go*history*content\\ch1.htm");
  engine->DoCommand("tree_go*history*content\\ch2.htm");
  engine->DoCommand("html_load*html2*content\\p3.htm");
  EXPECT_EQ(marked(tree), "Урок 3") << "the linked view selects the node";
  EXPECT_TRUE(host.isEmpty()) << "selecting performs nothing";
  // Newest first: index 0 is the current node, and higher positions are older.
  EXPECT_EQ(tree.Captions, (QStringList{"Урок 3", "Глава 2", "Глава 1"}));
  // Back raises the position and forward lowers it; at either end the step changes nothing and
  // performs nothing. Next and previous are ordinary selections, so they leave the position at 0.
  // The node without a page is selected but has no key to perform.
  const struct {
    const char* command;
    const char* marked;
    int position;
    const char* performed;  // null: nothing
  } steps[] = {
      {"tree_back*history", "Глава 2", 1, "open*content\\ch2.htm"},
      {"tree_back*history", "Глава 1", 2, "open*content\\ch1.htm"},
      {"tree_back*history", "Глава 1", 2, nullptr},
      {"tree_forward*history", "Глава 2", 1, "open*content\\ch2.htm"},
      {"tree_go_history*history*0", "Урок 3", 0, "open*content\\p3.htm"},
      {"tree_forward*history", "Урок 3", 0, nullptr},
      {"tree_next*history", "Без страницы", 0, nullptr},
      {"tree_prev*history", "Урок 3", 0, "open*content\\p3.htm"},
      {"tree_go*history*nowhere.htm", "", 0, nullptr},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.command);
    // Without this, a row would also be compared with what earlier rows performed.
    host.clear();
    engine->DoCommand(step.command);
    EXPECT_EQ(marked(tree), QString::fromUtf8(step.marked));
    EXPECT_EQ(tree.Position, step.position);
    EXPECT_EQ(host, step.performed ? QStringList{step.performed} : QStringList{});
  }
  engine->DoCommand("tree_go_history*history*x");
  // The whole list is compared, so this also shows that none of the commands before it reported an
  // error.
  EXPECT_EQ(errors(), QStringList{"trees.txt\r\ntree_go_history. Индекс не число: x"});

  engine->DoCommand("tree_go*history*content\\p1.htm");
  EXPECT_TRUE(engine->Get<TSkSpeedButton>("next")->isEnabled());
  engine->DoCommand("tree_collapse*history");
  EXPECT_FALSE(item(tree, "Глава 1")->isExpanded());
  engine->DoCommand("tree_expand*history");
  // Nodes without children are let through, as they have nothing to open.
  for (const QTreeWidgetItem* node : tree.AllItems())
    EXPECT_TRUE(node->childCount() == 0 || node->isExpanded());
  // The place is taken when the tree is hidden and given back when it is shown, so it must survive
  // the two toggles below.
  tree.move(310, 110);
  engine->DoCommand("tree_show_or_hide*history");
  EXPECT_TRUE(tree.isHidden());
  engine->DoCommand("tree_show_or_hide*history");
  EXPECT_EQ(tree.pos(), QPoint(310, 110));
}

TEST_F(TreesTest, ThePlainTreesClickPutsTheKeyIntoItsTemplate) {
  TSkTree& plain = get<TSkTree>("plain");
  click(plain, "Глава 2");
  click(plain, "Без страницы");
  // The key lands in the middle of the template, with #top after it. The second click adds
  // nothing: a node without a key performs no action, not one with an empty gap.
  EXPECT_EQ(host, QStringList{"open*content\\ch2.htm#top"});
}

}  // namespace
