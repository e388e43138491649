// The sound window on the demo's description: the listens it tells, what its play
// button spends and opens, and how a sound the player cannot play is reported.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>

#include "TestSupport.h"
#include "app/uSound.h"
#include "controls/skLabel.h"
#include "controls/skSpButton.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"

namespace {

using Kind = platform::RecordingDialogs::Kind;

class SoundWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setProgramFolder(demo);
    window = std::make_unique<TfrmSound>(nullptr);
    window->SoundOutputPresent = [this] { return soundOutput; };
  }
  void TearDown() override {
    window.reset();
    platform::setProgramFolder(QString());
  }
  TSkLabel& Label() { return *window->Engine().Get<TSkLabel>(QStringLiteral("label_sound")); }
  TSkSpeedButton& PlayButton() { return *window->Engine().Get<TSkSpeedButton>(QStringLiteral("but_play")); }
  // The window as PlaySound shows it, without a modal loop.
  void Open(const QString& file, int listens) {
    window->FileName = file;
    window->ListensLeft = listens;
    window->ShowListens();
    window->show();
  }

  const QString demo = testing_support::dataPath(QStringLiteral("../../content/demo"));
  const QString volga = demo + QStringLiteral("/test/volga.wav");
  platform::ScopedRecordingDialogs dialogs;
  bool soundOutput = true;  // whether the machine has speakers or headphones
  std::unique_ptr<TfrmSound> window;
};

TEST_F(SoundWindowTest, TheLabelAndTheButtonFollowTheListensLeftFromTheLabelsOwnPattern) {
  struct Case {
    int listens;
    const char* text;
    bool playEnabled;
  } const cases[] = {
      {2, "Можно прослушать ещё 2 раза", true}, {1, "Можно прослушать ещё 1 раз", true},
      {0, "Можно прослушать ещё 0 ", false},    {5, "Можно прослушать ещё 5 раза", true},
      {-1, "Можно прослушать ещё -1 ", true},
  };
  // In turn on one window: each caption comes from the pattern, not the last caption.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listens);
    window->ListensLeft = c.listens;
    window->ShowListens();
    EXPECT_EQ(Label().FullCaption, QString::fromUtf8(c.text));
    EXPECT_EQ(PlayButton().isEnabled(), c.playEnabled);
  }
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(SoundWindowTest, PlaySpendsAListenStartsTheSoundAndClosesTheWindowWhileItPlaysOn) {
  Open(volga, 2);
  PlayButton().click();
  EXPECT_EQ(window->ListensLeft, 1);
  EXPECT_EQ(Label().FullCaption, QStringLiteral("Можно прослушать ещё 1 раз"));
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->Player.source(), QUrl::fromLocalFile(volga));
  EXPECT_EQ(window->Player.playbackState(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(dialogs->shown.empty()) << dialogs->allMessages().join("; ").toStdString();

  // The last listen, on the window shown again: the sound starts again, the button goes grey.
  Open(volga, 1);
  window->Engine().DoCommand(QStringLiteral("play"));
  EXPECT_EQ(window->ListensLeft, 0);
  EXPECT_FALSE(PlayButton().isEnabled());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->Player.playbackState(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(dialogs->shown.empty()) << dialogs->allMessages().join("; ").toStdString();
  window->Player.stop();
}

// Without a sound output nothing could be heard: the pupil is told, and keeps the listen.
TEST_F(SoundWindowTest, WithoutASoundOutputPlayTellsThePupilAndSpendsNothing) {
  soundOutput = false;
  Open(volga, 2);
  PlayButton().click();
  EXPECT_EQ(window->ListensLeft, 2);
  EXPECT_EQ(Label().FullCaption, QStringLiteral("Можно прослушать ещё 2 раза"));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->Player.source().isEmpty());
  ASSERT_EQ(dialogs->texts(Kind::Warning).size(), 1);
  EXPECT_TRUE(dialogs->texts(Kind::Warning)[0].contains("не найдено устройство для воспроизведения"));

  soundOutput = true;  // speakers plugged in: the same window plays
  PlayButton().click();
  EXPECT_EQ(window->ListensLeft, 1);
  EXPECT_FALSE(window->isVisible());
  window->Player.stop();
}

TEST_F(SoundWindowTest, OtherCommandsOfTheDescriptionDoNothing) {
  Open(volga, 2);
  for (const char* command : {"stop", "read*test\\volga.wav", "play_sound", "nil"}) {
    SCOPED_TRACE(command);
    window->Engine().DoCommand(QString::fromLatin1(command));
    EXPECT_EQ(window->ListensLeft, 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Player.source().isEmpty());
  }
  EXPECT_TRUE(dialogs->shown.empty()) << dialogs->allMessages().join("; ").toStdString();
}

// Each press on a sound that cannot be played: one message, the window stays, the
// listen is spent all the same.
TEST_F(SoundWindowTest, ASoundThatCannotBePlayedIsReportedOnceAndKeepsTheWindowOpen) {
  QTemporaryDir book;
  QByteArray noise;
  for (int i = 0; i < 4000; ++i) noise.append(char(i * 7919 % 251));
  struct Case {
    const char* name;
    QString file;
  } const cases[] = {
      {"missing", book.path() + QStringLiteral("/missing.wav")},
      {"noise", testing_support::writeFile(book, QStringLiteral("noise.wav"), noise)},
      {"text", testing_support::writeFile(book, QStringLiteral("text.wav"), "not a sound\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs->shown.clear();
    Open(c.file, 2);
    for (int press = 1; press <= 2; ++press) {
      SCOPED_TRACE(press);
      PlayButton().click();
      QCoreApplication::processEvents();  // errors the player still had to hand over
      EXPECT_TRUE(window->isVisible());
      EXPECT_EQ(window->ListensLeft, 2 - press);
      ASSERT_EQ(dialogs->shown.size(), size_t(press)) << dialogs->allMessages().join("; ").toStdString();
      EXPECT_EQ(dialogs->shown.back().kind, Kind::Failure);
      EXPECT_TRUE(dialogs->shown.back().text.contains(c.file)) << dialogs->shown.back().text.toStdString();
    }
    EXPECT_FALSE(PlayButton().isEnabled());
    window->close();
  }
}

}  // namespace
