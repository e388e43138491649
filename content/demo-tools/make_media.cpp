// Makes the media of the demo's lesson "Сила ветра и воды": the pictures (JPEG, with
// their thumbnails), the strip's arrows and the turning weathervane (GIF), the film
// of the windmill (Motion-JPEG in AVI), the sound of the wind with a shepherd's tune
// (WAV) and the Flash movie (SWF, a valid header and empty frames, by the writer the
// tests use); with --fixtures, also the two small GIFs of tests/data/media.
// Build: g++ -std=c++20 -fPIC -I../../tests make_media.cpp ../../tests/support/SwfWriter.cpp \
//          $(pkg-config --cflags --libs Qt6Gui zlib liblzma) -o make_media
// Run:   QT_QPA_PLATFORM=offscreen ./make_media ../demo [--fixtures ../../tests/data/media]
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QtMath>
#include <cmath>
#include <functional>
#include <vector>

#include "GifWriter.h"
#include "support/SwfWriter.h"

namespace {

QString root;  // the demo textbook's folder

// Creates the missing folders first, since QFile does not, and replaces a file that is already
// there.
void writeBytes(const QString& relative, const QByteArray& bytes) {
  const QString path = root + "/" + relative;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

QByteArray jpeg(const QImage& image, int quality = 85) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", quality);
  return bytes;
}

QFont font(int px, bool bold = false) {
  QFont f("DejaVu Sans");
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// ---- Scenes, drawn in a 1200 x 800 frame and scaled to the picture's size.
using Scene = std::function<void(QPainter&, double time)>;

// The gradient reaches the bottom colour at y 496 and keeps it from there down. It covers the
// whole frame, which draw relies on because a new QImage has undefined contents.
void sky(QPainter& p, QColor top, QColor bottom) {
  QLinearGradient g(0, 0, 0, 800);
  g.setColorAt(0, top);
  g.setColorAt(0.62, bottom);
  p.fillRect(QRectF(0, 0, 1200, 800), g);
}

void cloud(QPainter& p, QPointF at, double scale) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 225));
  for (const auto& [dx, dy, r] :
       {std::tuple{0.0, 0.0, 40.0}, {45.0, -18.0, 50.0}, {95.0, 0.0, 38.0}, {48.0, 12.0, 42.0}})
    p.drawEllipse(at + QPointF(dx * scale, dy * scale), r * scale, r * scale * 0.8);
}

// The outline starts and ends on the bottom edge, so the fill covers everything under the ridge. A
// nearer hill therefore has to be drawn after a farther one.
void hills(QPainter& p, double y, QColor color, double wave, double phase) {
  QPainterPath path(QPointF(0, 800));
  for (int x = 0; x <= 1200; x += 20) path.lineTo(x, y + wave * std::sin(x / 170.0 + phase));
  path.lineTo(1200, 800);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(path);
}

// Four sails round the hub, turned by `angle` degrees.
void sails(QPainter& p, QPointF hub, double length, double angle) {
  // The turned coordinate system must not leak into what the scene draws next.
  p.save();
  p.translate(hub);
  p.rotate(angle);
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(QColor(90, 60, 35), length / 28));
    p.drawLine(QPointF(0, 0), QPointF(0, -length));
    p.setPen(QPen(QColor(120, 90, 60), 2));
    p.setBrush(QColor(245, 238, 220));
    p.drawRect(QRectF(length / 30, -length, length / 5, length * 0.82));
    for (int k = 1; k < 5; ++k)
      p.drawLine(QPointF(length / 30, -length + k * length * 0.16),
                 QPointF(length / 4.3, -length + k * length * 0.16));
    p.rotate(90);
  }
  p.setBrush(QColor(70, 50, 30));
  p.drawEllipse(QPointF(0, 0), length / 14, length / 14);
  p.restore();
}

