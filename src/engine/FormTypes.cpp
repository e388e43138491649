// The types that create no control: the form section, whose keys go to the engine's
// form, hot-key sections and "none".
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QToolTip>

#include "controls/ThemeObject.h"
#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "controls/skSkin.h"
#include "engine/skStract.h"
#include "resources/Containment.h"
#include "resources/uPack.h"

namespace {

void setToolTipColour(QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = QToolTip::palette();
  palette.setColor(role, colour);
  QToolTip::setPalette(palette);
}

// Two ";"-lists joined by "*": each list and a ";" go to the end of its field. An
// empty list adds nothing, so that the field stays empty.
void addStateButtons(TSkForm& form, const QString& value) {
  QString normal = value;
  QString maximized;
  SplitHead(normal, QStringLiteral("*"), maximized);
  if (!maximized.isEmpty()) form.MaximizedButtons += maximized + QLatin1Char(';');
  if (!normal.isEmpty()) form.NormalButtons += normal + QLatin1Char(';');
}

void applyIcon(const TSkKeyCall& call) {
  const QIcon icon(ReadableDiskFile(call.AppFile()));
  if (icon.isNull() || icon.availableSizes().isEmpty()) return call.Error(QStringLiteral("не значок"));
  QApplication::setWindowIcon(icon);
}

// A theme file name and a theme object name joined by "*".
void applyFormSkin(const TSkKeyCall& call, TSkForm& form) {
  QString themeObject = call.Value;
  QString file;
  SplitHead(themeObject, QStringLiteral("*"), file);
  TSkStract& e = call.Engine;
  // A theme this engine has loaded already is not linked again.
  if (e.Skin->AddTheme(ResolveAppPath(file)))
    if (const TSkThemeLink* link = e.Skin->FindTheme(file)) e.Theme->SetThemeLink(*link);
  if (!themeObject.isEmpty()) SetThemeObject(*form.Frame, themeObject);
}

void registerForm(TSkRegistry& r) {
  r.Type<TSkForm>(QStringLiteral("form"), TSkKind::AllObjects)
      .MakeInstead([](TSkStract& e, QWidget*, const QString& name) {
        e.SetProperty(*e.Form, name, QStringLiteral("form"));
        // Qt holds the resize of a window that is not on screen; lay it out now.
        e.Form->Arrange();
      })
      .Text("caption", [](TSkForm& f, const QString& v) { f.setWindowTitle(v); })
      .Text("title", [](TSkForm&, const QString& v) { QGuiApplication::setApplicationDisplayName(v); })
      .Command("but_help",
               [](TSkForm& f, const QString& v) {
                 f.SetHelpButton(true);
                 f.HelpAction = v;
               })
      .Key("save_pos", [](const TSkKeyCall& c, TSkForm&) { c.Engine.SavePos = c.Bool(false); })
      .Number("min_width", [](TSkForm& f, int n) { f.setMinimumWidth(n); })
      .Number("min_height", [](TSkForm& f, int n) { f.setMinimumHeight(n); })
      .Key("action_resize", [](const TSkKeyCall& c, TSkForm&) { c.Engine.ActionResize = c.Bool(false); })
      .Bool("dialog", false, &TSkForm::SetDialog)
      .Key("splash", [](const TSkKeyCall& c, TSkForm&) { c.Engine.ShowSplash(c.Value); })
      .Number("top", [](TSkForm& f, int n) { f.move(f.x(), n); })
      .Number("left", [](TSkForm& f, int n) { f.move(n, f.y()); })
      .Number("width", [](TSkForm& f, int n) { f.resize(n, f.height()); })
      .Number("height", [](TSkForm& f, int n) { f.resize(f.width(), n); })
      .Command("action", [](TSkForm& f, const QString& v) { f.StartAction = v; })
      .Key("reg_dat",
           [](const TSkKeyCall& c, TSkForm&) {
             // A textbook writes no value where the system would act on it.
             if (!IsTextbookRegistryKey(c.Value))
               return c.Error(QStringLiteral("не ключ учебника (Software\\Издатель\\Учебник)"));
             c.Engine.RegPath = c.Value;
           })
      .Bool("visible", true, [](TSkForm& f, bool b) { f.setVisible(b); })
      .Bool("size", true, &TSkForm::SetSizeable)
      .Bool("moving", false, [](TSkForm& f, bool b) { f.Moving = b; })
      .Bool("esc_close", false, [](TSkForm& f, bool b) { f.EscClose = b; })
      .Key("splash_close_auto",
           [](const TSkKeyCall& c, TSkForm&) { c.Engine.SplashCloseAuto = c.Bool(true); })
      .Colour("hint_color", [](TSkForm&, const QColor& c) { setToolTipColour(QPalette::ToolTipBase, c); })
      .Colour("hint_font_color",
              [](TSkForm&, const QColor& c) { setToolTipColour(QPalette::ToolTipText, c); })
      .Font(
          "message_font", [](TSkForm& f) { return f.MessageFont; },
          [](TSkForm& f, const TFont& font) { f.MessageFont = font; })
      .Key("help_id", [](const TSkKeyCall& c, TSkForm&) { c.Engine.HelpId = c.Value; })
      .Text("effect", [](TSkForm& f, const QString& v) { f.Effect = v; })
      .Text("but_max", addStateButtons)
      .Bool("hide_caption", true,
            [](TSkForm& f, bool b) {
              if (b) f.Frame->SetCaptionHidden(true);
            })
      .Key("ico", [](const TSkKeyCall& c, TSkForm&) { applyIcon(c); })
      .Key("skin", applyFormSkin)
      // A window has no container to align or anchor in.
      .CommonKey("align", [](const TSkKeyCall&, TSkForm&) {})
      .CommonKey("anchor", [](const TSkKeyCall&, TSkForm&) {});
}

}  // namespace

void RegisterCoreTypes(TSkRegistry& r) {
  registerForm(r);
  r.Type<QObject>(QStringLiteral("hot_key"), TSkKind::AllObjects)
      .MakeInstead([](TSkStract& e, QWidget*, const QString& name) {
        for (const QString& key : e.Ini->ReadSection(name))
          if (key.toLower() != QLatin1String("type")) e.Form->RegisterHotKey(e.Ini->ReadString(name, key));
      });
  r.Type<QObject>(QStringLiteral("none"), TSkKind::AllObjects)
      .MakeInstead([](TSkStract&, QWidget*, const QString&) {});
}
