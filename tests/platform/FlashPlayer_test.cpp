// The Flash layer: movie headers of the three signatures, the frame clock and the
// poster that shows the movie is alive.
#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/FlashPlayer.h"
#include "platform/SwfHeader.h"
#include "support/SwfWriter.h"
#include "support/TestSupport.h"

using platform::SwfCompression;
using testing_support::SwfMovie;

namespace {

// Pairs the first letter of a movie's signature, as given to the movie writer, with the
// compression the reader should report: FWS is plain, CWS is zlib and ZWS is LZMA.
struct HeaderCase {
  char signature;
  SwfCompression compression;
};

class SwfHeaderOfSignature : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SwfHeaderOfSignature, GivesStageRateAndFrames) {
  const SwfMovie movie{.compression = GetParam().signature,
                       .version = 9,
                       .stage = {640, 480},
                       .frameRate = 12.5,
                       .frameCount = 300};
  const QByteArray bytes = testing_support::swfMovie(movie);
  QString error;
  const std::optional<platform::SwfHeader> header = platform::readSwfHeader(bytes, error);
  // Stops the test here on failure, because the lines below dereference the optional.
  ASSERT_TRUE(header.has_value()) << error.toStdString();
  EXPECT_EQ(header->compression, GetParam().compression);
  EXPECT_EQ(header->version, 9);
  EXPECT_EQ(header->stage, QRect(0, 0, 640, 480));
  // The format stores the rate as 8.8 fixed point, where 12.5 is exact (12 + 128/256), so no
  // tolerance is needed.
  EXPECT_DOUBLE_EQ(header->frameRate, 12.5);
  EXPECT_EQ(header->frameCount, 300);
  // The stated length is that of the whole movie uncompressed, whatever it is stored as.
  EXPECT_EQ(header->fileLength,
            testing_support::swfMovie(
                {.compression = 'F', .version = 9, .stage = {640, 480}, .frameRate = 12.5, .frameCount = 300})
                .size());
}

INSTANTIATE_TEST_SUITE_P(Signatures, SwfHeaderOfSignature,
                         ::testing::Values(HeaderCase{'F', SwfCompression::None},
                                           HeaderCase{'C', SwfCompression::Zlib},
                                           HeaderCase{'Z', SwfCompression::Lzma}));

TEST(SwfHeader, BrokenHeadersAreRejectedWithAMessage) {
  const QByteArray good = testing_support::swfMovie({});
  QByteArray garbledZlib = testing_support::swfMovie({.compression = 'C'});
  // Byte 8 is where the compressed data starts, after three bytes of signature, one of version and
  // four of length. The header stays valid and the failure has to come from unpacking.
  garbledZlib.replace(8, 6, "junk!!");
  QByteArray garbledLzma = testing_support::swfMovie({.compression = 'Z'});
  // An LZMA movie holds four more bytes of compressed length first, so its five property bytes
  // begin at 12.
  garbledLzma.replace(12, 5, "\xFF\xFF\xFF\xFF\xFF");
  QByteArray hugeDictionary = testing_support::swfMovie({.compression = 'Z'});
  // Leaves the first property byte valid and overwrites the dictionary size alone, so the size
  // itself has to be refused.
  hugeDictionary.replace(13, 4, "\xFF\xFF\xFF\xFF");  // 4 GiB asked for
  QByteArray inverted = good;
  // The top five bits of 0x78 are 01111, a field width of 15. The next 15 bits are zero, and the
  // ones that follow in 0x3F set the sign bit of xMax.
  inverted[8] = char(0x78);  // 15-bit fields: xMin 0, xMax negative
  inverted[9] = char(0x00);
  inverted[10] = char(0x3F);
  const struct {
    const char* what;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"a GIF picture", QByteArray("GIF89a\x01\x00\x01\x00", 10), "Это не фильм Flash"},
      {"empty", QByteArray(), "Это не фильм Flash"},
      {"cut in the length", good.left(6), "обрывается"},
      {"cut in the stage", good.left(10), "обрывается"},
      {"zlib data that is none", garbledZlib, "не распаковывается"},
      {"LZMA properties that are none", garbledLzma, "не распаковывается"},
      {"an LZMA dictionary of 4 GiB", hugeDictionary, "не распаковывается"},
      {"stage edges inverted", inverted, "повреждён"},
  };
  // Each broken input must give no header and a message of its own kind. A fragment is compared,
  // so the rest of the wording may change.
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(platform::readSwfHeader(c.bytes, error).has_value()) << c.what;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.what << ": " << error.toStdString();
  }
}

class FlashPlayerTest : public ::testing::Test {
protected:
  // Returns the path of the file written, which setMovie takes and movie() is later compared with.
  QString movie(const QString& name, const SwfMovie& m) {
    return testing_support::writeFile(dir, name, testing_support::swfMovie(m));
  }
  // Declared before the player, so the player is destroyed first, while its movie file still
  // exists.
  QTemporaryDir dir;
  platform::FlashPlayer player;
};

