// Labels and edit boxes: fitting captions, link look, numeric input and linked minimums.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include "QtPrinters.h"

#include "controls/skEditBox.h"
#include "controls/skLabel.h"

namespace {

// Checks how labels fit captions to their width and how numeric edit boxes filter keys and pass
// minimums on. Label widths are measured in the label's own font, so the cuts expected do not hang
// on one particular font. A cut changes only the text shown; FullCaption keeps the whole, from
// which a resize fits again. For edit boxes, NumbersOnly governs typing, SetValue and linking, and
// a value that is set, unlike one that is typed, travels along the MinLink chain.
int textWidth(const QWidget& w, const QString& s) {
  return QFontMetrics(w.font()).horizontalAdvance(s);
}

TEST(Label, WithoutCutLengthShowsTheWholeCaption) {
  QWidget container;
  TSkLabel label(&container);
  label.resize(10, 20);
  label.SetFullCaption("Длинный заголовок урока");
  EXPECT_EQ(label.text(), "Длинный заголовок урока");
}

TEST(Label, CutsAtTheLastBlankThatFitsWithEllipsis) {
  QWidget container;
  TSkLabel label(&container);
  const QString full = "Урок первый: сложение дробей";
  // Room for the first two words with the ellipsis and one pixel more. The dots count towards the
  // width, so the next blank, after "сложение", is already too far.
  label.resize(textWidth(label, "Урок первый:...") + 1, 20);
  label.SetCutLength(true);
  label.SetFullCaption(full);
  EXPECT_EQ(label.text(), "Урок первый:...");
  EXPECT_EQ(label.FullCaption, full);
}

TEST(Label, ResizeFitsAgain) {
  QWidget container;
  TSkLabel label(&container);
  const QString full = "один два три";
  container.show();  // Qt delivers resizes of hidden widgets only when they show
  label.resize(textWidth(label, "один...") + 1, 20);
  label.SetCutLength(true);
  label.SetFullCaption(full);
  EXPECT_EQ(label.text(), "один...");
  // Now the whole caption fits, so the text cut before must come back in full without being set
  // again.
  label.resize(textWidth(label, full) + 5, 20);
  EXPECT_EQ(label.text(), full);
}

TEST(Label, TextWithoutABlankThatDoesNotFitKeepsThePreviousCaption) {
  QWidget container;
  TSkLabel label(&container);
  label.resize(textWidth(label, "кот") + 2, 20);
  label.SetCutLength(true);
  label.SetFullCaption("кот");
  EXPECT_EQ(label.text(), "кот");
  // There is no blank to cut at, so nothing shorter can be shown and the old text stays.
  label.SetFullCaption("Параллелепипед");
  EXPECT_EQ(label.text(), "кот");
}

TEST(Label, LinkStyleAndBack) {
  QWidget container;
  TSkLabel label(&container);
  QFont bold = label.font();
  bold.setBold(true);
  label.setFont(bold);
  label.SetLinkStyle(true);
  EXPECT_TRUE(label.font().underline());
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  // Leaving the link look clears the font style rather than bringing back the earlier one: the
  // bold set at the start goes too.
  label.SetLinkStyle(false);
  EXPECT_FALSE(label.font().underline());
  EXPECT_FALSE(label.font().bold());
  EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
  EXPECT_NE(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST(Label, ClickRaisesClicked) {
  QWidget container;
  TSkLabel label(&container);
  label.resize(50, 20);
  int clicks = 0;
  QObject::connect(&label, &TSkLabel::Clicked, [&] { ++clicks; });
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(Label, ShowsMarkupAsPlainText) {
  QWidget container;
  TSkLabel label(&container);
  label.SetFullCaption("<b>x</b>");
  // QLabel's default format would detect the tags and draw a bold x.
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST(EditBox, NumericBoxTakesOnlyDigitsAndRefusesBackspace) {
  QWidget container;
  TSkEditBox box(&container);
  box.NumbersOnly = true;
  QTest::keyClicks(&box, "1a2-3 ");
  EXPECT_EQ(box.text(), "123");
  // Backspace arrives with a control character as its text, which is not a digit, so the filter
  // refuses it.
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "123");
  QTest::keyClick(&box, Qt::Key_Left);
  QTest::keyClick(&box, Qt::Key_Delete);  // types no character: still works
  EXPECT_EQ(box.text(), "12");
}

// Keys with the text the platforms give them, pressed after the first digit of "123".
struct PlatformKeyCase {
  Qt::Key key;
  QString text;
  QString after;
};

// GoogleTest finds this function by argument-dependent lookup and names a failing case with it, so
// it has to stay in the namespace of the struct.
void PrintTo(const PlatformKeyCase& c, std::ostream* os) {
  *os << "key " << std::hex << c.key << " typing \"" << c.text.toStdString() << '"';
}

class NumericBoxPlatformKeyTest : public ::testing::TestWithParam<PlatformKeyCase> {};

TEST_P(NumericBoxPlatformKeyTest, OnlyDigitsTypeAndDeleteStillDeletes) {
  QWidget container;
  TSkEditBox box(&container);
  box.NumbersOnly = true;
  box.setText("123");
  box.setCursorPosition(1);
  // sendKeyEvent takes the text explicitly, where keyClick would derive it from the key. The
  // cursor stands after the "1", so Delete removes the "2" and a typed 5 gives "1523".
  QTest::sendKeyEvent(QTest::Click, &box, GetParam().key, GetParam().text, Qt::NoModifier);
  EXPECT_EQ(box.text(), GetParam().after);
}

// Delete may bring the character 0x7f, which is no digit, and must still delete; the text of a key
// alone therefore cannot decide. An accepted Backspace would leave "23".
INSTANTIATE_TEST_SUITE_P(Cases, NumericBoxPlatformKeyTest,
                         ::testing::Values(PlatformKeyCase{Qt::Key_Delete, QString(QChar(0x7f)), "13"},
                                           PlatformKeyCase{Qt::Key_Backspace, QString(QChar(0x08)), "123"},
                                           PlatformKeyCase{Qt::Key_5, "5", "1523"},
                                           PlatformKeyCase{Qt::Key_A, "a", "123"},
                                           PlatformKeyCase{Qt::Key_Minus, "-", "123"}));

TEST(EditBox, PlainBoxTakesEverything) {
  QWidget container;
  TSkEditBox box(&container);
  QTest::keyClicks(&box, "ab1");
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "ab");
  EXPECT_EQ(box.Value(), 0);
}

TEST(EditBox, ValueReadsDecimalOrZero) {
  QWidget container;
  TSkEditBox box(&container);
  box.NumbersOnly = true;
  EXPECT_EQ(box.Value(), 0);
  box.setText("42");
  EXPECT_EQ(box.Value(), 42);
  // The number is beyond 2147483647, the largest 32-bit int, and reads as 0 rather than as the
  // nearest limit.
  box.setText("99999999999");
  EXPECT_EQ(box.Value(), 0);
}

TEST(EditBox, MinLinkNeedsANumericBox) {
  QWidget container;
  TSkEditBox from(&container), to(&container);
  from.NumbersOnly = true;
  // The target is not numeric yet, so the link is refused and stays null. NumbersOnly has to be
  // set on the target before linking.
  from.SetMinLink(&to);
  EXPECT_EQ(from.MinLink, nullptr);
  to.NumbersOnly = true;
  from.SetMinLink(&to);
  EXPECT_EQ(from.MinLink, &to);
}

TEST(EditBox, TypingDoesNotPushButSettingTheValueRaisesTheLinkedBox) {
  QWidget container;
  TSkEditBox from(&container), to(&container);
  from.NumbersOnly = to.NumbersOnly = true;
  from.SetMinLink(&to);
  to.setText("2");
  QTest::keyClicks(&from, "5");
  EXPECT_EQ(to.text(), "2");

  from.SetValue(5);
  EXPECT_EQ(to.Minimum, 5);
  EXPECT_EQ(to.text(), "5");

  to.setText("9");
  // The linked box holds 9, and a minimum of 7 only lifts smaller values.
  from.SetValue(7);  // already above the new minimum: unchanged
  EXPECT_EQ(to.text(), "9");
}

TEST(EditBox, SetMinimumRaisesAndPushesOn) {
  QWidget container;
  TSkEditBox a(&container), b(&container), c(&container);
  a.NumbersOnly = b.NumbersOnly = c.NumbersOnly = true;
  b.SetMinLink(&c);
  a.SetMinLink(&b);
  // The empty second box reads as 0, below its new minimum of 8, so it is raised, and that change
  // raises the third box in turn.
  a.SetValue(8);
  EXPECT_EQ(b.Value(), 8);
  EXPECT_EQ(c.Value(), 8);
}

TEST(EditBox, SetValueOfAPlainBoxDoesNothing) {
  QWidget container;
  TSkEditBox box(&container);
  box.setText("x");
  box.SetValue(3);
  EXPECT_EQ(box.text(), "x");
}

TEST(EditBox, KeyReleaseIsReported) {
  QWidget container;
  TSkEditBox box(&container);
  box.NumbersOnly = true;
  QList<int> keys;
  QObject::connect(&box, &TSkEditBox::KeyReleased, [&](int key) { keys.append(key); });
  // One click is a press and a release but gives one report. Return is no digit, yet its release
  // is still passed on from a numeric box.
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(keys, QList<int>{Qt::Key_Return});
}

}  // namespace
