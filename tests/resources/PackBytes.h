#pragma once
// Archive bytes written field by field for the tests, so that the reader is checked
// against the file format itself and not against the pack tool.
#include <QByteArray>
#include <QtEndian>
#include <vector>

#include "BuildConfig.h"

namespace pack_bytes {

inline QByteArray le32(qint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

inline QByteArray le64(quint64 v) {
  QByteArray b(8, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// The 15-byte header: signature, four bytes nobody reads, directory offset.
inline QByteArray header(quint64 dirOffset, const QByteArray& signature = "BMA") {
  return signature + QByteArray(4, '\x07') + le64(dirOffset);
}

// One directory record; the length byte is the name's length unless given.
inline QByteArray record(const QByteArray& name, qint32 size, qint32 offset, quint8 flag = 0) {
  return char(quint8(name.size())) + name + le32(size) + le32(offset) + char(flag);
}

inline QByteArray scrambled(const QByteArray& plain) {
  QByteArray out = plain;
  for (char& c : out) c = char(quint8(c) ^ quint8(TAMIRON_PACK_KEY));
  return out;
}

struct Entry {
  QByteArray name;     // CP1251 bytes as stored
  QByteArray content;  // plain content
  quint8 flag = 0;     // 1: stored scrambled
};

// A well-formed archive: header, the contents in order, then the directory.
inline QByteArray archive(const std::vector<Entry>& entries) {
  QByteArray contents, directory;
  const int dataStart = 15;
  for (const Entry& e : entries) {
    const qint32 offset = dataStart + qint32(contents.size());
    contents += e.flag == 1 ? scrambled(e.content) : e.content;
    directory += record(e.name, qint32(e.content.size()), offset, e.flag);
  }
  return header(quint64(dataStart + contents.size())) + contents + directory;
}

}  // namespace pack_bytes
