#include "engine/Nesting.h"

#include <QDir>
#include <QHash>
#include <QList>

#include "platform/DiskFiles.h"
#include "resources/uPack.h"

namespace {

struct TState {
  int depth = 0;
  bool refused = false;  // since the outermost level began
  QList<QPointer<QObject>> handled;
  QHash<QString, int> open;  // key -> how many times open
};

TState& state() {
  static TState s;
  return s;
}

// The same file however it is written: case, separators, "." and ".." steps.
QString descriptionKey(const QString& description) {
  return QDir::cleanPath(platform::toQtSeparators(ResolveAppPath(description))).toLower();
}

}  // namespace

TSkPerformanceLevel::TSkPerformanceLevel() {
  if (state().depth++ == 0) state().refused = false;
}

TSkPerformanceLevel::~TSkPerformanceLevel() {
  --state().depth;
}

bool TSkPerformanceLevel::TooDeep() const {
  return state().depth > MaxDepth;
}

bool TSkPerformanceLevel::FirstRefusal() {
  const bool first = !state().refused;
  // Outside any performance every refusal is news.
  state().refused = state().depth > 0;
  return first;
}

TSkHandledControl::TSkHandledControl(QObject* control) : control_(control) {
  state().handled.append(control_);
}

TSkHandledControl::~TSkHandledControl() {
  state().handled.removeLast();
}

bool TSkHandledControl::IsHandled(const QObject* control) {
  for (const QPointer<QObject>& handled : std::as_const(state().handled))
    if (handled && handled.data() == control) return true;
  return false;
}

TSkOpenDescription::TSkOpenDescription(const QString& description) : key_(descriptionKey(description)) {
  ++state().open[key_];
}

TSkOpenDescription::~TSkOpenDescription() {
  if (--state().open[key_] == 0) state().open.remove(key_);
}

bool TSkOpenDescription::IsOpen(const QString& description) {
  return state().open.contains(descriptionKey(description));
}

QString CommandExcerpt(const QString& text) {
  constexpr qsizetype kLength = 80;
  return text.size() <= kLength ? text : text.left(kLength) + QStringLiteral("…");
}
