// Feeds arbitrary bytes to the command-string and hot-key readers: the input's lines
// are parsed as command strings and as hot keys, and each line is performed on a
// small window with one control of each common kind, as a control's action would be.
#include <QApplication>

#include "FuzzHarness.h"
#include "controls/uFORM.h"
#include "engine/skStract.h"
#include "platform/TextCodec.h"
#include "resources/skCommand.h"
#include "resources/skHotKey.h"
#include "types/ProgramTypes.h"

namespace {

// Copied into the textbook folder from tests/fuzz/data.
const QString kWindow = QStringLiteral("command_window.txt");

void ParseCommands(const QString& text) {
  const TSkCommand command(text);
  for (int i = 0; i < command.Count(); ++i) {
    (void)command.GetText(i);
    const RCommand& item = command.Items[size_t(i)];
    for (int p = 0; p <= item.ParamList.size(); ++p) (void)CommandParam(item.ParamList, p);
  }
  (void)FillTemplate(text, QStringLiteral("value"), true);
  (void)FillTemplate(QStringLiteral("a*insert*b"), text, false);
}

void ParseHotKeys(const QStringList& lines) {
  TSkHotKey keys;
  for (int i = 0; i < lines.size(); ++i) {
    keys.Add(lines[i], i % 3 - 1);
    const int shortCut = TextToShortCut(lines[i]);
    (void)keys.IndexOf(shortCut, i % 2);
    (void)ShortCutOf(LatinKeyOf(shortCut & 0xFFFF, Qt::ShiftModifier), Qt::ControlModifier);
  }
  for (int i = 0; i < keys.Count(); ++i) (void)keys.IndexOf(keys.ShortCutOf(i), keys.PageOf(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Harness harness(QStringLiteral(TAMIRON_FUZZ_DATA));
  const QString text = platform::decodeText(fuzz::Bytes(data, size));
  const QStringList lines = text.split(QLatin1Char('\n'));
  ParseHotKeys(lines);
  {
    TfrmFORM form(nullptr);
    TSkStract engine(&form, kWindow, ProgramTypes());
    engine.Build();
    engine.OnHostAction = [](RHelpAction&) {};
    for (const QString& line : lines) {
      ParseCommands(line);
      engine.DoCommand(line);
    }
    QApplication::processEvents();
    engine.Discard();
  }
  harness.Forget();
  return 0;
}
