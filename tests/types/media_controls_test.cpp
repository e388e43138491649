// The Flash, media and animation controls as a description builds them: movies and
// their track bar, the movie's commands, the authors' viewer, sounds played and
// stopped, and animations loaded once.
#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>

#include "MediaTextbook.h"
#include "app/ObjectDump.h"
#include "controls/QtPrinters.h"
#include "controls/skFlash.h"
#include "controls/skGif.h"
#include "controls/skMedia.h"
#include "controls/skPopMenu.h"
#include "controls/skTrackBar.h"
#include "platform/Registry.h"

using testing_support::MediaTextbook;

namespace {

// Runs movies, sounds and animations through the engine's commands, their track bars and direct
// calls. A fixture puts its media file in place and then builds the description, so that the
// commands find the file. During play a position timer carries the position to the bar; pressing
// the bar halts both, and releasing it moves the player and tells the host. Frames and durations
// arrive over time, so some checks wait for them. Messages and started programs are recorded
// instead of shown or run, and the tests read them from dialogs and shell.
class FlashTest : public MediaTextbook {
protected:
  void SetUp() override {
    // 40 frames at 12 a second last about 3.3 seconds, long enough for the tests to act while the
    // movie still plays.
    movie("films/mill.swf", {.compression = 'Z', .frameRate = 12, .frameCount = 40});
    build("struct_media.txt");
  }
  TSkFlash& flash() { return get<TSkFlash>("flash1"); }
  TSkTrackBar& bar() { return get<TSkTrackBar>("track_flash"); }
};

TEST_F(FlashTest, FlashLoadPlaysTheMovieAndTheBarTakesItsFrames) {
  engine->DoCommand("flash_load*flash1*films\\mill.swf");
  // The name is kept as the command gave it, backslash included, and not as a full path.
  EXPECT_EQ(flash().Movie, "films\\mill.swf");
  EXPECT_TRUE(flash().playing());
  EXPECT_EQ(flash().totalFrames(), 40);
  EXPECT_EQ(bar().maximum(), 40);
  EXPECT_TRUE(flash().PositionTimer.isActive());
  // In milliseconds. At 12 frames a second about 7 frames pass between two ticks, so the bar moves
  // in steps and not frame by frame.
  EXPECT_EQ(flash().PositionTimer.interval(), 600);
  // The bar follows the movie while it plays.
  QTRY_VERIFY_WITH_TIMEOUT(bar().value() > 0, 3000);
  // The bar holds the frame of the last tick while the movie may have gone on, so it can lag
  // behind but not lead.
  EXPECT_LE(bar().value(), flash().frameNum());
}

TEST_F(FlashTest, PauseStopsAndResumesAndStopGoesBackToTheFirstFrame) {
  engine->DoCommand("flash_load*flash1*films\\mill.swf");
  flash().gotoFrame(5);
  engine->DoCommand("flash_pause*flash1");
  EXPECT_FALSE(flash().playing());
  EXPECT_EQ(flash().frameNum(), 5);
  // Resuming starts from the frame before, as the player's pause does.
  engine->DoCommand("flash_pause*flash1");
  EXPECT_TRUE(flash().playing());
  // Read at once, before the event loop can run another tick and move the movie on.
  EXPECT_EQ(flash().frameNum(), 4);
  engine->DoCommand("flash_stop*flash1");
  EXPECT_FALSE(flash().playing());
  // Stopping rewinds to frame 0, while pausing above kept frame 5.
  EXPECT_EQ(flash().frameNum(), 0);
  engine->DoCommand("flash_play*flash1");
  EXPECT_TRUE(flash().playing());
}

TEST_F(FlashTest, ReleasingTheBarAtTenGoesToFrameNineAndTellsTheHost) {
  engine->DoCommand("flash_load*flash1*films\\mill.swf");
  QTest::mousePress(&bar(), Qt::LeftButton, {}, QPoint(2, bar().height() / 2));
  // Pressing the bar stops the movie and its timer; a tick would otherwise pull the bar away from
  // under the user's hand.
  EXPECT_FALSE(flash().playing());
  EXPECT_FALSE(flash().PositionTimer.isActive());
  // Set after the press, so it replaces whatever value the press itself may have given.
  bar().setValue(10);
  QTest::mouseRelease(&bar(), Qt::LeftButton, {}, QPoint(2, bar().height() / 2));
  // The bar counts from one and the frames from zero, so 10 on the bar is frame 9. The host is
  // told the frame, not the bar's value.
  EXPECT_EQ(flash().frameNum(), 9);
  EXPECT_TRUE(flash().playing());
  EXPECT_TRUE(flash().PositionTimer.isActive());
  EXPECT_EQ(host, QStringList{"flash_track*9"});
}

TEST_F(FlashTest, ARightClickPopsTheDescriptionsMenuUp) {
  // Built by hand with both the point inside the control and the same point on the screen, as a
  // context menu event carries them.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), flash().mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&flash(), &click);
  auto& menu = get<TSkPopMenu>("menu_pic");
  EXPECT_TRUE(menu.isVisible());
  // An open popup grabs the mouse and keyboard, so it is closed before the test ends.
  menu.close();
}

TEST_F(FlashTest, TheMoviesCommandsAreRaised) {
  QStringList raised;
  QObject::connect(&flash(), &TSkFlash::ActionRaised,
                   [&raised](const RHelpAction& a) { raised << a.Command; });
  // The command and its argument come out joined by an asterisk, the form that DoCommand reads.
  flash().raiseFsCommand("html_load", "pages\\a.htm");
  EXPECT_EQ(raised.first(), "html_load*pages\\a.htm");
  // What the engine does not know goes on to the host.
  flash().raiseFsCommand("quiz", "3");
  // html_load is absent from the host's list because the engine performed it.
  EXPECT_EQ(host, QStringList{"quiz*3"});
}

TEST_F(FlashTest, AMissingMovieIsReportedAndTheShownOneStays) {
  engine->DoCommand("flash_load*flash1*films\\mill.swf");
  engine->DoCommand("flash_load*flash1*films\\none.swf");
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Message),
            QStringList{"Не найден файл films\\none.swf"});
  EXPECT_EQ(flash().Movie, "films\\mill.swf");
  // A file that is there but no movie says why.
  testing_support::writeFile(folder, "films/broken.swf", "FWS");
  engine->DoCommand("flash_load*flash1*films\\broken.swf");
  // Takes the last message, since the one about the missing file is still in the list.
  EXPECT_TRUE(dialogs->allMessages().last().startsWith("Фильм Flash обрывается"))
      << dialogs->allMessages().last().toStdString();
  EXPECT_EQ(flash().Movie, "films\\mill.swf");
}