void windmillScene(QPainter& p, double time) {
  sky(p, QColor(110, 165, 225), QColor(220, 236, 250));
  // The clouds drift 40 units a second and wrap after 1400. The first, at full scale, comes in at
  // x -150 and leaves at 1250, so it is fully outside the frame when it jumps.
  for (int i = 0; i < 3; ++i)
    cloud(p, QPointF(std::fmod(150 + i * 420 + time * 40, 1400) - 150, 110 + i * 60), 1.0 - i * 0.2);
  hills(p, 560, QColor(120, 170, 90), 25, 0.5);
  hills(p, 640, QColor(95, 150, 70), 18, 2.0);
  // The tower: a tapering log house with a roof, on the near hill.
  p.setPen(QPen(QColor(80, 55, 35), 3));
  p.setBrush(QColor(150, 110, 70));
  p.drawPolygon(QPolygonF({{520, 640}, {680, 640}, {650, 380}, {550, 380}}));
  // The walls lean in 30 units over a height of 260, about 0.115 per unit, so each log line ends
  // on the tower's edge.
  for (int y = 400; y < 640; y += 26)
    p.drawLine(QPointF(550 - (y - 380) * 0.115, y), QPointF(650 + (y - 380) * 0.115, y));
  p.setBrush(QColor(110, 70, 45));
  p.drawPolygon(QPolygonF({{530, 385}, {670, 385}, {600, 300}}));
  p.setBrush(QColor(60, 45, 30));
  p.drawRect(QRectF(585, 570, 30, 70));
  // At 36 degrees a second the four like sails look the same again every 2.5 seconds, so after the
  // film's five seconds their pose matches its start.
  sails(p, QPointF(600, 350), 250, time * 36);
  // A field road and sheaves.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 190, 130));
  p.drawPolygon(QPolygonF({{560, 800}, {660, 800}, {615, 640}, {590, 640}}));
  p.setBrush(QColor(225, 190, 90));
  for (int i = 0; i < 5; ++i) p.drawEllipse(QRectF(120 + i * 70, 680 + (i % 2) * 20, 40, 60));
}

void watermillScene(QPainter& p, double time) {
  sky(p, QColor(120, 175, 220), QColor(225, 238, 246));
  cloud(p, QPointF(200, 120), 1.1);
  cloud(p, QPointF(820, 90), 0.8);
  hills(p, 420, QColor(80, 130, 80), 30, 1.2);
  // The river.
  QLinearGradient water(0, 560, 0, 800);
  water.setColorAt(0, QColor(70, 130, 180));
  water.setColorAt(1, QColor(40, 90, 150));
  p.fillRect(QRectF(0, 560, 1200, 240), water);
  p.setPen(QPen(QColor(200, 225, 245), 3));
  for (int i = 0; i < 14; ++i)
    p.drawLine(QPointF(40 + i * 85, 600 + (i % 3) * 50), QPointF(90 + i * 85, 600 + (i % 3) * 50));
  // The mill house and its wheel.
  p.setPen(QPen(QColor(70, 50, 30), 3));
  p.setBrush(QColor(160, 120, 80));
  p.drawRect(QRectF(420, 330, 330, 240));
  p.setBrush(QColor(120, 60, 40));
  p.drawPolygon(QPolygonF({{400, 335}, {770, 335}, {585, 210}}));
  p.setBrush(QColor(250, 230, 160));
  p.drawRect(QRectF(470, 390, 60, 60));
  p.drawRect(QRectF(640, 390, 60, 60));
  p.save();
  p.translate(820, 560);
  p.rotate(time * 20);
  // Without this the rim would be filled with the windows' yellow and hide the house and river
  // behind it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 60, 35), 14));
  p.drawEllipse(QPointF(0, 0), 150, 150);
  for (int i = 0; i < 12; ++i) {
    p.drawLine(QPointF(0, 0), QPointF(150, 0));
    p.rotate(30);
  }
  p.restore();
}

