#pragma once
// The textbook's main window. Its whole interface comes from struct_main.txt, built by
// the interface engine; the commands the engine does not know come here (AppCommand).
// Between start-up and shutdown it shows one of four screens: the instruction page,
// a test, the marked report, the journal. Whatever would take a running test away
// (another screen, another page in the view, a new test, closing) asks the pupil first.
//
// Generation and checking keep the progress window painted by letting queued events
// run; user input stays queued until the operation has ended, application commands
// raised meanwhile are performed after it, and a close is put off until then.
#include <QElapsedTimer>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "app/ListenCounts.h"
#include "app/Options.h"
#include "app/TestGeneration.h"
#include "controls/skForm.h"
#include "resources/RHelpAction.h"
#include "resources/uArrayInt.h"

class TSkStract;
class TSkLabel;
class TSkHtml;
class TfrmSound;
class TfrmProgress;

class TfrmMain : public TSkForm {
  Q_OBJECT
public:
  // `returnProgram` is what "show_main" starts: the second command-line argument.
  explicit TfrmMain(const QString& returnProgram = QString(), QWidget* owner = nullptr);
  ~TfrmMain() override;

  // The host callback: performs the first command of the action's command string.
  void AppCommand(RHelpAction& action);
  // True when no test runs or the pupil agrees to abandon it; it is then left
  // unchecked, without a journal row.
  bool MayLeaveTest();
  // "test_examen": asks first when questions are left without an answer.
  void HandIn();
  // "clear_diary": asks before the journal's rows go.
  void ConfirmClearJournal();

  // The screens.
  void ShowInstruction();
  void GenerateTest();
  void CheckAnswers();
  void ShowJournal();
  void ClearJournal();
  // Reading and listening.
  void PlaySound(const QString& file);
  void ShowReading(const QString& file);
  // Printing.
  void SetPrintMode(int mode);
  void PrintPage();
  // Starts ReturnProgram with this window's geometry and closes the window.
  void ShowMain();
  // "show_test": back to the main page and to the instruction screen of the test.
  void ShowTest();
  // "resize_form": the page view paints what is pending.
  void RepaintView();
  // Ctrl+1 .. Ctrl+9: a test of that variant; Ctrl+O: the right answers filled in.
  void ActionVariantExecute(int variant);
  void ActionSetAnversExecute();
  // One second of the exam.
  void TimerTimer();
  void UpdateJournalButton();
  // The sound window, built when first needed: its media back-end is slow to start.
  TfrmSound& SoundWindow();

  bool Activated = false;
  TListenCounts ListenCounts;
  bool InTest = false;
  bool VariantMode = false;
  int VariantNo = 0;
  QString ReturnProgram;
  QPointer<QMenu> HtmlMenu;  // "menu_html", the viewer's menu on the journal screen
  bool MovedUp = false;
  int SecondsLeft = 0;
  int ExamMinutes = 0;
  QPointer<TSkLabel> TimerLabel;
  int PrintMode = 0;
  TOptions Options;
  TArrayInt Tests;
  std::unique_ptr<TSkStract> MainEngine;
  // The pages of the current test, its typed answers and its counts of kinds.
  TTestGenerator Test{Options, Tests};
  TfrmProgress* ProgressWindow = nullptr;
  std::unique_ptr<TfrmSound> soundWindow_;
  QElapsedTimer ProgressPainted;  // since the progress window was last painted
  QTimer Timer;
  // The last HTML text this window put into the view, and the base it was given.
  QString LoadedText;
  QString LoadedBase;

protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  class TBusy;
  void FormActivate();
  void CreateActions();
  TSkHtml* Html();
  void ProgressHandler(int percent);
  void StartProgress();
  void ProgressStep();
  void EnableButton(const char* name, bool enabled);
  void SetButtonDown(const char* name, bool down);
  void HideTitle();
  void LoadTestPage(TSkHtml& html, const QString& text);
  void LeaveTest();

  int busy_ = 0;                        // generation or check under way
  bool closePending_ = false;           // closing was asked for meanwhile
  QStringList heldCommands_;            // application commands that arrived meanwhile
  QHash<QString, QString> startTexts_;  // the test page's drop-downs as it was shown
};
