#pragma once
// The header of a Flash movie (SWF): its signature, stage, frame rate and frame count.
// Three signatures exist: "FWS" (the body as it stands), "CWS" (the body after the
// first 8 bytes compressed with zlib) and "ZWS" (compressed with LZMA).
//
//   QString error;
//   if (const auto header = platform::readSwfHeader(bytes, error))
//     qDebug() << header->stage.size() << header->frameRate << header->frameCount;
#include <QByteArray>
#include <QRect>
#include <QString>
#include <optional>

namespace platform {

enum class SwfCompression { None, Zlib, Lzma };

struct SwfHeader {
  SwfCompression compression = SwfCompression::None;
  int version = 0;
  quint32 fileLength = 0;  // the whole movie uncompressed, as its header states
  QRect stage;             // in pixels (the movie counts in twips, 20 to a pixel)
  double frameRate = 0;    // frames a second
  int frameCount = 0;
};

// The bytes a header needs at most, compressed movies included: a reader may stop there.
inline constexpr int kSwfHeaderReadLimit = 64 * 1024;

// The header of the movie whose first bytes are `movie`; nothing, with a message in
// `error`, when they are no movie or the header is broken.
std::optional<SwfHeader> readSwfHeader(const QByteArray& movie, QString& error);

}  // namespace platform
