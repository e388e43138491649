/*
 * Turns the present state of a media control into JSON fields. AddMediaState finds the object's
 * class by casting and passes it to the matching helper, which adds to the entry the caller has
 * begun; an object of another class leaves that entry untouched. The controls are only read.
 */
#include "app/MediaDump.h"

#include <QJsonArray>

#include "controls/skFlash.h"
#include "controls/skGif.h"
#include "controls/skImage.h"
#include "controls/skListImg.h"
#include "controls/skMedia.h"

namespace {

QJsonObject size(QSize s) {
  return QJsonObject{{"width", s.width()}, {"height", s.height()}};
}

QString stateName(QMediaPlayer::PlaybackState state) {
  switch (state) {
    case QMediaPlayer::PlayingState:
      return QStringLiteral("playing");
    case QMediaPlayer::PausedState:
      return QStringLiteral("paused");
    case QMediaPlayer::StoppedState:
      break;
  }
  // StoppedState breaks out to here, as does a value without a case, so the name is never empty.
  return QStringLiteral("stopped");
}

void addFlash(const TSkFlash& flash, QJsonObject& entry) {
  entry["movie"] = flash.Movie;
  // Without a header the stage and frame_rate keys are missing from the entry, while the keys
  // below are written either way.
  if (const auto& header = flash.header()) {
    entry["stage"] = size(header->stage.size());
    entry["frame_rate"] = header->frameRate;
  }
  entry["frame"] = flash.frameNum();
  entry["total_frames"] = flash.totalFrames();
  entry["playing"] = flash.playing();
  entry["loop"] = flash.loop();
}

void addMedia(const TSkMedia& media, QJsonObject& entry) {
  entry["file"] = media.FileName;
  entry["open"] = media.IsOpen();
  entry["state"] = stateName(media.Player.playbackState());
  // The 64-bit position is stored as a double, which holds whole numbers exactly up to 2^53.
  entry["position"] = static_cast<double>(media.Player.position());
  entry["duration"] = static_cast<double>(media.Player.duration());
  entry["video"] = media.Player.hasVideo();
}

void addImage(const TSkImage& image, QJsonObject& entry) {
  entry["file"] = image.FileName;
  entry["picture"] = size(QSize(image.PictureWidth, image.PictureHeight));
  entry["shown"] = size(image.Bitmap().size());
  // A picture 600 wide shown 300 wide gives 0.5. The double() prevents integer division, and a
  // width of 0 gives 0.0 instead of a division by zero.
  entry["scale"] = image.PictureWidth > 0 ? image.Bitmap().width() / double(image.PictureWidth) : 0.0;
  entry["fit"] = image.Fit;
}

void addStrip(const TListImg& strip, QJsonObject& entry) {
  QJsonArray items;
  for (const TStripItem& item : strip.Items)
    items.append(QJsonObject{{"name", item.Name}, {"thumbnail", item.Thumbnail}, {"hint", item.Hint}});
  entry["items"] = items;
  entry["selected"] = strip.CurrentIndex;
  entry["selected_name"] = strip.CurrentName;
}

}  // namespace

void AddMediaState(const QObject& object, QJsonObject& entry) {
  // The first cast that succeeds decides, and returning the helper's void call skips the remaining
  // tests.
  if (const auto* flash = qobject_cast<const TSkFlash*>(&object)) return addFlash(*flash, entry);
  if (const auto* media = qobject_cast<const TSkMedia*>(&object)) return addMedia(*media, entry);
  if (const auto* image = qobject_cast<const TSkImage*>(&object)) return addImage(*image, entry);
  if (const auto* strip = qobject_cast<const TListImg*>(&object)) return addStrip(*strip, entry);
  if (const auto* gif = qobject_cast<const TSkGif*>(&object)) {
    entry["file"] = gif->FileName;
    entry["frames"] = gif->Movie() ? gif->Movie()->frameCount() : 0;
  }
}
