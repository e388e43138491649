/*
 * Serves page tiles from a map, painting those it lacks, with a list of keys in order of use to
 * choose what to evict. A tile is found by row and column alone, so clear() must come before a
 * changed width, pixel ratio, background or content can show.
 */
#include "platform/html/TileCache.h"

#include <QPainter>
#include <algorithm>

namespace platform::html {

void TileCache::clear() {
  tiles_.clear();
  uses_.clear();
  bytes_ = 0;
}

void TileCache::makeRoom(qint64 bytesNeeded) {
  // Four tiles always fit: a view no larger than a tile shows at most four.
  while (!uses_.empty() && tiles_.size() >= 4 && bytes_ + bytesNeeded > byteBudget_) {
    const auto entry = tiles_.find(uses_.back());
    bytes_ -= entry->second.image.sizeInBytes();
    tiles_.erase(entry);
    uses_.pop_back();
  }
}

const QImage& TileCache::tile(int row, int column, int pageWidth, qreal pixelRatio, const QColor& background,
                              const Renderer& render) {
  const quint64 key = (quint64(quint32(row)) << 32) | quint32(column);
  if (const auto found = tiles_.find(key); found != tiles_.end()) {
    // Moving the node keeps the iterator stored in the entry valid.
    uses_.splice(uses_.begin(), uses_, found->second.use);
    return found->second.image;
  }
  const int left = column * kTileWidth;
  // A page 2500 wide leaves 452 for column 1.
  const int width = std::clamp(pageWidth - left, 1, kTileWidth);
  QImage image(QSize(width, kTileHeight) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(background);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area(left, row * kTileHeight, width, kTileHeight);
    painter.translate(-area.topLeft());
    render(painter, area);
  }
  // Making room before the new key is listed keeps the new tile from being evicted itself.
  makeRoom(image.sizeInBytes());
  bytes_ += image.sizeInBytes();
  uses_.push_front(key);
  return tiles_.emplace(key, Entry{std::move(image), uses_.begin()}).first->second.image;
}

}  // namespace platform::html
