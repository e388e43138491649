#pragma once
// The registry of the engine's tests: the engine's own rows and types and a command
// that exist only here, so that building, placing, finding and dispatching can be
// watched without the program's controls:
//   test_panel  a container (QFrame) listed with the panels; `action`, `anchor`
//   test_button a QPushButton listed with the buttons; `caption`, `action`
//   test_speed  a QToolButton listed with the speed buttons; `action`
//   test_combo  a QComboBox listed with the combo boxes; `action`
//   test_probe  logs the keys it is given, in the order they are applied
//   test_watch  logs the form events it gets; Enter raises probe*enter
//   probe       a command that logs its first parameter
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>

#include "controls/skForm.h"
#include "controls/skSplash.h"
#include "engine/EnginePrinters.h"
#include "engine/skRegistry.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "support/ScopedProgramFolders.h"
#include "support/TestSupport.h"

namespace engine_test {

inline QStringList& probeLog() {
  static QStringList log;
  return log;
}

inline QString actionOf(const QObject& o) {
  return o.property("action").toString();
}

inline void logKey(QObject& o, const QString& key) {
  o.setProperty("log", o.property("log").toStringList() << key);
}

// The key `action` kept as a property, which FindByAction matches.
template <class T>
void actionKey(TSkTypeBuilder<T> row) {
  row.Command("action", [](T& t, const QString& v) { t.setProperty("action", v); }).ActionOf([](T& t) {
    return actionOf(t);
  });
}

inline void RegisterTestTypes(TSkRegistry& r) {
  actionKey(r.Type<QToolButton>("test_speed", TSkKind::SpeedButtons));
  actionKey(r.Type<QComboBox>("test_combo", TSkKind::ComboBoxes));
  r.Type<QFrame>("test_panel", TSkKind::Panels)
      .Container()
      .Command("action", [](QFrame& f, const QString& v) { f.setProperty("action", v); })
      .Anchor()
      .ActionOf([](QFrame& f) { return actionOf(f); })
      .OnControlEvent([](TSkStract&, QFrame& f, RHelpAction& a) { a.Command = actionOf(f); });
  r.Type<QPushButton>("test_button", TSkKind::Buttons)
      .Wire([](TSkStract& e, QPushButton& b) {
        QObject::connect(&b, &QPushButton::clicked, &b, [&e, &b] { e.ControlEvent(&b); });
      })
      .Text("caption", [](QPushButton& b, const QString& v) { b.setText(v); })
      .Command("action", [](QPushButton& b, const QString& v) { b.setProperty("action", v); })
      .ActionOf([](QPushButton& b) { return actionOf(b); })
      .OnControlEvent([](TSkStract&, QPushButton& b, RHelpAction& a) {
        a.Command = actionOf(b);
        a.Height = b.height();
        const QPoint origin = b.mapToGlobal(QPoint(0, 0));
        a.X = origin.x();
        a.Y = origin.y();
      });
  auto probe = r.Type<QWidget>("test_probe", TSkKind::Diagrams);
  for (const char* key : {"left", "top", "width", "height"})
    probe.CommonKey(key, [key](const TSkKeyCall& c, QWidget& w) {
      logKey(w, QString::fromLatin1(key));
      c.Number();
    });
  for (const char* key : {"first", "second", "third"})
    probe.Key(key, [key](const TSkKeyCall&, QWidget& w) { logKey(w, QString::fromLatin1(key)); });
  probe.AfterKeys([](TSkStract& e, QWidget& w, const QString&) {
    if (e.SplashForm && e.SplashForm->Bar()) w.setProperty("splash", e.SplashForm->Bar()->value());
  });
  r.Type<QGroupBox>("test_watch", TSkKind::Images)
      .OnFormEvent([](TSkStract&, QGroupBox& w, TSkFormEvent event) {
        w.setProperty("events", w.property("events").toList() << static_cast<int>(event));
      })
      .OnKeyEvent([](TSkStract&, QGroupBox&, int key, RHelpAction& a) {
        if (key == 13) a.Command = "probe*enter";
      });
  r.Command("probe", [](const TSkCommandCall& c) { probeLog() << c.P1; });
}

// A form, the recording seams and the engine being tested, freed in the right order.
class EngineTest : public ::testing::Test {
protected:
  explicit EngineTest(const QString& folder = QStringLiteral("engine"))
      : folders_(testing_support::dataPath(folder)) {
    RegisterTestTypes(types);
    probeLog().clear();
  }
  ~EngineTest() override {
    engine.reset();
    form.reset();
  }

  TSkStract& build(const QString& description) {
    engine = std::make_unique<TSkStract>(form.get(), description, types);
    engine->Build();
    return *engine;
  }
  // A description too large for a fixture file, written to struct_gen.txt of a folder
  // of its own, which becomes the program's folder.
  TSkStract& buildText(const QString& text) {
    testing_support::writeFile(generated_, QStringLiteral("struct_gen.txt"), text.toLatin1());
    platform::setProgramFolder(generated_.path());
    return build(QStringLiteral("struct_gen.txt"));
  }
  QStringList errors() const { return dialogs->texts(platform::RecordingDialogs::Kind::Error); }
  QStringList messages() const { return dialogs->texts(platform::RecordingDialogs::Kind::Message); }
  QStringList names(TSkKind kind) const {
    QStringList list;
    for (const QPointer<QObject>& o : engine->List(kind))
      list << (o ? o->objectName() : QStringLiteral("(freed)"));
    return list;
  }

  testing_support::ScopedProgramFolders folders_;
  TSkRegistry types;
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  std::unique_ptr<TSkForm> form = std::make_unique<TSkForm>();
  std::unique_ptr<TSkStract> engine;

private:
  QTemporaryDir generated_;
};

}  // namespace engine_test
