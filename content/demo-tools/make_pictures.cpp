// Draws the demo textbook's pictures (content/demo/content/img, content/demo/skin):
// lesson pictures as PNG, the answer marks and the turning globe as GIF.
// Build: g++ -std=c++20 -fPIC make_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_pictures
// Run:   QT_QPA_PLATFORM=offscreen ./make_pictures OUTPUT_FOLDER
// The sound test/volga.wav was spoken by espeak-ng -v ru -s 140 and resampled with
// sox to 16 kHz mono, 16 bits.
#include "GifWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace {

// The output folder, set once by main before the first picture; writeGif and savePng put it before
// the file name, so callers pass bare names.
QString out;

// Encodes the frames with demo_gif::gifBytes and writes the bytes in one go. QFile creates the
// file but no missing folder, so main has to make the folder first.
void writeGif(const QString& name, const std::vector<QImage>& frames, bool transparent, int delayCs = 0) {
  QFile file(out + "/" + name);
  file.open(QIODevice::WriteOnly);
  file.write(demo_gif::gifBytes(frames, transparent, delayCs));
}

// ---- Drawing helpers.
QImage canvas(int w, int h, QColor fill = Qt::white) {
  // A new QImage holds uninitialised pixels, so the fill is needed even for a transparent canvas.
  // ARGB32 gives each pixel the alpha that keyOutWhite clears.
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(fill);
  return img;
}

QFont font(int px, bool bold = false, const char* family = "DejaVu Sans") {
  QFont f(family);
  // Pixels rather than points, so that text keeps its size against the fixed label rectangles
  // whatever the resolution.
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

void savePng(const QImage& img, const QString& name) {
  img.save(out + "/" + name, "PNG");
}

// Pixels that are almost white in an icon drawn on white become transparent.
QImage keyOutWhite(QImage img) {
  // The test goes by colour alone, not by place: (250, 250, 250) is cleared, (250, 250, 200)
  // stays. A white tick, cross or dot inside a mark is therefore cut out along with the
  // background. The image comes by value, so the caller's own is not changed.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235) img.setPixel(x, y, qRgba(255, 255, 255, 0));
    }
  return img;
}

// Draws a filled disc and on it a white sign chosen by kind: 0 a tick, 1 a cross, 2 a dot. Any
// other kind leaves the disc bare.
QImage markIcon(QColor color, int kind) {
  QImage img = canvas(18, 18);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color.darker(130), 1));
  p.setBrush(color);
  // The disc spans 1 to 17 and its 1 px outline reaches half a pixel further, which still fits the
  // 18 px canvas.
  p.drawEllipse(QRectF(1, 1, 16, 16));
  p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (kind == 0) p.drawPolyline(QPolygonF({{5, 9.5}, {8, 12.5}, {13, 6}}));
  if (kind == 1) {
    p.drawLine(QPointF(6, 6), QPointF(12, 12));
    p.drawLine(QPointF(12, 6), QPointF(6, 12));
  }
  if (kind == 2) {
    p.setBrush(Qt::white);
    // Without this the 2.4 px white pen would go round the dot as well and widen it from 5 to 7.4
    // px.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(6.5, 6.5, 5, 5));
  }
  // The painter has to finish before keyOutWhite copies the image and changes its pixels.
  p.end();
  return keyOutWhite(img);
}

// The right answer the pupil did not choose: the right mark's tick in a ring, not filled.
QImage missedMarkIcon(QColor color) {
  QImage img = canvas(18, 18);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color, 1.8));
  // With alpha 0 this brush paints nothing: the inside of the ring keeps the canvas white, which
  // keyOutWhite then clears.
  p.setBrush(QColor(250, 250, 250, 0));
  p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
  p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({{5, 9.5}, {8, 12.5}, {13, 6}}));
  p.end();
  return keyOutWhite(img);
}

// Writes the four answer marks and the reading arrow, each a one-frame GIF. The missed mark has
// the same green as the right one, so the two differ only in the filling.
void marks() {
  writeGif("true.gif", {markIcon(QColor(46, 150, 70), 0)}, true);
  writeGif("false.gif", {markIcon(QColor(205, 55, 45), 1)}, true);
  writeGif("def.gif", {markIcon(QColor(170, 176, 186), 2)}, true);
  writeGif("miss.gif", {missedMarkIcon(QColor(46, 150, 70))}, true);
  QImage arrow = canvas(14, 14);
  QPainter p(&arrow);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(42, 94, 160));
  p.drawPolygon(QPolygonF({{3, 2}, {12, 7}, {3, 12}}));
  p.end();
  writeGif("arrow-read.gif", {keyOutWhite(arrow)}, true);
}

