/*
 * Builds a Flash movie in memory: the body is written first, uncompressed, then put behind a short
 * header and compressed as the signature letter says. The body is a bit-packed stage rectangle,
 * the frame rate and count, and a run of tags. Numbers are appended low byte first, except the
 * rectangle's fields, which are packed from the high bit down with no regard to byte borders.
 */
#include "SwfWriter.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace testing_support {

namespace {

constexpr int kTwipsPerPixel = 20;
constexpr int kShowFrame = 1;
constexpr int kSetBackgroundColor = 9;
constexpr int kLzmaPropertiesSize = 5;
constexpr int kLzmaAloneHeaderSize = kLzmaPropertiesSize + 8;

void put16(QByteArray& out, int value) {
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 value) {
  for (int i = 0; i < 4; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

// A short tag header: the code in the upper ten bits, the length in the lower six.
void putTag(QByteArray& out, int code, int length) {
  // Code 9 with length 3 gives 579, the bytes 43 02. The length must stay below 63, which in this
  // format announces a separate 32-bit length.
  put16(out, (code << 6) | length);
}

// The stage rectangle: the bit width of its fields, then xMin, xMax, yMin, yMax.
QByteArray rect(QSize stage) {
  const quint32 edges[4] = {0, quint32(stage.width() * kTwipsPerPixel), 0,
                            quint32(stage.height() * kTwipsPerPixel)};
  // For 550 x 400 pixels the larger edge is 11000 twips, 14 bits, so each field takes 15 with its
  // sign bit.
  const int bits = std::bit_width(std::max(edges[1], edges[3])) + 1;  // signed fields
  QByteArray out;
  quint64 pending = 0;
  int pendingBits = 0;
  auto push = [&](quint32 value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      pending = (pending << 1) | ((value >> i) & 1);
      if (++pendingBits == 8) {
        out.append(char(pending));
        pending = 0;
        pendingBits = 0;
      }
    }
  };
  push(quint32(bits), 5);
  for (quint32 edge : edges) push(edge, bits);
  // Fills the last byte with zero bits, since what follows starts on a whole byte: 5 + 4 * 15 = 65
  // bits take 9 bytes.
  if (pendingBits > 0) out.append(char(pending << (8 - pendingBits)));
  return out;
}

QByteArray body(const SwfMovie& movie) {
  QByteArray out = rect(movie.stage);
  // 8.8 fixed point: 12 frames a second become 3072, the bytes 00 0C.
  put16(out, int(std::lround(movie.frameRate * 256)));
  put16(out, movie.frameCount);
  putTag(out, kSetBackgroundColor, 3);
  out.append(char(movie.background.red()));
  out.append(char(movie.background.green()));
  out.append(char(movie.background.blue()));
  for (int frame = 0; frame < movie.frameCount; ++frame) putTag(out, kShowFrame, 0);
  putTag(out, 0, 0);  // End
  return out;
}

QByteArray zlibCompressed(const QByteArray& data) {
  // Holds the capacity going in and the compressed length coming out, hence the truncate below.
  uLongf size = compressBound(uLong(data.size()));
  QByteArray out(int(size), '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
           uLong(data.size()));
  out.truncate(int(size));
  return out;
}

// The data of an .lzma stream: its properties, then the coded bytes (its length field dropped).
QByteArray lzmaCompressed(const QByteArray& data, QByteArray& properties) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 6);
  lzma_stream coder = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&coder, &options) != LZMA_OK) return QByteArray();
  QByteArray out(data.size() + 1024, '\0');
  coder.next_in = reinterpret_cast<const uint8_t*>(data.constData());
  coder.avail_in = size_t(data.size());
  coder.next_out = reinterpret_cast<uint8_t*>(out.data());
  coder.avail_out = size_t(out.size());
  // Each LZMA_OK means there is more to code; the end of the stream or an error stops the loop.
  while (lzma_code(&coder, LZMA_FINISH) == LZMA_OK) {
  }
  out.truncate(out.size() - int(coder.avail_out));
  lzma_end(&coder);
  properties = out.left(kLzmaPropertiesSize);
  return out.mid(kLzmaAloneHeaderSize);
}

}  // namespace

QByteArray swfMovie(const SwfMovie& movie) {
  const QByteArray plain = body(movie);
  QByteArray out;
  out.append(movie.compression);
  out.append("WS");
  out.append(char(movie.version));
  // The length counts the 8 header bytes and the body before compression, whatever the form: the
  // default movie has a 40-byte body and gives 48.
  put32(out, quint32(8 + plain.size()));
  if (movie.compression == 'C') return out + zlibCompressed(plain);
  if (movie.compression != 'Z') return out + plain;
  QByteArray properties;
  const QByteArray coded = lzmaCompressed(plain, properties);
  // Only the LZMA form has this second length; it counts the coded bytes without the 5 property
  // bytes before them.
  put32(out, quint32(coded.size()));
  return out + properties + coded;
}

}  // namespace testing_support
