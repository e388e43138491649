// A page of the textbook cannot show files outside it: pages, links, style sheets and
// pictures named with "..\" steps or absolute names read nothing from beside the book.
#include "HtmlViewFixture.h"

using namespace htmlview_test;

namespace {

// Beside the book: a page, a red picture and a style sheet that paints the body red.
QString outside(const QString& name) {
  return testing_support::dataPath(QStringLiteral("htmlview/") + name);
}

int redPixels(const QImage& image) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (near(image.pixel(x, y), Qt::red)) ++red;
  return red;
}

class ContainmentTest : public HtmlViewTest {};

TEST_F(ContainmentTest, PagesOutsideTheTextbookAreNotShown) {
  ASSERT_TRUE(view->LoadPage(QStringLiteral("content\\lesson1.htm")));
  const QString shown = viewer().currentFile();
  for (const QString& name : {QStringLiteral("..\\secret.htm"), QStringLiteral("../secret.htm"),
                              QStringLiteral("content\\..\\..\\secret.htm"), outside("secret.htm")}) {
    SCOPED_TRACE(name.toStdString());
    dialogs->shown.clear();
    EXPECT_FALSE(view->LoadPage(name));
    EXPECT_EQ(failures().size(), 1);
    EXPECT_EQ(viewer().currentFile(), shown);
  }
}

TEST_F(ContainmentTest, LinksOutsideTheTextbookAreNotFollowed) {
  ASSERT_TRUE(view->LoadPage(QStringLiteral("content\\lesson1.htm")));
  const QString shown = viewer().currentFile();
  for (const QString& href : {QStringLiteral("..\\..\\secret.htm"), QStringLiteral("../../secret.htm"),
                              QStringLiteral("sub\\..\\..\\..\\secret.htm"), outside("secret.htm")}) {
    SCOPED_TRACE(href.toStdString());
    clickLink(href);
    EXPECT_EQ(viewer().currentFile(), shown);
    EXPECT_FALSE(shell->calls.size() > 0 && shell->calls.back().file.contains("secret"));
  }
}

TEST_F(ContainmentTest, PicturesAndStyleSheetsOutsideTheTextbookAreNotDrawn) {
  ASSERT_TRUE(view->LoadPage(QStringLiteral("content\\hostile.htm")));
  EXPECT_EQ(redPixels(shot()), 0);
  viewer().loadText(QStringLiteral("<link rel=\"stylesheet\" href=\"") + outside("secret.css") +
                        QStringLiteral("\"><img src=\"") + outside("secret.png") + QStringLiteral("\">"),
                    viewer().currentFile());
  EXPECT_EQ(redPixels(shot()), 0);
}

}  // namespace
