"""PNG files from 8-bit RGBA rows, with zlib and struct only. A picture whose
every pixel is grey is stored as grey and alpha, which libpng reads back as
RGBA all the same; each row takes the filter that leaves it smallest. The
same rows always give the same bytes."""

import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_GREY_ALPHA, _RGBA = 4, 6


def encode_png(width, height, rows):
    grey = all(_is_grey(row) for row in rows)
    kind, stride = (_GREY_ALPHA, 2) if grey else (_RGBA, 4)
    raw = bytearray()
    previous = bytes(width * stride)
    for row in rows:
        samples = _grey_alpha(row) if grey else row
        raw += _filtered(samples, previous, stride)
        previous = samples
    header = struct.pack(">IIBBBBB", width, height, 8, kind, 0, 0, 0)
    return _SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def _is_grey(row):
    return row[0::4] == row[1::4] == row[2::4]


def _grey_alpha(row):
    out = bytearray(len(row) // 2)
    out[0::2] = row[0::4]
    out[1::2] = row[3::4]
    return bytes(out)


def _filtered(row, above, stride):
    """The row behind its filter byte, by the usual rule of thumb: the filter
    whose output bytes, read as signed, sum smallest."""
    best = None
    for kind, data in enumerate(_candidates(row, above, stride)):
        cost = sum(v if v < 128 else 256 - v for v in data)
        if best is None or cost < best[0]:
            best = (cost, kind, data)
    return bytes([best[1]]) + best[2]


def _candidates(row, above, stride):
    n = len(row)
    left = bytes(stride) + row[:-stride]
    upper_left = bytes(stride) + above[:-stride]
    yield row
    yield bytes((row[i] - left[i]) & 0xFF for i in range(n))
    yield bytes((row[i] - above[i]) & 0xFF for i in range(n))
    yield bytes((row[i] - ((left[i] + above[i]) >> 1)) & 0xFF for i in range(n))
    yield bytes((row[i] - _paeth(left[i], above[i], upper_left[i])) & 0xFF for i in range(n))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c
