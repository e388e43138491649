#pragma once
// Writes a PNG band by band as the picture is painted, so that a picture of any
// height (past libpng's default limit of a million rows too) never sits in memory
// whole. Rows go unfiltered at zlib's fastest level, for pages of text and flat colour
// several times faster than the usual settings and no larger; bands are compressed on
// worker threads while the next ones are painted, as one zlib stream that libpng
// writes out in chunks.
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <memory>

namespace platform {

class PngWriter {
public:
  // `threads` compress at once (by default as many as there are cores, at most 4).
  explicit PngWriter(int threads = 0);
  ~PngWriter();
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  // Starts an opaque picture of `size` on `out`, which is open for writing.
  bool start(QIODevice& out, QSize size);
  // The next rows: a band as wide as the picture, in any format. False on a write
  // error, or when it would pass the picture's height.
  bool write(const QImage& band);
  // Ends the picture; false when it is not complete or could not be written.
  bool finish();

private:
  struct Png;
  class Deflater;
  bool writeReady(bool all);
  bool fail();

  int threads_;
  std::unique_ptr<Png> png_;
  std::unique_ptr<Deflater> deflater_;
  QSize size_;
  int rowsQueued_ = 0;
};

}  // namespace platform