TEST_F(FlashPlayerTest, PlaysToTheLastFrameAndStopsWithoutLoop) {
  ASSERT_TRUE(player.setMovie(movie("short.swf", {.frameRate = 120, .frameCount = 4})));
  player.setLoop(false);
  EXPECT_EQ(player.frameNum(), 0);
  EXPECT_FALSE(player.playing());
  player.play();
  EXPECT_TRUE(player.playing());
  // The frame clock needs a running event loop, which this macro provides while it waits. Four
  // frames at 120 per second take about 33 ms.
  QTRY_VERIFY(!player.playing());
  // Frames count from 0, so the last of four is 3, and stopping does not rewind.
  EXPECT_EQ(player.frameNum(), 3);
}

TEST_F(FlashPlayerTest, LoopStartsAgainAfterTheLastFrame) {
  ASSERT_TRUE(player.setMovie(movie("loop.swf", {.frameRate = 120, .frameCount = 3})));
  player.setLoop(true);
  QSignalSpy frames(&player, &platform::FlashPlayer::frameChanged);
  player.play();
  // Five changes are enough to go past the end of a three-frame movie and into the second round.
  QTRY_VERIFY(frames.count() >= 5);
  EXPECT_TRUE(player.playing());
  QList<int> seen;
  for (const QList<QVariant>& f : frames) seen << f.first().toInt();
  // Frame 0 is not announced at the start, as it is already showing; it appears after frame 2,
  // when the loop begins again. Further frames may have arrived by now, so the first five are
  // compared.
  EXPECT_EQ(seen.mid(0, 5), (QList<int>{1, 2, 0, 1, 2}));
}

TEST_F(FlashPlayerTest, GotoFrameStaysInsideTheMovie) {
  ASSERT_TRUE(player.setMovie(movie("ten.swf", {.frameCount = 10})));
  // Requests are cut to 0 and 9, the first and last of ten frames. The explicit std::pair fixes
  // the element type for the braced pairs after it.
  for (const auto& [asked, shown] : {std::pair{5, 5}, {-3, 0}, {10, 9}, {99, 9}}) {
    player.gotoFrame(asked);
    EXPECT_EQ(player.frameNum(), shown) << asked;
  }
  EXPECT_EQ(player.totalFrames(), 10);
}

TEST_F(FlashPlayerTest, AFileThatIsNoMovieKeepsThePreviousOne) {
  const QString good = movie("good.swf", {.frameCount = 7});
  ASSERT_TRUE(player.setMovie(good));
  const QString bad = testing_support::writeFile(dir, "bad.swf", "not a movie at all");
  EXPECT_FALSE(player.setMovie(bad));
  EXPECT_TRUE(player.movieError().contains("Это не фильм Flash")) << player.movieError().toStdString();
  EXPECT_TRUE(player.movieError().endsWith(bad));
  // A file that cannot be opened must leave the loaded movie alone just as one with a bad header
  // does.
  EXPECT_FALSE(player.setMovie(dir.filePath("missing.swf")));
  EXPECT_EQ(player.movie(), good);
  EXPECT_EQ(player.totalFrames(), 7);
}

TEST_F(FlashPlayerTest, RaisesTheMoviesCommands) {
  QSignalSpy commands(&player, &platform::FlashPlayer::fsCommand);
  // Works without a loaded movie. Both strings must arrive unchanged, including the backslash in
  // the path.
  player.raiseFsCommand("html_load", "pages\\a.htm");
  ASSERT_EQ(commands.count(), 1);
  EXPECT_EQ(commands[0][0].toString(), "html_load");
  EXPECT_EQ(commands[0][1].toString(), "pages\\a.htm");
}

TEST_F(FlashPlayerTest, RightClickGoesToTheHostWhileTheOwnMenuIsOff) {
  ASSERT_TRUE(player.setMovie(movie("menu.swf", {})));
  player.setMenu(false);
  QSignalSpy right(&player, &platform::FlashPlayer::rightClicked);
  player.resize(200, 150);
  // The two points are the position in the widget and on the screen. They differ so that the check
  // can tell that the signal carries the screen position, the one a host needs to place its menu.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(110, 210));
  QApplication::sendEvent(&player, &event);
  ASSERT_EQ(right.count(), 1);
  EXPECT_EQ(right[0][0].toPoint(), QPoint(110, 210));
}

// The counter and the bar move with the frames: two frames paint differently, and the
// bar's orange grows from the left.
TEST_F(FlashPlayerTest, ThePosterFollowsTheFrame) {
  ASSERT_TRUE(player.setMovie(movie("poster.swf", {.frameCount = 4})));
  player.resize(320, 240);
  player.gotoFrame(0);
  // grab() paints the widget into a pixmap, so it need not be on screen.
  const QImage first = player.grab().toImage();
  player.gotoFrame(3);
  const QImage last = player.grab().toImage();
  EXPECT_NE(first, last);
  // Samples one pixel 12 rows above the bottom edge, at a share of the width: at 320 x 240, 0.1 is
  // x 32 and 0.6 is x 192. The colour ranges leave room for small differences in painting.
  auto orangeAt = [](const QImage& image, double share) {
    const QColor c = image.pixelColor(int(image.width() * share), image.height() - 12);
    return c.red() > 200 && c.green() > 130 && c.green() < 190 && c.blue() < 100;
  };
  EXPECT_TRUE(orangeAt(first, 0.1));
  // On the first of four frames the bar must have begun but not reached 0.6; on the last it must
  // have passed it.
  EXPECT_FALSE(orangeAt(first, 0.6));
  EXPECT_TRUE(orangeAt(last, 0.6));
}

}  // namespace