void windparkScene(QPainter& p, double time) {
  sky(p, QColor(95, 150, 215), QColor(230, 240, 250));
  cloud(p, QPointF(300, 140), 1.2);
  cloud(p, QPointF(900, 200), 0.9);
  hills(p, 600, QColor(190, 185, 110), 12, 0.0);
  for (const auto& [x, h] : {std::pair{220.0, 360.0}, {520.0, 420.0}, {860.0, 330.0}, {1080.0, 280.0}}) {
    const double top = 600 - h;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawPolygon(QPolygonF({{x - 8, 600}, {x + 8, 600}, {x + 4, top}, {x - 4, top}}));
    p.save();
    p.translate(x, top);
    // Adding x sets the rotors apart: the blades repeat every 120 degrees, so 220, 520, 860 and
    // 1080 start at 100, 40, 20 and 0.
    p.rotate(time * 45 + x);
    for (int i = 0; i < 3; ++i) {
      p.drawPolygon(QPolygonF({{-6, 0}, {6, 0}, {2, -h * 0.45}, {-2, -h * 0.45}}));
      p.rotate(120);
    }
    p.setBrush(QColor(200, 200, 205));
    p.drawEllipse(QPointF(0, 0), 10, 10);
    p.restore();
  }
}

// The time goes unnamed because nothing here moves; the parameter stays so that the function fits
// Scene.
void damScene(QPainter& p, double) {
  sky(p, QColor(130, 175, 215), QColor(225, 235, 245));
  hills(p, 300, QColor(90, 120, 90), 40, 0.3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 110, 160));
  p.drawRect(QRectF(0, 330, 1200, 120));
  // The dam wall with its spillways.
  p.setBrush(QColor(185, 185, 180));
  p.drawPolygon(QPolygonF({{0, 420}, {1200, 420}, {1200, 560}, {0, 560}}));
  p.setBrush(QColor(150, 150, 145));
  for (int i = 0; i < 8; ++i) p.drawRect(QRectF(90 + i * 135, 430, 60, 130));
  QLinearGradient fall(0, 560, 0, 800);
  fall.setColorAt(0, QColor(235, 245, 255));
  fall.setColorAt(1, QColor(80, 140, 190));
  p.setBrush(fall);
  for (int i = 0; i < 8; ++i) p.drawRect(QRectF(95 + i * 135, 560, 50, 240));
  p.setBrush(QColor(70, 120, 170));
  // Drawn after the falls, so that it hides their lower ends below y 700.
  p.drawRect(QRectF(0, 700, 1200, 100));
}

void sailboatScene(QPainter& p, double time) {
  sky(p, QColor(90, 155, 220), QColor(235, 242, 250));
  cloud(p, QPointF(150, 120), 1.0);
  QLinearGradient sea(0, 480, 0, 800);
  sea.setColorAt(0, QColor(40, 110, 170));
  sea.setColorAt(1, QColor(20, 70, 130));
  p.fillRect(QRectF(0, 480, 1200, 320), sea);
  const double x = 450 + 60 * std::sin(time / 3);
  p.setPen(QPen(QColor(90, 60, 35), 6));
  p.drawLine(QPointF(x, 560), QPointF(x, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 245));
  p.drawPolygon(QPolygonF({{x + 8, 210}, {x + 8, 540}, {x + 230, 540}}));
  p.drawPolygon(QPolygonF({{x - 8, 260}, {x - 8, 540}, {x - 150, 540}}));
  p.setBrush(QColor(150, 60, 40));
  p.drawPolygon(QPolygonF({{x - 200, 560}, {x + 260, 560}, {x + 200, 620}, {x - 150, 620}}));
}

// Scenes are scaled per axis, so a size far from 3:2 would stretch the picture. 1800 x 1200 gives
// a factor of 1.5 on both.
QImage draw(const Scene& scene, QSize size, double time = 0) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / 1200.0, size.height() / 800.0);
  scene(p, time);
  return image;
}

