// The skinned message, the list-box hint and HTML wrapping.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

#include "controls/skLabel.h"
#include "controls/skListBox.h"
#include "engine/EngineTestTypes.h"
#include "resources/SystemUtils.h"
#include "types/Messages.h"
#include "types/ProgramTypes.h"

using namespace engine_test;

namespace {

// The message window is built with the program's types, and so is the window whose
// build makes it the message of the system's own texts.
class SkinnedMessageTest : public EngineTest {
protected:
  // The types are registered in the constructor, before any test builds a window.
  SkinnedMessageTest() : EngineTest("engine/message") { RegisterProgramTypes(types); }
};

TEST_F(SkinnedMessageTest, WithoutStructMessageAPlainMessageBreaksItsLines) {
  platform::setProgramFolder(testing_support::dataPath("engine"));
  // Each #13#10 mark becomes a carriage return and a line feed, the one at the end included, so
  // the text closes with a line break.
  ShowSkinnedMessage("первая#13#10вторая#13#10");
  EXPECT_EQ(messages(), QStringList({QString::fromUtf8("первая\r\nвторая\r\n")}));
}

TEST_F(SkinnedMessageTest, StructMessageShowsTheTextInItsLabelModally) {
  QString caption;
  QString label;
  QString full;
  // The runner stands in for the user while the window is modal. It copies the texts out during
  // the run, so the checks afterwards do not need the window, and CloseModal() ends the run.
  TSkScopedModalRunner runner([&](TSkForm& f) {
    caption = f.windowTitle();
    if (auto* l = f.findChild<TSkLabel*>("label_messge")) {
      label = l->text();
      full = l->FullCaption;
    }
    f.CloseModal(1);
  });
  ShowSkinnedMessage("a#13#10b");
  EXPECT_EQ(caption, QString::fromUtf8("Сообщение"));
  // FullCaption holds the whole text with its line break. Of the label's displayed text only the
  // beginning is compared.
  EXPECT_EQ(full, "a\r\nb");
  EXPECT_TRUE(label.startsWith("a"));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SkinnedMessageTest, AWindowWithoutTheLabelIsShownAndTheLookupReported) {
  platform::setProgramFolder(testing_support::dataPath("engine/message_nolabel"));
  int shown = 0;
  TSkScopedModalRunner runner([&shown](TSkForm& f) {
    ++shown;
    f.CloseModal(1);
  });
  ShowSkinnedMessage("text");
  // The missing label costs one report, but the window is still run exactly once.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(errors(), QStringList({"struct_message.txt\r\n" +
                                   QString::fromUtf8("GetComponent. Не найден контрол: label_messge")}));
}

TEST_F(SkinnedMessageTest, TheBuildMakesItTheMessageOfTheSystemsOwnTexts) {
  platform::setProgramFolder(testing_support::dataPath("engine"));
  build("close.txt");
  // The folder changes only after the build. The message description is therefore found when the
  // text is shown, not when the first window was built.
  platform::setProgramFolder(testing_support::dataPath("engine/message"));
  int shown = 0;
  TSkScopedModalRunner runner([&shown](TSkForm& f) {
    ++shown;
    f.CloseModal(1);
  });
  ShowSkinnedText(QString::fromUtf8("Принтер не найден"));
  EXPECT_EQ(shown, 1);
}

// The two rows lie on either side of the limit in a box 200 pixels wide: a text of 180 to 182
// pixels is cut off, one of 170 to 172 still fits. Changing the box's width or frame moves that
// limit.
class ListHintTest : public ::testing::Test {
protected:
  TSkListBox list{nullptr};
  ListHintTest() {
    list.resize(200, 120);
    list.addItem(textOfWidth(180));
    list.addItem(textOfWidth(170));
    list.show();
  }
  // A text that the default font draws at least `width` pixels wide and less than 3 more.
  static QString textOfWidth(int width) {
    // The widths are measured in the application's default font, so they hold only while the list
    // draws in that font too.
    const QFontMetrics metrics{QFont()};
    QString text;
    while (metrics.horizontalAdvance(text) < width) text += 'i';
    return text;
  }
  THintInfo hintAt(int row) {
    THintInfo info;
    info.Control = &list;
    // visualItemRect() answers in the viewport's coordinates, so CursorPos is given in those and
    // not in the box's own.
    info.CursorPos = list.visualItemRect(list.item(row)).center();
    return info;
  }
};

TEST_F(ListHintTest, ATruncatedItemShowsItsTextOverItself) {
  THintInfo info = hintAt(0);
  ASSERT_TRUE(ShowListHint(info));
  const QRect item = list.visualItemRect(list.item(0));
  EXPECT_EQ(info.HintText, list.item(0)->text());
  EXPECT_EQ(info.CursorRect, QRect(0, item.top(), list.viewport()->width(), item.height()));
  // Placed from the box's outer edge, not from its client area inside the frame.
  ASSERT_GT(list.frameWidth(), 0);
  // The hint starts two pixels left of the box and one above the row's top, converted to screen
  // coordinates.
  EXPECT_EQ(info.HintPos, list.mapToGlobal(QPoint(-2, item.top() - 1)));
}

TEST_F(ListHintTest, AnItemThatFitsOrNoItemLeavesTheHintAlone) {
  THintInfo fits = hintAt(1);
  EXPECT_FALSE(ShowListHint(fits));
  EXPECT_TRUE(fits.HintText.isEmpty());
  THintInfo below;
  below.Control = &list;
  // The point is inside the box, which is 120 high, but below its two rows, so there is no item
  // under it.
  below.CursorPos = QPoint(10, 110);
  EXPECT_FALSE(ShowListHint(below));
  QListWidget other;  // a plain list is no list box of a description
  // At 400 pixels the text would be cut off in a list box of 200, so its width is no reason for
  // the refusal; the class of the control is.
  other.addItem(textOfWidth(400));
  THintInfo notAList;
  notAList.Control = &other;
  EXPECT_FALSE(ShowListHint(notAList));
}

TEST_F(ListHintTest, TheInstalledHandlerShowsTheHintOfAListsItem) {
  InstallListHint();
  // A second installation must leave the hint working as after the first.
  InstallListHint();
  const QPoint at = list.visualItemRect(list.item(0)).center();
  QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
  // The event goes to the viewport, because that is the widget under the mouse in a scrolling
  // list.
  QCoreApplication::sendEvent(list.viewport(), &help);
  EXPECT_EQ(QToolTip::text(), list.item(0)->text());
  // The tooltip belongs to the whole application and would otherwise still be up for the next
  // test.
  QToolTip::hideText();
}

TEST(WrapHtmlTest, HeadComesFirstAndTailLast) {
  QStringList lines = {"<p>one</p>", "<p>two</p>"};
  // The attribute text goes into the body tag as it is, and both calls change the list in place.
  WrapHtmlHead(lines, "bgcolor=white");
  WrapHtmlTail(lines);
  EXPECT_EQ(lines, QStringList({"<html>", "<head></head>", "<body bgcolor=white>", "<p>one</p>", "<p>two</p>",
                                "</body>", "</html>"}));
}

}  // namespace
