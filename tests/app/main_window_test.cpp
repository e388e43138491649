// The main window on the demo textbook: its screens, commands, keys, exam clock,
// listening, reading and the journal rows its checks write.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

#include "AppTestPrinters.h"
#include "DemoMainWindow.h"
#include "TestSupport.h"
#include "app/Journal.h"
#include "app/uMain.h"
#include "app/uProgress.h"
#include "app/uSound.h"
#include "controls/skHTML.h"
#include "controls/skLabel.h"
#include "controls/skSpButton.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Printer.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"

namespace {

using Kind = platform::RecordingDialogs::Kind;

class MainWindowTest : public app_test::DemoMainWindow {
protected:
  void Command(const QString& text) { main->MainEngine->DoCommand(text); }
  TSkSpeedButton& Button(const QString& name) { return *main->MainEngine->Get<TSkSpeedButton>(name); }
  bool Shown(const QString& name) { return !Button(name).isHidden(); }
  platform::HtmlViewer& Viewer() { return *main->MainEngine->Get<TSkHtml>(QStringLiteral("html"))->Viewer(); }
  QString JournalText() {
    QFile file(JournalFile(main->Options.dir_journal));
    return file.open(QIODevice::ReadOnly) ? platform::decodeCp1251(file.readAll()) : QString();
  }
  // A page in the program's own data folder, which the shell may read besides the textbook.
  static QString WriteOwnFile(const QString& name, const QByteArray& bytes) {
    const QString path = platform::programDataFolder() + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
  }
  // Every radio button of the test page set to its right answer, nothing else.
  void ChooseRightOptions() {
    for (const auto& control : Viewer().formControls())
      if (control->type() == "radio") control->setChecked(control->attribute("need") == "1");
  }

