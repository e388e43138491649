/*
 * Draws the items as one HTML table row and builds the page anew for each selection. A click on a
 * link comes back from the view as a command to StripCommand, which selects the item through
 * SelectName and then raises the strip's own action; keys and linked buttons get there through
 * step. Items, CurrentIndex and CurrentName are the shared state from which the page, the hints
 * and the buttons' enabled state are worked out. Names are resolved and put in lower case on
 * reading, as selection and hints compare them exactly.
 */
#include "controls/skListImg.h"

#include <QKeyEvent>
#include <QToolTip>

#include "controls/Cursors.h"
#include "resources/uPack.h"

namespace {

const QString kNext = QStringLiteral("next");
const QString kPrev = QStringLiteral("prev");

QString resolvedLower(const QString& name) {
  return ResolvePath(name, AppDir()).toLower();
}

// "thumbnail=picture;hint"; a line without "=" is a thumbnail alone.
TStripItem parseItem(const QString& line) {
  TStripItem item;
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  // Without "=" the line is cut at its first semicolon, so "a.jpg;x" gives the thumbnail "a.jpg"
  // and no hint. With no semicolon either, left(-1) gives the whole line.
  const QString thumbnail = line.left(equals < 0 ? line.indexOf(QLatin1Char(';')) : equals);
  item.Thumbnail = resolvedLower(thumbnail);
  if (equals < 0) return item;
  const QString rest = line.mid(equals + 1);
  const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
  item.Name = resolvedLower(rest.left(semicolon));
  // Only the first semicolon divides: "t.jpg=p.jpg;A;B" has the hint "A;B".
  if (semicolon >= 0) item.Hint = rest.mid(semicolon + 1);
  return item;
}

// An attribute's value: a name cannot end the attribute or add markup.
QString quoted(const QString& text) {
  return QLatin1Char('"') + text.toHtmlEscaped() + QLatin1Char('"');
}

QString plainCell(const QString& picture) {
  return QStringLiteral("<td><img src=") + quoted(picture) + QStringLiteral("></td>");
}

// `link` goes in unescaped, so it must stay a fixed word such as kNext or kPrev.
QString arrowCell(const QString& link, const QString& picture) {
  return QStringLiteral("<td><a href=\"$") + link + QStringLiteral("\"><img src=") + quoted(picture) +
         QStringLiteral(" Active></a></td>");
}

// The selected item has no link, so a click on it raises nothing. The others get a white frame of
// the same size as the red one, which keeps the row from shifting when the selection moves. An
// item without a picture name is a bare image, selected or not.
QString itemCell(const TStripItem& item, bool selected) {
  const QString image = QStringLiteral("<img src=") + quoted(item.Thumbnail) + QStringLiteral(">");
  if (item.Name.isEmpty()) return image;
  if (selected)
    return QStringLiteral(
               "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
               "bordercolor=\"#FF0000\"><tr><td>") +
           image + QStringLiteral("</td></tr></table>");
  return QStringLiteral(
             "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\"  "
             "bordercolor=\"#FFFFFF\"><tr><td>") +
         QStringLiteral("<a href=") + quoted(item.Name) + QStringLiteral(">") + image +
         QStringLiteral("</a></td></tr></table>");
}

}  // namespace

TListImg::TListImg(QWidget* parent) : QWidget(parent), view_(new TSkHtml(this)) {
  // Otherwise a click on a thumbnail's picture link would ask for the picture window, and no
  // command would reach StripCommand.
  view_->OpenPicturesInWindow = false;
  view_->Viewer()->setNoSelect(true);
  view_->SetShowHorz(true);
  view_->SetShowVert(false);
  connect(view_, &TSkHtml::ActionRaised, this, [this](const RHelpAction& a) { StripCommand(a.Command); });
  connect(view_->Viewer(), &platform::HtmlViewer::hotSpotCovered, this, &TListImg::hover);
  connect(view_->Viewer(), &platform::HtmlViewer::keyPressed, this, [this](QKeyEvent* event) {
    if (event->key() != Qt::Key_Right && event->key() != Qt::Key_Left) return;
    step(event->key() == Qt::Key_Right ? 1 : -1);
    if (view_->Viewer()->isVisible()) view_->Viewer()->setFocus();
  });
}

void TListImg::LoadList(const QString& fileName) {
  Items.clear();
  for (const QString& line : LoadResourceList(fileName))
    if (!line.trimmed().isEmpty()) Items.push_back(parseItem(line));
  // SelectIndex(0) returns at once for an empty list, so the old selection has to be reset here.
  CurrentIndex = 0;
  CurrentName.clear();
  SelectIndex(0);
}

void TListImg::SelectIndex(int index) {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  CurrentIndex = index;
  SelectName(Items[static_cast<size_t>(index)].Name);
}

// Of several items with the same name the last is taken. A name that no item has selects index 0,
// while CurrentName still keeps the name as given.
void TListImg::SelectName(const QString& name) {
  int found = 0;
  for (int i = static_cast<int>(Items.size()) - 1; i >= 0; --i) {
    if (Items[static_cast<size_t>(i)].Name != name) continue;
    found = i;
    break;
  }
  CurrentName = name;
  CurrentIndex = found;
  // Read before the page is rebuilt and set again afterwards, so that the strip stays where the
  // pupil scrolled it.
  const int horizontal = view_->GetHorzPos();
  BuildStrip();
  view_->SetHorzPos(horizontal);
  enableButtons();
}

