# Writes the small bitmaps and the icon the toolkit tests' resources name.
# Run once when they change; the results are checked in beside this script.
import struct


def bmp(path, width, height, pixel):
    """A 24-bit bottom-up bitmap; pixel(x, y) gives (r, g, b) with y from the top."""
    row = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        f.write(header + data)


def ico(path, size, rgb):
    """A 32-bit icon of one colour."""
    r, g, b = rgb
    xor = bytes((b, g, r, 255)) * (size * size)
    mask = bytes(((size + 31) // 32) * 4 * size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, 1))
        f.write(struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), 6 + 16))
        f.write(image)


bmp('normal.bmp', 40, 20, lambda x, y: (255, 0, 0))
bmp('pressed.bmp', 40, 20, lambda x, y: (0, 0, 255))
# Larger than a button: its top-left quarter is green, the rest yellow.
bmp('large.bmp', 80, 60, lambda x, y: (0, 255, 0) if x < 40 and y < 30 else (255, 255, 0))
ico('plate.ico', 16, (0, 128, 0))
# Toolbar buttons: one colour each, in the toolbar's own image size.
bmp('tool_red.bmp', 16, 15, lambda x, y: (255, 0, 0))
bmp('tool_green.bmp', 16, 15, lambda x, y: (0, 255, 0))
bmp('tool_blue.bmp', 16, 15, lambda x, y: (0, 0, 255))
