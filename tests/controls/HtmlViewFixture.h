#pragma once
// What the HTML view tests share: a shown view on the small textbook of
// tests/data/htmlview/book (read from disk), the recording seams, and pixel looks.
#include <gtest/gtest.h>
#include <QImage>
#include <QTest>

#include "controls/skHTML.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "resources/uPack.h"
#include "support/ScopedProgramFolders.h"
#include "support/TestSupport.h"

namespace htmlview_test {

inline QString bookFolder() {
  return testing_support::dataPath(QStringLiteral("htmlview/book"));
}

inline bool near(QRgb pixel, const QColor& colour, int tolerance = 40) {
  const QColor p(pixel);
  return std::abs(p.red() - colour.red()) <= tolerance && std::abs(p.green() - colour.green()) <= tolerance &&
         std::abs(p.blue() - colour.blue()) <= tolerance;
}

class HtmlViewTest : public ::testing::Test {
protected:
  explicit HtmlViewTest(QSize size = QSize(400, 300)) : folders_(bookFolder()) {
    view = std::make_unique<TSkHtml>();
    view->resize(size);
    view->show();
    (void)QTest::qWaitForWindowExposed(view.get());
    QObject::connect(view.get(), &TSkHtml::ActionRaised, view.get(),
                     [this](const RHelpAction& a) { raised << a.Command; });
  }
  ~HtmlViewTest() override { view.reset(); }

  platform::HtmlViewer& viewer() const { return *view->Viewer(); }
  QImage shot() const { return viewer().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QStringList failures() const { return dialogs->texts(platform::RecordingDialogs::Kind::Failure); }
  // The click the viewer hands to its link handler when a link is pressed and released.
  void clickLink(const QString& href) {
    view->Viewer()->loadText(
        QStringLiteral("<a href=\"") + href + QStringLiteral("\" style=\"font-size:40px\">ЖЖЖЖЖЖ</a>"),
        view->Viewer()->currentFile());
    QTest::mouseClick(view->Viewer(), Qt::LeftButton, {}, QPoint(30, 25));
  }

  testing_support::ScopedProgramFolders folders_;
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  std::unique_ptr<TSkHtml> view;
  QStringList raised;  // the commands the view's links raised
};

}  // namespace htmlview_test
