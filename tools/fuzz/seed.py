#!/usr/bin/env python3
"""Makes the seeds of the fuzz targets' corpora from the shipped content and the baked assets:
    tools/fuzz/seed.py BUILD_FOLDER
Seeds are named seed-*, so that inputs found by campaigns (named by their digest) stay beside them."""
import json
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

root = pathlib.Path(__file__).resolve().parents[2]
build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / "build").resolve()
assets = build / "assets"
content = root / "content"
fuzz = root / "tests" / "fuzz"


def put(reader, name, data):
    folder = fuzz / reader / "corpus"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"seed-{name}").write_bytes(data if isinstance(data, bytes) else data.encode())


def smallest(pattern, count):
    files = sorted(assets.glob(pattern), key=lambda f: (f.stat().st_size, f.name))
    return files[:count]


def word(value):
    return struct.pack("<I", value)


def text(value):
    data = value.encode()
    return word(len(data)) + data


def save(values):
    body = text("0123456789abcdef0123456789abcdef")
    for key, value in values.items():
        body += text(key)
        if isinstance(value, str):
            body += word(0) + text(value)
        elif isinstance(value, int):
            body += word(1) + struct.pack("<i", value)
        else:
            body += word(2) + struct.pack("<f", value)
    return b"LUMENAR SAVE 1\n" + word(zlib.crc32(body)) + body


def scramble(data):
    letters, bits, pending = "", 0, 0
    for byte in data:
        bits = (bits << 8 | byte) & 0xFFFFFFFF
        pending += 8
        while pending >= 6:
            letters += chr(ord("?") + (bits >> (pending - 6)) % 64)
            pending -= 6
    if pending:
        letters += chr(ord("?") + (bits << (6 - pending)) % 64)
    return letters.encode()


def encipher(document):
    scrambled = scramble(document.encode())
    length, prefix = len(scrambled), b""
    while length >= 128:
        prefix += bytes([length & 0x7F | 0x80])
        length >>= 7
    return word(5) + word(7) + word(40) + prefix + bytes([length]) + scrambled


def first_rows(document, rows):
    """The document with only its first few rows, so that seeds stay small."""
    lines, kept, depth = document.splitlines(), [], 0
    for line in lines:
        kept.append(line)
        if line.strip().startswith("</") and line.startswith("  </"):
            depth += 1
            if depth >= rows:
                break
    closing = [line for line in lines[-2:] if line.strip().startswith("</")]
    return "\n".join(kept + closing[-1:]) + "\n"


put("save", "purchase", save({"coins": 803, "diamonds": 350, "sword": "3", "volume": 0.5}))
put("save", "empty", save({}))

for segment in smallest("Segments/*.bytes", 3):
    put("segment", segment.stem, segment.read_bytes())

tables = ["items", "pay_config", "PushItemConfig", "StoryConfig", "localize"]
for kind, table in enumerate(tables):
    document = first_rows((content / "data" / f"{table}.xml").read_text(), 3)
    put("table", table, bytes([kind]) + document.encode())
    if table == "items":
        put("cipher-table", table, encipher(document))
        put("items", table, document)

put("update-list", "sample", """<?xml version="1.0" encoding="utf-8"?>
<UpdateInfo url="http://config.example/" version="3">
  <items>
    <UpdateItem fileName="items" id="1" url="http://config.example/items.xml" version="2" type="XML" />
    <UpdateItem fileName="pets" id="2" url="https://config.example/pets.bundle" version="1" type="PREFAB" />
    <UpdateItem fileName="banner" id="3" url="https://config.example/banner.png" version="1" type="IMAGE" />
  </items>
  <groups>
    <UpdeteGroup groupId="1"><groupIds><int>1</int><int>2</int></groupIds></UpdeteGroup>
  </groups>
</UpdateInfo>
""")

platform = content / "Platform"
put("server-package", "package", (platform / "Package.json").read_bytes())
put("ad-config", "ads", (platform / "Ads.json").read_bytes())
put("ad-counter", "counters", json.dumps({"2026-12-28_play_1": "3", "config": "{\"status\":1}"}))

reward = json.dumps({"status": 1, "data": [{"id": 1001, "num": 803}, {"id": 1002, "num": 350}]})
for name, message in {
    "reward": "giveUserReward\n" + reward,
    "reduce": "reduceUserItems\n" + reward,
    "common": "commonMethod\n" + json.dumps({"type": "jump", "page": 2}),
    "rank": "OnGetRankDataResultReceiver\n" + json.dumps({"status": "1", "data": {"count": "12"}}),
    "ad": "OnSuccess\n3_1",
}.items():
    put("bridge", name, message)

ranks = [{"nickname": "灯", "score": "803", "rank": 1, "avatar": 2}, {"nickname": "b", "score": "350", "rank": 2}]
put("rank", "ranks", json.dumps({"status": "1", "data": {"time": "3600", "count": "12", "images": "",
                                                          "myrank": {"score": "350", "rank": 2}, "list": ranks}}))
contest = {"status": "1", "data": {"myrank": {"score": "350", "rank": 2, "nickname": "灯"}, "list": ranks,
                                   "time": "3600", "reward": "1001_3"}}
put("arena", "contest", b"\0" + json.dumps(contest).encode())
put("arena", "ranks-only", b"\1" + json.dumps(contest).encode())
put("arena", "entry", b"\2" + json.dumps(ranks[0]).encode())

for language in ["LanguageConfig"]:
    lines = (assets / "Language" / f"{language}.txt").read_text().splitlines()
    put("language", language, "\n".join(lines[:40]) + "\n")
put("sound-table", "MusicData", (content / "Audios" / "MusicData.txt").read_bytes())

with tempfile.TemporaryDirectory() as folder:
    for picture in smallest("Sprites/*.png", 1):
        pathlib.Path(folder, "Pets").mkdir()
        pathlib.Path(folder, "Pets", picture.name).write_bytes(picture.read_bytes())
        pathlib.Path(folder, "Pets", "Pet.xml").write_text("<Node name=\"Pet\" />\n")
    packed = pathlib.Path(folder) / "pet.bundle"
    subprocess.run([build / "lumenar-bundle", folder + "/Pets", packed], check=True)
    put("bundle", "pet", packed.read_bytes())

for picture in smallest("Sprites/*.png", 2):
    put("picture", picture.stem, picture.read_bytes())
for picture in sorted((content / "Textures" / "Particles").glob("*.svg"))[:2]:
    put("picture", picture.stem, picture.read_bytes())

for model in smallest("Models/**/*.glb", 2):
    put("model", model.stem, model.read_bytes())
put("model", "triangle", b"t" + json.dumps({
    "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Root", "mesh": 0, "children": [1]}, {"name": "Child", "translation": [0, 1, 0]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                   "min": [0, 0, 0], "max": [1, 1, 0]}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "buffers": [{"byteLength": 36, "uri": "data:application/octet-stream;base64,"
                 "AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]}).encode())

for sound in smallest("Audios/**/*.wav", 2):
    put("sound", sound.stem, sound.read_bytes())
for sound in smallest("Audios/**/*.ogg", 2):
    put("sound", sound.stem, b"o" + sound.read_bytes())
