#include "app/ScriptMode.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/CommandLine.h"
#include "app/ObjectDump.h"
#include "app/Startup.h"
#include "app/uMain.h"
#include "controls/TreeViewBase.h"
#include "controls/skHTML.h"
#include "controls/skLabel.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/html/HtmlViewer.h"
#include "platform/html/PageText.h"

namespace {

// A step that cannot be performed.
struct TStepError {
  QString reason;
};

QJsonObject DumpFormControl(const platform::HtmlFormControl& control) {
  QJsonObject attributes;
  for (auto it = control.attributes().constBegin(); it != control.attributes().constEnd(); ++it)
    attributes[it.key()] = it.value();
  return QJsonObject{{"tag", control.tagName()},
                     {"type", control.type()},
                     {"attributes", attributes},
                     {"checked", control.isChecked()},
                     {"value", control.text()}};
}

// The page as plain text: what select-all would copy.
QString PageText(platform::HtmlViewer& viewer) {
  const bool noSelect = viewer.noSelect();
  viewer.setNoSelect(false);
  viewer.selectAll();
  const QString text = viewer.selectedText();
  viewer.clearSelection();
  viewer.setNoSelect(noSelect);
  return text;
}

// The HTML text last loaded: the main window's own text, or the file shown.
QString PageSource(const TfrmMain& main, platform::HtmlViewer& viewer) {
  if (viewer.currentFile() == main.LoadedBase) return main.LoadedText;
  return platform::html::decodePage(viewer.source().load(viewer.currentFile()));
}

class TScriptRunner {
public:
  TScriptRunner(TfrmMain& main, platform::RecordingDialogs& dialogs, QIODevice& out, const QDir& startFolder)
      : main_(main), dialogs_(dialogs), out_(out), startFolder_(startFolder) {
    // Commands that reach the application are listed, then performed as usual.
    TSkStract::THostAction perform = main_.MainEngine->OnHostAction;
    main_.MainEngine->OnHostAction = [this, perform](RHelpAction& action) {
      host_ << action.Command;
      perform(action);
    };
  }

  void Perform(const QString& verb, const QString& rest) {
    using Step = void (TScriptRunner::*)(const QString&);
    static const QHash<QString, Step> steps = {
        {"run", &TScriptRunner::Run},     {"key", &TScriptRunner::Key},
        {"click", &TScriptRunner::Click}, {"answer", &TScriptRunner::Answer},
        {"tick", &TScriptRunner::Tick},   {"reply", &TScriptRunner::Reply},
        {"dump", &TScriptRunner::Dump},   {"screenshot", &TScriptRunner::Screenshot},
    };
    const Step step = steps.value(verb);
    if (!step) throw TStepError{QStringLiteral("unknown step ") + verb};
    if (step != &TScriptRunner::Dump && step != &TScriptRunner::Screenshot) CloseMenus();
    (this->*step)(rest);
    QApplication::processEvents();
  }

private:
  platform::HtmlViewer& Viewer() {
    TSkHtml* html = main_.MainEngine->Get<TSkHtml>(QStringLiteral("html"));
    if (!html) throw TStepError{QStringLiteral("the main window has no HTML view \"html\"")};
    return *html->Viewer();
  }

  // A pupil closes an open menu before acting in the window; the offscreen platform
  // would leave it open.
  void CloseMenus() {
    for (QMenu* menu : main_.findChildren<QMenu*>())
      if (menu->isVisible()) menu->close();
  }

  void Run(const QString& command) { main_.MainEngine->DoCommand(command); }

