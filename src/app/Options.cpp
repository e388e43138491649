/*
 * Loads options.txt into a key store and fills the option fields and the test entries from it.
 * ReadOptions takes the texts first, then the colour, the timer and the tests. When the resource
 * can't be loaded the store stays empty and the same steps still run. A colour or list that fails
 * to convert is reported in a message box, and reading goes on with the next value.
 */
#include "app/Options.h"

#include "platform/Dialogs.h"
#include "resources/StringUtils.h"
#include "resources/uKeepData.h"
#include "resources/uPack.h"

namespace {

const QString kDelimiter = QStringLiteral(";");

QString WithoutLeadingBracket(const QString& s) {
  // Drops one bracket at most: "<img" becomes "img", and text without a leading bracket is
  // returned unchanged.
  return s.startsWith(QLatin1Char('<')) ? s.mid(1) : s;
}

void ReportBadValue(const QString& key, const QString& value) {
  platform::dialogs().message(QStringLiteral("options.txt: неверное значение %1=%2").arg(key, value));
}

void ReadTextOptions(const TKeepData& data, TOptions& o) {
  struct TextKey {
    const char* name;
    QString TOptions::*field;
  };
  static const TextKey keys[] = {
      {"color_true", &TOptions::color_true},
      {"color_false", &TOptions::color_false},
      {"dir_info", &TOptions::dir_info},
      {"dir_test", &TOptions::dir_test},
      {"dir_journal", &TOptions::dir_journal},
      {"before_test", &TOptions::before_test},
      {"cReadLink", &TOptions::cReadLink},
      {"cSoundLink", &TOptions::cSoundLink},
      {"cAnsverTemplate", &TOptions::cAnsverTemplate},
      {"defTextAnsver", &TOptions::defTextAnsver},
      {"true_ansv", &TOptions::true_ansv},
      {"false_ansv", &TOptions::false_ansv},
      {"def_ansv", &TOptions::def_ansv},
      {"miss_ansv", &TOptions::miss_ansv},
  };
  // Each row pairs a key with a member pointer, so a further plain text option needs just a field
  // and a row.
  for (const TextKey& key : keys) o.*key.field = data.GetString(QLatin1String(key.name));
  o.cAnsverTemplate = WithoutLeadingBracket(o.cAnsverTemplate);
  // This must precede the folder step: true_ansv is still bare here, so the copy gets the folder
  // once, and an empty miss_ansv can still be recognised.
  if (o.miss_ansv.isEmpty()) o.miss_ansv = o.true_ansv;
  // The folder is put before an empty value too, so an unset mark ends up as the folder alone and
  // no longer tests as empty.
  for (QString* mark : {&o.true_ansv, &o.false_ansv, &o.def_ansv, &o.miss_ansv}) *mark = AppDir() + *mark;
}

void ReadColor(const TKeepData& data, TOptions& o) {
  const QString value = data.GetString(QStringLiteral("color_text"));
  if (value.isEmpty()) return;
  try {
    // When ParseColor throws, the assignment doesn't happen and color_text keeps its earlier
    // value.
    o.color_text = ParseColor(value);
  } catch (const ConvertError&) {
    ReportBadValue(QStringLiteral("color_text"), value);
  }
}

// The test entries: count_test makes them, the other lists fill their fields.
void ReadTests(const TKeepData& data, TArrayInt& tests) {
  using Setter = int (TArrayInt::*)(const QString&, const QString&, int);
  struct ListKey {
    const char* name;
    Setter set;
  };
  static const ListKey lists[] = {
      {"file_test", &TArrayInt::SetTexts},  {"type_test", &TArrayInt::SetKinds},
      {"need_title", &TArrayInt::SetFlags}, {"from_test", &TArrayInt::SetFroms},
      {"to_test", &TArrayInt::SetTos},
  };
  const QString counts = data.GetString(QStringLiteral("count_test"));
  try {
    tests.ParseValues(counts, kDelimiter);
  } catch (const ConvertError&) {
    ReportBadValue(QStringLiteral("count_test"), counts);
  }
  for (const ListKey& list : lists) {
    const QString value = data.GetString(QLatin1String(list.name));
    // Each list has its own try, so a bad type_test is reported and need_title and the lists after
    // it are still read.
    try {
      (tests.*list.set)(value, kDelimiter, 0);
    } catch (const ConvertError&) {
      ReportBadValue(QLatin1String(list.name), value);
    }
  }
}

}  // namespace

void ReadOptions(TOptions& options, TArrayInt& tests) {
  TKeepData data;
  if (const std::unique_ptr<TPack> stream = LoadResourceStream(QStringLiteral("options.txt")))
    data.LoadFromStream(stream->data());
  ReadTextOptions(data, options);
  ReadColor(data, options);
  options.timer = data.GetInt(QStringLiteral("timer"));
  ReadTests(data, tests);
}
