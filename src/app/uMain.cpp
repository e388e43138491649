#include "app/uMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QScreen>

#include "app/AnswerCheck.h"
#include "app/ExamClock.h"
#include "app/HistoryKeys.h"
#include "app/HtmlAnswerControls.h"
#include "app/Journal.h"
#include "app/uProgress.h"
#include "app/uSound.h"
#include "controls/skFlash.h"
#include "controls/skHTML.h"
#include "controls/skLabel.h"
#include "controls/skPopMenu.h"
#include "controls/skSpButton.h"
#include "controls/uFORM.h"
#include "engine/PrintHtml.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/html/HtmlViewer.h"
#include "resources/SystemUtils.h"
#include "resources/skCommand.h"
#include "resources/uPack.h"
#include "types/Messages.h"
#include "types/ProgramTypes.h"

namespace {

// The application commands, told apart in this order; the first match is performed.
struct TAppCommandRow {
  const char* name;
  const char* firstParam;  // the row matches only with this first parameter; null: any
  bool leavesTest;         // takes the test page away: asks first while a test runs
  void (*perform)(TfrmMain& main, const QString& p1);
};

const TAppCommandRow kAppCommands[] = {
    {"resize_form", nullptr, false, [](TfrmMain& m, const QString&) { m.RepaintView(); }},
    {"go_examen", nullptr, true, [](TfrmMain& m, const QString&) { m.GenerateTest(); }},
    {"act_instruction", nullptr, true, [](TfrmMain& m, const QString&) { m.ShowInstruction(); }},
    {"goto", "2", true, [](TfrmMain& m, const QString&) { m.ShowTest(); }},
    {"play", nullptr, false, [](TfrmMain& m, const QString& file) { m.PlaySound(file); }},
    {"clear_diary", nullptr, false, [](TfrmMain& m, const QString&) { m.ConfirmClearJournal(); }},
    {"read", nullptr, false, [](TfrmMain& m, const QString& file) { m.ShowReading(file); }},
    {"go_diary", nullptr, true, [](TfrmMain& m, const QString&) { m.ShowJournal(); }},
    {"print", nullptr, false, [](TfrmMain& m, const QString&) { m.PrintPage(); }},
    {"test_examen", nullptr, false, [](TfrmMain& m, const QString&) { m.HandIn(); }},
    {"test_rep", nullptr, true, [](TfrmMain& m, const QString&) { m.GenerateTest(); }},
    {"test_go", nullptr, true, [](TfrmMain& m, const QString&) { m.ShowInstruction(); }},
    {"show_test", nullptr, true, [](TfrmMain& m, const QString&) { m.ShowTest(); }},
    {"show_main", nullptr, true, [](TfrmMain& m, const QString&) { m.ShowMain(); }},
};

const QString kHtmlName = QStringLiteral("html");

// Whether a history command would show another entry of the view's history.
bool MovesInHistory(const RCommand& command, const platform::HtmlViewer& viewer) {
  bool ok = true;
  int target = viewer.historyIndex();
  if (command.Name == QLatin1String("html_back")) target += 1;
  if (command.Name == QLatin1String("html_forward")) target -= 1;
  if (command.Name == QLatin1String("html_go_history")) target = command.ParamList.value(1).toInt(&ok);
  return ok && target >= 0 && target < viewer.historyCount() && target != viewer.historyIndex();
}

// The engine's own commands that put another page into the main view, or end the
// program at once.
bool TakesPageAway(const RCommand& command, const QString& p1, TSkStract& engine) {
  static const QStringList viewCommands = {"html_load", "html_back", "html_forward", "html_go_history"};
  if (command.Name == QLatin1String("form_close")) return p1.isEmpty();
  if (!viewCommands.contains(command.Name) || p1.compare(kHtmlName, Qt::CaseInsensitive) != 0) return false;
  if (command.Name == QLatin1String("html_load")) return true;
  TSkHtml* html = engine.Get<TSkHtml>(kHtmlName);
  return html && MovesInHistory(command, *html->Viewer());
}

const QString kLeaveTestQuestion =
    QStringLiteral("Тест ещё не сдан. Прервать тест? Ответы не будут проверены, и в журнал тест не попадёт.");
const QString kClearJournalQuestion = QStringLiteral("Очистить журнал? Все результаты будут удалены.");
const QString kTimeOutMessage = QStringLiteral(
    "Время, отведённое на тест, закончилось. Тест сдан: ответы проверены, результат записан в журнал.");

// "Ответов нет на 3 вопроса. Сдать тест?"
QString HandInQuestion(int unanswered) {
  const int tens = unanswered % 100, ones = unanswered % 10;
  const char* word = tens >= 11 && tens <= 14 ? "вопросов"
                     : ones == 1              ? "вопрос"
                     : ones >= 2 && ones <= 4 ? "вопроса"
                                              : "вопросов";
  return QStringLiteral("Ответов нет на %1 %2. Сдать тест?").arg(unanswered).arg(QString::fromUtf8(word));
}

// What a screen sets: buttons shown or hidden, down or up, enabled or not, the timer
// label shown or hidden and the print mode; Keep leaves what the screen before set.
enum class TSet { Keep, On, Off };
struct TScreenLook {
  TSet testGo, noTest, testExamen, repTest;  // shown
  TSet examenDown, diaryDown;
  TSet examenEnabled, instructionEnabled;
  TSet timerLabel;
  int printMode;       // -1: kept
  bool journalButton;  // but_diary enabled when there is a journal
};

constexpr TSet On = TSet::On, Off = TSet::Off, Keep = TSet::Keep;
// The screens, and the steps of the test screen: while the test is drawn, once it is
// on the page, and when it is left or handed in (the report follows).
// clang-format off
//                                   shown:                             down:          enabled:             timer  print  journal
//                                   test_go no_test test_examen rep_test examen diary examen instruction  label  mode   button
constexpr TScreenLook kInstructionLook{On,   Off,    Off,        Off,     Off,   Off,  Keep,  Off,         Off,   2,     true};
constexpr TScreenLook kGeneratingLook {Off,  Keep,   Keep,       Off,     On,    Keep, On,    On,          On,    -1,    false};
constexpr TScreenLook kTestLook       {Keep, On,     On,         Keep,    Keep,  Keep, Keep,  Keep,        Keep,  -1,    false};
constexpr TScreenLook kLeftTestLook   {Keep, Off,    Off,        Keep,    Off,   Keep, Keep,  Keep,        Off,   -1,    false};
constexpr TScreenLook kReportLook     {Keep, Keep,   Keep,       On,      Keep,  Keep, On,    Keep,        Keep,  0,     true};
constexpr TScreenLook kJournalLook    {Off,  Off,    Off,        Off,     Keep,  Keep, Keep,  On,          Off,   2,     false};
// clang-format on

// Sets the buttons, the timer label and the print mode as the screen shows them.
void ShowLook(TfrmMain& main, const TScreenLook& look) {
  const auto set = [&main](const char* name, TSet value, void (TSkSpeedButton::*apply)(bool)) {
    if (value == TSet::Keep) return;
    if (TSkSpeedButton* button = main.MainEngine->Get<TSkSpeedButton>(QLatin1String(name)))
      (button->*apply)(value == TSet::On);
  };
  set("but_test_go", look.testGo, &QWidget::setVisible);
  set("but_no_test", look.noTest, &QWidget::setVisible);
  set("but_test_examen", look.testExamen, &QWidget::setVisible);
  set("but_rep_test", look.repTest, &QWidget::setVisible);
  set("but_examen", look.examenDown, &TSkSpeedButton::SetDown);
  set("but_diary", look.diaryDown, &TSkSpeedButton::SetDown);
  set("but_examen", look.examenEnabled, &QWidget::setEnabled);
  set("but_instruction", look.instructionEnabled, &QWidget::setEnabled);
  if (look.timerLabel != TSet::Keep && main.TimerLabel)
    main.TimerLabel->setVisible(look.timerLabel == TSet::On);
  if (look.journalButton) main.UpdateJournalButton();
  if (look.printMode >= 0) main.SetPrintMode(look.printMode);
}

}  // namespace

