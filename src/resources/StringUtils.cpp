/*
 * Converts short text values to numbers, colours and fonts, and cuts strings at delimiters or
 * lengths. SplitHead takes the first field off its argument, so repeated calls walk a delimited
 * string; FieldAt and ParseFont work this way. StrToInt and ParseColor throw ConvertError on bad
 * text, and ParseFont lets it through to its caller. The calls share no state.
 */
#include "resources/StringUtils.h"

#include <limits>
#include <optional>

namespace {

const QChar kBlank = QLatin1Char(' ');

int hexDigit(QChar c) {
  const char a = c.toLatin1();  // 0 for characters beyond Latin-1
  if (a >= '0' && a <= '9') return a - '0';
  if (a >= 'a' && a <= 'f') return a - 'a' + 10;
  if (a >= 'A' && a <= 'F') return a - 'A' + 10;
  return -1;
}

// Up to eight hexadecimal digits, read as the 32-bit value they spell.
std::optional<quint32> parseHex(QStringView digits) {
  // Eight digits fill 32 bits exactly, so the sum below cannot overflow. Empty text is a failure,
  // not zero.
  if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
  quint32 value = 0;
  for (QChar c : digits) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    value = value * 16 + quint32(d);
  }
  return value;
}

// The platform's colour value $00BBGGRR as a colour.
QColor colorFromBgr(quint32 value) {
  // Red is the lowest byte: 0x0080FF gives red 255, green 128, blue 0. The top byte is dropped.
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}  // namespace

// Everything up to U+0020 counts as blank, tabs and line breaks included; a no-break space stays.
// All-blank text gives an empty string.
QString TrimBlanks(const QString& s) {
  qsizetype first = 0, last = s.size();
  while (first < last && s.at(first) <= kBlank) ++first;
  while (last > first && s.at(last - 1) <= kBlank) --last;
  return s.mid(first, last - first);
}

// The text is kept as UTF-8 and message() decodes it the same way, so Cyrillic survives the trip
// through what().
ConvertError::ConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString ConvertError::message() const {
  return QString::fromStdString(what());
}

int StrToInt(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s.at(i) == kBlank) ++i;
  bool negative = false;
  if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
    negative = s.at(i++) == QLatin1Char('-');
  const qsizetype digitsStart = i;
  qint64 value = 0;
  for (; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    value = value * 10 + (c.unicode() - '0');
    // One above the int maximum is let through because "-2147483648" needs it. Stopping here keeps
    // a long run of digits from overflowing qint64 and leaves i short of the end, which the next
    // test rejects.
    if (value > qint64(std::numeric_limits<int>::max()) + 1) break;
  }
  const qint64 signedValue = negative ? -value : value;
  // The first condition catches text without digits, such as "" or "-"; the second catches
  // anything after them, even a blank as in "12 ".
  if (i == digitsStart || i != s.size() || signedValue < std::numeric_limits<int>::min() ||
      signedValue > std::numeric_limits<int>::max())
    throw ConvertError(QStringLiteral("'%1' не является целым числом").arg(s));
  return int(signedValue);
}

int StrToIntDef(const QString& s, int def) {
  try {
    return StrToInt(s);
  } catch (const ConvertError&) {
    return def;
  }
}

// "a*b*c" gives the head "a" and leaves "b*c". Without the delimiter the whole text becomes the
// head and s ends empty, which is what stops loops that run until s is empty. An empty delimiter
// counts as not found.
void SplitHead(QString& s, const QString& delim, QString& head) {
  const qsizetype at = delim.isEmpty() ? -1 : s.indexOf(delim);
  if (at < 0) {
    head = s;
    s.clear();
    return;
  }
  head = s.left(at);
  s.remove(0, at + delim.size());
}

// "a/b/c" becomes "a/b", but text without the delimiter becomes empty, unlike TextBefore, which
// then returns it whole.
void CutAtLast(QString& s, const QString& delim) {
  const qsizetype at = delim.isEmpty() ? -1 : s.lastIndexOf(delim);
  s.truncate(at < 0 ? 0 : at);
}

QString TextBefore(const QString& s, const QString& delim) {
  const qsizetype at = delim.isEmpty() ? -1 : s.indexOf(delim);
  return at < 0 ? s : s.left(at);
}