// A sphere with land masses, seen from longitude `turn` (degrees).
void drawGlobe(QPainter& p, QPointF c, double r, double turn, bool grid = true) {
  // The light comes from the upper left: the gradient's centre is moved there by 0.35 of the
  // radius, and the far rim gets the darkest blue.
  QRadialGradient sea(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
  sea.setColorAt(0, QColor(120, 185, 235));
  sea.setColorAt(1, QColor(25, 80, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawEllipse(c, r, r);
  // Land: blobs given in longitude/latitude, projected orthographically.
  struct Blob {
    // The size is measured so that 90 would equal the globe's radius: 26 on a globe of radius 100
    // gives a blob about 29 px in half-width when it faces the viewer.
    double lon, lat, size;
  };
  static const Blob land[] = {{20, 50, 26},   {60, 55, 30},   {100, 50, 28}, {90, 25, 18},   {20, 5, 22},
                              {25, -20, 16},  {-100, 45, 26}, {-80, 20, 12}, {-60, -15, 20}, {-65, -35, 12},
                              {135, -25, 16}, {40, 65, 14},   {-40, 72, 12}, {110, 65, 20},  {75, 20, 12}};
  // Saves the state because the clip set next must hold for land and grid only. The clip keeps
  // blobs near the rim from spilling over the edge of the disc.
  p.save();
  QPainterPath clip;
  clip.addEllipse(c, r, r);
  p.setClipPath(clip);
  for (const Blob& b : land) {
    // Longitude is counted from the one that faces the viewer: a blob at 20 with turn 10 lies 10
    // degrees right of the middle.
    const double lon = qDegreesToRadians(b.lon - turn), lat = qDegreesToRadians(b.lat);
    // Depth towards the viewer: 1 in the middle of the disc, 0 at the rim, negative on the far
    // side. The limit of -0.05 keeps a blob whose centre has just passed the rim, since part of it
    // still shows.
    const double z = std::cos(lat) * std::cos(lon);
    if (z < -0.05) continue;
    // For radius 100, longitude 10 and latitude 50 this gives about 11 px to the right and 77 px
    // up. The latitude term is subtracted because y grows downwards.
    const QPointF at(c.x() + r * std::cos(lat) * std::sin(lon), c.y() - r * std::sin(lat));
    const double s = b.size / 90.0 * r;
    QRadialGradient g(at, s);
    g.setColorAt(0, QColor(95, 160, 75));
    g.setColorAt(1, QColor(140, 175, 90));
    p.setBrush(g);
    // Blobs narrow towards the rim as a round patch on a sphere would, but to no less than a
    // quarter, so they do not shrink to a line.
    p.drawEllipse(at, s * std::max(0.25, z), s * 0.8);
  }
  if (grid) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // Five parallels from 60 south to 60 north. Each is as wide as the sphere at that latitude,
    // half the equator's width at 60, and flattened to 0.12 of it to suggest a slight tilt.
    for (int lat = -60; lat <= 60; lat += 30) {
      const double y = c.y() - r * std::sin(qDegreesToRadians(double(lat)));
      const double half = r * std::cos(qDegreesToRadians(double(lat)));
      p.drawEllipse(QPointF(c.x(), y), half, half * 0.12);
    }
    // One ellipse shows a meridian and its opposite, so half a circle of longitudes is enough. The
    // grid repeats every 30 degrees, so only the remainder of turn shifts it; a multiple of 30
    // leaves it where it was.
    for (int lon = 0; lon < 180; lon += 30) {
      const double a = qDegreesToRadians(lon - std::fmod(turn, 30.0));
      // The cosine is negative past 90 degrees, and a radius must not be; at 90 the ellipse closes
      // to a vertical line.
      p.drawEllipse(c, r * std::abs(std::cos(a)), r);
    }
  }
  // The clip has to go before the outline is drawn, or the outer half of its 1.2 px pen would be
  // cut off.
  p.restore();
  // The highlight goes on last, over land and grid alike, and fades to full transparency before
  // the far rim; the same call draws the outline.
  QRadialGradient shine(c - QPointF(r * 0.4, r * 0.45), r * 0.9);
  shine.setColorAt(0, QColor(255, 255, 255, 110));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  p.setPen(QPen(QColor(20, 60, 110), 1.2));
  p.drawEllipse(c, r, r);
}

// Uses drawGlobe three times: for the large labelled globe on a night sky, for the small logo and
// for the frames of the turning globe.
void globePictures() {
  QImage img = canvas(340, 260, QColor(14, 22, 48));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A fixed seed scatters the stars the same way on each run, so the picture does not change when
  // it is made again.
  std::srand(7);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 90; ++i) {
    // The alpha runs from 80 to 249, within the 255 that QColor accepts.
    p.setBrush(QColor(255, 255, 255, 80 + std::rand() % 170));
    p.drawEllipse(QPointF(std::rand() % 340, std::rand() % 260), 0.8, 0.8);
  }
  drawGlobe(p, {170, 125}, 100, 10);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DashLine));
  // The globe spans y from 25 to 225, so the axis stands out 15 px beyond each pole. It is drawn
  // after the globe, or the sphere would hide it.
  p.drawLine(QPointF(170, 10), QPointF(170, 240));
  p.setFont(font(12));
  p.setPen(QColor(230, 236, 255));
  p.drawText(QRectF(180, 8, 150, 16), "Северный полюс");
  p.drawText(QRectF(180, 236, 150, 16), "Южный полюс");
  p.drawText(QRectF(8, 118, 60, 16), "Экватор");
  p.setPen(QPen(QColor(255, 220, 120), 1.4));
  // A short stroke that ends at x 70, exactly where the disc of radius 100 round x 170 begins.
  p.drawLine(QPointF(62, 125), QPointF(70, 125));
  p.end();
  savePng(img, "globe.png");

  // PNG stores partial alpha, so the logo starts on a transparent canvas and keeps its smooth edge
  // without keyOutWhite.
  QImage logo = canvas(44, 44, QColor(0, 0, 0, 0));
  QPainter lp(&logo);
  lp.setRenderHint(QPainter::Antialiasing);
  drawGlobe(lp, {22, 22}, 19, 30);
  lp.end();
  savePng(logo, "logo.png");

  std::vector<QImage> frames;
  // Twelve steps of 30 degrees make a full turn; a thirteenth frame would repeat the first.
  for (int i = 0; i < 12; ++i) {
    // GIF has no half-transparent pixels, so the frames are drawn on white, where the smooth edge
    // blends in, and the background is cleared afterwards.
    QImage f = canvas(96, 96);
    QPainter fp(&f);
    fp.setRenderHint(QPainter::Antialiasing);
    drawGlobe(fp, {48, 48}, 44, i * 30.0);
    fp.end();
    frames.push_back(keyOutWhite(f));
  }
  writeGif("globe.gif", frames, true, 15);
}

