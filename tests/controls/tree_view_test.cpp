// The two contents trees as controls: how content lines become items, one branch open
// at a time, choosing items, check boxes, the history of the plain tree, its double
// click and the colours of the selected row.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include "QtPrinters.h"

#include "controls/skTreeView.h"
#include "controls/skTreeViewEx.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "support/TestSupport.h"

namespace {

using testing_support::cp1251Lines;

// "level|caption|data|number" of each item the lines make.
QStringList placed(const QString& text) {
  // The split keeps empty parts, so a text ending in a line break yields one more, empty line.
  QStringList result;
  // The calls to arg fill the lowest numbers still open, so their order must follow the format.
  // Level 1, Section 1, p1.htm and number 2 give "1|Section 1|p1.htm|2".
  for (const TTreeLine& line : PlaceTreeLines(text.split(QLatin1Char('\n'))))
    result << QStringLiteral("%1|%2|%3|%4").arg(line.Level).arg(line.Caption, line.Data).arg(line.Number);
  return result;
}

// A line may lie at most one level below the last item kept. In the second case B is indented by
// two under A at level 0, so it is dropped; C, indented by one, fits. Numbers count lines from 1,
// dropped ones included, which is why C has 3 and not 2.
TEST(TreeContent, LinesBecomeItemsAtTheirLevels) {
  const struct {
    const char* what;
    QString text;
    QStringList items;
  } cases[] = {
      {"the four-line example",
       "Chapter 1;ch1.htm\n\tSection 1;p1.htm\n\tSection 2;p2.htm\nChapter 2;ch2.htm",
       {"0|Chapter 1|ch1.htm|1", "1|Section 1|p1.htm|2", "1|Section 2|p2.htm|3", "0|Chapter 2|ch2.htm|4"}},
      {"a line two levels deeper makes no item, and its data goes with it",
       "A;a\n\t\tB;b\n\tC;c",
       {"0|A|a|1", "1|C|c|3"}},
      {"blanks count as tabs do, and going up lands at the level of the indentation",
       "A\n B\n  C\n   D\n B2;x\nE",
       {"0|A||1", "1|B||2", "2|C||3", "3|D||4", "1|B2|x|5", "0|E||6"}},
      {"an empty line after a deep item is a top-level item without a caption",
       "A\n\tB\n\t\tC\n",
       {"0|A||1", "1|B||2", "2|C||3", "0|||4"}},
      {"the first line is at the top whatever its indentation", "\t\tA;a\n\tB;b", {"0|A|a|1", "1|B|b|2"}},
      {"nothing after the separator is no data; further separators are data; blanks stay in the caption",
       "A;\nB ;x;y\nC",
       {"0|A||1", "0|B |x;y|2", "0|C||3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placed(c.text), c.items);
  }
}

// Fixture for trees without an engine: content files go to a temporary folder, the trees live in a
// shown container, and messages are recorded instead of stopping the test.
class TreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Lets the tests name a content file without a folder.
    platform::setProgramFolder(dir_.path());
    container_.resize(300, 400);
    container_.show();
  }
  // The program folder is global state and would otherwise point at a deleted temporary folder in
  // later tests.
  void TearDown() override { platform::setProgramFolder(QString()); }
  void write(const QString& name, const QString& text) {
    testing_support::writeFile(dir_, name, cp1251Lines(text));
  }
  // Writes the content but does not load it, so a test can set keys that matter at loading first
  // and must then call LoadContent. A second tree in the same test overwrites the same file.
  template <class T>
  T& tree(const QString& content) {
    write("tree.txt", content);
    // The container owns the tree and deletes it; tests keep just the reference.
    auto* made = new T(&container_);
    made->setGeometry(0, 0, 300, 400);
    made->show();
    return *made;
  }
  static QTreeWidgetItem* item(const TTreeViewBase& tree, const QString& caption) {
    for (QTreeWidgetItem* i : tree.AllItems())
      if (i->text(0) == caption) return i;
    return nullptr;
  }
  // Works on an item in sight; one inside a closed branch has no row to click.
  static void click(TTreeViewBase& tree, QTreeWidgetItem* at) {
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(at).center());
  }
  // As the platform reports one: a click, then the second press as a double click.
  static void doubleClick(TTreeViewBase& tree, const QPoint& at) {
    // A point is taken instead of an item so that both presses hit the same spot, even if the
    // first click moves the rows.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
  }

