// The secondary windows of the demo textbook as the pupil sees them: the sound window,
// the reading window, the progress window and the message box. Each is shown, grabbed
// and saved as a PNG beside the test program, so that it can be looked at. Under Xvfb:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" build/bin/windows_look_test
#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "DemoMainWindow.h"
#include "TestSupport.h"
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
#include "types/Messages.h"

namespace {

// A modal runner is handed the window before it is shown.
QImage pictureOf(QWidget& window) {
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(50);
  // On a real display, what the screen shows; offscreen, what the window paints.
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    return window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height()).toImage();
  return window.grab().toImage();
}

void save(const QImage& picture, const QString& name) {
  picture.save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
}

// The picture of `widget` within the window's picture.
QImage partOf(const QImage& picture, QWidget& window, QWidget& widget) {
  return picture.copy(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
}

// Dark pixels: the strokes of text on a light ground.
int darkPixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y).lightness() < 100) ++count;
  return count;
}

class WindowsLookTest : public app_test::DemoMainWindow {};

TEST_F(WindowsLookTest, TheSoundWindowTellsTheListensLeftAndOffersThePlayButton) {
  struct Case {
    int listens;
    const char* text;
    bool playEnabled;
    const char* file;
  } const cases[] = {
      {2, "Можно прослушать ещё 2 раза", true, "sound_2.png"},
      {1, "Можно прослушать ещё 1 раз", true, "sound_1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listens);
    QImage picture;
    TSkScopedModalRunner grab([&](TSkForm& form) {
      picture = pictureOf(form);
      form.close();
    });
    for (int i = 2; i > c.listens; --i) main->ListenCounts.Store(QStringLiteral("test\\volga.wav"), i - 1);
    main->PlaySound(QStringLiteral("test\\volga.wav"));
    save(picture, QString::fromLatin1(c.file));

    TfrmSound& sound = main->SoundWindow();
    TSkLabel& label = *sound.Engine().Get<TSkLabel>(QStringLiteral("label_sound"));
    TSkSpeedButton& play = *sound.Engine().Get<TSkSpeedButton>(QStringLiteral("but_play"));
    EXPECT_EQ(label.text(), QString::fromUtf8(c.text));
    EXPECT_EQ(play.isEnabled(), c.playEnabled);
    ASSERT_EQ(picture.size(), sound.size());
    // The whole sentence is painted, not cut at the label's edge.
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
    EXPECT_GT(darkPixels(partOf(picture, sound, label)), 60);
    // The button's green fills its whole height, not a strip inside toolbar margins.
    const QImage button = partOf(picture, sound, play);
    int greenRows = 0;
    for (int y = 0; y < button.height(); ++y) {
      const QColor pixel = button.pixelColor(button.width() - 8, y);
      if (pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 20) ++greenRows;
    }
    EXPECT_GE(greenRows, button.height() - 4) << button.height();
  }
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(WindowsLookTest, TheReadingWindowShowsTheWholeTextWithoutASideScroll) {
  QImage picture;
  QSize size;
  bool sideScroll = true;
  QString text;
  TSkScopedModalRunner grab([&](TSkForm& form) {
    picture = pictureOf(form);
    size = form.size();
    TSkHtml* html = form.findChild<TSkHtml*>();
    ASSERT_NE(html, nullptr);
    platform::HtmlViewer& viewer = *html->Viewer();
    const auto range = viewer.horizontalRange();
    sideScroll = range.largeStep < range.maximum - 20;
    viewer.selectAll();
    text = viewer.selectedText();
    viewer.clearSelection();
    form.close();
  });
  main->ShowReading(QStringLiteral("test\\read_volga.htm"));
  save(picture, QStringLiteral("reading.png"));

  EXPECT_TRUE(dialogs->shown.empty());
  EXPECT_FALSE(sideScroll);
  EXPECT_TRUE(text.contains(QStringLiteral("Волга"))) << text.toStdString();
  ASSERT_FALSE(picture.isNull());
  // The page fits long before the window reaches the screen's edge.
  EXPECT_LT(size.width(), main->screen()->availableGeometry().width() - 100) << size.width();
  EXPECT_GT(darkPixels(picture), 2000);
}

TEST_F(WindowsLookTest, TheProgressWindowShowsItsMessageAndTheBar) {
  TfrmProgress& progress = *main->ProgressWindow;
  progress.SetPosition(40);
  progress.show();
  const QImage picture = pictureOf(progress);
  save(picture, QStringLiteral("progress.png"));
  progress.hide();

  TSkLabel& label = *progress.Engine().Get<TSkLabel>(QStringLiteral("label_massage"));
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
  EXPECT_GT(darkPixels(partOf(picture, progress, label)), 60);
  EXPECT_TRUE(label.geometry().bottom() < progress.height());
}

TEST_F(WindowsLookTest, TheSkinnedMessageBoxShowsItsTextAndTheOkButton) {
  QImage picture;
  QString shown;
  int labelDark = 0;
  TSkScopedModalRunner grab([&](TSkForm& form) {
    picture = pictureOf(form);
    TSkLabel* label = form.findChild<TSkLabel*>(QStringLiteral("label_messge"));
    ASSERT_NE(label, nullptr);
    shown = label->text();
    labelDark = darkPixels(partOf(picture, form, *label));
    form.close();
  });
  ShowSkinnedMessage(QStringLiteral("Количество прослушиваний закончилось"));
  save(picture, QStringLiteral("message.png"));

  EXPECT_EQ(shown, QStringLiteral("Количество прослушиваний закончилось"));
  EXPECT_GT(labelDark, 60);
  EXPECT_TRUE(dialogs->shown.empty());
}

// Shows a question's own window, as the program's dialogs do, and keeps its answer.
class QuestionFormDialogs : public platform::RecordingDialogs {
public:
  std::optional<bool> formAnswer;
  bool question(const QString& text, const QuestionForm& form) override {
    formAnswer = form();
    return RecordingDialogs::question(text, form);
  }
};

TEST_F(WindowsLookTest, TheQuestionIsTheMessageWindowWithYesAndNo) {
  platform::ScopedSeam<platform::Dialogs, QuestionFormDialogs, &platform::installDialogs> asked;
  struct Case {
    const char* press;  // the button pressed, or null to close the window
    bool answer;
  };
  for (const Case& c : {Case{"but_yes", true}, Case{"but_no", false}, Case{nullptr, false}}) {
    SCOPED_TRACE(c.press ? c.press : "closed");
    QImage picture;
    QStringList visibleButtons;
    QString shown;
    TSkScopedModalRunner answer([&](TSkForm& form) {
      picture = pictureOf(form);
      for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->objectName().startsWith("but_"))
          visibleButtons << button->objectName();
      shown = form.findChild<TSkLabel*>(QStringLiteral("label_messge"))->FullCaption;
      if (c.press)
        form.findChild<QAbstractButton*>(QLatin1String(c.press))->click();
      else
        form.close();
    });
    ShowSkinnedQuestion(QStringLiteral("Прервать тест?#13#10Ответы не будут проверены."));
    visibleButtons.sort();
    EXPECT_EQ(visibleButtons, (QStringList{"but_no", "but_yes"}));
    EXPECT_EQ(shown, QStringLiteral("Прервать тест?\r\nОтветы не будут проверены."));
    EXPECT_EQ(asked->formAnswer, c.answer);
    if (c.press && c.answer) save(picture, QStringLiteral("question.png"));
  }
  EXPECT_EQ(asked->texts(platform::RecordingDialogs::Kind::Question).size(), 3);
}

TEST_F(WindowsLookTest, AMessageWindowWithoutAnswerButtonsLeavesTheQuestionToThePlainBox) {
  QTemporaryDir book;
  testing_support::writeFile(book, "struct_message.txt",
                             testing_support::cp1251Lines("[m]\ntype=form\n[label_messge]\ntype=label\n"
                                                          "[but_ok]\ntype=button\naction=form_close*1\n"));
  platform::setProgramFolder(book.path());
  QDir::setCurrent(book.path());  // names are looked for from the current folder first
  platform::ScopedSeam<platform::Dialogs, QuestionFormDialogs, &platform::installDialogs> asked;
  int shown = 0;
  TSkScopedModalRunner never([&shown](TSkForm& form) {
    ++shown;
    form.close();
  });
  EXPECT_TRUE(ShowSkinnedQuestion(QStringLiteral("Сдать тест?")));  // the plain box's answer
  EXPECT_EQ(asked->formAnswer, std::nullopt);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(asked->allMessages().isEmpty()) << asked->allMessages().join("; ").toStdString();
}

}  // namespace
