#include "platform/html/TileCache.h"

#include <QPainter>

namespace platform::html {

void TileCache::clear() {
  tiles_.clear();
  uses_.clear();
  bytes_ = 0;
}

void TileCache::makeRoom(qint64 bytesNeeded) {
  // Two bands always fit: a view shows at most two when it is no taller than a band.
  while (!uses_.empty() && tiles_.size() >= 2 && bytes_ + bytesNeeded > byteBudget_) {
    const auto entry = tiles_.find(uses_.back());
    bytes_ -= entry->second.image.sizeInBytes();
    tiles_.erase(entry);
    uses_.pop_back();
  }
}

const QImage& TileCache::tile(int row, int width, qreal pixelRatio, const QColor& background,
                              const Renderer& render) {
  if (const auto found = tiles_.find(row); found != tiles_.end()) {
    uses_.splice(uses_.begin(), uses_, found->second.use);
    return found->second.image;
  }
  QImage image(QSize(width, kTileHeight) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(background);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area(0, row * kTileHeight, width, kTileHeight);
    painter.translate(0, -area.top());
    render(painter, area);
  }
  makeRoom(image.sizeInBytes());
  bytes_ += image.sizeInBytes();
  uses_.push_front(row);
  return tiles_.emplace(row, Entry{std::move(image), uses_.begin()}).first->second.image;
}

}  // namespace platform::html
