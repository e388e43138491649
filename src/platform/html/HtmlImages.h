#pragma once
// The pictures of one page, read through the HTML source once per name and kept
// decoded. A picture that is missing, too short or undecodable is remembered as missing.
#include <QHash>
#include <QImage>
#include <QString>

namespace platform {
class HtmlSource;
}

namespace platform::html {

enum class PictureKind { None, Bmp, Jpeg, Png, Gif };

// The kind told by the first bytes; data shorter than 10 bytes is no picture.
PictureKind pictureKind(const QByteArray& data);
// The decoded picture; a null image when the data is no picture of a known kind.
QImage decodePicture(const QByteArray& data);

class HtmlImages {
public:
  explicit HtmlImages(HtmlSource& source) : source_(source) {}
  // Reads the picture `name` (already resolved) unless it was read before.
  void load(const QString& name);
  // The picture, or nullptr when it is missing or was never loaded.
  const QImage* find(const QString& name) const;

private:
  HtmlSource& source_;
  QHash<QString, QImage> images_;  // a null image stands for a missing picture
};

}  // namespace platform::html