  void Key(const QString& shortcut) {
    const QKeySequence sequence(shortcut, QKeySequence::PortableText);
    if (sequence.isEmpty()) throw TStepError{QStringLiteral("not a shortcut: ") + shortcut};
    const QKeyCombination key = sequence[0];
    if (key.key() == Qt::Key_unknown || key.key() == 0 || QKeySequence(key.key()).toString().isEmpty())
      throw TStepError{QStringLiteral("not a shortcut: ") + shortcut};
    // A key press on the main window: it has the keyboard, whichever window the
    // offscreen platform activated last. No text goes with it: not every key has one.
    QApplication::setActiveWindow(&main_);
    // Sent, not posted: a key press that does not come from the system is offered to
    // the shortcuts first, as a typed one is.
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(&main_, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(&main_, &release);
  }

  // "click NAME", or "click TREE CAPTION" for the item of that caption in a tree.
  void Click(const QString& rest) {
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    const QString name = blank < 0 ? rest : rest.left(blank);
    QObject* object = main_.MainEngine->GetControl(name);
    if (auto* action = qobject_cast<QAction*>(object)) return action->trigger();
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) throw TStepError{QStringLiteral("no control ") + name};
    if (!widget->isVisible()) throw TStepError{name + QStringLiteral(" is not visible")};
    if (!widget->isEnabled()) throw TStepError{name + QStringLiteral(" is disabled")};
    if (blank >= 0) return ClickItem(name, widget, rest.mid(blank + 1));
    SendClick(*widget, widget->rect().center());
  }

  // Only an item the pupil can see can be clicked: its branch must be open.
  void ClickItem(const QString& name, QWidget* widget, const QString& caption) {
    auto* tree = qobject_cast<TTreeViewBase*>(widget);
    if (!tree) throw TStepError{name + QStringLiteral(" has no items")};
    const std::vector<QTreeWidgetItem*> items = tree->AllItems();
    const auto found = std::find_if(items.begin(), items.end(), [&caption](const QTreeWidgetItem* item) {
      return item->text(0) == caption;
    });
    if (found == items.end()) throw TStepError{name + QStringLiteral(" has no item ") + caption};
    for (const QTreeWidgetItem* up = (*found)->parent(); up; up = up->parent())
      if (!up->isExpanded()) throw TStepError{caption + QStringLiteral(" is not shown in ") + name};
    tree->scrollToItem(*found);
    SendClick(*tree->viewport(), tree->visualItemRect(*found).center());
  }

  // A left click sent, as a pupil's would arrive, at `at` in `widget`.
  static void SendClick(QWidget& widget, QPointF at) {
    const QPointF global = widget.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
  }

  void Answer(const QString& rest) {
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    const QString id = blank < 0 ? rest : rest.left(blank);
    const QString value = blank < 0 ? QString() : rest.mid(blank + 1);
    for (const std::unique_ptr<platform::HtmlFormControl>& control : Viewer().formControls()) {
      if (control->attribute(QStringLiteral("id")) != id) continue;
      if (control->type() == QLatin1String("radio") || control->type() == QLatin1String("checkbox"))
        control->setChecked(value == QLatin1String("1"));
      else
        control->setText(value);
      return;
    }
    throw TStepError{QStringLiteral("the page has no form control with the id ") + id};
  }

  void Tick(const QString& count) {
    bool ok = false;
    const int ticks = count.toInt(&ok);
    if (!ok || ticks < 0) throw TStepError{QStringLiteral("not a number of ticks: ") + count};
    // The clock ticks only while an exam runs.
    for (int i = 0; i < ticks && main_.Timer.isActive(); ++i) main_.TimerTimer();
  }

  // Answers the next question box; one that no reply answers is answered yes.
  void Reply(const QString& answer) {
    if (answer != QLatin1String("yes") && answer != QLatin1String("no"))
      throw TStepError{QStringLiteral("reply yes or no, not ") + answer};
    dialogs_.questionAnswers.push_back(answer == QLatin1String("yes"));
  }

  void Dump(const QString&) {
    platform::HtmlViewer& viewer = Viewer();
    QJsonArray forms;
    for (const std::unique_ptr<platform::HtmlFormControl>& control : viewer.formControls())
      forms.append(DumpFormControl(*control));
    const QJsonObject html{{"file", viewer.currentFile()},
                           {"title", viewer.documentTitle()},
                           {"text", PageText(viewer)},
                           {"source", PageSource(main_, viewer)},
                           {"forms", forms}};
    const QJsonArray messages = DumpMessages(dialogs_, messagesShown_);
    messagesShown_ = dialogs_.shown.size();
    const QJsonObject dump{{"objects", DumpObjects(*main_.MainEngine)},
                           {"html", html},
                           {"messages", messages},
                           {"host", QJsonArray::fromStringList(host_)}};
    host_.clear();
    out_.write(QJsonDocument(dump).toJson(QJsonDocument::Compact) + '\n');
  }

