// Feeds arbitrary bytes to the Flash layer as a movie's first bytes: its header read,
// and the movie loaded into a player that runs a few frames and paints its poster.
#include <QApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "platform/FlashPlayer.h"
#include "platform/SwfHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "swf_fuzzer";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  static QTemporaryDir folder;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QString error;
  platform::readSwfHeader(bytes, error);
  const QString movie = folder.filePath(QStringLiteral("movie.swf"));
  QFile file(movie);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  file.close();
  platform::FlashPlayer player;
  player.resize(160, 120);
  if (!player.setMovie(movie)) return 0;
  player.gotoFrame(player.totalFrames() / 2);
  player.play();
  player.grab();
  player.gotoFrame(player.totalFrames() + 5);
  player.grab();
  return 0;
}
