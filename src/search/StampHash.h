#pragma once
// The hash behind the stamps that tell whether an index is current: fields are
// hashed with their lengths, so that no two different lists hash alike.
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include "search/IndexFormat.h"

namespace search {

class StampHash {
public:
  StampHash() { add(QByteArray(kIndexFormat)); }
  void add(const QByteArray& field) {
    hash_.addData(QByteArray::number(field.size()) + ':');
    hash_.addData(field);
  }
  void add(const QString& field) { add(field.toUtf8()); }
  void add(qint64 number) { add(QByteArray::number(number)); }
  QByteArray hex() { return hash_.result().toHex(); }

private:
  QCryptographicHash hash_{QCryptographicHash::Sha1};
};

}  // namespace search