  QTemporaryDir dir_;
  QWidget container_;
  platform::ScopedRecordingDialogs dialogs_;
};

// Seven items but six records, as the last line has no data. Records are in line order from 0 and
// numbers count from 1: Глава 2 is record 4 and number 5.
const QString kBook =
    "Глава 1;ch1.htm\n\tУрок 1;p1.htm\n\t\tРаздел;p1.htm#a\n\tУрок 2;p2.htm\n"
    "Глава 2;ch2.htm\n\tУрок 3;p3.htm\nБез страницы;\n";

TEST_F(TreeTest, ItemsTooDeepForTheTreeAreLeftOutAndReportedOnce) {
  QString text;
  // Line i is indented by i, so the levels run from 0 to kMaxTreeLevel + 5. Those up to the limit
  // stay, which makes kMaxTreeLevel + 1 items; with a limit of 64, that is 65 of 70 lines, and 5
  // are reported.
  for (int i = 0; i < kMaxTreeLevel + 6; ++i)
    text += QString(i, QLatin1Char('\t')) + "x;" + QString::number(i) + "\n";
  TSkTreeEx& ex = tree<TSkTreeEx>(text);
  ex.LoadContent("tree.txt");
  EXPECT_EQ(ex.AllItems().size(), size_t(kMaxTreeLevel + 1));
  EXPECT_EQ(ex.Items.size(), size_t(kMaxTreeLevel + 1));
  EXPECT_EQ(
      dialogs_->allMessages(),
      QStringList{"LoadContent. Содержание tree.txt: пункты вложены глубже 64 уровней, не показано: 5"});
}

TEST_F(TreeTest, ExtendedTreeFindsItsRecordsAndAnItemWithoutDataHasNone) {
  TSkTreeEx& ex = tree<TSkTreeEx>(kBook);
  ex.LoadContent("tree.txt");
  ASSERT_EQ(ex.Items.size(), 6u);
  // Data is compared without regard to case.
  EXPECT_EQ(ex.FindByData("P2.HTM"), item(ex, "Урок 2"));
  EXPECT_EQ(ex.Items[3].Item, item(ex, "Урок 2"));
  EXPECT_EQ(ex.FindByData("nowhere.htm"), nullptr);
  // Empty data means either no selection or an item without data; SelectedItem tells the two
  // apart, as the next lines show.
  EXPECT_EQ(ex.SelectedData(), "");
  ex.ChooseItem(item(ex, "Без страницы"));
  EXPECT_EQ(ex.SelectedItem(), item(ex, "Без страницы"));
  EXPECT_EQ(ex.SelectedData(), "");
  // Loading again discards the old items and records.
  write("tree.txt", "Один;1\n");
  ex.LoadContent("tree.txt");
  EXPECT_EQ(ex.Items.size(), 1u);
  EXPECT_EQ(ex.topLevelItemCount(), 1);
}

TEST_F(TreeTest, OneTopLevelBranchIsOpenAtATime) {
  TSkTreeEx& ex = tree<TSkTreeEx>(kBook);
  ex.LoadContent("tree.txt");
  // Choosing a nested item opens the items above it, so both of its ancestors are open.
  ex.ChooseItem(item(ex, "Раздел"));
  EXPECT_TRUE(item(ex, "Глава 1")->isExpanded());
  EXPECT_TRUE(item(ex, "Урок 1")->isExpanded());
  // Opened directly, without choosing: the rule follows from the opening itself, not from the
  // selection.
  item(ex, "Глава 2")->setExpanded(true);
  EXPECT_FALSE(item(ex, "Глава 1")->isExpanded());
  EXPECT_FALSE(item(ex, "Урок 1")->isExpanded()) << "the closed branch closes all the way down";
  // Opening the first again shows its own branches closed.
  item(ex, "Глава 1")->setExpanded(true);
  EXPECT_FALSE(item(ex, "Глава 2")->isExpanded());
  EXPECT_FALSE(item(ex, "Урок 1")->isExpanded());
  // A deeper item opens below its top-level item without closing it.
  item(ex, "Урок 1")->setExpanded(true);
  EXPECT_TRUE(item(ex, "Глава 1")->isExpanded());
}

