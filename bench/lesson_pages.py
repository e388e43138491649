#!/usr/bin/env python3
"""Generated lessons as textbooks write them (CP1251, old-style HTML): headings, paragraphs
with inline styling, a picture, a table of figures with coloured cells and a list, repeated
to the sizes asked. Writes BOOK/pageKB.htm for every size and the three pictures they show
under BOOK/img/.

    lesson_pages.py BOOK KB [KB...]
"""
import os
import struct
import sys
import zlib


def png(path, w, h, rgb):
    raw = b"".join(b"\0" + bytes(rgb) * w for _ in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


ROWS = [("Евразия", "54,6", "Джомолунгма, 8848 м"), ("Африка", "30,3", "Килиманджаро, 5895 м"),
        ("Северная Америка", "24,4", "Денали, 6190 м"), ("Южная Америка", "17,8", "Аконкагуа, 6961 м"),
        ("Антарктида", "14,1", "Массив Винсон, 4892 м")]


def section(n):
    s = f'<h2><a name="s{n}"></a>§ {n}. Материки и океаны</h2>\n'
    for p in range(3):
        s += ("<p>Поверхность Земли состоит из <b>суши</b> и <i>воды</i>. Суша образует материки и острова, "
              'вода — <font color="#0000A0">Мировой океан</font>. Площадь Мирового океана составляет '
              "около 361 млн км², то есть почти три четверти всей поверхности планеты. Материки разделены "
              f"океанами и морями, а их берега изрезаны заливами и полуостровами (раздел {n}, абзац {p + 1}).</p>\n")
    s += (f'<p align="center"><img src="img/{["map", "globe", "rock"][n % 3]}.png" width="240" height="150" '
          f'alt="рисунок"><br><i>Рис. {n}.</i></p>\n')
    s += ('<table border="1" cellpadding="4" cellspacing="0" width="90%" align="center">\n'
          '<tr bgcolor="#FFE0A0"><th>Материк</th><th>Площадь, млн км²</th><th>Высшая точка</th></tr>\n')
    for r, (a, b, c) in enumerate(ROWS):
        shade = ' bgcolor="#E8F0FF"' if r % 2 else ""
        s += f'<tr{shade}><td>{a}</td><td align="right">{b}</td><td>{c}</td></tr>\n'
    s += ("</table>\n<ul><li>Назовите самый большой материк.</li><li>Какой океан самый глубокий?</li>"
          f'<li>Покажите на карте <a href="lesson{n + 1}.htm">острова</a>.</li></ul>\n')
    return s


def page(kb):
    body, size, n = [], 0, 1
    while size < kb * 1024:
        part = section(n).encode("cp1251", "xmlcharrefreplace")
        body.append(part)
        size += len(part)
        n += 1
    head = ('<html><head><title>Урок</title><style>h2 { color: #804000; } th { background: #F0C060; }'
            '</style></head><body bgcolor="#FFFFF0">\n').encode("cp1251")
    return head + b"".join(body) + b"</body></html>\n"


def main():
    book, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
    os.makedirs(f"{book}/img", exist_ok=True)
    png(f"{book}/img/map.png", 320, 200, (120, 170, 90))
    png(f"{book}/img/globe.png", 160, 160, (70, 120, 200))
    png(f"{book}/img/rock.png", 200, 140, (160, 120, 80))
    for kb in sizes:
        with open(f"{book}/page{kb}.htm", "wb") as f:
            f.write(page(kb))


if __name__ == "__main__":
    main()
