/*
 * Turns a list of equal-sized images into a complete GIF byte string held in memory. gifBytes
 * drives the rest: one palette is built from all frames together, every pixel is mapped to an
 * index in it, and the indices go through the LZW coder frame by frame. Index 255 is kept out of
 * colour matching so that it can mean transparent, a rule that the palette, the matcher and the
 * pixel loop must keep together.
 */
#pragma once
// GIF writing for the demo's drawing tools: a popularity palette, LZW, optional
// transparency and frames.
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace demo_gif {

inline void put16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}

// Dropping the low three bits of each channel merges near shades before counting, so 255 counts as
// 248. At most 255 colours are taken, commonest first.
inline std::vector<QRgb> paletteFor(const std::vector<QImage>& frames, bool transparent) {
  std::map<QRgb, int> counts;
  for (const QImage& f : frames)
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x) {
        const QRgb c = f.pixel(x, y);
        if (transparent && qAlpha(c) < 128) continue;
        ++counts[qRgb(qRed(c) & 0xF8, qGreen(c) & 0xF8, qBlue(c) & 0xF8)];
      }
  std::vector<std::pair<int, QRgb>> byCount;
  for (auto& [c, n] : counts) byCount.push_back({n, c});
  std::sort(byCount.rbegin(), byCount.rend());
  std::vector<QRgb> palette;
  for (auto& [n, c] : byCount) {
    if (palette.size() == 255) break;
    palette.push_back(c);
  }
  while (palette.size() < 256) palette.push_back(qRgb(255, 255, 255));
  return palette;
}

// Ties go to the lower index, the commoner colour. The cache holds answers for one palette only,
// so a caller must not reuse it with another.
inline uint8_t nearest(const std::vector<QRgb>& palette, QRgb c, std::map<QRgb, uint8_t>& cache) {
  const auto found = cache.find(c);
  if (found != cache.end()) return found->second;
  int best = 0, bestD = INT32_MAX;
  for (int i = 0; i < 255; ++i) {
    const int dr = qRed(palette[i]) - qRed(c), dg = qGreen(palette[i]) - qGreen(c),
              db = qBlue(palette[i]) - qBlue(c);
    const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
    if (d < bestD) bestD = d, best = i;
  }
  cache[c] = uint8_t(best);
  return uint8_t(best);
}

inline void lzw(const std::vector<uint8_t>& idx, QByteArray& data) {
  const int minCode = 8, clear = 256, eoi = 257;
  int codeSize = minCode + 1, maxCode = eoi;
  std::vector<std::array<uint16_t, 256>> tree(4096);
  // Zero can stand for no child because codes given to strings start at 258.
  for (auto& t : tree) t.fill(0);
  uint32_t bits = 0;
  int nbits = 0;
  QByteArray stream;
  auto putCode = [&](int code) {
    // Codes are packed low bit first; at most 7 waiting bits plus a 12-bit code fit easily in 32.
    bits |= uint32_t(code) << nbits;
    nbits += codeSize;
    while (nbits >= 8) {
      stream.append(char(bits & 0xFF));
      bits >>= 8;
      nbits -= 8;
    }
  };
  putCode(clear);
  int cur = -1;
  for (uint8_t p : idx) {
    if (cur < 0) {
      cur = p;
      continue;
    }
    if (tree[cur][p]) {
      cur = tree[cur][p];
      continue;
    }
    putCode(cur);
    tree[cur][p] = uint16_t(++maxCode);
    // The width grows from 9 to 10 bits once code 512 exists; the reader's table lags one entry
    // behind, so growing at 511 would break decoding.
    if (maxCode >= (1 << codeSize)) ++codeSize;
    if (maxCode == 4095) {
      putCode(clear);
      for (auto& t : tree) t.fill(0);
      codeSize = minCode + 1;
      maxCode = eoi;
    }
    cur = p;
  }
  putCode(cur);
  putCode(eoi);
  if (nbits > 0) stream.append(char(bits & 0xFF));
  data.append(char(minCode));
  for (int i = 0; i < stream.size(); i += 255) {
    const QByteArray block = stream.mid(i, 255);
    data.append(char(block.size()));
    data.append(block);
  }
  data.append(char(0));
}

// The frames as one GIF, each shown delayCs hundredths of a second, looping.
inline QByteArray gifBytes(const std::vector<QImage>& frames, bool transparent, int delayCs = 0) {
  const int w = frames[0].width(), h = frames[0].height();
  const std::vector<QRgb> palette = paletteFor(frames, transparent);
  QByteArray b("GIF89a");
  put16(b, w);
  put16(b, h);
  b.append(char(0xF7));  // global table of 256
  b.append(char(255));
  b.append(char(0));
  for (QRgb c : palette) {
    b.append(char(qRed(c)));
    b.append(char(qGreen(c)));
    b.append(char(qBlue(c)));
  }
  if (frames.size() > 1) b.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
  std::map<QRgb, uint8_t> cache;
  for (const QImage& f : frames) {
    b.append(QByteArray("\x21\xF9\x04", 3));
    // Value 8 asks for the frame's area to be cleared before the next frame.
    b.append(char((transparent ? 1 : 0) | (frames.size() > 1 ? 0x08 : 0)));
    put16(b, delayCs);
    b.append(char(255));
    b.append(char(0));
    b.append(char(0x2C));
    put16(b, 0);
    put16(b, 0);
    put16(b, w);
    put16(b, h);
    b.append(char(0));
    std::vector<uint8_t> idx;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const QRgb c = f.pixel(x, y);
        idx.push_back(transparent && qAlpha(c) < 128 ? 255 : nearest(palette, c, cache));
      }
    lzw(idx, b);
  }
  b.append(char(0x3B));
  return b;
}

}  // namespace demo_gif
