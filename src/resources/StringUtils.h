#pragma once
// Taking apart the compact values of descriptions and options (name*size*color*style,
// #RRGGBB, "true" or "1") and cutting strings for display. Positions count from 1
// in the algorithms; these functions take and give whole QStrings.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The failure of a conversion of text to a number or colour.
class ConvertError : public std::runtime_error {
public:
  explicit ConvertError(const QString& message);
  QString message() const;
};

// S without the blanks and control characters at its ends.
QString TrimBlanks(const QString& s);

// Decimal integer: leading blanks and a sign allowed, nothing after the digits.
int StrToInt(const QString& s);  // throws ConvertError
int StrToIntDef(const QString& s, int def);

void SplitHead(QString& s, const QString& delim, QString& head);
void CutAtLast(QString& s, const QString& delim);
QString TextBefore(const QString& s, const QString& delim);
QString FieldAt(const QString& s, int n);
void TakeHead(int n, QString& s, QString& head);
QString ShortenAtBlank(const QString& s, int n);
int FindInList(const QStringList& list, const QString& text, int start);
void AddNames(const QStringList& list, QStringList& dest);
// The value of the first "name=value" line of `lines` with this name, names compared
// without regard to case; empty when there is none.
QString ValueOfName(const QStringList& lines, const QString& name);
// The lines of a text split at CR, LF or CR LF; a final line break adds no empty line.
QStringList SplitLines(const QString& text);

bool ParseBool(const QString& s, bool def);
QString BoolText(bool b);
// #RRGGBB, $BBGGRR or bare BBGGRR hexadecimal; throws ConvertError otherwise.
QColor ParseColor(const QString& s);
QString SwapRGB(const QString& s);
bool IsEven(int n);

// A font with its colour, as the description keys set them together.
struct TFont {
  QFont Font;
  QColor Color = Qt::black;
};
// name*size*color*style; empty fields leave that property alone. Throws ConvertError
// for a size or colour that is not a number.
TFont& ParseFont(TFont& font, const QString& s);
