// Control events, key events and the built-in commands on the simple controls.
#include <gtest/gtest.h>
#include <QTest>

#include "DescribedForm.h"
#include "controls/QtPrinters.h"
#include "controls/skButton.h"
#include "controls/skCheckBox.h"
#include "controls/skComboBox.h"
#include "controls/skEditBox.h"
#include "controls/skLabel.h"
#include "controls/skListBox.h"
#include "controls/skPanel.h"
#include "controls/skParPanel.h"
#include "controls/skSpButton.h"
#include "controls/skSpinEdit.h"
#include "controls/skSplitter.h"
#include "types/Messages.h"

using testing_support::DescribedForm;

namespace {

// Drives controls built from a description and checks which command strings reach the host. The
// description is built before a test body runs, so a test starts from fresh controls. Input
// arrives as command text through DoCommand, as simulated Qt events, or as a direct ControlEvent
// call. Results are read from host, from errors() and from the controls themselves. Because host
// and the error list keep growing within a test, the order of the steps decides what is expected.
// The later fixtures do the same for splitters and for presses that move the window.
class DispatchTest : public DescribedForm {
protected:
  void SetUp() override { build("dispatch.txt"); }
};

TEST_F(DispatchTest, ClickButPerformsTheButtonsActionThenTheWalkGoesOn) {
  // Double slashes separate the commands of one walk. The action of ok shows up in the label and
  // not in host, so the engine handled it itself, and go_page*2 still follows.
  engine->DoCommand("click_but*ok//go_page*2");
  EXPECT_EQ(get<TSkLabel>("status").text(), "Нажато");
  EXPECT_EQ(host, QStringList{"go_page*2"});
}

TEST_F(DispatchTest, VisibleHidesAndTheUnknownCommandTakesTheRestToTheHost) {
  // The engine knows visible and carries on, but quiz is unknown, so the walk ends there.
  // Everything from quiz onwards goes to the host as one string, with its separators intact.
  engine->DoCommand("visible*panel1*false//quiz*3//html_go_top*html");
  EXPECT_TRUE(get<TSkPanel>("panel1").isHidden());
  EXPECT_EQ(host, QStringList{"quiz*3//html_go_top*html"});
  // Without a flag, visible means true.
  engine->DoCommand("visible*panel1");
  EXPECT_FALSE(get<TSkPanel>("panel1").isHidden());
}

TEST_F(DispatchTest, EnabledDefaultsToTrue) {
  engine->DoCommand("enabled*ok*0");
  EXPECT_FALSE(get<TSkButton>("ok").isEnabled());
  // Two rules in one call: the name is found although its case differs from ok, and a missing flag
  // counts as true, undoing the 0 given before.
  engine->DoCommand("enabled*OK");
  EXPECT_TRUE(get<TSkButton>("ok").isEnabled());
}

TEST_F(DispatchTest, AClickedButtonHandsItsHeightAndScreenOriginOn) {
  std::vector<RHelpAction> received;
  // Takes the whole RHelpAction, because host holds nothing but command strings and would lose the
  // position and the sender.
  engine->OnHostAction = [&](RHelpAction& a) { received.push_back(a); };
  auto& nav = get<TSkSpeedButton>("nav");
  QTest::mouseClick(&nav, Qt::LeftButton);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].Command, "go_next*1");
  EXPECT_EQ(received[0].Height, 30);
  // X and Y are the button's top left corner in screen coordinates, so Y plus Height gives its
  // bottom edge.
  EXPECT_EQ(QPoint(received[0].X, received[0].Y), nav.mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(received[0].Sender, &nav);
}

TEST_F(DispatchTest, ClickSpbutPerformsTheSpeedButtonsAction) {
  engine->DoCommand("click_spbut*nav");
  EXPECT_EQ(host, QStringList{"go_next*1"});
}

