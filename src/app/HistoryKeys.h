#pragma once
// The keys every reader goes back and forth with, in one window's page view: Alt+Left
// and Backspace go back, Alt+Right forward, and so do the mouse's back and forward
// buttons. A key that the window's description binds as a hot key stays the
// description's; Backspace in a text field stays the field's.
//
//   new THistoryKeys(mainForm, [&engine](const QString& c) { engine.DoCommand(c); }, "html");
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <functional>

class TSkForm;

class THistoryKeys : public QObject {
public:
  using TPerform = std::function<void(const QString& command)>;

  // Performs "html_back*<view>" and "html_forward*<view>" through `perform`; owned by
  // the form.
  THistoryKeys(TSkForm& form, TPerform perform, const QString& view);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // +1 back, -1 forward, 0 when the event is no history key here.
  int stepOfKey(QObject* watched, const QKeyEvent& press) const;
  static int stepOfButton(Qt::MouseButton button);

  TSkForm& form_;
  TPerform perform_;
  QString view_;
};
