#!/usr/bin/env python3
"""Writes the level checker's fixtures: tests/data/playerlevels/designed.xml, a small level that
keeps every rule, with designed.proof, the certificate of its proof; and
tests/data/playerlevels/bad/, one document for each rule broken once (stalecertificate.proof
certifies designed.xml, not the document beside it).

The good level is two rooms joined by a door: the start and a terminal on the left, a checkpoint,
a trinket and the crewmate on the right. Its comment names the generator, so the design rules
apply to it. Each bad document changes one thing, and the checker must name the file, the place
and what is wrong.

    python3 tools/levels/makebadlevels.py
"""
import pathlib

DATA = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "playerlevels"
WALL = 480
OBJECT = ' p2="0" p3="0" p4="0" p5="0" p6="0"'
ROOM = ('<edLevelClass tileset="2" tilecol="0" platx1="0" platy1="0" platx2="320" platy2="240" '
        'platv="4" enemyx1="0" enemyy1="0" enemyx2="320" enemyy2="240" enemytype="0" '
        'directmode="0" warpdir="0">{name}</edLevelClass>')
GOOD_OBJECTS = [
    f'<edentity x="4" y="25" t="16" p1="0"{OBJECT}></edentity>',
    f'<edentity x="8" y="25" t="18" p1="0"{OBJECT}>hello</edentity>',
    f'<edentity x="60" y="26" t="10" p1="1"{OBJECT}></edentity>',
    f'<edentity x="65" y="10" t="9" p1="0"{OBJECT}></edentity>',
    f'<edentity x="70" y="25" t="15" p1="1"{OBJECT}></edentity>',
]
GOOD_SCRIPT = ["hello:", "say(2)", "Anyone there?", "The lights are on."]


def tiles(extra_walls=()):
    """Two rooms of wall two cells thick, with a door six cells high between them and a step on
    the right room's floor."""
    grid = [[0] * 80 for _ in range(30)]
    for y in range(30):
        for x in range(80):
            room_x = x % 40
            edge = y < 2 or y > 27 or room_x < 2 or room_x > 37
            door = 12 <= y <= 17 and 38 <= x <= 41
            step = 50 <= x <= 55 and y == 27
            if (edge and not door) or step or (x, y) in extra_walls:
                grid[y][x] = WALL
    return grid


def level(title="Two Rooms", width=2, grid=None, objects=None, script=None):
    grid = tiles() if grid is None else grid
    objects = GOOD_OBJECTS if objects is None else objects
    script = GOOD_SCRIPT if script is None else script
    names = ["The Door", "Past the Door"]
    rooms = [ROOM.format(name=names[n] if n < 2 else "") for n in range(400)]
    rows = [",".join(map(str, row)) for row in grid]
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<MapData version="2">',
        '    <!-- A fixture kept to the rules of the levels qopple-levelgen makes. -->',
        '    <Data>',
        '        <MetaData>',
        '            <Creator>QOPPLE team</Creator>',
        f'            <Title>{title}</Title>',
        '            <Created></Created>',
        '            <Modified></Modified>',
        '            <Modifiers></Modifiers>',
        '            <Desc1>A door between two rooms</Desc1>',
        '            <Desc2></Desc2>',
        '            <Desc3></Desc3>',
        '            <website></website>',
        '        </MetaData>',
        f'        <mapwidth>{width}</mapwidth>',
        '        <mapheight>1</mapheight>',
        '        <levmusic>0</levmusic>',
        '        <contents>' + ",\n".join(rows) + '</contents>',
        '        <edEntities>',
        *("            " + o for o in objects),
        '        </edEntities>',
        '        <levelMetaData>',
        *("            " + r for r in rooms),
        '        </levelMetaData>',
        '        <script>' + "|".join(script) + '</script>',
        '    </Data>',
        '</MapData>',
        ''])


def documenthash(text):
    """FNV-1a, 64 bits, over the bytes, as the certificates hold it."""
    h = 14695981039346656037
    for byte in text.encode():
        h = ((h ^ byte) * 1099511628211) % (1 << 64)
    return "%016x" % h


def certificate(text):
    return ("# The certificate of a checker fixture: the hash of the document it stands for.\n"
            f"version 1\ndocument {documenthash(text)}\n")


def main():
    trinkets = [f'<edentity x="{44 + n}" y="8" t="9" p1="0"{OBJECT}></edentity>'
                for n in range(21)]
    documents = {
        "unmatchededge": level(grid=tiles(extra_walls={(40, 12)})),
        "nocrewmate": level(objects=GOOD_OBJECTS[:-1]),
        "trinkets21": level(objects=GOOD_OBJECTS[:3] + GOOD_OBJECTS[4:] + trinkets),
        "missingscript": level(objects=GOOD_OBJECTS + [
            '<edentity x="55" y="20" t="19" p1="2" p2="2" p3="0" p4="0" p5="0" p6="0">gone'
            '</edentity>']),
        "saythree": level(script=["hello:", "say(3)", "Anyone there?", "The lights are on."]),
        "longtitle": level(title="Two Rooms And A Door!"),
        # The name ends in its slot: level 2 is 5 by 5 rooms.
        "wrongsize2": level(),
        "stalecertificate": level(title="Two Rooms, Changed"),
        # A jump lower-cases its target, so no jump reaches a head with a capital.
        "headcapital": level(script=GOOD_SCRIPT + ["Later:", "say(1)", "Not now."]),
        # The box's second line ends in ':', which is taken for the end of the script.
        "boxcolon": level(script=["hello:", "say(2)", "Reading the panel", "status:"]),
        # A script with a box jumps to one without: its scene never closes.
        "sayjump": level(script=GOOD_SCRIPT + ["flag(1,on)", "ifflag(1,quiet)", "quiet:",
                                               "flag(2,on)"]),
        # A script waits on a flag that no script a terminal or box runs ever sets: "quiet"
        # sets it, but nothing runs "quiet".
        "flagnotset": level(script=GOOD_SCRIPT + ["ifflag(3,lit)", "lit:", "say(1)",
                                                  "The lamp comes on.", "quiet:", "flag(3,on)"]),
        # A token whose landing puts the player into the step on the right room's floor, and one
        # whose landing lies past the level's right side.
        "tokeninwall": level(objects=GOOD_OBJECTS + [
            '<edentity x="20" y="20" t="13" p1="52" p2="26" p3="0" p4="0" p5="0" p6="0">'
            '</edentity>']),
        "tokenoutside": level(objects=GOOD_OBJECTS + [
            '<edentity x="20" y="20" t="13" p1="90" p2="10" p3="0" p4="0" p5="0" p6="0">'
            '</edentity>']),
    }
    (DATA / "designed.xml").write_text(level())
    (DATA / "designed.proof").write_text(certificate(level()))
    (DATA / "bad" / "stalecertificate.proof").write_text(certificate(level()))
    (DATA / "bad").mkdir(exist_ok=True)
    for name, text in documents.items():
        (DATA / "bad" / f"{name}.xml").write_text(text)


if __name__ == "__main__":
    main()