TEST_F(DispatchTest, SpeedButtonDownCommands) {
  auto& nav = get<TSkSpeedButton>("nav");
  engine->DoCommand("spbutton_down*nav");
  EXPECT_TRUE(nav.Down());
  EXPECT_TRUE(nav.Latched);
  engine->DoCommand("spbutton_down*nav*false");
  EXPECT_FALSE(nav.Down());
  EXPECT_FALSE(nav.Latched);
  // Unlike spbutton_down, which sets the state it is given, sbutton_down toggles: the same text
  // presses the button and then releases it.
  engine->DoCommand("sbutton_down*nav");
  EXPECT_TRUE(nav.Down());
  engine->DoCommand("sbutton_down*nav");
  EXPECT_FALSE(nav.Down());
}

TEST_F(DispatchTest, LabelCommandSetsTheCaption) {
  engine->DoCommand("label*status*Готово");
  EXPECT_EQ(get<TSkLabel>("status").FullCaption, "Готово");
  EXPECT_EQ(get<TSkLabel>("status").text(), "Готово");
}

TEST_F(DispatchTest, ShowOrHideCommandsToggle) {
  auto& panel = get<TSkPanel>("panel1");
  engine->DoCommand("panel_show_or_hide*panel1");
  EXPECT_TRUE(panel.isHidden());
  // The move happens while the panel is hidden, to show that it does not last: showing the panel
  // again puts it back at (10, 10).
  panel.move(200, 200);
  engine->DoCommand("panel_show_or_hide*panel1");
  EXPECT_FALSE(panel.isHidden());
  EXPECT_EQ(panel.pos(), QPoint(10, 10));

  // One command for each remaining type. The empty error list at the end proves that the four
  // names were found under their own types.
  for (const char* command : {"button_show_or_hide*ok", "spbutton_show_or_hide*nav",
                              "parpanel_show_or_hide*pp", "split_show_or_hide*bar"})
    engine->DoCommand(command);
  EXPECT_TRUE(get<TSkButton>("ok").isHidden());
  EXPECT_TRUE(get<TSkSpeedButton>("nav").isHidden());
  EXPECT_TRUE(get<TParentPanel>("pp").isHidden());
  EXPECT_TRUE(get<TSkSplitter>("bar").isHidden());
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(DispatchTest, CommandsOnAnUnknownOrWrongNameShowTheLookupsError) {
  // A failed lookup does not stop the walk, so one call gives three errors, and nothing is passed
  // to the host. The name ok does exist, but it is a button, and the panel command's typed lookup
  // reports a wrong type as not found. The visible command uses the general GetControl lookup,
  // hence its different wording.
  engine->DoCommand("panel_show_or_hide*ok//label*nothing*x//visible*ghost");
  EXPECT_EQ(errors(), (QStringList{"dispatch.txt\r\nGetComponent. Не найден контрол: ok",
                                   "dispatch.txt\r\nGetComponent. Не найден контрол: nothing",
                                   "dispatch.txt\r\nGetControl. Не найден контрол: ghost"}));
  EXPECT_TRUE(host.isEmpty());
}

TEST_F(DispatchTest, CheckBoxPerformsMarkWithItsStateAndItsFollowersFollow) {
  auto& box = get<TSkCheckBox>("mark_box");
  // The click lands near the left edge, on the indicator. QCheckBox reacts on its indicator and
  // text, and the centre of a wide widget may lie outside both.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(get<TSkButton>("ok").isEnabled());
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
  EXPECT_FALSE(get<TSkButton>("ok").isEnabled());
  EXPECT_EQ(host, (QStringList{"mark*1", "mark*0"}));
  // The unknown follower is reported on every click, after the lookup's own error.
  const QStringList expected = {"dispatch.txt\r\nGetControl. Не найден контрол: ghost",
                                "dispatch.txt\r\nПроверте параметр enable_control для чекьокса mark_box"};
  // Two clicks repeat the pair of messages, four entries in all.
  EXPECT_EQ(errors(), expected + expected);
}

TEST_F(DispatchTest, ComboBoxPutsTheChosenDataIntoItsTemplate) {
  auto& box = get<TSkComboBox>("sel_box");
  box.setCurrentIndex(0);
  // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test emits it
  // itself. The item's data, 5, lands in the middle of the action: sel*5*x.
  emit box.activated(0);
  EXPECT_EQ(host, QStringList{"sel*5*x"});
  auto& plain = get<TSkComboBox>("plain_sel");
  emit plain.activated(1);
  EXPECT_EQ(host.last(), "sel");  // no "insert": nothing appended
}

TEST_F(DispatchTest, ReadOnlyComboBoxWithoutAChoicePerformsNothing) {
  auto& box = get<TSkComboBox>("sel_box");
  box.setCurrentIndex(-1);
  // Called directly, since no signal announces the lack of a choice. The two boxes differ here:
  // sel_box stays silent, while plain_sel still performs its action.
  engine->ControlEvent(&box);
  EXPECT_TRUE(host.isEmpty());
  auto& plain = get<TSkComboBox>("plain_sel");
  plain.setCurrentIndex(-1);
  engine->ControlEvent(&plain);
  EXPECT_EQ(host, QStringList{"sel"});
}

TEST_F(DispatchTest, ComboLoadReplacesTheItemsAndChoosesTheFirst) {
  auto& box = get<TSkComboBox>("sel_box");
  // Starts from the second item, so that index 0 afterwards proves a fresh choice and not a
  // leftover one.
  box.setCurrentIndex(1);
  engine->DoCommand("combo_load*sel_box*variants2.txt");
  EXPECT_EQ(box.count(), 2);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.SelectedData(), "a");
  EXPECT_TRUE(host.isEmpty());  // choosing is no change by the user
}