TEST_F(FlashTest, FlashViewOpensTheAuthorsViewerWithMovieAndFrameElseTheMovie) {
  // Moves the registry store into the test's folder, so the value written below stays out of the
  // user's settings.
  platform::RegistryKey::setStoreFolder(folder.path());
  engine->DoCommand("flash_load*flash1*films\\mill.swf");
  // Stopped first, because stopping rewinds to frame 0 and would undo the jump to frame 7. A
  // stopped movie also stays on that frame.
  flash().stop();
  flash().gotoFrame(7);
  const QString moviePath = QDir::toNativeSeparators(folder.filePath("films/mill.swf"));
  engine->DoCommand("flash_view*flash1");
  ASSERT_EQ(shell->calls.size(), 1u);
  // With no viewer named in the registry, the movie itself is handed to the shell.
  EXPECT_EQ(shell->calls[0].file, moviePath);

  platform::RegistryKey(QStringLiteral("Software\\Vor\\Brunsalvoxia"), true)
      .writeString(QStringLiteral("ViewFlash"), QStringLiteral("/opt/flashview"));
  engine->DoCommand("flash_view*flash1");
  ASSERT_EQ(shell->calls.size(), 2u);
  EXPECT_EQ(shell->calls[1].file, "/opt/flashview");
  // The viewer gets the full path and the current frame, both in quotes, so a path with spaces
  // stays one argument.
  EXPECT_EQ(shell->calls[1].params, "\"" + moviePath + "\" \"7\"");
}

