#include "controls/skHTML.h"

#include "platform/Dialogs.h"
#include "platform/DiskFiles.h"
#include "platform/html/HtmlNames.h"
#include "resources/RunFiles.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

bool isWindowPicture(const QString& extension) {
  return extension == QLatin1String(".jpg") || extension == QLatin1String(".gif") ||
         extension == QLatin1String(".bmp") || extension == QLatin1String(".png");
}

bool isWebAddress(const QString& link) {
  return link.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         link.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
         link.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// The name relative to the program's folder when it lies under it.
QString underAppDir(const QString& fullName) {
  return StripBaseDir(fullName, AppDir());
}

}  // namespace

TSkHtml::TSkHtml(QWidget* parent) : THtmlEx(parent) {
  platform::HtmlViewer* viewer = Viewer();
  viewer->setDefBackground(Qt::white);
  viewer->setHistoryMaxCount(20);
  viewer->setHotSpotClickHandler([this](const QString& href) { return hotSpotClick(href); });
  connect(viewer, &platform::HtmlViewer::mousePressed, this, [this](QMouseEvent* event) {
    if (PressStartsDragScroll) startDrag(*event);
  });
  connect(viewer, &platform::HtmlViewer::mouseReleased, this, [this] { dragging_ = false; });
  connect(viewer, &platform::HtmlViewer::mouseMoved, this, [this](QMouseEvent* event) { dragTo(*event); });
  connect(viewer, &platform::HtmlViewer::historyChanged, this, &TSkHtml::showHistoryTitle);
  // Whatever brought the page (a command, a link, the history), its item is marked;
  // an item of a place on the page stands for the page too.
  connect(viewer, &platform::HtmlViewer::historyChanged, this,
          [this] { syncTree(Viewer()->currentFile(), true); });
}

void TSkHtml::SetMoveCursor(bool b) {
  dragScrollMode_ = b;
  Viewer()->setNoSelect(b);
}

QString TSkHtml::TreeExFileOf(const QString& fileName) const {
  return underAppDir(ResolvePath(fileName, AppDir()));
}

QString TSkHtml::TreeFileOf(const QString& fileName) const {
  QString full = ResolvePath(fileName, AppDir());
  if (!ResourceExists(full)) full = resolveBesidePage(fileName);
  return underAppDir(full);
}

void TSkHtml::SyncTree(const QString& fileName) {
  syncTree(fileName, false);
}

void TSkHtml::syncTree(const QString& fileName, bool anyPlaceOnPage) {
  THtmlTreeLink* tree = LinkTreeEx ? LinkTreeEx : LinkTree;
  if (!tree) return;
  const QString file = LinkTreeEx ? TreeExFileOf(fileName) : TreeFileOf(fileName);
  QString selected = tree->SelectedData();
  if (anyPlaceOnPage) selected = platform::html::splitAnchor(selected).file;
  if (selected.compare(file, Qt::CaseInsensitive) != 0) tree->SelectData(file);
}

QString TSkHtml::ShowPicture(const QString& baseFile, const QString& picture) {
  const QString resolved = Viewer()->source().resolve(picture, platform::html::folderOf(baseFile));
  LoadLines({QStringLiteral("<img src=\"") + resolved.toHtmlEscaped() + QStringLiteral("\">")});
  return resolved;
}

// True tells the viewer that the click is dealt with; otherwise it follows the link
// itself (anchors, pages, pictures).
bool TSkHtml::hotSpotClick(const QString& href) {
  const QString file = platform::html::splitAnchor(href).file;
  const QString extension = platform::html::extensionOf(file);
  // A command, not a place: the viewer must not try it as a file name.
  if (href.startsWith(QLatin1Char('$'))) {
    raiseCommand(prefixed(href.mid(1)));
    return true;
  }
  if (extension == QLatin1String(".swf")) {
    raiseCommand(QStringLiteral("swf*") + resolveBesidePage(href));
    return false;
  }
  if (isWindowPicture(extension)) {
    if (OpenPicturesInWindow)
      emit PictureWindowRequested(Viewer()->currentFile(), href);
    else
      raiseCommand(prefixed(href));
    return true;
  }
  if (platform::html::isPageExtension(extension)) {
    SyncTree(file);
    return false;
  }
  // A link to a place on this page has no file for the shell.
  if (file.isEmpty()) return false;
  if (isWebAddress(file)) {
    ShellOpen(href, QString(), QStringLiteral("open"));
    return false;
  }
  // The textbook's own file, by the rule of the command `run`.
  const QString problem = OpenTextbookFile(linkedFile(file), QString());
  if (!problem.isEmpty()) platform::dialogs().message(problem);
  return false;
}

// Named against the textbook's folder, as the shell took it, or else beside the page;
// as written when it is in neither place.
QString TSkHtml::linkedFile(const QString& file) const {
  if (!platform::findOnDisk(ResolveAppPath(file)).isEmpty()) return file;
  const QString beside = ResolveAppPath(resolveBesidePage(file));
  return platform::findOnDisk(beside).isEmpty() ? file : beside;
}

QString TSkHtml::resolveBesidePage(const QString& name) const {
  return Viewer()->source().resolve(name, platform::html::folderOf(Viewer()->currentFile()));
}

QString TSkHtml::prefixed(const QString& text) const {
  return ActionPrefix.isEmpty() ? text : ActionPrefix + QLatin1Char('*') + text;
}

void TSkHtml::raiseCommand(const QString& command) {
  RHelpAction action;
  action.Command = command;
  emit ActionRaised(action);
}

void TSkHtml::showHistoryTitle() {
  if (!TitleLabel) return;
  platform::HtmlViewer* viewer = Viewer();
  TitleLabel->SetFullCaption(viewer->titleHistory().value(viewer->historyIndex()));
}

void TSkHtml::startDrag(QMouseEvent& event) {
  if (!dragScrollMode_) return;
  const QPoint at = event.position().toPoint();
  dragStartX_ = at.x();
  dragStartY_ = at.y();
  dragging_ = true;
}

// The page keeps moving while the mouse stays away from where the button went down,
// the faster the further it is.
void TSkHtml::dragTo(QMouseEvent& event) {
  if (!dragScrollMode_ || !dragging_) return;
  const QPoint at = event.position().toPoint();
  platform::HtmlViewer* viewer = Viewer();
  viewer->setHorizontalPosition(viewer->horizontalPosition() + (dragStartX_ - at.x()) / 10);
  viewer->setVerticalPosition(viewer->verticalPosition() + (dragStartY_ - at.y()) / 10);
  UpdateScrollBars();
}