TEST_F(DispatchTest, ListBoxDoubleClickAppendsTheItemsData) {
  auto& list = get<TSkListBox>("list");
  list.setCurrentRow(0);
  // The click goes to the viewport, because that is where a Qt scroll area receives its mouse
  // events.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  EXPECT_EQ(host, QStringList{"show_lesson*lesson1.htm"});
  host.clear();
  list.setCurrentRow(1);  // an item without data
  engine->ControlEvent(&list);
  list.setCurrentRow(-1);
  engine->ControlEvent(&list);
  EXPECT_TRUE(host.isEmpty());
}

TEST_F(DispatchTest, EditBoxPerformsItsActionOnEnterOnly) {
  auto& box = get<TSkEditBox>("enter_box");
  QTest::keyClicks(&box, "drobi");
  EXPECT_TRUE(host.isEmpty());
  QTest::keyClick(&box, Qt::Key_Return);
  // Key_Return is the main key and Key_Enter the keypad one; both must perform the action. The
  // typed text does not enter the command.
  QTest::keyClick(&box, Qt::Key_Enter);
  EXPECT_EQ(host, (QStringList{"find*word", "find*word"}));
}

TEST_F(DispatchTest, SpinEditPutsItsValueInPlaceOfInsert) {
  auto& pages = get<TSkSpinEdit>("pages");
  EXPECT_TRUE(host.isEmpty());  // the bounds set by the keys performed nothing
  pages.setValue(7);
  // 50 lies above the upper bound, so the value is held at 20, and that is what the command
  // carries.
  pages.setValue(50);
  EXPECT_EQ(host, (QStringList{"page*7*end", "page*20*end"}));
}

TEST_F(DispatchTest, PanelDoubleClickPerformsItsAction) {
  QTest::mouseDClick(&get<TSkPanel>("panel1"), Qt::LeftButton);
  QTest::mouseDClick(&get<TParentPanel>("pp"), Qt::LeftButton);
  EXPECT_EQ(host, (QStringList{"probe*panel", "probe*pp"}));
}

TEST_F(DispatchTest, FormResizeCentresPanelsAndKeepsParentPanelPercentages) {
  auto& pp = get<TParentPanel>("pp");
  engine->Page()->resize(800, 600);
  // Sized turns percentages into sizes: 800 / 100 * 50 = 400 and 600 / 100 * 25 = 150.
  // FrameResized below goes the other way and reads the percentages back from the size.
  engine->NotifyFormEvent(TSkFormEvent::Sized);
  EXPECT_EQ(pp.size(), QSize(400, 150));
  pp.resize(240, 150);
  engine->NotifyFormEvent(TSkFormEvent::FrameResized);
  EXPECT_EQ(pp.PercentWidth, 30);  // 240 div (800 div 100)
  EXPECT_EQ(pp.PercentHeight, 25);
}

