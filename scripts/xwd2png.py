#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Converts a true-colour XWD window dump (as xwd writes it) on standard input to a PNG file.

Usage: xwd -id WINDOW -silent | scripts/xwd2png.py OUT.png
"""
import struct
import sys
import zlib

HEADER_FIELDS = 25  # CARD32 fields of an XWD version 7 header, big-endian


def shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift, mask


def convert(data):
    fields = struct.unpack(">25I", data[: 4 * HEADER_FIELDS])
    (header_size, version, pixmap_format, _depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _entries, ncolors) = fields[:20]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        sys.exit("xwd2png: only true-colour ZPixmap dumps are supported")
    pixels = data[header_size + 12 * ncolors :]
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    channels = [shift_of(mask) for mask in (red_mask, green_mask, blue_mask)]
    rows = bytearray()
    for y in range(height):
        line = pixels[y * bytes_per_line : y * bytes_per_line + width * step]
        rows.append(0)  # no filter
        for x in range(0, width * step, step):
            value = int.from_bytes(line[x : x + step], order)
            for shift, mask in channels:
                rows.append(((value >> shift) & mask) * 255 // mask)
    return width, height, bytes(rows)


def png(width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    width, height, rows = convert(sys.stdin.buffer.read())
    with open(sys.argv[1], "wb") as out:
        out.write(png(width, height, rows))


if __name__ == "__main__":
    main()
