// Shortcut texts, key presses and the hot-key table of a form.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "resources/skHotKey.h"

namespace {

// The result is Qt's combined number of modifier bits and key code, so the order of modifiers in
// the text does not matter. Zero stands for a text that is no shortcut. The whole text has to
// match: a trailing blank, a leading zero as in F01 or a second letter as in Ctrl+FF makes it
// zero.
TEST(TextToShortCut, ReadsModifiersAndKeyNames) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"F1", Qt::Key_F1},
      {"F12", Qt::Key_F12},
      {"Ctrl+F", (Qt::CTRL | Qt::Key_F).toCombined()},
      {"ctrl+f", (Qt::CTRL | Qt::Key_F).toCombined()},
      {"Shift+Alt+F5", (Qt::SHIFT | Qt::ALT | Qt::Key_F5).toCombined()},
      {"Alt+Shift+F5", (Qt::SHIFT | Qt::ALT | Qt::Key_F5).toCombined()},
      {"Ctrl+Alt+Q", (Qt::CTRL | Qt::ALT | Qt::Key_Q).toCombined()},
      {"Ctrl+1", (Qt::CTRL | Qt::Key_1).toCombined()},
      {"A", Qt::Key_A},
      {"0", Qt::Key_0},
      {"Esc", Qt::Key_Escape},
      {"Enter", Qt::Key_Return},
      {"Ctrl+Space", (Qt::CTRL | Qt::Key_Space).toCombined()},
      {"Shift+Tab", (Qt::SHIFT | Qt::Key_Tab).toCombined()},
      {"Del", Qt::Key_Delete},
      {"Ins", Qt::Key_Insert},
      {"BkSp", Qt::Key_Backspace},
      {"PgUp", Qt::Key_PageUp},
      {"PgDn", Qt::Key_PageDown},
      {"Home", Qt::Key_Home},
      {"End", Qt::Key_End},
      {"Left", Qt::Key_Left},
      {"Alt+Down", (Qt::ALT | Qt::Key_Down).toCombined()},
      {"", 0},
      {"Ctrl+", 0},
      {"F13", 0},
      {"F0", 0},
      {"F01", 0},
      {"Ctrl F", 0},
      {"Ctrl+FF", 0},
      {"Ctrl+F ", 0},
      {"Я", 0},
      {"Hyper+F", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToShortCut(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Both sides must give the same number, since the hot-key table compares them as plain integers.
// Keypad and Meta are left out of the number, the keypad's Enter counts as Return, and Backtab,
// which Qt reports for Shift+Tab, counts as Tab.
TEST(ShortCutOf, AKeyPressEqualsItsShortcutText) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
  } cases[] = {
      {Qt::Key_F, Qt::ControlModifier, "Ctrl+F"},
      {Qt::Key_F, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+F"},
      {Qt::Key_F5, Qt::ShiftModifier | Qt::AltModifier, "Shift+Alt+F5"},
      {Qt::Key_F1, Qt::NoModifier, "F1"},
      {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
      {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, "Ctrl+Alt+Q"},
      // The same keys pressed in the Russian layout, and shifted digits.
      {Qt::Key(0x410), Qt::ControlModifier, "Ctrl+F"},                        // А
      {Qt::Key(0x419), Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+Q"},  // Й
      {Qt::Key(0x423), Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+E"},  // У
      {Qt::Key(0x429), Qt::ControlModifier, "Ctrl+O"},                        // Щ
      {Qt::Key(0x42F), Qt::AltModifier, "Alt+Z"},                             // Я
      {Qt::Key_Exclam, Qt::ShiftModifier, "Shift+1"},
      {Qt::Key_ParenRight, Qt::ShiftModifier, "Shift+0"},
      {Qt::Key(0x2116), Qt::ShiftModifier, "Shift+3"},  // №
  };
  for (const auto& c : cases) {
    // The key and modifiers go through a real QKeyEvent, the form in which a window receives them.
    const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(ShortCutOf(press.key(), press.modifiers()), TextToShortCut(QString::fromUtf8(c.text)))
        << c.text;
  }
  EXPECT_NE(ShortCutOf(Qt::Key_F, Qt::NoModifier), TextToShortCut(QStringLiteral("Ctrl+F")));
  // Without Shift a "!" is no digit.
  EXPECT_NE(ShortCutOf(Qt::Key_Exclam, Qt::NoModifier), TextToShortCut(QStringLiteral("1")));
}

// Add cuts at the first star only, so the command keeps its own stars: F1*help*book.chm*intro
// leaves help*book.chm*intro. A line with an unreadable shortcut still takes its index, with
// shortcut zero, so indexes follow the order of the Add calls.
TEST(HotKeyTable, SplitsShortcutFromCommand) {
  TSkHotKey keys;
  keys.Add(QStringLiteral("Ctrl+F*click_but*find"), -1);
  keys.Add(QStringLiteral("F1*help*book.chm*intro"), 2);
  keys.Add(QStringLiteral("nonsense*x"), 0);
  keys.Add(QStringLiteral("F2"), 0);
  ASSERT_EQ(keys.Count(), 4);
  EXPECT_EQ(keys.TextOf(0), QStringLiteral("click_but*find"));
  EXPECT_EQ(keys.ShortCutOf(0), TextToShortCut(QStringLiteral("Ctrl+F")));
  EXPECT_EQ(keys.PageOf(0), -1);
  EXPECT_EQ(keys.TextOf(1), QStringLiteral("help*book.chm*intro"));
  EXPECT_EQ(keys.PageOf(1), 2);
  EXPECT_EQ(keys.ShortCutOf(2), 0);
  EXPECT_EQ(keys.TextOf(3), QString());
  EXPECT_EQ(keys.ShortCutOf(3), int(Qt::Key_F2));
  // An index outside the table gives zero or an empty text. Zero is also used as a page number, so
  // the result alone does not reveal a wrong index.
  EXPECT_EQ(keys.PageOf(9), 0);
  EXPECT_EQ(keys.ShortCutOf(9), 0);
  EXPECT_EQ(keys.TextOf(-1), QString());
}

// Entries are tried in the order added, and page -1 fits every page. On page 2, F3 finds entry 0;
// on page 0 that entry is passed over and entry 1 is found. Entry 2 has the same key and page as
// entry 1 and is hidden behind it.
TEST(HotKeyTable, TheFirstLiveEntryWins) {
  TSkHotKey keys;
  keys.Add(QStringLiteral("F3*on_page_two"), 2);
  keys.Add(QStringLiteral("F3*everywhere"), -1);
  keys.Add(QStringLiteral("F3*never"), -1);
  keys.Add(QStringLiteral("nonsense*unreachable"), -1);
  const int f3 = ShortCutOf(Qt::Key_F3, Qt::NoModifier);
  EXPECT_EQ(keys.IndexOf(f3, 2), 0);
  EXPECT_EQ(keys.IndexOf(f3, 0), 1);
  EXPECT_EQ(keys.IndexOf(ShortCutOf(Qt::Key_F4, Qt::NoModifier), 0), -1);
  // Entry 3 holds shortcut zero, yet asking for zero finds nothing, so an unreadable shortcut
  // cannot be set off by a key that maps to zero.
  EXPECT_EQ(keys.IndexOf(0, 0), -1);
}

}  // namespace
