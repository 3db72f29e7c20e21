#!/usr/bin/env python3
"""Writes the placeholder player levels into content/playerlevels/, one for every slot without a brief.

Each placeholder has the size, song and difficulty its list slot calls for, every room walled,
and in its first room a start point, a crewmate to rescue and a note saying what it is. They
stand in until the designed levels replace them; the XML files are the source from then on,
this script only wrote their first version.

    python3 tools/levels/makeplaceholders.py
"""
import pathlib

# Width, height and song of each list slot.
SLOTS = [(10, 8, 3), (9, 4, 4), (5, 5, 0), (8, 8, 4), (20, 2, 3), (5, 6, 10), (8, 6, 2),
         (20, 6, 4), (10, 10, 12), (10, 5, 4), (13, 13, 8), (5, 8, 8), (4, 12, 14),
         (10, 10, 1), (6, 6, 12), (9, 9, 11), (10, 10, 13)]
ROOM_W, ROOM_H, WALL = 40, 30, 2

# Wall pieces of a family: (row offset, column offset) by which side of the tile is open.
FILL, BOTTOM, TOP, RIGHT, LEFT = (0, 0), (4, 1), (2, 1), (3, 2), (3, 0)
CORNER_BELOW_RIGHT, CORNER_BELOW_LEFT = (0, 1), (0, 2)
CORNER_ABOVE_RIGHT, CORNER_ABOVE_LEFT = (1, 1), (1, 2)


def is_open(x, y):
    return WALL <= x < ROOM_W - WALL and WALL <= y < ROOM_H - WALL


def piece(x, y):
    """The wall piece at (x, y) of a room, from the open space next to it."""
    if is_open(x, y + 1):
        return BOTTOM
    if is_open(x, y - 1):
        return TOP
    if is_open(x + 1, y):
        return RIGHT
    if is_open(x - 1, y):
        return LEFT
    diagonals = [((1, 1), CORNER_BELOW_RIGHT), ((-1, 1), CORNER_BELOW_LEFT),
                 ((1, -1), CORNER_ABOVE_RIGHT), ((-1, -1), CORNER_ABOVE_LEFT)]
    for (dx, dy), p in diagonals:
        if is_open(x + dx, y + dy):
            return p
    return FILL


def room_tiles(group):
    """One walled room of the station's first wall band, colour group `group`."""
    rows = []
    for y in range(ROOM_H):
        row = []
        for x in range(ROOM_W):
            if is_open(x, y):
                row.append(0)
            else:
                r, c = piece(x, y)
                row.append(40 * (2 + r) + 3 * group + c)
        rows.append(row)
    return rows


def contents(width, height, group):
    room = room_tiles(group)
    lines = []
    for ry in range(height):
        for y in range(ROOM_H):
            lines.append(",".join(",".join(map(str, room[y])) for _ in range(width)))
    return ",\n".join(lines)


def document(index):
    width, height, song = SLOTS[index]
    group = index % 13
    crew = index % 5 + 1
    records = []
    for n in range(400):
        name = "Placeholder room" if n == 0 else ""
        records.append(
            f'            <edLevelClass tileset="0" tilecol="{group}" platx1="0" platy1="0" '
            f'platx2="320" platy2="240" platv="4" enemyx1="0" enemyy1="0" enemyx2="320" '
            f'enemyy2="240" enemytype="0" directmode="0" warpdir="0">{name}</edLevelClass>')
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<MapData version="2">',
        f'    <!-- Placeholder for player level {index}: the designed level replaces it. -->',
        '    <Data>',
        '        <MetaData>',
        '            <Creator>QOPPLE team</Creator>',
        f'            <Title>Placeholder {index + 1} of 17</Title>',
        '            <Created></Created>',
        '            <Modified></Modified>',
        '            <Modifiers></Modifiers>',
        '            <Desc1>A stand-in until the designed level</Desc1>',
        '            <Desc2>lands. Walk right to the crewmate</Desc2>',
        '            <Desc3>to finish it.</Desc3>',
        '            <website></website>',
        '        </MetaData>',
        f'        <mapwidth>{width}</mapwidth>',
        f'        <mapheight>{height}</mapheight>',
        f'        <levmusic>{song}</levmusic>',
        f'        <contents>{contents(width, height, group)}</contents>',
        '        <edEntities>',
        '            <edentity x="4" y="25" t="16" p1="0" p2="0" p3="0" p4="0" p5="0" p6="0"></edentity>',
        f'            <edentity x="30" y="25" t="15" p1="{crew}" p2="0" p3="0" p4="0" p5="0" p6="0"></edentity>',
        '            <edentity x="6" y="8" t="17" p1="0" p2="0" p3="0" p4="0" p5="0" p6="0">This level is a placeholder.</edentity>',
        '            <edentity x="6" y="10" t="17" p1="0" p2="0" p3="0" p4="0" p5="0" p6="0">Walk right to the crewmate.</edentity>',
        '        </edEntities>',
        '        <levelMetaData>',
        *records,
        '        </levelMetaData>',
        '        <script></script>',
        '    </Data>',
        '</MapData>',
        ''])


def main():
    out = pathlib.Path(__file__).resolve().parents[2] / "content" / "playerlevels"
    out.mkdir(parents=True, exist_ok=True)
    for index in range(len(SLOTS)):
        # A slot with a brief holds a designed level, made by the generator: never overwrite it.
        if (out / "briefs" / f"{index:02d}.brief").exists():
            continue
        (out / f"playerlevel_{index}.xml").write_text(document(index))


if __name__ == "__main__":
    main()