// Marks a generation or check under way for its whole scope; a close asked for
// meanwhile happens when the last one ends.
class TfrmMain::TBusy {
public:
  explicit TBusy(TfrmMain& main) : main_(main) { ++main_.busy_; }
  ~TBusy() {
    if (--main_.busy_ > 0) return;
    // What arrived meanwhile runs after this operation, in order, before the close.
    const QStringList held = std::exchange(main_.heldCommands_, {});
    for (const QString& command : held)
      QTimer::singleShot(0, &main_, [main = &main_, command] {
        RHelpAction action;
        action.Command = command;
        main->AppCommand(action);
      });
    if (!main_.closePending_) return;
    main_.closePending_ = false;
    QTimer::singleShot(0, &main_, &QWidget::close);
  }
  TBusy(const TBusy&) = delete;
  TBusy& operator=(const TBusy&) = delete;

private:
  TfrmMain& main_;
};

TfrmMain::TfrmMain(const QString& returnProgram, QWidget* owner)
    : TSkForm(owner), ReturnProgram(returnProgram) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Тамирон"));
  resize(688, 453);
  Timer.setInterval(1000);
  connect(&Timer, &QTimer::timeout, this, &TfrmMain::TimerTimer);
  CreateActions();

  OpenPack(ResolveAppPath(QStringLiteral("interface.dat")));
  RegisterOcx(AppDir() + QStringLiteral("driver\\Flash.ocx"));
  ReadOptions(Options, Tests);
  ExamMinutes = ExamMinutesFor(Options.timer);

  MainEngine = std::make_unique<TSkStract>(this, QStringLiteral("struct_main.txt"), ProgramTypes());
  MainEngine->Build();
  MainEngine->OnHostAction = [this](RHelpAction& action) { AppCommand(action); };
  MainEngine->OnBuiltInCommand = [this](const RCommand& command, const QString& p1) {
    if (!InTest || !TakesPageAway(command, p1, *MainEngine) || MayLeaveTest()) return true;
    // The contents go on marking what is on screen: the test.
    if (TSkHtml* html = Html()) html->SyncTree(html->Viewer()->currentFile());
    return false;
  };
  new THistoryKeys(
      *this, [this](const QString& command) { MainEngine->DoCommand(command); }, kHtmlName);
  if (TSkHtml* html = MainEngine->Get<TSkHtml>(kHtmlName)) {
    html->Viewer()->setNoSelect(true);
    connect(html->Viewer(), &platform::HtmlViewer::progress, this,
            [this](platform::HtmlProgressStage, int percent) { ProgressHandler(percent); });
  }
  HtmlMenu = MainEngine->Get<TSkPopMenu>(QStringLiteral("menu_html"));
  TimerLabel = MainEngine->Get<TSkLabel>(QStringLiteral("label_timer"));
  UpdateJournalButton();
  SetPrintMode(0);
  MainEngine->CloseSplash();

  ShowInstruction();
  ProgressWindow = new TfrmProgress(this);
  // The keys that scroll the page work before any click.
  if (TSkHtml* html = Html()) html->Viewer()->setFocus();
}