TEST_F(TreeTest, AnItemIsChosenOnceByTheMouseAndMarkedForTheViewWithoutBeingChosen) {
  TSkTreeEx& ex = tree<TSkTreeEx>(kBook);
  ex.LoadContent("tree.txt");
  QSignalSpy chosen(&ex, &TSkTreeEx::Chosen);
  click(ex, item(ex, "Глава 2"));
  EXPECT_EQ(chosen.count(), 1) << "selecting by a click chooses once";
  EXPECT_TRUE(item(ex, "Глава 2")->isExpanded()) << "an item opens as it is selected";
  click(ex, item(ex, "Глава 2"));
  EXPECT_EQ(chosen.count(), 2) << "a click on the selected item chooses it again";
  // Marks the item as the HTML view does: the branch opens as for a click, but no Chosen is sent,
  // so the count is still 2 below.
  ex.SelectData("p1.htm");
  EXPECT_EQ(ex.SelectedItem(), item(ex, "Урок 1"));
  EXPECT_TRUE(item(ex, "Глава 1")->isExpanded());
  EXPECT_FALSE(item(ex, "Глава 2")->isExpanded());
  ex.SelectData("other.htm");
  EXPECT_EQ(ex.SelectedItem(), nullptr);
  EXPECT_EQ(chosen.count(), 2);
  // Next and previous move through the items shown and choose them, opening nothing.
  ex.ChooseItem(item(ex, "Глава 2"));
  ex.GoPrev();
  EXPECT_EQ(ex.SelectedItem(), item(ex, "Глава 1"));
  EXPECT_FALSE(item(ex, "Глава 1")->isExpanded());
  ex.GoNext();
  ex.GoNext();
  EXPECT_EQ(ex.SelectedItem(), item(ex, "Урок 3"));
  EXPECT_EQ(chosen.count(), 6);
  // Moving opened nothing, yet items must still open by themselves on later selections.
  EXPECT_TRUE(ex.AutoExpand);
}

TEST_F(TreeTest, CheckBoxesComeWithTheContentAndTheirRecordsFollow) {
  TSkTreeEx& ex = tree<TSkTreeEx>(kBook);
  ex.LoadContent("tree.txt");
  EXPECT_FALSE(TSkTreeEx::HasCheckBox(*item(ex, "Глава 1"))) << "set after loading: no boxes";
  // Boxes are made while content loads, so the key needs a second load to take effect.
  ex.ShowCheckBoxes = true;
  ex.LoadContent("tree.txt");
  ASSERT_TRUE(TSkTreeEx::HasCheckBox(*item(ex, "Без страницы")));
  ex.ChooseItem(item(ex, "Глава 2"));
  ex.ToggleChecked();
  EXPECT_EQ(item(ex, "Глава 2")->checkState(0), Qt::Checked);
  // The record must change together with the item's box; record 4 belongs to Глава 2.
  EXPECT_TRUE(ex.Items[4].Checked);
  // Space is left to the engine; a double click toggles.
  QTest::keyClick(&ex, Qt::Key_Space);
  EXPECT_TRUE(ex.Items[4].Checked);
  doubleClick(ex, ex.visualItemRect(item(ex, "Глава 2")).center());
  EXPECT_FALSE(ex.Items[4].Checked);
  ex.CheckAll();
  for (const TSkTreeEx::TData& record : ex.Items) EXPECT_TRUE(record.Checked);
  // This item has no record, so the loop above says nothing about its box.
  EXPECT_EQ(item(ex, "Без страницы")->checkState(0), Qt::Checked);
  ex.UncheckAll();
  for (const TSkTreeEx::TData& record : ex.Items) EXPECT_FALSE(record.Checked);
  ex.ChooseItem(item(ex, "Без страницы"));
  // Changing the box of an item without a record must work although there is no record to update.
  ex.SetChecked(true);
  EXPECT_EQ(item(ex, "Без страницы")->checkState(0), Qt::Checked);
}

