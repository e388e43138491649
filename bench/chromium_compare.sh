# shellcheck shell=bash disable=SC2154,SC2054
# What the scripts that set tamiron's rendering beside headless Chromium's share; sourced,
# not run. The sourcing script sets `width` and `script_name` and calls
# chromium_compare_setup, which makes $work (removed on exit) and the comparison helper.
#
# Agreement: Chromium's picture scaled to tamiron's width, compared over the height both
# have; "pixels" is the share of pixels whose channels differ by at most 48, "blocks" the
# same for 8×8 averages, which forgives text set a pixel or two apart.

chromium_compare_setup() {
  if ! command -v chromium >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then
      apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq chromium >/dev/null
    else
      echo "$script_name: chromium is missing; install it with: sudo apt-get install chromium" >&2
      exit 2
    fi
  fi
  command -v python3 >/dev/null || { echo "$script_name: python3 is missing" >&2; exit 2; }

  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  same_stand_ins

  sandbox=()
  [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  chromium_common=(--headless --disable-gpu --no-first-run --disable-background-networking
    --disable-component-update --disable-sync "${sandbox[@]}" --hide-scrollbars)

  build_agree_helper
}

# Chromium takes a free family in place of a Windows one only where the two have the same
# metrics (Liberation for Arial, Times New Roman, Courier New); the shell also puts DejaVu
# Sans in place of Verdana, Tahoma and MS Sans Serif, which have no such twin. Chromium is
# given the same stand-ins, so that the comparison is of layout, not of the choice of font.
same_stand_ins() {
  {
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    echo '<include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
    for family in Verdana Tahoma "MS Sans Serif"; do
      echo "<match target=\"pattern\"><test name=\"family\" qual=\"any\"><string>$family</string></test>"
      echo '<edit name="family" mode="prepend" binding="strong"><string>DejaVu Sans</string></edit></match>'
    done
    echo '</fontconfig>'
  } >"$work/fonts.conf"
  export FONTCONFIG_FILE=$work/fonts.conf
}

# The comparison helper, built on the spot with Qt's image code. With a third argument it
# also writes the two pictures side by side with the disagreeing pixels in red between them.
build_agree_helper() {
  cat >"$work/agree.cpp" <<'EOF'
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
static bool close(QRgb a, QRgb b, int t) {
  return std::abs(qRed(a) - qRed(b)) <= t && std::abs(qGreen(a) - qGreen(b)) <= t &&
         std::abs(qBlue(a) - qBlue(b)) <= t;
}
static double share(const QImage& a, const QImage& b, int t) {
  long same = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) same += close(a.pixel(x, y), b.pixel(x, y), t);
  return 100.0 * same / (double(a.width()) * a.height());
}
static QImage differences(const QImage& a, const QImage& b) {
  QImage d(a.size(), QImage::Format_RGB32);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      d.setPixel(x, y, close(a.pixel(x, y), b.pixel(x, y), 48) ? qRgb(255, 255, 255) : qRgb(220, 0, 0));
  return d;
}
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  QImage a = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
  QImage b = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull()) return 1;
  b = b.scaledToWidth(a.width(), Qt::SmoothTransformation);
  const int h = std::min(a.height(), b.height());
  const QImage whole_a = a, whole_b = b;
  a = a.copy(0, 0, a.width(), h);
  b = b.copy(0, 0, a.width(), h);
  const QSize blocks(a.width() / 8, h / 8);
  std::printf("%.1f %.1f\n", share(a, b, 48),
              share(a.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                    b.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 24));
  if (argc < 4) return 0;
  const int gap = 8;
  QImage sheet(a.width() * 3 + gap * 2, std::max(whole_a.height(), whole_b.height()), QImage::Format_RGB32);
  sheet.fill(qRgb(128, 128, 128));
  QPainter p(&sheet);
  p.drawImage(0, 0, whole_a);
  p.drawImage(a.width() + gap, 0, differences(a, b));
  p.drawImage(2 * (a.width() + gap), 0, whole_b);
  p.end();
  return sheet.save(argv[3]) ? 0 : 1;
}
EOF
  # shellcheck disable=SC2046
  g++ -std=c++17 -O2 -fPIC "$work/agree.cpp" -o "$work/agree" $(pkg-config --cflags --libs Qt6Gui)
}