TEST_F(DispatchTest, ListHintShowsTheFullTextOfAnItemTooWideForTheBox) {
  auto& list = get<TSkListBox>("list");
  list.resize(60, 80);
  THintInfo info;
  info.Control = &list;
  info.CursorPos = list.visualItemRect(list.item(0)).center();
  ASSERT_TRUE(ShowListHint(info));
  EXPECT_EQ(info.HintText, "Урок 1. Дроби");
  list.resize(400, 80);
  THintInfo wide;
  wide.Control = &list;
  // Reuses the earlier point on the first item, so the width of the box decides the result.
  wide.CursorPos = info.CursorPos;
  EXPECT_FALSE(ShowListHint(wide));
}

// Builds two panels, each with a splitter that finds the panel it resizes through Neighbour.
class SplitterTest : public DescribedForm {
protected:
  void SetUp() override { build("splitter.txt"); }
};

TEST_F(SplitterTest, DraggingResizesTheAlignedNeighbour) {
  auto& side = get<TSkPanel>("side");
  auto& splitSide = get<TSkSplitter>("split_side");
  auto& foot = get<TSkPanel>("foot");
  auto& splitFoot = get<TSkSplitter>("split_foot");
  ASSERT_EQ(splitSide.Neighbour(), &side);
  ASSERT_EQ(splitFoot.Neighbour(), &foot);

  QTest::mousePress(&splitSide, Qt::LeftButton, {}, QPoint(2, 50));
  // The pointer goes from x = 2 to x = 32 with the left button held, a drag of 30 pixels that
  // brings the side panel to 130.
  QMouseEvent move(QEvent::MouseMove, QPointF(32, 50), splitSide.mapToGlobal(QPointF(32, 50)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&splitSide, &move);
  // The point is in the splitter's own coordinates. The splitter has moved 30 pixels by now, so
  // this is the same screen spot as the move, and the release drags no further.
  QTest::mouseRelease(&splitSide, Qt::LeftButton, {}, QPoint(2, 50));
  EXPECT_EQ(side.width(), 130);
  EXPECT_EQ(splitSide.x(), 130);

  splitFoot.DragBy(-20);  // up: the bottom panel grows
  EXPECT_EQ(foot.height(), 80);
  // The splitter's lower edge must still touch the top of the panel it resized.
  EXPECT_EQ(splitFoot.y() + splitFoot.height(), foot.y());
}

TEST_F(SplitterTest, ShowOrHideKeepsThePosition) {
  auto& splitSide = get<TSkSplitter>("split_side");
  const QPoint at = splitSide.pos();
  engine->DoCommand("split_show_or_hide*split_side");
  EXPECT_TRUE(splitSide.isHidden());
  engine->DoCommand("split_show_or_hide*split_side");
  EXPECT_FALSE(splitSide.isHidden());
  EXPECT_EQ(splitSide.pos(), at);
}

}  // namespace

namespace {

// Records the drags it is asked to start instead of moving the window.
class DragRecordingForm : public TSkForm {
public:
  QStringList drags;
  // Does not call the base method, so a press is counted and no window moves.
  void DragMouseDown(Qt::MouseButton, const QPoint&) override { drags << "drag"; }
};

class MovingFormTest : public DescribedForm {
protected:
  void SetUp() override {
    auto recording = std::make_unique<DragRecordingForm>();
    // Taken before the move below, which leaves recording empty. The form must also be in place
    // before build, so that the controls are made on it.
    recorder = recording.get();
    form = std::move(recording);
    build("moving.txt");
  }
  // Does not own the form; the fixture's form member does.
  DragRecordingForm* recorder = nullptr;
};

TEST_F(MovingFormTest, PanelsLabelsAndPicturesForwardTheirPressesButButtonsDoNot) {
  for (const char* name : {"pane", "caption", "picture"}) {
    // Cleared for every name, so that a count of 1 belongs to this control alone.
    recorder->drags.clear();
    QTest::mousePress(&get<QWidget>(name), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(recorder->drags.size(), 1) << name;
  }
  recorder->drags.clear();
  QTest::mousePress(&get<QWidget>("push"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(recorder->drags.isEmpty());
}

}  // namespace
