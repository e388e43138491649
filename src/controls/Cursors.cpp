/*
 * Turns a cursor number or name into a cursor. A name is first looked up as a number, and CursorOf
 * then takes either one of the program's own pixmap cursors or a standard Qt shape. The program's
 * own cursors sit in one shared table, which is filled the first time one of them is asked for.
 */
#include "controls/Cursors.h"

#include <QHash>
#include <QPixmap>

// Q_INIT_RESOURCE must be used outside any namespace, so this function is static instead of
// standing in the unnamed namespace below.
static void initCursorResources() {
  Q_INIT_RESOURCE(skForm);
}

namespace {

struct TProgramCursor {
  int number;
  const char* file;
  QPoint hotSpot;
};

// In the order the program has always registered them.
const TProgramCursor kProgramCursors[] = {
    {crZoomIn, ":/cursors/zoom_in.png", {12, 12}},
    {crZoomOut, ":/cursors/zoom_out.png", {12, 12}},
    {crZoom, ":/cursors/zoom.png", {12, 12}},
    {crHandOpened, ":/cursors/hand_opened.png", {15, 15}},
    {crHandClosed, ":/cursors/hand_closed.png", {15, 15}},
};

// The table is created on first use and starts empty, so no pixmap is made during static
// initialisation, before the application object exists.
QHash<int, QCursor>& programCursors() {
  static QHash<int, QCursor> cursors;
  return cursors;
}

Qt::CursorShape classicShape(int number) {
  static const QHash<int, Qt::CursorShape> shapes = {
      {0, Qt::ArrowCursor},          {-1, Qt::BlankCursor},      {-2, Qt::ArrowCursor},
      {-3, Qt::CrossCursor},         {-4, Qt::IBeamCursor},      {-5, Qt::SizeAllCursor},
      {-6, Qt::SizeBDiagCursor},     {-7, Qt::SizeVerCursor},    {-8, Qt::SizeFDiagCursor},
      {-9, Qt::SizeHorCursor},       {-10, Qt::UpArrowCursor},   {-11, Qt::WaitCursor},
      {-12, Qt::DragCopyCursor},     {-13, Qt::ForbiddenCursor}, {-14, Qt::SplitHCursor},
      {-15, Qt::SplitVCursor},       {-16, Qt::DragCopyCursor},  {-17, Qt::WaitCursor},
      {-18, Qt::ForbiddenCursor},    {-19, Qt::BusyCursor},      {-20, Qt::WhatsThisCursor},
      {-21, Qt::PointingHandCursor}, {-22, Qt::SizeAllCursor},
  };
  return shapes.value(number, Qt::ArrowCursor);
}

// The keys are in lower case because CursorFromText lowers its text before the lookup. "crsize"
// leads to -22, as "crsizeall" does, so -5 can be reached only by number.
const QHash<QString, int>& cursorNames() {
  static const QHash<QString, int> names = {
      {QStringLiteral("crdefault"), 0},     {QStringLiteral("crnone"), -1},
      {QStringLiteral("crarrow"), -2},      {QStringLiteral("crcross"), -3},
      {QStringLiteral("cribeam"), -4},      {QStringLiteral("crsize"), -22},
      {QStringLiteral("crsizenesw"), -6},   {QStringLiteral("crsizens"), -7},
      {QStringLiteral("crsizenwse"), -8},   {QStringLiteral("crsizewe"), -9},
      {QStringLiteral("cruparrow"), -10},   {QStringLiteral("crhourglass"), -11},
      {QStringLiteral("crdrag"), -12},      {QStringLiteral("crnodrop"), -13},
      {QStringLiteral("crhsplit"), -14},    {QStringLiteral("crvsplit"), -15},
      {QStringLiteral("crmultidrag"), -16}, {QStringLiteral("crsqlwait"), -17},
      {QStringLiteral("crno"), -18},        {QStringLiteral("crappstart"), -19},
      {QStringLiteral("crhelp"), -20},      {QStringLiteral("crhandpoint"), -21},
      {QStringLiteral("crsizeall"), -22},
  };
  return names;
}

}  // namespace

void RegisterProgramCursors() {
  // A filled table is the sign that loading has been done.
  if (!programCursors().isEmpty()) return;
  initCursorResources();
  for (const TProgramCursor& c : kProgramCursors)
    programCursors().insert(c.number,
                            QCursor(QPixmap(QString::fromLatin1(c.file)), c.hotSpot.x(), c.hotSpot.y()));
}

QCursor CursorOf(int number) {
  // The test relies on the program's numbers being contiguous, with crZoom the lowest and
  // crHandClosed the highest. A cursor added outside that range would fall through to the standard
  // shapes.
  if (number >= crZoom && number <= crHandClosed) {
    RegisterProgramCursors();
    return programCursors().value(number);
  }
  return QCursor(classicShape(number));
}

// Names are tried before numbers: " crHandPoint " becomes "crhandpoint", then -21, the pointing
// hand; "141" is no name and is read as the zoom-in cursor. An unknown number such as 999 still
// gives the arrow, while empty text gives nothing.
std::optional<QCursor> CursorFromText(const QString& text) {
  const QString name = text.trimmed().toLower();
  if (const auto it = cursorNames().constFind(name); it != cursorNames().constEnd()) return CursorOf(*it);
  bool ok = false;
  const int number = name.toInt(&ok);
  if (!ok) return std::nullopt;
  return CursorOf(number);
}
