// The skinned form: its frame, keys, dragging, modal display.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "controls/uFORM.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "resources/uPack.h"

namespace {

using Icon = TSkFrame::TBorderIcon;

// Asks isHidden() and not isVisible(), because a child of a window that was never shown is not
// visible even when its button is switched on.
bool shown(const TSkForm& form, Icon icon) {
  return !form.Frame->Button(icon)->isHidden();
}

// Collects the commands of the actions the form raises. The list is declared before the form and
// so outlives it, as the connected lambda writes into it. A test that replaces the form loses this
// connection with the old one.
class FormTest : public ::testing::Test {
protected:
  QStringList performed;
  std::unique_ptr<TSkForm> form = std::make_unique<TSkForm>();

  FormTest() {
    form->resize(400, 300);
    QObject::connect(form.get(), &TSkForm::ActionRaised, form.get(),
                     [this](const RHelpAction& a) { performed << a.Command; });
  }
};

TEST_F(FormTest, IsAFramelessWindowWithItsOwnCaptionBarAndButtons) {
  EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(form->isWindow());
  EXPECT_TRUE(shown(*form, TSkFrame::biSystemMenu));
  EXPECT_TRUE(shown(*form, TSkFrame::biMinimize));
  EXPECT_TRUE(shown(*form, TSkFrame::biMaximize));
  EXPECT_TRUE(shown(*form, TSkFrame::biClose));
  EXPECT_FALSE(shown(*form, TSkFrame::biHelp));
  form->setWindowTitle(QString::fromUtf8("Урок"));
  EXPECT_EQ(form->Frame->CaptionText()->text(), QString::fromUtf8("Урок"));
}

TEST_F(FormTest, TheClientAreaLiesInsideTheBorderBelowTheCaptionBar) {
  // The form is not shown here, and Qt puts off the resize event of a hidden widget until it is
  // shown, so the layout is asked for by hand.
  form->Arrange();
  const QRect client = form->ClientArea()->geometry();
  const int border = form->Frame->BorderWidth();
  EXPECT_EQ(client.left(), border);
  EXPECT_EQ(client.width(), 400 - 2 * border);
  EXPECT_EQ(client.top(), border + form->Frame->CaptionBar()->height());
  // QRect::bottom() is the last row inside, so a 300-pixel window with its border taken off ends
  // at 300 - border - 1.
  EXPECT_EQ(client.bottom(), 300 - border - 1);
}

TEST_F(FormTest, AHiddenCaptionLeavesTheWholeWindowToTheClientArea) {
  form->Frame->SetCaptionHidden(true);
  EXPECT_TRUE(form->Frame->CaptionBar()->isHidden());
  // Hiding the caption drops the border too, and the client area is laid out again without a call
  // to Arrange.
  EXPECT_EQ(form->ClientArea()->geometry(), QRect(0, 0, 400, 300));
}

// One switch governs the two buttons, the resizing and EscClose together, and turning it off
// restores all four.
TEST_F(FormTest, DialogModeRemovesMinimizeMaximizeAndResizingAndClosesOnEsc) {
  form->SetDialog(true);
  EXPECT_FALSE(shown(*form, TSkFrame::biMinimize));
  EXPECT_FALSE(shown(*form, TSkFrame::biMaximize));
  EXPECT_FALSE(form->Frame->Sizeable());
  EXPECT_TRUE(form->EscClose);
  form->SetDialog(false);
  EXPECT_TRUE(shown(*form, TSkFrame::biMinimize));
  EXPECT_TRUE(shown(*form, TSkFrame::biMaximize));
  EXPECT_TRUE(form->Frame->Sizeable());
  EXPECT_FALSE(form->EscClose);
}

TEST_F(FormTest, ASizeableFormHasTheMaximizeButtonAndAFixedOneHasNot) {
  form->SetSizeable(false);
  EXPECT_FALSE(shown(*form, TSkFrame::biMaximize));
  EXPECT_FALSE(form->Frame->Sizeable());
  form->SetSizeable(true);
  EXPECT_TRUE(shown(*form, TSkFrame::biMaximize));
}

// The action text arrives whole as the command, with its star; only hot keys are split at one.
// Setting the action does not show the button, so SetHelpButton comes first.
TEST_F(FormTest, TheHelpButtonPerformsTheHelpActionAtTheMousePosition) {
  std::vector<RHelpAction> actions;
  QObject::connect(form.get(), &TSkForm::ActionRaised, form.get(),
                   [&actions](const RHelpAction& a) { actions.push_back(a); });
  form->SetHelpButton(true);
  form->HelpAction = "help*book.chm";
  EXPECT_TRUE(shown(*form, TSkFrame::biHelp));
  form->Frame->Button(TSkFrame::biHelp)->click();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].Command, "help*book.chm");
  EXPECT_EQ(QPoint(actions[0].X, actions[0].Y), QCursor::pos());
  EXPECT_EQ(actions[0].Height, 0);
}

