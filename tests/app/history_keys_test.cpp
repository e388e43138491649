// The reader's history keys in the demo's main window: Alt+Left, Alt+Right, Backspace
// and the mouse's back and forward buttons step through the lesson view's history,
// unless a hot key of the window takes the key or a text field takes Backspace.
#include <QLineEdit>
#include <QTest>

#include "AppTestPrinters.h"
#include "DemoMainWindow.h"
#include "controls/skHTML.h"
#include "controls/skLabel.h"
#include "controls/skTreeViewEx.h"
#include "engine/skStract.h"

namespace {

// Drives the demo's main window with simulated keys and mouse buttons, then reads back which page
// the lesson view shows and which item the contents tree marks. SetUp loads lesson 1 and then
// lesson 2 on top of the instruction page, so each test starts on the newest of three pages. The
// presses within a test depend on their order, as each moves on from where the last one left the
// history.
class HistoryKeysTest : public app_test::DemoMainWindow {
protected:
  void SetUp() override {
    DemoMainWindow::SetUp();
    main->MainEngine->DoCommand("html_load*html*content\\lesson1.htm");
    main->MainEngine->DoCommand("html_load*html*content\\lesson2.htm");
  }
  TSkHtml& Html() { return *main->MainEngine->Get<TSkHtml>(QStringLiteral("html")); }
  // The path is cut at its last backslash, which leaves the bare file name that the steps compare.
  QString Page() { return Html().Viewer()->currentFile().section('\\', -1); }
  QString Marked() {
    const QTreeWidgetItem* item =
        main->MainEngine->Get<TSkTreeEx>(QStringLiteral("tree_content"))->SelectedItem();
    // Without a selected item there is no text to read, so an empty string is returned.
    return item ? item->text(0) : QString();
  }
};

TEST_F(HistoryKeysTest, KeysAndMouseButtonsGoBackAndForth) {
  QWidget* viewer = Html().Viewer();
  QWidget* tree = main->MainEngine->Get<TSkTreeEx>(QStringLiteral("tree_content"));
  const struct {
    const char* what;
    std::function<void()> press;
    const char* page;
  } steps[] = {
      {"Alt+Left", [&] { QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier); }, "lesson1.htm"},
      {"Alt+Right", [&] { QTest::keyClick(viewer, Qt::Key_Right, Qt::AltModifier); }, "lesson2.htm"},
      {"Backspace in the contents", [&] { QTest::keyClick(tree, Qt::Key_Backspace); }, "lesson1.htm"},
      {"the forward button", [&] { QTest::mouseClick(viewer, Qt::ForwardButton); }, "lesson2.htm"},
      {"the back button", [&] { QTest::mouseClick(viewer, Qt::BackButton); }, "lesson1.htm"},
      {"Backspace again", [&] { QTest::keyClick(viewer, Qt::Key_Backspace); }, "instruction.htm"},
      {"past the oldest page", [&] { QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier); },
       "instruction.htm"},
      {"a plain arrow is the page's", [&] { QTest::keyClick(viewer, Qt::Key_Right); }, "instruction.htm"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.press();
    EXPECT_EQ(Page(), step.page);
  }
  EXPECT_EQ(Marked(), "") << "the instruction is no item of the contents";
  // One step forward from the instruction is lesson 1, so its title must be marked again.
  QTest::keyClick(viewer, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Marked(), QString::fromUtf8("§ 1. Земля во Вселенной"));
}

TEST_F(HistoryKeysTest, AHotKeyOfTheWindowKeepsItsKey) {
  // The hot key's command writes to the label, so the label's text shows that it ran, and the page
  // staying at lesson 2 shows that the history did not take the key as well.
  main->RegisterHotKey("Alt+Left*label*label_title*своя команда");
  QTest::keyClick(Html().Viewer(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Page(), "lesson2.htm");
  EXPECT_EQ(main->MainEngine->Get<TSkLabel>("label_title")->FullCaption, QString::fromUtf8("своя команда"));
  QTest::keyClick(Html().Viewer(), Qt::Key_Backspace);
  EXPECT_EQ(Page(), "lesson1.htm");
}

// Backspace in a typed answer deletes a letter; leaving the test asks first.
TEST_F(HistoryKeysTest, BackspaceInATestsFieldTypesAndGoingBackAsksFirst) {
  main->MainEngine->DoCommand("go_examen");
  QLineEdit* field = Html().Viewer()->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  field->setFocus();
  field->setText(QString::fromUtf8("Волга"));
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), QString::fromUtf8("Волг"));
  EXPECT_TRUE(main->InTest);
  // The answer is queued before the key is pressed, because the question comes up while the key is
  // being handled. A false keeps the pupil in the test.
  dialogs->questionAnswers.push_back(false);
  QTest::keyClick(field, Qt::Key_Left, Qt::AltModifier);
  EXPECT_TRUE(main->InTest);
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Question).size(), 1);
  EXPECT_EQ(Marked(), "") << "the test is on screen";
}

}  // namespace
