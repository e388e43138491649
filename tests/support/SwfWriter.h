#pragma once
// Writes small Flash movies of our own: a valid header, a background colour and empty
// frames, uncompressed (FWS), with zlib (CWS) or with LZMA (ZWS). The tests read them,
// and the demo textbook's movie is made by it.
//
//   const QByteArray movie = testing_support::swfMovie({.compression = 'Z', .frameCount = 24});
#include <QByteArray>
#include <QColor>
#include <QSize>

namespace testing_support {

struct SwfMovie {
  char compression = 'F';  // 'F', 'C' or 'Z'
  int version = 10;
  QSize stage{550, 400};  // pixels
  double frameRate = 12;  // 8.8 fixed point in the file
  int frameCount = 10;
  QColor background{0xFF, 0xFF, 0xFF};
};

QByteArray swfMovie(const SwfMovie& movie);

}  // namespace testing_support
