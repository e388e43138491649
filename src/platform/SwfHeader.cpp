#include "platform/SwfHeader.h"

#include <lzma.h>
#include <zlib.h>

#include <array>

namespace platform {

namespace {

constexpr int kPlainHeaderSize = 8;  // signature, version, file length
// The stage rectangle (at most 5 + 4 × 31 bits), the frame rate and the frame count.
constexpr int kBodyHeaderMax = 17 + 2 + 2;
constexpr int kLzmaPropertiesAt = 12;
constexpr int kLzmaPropertiesSize = 5;
constexpr int kLzmaDataAt = kLzmaPropertiesAt + kLzmaPropertiesSize;
constexpr int kTwipsPerPixel = 20;
// A movie's coder may ask for a dictionary of up to 4 GiB; real ones use a few MiB.
constexpr uint64_t kLzmaMemoryLimit = 64u << 20;

const QString kNotAMovie = QStringLiteral("Это не фильм Flash: файл начинается не с FWS, CWS или ZWS");
const QString kBrokenHeader = QStringLiteral("Заголовок фильма Flash повреждён");
const QString kCutShort = QStringLiteral("Фильм Flash обрывается в заголовке");
const QString kNotUnpacked = QStringLiteral("Сжатый фильм Flash не распаковывается");

quint32 littleEndian32(const QByteArray& bytes, int at) {
  quint32 value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<quint8>(bytes[at + i]);
  return value;
}

// The first bytes of a zlib stream inflated; what inflated before an error is kept.
QByteArray inflateStart(const QByteArray& compressed, int wanted) {
  QByteArray out(wanted, '\0');
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return QByteArray();
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(wanted);
  while (stream.avail_out > 0 && inflate(&stream, Z_SYNC_FLUSH) == Z_OK) {
  }
  out.truncate(wanted - static_cast<int>(stream.avail_out));
  inflateEnd(&stream);
  return out;
}

// The first bytes of an LZMA body. The movie stores the coder's properties without the
// length field of an .lzma file; the decoder is given them with the length unknown.
QByteArray lzmaStart(const QByteArray& movie, int wanted) {
  if (movie.size() <= kLzmaDataAt) return QByteArray();
  QByteArray stream = movie.mid(kLzmaPropertiesAt, kLzmaPropertiesSize);
  stream.append(QByteArray(8, '\xFF'));
  stream.append(movie.mid(kLzmaDataAt));
  lzma_stream coder = LZMA_STREAM_INIT;
  if (lzma_alone_decoder(&coder, kLzmaMemoryLimit) != LZMA_OK) return QByteArray();
  QByteArray out(wanted, '\0');
  coder.next_in = reinterpret_cast<const uint8_t*>(stream.constData());
  coder.avail_in = static_cast<size_t>(stream.size());
  coder.next_out = reinterpret_cast<uint8_t*>(out.data());
  coder.avail_out = static_cast<size_t>(wanted);
  while (coder.avail_out > 0 && coder.avail_in > 0 && lzma_code(&coder, LZMA_RUN) == LZMA_OK) {
  }
  out.truncate(wanted - static_cast<int>(coder.avail_out));
  lzma_end(&coder);
  return out;
}

// Reads bit fields from the most significant bit of each byte on.
class BitReader {
public:
  explicit BitReader(const QByteArray& bytes) : bytes_(bytes) {}
  std::optional<quint32> unsignedBits(int count) {
    quint32 value = 0;
    for (int i = 0; i < count; ++i) {
      if (bit_ / 8 >= bytes_.size()) return std::nullopt;
      const int bit = (static_cast<quint8>(bytes_[bit_ / 8]) >> (7 - bit_ % 8)) & 1;
      value = (value << 1) | static_cast<quint32>(bit);
      ++bit_;
    }
    return value;
  }
  std::optional<qint32> signedBits(int count) {
    const std::optional<quint32> raw = unsignedBits(count);
    if (!raw) return std::nullopt;
    if (count == 0) return 0;
    const quint32 sign = 1u << (count - 1);
    return static_cast<qint32>((*raw ^ sign) - sign);
  }
  int nextByte() const { return (bit_ + 7) / 8; }

private:
  const QByteArray& bytes_;
  int bit_ = 0;
};

// The stage, frame rate and frame count at the start of the (uncompressed) body.
bool readBody(const QByteArray& body, SwfHeader& header, QString& error) {
  BitReader bits(body);
  const std::optional<quint32> fieldBits = bits.unsignedBits(5);
  std::array<qint32, 4> edges{};  // xMin, xMax, yMin, yMax
  for (qint32& edge : edges) {
    const std::optional<qint32> value =
        fieldBits ? bits.signedBits(static_cast<int>(*fieldBits)) : std::nullopt;
    if (!value) {
      error = kCutShort;
      return false;
    }
    edge = *value;
  }
  const int at = bits.nextByte();
  if (body.size() < at + 4) {
    error = kCutShort;
    return false;
  }
  if (edges[1] < edges[0] || edges[3] < edges[2]) {
    error = kBrokenHeader;
    return false;
  }
  header.stage = QRect(edges[0] / kTwipsPerPixel, edges[2] / kTwipsPerPixel,
                       (edges[1] - edges[0]) / kTwipsPerPixel, (edges[3] - edges[2]) / kTwipsPerPixel);
  // 8.8 fixed point: the fraction first.
  header.frameRate = static_cast<quint8>(body[at + 1]) + static_cast<quint8>(body[at]) / 256.0;
  header.frameCount = static_cast<quint8>(body[at + 2]) | (static_cast<quint8>(body[at + 3]) << 8);
  return true;
}

}  // namespace

std::optional<SwfHeader> readSwfHeader(const QByteArray& movie, QString& error) {
  if (movie.size() < 3 || movie.mid(1, 2) != "WS") {
    error = kNotAMovie;
    return std::nullopt;
  }
  SwfHeader header;
  QByteArray body;
  switch (movie[0]) {
    case 'F':
      header.compression = SwfCompression::None;
      body = movie.mid(kPlainHeaderSize, kBodyHeaderMax);
      break;
    case 'C':
      header.compression = SwfCompression::Zlib;
      body = inflateStart(movie.mid(kPlainHeaderSize), kBodyHeaderMax);
      break;
    case 'Z':
      header.compression = SwfCompression::Lzma;
      body = lzmaStart(movie, kBodyHeaderMax);
      break;
    default:
      error = kNotAMovie;
      return std::nullopt;
  }
  if (movie.size() < kPlainHeaderSize) {
    error = kCutShort;
    return std::nullopt;
  }
  header.version = static_cast<quint8>(movie[3]);
  header.fileLength = littleEndian32(movie, 4);
  if (header.fileLength < kPlainHeaderSize) {
    error = kBrokenHeader;
    return std::nullopt;
  }
  if (body.isEmpty() && header.compression != SwfCompression::None) {
    error = kNotUnpacked;
    return std::nullopt;
  }
  if (!readBody(body, header, error)) return std::nullopt;
  return header;
}

}  // namespace platform