// Draws the planets in a row at y 100. Sizes and distances are chosen to fit the picture, not to
// scale.
void solarSystem() {
  QImage img = canvas(520, 200, QColor(10, 16, 36));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The Sun's centre lies 20 px left of the picture, so only its right side shows, up to x 90. The
  // last colour stop has alpha 0, which turns the edge into a glow.
  QRadialGradient sun(QPointF(-20, 100), 110);
  sun.setColorAt(0, QColor(255, 245, 170));
  sun.setColorAt(0.6, QColor(255, 190, 60));
  sun.setColorAt(1, QColor(255, 140, 20, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sun);
  p.drawEllipse(QPointF(-20, 100), 110, 110);
  struct Planet {
    const char* name;
    // Both in pixels: the planet's x in the picture, not its distance from the Sun, and its
    // radius.
    double x, r;
    QColor color;
  };
  const Planet planets[] = {
      {"Меркурий", 110, 4, QColor(170, 160, 150)}, {"Венера", 150, 7, QColor(230, 200, 140)},
      {"Земля", 195, 7.5, QColor(70, 140, 220)},   {"Марс", 238, 5.5, QColor(210, 100, 60)},
      {"Юпитер", 300, 20, QColor(215, 180, 140)},  {"Сатурн", 370, 16, QColor(225, 205, 150)},
      {"Уран", 428, 11, QColor(150, 215, 225)},    {"Нептун", 482, 11, QColor(80, 120, 220)}};
  p.setFont(font(11));
  for (const Planet& pl : planets) {
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(Qt::NoBrush);
    // The 20 px added are the Sun's offset, so that the orbit passes through its planet: for x 195
    // the radius is 215, and -20 + 215 is 195 again.
    p.drawEllipse(QPointF(-20, 100), pl.x + 20, pl.x + 20);
    QRadialGradient g(QPointF(pl.x - pl.r / 3, 100 - pl.r / 3), pl.r * 1.5);
    g.setColorAt(0, pl.color.lighter(140));
    g.setColorAt(1, pl.color.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(pl.x, 100), pl.r, pl.r);
    // The ring is tied to the text of the name, so a change of that name in the table has to be
    // made here too.
    if (QString(pl.name) == "Сатурн") {
      p.setPen(QPen(QColor(235, 220, 170), 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(pl.x, 100), pl.r * 1.8, pl.r * 0.45);
    }
    // Names of neighbours alternate below and above their planets.
    const bool above = &pl - planets < 4 && (&pl - planets) % 2 == 1;
    p.setPen(QColor(220, 228, 255));
    // The first four planets are only 40 to 45 px apart, too close for names side by side, so the
    // second and fourth go above; from there on the gaps are 54 px or more. Either way 8 px stay
    // free between name and planet.
    p.drawText(QRectF(pl.x - 40, above ? 100 - pl.r - 24 : 100 + pl.r + 8, 80, 16), Qt::AlignCenter, pl.name);
  }
  p.setPen(QColor(255, 230, 150));
  p.drawText(QRectF(8, 8, 100, 16), "Солнце");
  p.end();
  savePng(img, "solar.png");
}

// Angles here run clockwise from north: x takes the sine and y the negative cosine, so 0 points up
// and 90 to the right.
void compassRose() {
  QImage img = canvas(240, 240);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(120, 120);
  p.setPen(QPen(QColor(60, 70, 90), 1.5));
  p.setBrush(QColor(248, 244, 230));
  p.drawEllipse(c, 100, 100);
  p.setPen(QPen(QColor(60, 70, 90), 0.8));
  for (int a = 0; a < 360; a += 10) {
    const double t = qDegreesToRadians(double(a));
    // Ticks run inwards from the ring at 100: 16 px long at the four main directions, 10 px at
    // other multiples of 30, 6 px elsewhere.
    const double inner = a % 90 == 0 ? 84 : (a % 30 == 0 ? 90 : 94);
    p.drawLine(c + QPointF(std::sin(t) * inner, -std::cos(t) * inner),
               c + QPointF(std::sin(t) * 100, -std::cos(t) * 100));
  }
  for (int a = 0; a < 360; a += 45) {
    const double t = qDegreesToRadians(double(a));
    const double len = a % 90 == 0 ? 78 : 50;
    const QPointF tip = c + QPointF(std::sin(t) * len, -std::cos(t) * len);
    // The two base corners lie 14 px from the centre, about 20 degrees to either side of the ray.
    // Each half gets its own shade, dark left and light right, so that the ray looks folded; north
    // is red.
    const QPointF l = c + QPointF(std::sin(t - 0.35) * 14, -std::cos(t - 0.35) * 14);
    const QPointF r = c + QPointF(std::sin(t + 0.35) * 14, -std::cos(t + 0.35) * 14);
    p.setPen(QPen(QColor(40, 50, 70), 0.8));
    p.setBrush(a == 0 ? QColor(200, 50, 40) : QColor(70, 90, 130));
    p.drawPolygon(QPolygonF({c, l, tip}));
    p.setBrush(a == 0 ? QColor(240, 110, 90) : QColor(170, 185, 215));
    p.drawPolygon(QPolygonF({c, r, tip}));
  }
  p.setFont(font(17, true));
  p.setPen(QColor(40, 50, 70));
  const struct {
    const char* t;
    // The middle of the letter: the text rectangle reaches 12 px from it each way.
    QPointF at;
  } sides[] = {{"С", {120, 28}}, {"Ю", {120, 214}}, {"З", {28, 121}}, {"В", {212, 121}}};
  for (const auto& s : sides) p.drawText(QRectF(s.at.x() - 12, s.at.y() - 12, 24, 24), Qt::AlignCenter, s.t);
  p.end();
  savePng(img, "compass.png");
}

// Later shapes cover earlier ones, so the order matters: the road goes over the river and the
// bridge strokes over both.
void planOfArea() {
  QImage img = canvas(380, 250, QColor(246, 242, 226));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Forest.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(180, 215, 160));
  p.drawRoundedRect(QRectF(230, 20, 130, 90), 30, 30);
  p.setPen(QPen(QColor(40, 110, 50), 1.2));
  for (int i = 0; i < 9; ++i) {
    // Nine trees in three rows of three: i % 3 is the column and i / 3 the row, so tree 4 stands
    // at (288, 65).
    const QPointF t(248 + (i % 3) * 40, 40 + (i / 3) * 25);
    p.drawLine(t, t + QPointF(0, 10));
    p.drawEllipse(t - QPointF(0, 3), 4, 4);
  }
  // River.
  QPainterPath river;
  river.moveTo(0, 170);
  // The two curves meet at (230, 190). Their control points on either side lie almost on one
  // straight line through it, which keeps the river free of a kink; move them together.
  river.cubicTo(90, 140, 140, 230, 230, 190);
  river.cubicTo(300, 160, 330, 210, 380, 200);
  p.setPen(QPen(QColor(70, 140, 210), 7, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(river);
  // Road and bridge.
  p.setPen(QPen(QColor(120, 90, 60), 4));
  p.drawLine(QPointF(150, 0), QPointF(175, 250));
  p.setPen(QPen(Qt::black, 2));
  // The strokes lie across the road, one on each side of the river, and mark the bridge.
  p.drawLine(QPointF(158, 178), QPointF(178, 176));
  p.drawLine(QPointF(160, 196), QPointF(180, 194));
  // Village.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(60, 60, 60));
  for (int i = 0; i < 5; ++i) p.drawRect(QRectF(60 + (i % 3) * 22, 50 + (i / 3) * 22, 12, 12));
  // Spring and well.
  p.setBrush(QColor(70, 140, 210));
  p.drawEllipse(QPointF(320, 140), 5, 5);
  // Scale bar and north arrow.
  p.setPen(QPen(Qt::black, 1.5));
  // The bar is 100 px long for 200 m, with the middle tick at 100 m: 2 m to the pixel. Its labels
  // must follow if the length changes.
  p.drawLine(QPointF(20, 232), QPointF(120, 232));
  p.drawLine(QPointF(20, 226), QPointF(20, 238));
  p.drawLine(QPointF(70, 228), QPointF(70, 236));
  p.drawLine(QPointF(120, 226), QPointF(120, 238));
  p.setFont(font(10));
  p.drawText(QRectF(20, 208, 200, 14), "в 1 см 100 м");
  p.drawText(QRectF(16, 238, 20, 12), "0");
  p.drawText(QRectF(110, 238, 40, 12), "200 м");
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({{350, 238}, {356, 218}, {362, 238}, {356, 233}}));
  p.setFont(font(11, true));
  p.drawText(QRectF(346, 200, 20, 16), Qt::AlignCenter, "С");
  p.setFont(font(11));
  p.drawText(QRectF(58, 96, 100, 16), "д. Берёзовка");
  p.drawText(QRectF(250, 112, 120, 16), "смешанный лес");
  p.drawText(QRectF(250, 210, 120, 16), "р. Быстрая");
  p.drawText(QRectF(290, 150, 80, 16), "родник");
  p.end();
  savePng(img, "plan.png");
}

// Draws the areas, then the lines, then the labels, and tests each label against the lines and the
// labels before it. A clash gives a warning only; the picture is saved all the same.
void riverBasin() {
  QImage img = canvas(420, 260, QColor(238, 244, 230));
  // The lines are drawn apart as well, so that no label is set across one.
  QImage lines(img.size(), QImage::Format_ARGB32);
  lines.fill(Qt::transparent);
  // Runs the same drawing on the picture and on the transparent copy, so that any pixel with alpha
  // in the copy belongs to a line.
  const auto draw = [&](const std::function<void(QPainter&)>& paint) {
    for (QImage* target : {&img, &lines}) {
      QPainter p(target);
      p.setRenderHint(QPainter::Antialiasing);
      paint(p);
    }
  };
  {
    // The block ends this painter before draw opens the next one, as an image takes only one
    // active painter. The filled areas stay out of the copy, or each label inside the basin would
    // count as lying on a line.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath basin;
    basin.moveTo(20, 60);
    basin.cubicTo(120, 0, 300, 10, 360, 80);
    basin.cubicTo(410, 140, 360, 230, 280, 240);
    basin.cubicTo(160, 250, 40, 200, 20, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 238, 210));
    p.drawPath(basin);
    // Sea and lake.
    p.setBrush(QColor(110, 170, 230));
    p.drawEllipse(QPointF(410, 250), 50, 30);
    p.drawEllipse(QPointF(300, 60), 22, 12);
  }
  draw([](QPainter& p) {
    // Watershed.
    QPainterPath basin;
    // The same outline as the filled basin above; a change to one has to be made in both.
    basin.moveTo(20, 60);
    basin.cubicTo(120, 0, 300, 10, 360, 80);
    basin.cubicTo(410, 140, 360, 230, 280, 240);
    basin.cubicTo(160, 250, 40, 200, 20, 60);
    // A new painter has no brush, so the closed path is only outlined and its inside stays
    // transparent in the copy.
    p.setPen(QPen(QColor(160, 110, 60), 1.5, Qt::DashDotLine));
    p.drawPath(basin);
    // Main river from the source to the sea.
    QPainterPath main;
    main.moveTo(60, 70);
    main.cubicTo(120, 120, 180, 80, 230, 140);
    main.cubicTo(270, 190, 320, 190, 380, 230);
    p.setPen(QPen(QColor(40, 110, 200), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(main);
    // Tributaries: two from the north (the left bank, looking downstream), one from the south.
    p.setPen(QPen(QColor(70, 140, 220), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 30), QPointF(185, 100));
    QPainterPath right;
    right.moveTo(110, 210);
    right.cubicTo(170, 200, 200, 180, 238, 150);
    p.drawPath(right);
    p.drawLine(QPointF(320, 60), QPointF(290, 180));
  });
  struct Label {
    QPointF at;  // the left end of the text's baseline
    const char* text;
    QColor ink;
    QFont font;
  };
  const QColor ink(30, 40, 60), border(140, 90, 40), river(20, 80, 170);
  const Label labels[] = {
      {{32, 96}, "исток", ink, font(11)},         {{372, 208}, "устье", ink, font(11)},
      {{194, 84}, "левый приток", ink, font(11)}, {{100, 168}, "правый приток", ink, font(11)},
      {{234, 50}, "озеро", ink, font(11)},        {{372, 250}, "море", ink, font(11)},
      {{6, 252}, "водораздел", border, font(11)}, {{92, 126}, "главная река", river, font(12, true)},
  };
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  std::vector<QRect> taken;
  for (const Label& label : labels) {
    const QString text = QString::fromUtf8(label.text);
    // The bounding rectangle is relative to the start of the baseline, so it is moved to the
    // label's point and then widened by 2 px all round as a margin.
    const QRect box =
        QFontMetrics(label.font).boundingRect(text).translated(label.at.toPoint()).adjusted(-2, -2, 2, 2);
    for (const QRect& other : taken)
      if (other.intersects(box)) qWarning("river.png: \"%s\" lies on another label", label.text);
    taken.push_back(box);
    // The box may reach past the picture, so the loops are cut to its bounds before pixels are
    // read. Alpha up to 40 is passed over as the faint fringe of a smoothed line.
    for (int y = std::max(0, box.top()); y <= std::min(lines.height() - 1, box.bottom()); ++y)
      for (int x = std::max(0, box.left()); x <= std::min(lines.width() - 1, box.right()); ++x)
        if (qAlpha(lines.pixel(x, y)) > 40) {
          qWarning("river.png: \"%s\" lies on a line at %d,%d", label.text, x, y);
          // Together with the break this ends both loops, so a label gets one line warning at
          // most, not one per pixel.
          y = box.bottom();
          break;
        }
    p.setFont(label.font);
    p.setPen(label.ink);
    p.drawText(label.at, text);
  }
  p.end();
  savePng(img, "river.png");
}

void climateChart() {
  // Moscow: mean temperature (°C) and precipitation (mm) by month.
  const double temp[12] = {-6.5, -6.7, -1.0, 6.7, 13.2, 17.0, 19.2, 17.0, 11.3, 5.6, -1.2, -5.2};
  const double rain[12] = {53, 44, 39, 37, 61, 78, 84, 78, 66, 70, 52, 51};
  const char* months[12] = {"Я", "Ф", "М", "А", "М", "И", "И", "А", "С", "О", "Н", "Д"};
  QImage img = canvas(440, 270);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The plot is 340 by 190 px with its bottom at y 220. Both scales map to this height: 0 to 100
  // mm for the bars, -10 to 25 degrees for the curve.
  const QRectF area(50, 30, 340, 190);
  p.setPen(QPen(QColor(210, 215, 225), 1));
  // Steps of 38 px are a fifth of the height, so the grid lines match the 20 mm marks on the
  // right, not the 5 degree marks on the left.
  for (int i = 0; i <= 5; ++i)
    p.drawLine(QPointF(area.left(), area.top() + i * 38), QPointF(area.right(), area.top() + i * 38));
  const double barW = area.width() / 12;
  for (int m = 0; m < 12; ++m) {
    // A month with 84 mm gives a bar of 159.6 px; more than 100 mm would rise above the plot.
    const double h = rain[m] / 100.0 * area.height();
    QLinearGradient g(0, area.bottom() - h, 0, area.bottom());
    g.setColorAt(0, QColor(90, 150, 225));
    g.setColorAt(1, QColor(50, 100, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(area.left() + m * barW + 5, area.bottom() - h, barW - 10, h));
  }
  // Temperature: -10 .. +25 over the area's height.
  auto ty = [&](double t) { return area.bottom() - (t + 10) / 35.0 * area.height(); };
  QPolygonF line;
  // The half puts each point over the middle of its month's bar. For 19.2 degrees, ty gives 220 -
  // 29.2 / 35 * 190, about y 61.5.
  for (int m = 0; m < 12; ++m) line << QPointF(area.left() + (m + 0.5) * barW, ty(temp[m]));
  p.setPen(QPen(QColor(210, 60, 40), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(line);
  p.setBrush(QColor(210, 60, 40));
  for (const QPointF& pt : line) p.drawEllipse(pt, 3, 3);
  p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
  p.drawLine(QPointF(area.left(), ty(0)), QPointF(area.right(), ty(0)));
  p.setPen(QColor(40, 40, 50));
  p.setFont(font(11));
  for (int m = 0; m < 12; ++m)
    p.drawText(QRectF(area.left() + m * barW, area.bottom() + 4, barW, 14), Qt::AlignCenter, months[m]);
  // Each label is a 14 px box starting 7 px above its value's height, which centres the text on
  // that height.
  for (int t = -10; t <= 25; t += 5)
    p.drawText(QRectF(4, ty(t) - 7, 40, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(t) + "°");
  for (int r = 0; r <= 100; r += 20)
    p.drawText(QRectF(area.right() + 4, area.bottom() - r / 100.0 * area.height() - 7, 40, 14),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(r));
  p.setFont(font(12, true));
  p.drawText(QRectF(0, 4, 440, 18), Qt::AlignCenter, "Климатограмма: Москва");
  p.setFont(font(10));
  p.setPen(QColor(210, 60, 40));
  p.drawText(QRectF(50, 246, 180, 14), "— температура, °C");
  p.setPen(QColor(50, 100, 180));
  p.drawText(QRectF(230, 246, 200, 14), "■ осадки, мм");
  p.end();
  savePng(img, "climate.png");
}

// Painted from back to front: sky, far range, snow, near hills. Both ranges run down to y 200, so
// no sky shows beneath them.
void mountains() {
  QImage img = canvas(420, 200);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 200);
  sky.setColorAt(0, QColor(150, 200, 245));
  sky.setColorAt(1, QColor(230, 242, 252));
  p.fillRect(img.rect(), sky);
  QPolygonF far({{0, 200},
                 {0, 120},
                 {60, 80},
                 {110, 110},
                 {170, 40},
                 {230, 100},
                 {290, 60},
                 {350, 105},
                 {420, 70},
                 {420, 200}});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 130, 150));
  p.drawPolygon(far);
  p.setBrush(Qt::white);
  // The snow starts at the peaks' own points, (170, 40) and (290, 60), so a peak and its cap have
  // to be moved together.
  p.drawPolygon(QPolygonF({{170, 40}, {155, 58}, {165, 55}, {172, 62}, {182, 52}}));
  p.drawPolygon(QPolygonF({{290, 60}, {278, 74}, {290, 70}, {300, 72}}));
  QPolygonF near({{0, 200}, {0, 160}, {80, 130}, {150, 150}, {220, 125}, {300, 150}, {420, 135}, {420, 200}});
  p.setBrush(QColor(110, 160, 90));
  p.drawPolygon(near);
  p.setPen(QColor(30, 40, 60));
  p.setFont(font(11));
  p.drawText(QRectF(120, 20, 120, 16), "вершина");
  p.drawText(QRectF(40, 176, 120, 16), "подножие");
  p.drawText(QRectF(200, 176, 160, 16), "склон");
  p.end();
  savePng(img, "mountains.png");
}

// Glyphs of the button bar: 20 x 20 bitmaps on the colour of the bar.
void glyph(const QString& name, const std::function<void(QPainter&)>& draw) {
  QImage img = canvas(20, 20, QColor(0, 0, 0, 0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The callback only draws. The painter is new for each glyph, so pens and brushes set for one
  // never carry over to the next.
  draw(p);
  p.end();
  savePng(img, name);
}

// A sheet with three lines of text, shared by the light and the dark version of the button, which
// differ only in ink.
void testGlyph(const QString& name, const QColor& ink) {
  glyph(name, [&](QPainter& p) {
    p.setPen(QPen(ink, 1.6));
    p.drawRoundedRect(QRectF(3, 2, 14, 16), 2, 2);
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(7, 7 + i * 4), QPointF(14, 7 + i * 4));
  });
}

void glyphs() {
  const QColor ink(255, 255, 255);
  testGlyph("btn_test_dark.png", QColor(36, 112, 62));
  glyph("btn_info.png", [&](QPainter& p) {
    p.setPen(QPen(ink, 1.8));
    p.drawEllipse(QPointF(10, 10), 8, 8);
    p.setFont(font(12, true, "DejaVu Serif"));
    p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, "i");
  });
  testGlyph("btn_test.png", ink);
  glyph("btn_done.png", [&](QPainter& p) {
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{4, 10}, {8.5, 14.5}, {16, 5}}));
  });
  glyph("btn_again.png", [&](QPainter& p) {
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // runs from 60 to 340 degrees and leaves a gap at the upper right, where the arrowhead goes.
    p.drawArc(QRectF(3, 3, 14, 14), 60 * 16, 280 * 16);
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{12, 1}, {17, 4.5}, {12, 8}}));
  });
  glyph("btn_journal.png", [&](QPainter& p) {
    p.setPen(QPen(ink, 1.6));
    p.drawRect(QRectF(4, 2, 12, 16));
    p.drawLine(QPointF(7, 2), QPointF(7, 18));
    p.drawLine(QPointF(9, 7), QPointF(14, 7));
  });
  glyph("btn_print.png", [&](QPainter& p) {
    p.setPen(QPen(ink, 1.6));
    p.drawRect(QRectF(6, 2, 8, 5));
    p.drawRoundedRect(QRectF(2, 7, 16, 7), 1.5, 1.5);
    p.drawRect(QRectF(6, 12, 8, 6));
  });
  glyph("btn_stop.png", [&](QPainter& p) {
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(15, 15));
    p.drawLine(QPointF(15, 5), QPointF(5, 15));
  });
  glyph("btn_play.png", [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({{6, 3}, {17, 10}, {6, 17}}));
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts and text drawing need the application object, so it has to exist before any picture is
  // made.
  QGuiApplication app(argc, argv);
  out = argc > 1 ? argv[1] : ".";
  // Creates missing parent folders too and accepts a folder that is already there. The calls after
  // it do not depend on one another.
  QDir().mkpath(out);
  marks();
  globePictures();
  solarSystem();
  compassRose();
  planOfArea();
  riverBasin();
  climateChart();
  mountains();
  glyphs();
  return 0;
}
