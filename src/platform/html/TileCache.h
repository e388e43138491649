#pragma once
// Painted bands of a page, kept so that scrolling only copies pixels: litehtml's draw
// walks the whole element tree whatever the clip, which on a long page costs more than
// a scroll step may. A band is painted once and kept until the page changes; the bands
// used longest ago make room when the cache is full.
#include <QColor>
#include <QImage>
#include <functional>
#include <list>
#include <unordered_map>

namespace platform::html {

class TileCache {
public:
  // Paints the page area given (page coordinates) with the page's origin at the painter's.
  using Renderer = std::function<void(QPainter&, const QRect&)>;

  static constexpr int kTileHeight = 512;

  explicit TileCache(qint64 byteBudget = 64 << 20) : byteBudget_(byteBudget) {}

  // Forgets every band; the next paint paints anew.
  void clear();
  // The band `row` (page rows row * kTileHeight onwards), `width` pixels wide; valid
  // until the next call.
  const QImage& tile(int row, int width, qreal pixelRatio, const QColor& background, const Renderer& render);
  int tileCount() const { return int(tiles_.size()); }

private:
  struct Entry {
    QImage image;
    std::list<int>::iterator use;
  };
  void makeRoom(qint64 bytesNeeded);

  qint64 byteBudget_;
  qint64 bytes_ = 0;
  std::unordered_map<int, Entry> tiles_;
  std::list<int> uses_;  // rows, most recently used first
};

}  // namespace platform::html
