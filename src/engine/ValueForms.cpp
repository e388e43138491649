// Reading the value forms of description keys, once for every type, and the keys
// that every type takes.
#include <QWidget>

#include "controls/Cursors.h"
#include "controls/ThemeObject.h"
#include "controls/skSkin.h"
#include "engine/skRegistry.h"
#include "engine/skStract.h"
#include "platform/AlignLayout.h"
#include "resources/StringUtils.h"
#include "resources/uPack.h"

namespace {

const QString kNotANumber = QStringLiteral("не число");
const QString kNotAColour = QStringLiteral("не цвет");
const QString kNotAFont = QStringLiteral("не шрифт");
const QString kNotAnAnchor = QStringLiteral("не привязка (четыре поля: слева сверху справа снизу)");
const QString kNotACursor = QStringLiteral("не курсор");

platform::Align alignOf(const QString& word) {
  static const QHash<QString, platform::Align> words = {
      {QStringLiteral("none"), platform::Align::None},
      {QStringLiteral("top"), platform::Align::Top},
      {QStringLiteral("bottom"), platform::Align::Bottom},
      {QStringLiteral("left"), platform::Align::Left},
      {QStringLiteral("right"), platform::Align::Right},
      {QStringLiteral("client"), platform::Align::Client},
      {QStringLiteral("custom"), platform::Align::Custom},
  };
  return words.value(word.toLower(), platform::Align::None);
}

// One field of an anchor text: a number or "*" (not given).
bool readAnchorField(const QString& field, std::optional<int>& value) {
  if (field == QLatin1String("*")) return true;
  try {
    value = StrToInt(field);
    return true;
  } catch (const ConvertError&) {
    return false;
  }
}

TSkKeySetter onWidget(std::function<void(const TSkKeyCall&, QWidget&)> apply) {
  return [apply](const TSkKeyCall& call) {
    if (auto* widget = qobject_cast<QWidget*>(&call.Object)) apply(call, *widget);
  };
}

TSkKeySetter numberOnWidget(std::function<void(QWidget&, int)> set) {
  return onWidget([set](const TSkKeyCall& call, QWidget& w) {
    if (const std::optional<int> n = call.Number()) set(w, *n);
  });
}

}  // namespace

std::optional<int> TSkKeyCall::Number() const {
  try {
    return StrToInt(Value);
  } catch (const ConvertError&) {
    Error(kNotANumber);
    return std::nullopt;
  }
}

bool TSkKeyCall::Bool(bool def) const {
  return ParseBool(Value, def);
}

std::optional<QColor> TSkKeyCall::Colour() const {
  try {
    return ParseColor(Value);
  } catch (const ConvertError&) {
    Error(kNotAColour);
    return std::nullopt;
  }
}

std::optional<TFont> TSkKeyCall::Font(TFont start) const {
  try {
    return ParseFont(start, Value);
  } catch (const ConvertError&) {
    Error(kNotAFont);
    return std::nullopt;
  }
}

QString TSkKeyCall::AppFile() const {
  return ResolveAppPath(Value);
}

QObject* TSkKeyCall::Named(TSkKind kind) const {
  return Engine.GetComponent(Value, kind);
}

QObject* TSkKeyCall::NamedOf(const QMetaObject& objectClass) const {
  return Engine.GetOfClass(Value, objectClass);
}

void TSkKeyCall::Error(const QString& what) const {
  Engine.KeyError(QStringLiteral("SetProperty. Объект ") + Section + QStringLiteral(": ключ ") + Key +
                  QLatin1Char(' ') + what + QStringLiteral(": ") + Value);
}

void TSkKeyTable::Add(const QString& key, TSkKeySetter setter) {
  setters_.insert(key.toLower(), std::move(setter));
}

const TSkKeySetter* TSkKeyTable::Find(const QString& key) const {
  const auto it = setters_.constFind(key);
  return it == setters_.constEnd() ? nullptr : &it.value();
}

platform::AlignLayout* ContainerLayout(QWidget& control) {
  if (control.isWindow() || !control.parentWidget()) return nullptr;
  return platform::AlignLayout::of(control.parentWidget());
}