# "PIXELS BLOCKS" for tamiron's and Chromium's pictures ("- -" when either is unreadable);
# a third argument names the side-by-side sheet to write.
agreement() {
  "$work/agree" "$@" || echo "- -"
}

png_height() {
  python3 -c 'import struct,sys; print(struct.unpack(">I", open(sys.argv[1],"rb").read()[20:24])[0])' "$1"
}

# The height of what Chromium draws of a page laid out at $width in a window 600 pixels
# high, as tamiron --render lays it out: the body's bottom edge below the lowest margin
# edge of its content (a body with padding or a border below keeps its last child's
# margin inside; one without lets the margin through). A frame of that size shows the
# page; the page around it writes the height into its document, which Chromium then prints.
chromium_height() {
  local page=$1 probe
  probe=$(dirname "$page")/.measure-$(basename "$page").htm
  cat >"$probe" <<EOF
<html><body style="margin:0"><iframe id="f" src="$(basename "$page")" style="width:${width}px;height:600px;border:0"></iframe>
<script>
f.onload = function() {
  var w = f.contentWindow, b = w.document.body, s = w.getComputedStyle(b), low = 0, inner = 0;
  for (var e of b.querySelectorAll("*")) {
    var r = e.getBoundingClientRect();
    if (!r.height && !r.width) continue;
    inner = Math.max(inner, r.bottom);
    low = Math.max(low, r.bottom + Math.max(0, parseFloat(w.getComputedStyle(e).marginBottom)));
  }
  var below = parseFloat(s.paddingBottom) + parseFloat(s.borderBottomWidth), margin = parseFloat(s.marginBottom);
  var bottom = below > 0 ? Math.max(low, inner) + below + margin : Math.max(low, inner + margin);
  document.body.setAttribute("data-height", Math.ceil(bottom));
};
</script></body></html>
EOF
  chromium "${chromium_common[@]}" --allow-file-access-from-files --window-size="$width",600 \
    --user-data-dir="$(mktemp -d -p "$work")" --dump-dom "file://$probe" 2>/dev/null |
    grep -o 'data-height="[0-9]*"' | grep -o '[0-9]*' | head -1
  rm -f "$probe"
}

# The command that screenshots PAGE at $width × HEIGHT into OUT (without its profile
# folder, which every run needs anew: add --user-data-dir).
chromium_shot_command() {
  local page=$1 height=$2 out=$3
  shot=(chromium "${chromium_common[@]}" --window-size="$width","$height" --screenshot="$out" "file://$page")
}

# The demo textbook's files on disk for Chromium, in DEST. The shell finds a lesson's style
# sheet in the textbook's folder when it is not beside the page; a browser looks beside
# the page only.
stage_demo_book() {
  cp -r "$root/content/demo" "$1"
  cp "$1/style.css" "$1/content/"
}

# Renders one page both ways: tamiron's RESOURCE of the textbook in DIR into STEM-tamiron.png,
# Chromium's FILE into STEM-chromium.png at the height it lays the page out to. Sets
# t_height, c_height and shot (Chromium's command); fails, saying why, when tamiron cannot
# render the page.
render_both() {
  local resource=$1 dir=$2 file=$3 stem=$4
  if ! "$tamiron" --render "$resource" --dir "$dir" --width "$width" --png "$stem-tamiron.png" 2>"$work/err"; then
    echo "$script_name: tamiron could not render $resource: $(cat "$work/err")" >&2
    return 1
  fi
  t_height=$(png_height "$stem-tamiron.png")
  c_height=$(chromium_height "$file")
  c_height=${c_height:-$t_height}
  chromium_shot_command "$file" "$c_height" "$stem-chromium.png"
  "${shot[@]}" --user-data-dir="$(mktemp -d -p "$work")" >/dev/null 2>&1
}
