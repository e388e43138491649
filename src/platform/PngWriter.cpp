#include "platform/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <QByteArray>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// A zlib stream's header for the fastest level, and the room the rows of a band need:
// a filter byte ("none") and three bytes a pixel.
constexpr char kZlibHeader[] = {0x78, 0x01};

// One band compressed on its own: the raw deflate blocks, ending on a byte boundary
// (or with the stream's last block), and the Adler-32 of its rows.
struct Segment {
  QByteArray deflated;
  uLong adler = 0;
  qint64 rawLength = 0;
  bool ok = false;
};

QByteArray rawRows(const QImage& band) {
  const QImage rgb =
      band.format() == QImage::Format_RGB32 ? band : band.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width(), height = rgb.height();
  QByteArray raw((1 + 3 * qsizetype(width)) * height, Qt::Uninitialized);
  auto* out = reinterpret_cast<uchar*>(raw.data());
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    *out++ = 0;
    for (int x = 0; x < width; ++x) {
      *out++ = uchar(qRed(row[x]));
      *out++ = uchar(qGreen(row[x]));
      *out++ = uchar(qBlue(row[x]));
    }
  }
  return raw;
}

Segment compress(const QImage& band, bool last) {
  const QByteArray raw = rawRows(band);
  Segment segment;
  segment.rawLength = raw.size();
  segment.adler =
      adler32_z(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(raw.constData()), raw.size());
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return segment;
  // A sync flush ends the segment on a byte boundary, where the next one may follow.
  segment.deflated.resize(qsizetype(deflateBound(&z, uLong(raw.size())) + 16));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
  z.avail_in = uInt(raw.size());
  z.next_out = reinterpret_cast<Bytef*>(segment.deflated.data());
  z.avail_out = uInt(segment.deflated.size());
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  segment.ok = z.avail_in == 0 && (last ? result == Z_STREAM_END : result == Z_OK);
  segment.deflated.resize(qsizetype(z.total_out));
  deflateEnd(&z);
  return segment;
}

// libpng reports errors by a long jump back into the function that set it up: each of
// these holds nothing that needs destroying.

void writeData(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<QIODevice*>(png_get_io_ptr(png));
  if (out->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
    png_error(png, "write failed");
}

void flushData(png_structp) {}

[[noreturn]] void jumpBack(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

bool startPicture(png_structp png, png_infop info, QIODevice* out, QSize size) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, writeData, flushData);
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  return true;
}

// The image data goes out as chunks of the zlib stream, IEND after them.
bool writeChunk(png_structp png, const char* name, const char* data, size_t length) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_chunk(png, reinterpret_cast<png_const_bytep>(name), reinterpret_cast<png_const_bytep>(data),
                  length);
  return true;
}

int threadsFor(int asked) {
  if (asked > 0) return asked;
  return std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
}

}  // namespace

struct PngWriter::Png {
  png_structp png = nullptr;
  png_infop info = nullptr;
  uLong adler = adler32(0, nullptr, 0);
  ~Png() { png_destroy_write_struct(&png, &info); }
};

// Worker threads that compress bands; their segments come back in the order given.
class PngWriter::Deflater {
public:
  explicit Deflater(int threads) {
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
  }
  ~Deflater() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      tasks_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  void submit(const QImage& band, bool last) {
    std::packaged_task<Segment()> task([band, last] { return compress(band, last); });
    pending_.push_back(task.get_future());
    {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }
  size_t pending() const { return pending_.size(); }
  // The oldest segment, once it is done.
  Segment takeOldest() {
    Segment segment = pending_.front().get();
    pending_.pop_front();
    return segment;
  }
  size_t threads() const { return workers_.size(); }

private:
  void work() {
    for (;;) {
      std::packaged_task<Segment()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (stopping_) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<Segment()>> tasks_;
  std::deque<std::future<Segment>> pending_;
  bool stopping_ = false;
};

PngWriter::PngWriter(int threads) : threads_(threadsFor(threads)) {}

PngWriter::~PngWriter() = default;

bool PngWriter::fail() {
  deflater_.reset();
  png_.reset();
  return false;
}

bool PngWriter::start(QIODevice& out, QSize size) {
  if (png_ || size.isEmpty() || !out.isWritable()) return false;
  png_ = std::make_unique<Png>();
  png_->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
  if (png_->png) png_->info = png_create_info_struct(png_->png);
  if (!png_->info || !startPicture(png_->png, png_->info, &out, size)) return fail();
  if (!writeChunk(png_->png, "IDAT", kZlibHeader, sizeof kZlibHeader)) return fail();
  deflater_ = std::make_unique<Deflater>(threads_);
  size_ = size;
  rowsQueued_ = 0;
  return true;
}

// Writes the segments that are done, oldest first: all of them, or enough that no
// more than one a thread (and one being painted) are held.
bool PngWriter::writeReady(bool all) {
  while (deflater_->pending() > (all ? 0 : deflater_->threads())) {
    const Segment segment = deflater_->takeOldest();
    if (!segment.ok ||
        !writeChunk(png_->png, "IDAT", segment.deflated.constData(), size_t(segment.deflated.size())))
      return false;
    png_->adler = adler32_combine(png_->adler, segment.adler, z_off_t(segment.rawLength));
  }
  return true;
}

bool PngWriter::write(const QImage& band) {
  if (!png_ || band.width() != size_.width() || rowsQueued_ + band.height() > size_.height()) return fail();
  rowsQueued_ += band.height();
  deflater_->submit(band, rowsQueued_ == size_.height());
  return writeReady(false) || fail();
}

bool PngWriter::finish() {
  if (!png_ || rowsQueued_ != size_.height() || !writeReady(true)) return fail();
  const uLong adler = png_->adler;
  const char trailer[] = {char(adler >> 24), char(adler >> 16), char(adler >> 8), char(adler)};
  const bool written =
      writeChunk(png_->png, "IDAT", trailer, sizeof trailer) && writeChunk(png_->png, "IEND", nullptr, 0);
  fail();
  return written;
}

}  // namespace platform
