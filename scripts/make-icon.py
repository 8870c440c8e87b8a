#!/usr/bin/env python3
"""Draws the program's icon, app/arkmeter.ico: a weight standing on a steel
plate, at 32 and 16 pixels in the 16 standard colours (the smallest images a
file manager shows well). Run it only to remake the checked-in file:
    python3 scripts/make-icon.py app/arkmeter.ico
"""
import struct, sys

# The standard 16-colour palette, red, green, blue.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREY, SILVER, WHITE, CLEAR = 0, 8, 7, 15, None


def inside(poly, x, y):
    """Even-odd rule for a polygon of (x, y) points."""
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


# Shapes in a unit square, y down: the plate's top face, its front and right
# edges, and the weight's body and handle.
TOP = [(0.0, 0.72), (0.66, 0.72), (1.0, 0.46), (0.34, 0.46)]
FRONT = [(0.0, 0.72), (0.66, 0.72), (0.66, 0.90), (0.0, 0.90)]
SIDE = [(0.66, 0.72), (1.0, 0.46), (1.0, 0.64), (0.66, 0.90)]
BODY = [(0.33, 0.62), (0.71, 0.62), (0.63, 0.30), (0.41, 0.30)]


def handle(x, y):
    d2 = (x - 0.52) ** 2 + (y - 0.30) ** 2
    return y < 0.31 and 0.07 ** 2 <= d2 <= 0.16 ** 2


def fill(x, y):
    """The colour of a point, front shapes first."""
    if inside(BODY, x, y):
        return GREY if 0.44 <= x <= 0.49 and 0.36 <= y <= 0.56 else BLACK
    if handle(x, y):
        return BLACK
    if inside(FRONT, x, y):
        return GREY
    if inside(SIDE, x, y):
        return GREY
    if inside(TOP, x, y):
        return SILVER
    return CLEAR


def image(n):
    pixels = [[fill((i + 0.5) / n, (j + 0.5) / n) for i in range(n)] for j in range(n)]
    # A black outline where a plate pixel meets the background or another face.
    out = [row[:] for row in pixels]
    for j in range(n):
        for i in range(n):
            c = pixels[j][i]
            if c in (SILVER, GREY) and not inside(BODY, (i + 0.5) / n, (j + 0.5) / n):
                around = [pixels[b][a] if 0 <= a < n and 0 <= b < n else CLEAR
                          for a, b in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1))]
                if CLEAR in around or (n > 16 and c == GREY and SILVER in around):
                    out[j][i] = BLACK
    return out


def entry(n):
    pixels = image(n)
    data = bytearray(struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0, 0, 0, 0, 16, 0))
    for r, g, b in PALETTE:
        data += bytes([b, g, r, 0])
    row_bytes = (n // 2 + 3) // 4 * 4
    for row in reversed(pixels):  # bottom row first
        line = bytearray()
        for i in range(0, n, 2):
            line.append(((row[i] or 0) << 4) | (row[i + 1] or 0))
        data += line + bytes(row_bytes - len(line))
    mask_bytes = (n // 8 + 3) // 4 * 4
    for row in reversed(pixels):
        line = bytearray(mask_bytes)
        for i, c in enumerate(row):
            if c is None:
                line[i // 8] |= 0x80 >> (i % 8)
        data += line
    return data


def main(path):
    images = [entry(32), entry(16)]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for n, data in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", n, n, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1])