Qt::Alignment TextAlignmentOf(const QString& word) {
  const QString lowered = word.toLower();
  if (lowered == QLatin1String("left")) return Qt::AlignLeft;
  if (lowered == QLatin1String("right")) return Qt::AlignRight;
  return Qt::AlignHCenter;
}

TSkAnchorResult ApplyAnchorText(const TSkKeyCall& call, QWidget& control) {
  const QStringList fields = call.Value.split(QLatin1Char(' '));
  std::optional<int> l, t, r, b;
  if (fields.size() != 4 || !readAnchorField(fields[0], l) || !readAnchorField(fields[1], t) ||
      !readAnchorField(fields[2], r) || !readAnchorField(fields[3], b)) {
    call.Error(kNotAnAnchor);
    return {};
  }
  platform::AlignLayout* layout = ContainerLayout(control);
  if (!layout) return {};
  const QRect client = layout->clientRect();
  const int cw = client.width();
  const int ch = client.height();
  const int w = control.width();
  const int h = control.height();
  const int left = l ? *l : r ? cw - *r - w : control.x();
  const int top = t ? *t : b ? ch - *b - h : control.y();
  const int right = r ? cw - *r : l ? *l + w : left + w;
  const int bottom = b ? ch - *b : t ? *t + h : top + h;
  Qt::Edges anchors;
  if (r) anchors |= Qt::RightEdge;
  if (l) anchors |= Qt::LeftEdge;
  if (t) anchors |= Qt::TopEdge;
  if (b) anchors |= Qt::BottomEdge;
  control.setGeometry(left, top, right - left, bottom - top);
  layout->setAnchors(&control, anchors);
  return {true, !l && !r, !t && !b};
}

void ApplySkinValue(const TSkKeyCall& call, QWidget& control, TSkSkinFields fields) {
  QString rest = call.Value;
  QString themeObject;
  SplitHead(rest, QStringLiteral("*"), themeObject);
  if (!themeObject.isEmpty()) SetThemeObject(control, themeObject);
  if (fields != TSkSkinFields::ObjectAndFile) return;
  // Named as written: a control's theme file is not taken against the program folder.
  if (call.Engine.Skin->AddTheme(rest))
    if (const TSkThemeLink* link = call.Engine.Skin->FindTheme(rest)) link->Apply(control);
}

void SetDefaultThemeObject(QWidget& control) {
  SetThemeObject(control, QStringLiteral("default"));
}

TFont WidgetFont(const QWidget& widget) {
  return {widget.font(), widget.palette().color(widget.foregroundRole())};
}

void RegisterCommonKeys(TSkRegistry& registry) {
  TSkKeyTable& keys = registry.CommonKeys();
  keys.Add(QStringLiteral("top"), numberOnWidget([](QWidget& w, int n) { w.move(w.x(), n); }));
  keys.Add(QStringLiteral("left"), numberOnWidget([](QWidget& w, int n) { w.move(n, w.y()); }));
  keys.Add(QStringLiteral("width"), numberOnWidget([](QWidget& w, int n) { w.resize(n, w.height()); }));
  keys.Add(QStringLiteral("height"), numberOnWidget([](QWidget& w, int n) { w.resize(w.width(), n); }));
  keys.Add(QStringLiteral("enabled"),
           onWidget([](const TSkKeyCall& call, QWidget& w) { w.setEnabled(call.Bool(true)); }));
  keys.Add(QStringLiteral("visible"),
           onWidget([](const TSkKeyCall& call, QWidget& w) { w.setVisible(call.Bool(true)); }));
  keys.Add(QStringLiteral("cursor"), onWidget([](const TSkKeyCall& call, QWidget& w) {
             if (const std::optional<QCursor> cursor = CursorFromText(call.Value))
               w.setCursor(*cursor);
             else
               call.Error(kNotACursor);
           }));
  keys.Add(QStringLiteral("align"), onWidget([](const TSkKeyCall& call, QWidget& w) {
             if (platform::AlignLayout* layout = ContainerLayout(w))
               layout->setAlign(&w, alignOf(call.Value));
           }));
  keys.Add(QStringLiteral("anchor"),
           onWidget([](const TSkKeyCall& call, QWidget& w) { ApplyAnchorText(call, w); }));
}
