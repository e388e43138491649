#pragma once
// Themes. A theme file is a Qt style sheet read through the resource store; the
// pictures it names with url(...) are taken from the pack too. The engine's theme
// (TSkTheme) styles its whole form on top of the frame's default look; a control
// with a theme file of its own is linked to that file's style sheet (TSkThemeLink).
// TSkSkin lists the theme files an engine has loaded.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

// The frame's built-in look, which every form starts with.
QString DefaultFrameLook();
// The style sheet of a theme file (empty when it cannot be read). Pictures named by
// a relative url(...) are looked up beside the theme file, in the pack first, and
// written to a cache folder where Qt's style-sheet loader finds them.
QString LoadThemeSheet(const QString& themeFile);

class TSkThemeLink : public QObject {
  Q_OBJECT
public:
  explicit TSkThemeLink(const QString& themeFile);

  QString ThemeFile() const { return themeFile_; }
  QString StyleSheet() const { return styleSheet_; }
  // The control takes this theme's style sheet as its own.
  void Apply(QWidget& control) const;

private:
  QString themeFile_;
  QString styleSheet_;
};

// The engine's theme: the style sheet of its form.
class TSkTheme {
public:
  explicit TSkTheme(QWidget& form) : form_(&form) {}

  QString ThemeFile() const { return themeFile_; }
  // The form takes the default look with the link's style sheet over it.
  void SetThemeLink(const TSkThemeLink& link);

private:
  QPointer<QWidget> form_;
  QString themeFile_;
};

struct AExEngine {
  QString ThemeName;  // the file name without its folder
  std::unique_ptr<TSkThemeLink> Link;
};

class TSkSkin {
public:
  explicit TSkSkin(QWidget& form) : Form(&form) {}

  QPointer<QWidget> Form;
  std::vector<AExEngine> Themes;

  // False for an empty path or a file name already listed; else lists a new link.
  bool AddTheme(const QString& path);
  TSkThemeLink* FindTheme(const QString& name) const;
};
