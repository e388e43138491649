#include "resources/skHotKey.h"

#include <QHash>

#include "resources/StringUtils.h"

namespace {

constexpr int kModifierMask = Qt::SHIFT | Qt::CTRL | Qt::ALT;

struct ModifierName {
  QLatin1String prefix;
  int bit;
};

const ModifierName kModifiers[] = {
    {QLatin1String("shift+"), Qt::SHIFT},
    {QLatin1String("ctrl+"), Qt::CTRL},
    {QLatin1String("alt+"), Qt::ALT},
};

// The modifier prefix ("Ctrl+") that `text` begins with, if any.
const ModifierName* leadingModifier(const QString& text) {
  for (const ModifierName& m : kModifiers)
    if (text.startsWith(m.prefix, Qt::CaseInsensitive)) return &m;
  return nullptr;
}

// Key names as shortcut texts write them, lower-cased; letters, digits and F1-F12
// are recognised without a table.
const QHash<QString, int>& namedKeys() {
  static const QHash<QString, int> keys = {
      {QStringLiteral("bksp"), Qt::Key_Backspace},
      {QStringLiteral("backspace"), Qt::Key_Backspace},
      {QStringLiteral("tab"), Qt::Key_Tab},
      {QStringLiteral("esc"), Qt::Key_Escape},
      {QStringLiteral("escape"), Qt::Key_Escape},
      {QStringLiteral("enter"), Qt::Key_Return},
      {QStringLiteral("return"), Qt::Key_Return},
      {QStringLiteral("space"), Qt::Key_Space},
      {QStringLiteral("pgup"), Qt::Key_PageUp},
      {QStringLiteral("page up"), Qt::Key_PageUp},
      {QStringLiteral("pageup"), Qt::Key_PageUp},
      {QStringLiteral("pgdn"), Qt::Key_PageDown},
      {QStringLiteral("page down"), Qt::Key_PageDown},
      {QStringLiteral("pagedown"), Qt::Key_PageDown},
      {QStringLiteral("end"), Qt::Key_End},
      {QStringLiteral("home"), Qt::Key_Home},
      {QStringLiteral("left"), Qt::Key_Left},
      {QStringLiteral("up"), Qt::Key_Up},
      {QStringLiteral("right"), Qt::Key_Right},
      {QStringLiteral("down"), Qt::Key_Down},
      {QStringLiteral("ins"), Qt::Key_Insert},
      {QStringLiteral("insert"), Qt::Key_Insert},
      {QStringLiteral("del"), Qt::Key_Delete},
      {QStringLiteral("delete"), Qt::Key_Delete},
  };
  return keys;
}

// The Qt key a key name stands for; 0 when it names none.
int keyOfName(const QString& name) {
  const QString lowered = name.toLower();
  if (lowered.size() == 1) {
    const char c = lowered.at(0).toLatin1();
    if (c >= 'a' && c <= 'z') return Qt::Key_A + (c - 'a');
    if (c >= '0' && c <= '9') return Qt::Key_0 + (c - '0');
    return 0;
  }
  if (lowered.startsWith(QLatin1Char('f'))) {
    const int n = StrToIntDef(lowered.mid(1), 0);
    if (n >= 1 && n <= 12 && lowered.mid(1) == QString::number(n)) return Qt::Key_F1 + (n - 1);
  }
  return namedKeys().value(lowered, 0);
}

// Keys that Qt reports under another code than the one a shortcut text names.
int canonicalKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backtab:
      return Qt::Key_Tab;
    case Qt::Key_Enter:
      return Qt::Key_Return;
    default:
      return qtKey;
  }
}

// The Latin letters on the keys of the Russian layout's letters, in the order of the
// Cyrillic capitals from А to Я.
constexpr char kLatinOfCyrillic[] = "F,DULT;PBQRKVYJGHCNEA[WXIO]SM'.Z";

// Shift+1 .. Shift+0 of the US layout.
constexpr char kShiftedDigits[] = "!@#$%^&*()";

}  // namespace

int LatinKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (qtKey >= 0x410 && qtKey <= 0x42F) return QChar::fromLatin1(kLatinOfCyrillic[qtKey - 0x410]).unicode();
  if (qtKey == 0x401) return Qt::Key_QuoteLeft;  // Ё
  if (modifiers & Qt::ShiftModifier) {
    if (qtKey == 0x2116) return Qt::Key_3;  // №, Shift+3 of the Russian layout
    for (int i = 0; i < 10; ++i)
      if (qtKey == kShiftedDigits[i]) return Qt::Key_0 + (i + 1) % 10;
  }
  return qtKey;
}

int TextToShortCut(const QString& text) {
  QString rest = text;
  int modifiers = 0;
  while (const ModifierName* m = leadingModifier(rest)) {
    modifiers |= m->bit;
    rest.remove(0, m->prefix.size());
  }
  const int key = keyOfName(rest);
  return key == 0 ? 0 : key | modifiers;
}

int ShortCutOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  return canonicalKey(LatinKeyOf(qtKey, modifiers)) | (int(modifiers) & kModifierMask);
}

void TSkHotKey::Add(const QString& s, int page) {
  QString command = s, shortCutText;
  SplitHead(command, QStringLiteral("*"), shortCutText);
  Items.push_back({page, command, TextToShortCut(shortCutText)});
}

int TSkHotKey::PageOf(int i) const {
  return i >= 0 && i < Count() ? Items[i].Page : 0;
}

int TSkHotKey::ShortCutOf(int i) const {
  return i >= 0 && i < Count() ? Items[i].ShortCut : 0;
}

QString TSkHotKey::TextOf(int i) const {
  return i >= 0 && i < Count() ? Items[i].Text : QString();
}

int TSkHotKey::IndexOf(int shortCut, int page) const {
  if (shortCut == 0) return -1;
  for (int i = 0; i < Count(); ++i)
    if (Items[i].ShortCut == shortCut && (Items[i].Page == -1 || Items[i].Page == page)) return i;
  return -1;
}
