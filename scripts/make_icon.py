#!/usr/bin/env python3
"""Draws the program's icon, a small robot head at the sizes Windows shows (256, 48, 32, 24
and 16 pixels), as resources/tavrix.ico, the 16x16 pictures of the main window's buttons as
resources/buttons/*.ico (32-bit colour with an AND mask, as every Windows version reads it),
and the main window's background as resources/background.bmp (24-bit)."""
import struct
import sys
from pathlib import Path

BACK = None
BLUE = (0x2a, 0x5d, 0xb0)
LIGHT = (0xd8, 0xe6, 0xf7)
DARK = (0x10, 0x24, 0x48)
RED = (0xd0, 0x30, 0x30)


def draw(size):
    s = size / 32.0
    pixels = [[BACK] * size for _ in range(size)]

    def box(x0, y0, x1, y1, colour):
        for y in range(int(y0 * s), max(int(y0 * s) + 1, int(y1 * s))):
            for x in range(int(x0 * s), max(int(x0 * s) + 1, int(x1 * s))):
                if 0 <= x < size and 0 <= y < size:
                    pixels[y][x] = colour

    box(15, 1, 17, 6, DARK)       # antenna
    box(13, 1, 19, 3, RED)
    box(3, 6, 29, 29, DARK)       # head outline
    box(4, 7, 28, 28, BLUE)
    box(8, 11, 14, 17, LIGHT)     # eyes
    box(18, 11, 24, 17, LIGHT)
    box(10, 13, 12, 15, DARK)
    box(20, 13, 22, 15, DARK)
    box(9, 21, 23, 24, LIGHT)     # mouth
    for x in (12, 16, 20):
        box(x, 21, x + 1, 24, DARK)
    box(0, 13, 3, 21, DARK)       # ears
    box(29, 13, 32, 21, DARK)
    return pixels


GREEN = (0x20, 0x90, 0x40)
GREY = (0x50, 0x50, 0x50)
ORANGE = (0xe0, 0x80, 0x10)


def glyph(rows):
    """A 16x16 picture from 16 strings: '.' is transparent, other letters name colours."""
    colours = {"b": BLUE, "d": DARK, "r": RED, "g": GREEN, "y": GREY, "o": ORANGE, "l": LIGHT}
    return [[None if c == "." else colours[c] for c in row] for row in rows]


BUTTONS = {
    "run": ["................", "...gg...........", "...gggg.........", "...gggggg.......",
            "...gggggggg.....", "...gggggggggg...", "...ggggggggggg..", "...gggggggggggg.",
            "...gggggggggggg.", "...ggggggggggg..", "...gggggggggg...", "...gggggggg.....",
            "...gggggg.......", "...gggg.........", "...gg...........", "................"],
    "schedule": ["................", ".....dddddd.....", "...dd......dd...", "..d....d.....d..",
                 "..d....d.....d..", ".d.....d......d.", ".d.....d......d.", ".d.....ddddd..d.",
                 ".d............d.", ".d............d.", "..d..........d..", "..d..........d..",
                 "...dd......dd...", ".....dddddd.....", "................", "................"],
    "update": ["................", ".......bb.......", "......bbbb......", ".....bbbbbb.....",
               "....bbbbbbbb....", "...bbbbbbbbbb...", ".......bb.......", ".......bb.......",
               ".......bb.......", ".......bb.......", ".......bb.......", "................",
               "...dddddddddd...", "...dddddddddd...", "................", "................"],
    "help": ["................", ".....bbbbbb.....", "....bb....bb....", "...bb......bb...",
             "...........bb...", "..........bb....", ".........bb.....", "........bb......",
             ".......bb.......", ".......bb.......", ".......bb.......", "................",
             ".......bb.......", ".......bb.......", "................", "................"],
    "record": ["................", "................", ".....rrrrrr.....", "....rrrrrrrr....",
               "...rrrrrrrrrr...", "..rrrrrrrrrrrr..", "..rrrrrrrrrrrr..", "..rrrrrrrrrrrr..",
               "..rrrrrrrrrrrr..", "..rrrrrrrrrrrr..", "..rrrrrrrrrrrr..", "...rrrrrrrrrr...",
               "....rrrrrrrr....", ".....rrrrrr.....", "................", "................"],
    "add": ["................", "................", "......gggg......", "......gggg......",
            "......gggg......", "......gggg......", "..gggggggggggg..", "..gggggggggggg..",
            "..gggggggggggg..", "..gggggggggggg..", "......gggg......", "......gggg......",
            "......gggg......", "......gggg......", "................", "................"],
    "edit": ["................", "............yy..", "...........yyyy.", "..........oyyy..",
             ".........ooo.y..", "........ooo.....", ".......ooo......", "......ooo.......",
             ".....ooo........", "....ooo.........", "...ooo..........", "..ooo...........",
             "..yo............", "..yy............", "................", "................"],
    "remove": ["................", "..rr........rr..", "..rrr......rrr..", "...rrr....rrr...",
               "....rrr..rrr....", ".....rrrrrr.....", "......rrrr......", "......rrrr......",
               ".....rrrrrr.....", "....rrr..rrr....", "...rrr....rrr...", "..rrr......rrr..",
               "..rr........rr..", "................", "................", "................"],
    "share": ["................", "..........bb....", "..........bbb...", "..........bbbb..",
              "...bbbbbbbbbbbb.", "..bbbbbbbbbbbbbb", "..bb......bbbb..", "..bb......bbb...",
              "..bb......bb....", "..bb............", "..bb............", "..bb............",
              "..bbbbbbbbbbbb..", "..bbbbbbbbbbbb..", "................", "................"],
}


def image(size, pixels=None):
    if pixels is None:
        pixels = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(pixels):
        for p in row:
            colour += bytes((0, 0, 0, 0)) if p is None else bytes((p[2], p[1], p[0], 255))
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + mask


def write_icon(path, images):
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, body in images:
        # The directory's one-byte sizes write 256 as 0.
        data += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    for _, body in images:
        data += body
    path.write_bytes(data)


def write_background(path, width=160, height=96):
    """A soft light-to-pale-blue wash with a deeper band behind the top row of buttons; the
    window stretches it over its client area."""
    top, bottom, band = (0xfb, 0xfc, 0xfe), (0xdc, 0xe7, 0xf5), (0xc9, 0xda, 0xf0)
    band_end = height * 24 // 202
    stride = (width * 3 + 3) // 4 * 4
    rows = bytearray()
    for y in reversed(range(height)):
        t = y / (height - 1)
        colour = band if y < band_end else tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        row = bytes((colour[2], colour[1], colour[0])) * width
        rows += row + bytes(stride - len(row))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    path.write_bytes(header + info + rows)


def main():
    resources = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "resources"
    write_icon(resources / "tavrix.ico", [(size, image(size)) for size in (256, 48, 32, 24, 16)])
    (resources / "buttons").mkdir(exist_ok=True)
    for name, rows in BUTTONS.items():
        write_icon(resources / "buttons" / f"{name}.ico", [(16, image(16, glyph(rows)))])
    write_background(resources / "background.bmp")


if __name__ == "__main__":
    main()
