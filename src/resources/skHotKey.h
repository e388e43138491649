#pragma once
// The hot-key table of a form: shortcut, command string and the page it is live on.
#include <qnamespace.h>
#include <QString>
#include <vector>

// The shortcut value of "Ctrl+F", "Shift+Alt+F5", "F1": a Qt key with its Shift, Ctrl
// and Alt modifier bits; 0 for text that is no shortcut.
int TextToShortCut(const QString& text);
// The key a shortcut text would name for a press that Qt reports as `qtKey`: a letter
// typed in the Russian layout is the Latin letter of the same key, and a shifted digit
// of the US layout ("!" for Shift+1) is the digit. Other keys stay as they are.
int LatinKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The value a key press with these modifiers gives, comparable with TextToShortCut.
int ShortCutOf(int qtKey, Qt::KeyboardModifiers modifiers);

class TSkHotKey {
public:
  struct TData {
    int Page = -1;  // -1: every page
    QString Text;
    int ShortCut = 0;
  };
  // "shortcut*command"; the command may contain further "*".
  void Add(const QString& s, int page);
  int Count() const { return static_cast<int>(Items.size()); }
  int PageOf(int i) const;
  int ShortCutOf(int i) const;
  QString TextOf(int i) const;
  // The first entry with this shortcut that is live on `page`; -1 when none.
  int IndexOf(int shortCut, int page) const;

  std::vector<TData> Items;
};
