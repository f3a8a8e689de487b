#!/usr/bin/env python3
"""Settings and minimap backup archives for the client's restore tests:
good archives, archives whose entries a restore must skip or refuse, and
files that are no archive at all. Each comes with what a restore should do
with it, for the manifest. Written with Python's zipfile, deterministically
(fixed entry times). Standard library only.
"""

import io
import json
import zipfile

FOLDER = "backups"
# Fixed time of every entry, so that a seed gives the same bytes.
ENTRY_TIME = (1980, 1, 1, 0, 0, 0)
# Restores cap the entries and the inflated bytes of one archive.
MAX_ENTRIES = 10000
MAX_INFLATED = 256 * 1024 * 1024
CHARACTERS = (268435457, 268435458)

CLIENT_OPTIONS = (json.dumps({"version": 1, "generatedBy": "assetgen"}, indent=4) + "\n").encode()


def _valid_part(name):
    return (json.dumps({"part": name, "value": 1}, indent=4) + "\n").encode()


# Part files: valid JSON objects, a mistyped one (an array where an object
# belongs) and a corrupt one (cut JSON text).
PART_FILES = (
    ("characterdata/%d/sidebars.json" % CHARACTERS[0], _valid_part("sidebars"), "valid"),
    ("characterdata/%d/actionbars.json" % CHARACTERS[0], b"[1, 2, 3]\n", "mistyped"),
    ("characterdata/%d/sidebars.json" % CHARACTERS[1], b'{"sidebars": {"minim', "corrupt"),
    ("characterdata/%d/cyclopediaMapConfiguration.json" % CHARACTERS[1], _valid_part("cyclopediaMapConfiguration"),
     "valid"),
)


def _info(name):
    info = zipfile.ZipInfo(name, ENTRY_TIME)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    return info


def _zip(entries, level=9):
    """entries: (name, bytes); a name ending in "/" becomes a folder entry."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=level) as archive:
        for name, data in entries:
            info = _info(name)
            if name.endswith("/"):
                info.compress_type = zipfile.ZIP_STORED
                info.external_attr = (0o40755 << 16) | 0x10
            archive.writestr(info, data, compress_type=info.compress_type, compresslevel=level)
    return buffer.getvalue()


def _bomb():
    """One entry that inflates to 1 MiB past the cap, written in chunks."""
    buffer = io.BytesIO()
    chunk = bytes(1024 * 1024)
    with zipfile.ZipFile(buffer, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
        with archive.open(_info("conf/clientoptions.json"), "w", force_zip64=True) as target:
            for _ in range(MAX_INFLATED // len(chunk) + 1):
                target.write(chunk)
    return buffer.getvalue()


def minimap_files(tiles):
    """The files of a minimap archive: tiles {file name: bytes} and the markers file."""
    return [("minimap/" + name, data) for name, data in sorted(tiles.items())]


def archives(minimap_entries):
    """({relative path: bytes}, {file name: description}) of every backup
    test file. minimap_entries: (name, bytes) of the minimap archive."""
    settings = [("conf/clientoptions.json", CLIENT_OPTIONS)] + [(name, data) for name, data, _ in PART_FILES]
    plan = {
        "settings.zip": (settings, "refused whole: the mistyped and the corrupt part file are damaged entries "
                                   "(configbackup_unsupported_format); nothing written"),
        "minimap.zip": (list(minimap_entries), "restores every minimap file"),
        "folder-entry.zip": ([("conf/", b""), ("conf/clientoptions.json", CLIENT_OPTIONS)],
                             "the folder entry is skipped; conf/clientoptions.json restored"),
        "dot-dot-conf.zip": ([("characterdata/../conf/clientoptions.json", CLIENT_OPTIONS)],
                             "cleaned to conf/clientoptions.json and restored"),
        "leaving-folder.zip": ([("characterdata/../../outside.json", b"{}\n"), ("minimap/../../../x.png", b"x"),
                                ("conf/clientoptions.json", CLIENT_OPTIONS)],
                               "the two names leaving their folder are skipped; conf/clientoptions.json restored"),
        "top-level.zip": ([("clientoptions.json", CLIENT_OPTIONS), ("readme.txt", b"hello\n")],
                          "restores nothing: top-level names are skipped"),
        "config-ini.zip": ([("conf/config.ini", b"[URLS]\nloginWebService=http://x.invalid/\n"),
                            ("conf/clientoptions.json", CLIENT_OPTIONS)],
                           "conf/config.ini is skipped; conf/clientoptions.json restored"),
        "too-many-entries.zip": ([("minimap/Minimap_Color_%d_0_7.png" % (256 * n), b"")
                                  for n in range(MAX_ENTRIES + 1)],
                                 "refused before inflating: more than 10,000 entries"),
    }
    files, manifest = {}, {}
    for name, (entries, expected) in plan.items():
        data = _zip(entries)
        files["%s/%s" % (FOLDER, name)] = data
        listed = [entry for entry, _ in entries]
        manifest[name] = {"expected": expected, "entry_count": len(entries),
                          "entries": listed if len(listed) <= 20 else listed[:3],
                          "sizes": {entry: len(body) for entry, body in entries} if len(entries) <= 20 else {}}
    manifest["settings.zip"]["part_files"] = {name: kind for name, _, kind in PART_FILES}
    files[FOLDER + "/inflates-past-cap.zip"] = _bomb()
    manifest["inflates-past-cap.zip"] = {
        "expected": "refused before inflating: the entry inflates past 256 MiB", "entry_count": 1,
        "entries": ["conf/clientoptions.json"], "sizes": {"conf/clientoptions.json": MAX_INFLATED + 1024 * 1024}}
    files[FOLDER + "/not-a-zip.zip"] = b"This is a text file, not an archive.\n" * 4
    manifest["not-a-zip.zip"] = {"expected": "refused: configbackup_unpack_failed", "entry_count": 0,
                                 "entries": [], "sizes": {}}
    files[FOLDER + "/empty.zip"] = b""
    manifest["empty.zip"] = {"expected": "restores nothing, no error", "entry_count": 0, "entries": [],
                             "sizes": {}}
    return files, manifest
