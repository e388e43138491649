#pragma once
// litehtml's window on Qt for one page: fonts, text, pictures, backgrounds, borders,
// list markers and clipping drawn with a QPainter (the `hdc` litehtml passes back is
// the QPainter* given to draw), files read through the HTML source, and the elements
// that need more than litehtml gives them.
#include <litehtml/litehtml.h>

#include <QColor>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <climits>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/html/HtmlFonts.h"
#include "platform/html/HtmlImages.h"
#include "platform/html/UserAgentStyle.h"

class QPainter;

namespace platform {
class HtmlSource;
}

namespace platform::html {

class FormElement;

struct HtmlPageSettings {
  QString defaultFontName = QStringLiteral("Times New Roman");
  int defaultFontSize = 12;  // points
};

// Layout is in pixels of 1/96 inch on every device; printing scales the painter.
constexpr int kLayoutDpi = 96;

class HtmlContainer final : public litehtml::document_container {
public:
  // References in the page are resolved against the folder of `baseFile` (a file or a
  // folder with its trailing separator; empty: the application folder).
  HtmlContainer(HtmlSource& source, const QString& baseFile, const HtmlPageSettings& settings);
  ~HtmlContainer();

  // The area the page is laid out in; litehtml reads it at every render.
  void setViewport(QSize size) { viewport_ = size; }
  // The painter of the draw under way, on which set_clip and del_clip act (litehtml
  // does not pass it to them); null between draws.
  void setPainter(QPainter* painter);
  QString caption() const { return caption_; }
  // The mode the page is laid out in; set before the document is made.
  void setDocumentMode(DocumentMode mode) { mode_ = mode; }
  DocumentMode documentMode() const { return mode_; }
  // The form elements in page order.
  const std::vector<std::shared_ptr<FormElement>>& formElements() const { return formElements_; }
  static const HtmlFont& font(litehtml::uint_ptr handle) { return *reinterpret_cast<HtmlFont*>(handle); }

  bool hasPicture(const litehtml::tchar_t* src);
  // The placeholder of a picture that is missing, with its alt text in the font and
  // colour of its element.
  void drawMissingPicture(litehtml::uint_ptr hdc, const litehtml::position& box, const QString& alt,
                          litehtml::uint_ptr altFont, litehtml::web_color altColor);

  // litehtml::document_container
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                 litehtml::font_style italic, unsigned int decoration,
                                 litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override;
  const litehtml::tchar_t* get_default_font_name() const override { return defaultFontName_.c_str(); }
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                  bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                      litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                    const litehtml::position& draw_pos, bool root) override;
  void set_caption(const litehtml::tchar_t* caption) override;
  void set_base_url(const litehtml::tchar_t* base_url) override;
  void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t* cursor) override;
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                    const litehtml::string_map& attributes,
                                                    const std::shared_ptr<litehtml::document>& doc) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
  litehtml::tstring resolve_color(const litehtml::tstring& color) const override;
  void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                  const std::function<void(const litehtml::tchar_t*)>& on_space) override;

private:
  double exactLeft(const litehtml::tchar_t* text, const litehtml::position& pos, int baseline);
  QString pictureName(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl);
  QString styleSheetName(const QString& href);

  HtmlSource& source_;
  QString baseFile_;
  HtmlPageSettings settings_;
  litehtml::tstring defaultFontName_;
  QSize viewport_;
  QString caption_;
  DocumentMode mode_ = DocumentMode::Quirks;
  HtmlImages images_;
  QHash<QString, QString> pictureNames_;  // reference and base -> resolved name
  QSet<QString> importedSheets_;          // lower-cased names of the style sheets read
  std::unordered_map<litehtml::uint_ptr, std::unique_ptr<HtmlFont>> fonts_;
  std::vector<std::shared_ptr<FormElement>> formElements_;
  QPainter* painter_ = nullptr;
  int clipDepth_ = 0;         // painter states saved by set_clip and not yet restored
  double measuredWidth_ = 0;  // the exact widths of all text measured so far
  qint64 handedWidth_ = 0;    // the sum of the whole widths handed out for it
  // How much the exact width of each piece of text of the page exceeds the whole width
  // handed out for it, by its text (litehtml hands the same characters to draw_text as
  // to text_width). A page has a piece for every word and space: QHash keeps them
  // without an allocation each.
  QHash<const litehtml::tchar_t*, double> exactWidths_;
  struct TextRun {
    int baseline = INT_MIN;
    int right = INT_MIN;  // where litehtml's box of the last piece drawn ends
    double exactRight = 0;
  };
  TextRun run_;  // the pieces of text drawn last
};

}  // namespace platform::html