  QStringList modalForms;  // the windows shown modally, by caption
  TSkScopedModalRunner modals{[this](TSkForm& form) {
    modalForms << form.windowTitle();
    form.close();
  }};
};

TEST_F(MainWindowTest, EveryScreenSetsTheButtonsOfItsRow) {
  struct Screen {
    const char* command;
    bool inTest, timer, timerLabel, testGo, noTest, testExamen, repTest, examenDown, instructionEnabled;
    int printMode;
    const char* page;  // a text the page shows
  };
  const Screen screens[] = {
      {"test_go", false, false, false, true, false, false, false, false, false, 2, "Добро пожаловать"},
      {"go_examen", true, true, true, false, true, true, false, true, true, 2, "Часть А"},
      {"test_examen", false, false, false, false, false, false, true, false, true, 0, "Ответы на вопросы"},
      {"go_diary", false, false, false, false, false, false, false, false, true, 2, "Журнал результатов"},
      {"act_instruction", false, false, false, true, false, false, false, false, false, 2,
       "Добро пожаловать"},
  };
  for (const Screen& s : screens) {
    Command(s.command);
    SCOPED_TRACE(s.command);
    EXPECT_EQ(main->InTest, s.inTest);
    EXPECT_EQ(main->Timer.isActive(), s.timer);
    EXPECT_EQ(!main->TimerLabel->isHidden(), s.timerLabel);
    EXPECT_EQ(Shown("but_test_go"), s.testGo);
    EXPECT_EQ(Shown("but_no_test"), s.noTest);
    EXPECT_EQ(Shown("but_test_examen"), s.testExamen);
    EXPECT_EQ(Shown("but_rep_test"), s.repTest);
    EXPECT_EQ(Button("but_examen").Down(), s.examenDown);
    EXPECT_EQ(Button("but_instruction").isEnabled(), s.instructionEnabled);
    EXPECT_EQ(main->PrintMode, s.printMode);
    EXPECT_EQ(Button("but_print").isEnabled(), s.printMode != 0);
    EXPECT_TRUE(main->MainEngine->Get<TSkLabel>("label_title")->isHidden());
    if (Shown("but_test_go"))
      EXPECT_TRUE(Viewer().currentFile().endsWith("instruction.htm"));
    else
      EXPECT_TRUE(main->LoadedText.contains(s.page));
  }
  EXPECT_TRUE(Viewer().currentFile().endsWith("instruction.htm"));
  EXPECT_TRUE(Button("but_diary").isEnabled());  // the check made a journal
}

TEST_F(MainWindowTest, TheJournalScreenGetsTheJournalMenu) {
  Command("go_diary");
  EXPECT_EQ(Viewer().contextMenu(), main->HtmlMenu.data());
  Command("test_go");
  EXPECT_EQ(Viewer().contextMenu(), nullptr);
}

TEST_F(MainWindowTest, StartsOnTheInstructionPageWithoutAMessage) {
  EXPECT_TRUE(Viewer().currentFile().endsWith("instruction.htm"));
  EXPECT_TRUE(dialogs->allMessages().isEmpty()) << dialogs->allMessages().join("; ").toStdString();
}

// Each row of the command table reaches its own operation and nothing else.
TEST_F(MainWindowTest, EachApplicationCommandReachesItsOperation) {
  struct Row {
    const char* before;  // a command that sets the screen up first, or null
    const char* command;
    std::function<void()> expect;
  };
  const Row rows[] = {
      {nullptr, "resize_form*640*480",
       [&] {
         EXPECT_TRUE(Viewer().currentFile().endsWith("instruction.htm"));
         EXPECT_TRUE(dialogs->allMessages().isEmpty());
       }},
      {nullptr, "go_examen", [&] { EXPECT_TRUE(main->InTest); }},
      {"go_examen", "act_instruction",
       [&] {
         EXPECT_FALSE(main->InTest);
         EXPECT_TRUE(Shown("but_test_go"));
       }},
      {"go_examen", "goto*2",
       [&] {
         EXPECT_FALSE(main->InTest);
         EXPECT_FALSE(Button("but_examen").Down());
         EXPECT_TRUE(Viewer().currentFile().endsWith("instruction.htm"));
       }},
      {"go_examen", "goto*1",
       [&] {
         EXPECT_TRUE(main->InTest);
         EXPECT_EQ(dialogs->texts(Kind::Message), QStringList{"goto"});
       }},
      {nullptr, "play*test\\volga.wav", [&] { EXPECT_EQ(modalForms.size(), 1); }},
      {"go_examen", "clear_diary",
       [&] {
         EXPECT_FALSE(main->InTest);
         EXPECT_TRUE(main->LoadedText.contains("Журнал результатов"));
         EXPECT_TRUE(QFile::exists(JournalFile(main->Options.dir_journal)));
       }},
      {nullptr, "read*test\\read_volga.htm", [&] { EXPECT_EQ(modalForms, QStringList{"Текст для чтения"}); }},
      {nullptr, "go_diary", [&] { EXPECT_TRUE(main->LoadedText.contains("Журнал результатов")); }},
      {nullptr, "print", [&] { EXPECT_EQ(dialogs->texts(Kind::Print).size(), 1); }},
      {"go_examen", "test_examen",
       [&] {
         EXPECT_FALSE(main->InTest);
         EXPECT_TRUE(Shown("but_rep_test"));
         EXPECT_TRUE(JournalText().contains("<tr align=\"center\">"));
       }},
      {nullptr, "test_rep", [&] { EXPECT_TRUE(main->InTest); }},
      {"go_diary", "test_go", [&] { EXPECT_TRUE(Viewer().currentFile().endsWith("instruction.htm")); }},
      {"go_examen", "show_test",
       [&] {
         EXPECT_FALSE(main->InTest);
         EXPECT_TRUE(Shown("but_test_go"));
       }},
      {nullptr, "no_such_command*1",
       [&] { EXPECT_EQ(dialogs->texts(Kind::Message), QStringList{"no_such_command"}); }},
      {nullptr, "show_main",
       [&] {
         EXPECT_EQ(shell->calls.size(), 1u);
         EXPECT_FALSE(main->isVisible());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    main = std::make_unique<TfrmMain>(QStringLiteral("/opt/launcher"));
    main->show();
    if (row.before) Command(row.before);
    dialogs->shown.clear();
    shell->calls.clear();
    modalForms.clear();
    Command(row.command);
    row.expect();
  }
}

TEST_F(MainWindowTest, GotoTwoIsShowTestAndOtherCommandsShowTheirName) {
  Command("go_examen");
  Command("goto*2");
  EXPECT_FALSE(main->InTest);
  EXPECT_TRUE(Shown("but_test_go"));
  Command("goto*1");
  Command("no_such_command*x");
  EXPECT_EQ(dialogs->texts(Kind::Message), (QStringList{"goto", "no_such_command"}));
}

// Both of the first two parameters are read, so a file is asked for in either place.
TEST_F(MainWindowTest, TheHostReadsTheFirstTwoParametersOfItsCommand) {
  dialogs->openFileAnswers = {"", ""};
  RHelpAction action;
  action.Command = "play*open_file(.wav)*open_file(.txt)";
  main->AppCommand(action);
  EXPECT_EQ(dialogs->texts(Kind::OpenFile), (QStringList{"*.wav", "*.txt"}));
}

TEST_F(MainWindowTest, OnlyTheFirstCommandOfTheStringIsPerformed) {
  Command("play*test\\volga.wav//go_diary");
  EXPECT_EQ(modalForms.size(), 1);
  EXPECT_TRUE(Viewer().currentFile().endsWith("instruction.htm"));
}

TEST_F(MainWindowTest, ANewTestIsDrawnAfterACheck) {
  Command("go_examen");
  Command("test_examen");
  Command("test_rep");
  EXPECT_TRUE(main->InTest);
  EXPECT_TRUE(main->LoadedText.contains("Часть А. Выберите"));
  EXPECT_FALSE(main->LoadedText.contains("true.gif"));
}

TEST_F(MainWindowTest, ACheckWithoutATestOnScreenDoesNothing) {
  Command("test_examen");
  Command("go_examen");
  Command("test_examen");
  Command("test_examen");
  EXPECT_EQ(JournalText().count("<tr align=\"center\">"), 1);
}

TEST_F(MainWindowTest, ControlDigitsMakeAFixedVariantAndControlOFillsTheAnswers) {
  QApplication::setActiveWindow(main.get());
  QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_FALSE(main->InTest);
  QTest::keyClick(main.get(), Qt::Key_2, Qt::ControlModifier);
  ASSERT_TRUE(main->InTest);
  EXPECT_FALSE(main->VariantMode);
  // Every question of variant 2 of each file, and none of the others.
  for (const char* question : {"Какую линию на глобусе", "В какое море впадает Волга", "Куда указывает",
                               "Какому расстоянию на местности", "Чем на карте изображают реки",
                               "Как называют место впадения", "Как в древности называли Волгу"})
    EXPECT_TRUE(main->LoadedText.contains(question)) << question;
  EXPECT_FALSE(main->LoadedText.contains("третья по счёту"));

  QApplication::setActiveWindow(main.get());
  QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
  Command("test_examen");
  EXPECT_TRUE(JournalText().contains("<td>7/7</td> <td>5</td>")) << JournalText().toStdString();
}

TEST_F(MainWindowTest, ControlFiveOnTheInstructionPageAsksForVariantFive) {
  // The demo's files have variants 1 to 3 only: variant 5 gives a test without questions.
  QApplication::setActiveWindow(main.get());
  QTest::keyClick(main.get(), Qt::Key_5, Qt::ControlModifier);
  EXPECT_TRUE(main->InTest);
  EXPECT_EQ(main->VariantNo, 5);
  EXPECT_FALSE(main->VariantMode);
  EXPECT_TRUE(Viewer().formControls().empty());
  EXPECT_FALSE(main->LoadedText.contains("Часть"));
}

TEST_F(MainWindowTest, ControlOOutsideATestChangesNothing) {
  Command("go_examen");
  Command("test_examen");
  const QString report = main->LoadedText;
  QApplication::setActiveWindow(main.get());
  QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(main->LoadedText, report);
  EXPECT_FALSE(main->InTest);
  EXPECT_TRUE(dialogs->allMessages().isEmpty());
}

TEST_F(MainWindowTest, TheReportMarksWrongAndEmptyAnswers) {
  main->ActionVariantExecute(1);
  ChooseRightOptions();
  for (const auto& control : Viewer().formControls()) {
    if (control->attribute("id") == "sel_lake") control->setText("Ладожское");
    if (control->type() == "text" &&
        main->Test.FieldAnswers.at(main->Test.FieldIds.indexOf(control->attribute("id"))) == "исток")
      control->setText("Исток ");
  }
  Command("test_examen");
  const QString report = main->LoadedText;
  EXPECT_TRUE(report.contains("false.gif\" width=\"18\" height=\"18\"> Ладожское<br><img src=\""))
      << report.toStdString();
  EXPECT_TRUE(report.contains("true.gif\" width=\"18\" height=\"18\"> Исток "));
  // The planets were left empty: the default text, marked wrong, then the right answer.
  EXPECT_TRUE(report.contains("false.gif\" width=\"18\" height=\"18\"> (нет ответа)"));
  EXPECT_TRUE(report.contains("> Юпитер,Сатурн,Уран,Нептун"));
  // Four radio buttons and one typed answer right, the drop-down and one typed answer
  // wrong, out of the seven questions of variant 1.
  EXPECT_TRUE(JournalText().contains("<td>5/7</td>")) << JournalText().toStdString();
}

TEST_F(MainWindowTest, TheClockCountsDownAndChecksWhenTimeRunsOut) {
  Command("go_examen");
  EXPECT_EQ(main->TimerLabel->FullCaption, "00:20:00");
  main->TimerTimer();
  EXPECT_EQ(main->TimerLabel->FullCaption, "00:19:59");
  for (int i = 0; i < 89; ++i) main->TimerTimer();
  Command("test_examen");
  EXPECT_TRUE(JournalText().contains("<td>00:01:30</td>"));

  Command("test_rep");
  while (main->Timer.isActive()) main->TimerTimer();
  EXPECT_FALSE(main->InTest);
  EXPECT_TRUE(Shown("but_rep_test"));
  EXPECT_TRUE(main->TimerLabel->isHidden());
  EXPECT_TRUE(JournalText().contains("<td>00:20:00</td>"));
  EXPECT_EQ(JournalText().count("<tr align=\"center\">"), 2);
}

// A new test asked for in the exam's last second: the old exam's tick, due while the
// progress window is painted, must not check the old test behind the new one.
TEST_F(MainWindowTest, ANewTestInTheLastSecondIsNotCheckedByTheOldClock) {
  Command("go_examen");
  main->SecondsLeft = 1;
  main->Timer.setInterval(0);  // the tick is due as soon as events run
  main->ActionVariantExecute(1);
  EXPECT_TRUE(main->InTest);
  EXPECT_FALSE(QFile::exists(JournalFile(main->Options.dir_journal)));
  EXPECT_EQ(main->TimerLabel->FullCaption, "00:20:00");
  EXPECT_TRUE(Shown("but_test_examen"));
  Command("test_examen");
  EXPECT_EQ(JournalText().count("<tr align=\"center\">"), 1);
}

TEST_F(MainWindowTest, ASoundMayBeHeardTwiceInARun) {
  main->SoundWindow().SoundOutputPresent = [] { return true; };
  // The runner presses play in the sound window, or closes it untouched.
  bool press = false;
  QStringList labels;
  const TSkScopedModalRunner player([&](TSkForm& form) {
    auto& sound = static_cast<TfrmSound&>(form);
    labels << sound.Engine().Get<TSkLabel>("label_sound")->FullCaption;
    if (press) sound.Engine().Get<TSkSpeedButton>("but_play")->click();
    form.close();
  });
  main->PlaySound("test\\volga.wav");  // closed without playing: nothing spent
  press = true;
  main->PlaySound("test\\volga.wav");
  main->PlaySound("TEST\\VOLGA.WAV");
  main->PlaySound("test\\volga.wav");
  EXPECT_EQ(labels, (QStringList{"Можно прослушать ещё 2 раза", "Можно прослушать ещё 2 раза",
                                 "Можно прослушать ещё 1 раз"}));
  EXPECT_EQ(dialogs->texts(Kind::Warning), QStringList{"Количество прослушиваний закончилось"});
  EXPECT_TRUE(main->SoundWindow().Player.source().toLocalFile().endsWith("test/volga.wav"));
}

TEST_F(MainWindowTest, AMissingSoundIsReportedAndKeepsTheWindowOpen) {
  main->SoundWindow().SoundOutputPresent = [] { return true; };
  bool closedByPlay = true;
  const TSkScopedModalRunner player([&](TSkForm& form) {
    form.show();
    static_cast<TfrmSound&>(form).Engine().Get<TSkSpeedButton>("but_play")->click();
    closedByPlay = !form.isVisible();
    form.close();
  });
  main->PlaySound("test\\missing.wav");
  EXPECT_FALSE(closedByPlay);
  EXPECT_EQ(dialogs->texts(Kind::Failure).size(), 1);
  EXPECT_EQ(main->ListenCounts.ListensLeft("test\\missing.wav"), 1);
}

TEST_F(MainWindowTest, AReadingWindowShowsThePageAndWidensOnlyUpToTheScreen) {
  int width = 0;
  QString page;
  const TSkScopedModalRunner reader([&](TSkForm& form) {
    width = form.width();
    page = form.findChild<TSkHtml*>("html")->Viewer()->currentFile();
    form.close();
  });
  Command("read*test\\read_volga.htm");
  EXPECT_TRUE(page.endsWith("read_volga.htm"));
  EXPECT_GE(width, 560);
  EXPECT_LE(width, main->screen()->availableGeometry().width());
  Command("read*test\\nothing.htm");
  EXPECT_EQ(dialogs->texts(Kind::Failure).size(), 1);
  EXPECT_EQ(page.count("read_volga"), 1);
}

TEST_F(MainWindowTest, AReadingTextOutsideTheTextbookIsNotShown) {
  // The demo's folder lies in content/, beside the build's own CMakeLists.txt.
  const QString beside = QDir(platform::programFolder() + "..").absoluteFilePath("CMakeLists.txt");
  ASSERT_TRUE(QFile::exists(beside));
  for (const QString& name : {QString("..\\CMakeLists.txt"), QString("../CMakeLists.txt"),
                              QString("test\\..\\..\\CMakeLists.txt"), beside}) {
    SCOPED_TRACE(name.toStdString());
    dialogs->shown.clear();
    modalForms.clear();
    Command("read*" + name);
    EXPECT_TRUE(modalForms.isEmpty());
    EXPECT_EQ(dialogs->texts(Kind::Failure).size(), 1);
  }
}

TEST_F(MainWindowTest, AReadingPageThatNeverFitsStopsWideningAtTheScreen) {
  const QString wide = WriteOwnFile(
      "wide.htm", testing_support::cp1251Lines(
                      "<html><body><table width=\"6000\"><tr><td>Волга</td></tr></table></body></html>"));
  int width = 0;
  const TSkScopedModalRunner reader([&](TSkForm& form) {
    width = form.width();
    form.close();
  });
  main->ShowReading(wide);
  EXPECT_GT(width, 560);
  EXPECT_LE(width, main->screen()->availableGeometry().width());
}

TEST_F(MainWindowTest, AReadingWindowWidensJustUntilItsPageFits) {
  const QString page = WriteOwnFile(
      "table.htm",
      testing_support::cp1251Lines("<html><body style=\"margin:0\"><table "
                                   "width=\"700\"><tr><td>Волга</td></tr></table></body></html>"));
  int width = 0, viewWidth = 0;
  const TSkScopedModalRunner reader([&](TSkForm& form) {
    width = form.width();
    viewWidth = form.findChild<TSkHtml*>("html")->Viewer()->width();
    form.close();
  });
  main->ShowReading(page);
  EXPECT_GE(viewWidth, 700 - 20);
  EXPECT_LT(width, 700 + 200) << "the window kept growing after its page fitted";
}

TEST_F(MainWindowTest, PrintingWorksOnlyWherePrintModeAllowsIt) {
  Command("go_examen");
  Command("test_examen");
  Command("print");
  EXPECT_TRUE(dialogs->texts(Kind::Print).isEmpty());
  Command("go_diary");
  Command("print");
  EXPECT_EQ(dialogs->texts(Kind::Print).size(), 1);
}

TEST_F(MainWindowTest, ShowMainStartsTheReturnProgramWithTheGeometryAndCloses) {
  main->setGeometry(120, 80, 900, 600);
  Command("show_main");
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].file, "/opt/launcher");
  EXPECT_EQ(shell->calls[0].params, "0#120#80#900#600");
  EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, ClosingDuringAGenerationWaitsForItsEnd) {
  QTimer::singleShot(0, main.get(), &QWidget::close);
  Command("go_examen");
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->InTest);
  QApplication::processEvents();
  EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, ClosingDuringACheckWaitsForTheJournalRow) {
  Command("go_examen");
  QTimer::singleShot(0, main.get(), &QWidget::close);
  Command("test_examen");
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(JournalText().count("<tr align=\"center\">"), 1);
  QApplication::processEvents();
  EXPECT_FALSE(main->isVisible());
}