// The middle square of the picture, small.
QImage thumbnail(const QImage& picture) {
  // A 900 x 600 picture gives a 600 square starting at x 150. Since the cut is already square,
  // scaling to 48 x 48 without keeping the ratio distorts nothing.
  const int side = std::min(picture.width(), picture.height());
  const QRect square((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
  return picture.copy(square).scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One row of the picture table; the name is the stem of the picture, thumbnail and caption files.
struct Picture {
  const char* name;
  const char* caption;
  Scene scene;
  QSize size;
};

void pictures() {
  const Picture all[] = {
      {"mill", "Ветряная мельница", windmillScene, {1800, 1200}},
      {"watermill", "Водяная мельница на реке", watermillScene, {900, 600}},
      {"windpark", "Ветряные электростанции в степи", windparkScene, {900, 600}},
      {"dam", "Плотина гидроэлектростанции", damScene, {900, 600}},
      {"sailboat", "Парусник идёт по ветру", sailboatScene, {900, 600}},
  };
  QStringEncoder cp1251("windows-1251");
  for (const Picture& picture : all) {
    const QImage image = draw(picture.scene, picture.size, 1.5);
    writeBytes(QString("content/img/%1.jpg").arg(picture.name), jpeg(image));
    writeBytes(QString("content/img/t_%1.jpg").arg(picture.name), jpeg(thumbnail(image), 90));
    // The enlarged-picture window's caption.
    writeBytes(QString("content/img/%1.cap").arg(picture.name), cp1251(QString(picture.caption) + "\r\n"));
  }
}

// ---- GIFs: the strip's arrows and the weathervane.
QImage arrow(bool next, bool active) {
  // The alpha channel carries the background. Antialiased edge pixels are cut at half opacity by
  // the GIF writer: below 128 they vanish, otherwise they turn solid.
  QImage image(24, 48, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(active ? QColor(40, 110, 180) : QColor(190, 198, 208));
  const QPolygonF shape =
      next ? QPolygonF({{5, 8}, {20, 24}, {5, 40}}) : QPolygonF({{19, 8}, {4, 24}, {19, 40}});
  p.drawPolygon(shape);
  return image;
}

void arrows() {
  writeBytes("content/img/arr_next.gif", demo_gif::gifBytes({arrow(true, true)}, true));
  writeBytes("content/img/arr_next_end.gif", demo_gif::gifBytes({arrow(true, false)}, true));
  writeBytes("content/img/arr_prev.gif", demo_gif::gifBytes({arrow(false, true)}, true));
  writeBytes("content/img/arr_prev_end.gif", demo_gif::gifBytes({arrow(false, false)}, true));
}

// A weathervane swinging in the gusts, with the compass letters below it.
QImage vane(double angle) {
  QImage image(120, 120, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 70), 3));
  p.drawLine(QPointF(60, 60), QPointF(60, 112));
  p.setFont(font(12, true));
  p.setPen(QColor(180, 60, 40));
  p.drawText(QRectF(0, 92, 30, 20), Qt::AlignCenter, "З");
  p.drawText(QRectF(90, 92, 30, 20), Qt::AlignCenter, "В");
  // The vane is drawn round its pivot as origin, from the tail at -46 to the tip at 46. The post
  // and letters are already painted and so do not turn.
  p.save();
  p.translate(60, 52);
  p.rotate(angle);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 150));
  p.drawPolygon(QPolygonF({{46, 0}, {30, -9}, {30, 9}}));
  p.drawRect(QRectF(-40, -2.5, 72, 5));
  p.setBrush(QColor(230, 160, 50));
  p.drawPolygon(QPolygonF({{-46, -16}, {-26, -3}, {-26, 3}, {-46, 16}}));
  p.restore();
  p.setBrush(QColor(60, 60, 70));
  p.drawEllipse(QPointF(60, 52), 5, 5);
  return image;
}

void weathervane() {
  std::vector<QImage> frames;
  // Sixteen steps make one full sine: frame 4 stands at 25 degrees, frame 12 at -25. A seventeenth
  // would repeat frame 0, so the loop runs on evenly without it.
  for (int i = 0; i < 16; ++i) frames.push_back(vane(25 * std::sin(i * 2 * M_PI / 16)));
  writeBytes("content/img/weathervane.gif", demo_gif::gifBytes(frames, false, 10));
}