TfrmMain::~TfrmMain() {
  Timer.stop();
  MainEngine.reset();
  soundWindow_.reset();
  ClosePack();
}

void TfrmMain::CreateActions() {
  for (int variant = 1; variant <= 9; ++variant) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + variant)));
    connect(action, &QAction::triggered, this, [this, variant] { ActionVariantExecute(variant); });
    addAction(action);
  }
  auto* answers = new QAction(this);
  answers->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(answers, &QAction::triggered, this, &TfrmMain::ActionSetAnversExecute);
  addAction(answers);
}

void TfrmMain::AppCommand(RHelpAction& action) {
  if (busy_ > 0) {
    heldCommands_ << action.Command;
    return;
  }
  const TSkCommand command(action.Command);
  if (command.Count() == 0) return;
  const RCommand& first = command.Items.front();
  const QString p1 = CommandParam(first.ParamList, 0);
  // No command uses the second parameter, but an open_file(...) there still asks.
  CommandParam(first.ParamList, 1);
  for (const TAppCommandRow& row : kAppCommands) {
    if (first.Name != QLatin1String(row.name)) continue;
    if (row.firstParam && p1 != QLatin1String(row.firstParam)) continue;
    if (row.leavesTest && !MayLeaveTest()) return;
    return row.perform(*this, p1);
  }
  platform::dialogs().message(first.Name);
}

bool TfrmMain::MayLeaveTest() {
  if (!InTest) return true;
  if (!ShowSkinnedQuestion(kLeaveTestQuestion)) return false;
  // The time may have run out while the question was open: then the test is in.
  if (InTest) LeaveTest();
  return true;
}

void TfrmMain::LeaveTest() {
  InTest = false;
  Timer.stop();
  ShowLook(*this, kLeftTestLook);
}

void TfrmMain::HandIn() {
  if (!InTest) return;
  TSkHtml* html = Html();
  const int unanswered =
      html ? UnansweredQuestions(HtmlAnswerControls(*html->Viewer()), Test.Questions, startTexts_) : 0;
  if (unanswered > 0 && !ShowSkinnedQuestion(HandInQuestion(unanswered))) return;
  CheckAnswers();
}

void TfrmMain::ConfirmClearJournal() {
  if (!ShowSkinnedQuestion(kClearJournalQuestion) || !MayLeaveTest()) return;
  ClearJournal();
}

