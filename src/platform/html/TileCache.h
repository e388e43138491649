#pragma once
// Painted bands of a page, kept so that scrolling only copies pixels: litehtml's draw
// walks the whole element tree whatever the clip, which on a long page costs more than
// a scroll step may. A tile is painted once and kept until the page changes; the tiles
// used longest ago make room when the cache is full. Tiles are as wide as a page
// usually is, so a page of one overlong word or table takes no more than a column of
// them for the part in view.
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
  static constexpr int kTileWidth = 2048;

  explicit TileCache(qint64 byteBudget = 64 << 20) : byteBudget_(byteBudget) {}

  // Forgets every band; the next paint paints anew.
  void clear();
  // The tile in `row` and `column` (from page pixel column * kTileWidth, row *
  // kTileHeight) of a page `pageWidth` pixels wide; valid until the next call.
  const QImage& tile(int row, int column, int pageWidth, qreal pixelRatio, const QColor& background,
                     const Renderer& render);

private:
  struct Entry {
    QImage image;
    std::list<quint64>::iterator use;
  };
  void makeRoom(qint64 bytesNeeded);

  qint64 byteBudget_;
  qint64 bytes_ = 0;
  std::unordered_map<quint64, Entry> tiles_;
  std::list<quint64> uses_;  // keys, most recently used first
};

}  // namespace platform::html