// Fields count from 1: field 2 of "a*b*c" is "b". Past the last field SplitHead keeps yielding
// empty text.
QString FieldAt(const QString& s, int n) {
  QString rest = s, field;
  for (int i = 0; i < n; ++i) SplitHead(rest, QStringLiteral("*"), field);
  return n > 0 ? field : QString();
}

// Text shorter than n goes to the head whole; a negative n takes nothing.
void TakeHead(int n, QString& s, QString& head) {
  if (s.size() < n) {
    head = s;
    s.clear();
    return;
  }
  const qsizetype count = qMax(0, n);
  head = s.left(count);
  s.remove(0, count);
}

// Zero means no limit, and only text shorter than n stays whole. "one two three" with n = 10 is
// first cut to "one two t", then at its last blank, giving "one two...". The dots are not counted
// in n, and a cut without a blank gets none.
QString ShortenAtBlank(const QString& s, int n) {
  if (n == 0 || s.size() < n) return s;
  const QString kept = s.left(qMax(0, n - 1));
  const qsizetype blank = kept.lastIndexOf(kBlank);
  if (blank < 0) return kept;
  return kept.left(blank) + QStringLiteral("...");
}

// A negative start means 0. Empty text matches the first line looked at.
int FindInList(const QStringList& list, const QString& text, int start) {
  const QString wanted = text.toLower();
  for (int i = qMax(0, start); i < list.size(); ++i)
    if (list.at(i).toLower().contains(wanted)) return i;
  return -1;
}

void AddNames(const QStringList& list, QStringList& dest) {
  for (const QString& line : list) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line without "=" still adds an empty name, so the added entries stay in step with the
    // lines of the list.
    dest << (eq < 0 ? QString() : line.left(eq));
  }
}

QString ValueOfName(const QStringList& lines, const QString& name) {
  const QString wanted = name.toLower();
  for (const QString& line : lines) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq >= 0 && line.left(eq).toLower() == wanted) return line.mid(eq + 1);
  }
  return QString();
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    lines << text.mid(start, i - start);
    // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  if (start < text.size()) lines << text.mid(start);
  return lines;
}

bool ParseBool(const QString& s, bool def) {
  const QString t = TrimBlanks(s).toLower();
  if (t == QLatin1String("true") || t == QLatin1String("1")) return true;
  if (t == QLatin1String("false") || t == QLatin1String("0")) return false;
  return def;
}

QString BoolText(bool b) {
  return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The "#" form is turned into the "$" order first, so one reader serves all spellings: "#FF8000"
// becomes "$0080FF", which is red 255, green 128, blue 0.
QColor ParseColor(const QString& s) {
  QString text = s;
  if (text.startsWith(QLatin1Char('#')))
    text = QLatin1Char('$') + SwapRGB(text.mid(1));
  else if (!text.startsWith(QLatin1Char('$')))
    text = QLatin1Char('$') + text;
  const std::optional<quint32> value = parseHex(QStringView(text).mid(1));
  if (!value) throw ConvertError(QStringLiteral("'%1' не является цветом").arg(s));
  return colorFromBgr(*value);
}

QString SwapRGB(const QString& s) {
  // Text under six characters comes back unchanged; in longer text, whatever follows the sixth is
  // dropped.
  if (s.size() <= 5) return s;
  QString rest = s, p1, p2, p3;
  TakeHead(2, rest, p1);
  TakeHead(2, rest, p2);
  TakeHead(2, rest, p3);
  return p3 + p2 + p1;
}

bool IsEven(int n) {
  return n % 2 == 0;
}

TFont& ParseFont(TFont& font, const QString& s) {
  QString rest = s, name, size, color;
  SplitHead(rest, QStringLiteral("*"), name);
  SplitHead(rest, QStringLiteral("*"), size);
  SplitHead(rest, QStringLiteral("*"), color);
  if (!name.isEmpty()) font.Font.setFamily(name);
  if (!size.isEmpty()) {
    const int points = StrToInt(size);
    if (points > 0) font.Font.setPointSize(points);
  }
  if (!color.isEmpty()) font.Color = ParseColor(color);
  // An empty style keeps the present one. Any other text sets all the flags anew, so "b" gives
  // bold and also switches italic and underline off.
  if (rest.isEmpty()) return font;
  const QString style = rest.toLower();
  font.Font.setItalic(style.contains(QLatin1Char('i')));
  font.Font.setBold(style.contains(QLatin1Char('b')));
  font.Font.setUnderline(style.contains(QLatin1Char('u')));
  font.Font.setStrikeOut(false);
  return font;
}