void TListImg::BuildStrip() {
  if (Items.empty()) return;
  view_->LoadText(StripHtml());
}

// An arrow appears only when its picture is set. For three items at index 0 with all four arrows
// set, the row is the plain FirstArrow, the framed item, two linked items and the linked
// NextArrow. Without FirstArrow or LastArrow the active arrow stays in place at that end.
QString TListImg::StripHtml() const {
  QStringList lines{QStringLiteral("<html>"), QStringLiteral("<head></head>"),
                    QStringLiteral("<body Link=FFFFFF leftMargin=%1 topMargin=%2 rigthMargin=%3>")
                        .arg(LeftMargin)
                        .arg(TopMargin)
                        .arg(RightMargin)};
  if (Centred) lines << QStringLiteral("<center>");
  lines << QStringLiteral("<table border=\"0\"><tr>");
  const int last = static_cast<int>(Items.size()) - 1;
  if (!PrevArrow.isEmpty())
    lines << (CurrentIndex == 0 && !FirstArrow.isEmpty() ? plainCell(FirstArrow)
                                                         : arrowCell(kPrev, PrevArrow));
  for (int i = 0; i <= last; ++i)
    lines << QStringLiteral("<td>") << itemCell(Items[static_cast<size_t>(i)], i == CurrentIndex)
          << QStringLiteral("</td>");
  if (!NextArrow.isEmpty())
    lines << (CurrentIndex == last && !LastArrow.isEmpty() ? plainCell(LastArrow)
                                                           : arrowCell(kNext, NextArrow));
  lines << QStringLiteral("</tr></table>");
  if (Centred) lines << QStringLiteral("</center>");
  lines << QStringLiteral("</body>") << QStringLiteral("</html>");
  return lines.join(QStringLiteral("\r\n"));
}

void TListImg::SetScroll(bool b) {
  view_->SetShowHorz(b);
}

void TListImg::SetNextGif(const QString& value) {
  NextArrow = value.section(QLatin1Char('*'), 0, 0);
  // "n.gif*e.gif" gives "n.gif" and "e.gif"; without a "*" the second part is empty, and the
  // active arrow is shown at the end too.
  LastArrow = value.section(QLatin1Char('*'), 1, 1);
}

void TListImg::SetPrevGif(const QString& value) {
  PrevArrow = value.section(QLatin1Char('*'), 0, 0);
  FirstArrow = value.section(QLatin1Char('*'), 1, 1);
}

void TListImg::LinkNextButton(TSkButton& button) {
  NextButton = &button;
  connect(&button, &QPushButton::clicked, this, [this] { step(1); });
  enableButtons();
}

void TListImg::LinkPrevButton(TSkButton& button) {
  PrevButton = &button;
  connect(&button, &QPushButton::clicked, this, [this] { step(-1); });
  enableButtons();
}

// "next" and "prev" are first turned into the name of the item they lead to, so listeners are
// given a picture's name and not the arrow's word. Past either end SelectIndex does nothing, and
// the current name is raised once more.
void TListImg::StripCommand(QString text) {
  if (text == kNext || text == kPrev) {
    SelectIndex(CurrentIndex + (text == kNext ? 1 : -1));
    text = CurrentName;
  }
  platform::HtmlViewer* viewer = view_->Viewer();
  // No second click reaches the strip while its command runs.
  viewer->setEnabled(false);
  // The selection moves before the signal, so a listener already finds the new CurrentName and
  // CurrentIndex.
  SelectName(text);
  RHelpAction action;
  // The prefix "show" and the name "c:\book\mill.jpg" give "show*c:\book\mill.jpg".
  action.Command = ActionPrefix.isEmpty() ? text : ActionPrefix + QLatin1Char('*') + text;
  emit ActionRaised(action);
  viewer->setEnabled(true);
  // Disabling a widget takes the keyboard focus from it; without this Left and Right would stop
  // working after a click.
  if (viewer->isVisible()) viewer->setFocus();
}

void TListImg::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
}

void TListImg::step(int delta) {
  SelectIndex(CurrentIndex + delta);
  StripCommand(CurrentName);
}

void TListImg::hover(const QString& href) {
  platform::HtmlViewer* viewer = view_->Viewer();
  // An empty link means that the pointer has left the links, so the old hint must go.
  if (href.isEmpty()) {
    viewer->setToolTip(QString());
    QToolTip::hideText();
    return;
  }
  viewer->setCursor(CursorOf(crZoomIn));
  const QString hint = hintOf(href);
  viewer->setToolTip(hint);
  if (!hint.isEmpty()) QToolTip::showText(QCursor::pos(), hint, viewer);
}

QString TListImg::hintOf(const QString& name) const {
  // The link of a thumbnail is its item's Name, so it can be compared as it is; an arrow's link
  // matches no item and gets no hint.
  for (const TStripItem& item : Items)
    if (!item.Name.isEmpty() && item.Name == name) return item.Hint;
  return QString();
}

void TListImg::enableButtons() {
  if (PrevButton) PrevButton->setEnabled(CurrentIndex != 0);
  // The size is cast before the subtraction: an empty list gives -1 and disables the button, where
  // the unsigned size would wrap round to a huge number.
  if (NextButton) NextButton->setEnabled(CurrentIndex < static_cast<int>(Items.size()) - 1);
}