TEST_F(FlashTest, TheDumpShowsTheMovie) {
  engine->DoCommand("flash_load*flash1*films\\mill.swf");
  flash().stop();
  flash().gotoFrame(3);
  for (const QJsonValue& object : DumpObjects(*engine)) {
    // Skips the other objects. The return after the checks keeps a found movie from reaching the
    // FAIL at the end.
    if (object["name"] != "flash1") continue;
    EXPECT_EQ(object["movie"], "films\\mill.swf");
    EXPECT_EQ(object["stage"]["width"], 550);
    EXPECT_EQ(object["stage"]["height"], 400);
    EXPECT_EQ(object["frame_rate"], 12);
    EXPECT_EQ(object["frame"], 3);
    EXPECT_EQ(object["total_frames"], 40);
    EXPECT_EQ(object["playing"], false);
    return;
  }
  FAIL() << "no flash1 in the dump";
}

// Stands outside the fixtures, so it sets up its own dialogs and program folder. The folder is
// declared before the object that uses its path, and so outlives it.
TEST(RegisterOcx, LooksForTheFileAndReportsNothing) {
  platform::ScopedRecordingDialogs dialogs;
  QTemporaryDir folder;
  const testing_support::ScopedProgramFolders folders(folder.path());
  EXPECT_FALSE(RegisterOcx("driver\\Flash.ocx"));
  testing_support::writeFile(folder, "driver/Flash.ocx", "MZ");
  // The leading backslash does not make the path absolute: it is still looked up under the program
  // folder. The file is now there, and the answer changes from false to true.
  EXPECT_TRUE(RegisterOcx("\\driver\\Flash.ocx"));
  EXPECT_TRUE(dialogs->shown.empty());
}

// Writes a sound of 2000 milliseconds, the number that later appears as the bar's maximum and as
// the duration in the dump.
class MediaTest : public MediaTextbook {
protected:
  void SetUp() override {
    sound("media/tone.wav", 2000);
    build("struct_media.txt");
  }
  TSkMedia& media() { return get<TSkMedia>("media1"); }
  TSkTrackBar& bar() { return get<TSkTrackBar>("track_media"); }
};

TEST_F(MediaTest, StopBeforeAnyLoadOnlyStopsTheTimerAndResetsTheBar) {
  // The bar and the timer are set by hand, because with nothing loaded they would already be at
  // rest and the stop would have nothing to show.
  bar().setValue(5);
  media().PositionTimer.start();
  engine->DoCommand("media_stop*media1");
  EXPECT_FALSE(media().PositionTimer.isActive());
  EXPECT_EQ(bar().value(), 0);
  EXPECT_TRUE(dialogs->shown.empty());
  // Pausing nothing is the player's error.
  engine->DoCommand("media_pause*media1");
  EXPECT_EQ(dialogs->allMessages(), QStringList{"Нет открытого файла для воспроизведения"});
}