// A command raised while the operation lets events run is performed after it, and a
// check asked for during a check finds nothing left to check.
TEST_F(MainWindowTest, CommandsDuringAnOperationWaitForItsEnd) {
  QTimer::singleShot(0, main.get(), [this] { Command("go_diary"); });
  Command("go_examen");
  EXPECT_TRUE(main->InTest);
  EXPECT_TRUE(main->LoadedText.contains("Часть А"));
  QApplication::processEvents();
  EXPECT_TRUE(main->LoadedText.contains("Журнал результатов"));

  Command("go_examen");
  QTimer::singleShot(0, main.get(), [this] { Command("test_examen"); });
  Command("test_examen");
  QApplication::processEvents();
  EXPECT_EQ(JournalText().count("<tr align=\"center\">"), 1);
  EXPECT_TRUE(Shown("but_rep_test"));
}

TEST_F(MainWindowTest, TheProgressWindowIsShownWhileGeneratingAndChecking) {
  QList<bool> shownMeanwhile;
  const auto look = [&] { shownMeanwhile << main->ProgressWindow->isVisible(); };
  EXPECT_FALSE(main->ProgressWindow->isVisible());
  QTimer::singleShot(0, main.get(), look);
  Command("go_examen");
  EXPECT_FALSE(main->ProgressWindow->isVisible());
  QTimer::singleShot(0, main.get(), look);
  Command("test_examen");
  EXPECT_FALSE(main->ProgressWindow->isVisible());
  EXPECT_EQ(shownMeanwhile, (QList<bool>{true, true}));
}

