// List boxes and combo boxes: content files, item data, read-only boxes, the detached change handler and the
// ignored wheel.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include "QtPrinters.h"

#include "controls/skComboBox.h"
#include "controls/skListBox.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "support/TestSupport.h"

namespace {

using testing_support::cp1251Lines;
using testing_support::writeFile;

// Checks how list and combo boxes take their items from text files and how a combo box reports the
// user's choices. The fixture points the program folder at a temporary directory for each test;
// write() puts a cp1251 file there, and LoadContent then finds it by its bare name. Two aliases
// give this one fixture a suite name per control. Tests that fill a box by hand do without it.
class ContentTest : public ::testing::Test {
protected:
  void SetUp() override { platform::setProgramFolder(dir_.path()); }
  // Runs before the fixture's members are destroyed, so the program folder stops naming the
  // directory before it is deleted.
  void TearDown() override { platform::setProgramFolder(QString()); }
  void write(const QString& name, const QString& text) { writeFile(dir_, name, cp1251Lines(text)); }

  QTemporaryDir dir_;
  QWidget container_;
};

QStringList captions(const QListWidget& list) {
  QStringList result;
  for (int i = 0; i < list.count(); ++i) result << list.item(i)->text();
  return result;
}

QStringList captions(const QComboBox& box) {
  QStringList result;
  for (int i = 0; i < box.count(); ++i) result << box.itemText(i);
  return result;
}

using ListBoxContent = ContentTest;

TEST_F(ListBoxContent, SplitsCaptionAndDataAtTheFirstSeparator) {
  write("list.txt", "Урок 1#;#html_load*html*l1.htm\nТолько заголовок\nA#;#b#;#c\n");
  TSkListBox list(&container_);
  list.LoadContent("list.txt");
  EXPECT_EQ(captions(list), (QStringList{"Урок 1", "Только заголовок", "A"}));
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.DataOf(0), "html_load*html*l1.htm");
  EXPECT_EQ(list.DataOf(1), "");
  // Only the first "#;#" divides the line; "A#;#b#;#c" gives the caption "A" and keeps the second
  // separator in the data.
  EXPECT_EQ(list.DataOf(2), "b#;#c");
  // An index past either end gives empty data, just as a line without a separator does.
  EXPECT_EQ(list.DataOf(3), "");
  EXPECT_EQ(list.DataOf(-1), "");
}

TEST_F(ListBoxContent, NewContentReplacesAndAnEmptyResourceKeepsTheList) {
  write("a.txt", "x#;#1\ny#;#2\n");
  write("b.txt", "z#;#3\n");
  write("empty.txt", "");
  TSkListBox list(&container_);
  list.LoadContent("a.txt");
  list.LoadContent("b.txt");
  EXPECT_EQ(captions(list), QStringList{"z"});
  list.LoadContent("empty.txt");
  // Installed after the empty file is loaded, so the single message counted belongs to the missing
  // file.
  platform::ScopedRecordingDialogs dialogs;
  list.LoadContent("missing.txt");
  EXPECT_EQ(dialogs->allMessages().size(), 1);
  EXPECT_EQ(captions(list), QStringList{"z"});
  EXPECT_EQ(list.DataOf(0), "3");
}

TEST_F(ListBoxContent, DoubleClickRaisesTheSignal) {
  TSkListBox list(&container_);
  list.resize(100, 100);
  list.addItem("a");
  int raised = 0;
  QObject::connect(&list, &TSkListBox::DoubleClicked, [&] { ++raised; });
  // Item views receive the mouse on their viewport, and visualItemRect is given in the viewport's
  // coordinates.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  EXPECT_EQ(raised, 1);
}

using ComboBoxContent = ContentTest;