// The history holds 20 nodes; moving through it adds nothing, and an ordinary
// selection starts again from its newest end.
TEST_F(TreeTest, TheHistoryKeepsTwentyNodesAndMovingThroughItAddsNothing) {
  QString text;
  for (int i = 1; i <= 21; ++i) text += QStringLiteral("Урок %1;p%1.htm\n").arg(i);
  TSkTree& t = tree<TSkTree>(text);
  t.LoadContent("tree.txt");
  QSignalSpy clicked(&t, &TSkTree::Clicked);
  t.GoHistory(0);
  EXPECT_EQ(clicked.count(), 0) << "an empty history does nothing";
  // SelectData adds to the front of the history and sends no Clicked. After 21 calls index i holds
  // lesson 21 - i: index 0 is lesson 21, index 19 is lesson 2, and lesson 1 is gone.
  for (int i = 1; i <= 21; ++i) t.SelectData(QStringLiteral("p%1.htm").arg(i));
  ASSERT_EQ(t.History.size(), 20);
  EXPECT_EQ(t.Captions.first(), "Урок 21");
  EXPECT_EQ(t.Captions.last(), "Урок 2") << "the 21st pushed the oldest out";
  EXPECT_EQ(t.HistoryNode(19)->text(0), "Урок 2");
  EXPECT_EQ(t.HistoryNode(20), nullptr);
  // A move through the history does the reverse of SelectData: it sends Clicked and adds no node.
  t.GoHistory(19);
  EXPECT_EQ(t.Position, 19);
  EXPECT_EQ(t.SelectedData(), "p2.htm");
  EXPECT_EQ(clicked.count(), 1);
  t.GoHistory(t.Position + 1);  // back from the oldest
  EXPECT_EQ(t.Position, 19);
  EXPECT_EQ(clicked.count(), 1);
  // Position 18 holds lesson 21 - 18 = 3.
  t.GoHistory(t.Position - 1);
  EXPECT_EQ(t.SelectedData(), "p3.htm");
  EXPECT_EQ(t.History.size(), 20);
  EXPECT_EQ(t.Captions.first(), "Урок 21");
  // Made from position 18, an ordinary selection still goes to the front and resets the position
  // to 0.
  t.SelectData("p10.htm");
  EXPECT_EQ(t.Position, 0);
  EXPECT_EQ(t.Captions.first(), "Урок 10");
  // New content takes the nodes away; their captions stay.
  t.LoadContent("tree.txt");
  EXPECT_EQ(t.HistoryNode(0), nullptr);
  EXPECT_EQ(t.Captions.size(), 20);
  // The place exists but its node is gone, so nothing is selected and the count stays at the two
  // moves made before.
  t.GoHistory(1);
  EXPECT_EQ(t.SelectedItem(), nullptr);
  EXPECT_EQ(clicked.count(), 2);
}

TEST_F(TreeTest, PlainTreeKeysNumbersNextPreviousAndButtons) {
  TSkTree& t = tree<TSkTree>(kBook);
  TSkSpeedButton next(&container_), prev(&container_);
  t.NextButton = &next;
  t.PrevButton = &prev;
  t.LoadContent("tree.txt");
  // The part after # belongs to the key, so the section is found and not the page's own item; case
  // is ignored here too.
  EXPECT_EQ(t.FindNode("P1.HTM#A"), item(t, "Раздел"));
  EXPECT_EQ(t.NodeData.size(), 6u);
  t.SelectData("ch1.htm");
  EXPECT_EQ(t.SelectedNumber(), 1);
  // The buttons follow the selection: at the first node there is nothing before it, at the last
  // nothing after it.
  EXPECT_FALSE(prev.isEnabled());
  EXPECT_TRUE(next.isEnabled());
  QSignalSpy clicked(&t, &TSkTree::Clicked);
  t.GoNext();  // the branch is closed: the next node shown is the second chapter
  EXPECT_EQ(t.SelectedData(), "ch2.htm");
  EXPECT_EQ(t.SelectedNumber(), 5);
  t.GoNext();
  EXPECT_EQ(t.SelectedItem(), item(t, "Без страницы"));
  EXPECT_EQ(t.SelectedNumber(), 0);
  EXPECT_FALSE(next.isEnabled());
  EXPECT_TRUE(prev.isEnabled());
  // At the last node the step is ignored and sends no click, so the count stays at 2.
  t.GoNext();
  EXPECT_EQ(clicked.count(), 2);
  // Any key released in the tree raises the click.
  QTest::keyClick(&t, Qt::Key_Up);
  EXPECT_EQ(t.SelectedData(), "ch2.htm");
  EXPECT_EQ(clicked.count(), 3);
}