// ---- The film: Motion-JPEG frames in an AVI file.
void put32(QByteArray& b, quint32 v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}
void put16(QByteArray& b, quint16 v) {
  b.append(char(v & 0xFF));
  b.append(char(v >> 8));
}
// The size counts the data alone, neither the 8 header bytes nor the pad byte. Five bytes of data
// give a size of 5 and a chunk of 14 bytes; the padding keeps the next chunk on an even offset.
QByteArray chunk(const char* id, const QByteArray& data) {
  QByteArray b(id, 4);
  put32(b, quint32(data.size()));
  b += data;
  if (data.size() % 2) b.append('\0');
  return b;
}
QByteArray list(const char* type, const QByteArray& data) {
  return chunk("LIST", QByteArray(type, 4) + data);
}

// Built from the inside out, since a chunk's size stands before its data and must be known when
// the chunk is made.
QByteArray avi(const std::vector<QByteArray>& frames, QSize size, int fps) {
  const quint32 count = quint32(frames.size());
  quint32 largest = 0;
  for (const QByteArray& f : frames) largest = std::max(largest, quint32(f.size()));
  QByteArray avih;
  // The format fixes the field order. At 8 frames a second the first is 125000 microseconds per
  // frame; 0x10 announces the index appended at the end.
  for (quint32 v : {quint32(1000000 / fps), largest * fps, 0u, 0x10u, count, 0u, 1u, largest,
                    quint32(size.width()), quint32(size.height()), 0u, 0u, 0u, 0u})
    put32(avih, v);
  QByteArray strh("vidsMJPG", 8);
  // Rate over scale is the speed, here fps over 1, and it has to agree with the frame time above.
  for (quint32 v : {0u, 0u, 0u, 1u, quint32(fps), 0u, count, largest, 0xFFFFFFFFu, 0u}) put32(strh, v);
  for (quint16 v : {quint16(0), quint16(0), quint16(size.width()), quint16(size.height())}) put16(strh, v);
  QByteArray strf;
  put32(strf, 40);
  put32(strf, quint32(size.width()));
  put32(strf, quint32(size.height()));
  put16(strf, 1);
  put16(strf, 24);
  strf.append("MJPG");
  put32(strf, quint32(size.width() * size.height() * 3));
  for (int i = 0; i < 4; ++i) put32(strf, 0);
  const QByteArray hdrl =
      list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
  QByteArray movi;
  QByteArray index;
  for (const QByteArray& f : frames) {
    // The entry is written before the frame is appended, while movi.size() still tells where that
    // frame starts. The first offset is 4; after a frame of 1001 bytes, stored with header and pad
    // as 1010, the next is 1014.
    index.append("00dc");
    put32(index, 0x10);                      // a key frame
    put32(index, quint32(4 + movi.size()));  // from the "movi" word on
    put32(index, quint32(f.size()));
    movi += chunk("00dc", f);
  }
  return chunk("RIFF", QByteArray("AVI ") + hdrl + list("movi", movi) + chunk("idx1", index));
}

void film() {
  const QSize size(320, 214);
  const int fps = 8;
  std::vector<QByteArray> frames;
  // Forty frames, each drawn at its own playing time, so the scene's speeds hold in the film.
  for (int i = 0; i < 5 * fps; ++i) frames.push_back(jpeg(draw(windmillScene, size, i / double(fps)), 70));
  writeBytes("media/mill.avi", avi(frames, size, fps));
}

// ---- The sound: wind in gusts and a shepherd's tune on a pipe, 16 kHz mono.
QByteArray wav(const std::vector<double>& samples, int rate) {
  QByteArray data;
  // Clamping comes before the cast because a value outside 16 bits would turn into a wrong sample.
  // Negative ones keep their two's complement bits: -1.0 becomes -30000, stored as 35536.
  for (double s : samples) put16(data, quint16(qint16(std::clamp(s, -1.0, 1.0) * 30000)));
  QByteArray fmt;
  put16(fmt, 1);
  put16(fmt, 1);
  put32(fmt, quint32(rate));
  // Follows from one channel of 16 bits: 16000 samples take 32000 bytes a second. It must change
  // together with the channels or the depth.
  put32(fmt, quint32(rate * 2));
  put16(fmt, 2);
  put16(fmt, 16);
  return chunk("RIFF", QByteArray("WAVE") + chunk("fmt ", fmt) + chunk("data", data));
}

