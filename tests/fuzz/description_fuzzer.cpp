// Feeds arbitrary bytes to the interface engine as a description: builds its window,
// then raises the event of every object it made, presses keys on each and resizes
// the window, as a pupil would.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include "FuzzHarness.h"
#include "controls/uFORM.h"
#include "engine/skStract.h"
#include "types/ProgramTypes.h"

namespace {

const QString kDescription = QStringLiteral("struct_fuzz.txt");
const int kKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down, Qt::Key_F1};

void RaiseEvents(TSkStract& engine) {
  // Events may free objects: the list is copied and each pointer checked.
  const TSkStract::TKindList objects = engine.List(TSkKind::AllObjects);
  for (const QPointer<QObject>& object : objects)
    if (object) engine.ControlEvent(object);
  for (const QPointer<QObject>& object : objects)
    for (const int key : kKeys)
      if (object) engine.KeyEvent(object, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Harness harness;
  harness.Write(kDescription, fuzz::Bytes(data, size));
  {
    TfrmFORM form(nullptr);
    TSkStract engine(&form, kDescription, ProgramTypes());
    engine.Build();
    engine.OnHostAction = [](RHelpAction&) {};
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QApplication::processEvents();
    {
      QImage image(QSize(320, 240), QImage::Format_RGB32);
      QPainter painter(&image);
      form.render(&painter, QPoint(), QRegion(0, 0, 320, 240));
    }
    RaiseEvents(engine);
    engine.SizeHandler(320, 200);
    engine.SizeHandler(1200, 900);
    QApplication::processEvents();
    engine.Discard();
  }
  harness.Forget();
  return 0;
}
