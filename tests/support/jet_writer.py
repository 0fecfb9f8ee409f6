#!/usr/bin/env python3
"""Writes Access databases (Jet 3, Jet 4, and Jet 4 pages under an Access 2010 head) for the
tests and the benchmark: the files an old email.mdb may be, made at test time, so that no
test depends on a file it cannot make.

    jet_writer.py --version {3,4} [--ace [--encrypted {agile,standard}]] [--code-page N]
                  [--password P] OUT LAYOUT.json
    jet_writer.py --version {3,4} [...] OUT --layout NAME
    jet_writer.py --version {3,4} --print NAME

A layout is a list of [title, text] pairs (table Main: Title Text(64), Text Memo), or
{"tables": [{"name", "columns": [{"name", "type": long|text|memo|ole, "size",
"calculated"}], "rows": [[...]], "deleted": [row numbers]}]}. Null is NULL. Rows listed in
"deleted" are written and then marked deleted, as Access leaves them. The built-in layouts
(--layout, --print) are the rows the tests compare with.

What is written is what readers need and no more: page 0, the global usage map on page 1,
the table of tables (MSysObjects) defined on page 2, the definitions of the tables on the
pages after it, a page of usage maps, then each table's long values and rows. No indexes,
no properties, no system tables besides MSysObjects. Python's standard library only.
"""

import argparse
import json
import os
import struct
import sys

TEXT_CHAR_LIMIT = 255


class LayoutError(Exception):
    pass


class Version:
    """What differs between the formats: page size and where things are."""

    def __init__(self, jet3, ace=False):
        self.jet3 = jet3
        self.ace = ace
        self.page_size = 2048 if jet3 else 4096
        self.row_count_at = 8 if jet3 else 12
        self.tdef_head = 43 if jet3 else 63
        self.scrambled = 126 if jet3 else 128
        # The longest row a page takes: its head and one slot gone.
        self.room = self.page_size - self.row_count_at - 2 - 2


# Column types as a table definition names them.
LONG, TEXT, OLE, MEMO, INTEGER, DATE, BINARY = 0x04, 0x0A, 0x0B, 0x0C, 0x03, 0x08, 0x09
FIXED_BYTES = {LONG: 4, INTEGER: 2, DATE: 8}
TYPES = {"long": LONG, "text": TEXT, "memo": MEMO, "ole": OLE}
GENERAL_SORT = 1033
HEADER_KEY = bytes([0xC7, 0xDA, 0x39, 0x6B])
# 2001-06-15 as Access counts days, the creation date of every file written.
CREATED = 37057.5


def rc4(key, data):
    box = list(range(256))
    j = 0
    for i in range(256):
        j = (j + box[i] + key[i % len(key)]) % 256
        box[i], box[j] = box[j], box[i]
    out = bytearray(data)
    i = j = 0
    for n in range(len(out)):
        i = (i + 1) % 256
        j = (j + box[i]) % 256
        box[i], box[j] = box[j], box[i]
        out[n] ^= box[(box[i] + box[j]) % 256]
    return bytes(out)


def with_password(data, password):
    """A Jet 4 file's bytes with a database password, kept as Access keeps one: in the
    scrambled stretch of page 0, each byte masked by the creation date."""
    page = bytearray(data)
    plain = bytearray(rc4(HEADER_KEY, page[0x18:0x98]))
    created = struct.unpack_from("<d", plain, 0x72 - 0x18)[0]
    mask = struct.pack("<I", int(created) & 0xFFFFFFFF)
    units = password.encode("utf-16-le")[:40].ljust(40, b"\0")
    for i in range(40):
        plain[0x42 - 0x18 + i] = units[i] ^ mask[i % 4]
    page[0x18:0x98] = rc4(HEADER_KEY, bytes(plain))
    return bytes(page)