TEST_F(TreeTest, ADoubleClickOpensOrClosesOneLevel) {
  TSkTree& t = tree<TSkTree>(kBook);
  t.LoadContent("tree.txt");
  QTreeWidgetItem* chapter = item(t, "Глава 1");
  // The chapter is the first row, so this point stays on it while branches below open and close.
  const QPoint at = t.visualItemRect(chapter).center();
  doubleClick(t, at);
  EXPECT_TRUE(chapter->isExpanded());
  EXPECT_FALSE(item(t, "Урок 1")->isExpanded());
  doubleClick(t, at);
  EXPECT_FALSE(chapter->isExpanded());
  // The open block opens all levels at once and takes away the root's expanders, but a double
  // click must still close a branch.
  t.SetOpenBlock(true);
  EXPECT_TRUE(chapter->isExpanded());
  EXPECT_TRUE(item(t, "Урок 1")->isExpanded());
  EXPECT_FALSE(t.rootIsDecorated());
  doubleClick(t, at);
  EXPECT_FALSE(chapter->isExpanded()) << "in the open block too";
}

TEST_F(TreeTest, TheSelectedRowIsPaintedInTheTreesColoursAcrossItsWidth) {
  TSkTree& t = tree<TSkTree>(kBook);
  t.LoadContent("tree.txt");
  // Strong, distinct colours let single pixels tell the row's background from its caption.
  t.SetSelColor(QColor(200, 0, 0));
  t.SetSelFont(TFont{t.font(), QColor(0, 200, 0)});
  t.SetSelectedItem(item(t, "Глава 2"));
  const QRect row = t.visualItemRect(item(t, "Глава 2"));
  const QImage shot = t.viewport()->grab().toImage();
  // The two pixels lie near the edges of the viewport, clear of the caption: one in the
  // indentation, one at the far right.
  EXPECT_EQ(QColor(shot.pixel(1, row.center().y())), QColor(200, 0, 0)) << "under the indentation too";
  EXPECT_EQ(QColor(shot.pixel(t.viewport()->width() - 2, row.center().y())), QColor(200, 0, 0));
  bool text = false;
  // The background has no green, so a green value above 150 can come from the caption alone. The
  // threshold lies below 200 to allow for softened letter edges.
  for (int x = row.left(); x < row.right() && !text; ++x)
    for (int y = row.top(); y <= row.bottom() && !text; ++y) text = QColor(shot.pixel(x, y)).green() > 150;
  EXPECT_TRUE(text) << "the caption in the selected font's colour";
  // The selection looks the same while another control has the focus.
  QLineEdit other(&container_);
  other.show();
  // Qt normally paints a selection differently once its view loses the focus; the tree must keep
  // its own colour.
  other.setFocus();
  EXPECT_EQ(QColor(t.viewport()->grab().toImage().pixel(t.viewport()->width() - 2, row.center().y())),
            QColor(200, 0, 0));
}

TEST_F(TreeTest, ShowingAgainPutsThePlainTreeBackWhereItStood) {
  TSkTree& t = tree<TSkTree>(kBook);
  t.move(20, 30);
  t.ToggleVisible();
  EXPECT_TRUE(t.isHidden());
  // Moved while hidden, so the return to (20, 30) shows that the place was kept from the moment of
  // hiding.
  t.move(0, 0);
  t.ToggleVisible();
  EXPECT_EQ(t.pos(), QPoint(20, 30));
  // For the extended tree just the visibility is checked, not the place.
  TSkTreeEx& ex = tree<TSkTreeEx>(kBook);
  ex.ToggleVisible();
  EXPECT_TRUE(ex.isHidden());
  ex.ToggleVisible();
  EXPECT_FALSE(ex.isHidden());
}

}  // namespace