void sound() {
  const int rate = 16000;
  const double seconds = 9;
  std::vector<double> samples(size_t(rate * seconds));
  QRandomGenerator noise(20240);
  double low = 0;
  // "Во поле берёза стояла": MIDI notes and beats.
  const std::vector<std::pair<int, double>> tune = {{69, 1}, {69, 1}, {69, 1}, {69, 1}, {67, 1},
                                                    {65, 1}, {65, 1}, {64, 2}, {62, 1}, {62, 1},
                                                    {60, 1}, {62, 1}, {64, 1}, {65, 3}};
  const double beat = 0.42, start = 1.2;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = double(i) / rate;
    // A low-pass filter: the value moves 2 percent of the way towards fresh noise per sample,
    // which turns hiss into a rumble. It carries over between samples, so they must be computed in
    // order.
    low += 0.02 * (noise.generateDouble() * 2 - 1 - low);
    const double gust = 0.35 + 0.25 * std::sin(t * 0.9) + 0.15 * std::sin(t * 2.3 + 1);
    double s = low * 2.2 * gust;
    // The tune is walked from its start for every sample, adding up note lengths to find the span
    // that holds t. Its 17 beats last 7.14 seconds, from 1.2 to 8.34.
    double at = start;
    for (const auto& [note, beats] : tune) {
      const double length = beats * beat;
      if (t >= at && t < at + length) {
        // Equal temperament from A at 440 Hz, then doubled to sound an octave higher: note 69
        // gives 880 Hz.
        const double f = 440 * std::pow(2, (note - 69) / 12.0) * 2;
        const double local = t - at;
        // Rises over 40 ms and falls over 80 ms, down to about zero at both ends of a note, so
        // that notes join without clicks.
        const double envelope = std::min(1.0, local / 0.04) * std::min(1.0, (length - local) / 0.08);
        const double vibrato = 1 + 0.004 * std::sin(2 * M_PI * 5.5 * local);
        s += 0.28 * envelope *
             (std::sin(2 * M_PI * f * vibrato * t) + 0.2 * std::sin(4 * M_PI * f * vibrato * t));
      }
      at += length;
    }
    // Fades the whole mix in over half a second and out over the last 0.8, which also takes in the
    // end of the final note.
    samples[i] = s * std::min(1.0, t / 0.5) * std::min(1.0, (seconds - t) / 0.8);
  }
  writeBytes("media/wind.wav", wav(samples, rate));
}

void flashMovie() {
  writeBytes("media/mill.swf", testing_support::swfMovie({.compression = 'C',
                                                          .version = 8,
                                                          .stage = {550, 400},
                                                          .frameRate = 12,
                                                          .frameCount = 96,
                                                          .background = QColor(0xDD, 0xEE, 0xFF)}));
}

// The tests' GIFs: a turning dot in three frames, and one still frame.
void fixtures(const QString& folder) {
  std::vector<QImage> frames;
  for (int i = 0; i < 3; ++i) {
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(Qt::red);
    // Steps of 2.1 radians are close to a third of a turn, so the loop looks even. The dot stays
    // within the 20 pixels: 10 + 6 + 3 is 19 at most.
    p.drawEllipse(QPointF(10 + 6 * std::cos(i * 2.1), 10 + 6 * std::sin(i * 2.1)), 3, 3);
    p.end();
    frames.push_back(image);
  }
  // Borrows the shared root so that writeBytes puts these files in the other folder, then gives it
  // back.
  const QString saved = root;
  root = folder;
  writeBytes("anim.gif", demo_gif::gifBytes(frames, false, 10));
  writeBytes("still.gif", demo_gif::gifBytes({frames[0]}, false));
  root = saved;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Has to come before the makers, which write below it; without an argument that is the current
  // folder.
  root = argc > 1 ? argv[1] : ".";
  pictures();
  arrows();
  weathervane();
  film();
  sound();
  flashMovie();
  // The switch is recognised only as the second argument, with its folder third.
  if (argc > 3 && QString(argv[2]) == "--fixtures") fixtures(argv[3]);
  return 0;
}