def utf16_units(value):
    raw = value.encode("utf-16-le")
    return list(struct.unpack("<%dH" % (len(raw) // 2), raw))


def jet4_text(value, may_compress):
    """UTF-16LE, or where that is shorter and every unit can be told from the switch byte,
    Access's compressed form: FF FE, then runs of one byte per unit below U+0100 and runs
    of two, a 00 byte between runs."""
    units = utf16_units(value)
    plain = value.encode("utf-16-le")
    if may_compress and all(u & 0xFF for u in units):
        packed = bytearray(b"\xff\xfe")
        narrow = True
        for u in units:
            if (u < 0x100) != narrow:
                packed.append(0)
                narrow = not narrow
            packed += bytes([u]) if narrow else struct.pack("<H", u)
        if len(packed) < len(plain):
            return bytes(packed)
    if plain.startswith(b"\xff\xfe"):
        raise LayoutError("a text that starts with U+FEFF cannot be stored plainly")
    return plain


class Column:
    def __init__(self, name, kind, size=None, calculated=False, flags=None):
        self.name = name
        self.kind = kind
        self.size = size
        self.calculated = calculated
        self.flags = flags
        self.number = 0
        self.var_number = 0
        self.fixed_at = 0

    @property
    def fixed(self):
        return self.kind in FIXED_BYTES

    @property
    def long_value(self):
        # A calculated memo is defined as text of no size; its values are long values.
        return self.kind in (MEMO, OLE) or (self.calculated and self.kind == TEXT
                                            and not self.size)


class Table:
    def __init__(self, name, columns, rows, deleted=(), system=False):
        self.name = name
        self.columns = columns
        self.rows = rows
        self.deleted = set(deleted)
        self.system = system
        fixed_at = 0
        var = 0
        for number, column in enumerate(columns):
            column.number = number
            if column.fixed:
                column.fixed_at = fixed_at
                fixed_at += FIXED_BYTES[column.kind]
            else:
                column.var_number = var
                var += 1
        self.fixed_bytes = fixed_at
        self.var_columns = [c for c in columns if not c.fixed]
        self.tdef_page = 0
        self.map_place = None  # (page, row of the used pages, row of the free ones)
        self.data_pages = []


class Page:
    """A page of rows (data, long values or usage maps), the rows laid from its end."""

    def __init__(self, version, owner):
        self.version = version
        self.owner = owner
        self.rows = []
        self.deleted = set()

    def free(self):
        v = self.version
        return v.page_size - v.row_count_at - 2 - sum(len(r) + 2 for r in self.rows)

    def takes(self, length):
        return len(self.rows) < 255 and self.free() >= length + 2

    def add(self, row):
        assert self.takes(len(row))
        self.rows.append(bytes(row))
        return len(self.rows) - 1

    def bytes(self):
        v = self.version
        out = bytearray(v.page_size)
        out[0:2] = b"\x01\x01"
        struct.pack_into("<H", out, 2, self.free())
        if self.owner == "LVAL":
            out[4:8] = b"LVAL"
        else:
            struct.pack_into("<I", out, 4, self.owner)
        struct.pack_into("<H", out, v.row_count_at, len(self.rows))
        end = v.page_size
        for n, row in enumerate(self.rows):
            end -= len(row)
            out[end:end + len(row)] = row
            struct.pack_into("<H", out, v.row_count_at + 2 + 2 * n,
                             end | (0x4000 if n in self.deleted else 0))
        return bytes(out)


def place(page, row):
    return page << 8 | row


class Writer:
    def __init__(self, version, tables, code_page=1252):
        self.v = version
        self.code_page = code_page
        self.tables = tables
        self.pages = [None, None]

    def new_page(self, content=None):
        self.pages.append(content)
        return len(self.pages) - 1

    # ---- values

    def text_bytes(self, value, may_compress=True):
        if self.v.jet3:
            try:
                return value.encode("cp%d" % self.code_page)
            except UnicodeEncodeError as e:
                raise LayoutError("%r is not in code page %d" % (value[:40], self.code_page)) from e
        return jet4_text(value, may_compress)

    def long_value(self, data, pages):
        """Stores data on long-value pages: one row where it fits, else a chain of rows, each
        beginning with the place of the next. Answers the 12-byte field for the row."""
        room = self.v.room
        if len(data) <= room:
            return struct.pack("<III", len(data) | 0x40000000, self.lval_row(data, pages), 0)
        piece = room - 4
        parts = [data[i:i + piece] for i in range(0, len(data), piece)]
        # Every whole part fills a page of its own, in order; the last part shares.
        whole = []
        for _ in parts[:-1]:
            page = Page(self.v, "LVAL")
            whole.append((self.new_page(page), page))
        last = self.lval_row(struct.pack("<I", 0) + parts[-1], pages)
        following = last
        for (number, page), part in reversed(list(zip(whole, parts))):
            page.add(struct.pack("<I", following) + part)
            following = place(number, 0)
        return struct.pack("<III", len(data), following, 0)

    def lval_row(self, data, pages):
        if not pages or not self.pages[pages[-1]].takes(len(data)):
            pages.append(self.new_page(Page(self.v, "LVAL")))
        return place(pages[-1], self.pages[pages[-1]].add(data))

    def field(self, table, column, value, lval_pages, where):
        if value is None:
            return None
        if column.fixed:
            if column.kind == DATE:
                return struct.pack("<d", value)
            if not isinstance(value, int):
                raise LayoutError("%s: %r is not a number" % (where, value))
            return struct.pack("<i" if column.kind == LONG else "<h", value)
        if column.kind == OLE or column.kind == BINARY:
            data = bytes.fromhex(value)
        elif not isinstance(value, str):
            raise LayoutError("%s: %r is not a text" % (where, value))
        elif column.kind == TEXT and not column.long_value:
            limit = column.size or TEXT_CHAR_LIMIT
            if len(utf16_units(value)) > limit and not column.calculated:
                raise LayoutError("%s: longer than %d characters" % (where, limit))
            data = self.text_bytes(value)
        else:
            # Access compresses a memo only up to 1,024 characters.
            data = self.text_bytes(value, len(utf16_units(value)) <= 1024)
        if column.calculated:
            if self.v.jet3:
                raise LayoutError("%s: Jet 3 has no calculated fields" % where)
            data = bytes(16) + struct.pack("<I", len(data)) + data
        if not column.long_value:
            return data
        if len(data) <= 64:
            return struct.pack("<III", len(data) | 0x80000000, 0, 0) + data
        return self.long_value(data, lval_pages)

    def row(self, table, fields):
        v = self.v
        count = len(table.columns)
        out = bytearray(struct.pack("<B" if v.jet3 else "<H", count))
        head = len(out)
        out += bytes(table.fixed_bytes)
        mask = bytearray((count + 7) // 8)
        for column, data in zip(table.columns, fields):
            if data is None:
                continue
            mask[column.number // 8] |= 1 << column.number % 8
            if column.fixed:
                out[head + column.fixed_at:head + column.fixed_at + len(data)] = data
        starts = []
        for column in table.var_columns:
            starts.append(len(out))
            data = fields[column.number]
            out += data or b""
        end = len(out)
        if not table.var_columns:
            return bytes(out + mask)
        if not v.jet3:
            tail = struct.pack("<H", end)
            tail += b"".join(struct.pack("<H", s) for s in reversed(starts))
            return bytes(out + tail + struct.pack("<H", len(starts)) + mask)
        return bytes(out + self.jet3_tail(starts, end, len(mask)) + mask)

    @staticmethod
    def jet3_tail(starts, end, mask_length):
        """Jet 3 keeps the low byte of each place; a jump table says at which field each
        further 256 bytes of the row begin. The table's length follows from the row's, so
        it may hold one entry that is not used."""
        n = len(starts)
        size_without = end + (n + 1) + 1 + mask_length
        jumps = 0
        while (size_without + jumps - 1) // 256 > jumps:
            jumps += 1
        places = starts + [end]
        used = [next(i for i, p in enumerate(places) if p >= 256 * k)
                for k in range(1, end // 256 + 1)]
        tail = bytearray([end & 0xFF])
        tail += bytes(p & 0xFF for p in reversed(starts))
        tail += b"\xff" * (jumps - len(used))
        tail += bytes(reversed(used))
        tail.append(n)
        return bytes(tail)

    # ---- usage maps and definitions

    def usage_map(self, pages):
        """An inline map: its first page, then one bit a page from there."""
        start = (min(pages) // 8 * 8) if pages else 0
        span = (max(pages) - start + 1) if pages else 1
        bitmap = bytearray(max(64, (span + 7) // 8))
        for p in pages:
            bitmap[(p - start) // 8] |= 1 << (p - start) % 8
        if len(bitmap) + 5 > self.v.room:
            raise LayoutError("the rows of one table span more pages than one map holds")
        return bytes([0]) + struct.pack("<I", start) + bytes(bitmap)

    def column_entry(self, column):
        v = self.v
        flags = column.flags
        if flags is None:
            flags = (0x01 if column.fixed else 0) | 0x02
        if column.kind in (TEXT, BINARY) and not column.long_value:
            length = (column.size or TEXT_CHAR_LIMIT) * (1 if v.jet3 or column.kind == BINARY
                                                         else 2)
        else:
            length = FIXED_BYTES.get(column.kind, 0)
        fixed_at = column.fixed_at if column.fixed else 0
        var = 0 if column.fixed else column.var_number
        if v.jet3:
            code_page = self.code_page if column.kind in (TEXT, MEMO) else 0
            return struct.pack("<BHHHHHHBHH", column.kind, column.number, var, column.number,
                               1, GENERAL_SORT, code_page, flags, fixed_at, length)
        extra = 0xC0 if column.calculated else (0x01 if column.kind in (TEXT, MEMO) else 0)
        return struct.pack("<BIHHHHHBBIHH", column.kind, 1625, column.number, var,
                           column.number, GENERAL_SORT, 0, flags, extra, 0, fixed_at, length)

    def name_bytes(self, name):
        if self.v.jet3:
            data = self.text_bytes(name)
            return struct.pack("<B", len(data)) + data
        data = name.encode("utf-16-le")
        return struct.pack("<H", len(data)) + data

    def definition(self, table):
        v = self.v
        page, used, free = table.map_place
        rows = len(table.rows) - len(table.deleted)
        kind = 0x53 if table.system else 0x4E
        count = len(table.columns)
        var = len(table.var_columns)
        if v.jet3:
            head = struct.pack("<IIIBHHHIIII", 0, rows, 0, kind, count, var, count, 0, 0,
                               place(page, used), place(page, free))
        else:
            head = struct.pack("<IIII", 0, 1625, rows, 0) + bytes(16)
            head += struct.pack("<BHHHIIII", kind, count, var, count, 0, 0,
                                place(page, used), place(page, free))
        body = b"".join(self.column_entry(c) for c in table.columns)
        body += b"".join(self.name_bytes(c.name) for c in table.columns)
        out = bytearray(8) + head + body
        assert 8 + len(head) == v.tdef_head
        if len(out) > v.page_size:
            raise LayoutError("the definition of table %s does not fit one page" % table.name)
        out[0:2] = b"\x02\x01"
        if v.jet3:
            out[2:4] = b"VC"
        else:
            struct.pack_into("<H", out, 2, v.page_size - len(out))
        struct.pack_into("<I", out, 8, len(out) - 8)
        return bytes(out).ljust(v.page_size, b"\0")

    # ---- the file

    def catalog(self):
        system_fixed, system_var = 0x13, 0x12
        columns = [
            Column("Id", LONG, flags=system_fixed), Column("ParentId", LONG, flags=system_fixed),
            Column("Name", TEXT, 255, flags=system_var), Column("Type", INTEGER, flags=system_fixed),
            Column("DateCreate", DATE, flags=system_fixed),
            Column("DateUpdate", DATE, flags=system_fixed),
            Column("Owner", BINARY, 255, flags=system_var),
            Column("Flags", LONG, flags=system_fixed), Column("Database", MEMO, flags=system_var),
            Column("Connect", MEMO, flags=system_var),
            Column("ForeignName", TEXT, 255, flags=system_var),
            Column("RmtInfoShort", BINARY, 255, flags=system_var),
            Column("RmtInfoLong", OLE, flags=system_var), Column("Lv", OLE, flags=system_var),
            Column("LvProp", OLE, flags=system_var), Column("LvModule", OLE, flags=system_var),
            Column("LvExtra", OLE, flags=system_var)]
        tables_id, root_id = 0x0F000001, 0x0F000000
        system = -0x80000000

        def entry(oid, parent, name, kind, flags):
            return [oid, parent, name, kind, CREATED, CREATED] + [None, flags] + [None] * 9

        rows = [entry(tables_id, root_id, "Tables", 3, system),
                entry(0x0F000002, root_id, "Databases", 3, system),
                entry(0x0F000003, root_id, "Relationships", 3, system),
                entry(0x10000000, 0x0F000002, "MSysDb", 2, system),
                entry(2, tables_id, "MSysObjects", 1, system)]
        rows += [entry(t.tdef_page, tables_id, t.name, 1, 0) for t in self.tables]
        return Table("MSysObjects", columns, rows, system=True)

    def write(self):
        v = self.v
        seen = set()
        for table in self.tables:
            if table.name.lower() in seen or table.name.lower() == "msysobjects":
                raise LayoutError("table %s is named twice" % table.name)
            seen.add(table.name.lower())
        catalog_page = self.new_page()
        assert catalog_page == 2
        for table in self.tables:
            table.tdef_page = self.new_page()
        everything = [self.catalog()] + self.tables
        everything[0].tdef_page = catalog_page
        # The usage maps come early, as in files Access writes: a file cut short loses rows
        # before it loses the list of its tables.
        maps = Page(v, 0)
        map_page = self.new_page(maps)
        for table in everything:
            lval_pages = []
            rows = []
            for n, values in enumerate(table.rows):
                where = "table %s, row %d" % (table.name, n + 1)
                if len(values) != len(table.columns):
                    raise LayoutError("%s: %d values for %d fields"
                                      % (where, len(values), len(table.columns)))
                fields = [self.field(table, c, value, lval_pages, where)
                          for c, value in zip(table.columns, values)]
                row = self.row(table, fields)
                if len(row) > v.room:
                    raise LayoutError("%s: the row is longer than a page" % where)
                rows.append(row)
            # The rows last, on pages one after another, as one short map covers them.
            page = None
            for n, row in enumerate(rows):
                if page is None or not page.takes(len(row)):
                    page = Page(v, table.tdef_page)
                    table.data_pages.append(self.new_page(page))
                at = page.add(row)
                if n in table.deleted:
                    page.deleted.add(at)
        # The usage maps, two rows a table, on as many pages as they take.
        for table in everything:
            used = self.usage_map(table.data_pages)
            free = self.usage_map([])
            if not maps.takes(len(used) + len(free) + 2):
                maps = Page(v, 0)
                map_page = self.new_page(maps)
            table.map_place = (map_page, maps.add(used), maps.add(free))
        for table in everything:
            self.pages[table.tdef_page] = self.definition(table)
        overall = Page(v, 1)
        overall.add(self.usage_map([]))
        self.pages[1] = overall
        self.pages[0] = self.first_page()
        return b"".join(p if isinstance(p, bytes) else p.bytes() for p in self.pages)

    def first_page(self):
        v = self.v
        page = bytearray(v.page_size)
        page[0:4] = b"\x00\x01\x00\x00"
        page[4:20] = b"Standard ACE DB\0" if v.ace else b"Standard Jet DB\0"
        page[0x14] = 3 if v.ace else (0 if v.jet3 else 1)
        # The start of the scrambled stretch is the same in every file Access writes.
        page[0x18:0x30] = bytes.fromhex("000100000101000002000000030000000400000005000000")
        struct.pack_into("<H", page, 0x3C, self.code_page)
        if v.jet3:
            struct.pack_into("<H", page, 0x3A, GENERAL_SORT)
        else:
            struct.pack_into("<I", page, 0x6E, GENERAL_SORT)
            struct.pack_into("<d", page, 0x72, CREATED)
            # No password: each byte of it is the date's mask alone.
            page[0x42:0x6A] = struct.pack("<I", int(CREATED)) * 10
        page[0x18:0x18 + v.scrambled] = rc4(HEADER_KEY, page[0x18:0x18 + v.scrambled])
        return bytes(page)


# Where Access 2007 and later keep how a database with a password is encrypted: its
# encoding key, four bytes in the scrambled stretch of page 0 (zero for a file that is not
# encrypted), and at 0x299 the length and the encryption info of the Office document
# encryption: a version (4.4 agile, 3.2 or 4.2 standard), then what that version defines.
ENCODING_KEY_AT = 0x3E
CRYPT_INFO_AT = 0x299
FLAG_CRYPTO_API = 0x04
FLAG_AES = 0x20
AGILE_XML = (b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'
             b'<encryption xmlns="http://schemas.microsoft.com/office/2006/encryption">'
             b'<keyData saltSize="16" blockSize="16" keyBits="256" hashSize="64" '
             b'cipherAlgorithm="AES" cipherChaining="ChainingModeCBC" hashAlgorithm="SHA512"/>'
             b'</encryption>')


def encrypted(data, kind, page_size=4096):
    """An ACE file's bytes as Access encrypts them under a password: the encoding key and the
    encryption info on page 0, every later page unreadable without the key. The pages are
    scrambled with RC4 under that key rather than with AES: what a reader without the
    password sees is the same, bytes that are no page."""
    key = bytes([0x5A, 0x17, 0xC3, 0x88])
    page = bytearray(data[:page_size])
    plain = bytearray(rc4(HEADER_KEY, page[0x18:0x98]))
    plain[ENCODING_KEY_AT - 0x18:ENCODING_KEY_AT - 0x18 + 4] = key
    page[0x18:0x98] = rc4(HEADER_KEY, bytes(plain))
    if kind == "agile":
        info = struct.pack("<HHI", 4, 4, 0x40) + AGILE_XML
    else:
        info = struct.pack("<HHI", 4, 2, FLAG_CRYPTO_API | FLAG_AES) + bytes(32)
    if CRYPT_INFO_AT + 2 + len(info) > page_size:
        raise LayoutError("the encryption info does not fit on page 0")
    struct.pack_into("<H", page, CRYPT_INFO_AT, len(info))
    page[CRYPT_INFO_AT + 2:CRYPT_INFO_AT + 2 + len(info)] = info
    out = [bytes(page)]
    for at in range(page_size, len(data), page_size):
        number = at // page_size
        out.append(rc4(key + struct.pack("<I", number), data[at:at + page_size]))
    return b"".join(out)


def tables_of(layout):
    if isinstance(layout, list):
        return [Table("Main", [Column("Title", TEXT, 64), Column("Text", MEMO)],
                      [list(pair) for pair in layout])]
    tables = []
    for t in layout["tables"]:
        columns = []
        for c in t["columns"]:
            kind = TYPES.get(c.get("type"))
            if kind is None:
                raise LayoutError("field %r: type is one of %s" % (c, ", ".join(TYPES)))
            size = c.get("size", 0 if c.get("calculated") and kind == MEMO else 255)
            if kind == MEMO and c.get("calculated"):
                kind, size = TEXT, 0
            columns.append(Column(c["name"], kind, size if kind == TEXT else None,
                                  bool(c.get("calculated"))))
        tables.append(Table(t["name"], columns, [list(r) for r in t.get("rows", [])],
                            t.get("deleted", ())))
    return tables


def write_file(path, layout, version=4, ace=False, code_page=1252, password=None,
               encryption=None):
    if ace and version != 4:
        raise LayoutError("--ace goes with --version 4")
    if encryption and not ace:
        raise LayoutError("--encrypted goes with --ace")
    data = Writer(Version(version == 3, ace), tables_of(layout), code_page).write()
    if encryption:
        data = encrypted(data, encryption)
    if password:
        if version != 4 or ace:
            raise LayoutError("only Jet 4 files get a password here")
        data = with_password(data, password)
    with open(path, "wb") as f:
        f.write(data)
    return len(data)


# ---- the rows the tests compare with

def long_text(length, label, jet4):
    """Numbered lines, so that a part out of place or twice shows, with letters that are
    not ASCII where the line breaks and pages fall."""
    extra = " \u00e4\u00f6\u00fc \u00e9 \u20ac" + (" \u0416 \u4e2d \U0001F600" if jet4 else "")
    lines = []
    n = 0
    while sum(len(s) for s in lines) < length:
        n += 1
        lines.append("%s, line %05d:%s the quick brown fox jumps over the lazy dog.\r\n"
                     % (label, n, extra))
    text = "".join(lines)
    cut = length
    # Never half a pair of UTF-16 units.
    while len(text[:cut].encode("utf-16-le")) // 2 > length or (
            cut < len(text) and "\ud800" <= text[cut - 1:cut] <= "\udfff"):
        cut -= 1
    return text[:cut]


def main_rows(version):
    jet4 = version == 4
    title64 = "A title of exactly sixty-four characters, counted one by one: ab"
    assert len(title64) == 64
    rows = [
        ["Thanks for the order", "Dear customer,\r\n\r\nthank you for your order. It leaves"
         " our store today."],
        ["Line breaks", "First line\r\nSecond line\r\n\r\nafter an empty line\r\n"],
        ["Tabs", "Item\tCount\tPrice\r\nPaper\t2\t4.50\r\nInk\t1\t12.00"],
        ["", "An entry whose title is empty."],
        ["No text", None],
        [title64, "The title above has 64 characters, as many as the field holds."],
        ["Caf\u00e9 na\u00efve Stra\u00dfe Se\u00f1or \u00c5s",
         "Prices: 12,50 \u20ac \u2026 \u00abquoted\u00bb \u2013 Z\u00fcrich, \u00d8re, "
         "\u0152uvre, fa\u00e7ade"],
        ["Medium text (1.5 KB)", long_text(1536, "Medium", jet4)],
        ["Long text (20 KB)", long_text(20 * 1024, "Twenty", jet4)],
        ["Long text (70 KB)", long_text(70 * 1024, "Seventy", jet4)],
        [None, "An entry with no title at all."],
        ["Empty text", ""],
        ['Quotes "double" and \'single\', a comma, a backslash \\',
         'C:\\Letters\\2001\\ "as said", \\n is no line break; \'\'\' and ""'],
        ["No-break spaces", "12\u00a0345 \u20ac, 10\u00a0km, Mr.\u00a0Smith"],
    ]
    if jet4:
        rows += [
            ["CJK: \u65e5\u672c\u8a9e \u4e2d\u6587 \ud55c\uad6d\uc5b4",
             "\u4eca\u65e5\u306f\u3002\u4f60\u597d\u3002\uc548\ub155\ud558\uc138\uc694. "
             "Mixed with Latin text."],
            ["Emoji \U0001F600 and \U0001D11E",
             "Outside the BMP: \U0001F600 \U0001F389 \U0001D11E, a narrow\u202fno-break"
             " space and a thin\u2009one."],
        ]
    return rows


def cp1251_rows():
    return [
        ["\u041f\u0440\u0438\u0432\u0435\u0442", "\u0414\u043e\u0431\u0440\u044b\u0439 "
         "\u0434\u0435\u043d\u044c!\r\n\u0421\u043f\u0430\u0441\u0438\u0431\u043e \u0437\u0430"
         " \u043f\u0438\u0441\u044c\u043c\u043e \u2116 5 \u2014 \u00ab\u0451\u043b\u043a\u0430"
         "\u00bb."],
        ["\u0401\u0436 \u0438 \u0429\u0443\u043a\u0430", "\u042d\u0442\u043e \u2013 "
         "\u0442\u0435\u043a\u0441\u0442 \u20ac 10"],
        ["Latin too", "Plain ASCII in a Cyrillic file."],
    ]


def other_tables(jet4):
    return [
        {"name": "Other",
         "columns": [{"name": "Title", "type": "text", "size": 64},
                     {"name": "Text", "type": "memo"}],
         "rows": [["Not an entry", "This table comes first in the file."],
                  ["Another", None]]},
        {"name": "Main",
         "columns": [{"name": "ID", "type": "long"},
                     {"name": "Title", "type": "text", "size": 64},
                     {"name": "Text", "type": "memo"}],
         "rows": [[1, "First", "The first entry, after a number field."],
                  [2, "Second", "Line one\r\nline two"],
                  [3, None, "No title"],
                  [None, "No number", long_text(5000, "Extra", jet4)],
                  [2147483647, "Largest number", ""]]},
    ]


LAYOUTS = {
    "main": lambda version: main_rows(version),
    "main-cp1251": lambda version: cp1251_rows(),
    "main-extra": lambda version: {"tables": other_tables(version == 4)},
    "nomain": lambda version: {"tables": [
        {"name": "Entries",
         "columns": [{"name": "Title", "type": "text", "size": 64},
                     {"name": "Text", "type": "memo"}],
         "rows": [["Plain entry", "An entry in a table that is not Main."],
                  ["Second entry", "Its text\r\non two lines."]]}]},
    # Rows written and then deleted, between the others and at both ends.
    "deleted": lambda version: {"tables": [
        {"name": "Main",
         "columns": [{"name": "Title", "type": "text", "size": 64},
                     {"name": "Text", "type": "memo"}],
         "rows": [["Gone first", "deleted"], ["Kept 1", "kept"],
                  ["Gone long", long_text(3000, "Deleted", version == 4)],
                  ["Kept 2", long_text(3000, "Kept", version == 4)],
                  ["Gone last", None]],
         "deleted": [0, 2, 4]}]},
    # A database of several tables as Access 97 made them: number, text, memo and OLE
    # fields, a table whose name is not ASCII, and no table Main.
    "sample": lambda version: {"tables": [
        {"name": "Kategorien",
         "columns": [{"name": "KategorieNr", "type": "long"},
                     {"name": "Kategoriename", "type": "text", "size": 15},
                     {"name": "Beschreibung", "type": "memo"},
                     {"name": "Abbildung", "type": "ole"}],
         "rows": [[1, "Getr\u00e4nke", "Kaffee, Tee, S\u00e4fte und Bier", "0badf00d"],
                  [2, "Gew\u00fcrze", "S\u00fc\u00dfe und scharfe So\u00dfen, "
                   "Senf und Pfeffer", None],
                  [3, "S\u00fc\u00dfwaren", long_text(900, "Kuchen", False), None],
                  [4, "Milchprodukte", "K\u00e4se", None],
                  [5, "Backwaren", None, None],
                  [6, "Fleisch", "", None]]},
        {"name": "Ums\u00e4tze",
         "columns": [{"name": "Monat", "type": "text", "size": 20},
                     {"name": "Betrag", "type": "long"}],
         "rows": [["Januar", 1200], ["Februar", 980], ["M\u00e4rz", None]]},
        # Rows longer than 256 bytes, whose fields Jet 3 finds through a jump table.
        {"name": "Kunden",
         "columns": [{"name": "Firma", "type": "text", "size": 40},
                     {"name": "Anschrift", "type": "text", "size": 255},
                     {"name": "Notizen", "type": "memo"}],
         "rows": [["M\u00fcller & S\u00f6hne", "Hauptstra\u00dfe 1, " * 12,
                   "Zahlt p\u00fcnktlich."],
                  ["Schulz", "Am Markt 3", long_text(60, "Kurz", False)],
                  ["Meier", "Weg " * 63, "Notiz " * 10]]}]},
    # Access 2010 calculated fields, text and memo, beside the fields they are made of.
    "calculated": lambda version: {"tables": [
        {"name": "People",
         "columns": [{"name": "First", "type": "text", "size": 40},
                     {"name": "Last", "type": "text", "size": 40},
                     {"name": "LastFirst", "type": "text", "calculated": True},
                     {"name": "Both", "type": "memo", "calculated": True}],
         "rows": [["Ada", "Lovelace", "Lovelace, Ada", "Lovelace, Ada=Lovelace, Ada"],
                  ["J\u00fcrgen", "Stra\u00dfer", "Stra\u00dfer, J\u00fcrgen",
                   long_text(2000, "Both", True)],
                  ["\u674e", "\u5c0f\u9f99", "\u5c0f\u9f99, \u674e", None]]}]},
}


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes a Jet 3 or Jet 4 Access database.")
    parser.add_argument("--version", type=int, choices=(3, 4), required=True)
    parser.add_argument("--ace", action="store_true",
                        help="an Access 2010 head on Jet 4 pages (calculated fields)")
    parser.add_argument("--encrypted", choices=("agile", "standard"),
                        help="ACE: encrypted as Access does under a database password")
    parser.add_argument("--code-page", type=int, default=1252, help="of Jet 3 text")
    parser.add_argument("--password", help="Jet 4: a database password")
    parser.add_argument("--layout", choices=sorted(LAYOUTS), help="a built-in layout")
    parser.add_argument("--print", choices=sorted(LAYOUTS), dest="show",
                        help="print a built-in layout as JSON and write nothing")
    parser.add_argument("out", nargs="?")
    parser.add_argument("json", nargs="?", metavar="LAYOUT.json")
    args = parser.parse_args(argv)
    if args.show:
        json.dump(LAYOUTS[args.show](args.version), sys.stdout, ensure_ascii=False)
        return 0
    if not args.out or bool(args.layout) == bool(args.json):
        parser.error("give OUT and either LAYOUT.json or --layout")
    try:
        if args.layout:
            layout = LAYOUTS[args.layout](args.version)
        else:
            with open(args.json, encoding="utf-8") as f:
                layout = json.load(f)
        write_file(args.out, layout, args.version, args.ace, args.code_page, args.password,
                   args.encrypted)
    except (LayoutError, OSError, ValueError, KeyError) as e:
        print("jet_writer.py: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
