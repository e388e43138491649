/*
 * Loads one picture, scales it to the parent's size and keeps the result in bitmap_, which
 * paintEvent draws without further scaling. PictureWidth and PictureHeight hold the size before
 * scaling, so the fit can be worked out again when the parent changes. Resizes of the parent come
 * through an event filter and those of the control through resizeEvent; both end in parentResized,
 * which reads the file again only when the fitted size would differ.
 */
#include "controls/skImage.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <cmath>

#include "controls/PictureFiles.h"
#include "controls/skHTML.h"
#include "platform/Dialogs.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

constexpr int kJpegQuality = 90;
const QString kJpegFilter = QStringLiteral("Рисунки JPEG (*.jpg);;Все файлы (*.*)");

// Rounded up to a whole pixel; what is a pixel only by the error of the arithmetic
// stays that pixel.
int pixelsUp(double length) {
  // 300.0000000001 gives 300 here, where a plain ceil would give 301; 300.2 still gives 301.
  return static_cast<int>(std::ceil(length - 1e-9));
}

}  // namespace

void ResampleBitmap(const QImage& source, QImage& destination) {
  destination = source.scaled(destination.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Fits the width first, within the scale limits, then shrinks to the height if that is still too
// large; this second step may go below minScale. One pixel is left free on each side. A 400x300
// picture in a 202x102 parent without limits gets k = 0.5, so 200x150, then the factor 100/150 and
// the size 134x100. Factor is then 0.667, the last step alone, not the whole scale of 0.333. The
// picture must have a width, as it is a divisor.
TFitSize FitSize(QSize picture, QSize parent, double minScale, double maxScale) {
  double k = (parent.width() - 2) / static_cast<double>(picture.width());
  if (minScale != 0 && k < minScale) k = minScale;
  if (maxScale != 0 && k > maxScale) k = maxScale;
  double width = picture.width() * k;
  double height = picture.height() * k;
  double factor = k;
  if (height > parent.height() - 2) {
    factor = (parent.height() - 2) / height;
    width *= factor;
    height *= factor;
  }
  if (factor == 0) return {QSize(), 0};
  return {QSize(pixelsUp(width), pixelsUp(height)), factor};
}

TSkImage::TSkImage(QWidget* parent) : QWidget(parent) {
  if (parent) parent->installEventFilter(this);
}

void TSkImage::LoadImage(const QString& fileName) {
  if (fileName.isEmpty() || fileName == FileName) return;
  FileName = fileName;
  QImage bitmap = LoadResourceBitmap(FileName);
  // A missing resource gives an empty control without a message; only one that exists but can't be
  // read is reported.
  if (bitmap.isNull() && ResourceExists(fileName))
    platform::dialogs().message(QStringLiteral("Рисунок не читается: ") + fileName);
  // Taken before FitBitmap, which may replace the bitmap with its scaled copy.
  PictureWidth = bitmap.width();
  PictureHeight = bitmap.height();
  FitBitmap(bitmap);
  bitmap_ = bitmap;
  update();
  centre();
}

void TSkImage::SetFit(bool b) {
  Fit = b;
  if (b && FitBitmap(bitmap_)) update();
}

// Without a fit, a parent with a size or a picture, nothing is touched. At factor 0 the bitmap
// becomes null and the control keeps its size; that counts as a change too.
bool TSkImage::FitBitmap(QImage& bitmap) {
  const QWidget* parent = parentWidget();
  if (!Fit || !parent || parent->width() == 0 || parent->height() == 0 || bitmap.isNull()) return false;
  const TFitSize fit = FitSize(bitmap.size(), parent->size(), MinScale, MaxScale);
  QImage fitted;
  if (fit.Factor != 0) {
    resize(fit.Size);
    fitted = bitmap;
    if (fit.Factor != 1) {
      // Made only to carry the wanted size into ResampleBitmap, which replaces its content.
      fitted = QImage(fit.Size, QImage::Format_ARGB32);
      ResampleBitmap(bitmap, fitted);
    }
  }
  const bool changed = fitted.size() != bitmap.size();
  if (fit.Factor != 1) bitmap = fitted;
  return changed;
}

void TSkImage::SuspendFit() {
  SavedFit = Fit;
  Fit = false;
  Suspended = true;
}

void TSkImage::ResumeFit() {
  // Without a SuspendFit before it, SavedFit holds no saved setting to go back to.
  if (!Suspended) return;
  SetFit(SavedFit);
  Suspended = false;
}

void TSkImage::PrintImage(const std::function<void(TSkHtml&)>& print) {
  // The view lives only until this method returns, so `print` must not keep the reference.
  TSkHtml view(parentWidget());
  view.hide();
  view.ShowPicture(AppDir(), FileName);
  print(view);
}

void TSkImage::SaveImageAs() {
  const QString suggested = QFileInfo(FileName.section(QLatin1Char('\\'), -1)).completeBaseName();
  const QString chosen = platform::dialogs().saveFile(kJpegFilter, suggested + QStringLiteral(".jpg"));
  if (chosen.isEmpty()) return;
  // The picture is read from its resource again, so the saved file has the full size and not that
  // of the fitted bitmap_.
  WritePictureFile(WithDefaultExtension(chosen, QStringLiteral(".jpg")),
                   BitmapToJpeg(LoadResourceBitmap(FileName), kJpegQuality));
}

void TSkImage::ImageToWallpaper() {
  PictureToWallpaper(LoadResourceBitmap(FileName), QStringLiteral("wallp.bmp"));
}

void TSkImage::paintEvent(QPaintEvent*) {
  if (bitmap_.isNull()) return;
  QPainter painter(this);
  const QPoint at =
      Center ? QPoint((width() - bitmap_.width()) / 2, (height() - bitmap_.height()) / 2) : QPoint();
  painter.drawImage(at, bitmap_);
}

void TSkImage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  parentResized();
}

void TSkImage::mousePressEvent(QMouseEvent* event) {
  // A plain QWidget ignores a press, which would then go on to the parent.
  event->accept();
}

void TSkImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

void TSkImage::contextMenuEvent(QContextMenuEvent* event) {
  if (!PopupMenu) return QWidget::contextMenuEvent(event);
  PopupMenu->popup(event->globalPos());
}

bool TSkImage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) parentResized();
  return QWidget::eventFilter(watched, event);
}

void TSkImage::parentResized() {
  if (busy_) return;
  // FitBitmap resizes the control, and its resizeEvent calls this method again; the flag ends that
  // inner call, and the rollback clears it on every return.
  const QScopedValueRollback busy(busy_, true);
  const QWidget* parent = parentWidget();
  if (!parent) return;
  centre();
  if (FileName.isEmpty() || !Fit) return;
  if (PictureWidth <= parent->width() - 2 && PictureHeight <= parent->height() - 2) return;
  const TFitSize fit = FitSize(QSize(PictureWidth, PictureHeight), parent->size(), MinScale, MaxScale);
  // Spares reading and scaling the file when the bitmap shown has the right size already.
  if (fit.Size == bitmap_.size()) return;
  // Scaled from the file and not from bitmap_, so that repeated resizing does not add up losses.
  QImage bitmap = LoadResourceBitmap(FileName);
  if (!FitBitmap(bitmap)) return;
  bitmap_ = bitmap;
  update();
  centre();
}

void TSkImage::centre() {
  const QWidget* parent = parentWidget();
  if (parent) move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
}