void TfrmMain::ShowTest() {
  MainEngine->Activate();
  SetButtonDown("but_examen", true);
  ShowInstruction();
}

TSkHtml* TfrmMain::Html() {
  return MainEngine->Get<TSkHtml>(kHtmlName);
}

void TfrmMain::LoadTestPage(TSkHtml& html, const QString& text) {
  LoadedText = text;
  LoadedBase = AppDir() + Options.dir_test;
  html.Viewer()->loadText(LoadedText, LoadedBase);
  html.UpdateScrollBars();
  html.SyncTree(html.Viewer()->currentFile());
}

void TfrmMain::RepaintView() {
  if (TSkHtml* html = Html()) html->Viewer()->update();
}

void TfrmMain::EnableButton(const char* name, bool enabled) {
  if (TSkSpeedButton* button = MainEngine->Get<TSkSpeedButton>(QLatin1String(name)))
    button->setEnabled(enabled);
}

void TfrmMain::SetButtonDown(const char* name, bool down) {
  if (TSkSpeedButton* button = MainEngine->Get<TSkSpeedButton>(QLatin1String(name))) button->SetDown(down);
}

void TfrmMain::HideTitle() {
  TSkLabel* title = MainEngine->Get<TSkLabel>(QStringLiteral("label_title"));
  if (!title) return;
  title->hide();
  title->SetFullCaption(QString());
}

void TfrmMain::UpdateJournalButton() {
  EnableButton("but_diary", JournalExists(Options.dir_journal));
}

void TfrmMain::SetPrintMode(int mode) {
  PrintMode = mode;
  EnableButton("but_print", mode != 0);
}

void TfrmMain::ShowInstruction() {
  InTest = false;
  TSkHtml* html = Html();
  if (html) html->Viewer()->setContextMenu(nullptr);
  Timer.stop();
  HideTitle();
  ShowLook(*this, kInstructionLook);
  if (html) html->LoadPage(Options.before_test);
}

void TfrmMain::StartProgress() {
  ProgressWindow->SetPosition(0);
  ProgressWindow->show();
  // Once, so that the window is on the screen before the work starts.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  ProgressPainted.invalidate();
  ProgressStep();
}

// The progress window alone is painted, at most every 50 ms: a test page of many
// controls waits in the main window until the work is done.
void TfrmMain::ProgressStep() {
  constexpr qint64 kPaintEveryMs = 50;
  if (!ProgressWindow) return;
  if (ProgressPainted.isValid() && ProgressPainted.elapsed() < kPaintEveryMs) return;
  ProgressPainted.start();
  ProgressWindow->repaint();
}

void TfrmMain::ProgressHandler(int percent) {
  if (!ProgressWindow) return;
  ProgressWindow->SetPosition(percent);
  ProgressStep();
}

void TfrmMain::GenerateTest() {
  const TBusy busy(*this);
  // Stopped before any event runs: the old exam's last tick would check the old test.
  Timer.stop();
  InTest = true;
  StartProgress();
  SecondsLeft = ExamMinutes * 60 + 1;
  TimerTimer();
  HideTitle();
  ShowLook(*this, kGeneratingLook);
  TSkHtml* html = Html();
  if (html) html->Viewer()->setNoSelect(true);

  Test.GenerateTest(VariantMode ? VariantNo : 0, [this] { ProgressStep(); });
  VariantMode = false;
  if (html) LoadTestPage(*html, Test.TestPage.Text());
  Timer.start();
  ProgressWindow->hide();
  if (html) {
    UncheckRadioButtons(*html->Viewer());
    startTexts_ = DropDownTexts(HtmlAnswerControls(*html->Viewer()));
  }
  ShowLook(*this, kTestLook);
  if (html) {
    html->SetPagePos(0);
    html->UpdateScrollBars();
  }
}

void TfrmMain::TimerTimer() {
  --SecondsLeft;
  if (SecondsLeft != 0) {
    if (TimerLabel) TimerLabel->SetFullCaption(FormatSeconds(SecondsLeft));
    return;
  }
  if (!InTest) return;
  // Handed in without asking: there is no time left to answer anything.
  CheckAnswers();
  ShowSkinnedMessage(kTimeOutMessage);
}