  // The window as the pupil sees it: with the menus that are open over it.
  void Screenshot(const QString& file) {
    QImage picture = main_.grab().toImage();
    QPainter painter(&picture);
    for (QMenu* menu : main_.findChildren<QMenu*>())
      if (menu->isVisible()) painter.drawPixmap(main_.mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    if (!picture.save(startFolder_.absoluteFilePath(file)))
      throw TStepError{QStringLiteral("cannot write ") + file};
  }

  TfrmMain& main_;
  platform::RecordingDialogs& dialogs_;
  QIODevice& out_;
  const QDir startFolder_;
  QStringList host_;
  size_t messagesShown_ = 0;
};

}  // namespace

std::optional<TScriptOptions> ParseScriptOptions(const QStringList& args, QString& error) {
  TScriptOptions options;
  const std::optional<QStringList> plain =
      ReadArguments(args,
                    {{QStringLiteral("--dir"), [&](const QString& v) { options.Dir = v; }},
                     {QStringLiteral("--home"), [&](const QString& v) { options.Home = v; }}},
                    error);
  if (!plain) return std::nullopt;
  if (plain->isEmpty()) {
    error = QStringLiteral("no steps file named");
    return std::nullopt;
  }
  if (plain->size() > 1) {
    error = QStringLiteral("unexpected argument ") + plain->at(1);
    return std::nullopt;
  }
  options.Steps = plain->first();
  return options;
}

int RunScript(const TScriptOptions& options, QIODevice& out, QIODevice& err) {
  QFile file(options.Steps);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    err.write(
        QStringLiteral("tamiron: cannot read %1: %2\n").arg(options.Steps, file.errorString()).toUtf8());
    return 2;
  }
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  if (!options.Home.isEmpty()) {
    const QString home = QFileInfo(options.Home).absoluteFilePath();
    platform::setUserHome(home);
    platform::RegistryKey::setStoreFolder(home);
  }
  // File names in the steps are taken from where the script was started.
  const QDir startFolder = QDir::current();
  QString error;
  if (EnterTextbookFolder(options.Dir, error)) error = MissingTextbook();
  if (!error.isEmpty()) {
    err.write(QStringLiteral("tamiron: %1\n").arg(error).toUtf8());
    QDir::setCurrent(startFolder.path());
    return 2;
  }
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  // A modal window (sound, reading, message) is closed as soon as it is shown; what a
  // described message window says is recorded like any other message.
  const TSkScopedModalRunner closeModals([&dialogs](TSkForm& form) {
    if (const auto* label = form.findChild<TSkLabel*>(QStringLiteral("label_messge")))
      dialogs->shown.push_back({platform::RecordingDialogs::Kind::Message, label->FullCaption});
    form.close();
  });
  int result = 0;
  {
    TfrmMain main;
    main.show();
    TScriptRunner runner(main, *dialogs, out, startFolder);
    for (qsizetype n = 0; n < lines.size() && result == 0; ++n) {
      const QString line = lines[n].trimmed();
      if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      const qsizetype blank = line.indexOf(QLatin1Char(' '));
      try {
        runner.Perform(line.left(blank), blank < 0 ? QString() : line.mid(blank + 1).trimmed());
      } catch (const TStepError& e) {
        err.write(
            QStringLiteral("tamiron: %1:%2: %3\n").arg(options.Steps).arg(n + 1).arg(e.reason).toUtf8());
        result = 1;
      }
    }
    out.waitForBytesWritten(-1);
  }
  QDir::setCurrent(startFolder.path());
  return result;
}
