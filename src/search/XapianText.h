#pragma once
// Text and file names as Xapian takes them: UTF-8 in std::string.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace search {

inline std::string utf8(const QString& s) {
  const QByteArray bytes = s.toUtf8();
  return std::string(bytes.constData(), size_t(bytes.size()));
}

inline QString fromUtf8(const std::string& s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline std::string fileName(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), size_t(bytes.size()));
}

}  // namespace search