void TfrmMain::CheckAnswers() {
  // Only a test on screen that has not been checked yet is checked.
  if (!InTest) return;
  const TBusy busy(*this);
  InTest = false;
  Timer.stop();
  StartProgress();
  ShowLook(*this, kLeftTestLook);

  TSkHtml* html = Html();
  const TAnswerControls controls = html ? HtmlAnswerControls(*html->Viewer()) : TAnswerControls();
  TCheckResult result = ::CheckAnswers(Test.ReportPage.Text(), controls, Test.Questions, Options,
                                       Test.FieldIds, Test.FieldAnswers, [this] { ProgressStep(); });
  const QString taken = FormatSeconds(ExamMinutes * 60 - SecondsLeft);
  FillResultTags(result.Page, result.Score, taken);
  if (html) {
    LoadTestPage(*html, result.Page);
    html->SetPagePos(0);
    html->UpdateScrollBars();
    html->Viewer()->repaint();
  }
  AddJournalRow(Options.dir_journal, JournalRow(result.Score.Correct(), result.Score.Total(),
                                                result.Score.Grade(), QDate::currentDate(), taken));

  ShowLook(*this, kReportLook);
  ProgressWindow->hide();
}

void TfrmMain::ShowJournal() {
  InTest = false;
  Timer.stop();
  TSkHtml* html = Html();
  if (html) html->Viewer()->setContextMenu(HtmlMenu);
  HideTitle();
  if (html) html->Viewer()->setNoSelect(true);
  ShowLook(*this, kJournalLook);
  const std::optional<QStringList> lines = JournalPageLines(Options.dir_journal);
  if (!html || !lines) return;
  LoadedText = lines->join(QStringLiteral("\r\n"));
  LoadedBase.clear();
  html->LoadLines(*lines);
  html->SyncTree(html->Viewer()->currentFile());
}

void TfrmMain::ClearJournal() {
  ::ClearJournal(Options.dir_journal);
  ShowJournal();
}

void TfrmMain::ActionVariantExecute(int variant) {
  if (!MayLeaveTest()) return;
  VariantMode = true;
  VariantNo = variant;
  GenerateTest();
}

void TfrmMain::ActionSetAnversExecute() {
  if (!InTest) return;
  if (TSkHtml* html = Html())
    FillRightAnswers(HtmlAnswerControls(*html->Viewer()), Test.FieldIds, Test.FieldAnswers);
}

void TfrmMain::PlaySound(const QString& file) {
  const int listens = ListenCounts.ListensLeft(file);
  if (listens == 0)
    return platform::dialogs().warning(QStringLiteral("Количество прослушиваний закончилось"));
  TfrmSound& sound = SoundWindow();
  sound.FileName = AppDir() + file;
  sound.ListensLeft = listens;
  sound.ShowListens();
  sound.ShowModal();
  ListenCounts.Store(file, sound.ListensLeft);
}

TfrmSound& TfrmMain::SoundWindow() {
  if (!soundWindow_) soundWindow_ = std::make_unique<TfrmSound>(this);
  return *soundWindow_;
}

void TfrmMain::ShowReading(const QString& file) {
  const QPointer<TfrmFORM> form = new TfrmFORM(this);
  {
    TSkStract engine(form, QStringLiteral("struct_read.txt"), ProgramTypes());
    engine.Build();
    TSkHtml* html = engine.Get<TSkHtml>(kHtmlName);
    if (html && html->LoadPage(file)) {
      html->UpdateScrollBars();
      // Wider until the page fits, but never wider than the screen.
      const int widest = form->screen()->availableGeometry().width();
      while (html->Viewer()->horizontalRange().largeStep < html->Viewer()->horizontalRange().maximum - 20 &&
             form->width() + 5 <= widest) {
        form->resize(form->width() + 5, form->height());
        // A hidden window gets no resize events: lay it out now so the view follows.
        form->Arrange();
        html->UpdateScrollBars();
      }
      form->ShowModal();
    }
  }
  delete form.data();
}

void TfrmMain::PrintPage() {
  if (PrintMode != 2) return;
  if (TSkHtml* html = Html()) PrintHtml(*html->Viewer());
}

void TfrmMain::ShowMain() {
  ShellOpen(ReturnProgram, FormPlacement(this), QStringLiteral("open"));
  close();
}

void TfrmMain::FormActivate() {
  if (!MovedUp) {
    move(x(), y() - 11);
    MovedUp = true;
  }
  Activated = true;
}

void TfrmMain::changeEvent(QEvent* event) {
  TSkForm::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  TSkForm::resizeEvent(event);
  if (!Activated || !MainEngine) return;
  if (TSkHtml* html = MainEngine->Find<TSkHtml>(kHtmlName)) html->Viewer()->update();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (busy_ > 0) {
    closePending_ = true;
    event->ignore();
    return;
  }
  if (!MayLeaveTest()) return event->ignore();
  TSkForm::closeEvent(event);
}
