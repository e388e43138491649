#pragma once
// Writes a PNG band by band as the picture is painted, so that a picture of any
// height (past libpng's default limit of a million rows too) never sits in memory
// whole. Rows go unfiltered at zlib's fastest level: for pages of text and flat
// colour that is several times faster than the usual settings and no larger.
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <memory>

namespace platform {

class PngWriter {
public:
  PngWriter();
  ~PngWriter();
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  // Starts an opaque picture of `size` on `out`, which is open for writing.
  bool start(QIODevice& out, QSize size);
  // The next rows: a band as wide as the picture (any format; opaque RGB32 is the
  // fastest). False on a write error, or when it would pass the picture's height.
  bool write(const QImage& band);
  // Ends the picture; false when it is not complete or could not be written.
  bool finish();

private:
  struct Png;
  bool fail();

  std::unique_ptr<Png> png_;
  QSize size_;
  int rowsWritten_ = 0;
};

}  // namespace platform
