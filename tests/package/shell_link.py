#!/usr/bin/env python3
"""Prints what a Windows shortcut (.lnk) starts, as Windows reads it from the file's Shell Link
binary form: one NAME=VALUE line each for target, arguments, working_directory, description and
icon, for those the shortcut has.

Usage: shell_link.py FILE.lnk
"""
import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")

HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The optional strings that follow the link info, in the order the format stores them.
STRINGS = (
    (0x04, "description"),
    (0x08, "relative_path"),
    (0x10, "working_directory"),
    (0x20, "arguments"),
    (0x40, "icon"),
)
LOCAL_VOLUME = 0x01


def c_string(data, offset, width):
    """The zero-terminated string at offset: UTF-16 for width 2, single bytes for 1."""
    end = offset
    while data[end : end + width] != b"\0" * width:
        end += width
    raw = data[offset:end]
    return raw.decode("utf-16-le") if width == 2 else raw.decode("latin-1")


def read(data):
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data)[0] != HEADER_SIZE:
        raise ValueError("no shell link header")
    if data[4:20] != LINK_CLSID:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = HEADER_SIZE
    fields = {}
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if flags & HAS_LINK_INFO:
        size, header_size, info_flags = struct.unpack_from("<3I", data, offset)
        if info_flags & LOCAL_VOLUME:
            # A newer header also holds the path in UTF-16; the older one only in the code page.
            if header_size >= 0x24:
                path_offset = struct.unpack_from("<I", data, offset + 0x1C)[0]
                fields["target"] = c_string(data, offset + path_offset, 2)
            else:
                path_offset = struct.unpack_from("<I", data, offset + 0x10)[0]
                fields["target"] = c_string(data, offset + path_offset, 1)
        offset += size
    width = 2 if flags & IS_UNICODE else 1
    for flag, name in STRINGS:
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            raw = data[offset + 2 : offset + 2 + count * width]
            text = raw.decode("utf-16-le") if width == 2 else raw.decode("latin-1")
            # Wine counts the terminating zero too; Windows does not.
            fields[name] = text.rstrip("\0")
            offset += 2 + count * width
    return fields


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as link:
        fields = read(link.read())
    for name, value in fields.items():
        print(f"{name}={value}")


if __name__ == "__main__":
    main()