// The signal carries the state to come while IsMaximized() still gives the old one, so a handler
// can compare the two. Two calls therefore record (true, false) and then (false, true).
TEST_F(FormTest, MaximizeTogglesAndTellsTheNewStateBeforeItChanges) {
  QList<QPair<bool, bool>> raised;  // (to maximized, was maximized)
  QObject::connect(form->Frame, &TSkFrame::Maximizing, form.get(), [this, &raised](bool to) {
    raised.append({to, form->Frame->IsMaximized()});
  });
  form->show();
  form->Frame->Maximize();
  EXPECT_TRUE(form->Frame->IsMaximized());
  // One button serves both purposes; its object name changes with the state, which lets a style
  // sheet give it another look.
  EXPECT_TRUE(form->Frame->Button(TSkFrame::biMaximize)->objectName() == "skRestoreButton");
  form->Frame->Maximize();
  EXPECT_FALSE(form->Frame->IsMaximized());
  EXPECT_EQ(raised, (QList<QPair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(FormTest, TheSystemMenuOffersOnlyWhatTheFrameAllows) {
  const struct {
    const char* name;
    std::function<void(TSkForm&)> set;
    bool minimize, maximize;
  } cases[] = {
      {"plain", [](TSkForm&) {}, true, true},
      {"dialog", [](TSkForm& f) { f.SetDialog(true); }, false, false},
      {"fixed size", [](TSkForm& f) { f.SetSizeable(false); }, true, false},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh form, as the one before may be left maximized or in dialog mode.
    form = std::make_unique<TSkForm>();
    form->resize(400, 300);
    c.set(*form);
    form->show();
    form->Frame->Button(TSkFrame::biSystemMenu)->click();
    QMenu* menu = form->SystemMenu;
    ASSERT_TRUE(menu->isVisible()) << c.name;
    const QList<QAction*> items = menu->actions();
    // Guards the indexes read below: 0 is restore, 1 minimize, 2 maximize, and 4 stays enabled in
    // every case.
    ASSERT_GE(items.size(), 5) << c.name;
    EXPECT_FALSE(items[0]->isEnabled()) << c.name;  // restore: not maximized
    EXPECT_EQ(items[1]->isEnabled(), c.minimize) << c.name;
    EXPECT_EQ(items[2]->isEnabled(), c.maximize) << c.name;
    EXPECT_TRUE(items[4]->isEnabled()) << c.name;
    menu->hide();
    // QAction::trigger() does nothing on a disabled action, so the dialog and the fixed form stay
    // as they were and only the plain form becomes maximized.
    items[2]->trigger();
    EXPECT_EQ(form->Frame->IsMaximized(), c.maximize) << c.name;
  }
}

TEST_F(FormTest, MinimizeToggles) {
  form->show();
  form->Frame->Minimize();
  EXPECT_TRUE(form->isMinimized());
  form->Frame->Minimize();
  EXPECT_FALSE(form->isMinimized());
}

// A hot key registered once the notebook exists belongs to the page current at that moment. F5 is
// registered on page 0, so it fires there and is refused on page 1. Of two entries for the same
// keys the earlier one wins, and the search ends with it.
TEST_F(FormTest, TheFirstMatchingHotKeyIsPerformedOnItsPageOnly) {
  form->RegisterHotKey("Ctrl+F*first");
  form->RegisterHotKey("Ctrl+F*second");
  form->CreateNotebook();
  form->Notebook->addWidget(new QWidget);
  form->RegisterHotKey("F5*on page 0");
  EXPECT_TRUE(form->HandleKeyDown(Qt::Key_F, Qt::ControlModifier));
  EXPECT_TRUE(form->HandleKeyDown(Qt::Key_F5, Qt::NoModifier));
  form->Notebook->setCurrentIndex(1);
  EXPECT_FALSE(form->HandleKeyDown(Qt::Key_F5, Qt::NoModifier));
  // Ctrl is part of the shortcut, so F alone matches nothing.
  EXPECT_FALSE(form->HandleKeyDown(Qt::Key_F, Qt::NoModifier));
  EXPECT_EQ(performed, QStringList({"first", "on page 0"}));
}

TEST_F(FormTest, HotKeysAndCtrlAltEFireInTheRussianLayoutToo) {
  platform::ScopedRecordingShell shell;
  form->RegisterHotKey("Ctrl+F*find");
  // For a Cyrillic letter Qt reports the letter's Unicode value as the key, 0x410 here, so the
  // form has to turn it into the Latin key at the same place before comparing.
  EXPECT_TRUE(form->HandleKeyDown(0x410, Qt::ControlModifier));  // А lies on F
  EXPECT_EQ(performed, QStringList({"find"}));
  form->DescriptionFile = "struct_main.txt";
  EXPECT_TRUE(form->HandleKeyDown(0x423, Qt::ControlModifier | Qt::AltModifier));  // У lies on E
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].file, ResolveAppPath("struct_main.txt"));
}

// The first entry names no real key and the second has no star to split at. Key 0 is tried as
// well, because an unread shortcut stored as 0 would match it.
TEST_F(FormTest, AHotKeyWhoseShortcutDoesNotReadNeverFires) {
  form->RegisterHotKey("Ctrl+Nothing*never");
  form->RegisterHotKey("form1");
  EXPECT_FALSE(form->HandleKeyDown(Qt::Key_N, Qt::ControlModifier));
  EXPECT_FALSE(form->HandleKeyDown(0, Qt::NoModifier));
  EXPECT_TRUE(performed.isEmpty());
}

// In a QLineEdit Ctrl+A selects all the text. The form must take the key first and keep it from
// the edit, so the action runs and nothing is selected.
TEST_F(FormTest, HotKeysAreSeenBeforeTheFocusedControl) {
  auto* edit = new QLineEdit(form->ClientArea());
  form->RegisterHotKey("Ctrl+A*select");
  form->show();
  edit->setFocus();
  edit->setText("text");
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(performed, QStringList({"select"}));
  EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(FormTest, EscClosesOnlyWithEscClose) {
  QSignalSpy closed(form.get(), &TSkForm::Closed);
  form->show();
  // The first Esc finds EscClose off, so the form neither closes nor raises the signal.
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(closed.count(), 0);
  EXPECT_TRUE(form->isVisible());
  form->EscClose = true;
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, CtrlAltQStartsANewInstanceAndEndsThisOne) {
  // The recording shell notes the start and the quit instead of carrying them out, otherwise this
  // key would end the test program.
  platform::ScopedRecordingShell shell;
  EXPECT_TRUE(form->HandleKeyDown(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier));
  ASSERT_EQ(shell->calls.size(), 2u);
  // The new instance is started before the quit is asked for.
  EXPECT_EQ(shell->calls[0].what, "open");
  EXPECT_EQ(shell->calls[0].file, platform::programFile());
  EXPECT_EQ(shell->calls[0].verb, "open");
  EXPECT_EQ(shell->calls[1].what, "quit");
}

TEST_F(FormTest, CtrlAltEOpensTheDescriptionForEditing) {
  platform::ScopedRecordingShell shell;
  form->DescriptionFile = "struct_main.txt";
  EXPECT_TRUE(form->HandleKeyDown(Qt::Key_E, Qt::ControlModifier | Qt::AltModifier));
  ASSERT_EQ(shell->calls.size(), 1u);
  // The description's relative name is resolved against the program folder before it reaches the
  // shell.
  EXPECT_EQ(shell->calls[0].file, ResolveAppPath("struct_main.txt"));
  EXPECT_EQ(shell->calls[0].verb, "open");
}

// The modifiers must be exactly Ctrl+Alt: one more or one fewer, and the key is left unhandled for
// others to use.
TEST_F(FormTest, OtherModifiersWithQOrEDoNothing) {
  platform::ScopedRecordingShell shell;
  EXPECT_FALSE(form->HandleKeyDown(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
  EXPECT_FALSE(form->HandleKeyDown(Qt::Key_E, Qt::ControlModifier));
  EXPECT_TRUE(shell->calls.empty());
}

// Places a shown 400 by 300 window at (100, 100). Pending events are handled first, so that the
// move has settled before a drag is measured against it.
class DragTest : public FormTest {
protected:
  DragTest() {
    form->show();
    form->move(100, 100);
    QCoreApplication::processEvents();
  }
  // Presses on `w` at `at`, moves by `by`, releases.
  void drag(QWidget* w, const QPoint& at, const QPoint& by) {
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseMove(w, at + by);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at + by);
  }
};

TEST_F(DragTest, TheBodyDragsTheWindowOnlyWhenMoving) {
  drag(form->ClientArea(), QPoint(50, 50), QPoint(30, 20));
  EXPECT_EQ(form->pos(), QPoint(100, 100));
  // Moving lets the body act as a handle: the same drag now carries the window from (100, 100) to
  // (130, 120).
  form->Moving = true;
  drag(form->ClientArea(), QPoint(50, 50), QPoint(30, 20));
  EXPECT_EQ(form->pos(), QPoint(130, 120));
}

TEST_F(DragTest, AMaximizedWindowDoesNotMove) {
  form->Moving = true;
  form->Frame->Maximize();
  // Read after maximizing, since that may itself change the position.
  const QPoint before = form->pos();
  drag(form->ClientArea(), QPoint(50, 50), QPoint(30, 20));
  EXPECT_EQ(form->pos(), before);
}

TEST_F(DragTest, ForwardingControlsDragTheWindowToo) {
  form->Moving = true;
  auto* label = new QLabel("drag me", form->ClientArea());
  label->show();
  // A child control gets the mouse events that fall on it, so the form sees this drag only once
  // the label forwards it: (100 - 10, 100 + 15) is (90, 115).
  form->ForwardDrag(*label);
  drag(label, QPoint(5, 5), QPoint(-10, 15));
  EXPECT_EQ(form->pos(), QPoint(90, 115));
}

TEST_F(DragTest, TheCaptionBarAlwaysDragsTheWindow) {
  // Moving is still false here; the caption bar does not depend on it.
  drag(form->Frame->CaptionBar(), QPoint(60, 8), QPoint(25, 5));
  EXPECT_EQ(form->pos(), QPoint(125, 105));
}

TEST_F(DragTest, TheBorderResizesASizeableWindow) {
  // Two pixels in from the right edge lies on the border. Moving it 40 pixels widens 400 to 440
  // and leaves the height alone; the second drag takes the edge from the new width.
  const int right = form->width() - 2;
  drag(form->Frame, QPoint(right, 150), QPoint(40, 0));
  EXPECT_EQ(form->size(), QSize(440, 300));
  form->SetSizeable(false);
  drag(form->Frame, QPoint(form->width() - 2, 150), QPoint(40, 0));
  EXPECT_EQ(form->size(), QSize(440, 300));
}

TEST_F(FormTest, TheEffectAnimatesTheOpening) {
  // Set before show(), which is what starts the animation. Right after it the window is still
  // partly transparent, with one animation among its children.
  form->Effect = "fade";
  form->show();
  EXPECT_LT(form->windowOpacity(), 1.0);
  EXPECT_EQ(form->findChildren<QPropertyAnimation*>().size(), 1);
}

TEST_F(FormTest, AModalRunnerReplacesTheNestedLoop) {
  bool ran = false;
  // While the runner is in scope, ShowModal calls it with the form instead of waiting in an event
  // loop. The number given to CloseModal comes back from ShowModal and is kept in Tag.
  TSkScopedModalRunner runner([&ran](TSkForm& f) {
    ran = true;
    f.CloseModal(3);
  });
  EXPECT_EQ(form->ShowModal(), 3);
  EXPECT_TRUE(ran);
  EXPECT_EQ(form->Tag, 3);
}

TEST_F(FormTest, TheNestedLoopRunsUntilTheFormCloses) {
  // Queued before ShowModal blocks, so it fires inside the nested loop, where the form must be
  // visible and modal. Without it nothing would close the form and the test would hang.
  QTimer::singleShot(0, form.get(), [this] {
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
    form->CloseModal(5);
  });
  EXPECT_EQ(form->ShowModal(), 5);
  EXPECT_FALSE(form->isVisible());
}

TEST(FrmFormTest, HasTheDesignedSizeFontAndName) {
  TfrmFORM f(nullptr);
  EXPECT_EQ(f.size(), QSize(783, 540));
  EXPECT_EQ(f.font().family(), "DejaVu Sans");
  EXPECT_EQ(f.font().pixelSize(), 11);
  EXPECT_EQ(f.objectName(), "frmFORM");
  // The form's background takes the button colour.
  EXPECT_EQ(f.palette().color(QPalette::Window), f.palette().color(QPalette::Button));
}

}  // namespace