TEST_F(MediaTest, LoadPlaysPauseTogglesAndStopRewinds) {
  engine->DoCommand("media_load*media1*media\\tone.wav");
  EXPECT_EQ(media().FileName, "media\\tone.wav");
  EXPECT_TRUE(media().IsOpen());
  EXPECT_TRUE(media().PositionTimer.isActive());
  EXPECT_EQ(media().PositionTimer.interval(), 300);
  // The player reports the duration some time after loading, so the test waits for it. The bar
  // counts in milliseconds.
  QTRY_COMPARE_WITH_TIMEOUT(bar().maximum(), 2000, 5000);
  EXPECT_EQ(media().Player.playbackState(), QMediaPlayer::PlayingState);
  engine->DoCommand("media_pause*media1");
  EXPECT_EQ(media().Player.playbackState(), QMediaPlayer::PausedState);
  // A paused sound needs no position updates, so the timer rests as well and starts again on
  // resuming.
  EXPECT_FALSE(media().PositionTimer.isActive());
  engine->DoCommand("media_pause*media1");
  EXPECT_EQ(media().Player.playbackState(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(media().PositionTimer.isActive());
  engine->DoCommand("media_stop*media1");
  EXPECT_EQ(media().Player.playbackState(), QMediaPlayer::StoppedState);
  EXPECT_EQ(media().Player.position(), 0);
  EXPECT_EQ(bar().value(), 0);
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(MediaTest, TheBarMovesThePlayingPositionAndTellsTheHost) {
  engine->DoCommand("media_load*media1*media\\tone.wav");
  // Waits for the duration before touching the bar: until its maximum is known, 1200 could be cut
  // down to a smaller value.
  QTRY_COMPARE_WITH_TIMEOUT(bar().maximum(), 2000, 5000);
  QTest::mousePress(&bar(), Qt::LeftButton, {}, QPoint(2, bar().height() / 2));
  EXPECT_FALSE(media().PositionTimer.isActive());
  EXPECT_EQ(media().Player.playbackState(), QMediaPlayer::PausedState);
  bar().setValue(1200);
  QTest::mouseRelease(&bar(), Qt::LeftButton, {}, QPoint(2, bar().height() / 2));
  EXPECT_EQ(media().Player.playbackState(), QMediaPlayer::PlayingState);
  // Not an exact match, since the sound plays on from 1200 as soon as the bar is released.
  EXPECT_GE(media().Player.position(), 1200);
  ASSERT_EQ(host.size(), 2);
  // The position at the press depends on how long the sound has played, so the number after the
  // asterisk is left out. After the release it is known exactly.
  EXPECT_TRUE(host[0].startsWith("media_track_down*"));
  EXPECT_EQ(host[1], "media_track_up*1200");
}

TEST_F(MediaTest, AMissingFileIsReported) {
  engine->DoCommand("media_load*media1*media\\none.wav");
  EXPECT_EQ(dialogs->allMessages(), QStringList{"Не найден файл media\\none.wav"});
  EXPECT_FALSE(media().IsOpen());
}

TEST_F(MediaTest, TheDumpShowsFileStateAndPosition) {
  engine->DoCommand("media_load*media1*media\\tone.wav");
  QTRY_COMPARE_WITH_TIMEOUT(bar().maximum(), 2000, 5000);
  // Paused before the dump, so that the state is settled and does not depend on how far the sound
  // has come.
  engine->DoCommand("media_pause*media1");
  for (const QJsonValue& object : DumpObjects(*engine)) {
    if (object["name"] != "media1") continue;
    EXPECT_EQ(object["file"], "media\\tone.wav");
    EXPECT_EQ(object["state"], "paused");
    EXPECT_EQ(object["duration"], 2000);
    EXPECT_GE(object["position"].toDouble(), 0);
    return;
  }
  FAIL() << "no media1 in the dump";
}

// Writes no media of its own: anim.gif and still.gif are already in the folder when a test starts.
class GifTest : public MediaTextbook {
protected:
  void SetUp() override { build("struct_media.txt"); }
  TSkGif& gif() { return get<TSkGif>("gif1"); }
};

TEST_F(GifTest, AnimatesFromTheStoreAndTheSameNameLoadsNothing) {
  // An assertion, because the lines below use the pointer.
  ASSERT_TRUE(gif().Movie());
  EXPECT_EQ(gif().Movie()->frameCount(), 3);
  EXPECT_EQ(gif().Movie()->state(), QMovie::Running);
  QMovie* const first = gif().Movie();
  // The same name does nothing, even once its file changed.
  QFile::remove(folder.filePath("anim.gif"));
  // QFile::copy does not overwrite, which is why the old file is removed first. anim.gif now holds
  // a single frame.
  QFile::copy(folder.filePath("still.gif"), folder.filePath("anim.gif"));
  gif().LoadGif("anim.gif");
  EXPECT_EQ(gif().Movie(), first);
  // Still three frames although the file now has one, so nothing was read again. The name decides,
  // not the content.
  EXPECT_EQ(gif().Movie()->frameCount(), 3);
  gif().LoadGif("still.gif");
  // A different name does load: still.gif has one frame.
  EXPECT_EQ(gif().Movie()->frameCount(), 1);
}

TEST_F(GifTest, AMissingOrBrokenAnimationIsReported) {
  gif().LoadGif("none.gif");
  EXPECT_EQ(dialogs->allMessages().size(), 1);
  EXPECT_TRUE(dialogs->allMessages().first().contains("none.gif"));
  // The signature is right and the rest is not, so the file is found but cannot be read, and the
  // message differs from the one for a missing file.
  testing_support::writeFile(folder, "broken.gif", "GIF89a, but no more");
  gif().LoadGif("broken.gif");
  EXPECT_EQ(dialogs->allMessages().last(), "Анимация не читается: broken.gif");
}

}  // namespace
