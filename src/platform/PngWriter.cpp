#include "platform/PngWriter.h"

#include <png.h>

#include <vector>

namespace platform {

struct PngWriter::Png {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~Png() { png_destroy_write_struct(&png, &info); }
};

namespace {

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
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_set_compression_buffer_size(png, 256 * 1024);
  png_write_info(png, info);
  // RGB32 rows are words 0xffRRGGBB: the filler byte is dropped, the order is the
  // machine's.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
  png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
  return true;
}

bool writeRows(png_structp png, png_bytepp rows, png_uint_32 count) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_rows(png, rows, count);
  return true;
}

bool endPicture(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_end(png, info);
  return true;
}

}  // namespace

PngWriter::PngWriter() = default;

PngWriter::~PngWriter() = default;

bool PngWriter::fail() {
  png_.reset();
  return false;
}

bool PngWriter::start(QIODevice& out, QSize size) {
  if (png_ || size.isEmpty() || !out.isWritable()) return false;
  png_ = std::make_unique<Png>();
  png_->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
  if (png_->png) png_->info = png_create_info_struct(png_->png);
  if (!png_->info || !startPicture(png_->png, png_->info, &out, size)) return fail();
  size_ = size;
  rowsWritten_ = 0;
  return true;
}

bool PngWriter::write(const QImage& band) {
  if (!png_ || band.width() != size_.width() || rowsWritten_ + band.height() > size_.height()) return fail();
  const QImage rgb =
      band.format() == QImage::Format_RGB32 ? band : band.convertToFormat(QImage::Format_RGB32);
  // libpng copies each row before it reorders the bytes; the band is only read.
  std::vector<png_bytep> rows(size_t(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) rows[size_t(y)] = const_cast<png_bytep>(rgb.constScanLine(y));
  if (!writeRows(png_->png, rows.data(), png_uint_32(rows.size()))) return fail();
  rowsWritten_ += rgb.height();
  return true;
}

bool PngWriter::finish() {
  const bool complete = png_ && rowsWritten_ == size_.height() && endPicture(png_->png, png_->info);
  png_.reset();
  return complete;
}

}  // namespace platform