TEST_F(ComboBoxContent, LineWithEmptyCaptionAddsNoItem) {
  // Here a single ";" divides, again only at its first place: "Два;2;x" carries the data "2;x".
  // The second line has no caption and is dropped, so four lines make three items and "Два" has
  // index 1.
  write("combo.txt", "Один;1\n;skipped\nДва;2;x\nТри\n");
  TSkComboBox box(&container_);
  box.LoadContent("combo.txt");
  EXPECT_EQ(captions(box), (QStringList{"Один", "Два", "Три"}));
  ASSERT_EQ(box.count(), 3);
  box.setCurrentIndex(1);
  EXPECT_EQ(box.SelectedData(), "2;x");
  box.setCurrentIndex(2);
  EXPECT_EQ(box.SelectedData(), "");
  // Index -1 means that nothing is selected.
  box.setCurrentIndex(-1);
  EXPECT_EQ(box.SelectedData(), "");
}

TEST_F(ComboBoxContent, EmptyResourceKeepsTheItems) {
  write("combo.txt", "a;1\n");
  write("empty.txt", "");
  TSkComboBox box(&container_);
  box.LoadContent("combo.txt");
  box.LoadContent("empty.txt");
  EXPECT_EQ(captions(box), QStringList{"a"});
}

TEST(ComboBox, ReadOnlyIsADropDownListThatDropsTypedCharacters) {
  QWidget container;
  TSkComboBox box(&container);
  box.addItem("alpha", "1");
  box.addItem("beta", "2");
  box.setCurrentIndex(0);
  box.SetReadOnly(true);
  EXPECT_FALSE(box.isEditable());
  // In a plain Qt list without editing, typing "b" would jump to "beta"; here the index must stay
  // at 0.
  QTest::keyClicks(&box, "b");
  EXPECT_EQ(box.currentIndex(), 0);
  box.SetReadOnly(false);
  EXPECT_TRUE(box.isEditable());
  EXPECT_EQ(box.currentText(), "alpha");
}

TEST(ComboBox, UserChoiceRaisesChangedButTypingDetachesItForGood) {
  QWidget container;
  TSkComboBox box(&container);
  box.addItem("alpha", "1");
  box.addItem("beta", "2");
  int changes = 0;
  QObject::connect(&box, &TSkComboBox::Changed, [&] { ++changes; });
  // Qt emits activated for a choice by the user, not for setCurrentIndex, so emitting it stands
  // for picking an item.
  emit box.activated(1);
  EXPECT_EQ(changes, 1);
  QTest::keyClick(&box, Qt::Key_Return);  // Enter keeps the handler
  emit box.activated(0);
  EXPECT_EQ(changes, 2);
  QTest::keyClicks(&box, "x");
  // Counted after the key, so the check covers only the choice that follows and not what the
  // typing itself may have raised.
  const int afterTyping = changes;
  emit box.activated(1);
  EXPECT_EQ(changes, afterTyping);
}

TEST(ComboBox, ReadOnlyBoxKeepsItsHandlerWhenKeysAreReleased) {
  QWidget container;
  TSkComboBox box(&container);
  box.addItems({"alpha", "beta"});
  box.SetReadOnly(true);
  int changes = 0;
  QObject::connect(&box, &TSkComboBox::Changed, [&] { ++changes; });
  QTest::keyClick(&box, Qt::Key_Down);
  emit box.activated(1);
  // The Down key may raise the signal as well, so this count is only a lower bound; the exact step
  // of one is checked next.
  EXPECT_GE(changes, 1);
  const int before = changes;
  emit box.activated(0);
  EXPECT_EQ(changes, before + 1);
}

TEST(ComboBox, WheelChangesNothing) {
  QWidget container;
  TSkComboBox box(&container);
  box.addItems({"a", "b", "c"});
  box.setCurrentIndex(0);
  // A turn of -120 is one notch down, which would move an ordinary combo box to its next item.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&box, &wheel);
  EXPECT_EQ(box.currentIndex(), 0);
  // An accepted wheel event is not passed on to the parent widget.
  EXPECT_TRUE(wheel.isAccepted());
}

}  // namespace
