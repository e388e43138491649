// Writing a PNG band by band: the picture read back is the picture painted, and a
// picture that cannot be completed is a failure.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

#include "platform/PngWriter.h"

namespace {

// Stripes, a diagonal and a gradient, so that every row and channel differs.
QImage sample(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb(x * 255 / size.width(), y % 256, (x + y) % 7 * 36));
  return image;
}

// A device that takes so many bytes and then fails, as a full disk does.
class FillingDevice : public QIODevice {
public:
  explicit FillingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 length) override {
    if (length > room_) return -1;
    room_ -= length;
    return length;
  }

private:
  qint64 room_;
};

// Bands are compressed on several threads at once and come out in their order.
TEST(PngWriter, BandsOfAnySizeMakeThePictureTheyAreCutFrom) {
  const QImage whole = sample(QSize(123, 301));
  for (const int threads : {1, 3}) {
    for (const int rows : {1, 7, 100, 301}) {
      QBuffer out;
      out.open(QIODevice::WriteOnly);
      platform::PngWriter png(threads);
      ASSERT_TRUE(png.start(out, whole.size()));
      for (int top = 0; top < whole.height(); top += rows)
        ASSERT_TRUE(png.write(whole.copy(0, top, whole.width(), std::min(rows, whole.height() - top))));
      ASSERT_TRUE(png.finish());
      EXPECT_EQ(QImage::fromData(out.data(), "PNG").convertToFormat(QImage::Format_RGB32), whole)
          << "bands of " << rows << " rows on " << threads << " threads";
    }
  }
}

TEST(PngWriter, OtherFormatsAreWrittenAsOpaqueColour) {
  QImage band(10, 4, QImage::Format_ARGB32_Premultiplied);
  band.fill(QColor(10, 200, 30));
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  platform::PngWriter png;
  ASSERT_TRUE(png.start(out, band.size()));
  ASSERT_TRUE(png.write(band));
  ASSERT_TRUE(png.finish());
  const QImage read = QImage::fromData(out.data(), "PNG");
  EXPECT_FALSE(read.hasAlphaChannel());
  EXPECT_EQ(read.pixel(9, 3), qRgb(10, 200, 30));
}

TEST(PngWriter, APictureThatCannotBeCompletedIsAFailure) {
  const QImage band = sample(QSize(20, 10));
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  {
    platform::PngWriter png;
    ASSERT_TRUE(png.start(out, QSize(20, 30)));
    ASSERT_TRUE(png.write(band));
    EXPECT_FALSE(png.finish()) << "20 of 30 rows";
  }
  {
    platform::PngWriter png;
    ASSERT_TRUE(png.start(out, QSize(20, 15)));
    ASSERT_TRUE(png.write(band));
    EXPECT_FALSE(png.write(band)) << "past the picture's height";
    EXPECT_FALSE(png.finish());
  }
  {
    platform::PngWriter png;
    ASSERT_TRUE(png.start(out, QSize(30, 10)));
    EXPECT_FALSE(png.write(band)) << "a band of another width";
  }
  platform::PngWriter png;
  EXPECT_FALSE(png.start(out, QSize(0, 10)));
  QBuffer closed;
  EXPECT_FALSE(png.start(closed, QSize(20, 10)));
  EXPECT_FALSE(png.finish());
}

// The write error comes back from inside libpng as a failure, never a crash.
TEST(PngWriter, AWriteErrorIsAFailure) {
  for (const qint64 room : {0, 20, 5000}) {
    FillingDevice full(room);
    platform::PngWriter png;
    bool written = png.start(full, QSize(400, 4000));
    for (int i = 0; i < 40 && written; ++i) written = png.write(sample(QSize(400, 100)));
    EXPECT_FALSE(written && png.finish()) << room << " bytes of room";
  }
}

}  // namespace