// Closing the window, by its frame or by "form_close" that ends the program, asks
// too while a test runs.
TEST_F(MainWindowTest, ClosingDuringATestAsksFirst) {
  const std::function<void()> closings[] = {[&] { main->close(); }, [&] { Command("form_close"); }};
  for (const auto& closing : closings) {
    main = std::make_unique<TfrmMain>(QStringLiteral("/opt/launcher"));
    main->show();
    Command("go_examen");
    dialogs->shown.clear();
    dialogs->questionAnswers = {false};
    closing();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->InTest);
    EXPECT_TRUE(main->Timer.isActive());
    EXPECT_TRUE(shell->calls.empty());
    closing();
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(dialogs->texts(Kind::Question).size(), 2);
    EXPECT_FALSE(QFile::exists(JournalFile(main->Options.dir_journal)));
  }
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].what, "quit");
}

// The page has the keyboard from the start: PgDn and the arrows scroll it at once.
TEST_F(MainWindowTest, ThePageHasTheKeyboardAtStartUp) {
  QApplication::setActiveWindow(main.get());
  ASSERT_EQ(QApplication::focusWidget(), &Viewer());
  ASSERT_GT(Viewer().verticalRange().maximum, 0) << "the instruction page fits without scrolling";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  const int paged = Viewer().verticalPosition();
  EXPECT_GT(paged, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_LT(Viewer().verticalPosition(), paged);
}

// The window list names the program once (the platform adds the program's name to a
// window's own caption), and no window is captioned in English.
TEST_F(MainWindowTest, WindowsAreCaptionedInRussianAndNameTheProgramOnce) {
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Тамирон");
  EXPECT_FALSE(main->windowTitle().contains("Тамирон")) << main->windowTitle().toStdString();
  EXPECT_FALSE(main->windowTitle().isEmpty());
  EXPECT_EQ(main->ProgressWindow->windowTitle(), "Обработка теста");
}

TEST_F(MainWindowTest, TheWindowMovesUpOnlyAtItsFirstActivation) {
  TfrmMain other;
  other.move(100, 200);
  other.show();
  QApplication::setActiveWindow(&other);
  EXPECT_TRUE(other.Activated);
  EXPECT_EQ(other.y(), 189);
  QApplication::setActiveWindow(main.get());
  QApplication::setActiveWindow(&other);
  EXPECT_EQ(other.y(), 189);
}

TEST_F(MainWindowTest, ClearingTheJournalStartsItAfresh) {
  Command("go_examen");
  Command("test_examen");
  Command("clear_diary");
  EXPECT_FALSE(JournalText().contains("<tr align=\"center\">"));
  EXPECT_TRUE(main->LoadedText.contains("Журнал результатов"));
}

TEST(ProgressWindow, WithoutItsLabelTheWindowStillWorks) {
  QTemporaryDir book;
  testing_support::writeFile(book, "struct_progress.txt",
                             testing_support::cp1251Lines("[f]\ntype=form\n[progress]\n"
                                                          "type=progress_bar\n"));
  platform::setProgramFolder(book.path());
  platform::ScopedRecordingDialogs dialogs;
  {
    TfrmProgress window(nullptr);
    window.Engine().DoCommand("resize_form*1*2");
    window.show();
    window.RepaintLabel();
    window.SetPosition(40);
    QTest::qWait(50);
    window.close();
    EXPECT_FALSE(window.isVisible());
  }
  platform::setProgramFolder(QString());
  EXPECT_TRUE(dialogs->allMessages().isEmpty()) << dialogs->allMessages().join("; ").toStdString();
}

}  // namespace
