#pragma once
// A textbook in a temporary folder for the media controls: the descriptions of
// tests/data/media and pictures, animations, movies and sounds made for the test.
// The form is built from struct_media.txt with the program's types.
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QTemporaryDir>

#include "DescribedForm.h"
#include "support/SwfWriter.h"
#include "support/TestSupport.h"

namespace testing_support {

// The temporary folder, made before the form that reads it.
class MediaFolder {
protected:
  MediaFolder() {
    const QString data = dataPath(QStringLiteral("media"));
    for (QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      const QString file = it.next();
      QFile source(file);
      source.open(QIODevice::ReadOnly);
      writeFile(folder, QDir(data).relativeFilePath(file), source.readAll());
    }
  }

  // A JPEG of `size`: a colour running from left to right, so that resampling shows.
  QString picture(const QString& name, QSize size, QColor from = Qt::darkBlue, QColor to = Qt::yellow) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, name.endsWith(QLatin1String(".bmp")) ? "BMP" : "JPEG", 95);
    return path;
  }
  QString movie(const QString& name, const SwfMovie& m) { return writeFile(folder, name, swfMovie(m)); }
  // A second of a quiet tone, 8 kHz mono, 16 bits.
  QString sound(const QString& name, int milliseconds = 1000) {
    const int samples = 8 * milliseconds;
    QByteArray wav("RIFF");
    auto put32 = [&wav](quint32 v) {
      for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&wav](quint16 v) {
      wav.append(char(v & 0xFF));
      wav.append(char(v >> 8));
    };
    put32(36 + 2 * samples);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    wav.append("data");
    put32(2 * samples);
    for (int i = 0; i < samples; ++i) put16(static_cast<quint16>((i % 16 < 8 ? 800 : -800)));
    return writeFile(folder, name, wav);
  }

  QTemporaryDir folder;
};

class MediaTextbook : protected MediaFolder, public DescribedForm {
protected:
  MediaTextbook() : DescribedForm(folder.path()) {}
};

}  // namespace testing_support
