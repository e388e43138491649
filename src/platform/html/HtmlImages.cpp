/*
 * Recognises pictures by their leading bytes, decodes them and keeps the results by name. load()
 * has to come before find(), which only looks at what is already kept.
 */
#include "platform/html/HtmlImages.h"

#include "platform/html/HtmlSource.h"

namespace platform::html {

namespace {

constexpr qsizetype kShortestPicture = 10;

const char* formatName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Bmp:
      return "BMP";
    case PictureKind::Jpeg:
      return "JPEG";
    case PictureKind::Png:
      return "PNG";
    case PictureKind::Gif:
      return "GIF";
    case PictureKind::None:
      break;
  }
  return nullptr;
}

}  // namespace

PictureKind pictureKind(const QByteArray& data) {
  if (data.size() < kShortestPicture) return PictureKind::None;
  if (data.startsWith("BM")) return PictureKind::Bmp;
  if (data.startsWith("\xFF\xD8")) return PictureKind::Jpeg;
  if (data.startsWith("\x89PNG")) return PictureKind::Png;
  if (data.startsWith("GIF8")) return PictureKind::Gif;
  return PictureKind::None;
}

QImage decodePicture(const QByteArray& data) {
  // The bytes decide the format, not the name, so PNG data under a .jpg name is still decoded as
  // PNG.
  const char* format = formatName(pictureKind(data));
  if (!format) return QImage();
  return QImage::fromData(data, format);
}

void HtmlImages::load(const QString& name) {
  if (images_.contains(name)) return;
  images_.insert(name, source_.exists(name) ? decodePicture(source_.load(name)) : QImage());
}

const QImage* HtmlImages::find(const QString& name) const {
  const auto it = images_.constFind(name);
  if (it == images_.constEnd() || it->isNull()) return nullptr;
  // This points into the hash, where a later load() may move the images when it inserts one; the
  // pointer must not be kept across such a call.
  return &*it;
}

}  // namespace platform::html
