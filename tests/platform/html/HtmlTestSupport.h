#pragma once
// What the HTML viewer tests share: an in-memory HTML source that resolves names with
// the resource store's own ResolvePath, pictures made on the fly, a shown viewer and
// pixel looks.
#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/TextCodec.h"
#include "platform/html/HtmlSource.h"
#include "platform/html/HtmlViewer.h"
#include "resources/uPack.h"

namespace html_testing {

// Files under an application folder "C:\App\", found whatever their letter case and
// separators; names are resolved as the resource store resolves them, "..\" included.
class FakeSource : public platform::HtmlSource {
public:
  QStringList loads;  // every name load() was asked for, in order

  void add(const QString& name, const QByteArray& bytes) { files_.insert(key(absolute(name)), bytes); }
  void addText(const QString& name, const QString& text) { add(name, platform::encodeCp1251(text)); }
  void remove(const QString& name) { files_.remove(key(absolute(name))); }

  bool exists(const QString& name) override {
    return !name.isEmpty() && files_.contains(key(absolute(name)));
  }
  QByteArray load(const QString& name) override {
    loads << name;
    return files_.value(key(absolute(name)));
  }
  QString resolve(const QString& path, const QString& base) override {
    return ResolvePath(path, base.isEmpty() ? appDir() : base);
  }
  QString appDir() override { return QStringLiteral("C:\\App\\"); }

private:
  static bool isAbsolute(const QString& name) { return name.size() > 1 && name[1] == QLatin1Char(':'); }
  QString absolute(const QString& name) {
    if (isAbsolute(name)) return name;
    return appDir() + (name.startsWith(QLatin1Char('\\')) ? name.mid(1) : name);
  }
  static QString key(QString name) { return name.replace(QLatin1Char('/'), QLatin1Char('\\')).toLower(); }

  QHash<QString, QByteArray> files_;
};

inline QByteArray pictureBytes(const QSize& size, const QColor& color, const char* format = "PNG") {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A 1 x 1 GIF in one colour (Qt reads GIF but cannot write it).
inline QByteArray gifBytes(const QColor& color) {
  QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
  gif += char(color.red());
  gif += char(color.green());
  gif += char(color.blue());
  gif += QByteArray("\x00\x00\x00", 3);
  gif += QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B", 16);
  return gif;
}

// A viewer on a fake source, shown offscreen at a fixed size.
struct ShownViewer {
  explicit ShownViewer(QSize size = QSize(600, 400)) {
    auto owned = std::make_unique<FakeSource>();
    source = owned.get();
    viewer = std::make_unique<platform::HtmlViewer>(std::move(owned));
    viewer->resize(size);
    viewer->show();
    (void)QTest::qWaitForWindowExposed(viewer.get());
  }
  QImage shot() const { return viewer->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  FakeSource* source;
  std::unique_ptr<platform::HtmlViewer> viewer;
};

// Types text into a widget as a keyboard would, Cyrillic too (QTest maps only ASCII).
inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &release);
  }
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 40) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QColor pixel(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y));
}

// Pixels of `area` in roughly that colour.
inline int countNear(const QImage& image, const QRect& area, const QColor& color, int tolerance = 40) {
  int count = 0;
  const QRect r = area & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) count += near(pixel(image, x, y), color, tolerance);
  return count;
}

// The bounding box of the pixels not in the background colour.
inline QRect inkBox(const QImage& image, const QColor& background = Qt::white, int tolerance = 60) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!near(pixel(image, x, y), background, tolerance)) box |= QRect(x, y, 1, 1);
  return box;
}

// The bands of rows that hold dark pixels (lines of text, black boxes), top to bottom,
// as [first, last] rows.
inline std::vector<std::pair<int, int>> inkRows(const QImage& image, int darkerThan = 128) {
  std::vector<std::pair<int, int>> rows;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) ink = pixel(image, x, y).lightness() < darkerThan;
    if (ink && (rows.empty() || rows.back().second != y - 1)) rows.emplace_back(y, y);
    if (ink) rows.back().second = y;
  }
  return rows;
}

}  // namespace html_testing
