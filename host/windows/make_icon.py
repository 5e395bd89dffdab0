#!/usr/bin/env python3
"""Writes ovelka_business.ico: the program's mark at the seven sizes Windows asks for."""
import struct
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
BRAND = (0x1F, 0x6F, 0xEB)


def png(size):
    rows = []
    c = (size - 1) / 2
    r_out = size * 0.47
    r_in = size * 0.22
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= r_out and d >= r_in:
                row += bytes(BRAND) + b"\xff"
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")


images = [png(s) for s in SIZES]
out = struct.pack("<HHH", 0, 1, len(SIZES))
offset = 6 + 16 * len(SIZES)
for s, data in zip(SIZES, images):
    out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open("ovelka_business.ico", "wb") as f:
    f.write(out + b"".join(images))
