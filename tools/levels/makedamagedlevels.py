#!/usr/bin/env python3
"""Writes the damaged player-level documents of tests/data/fuzz/playerlevel/.

The loader must survive any document: these are the ways a document goes wrong that matter most
(cut short, unclosed, the wrong root, sizes out of range, more objects, records or tiles than the
model holds, numbers past the int range), beside one sound level they start from. The tests load
each and build its rooms; the fuzzer starts from them.

    python3 tools/levels/makedamagedlevels.py
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "fuzz" / "playerlevel"
OBJECT = ' p2="0" p3="0" p4="0" p5="0" p6="0"'
ROOM = ('<edLevelClass tileset="{tileset}" tilecol="{tilecol}" platx1="0" platy1="0" '
        'platx2="320" platy2="240" platv="4" enemyx1="0" enemyy1="0" enemyx2="320" '
        'enemyy2="240" enemytype="{enemytype}" directmode="0" warpdir="{warpdir}">{name}'
        '</edLevelClass>')


def level(width="2", height="1", values=None, objects=None, rooms=None, root="MapData",
          script="start:|say(1)|hello"):
    if values is None:
        # Two rooms with a floor along row 27, whatever size the document claims.
        values = [0] * 2400
        for x in range(80):
            values[x + 80 * 27] = 80
    if objects is None:
        objects = [
            f'<edentity x="4" y="25" t="16" p1="0"{OBJECT}></edentity>',
            f'<edentity x="60" y="25" t="15" p1="2"{OBJECT}></edentity>',
            f'<edentity x="20" y="20" t="9" p1="0"{OBJECT}></edentity>',
            f'<edentity x="30" y="20" t="13" p1="70" p2="10" p3="0" p4="0" p5="0" p6="0"></edentity>',
            f'<edentity x="10" y="10" t="17" p1="0"{OBJECT}>a note</edentity>',
        ]
    if rooms is None:
        rooms = [ROOM.format(tileset=n % 5, tilecol=n % 7, enemytype=0, warpdir=n % 4,
                             name="room" if n < 2 else "") for n in range(4)]
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<{root} version="2">',
        '<!-- damaged on purpose -->',
        '<Data>',
        '<MetaData><Creator>Tests</Creator><Title>Damaged</Title><Created></Created>'
        '<Modified></Modified><Modifiers></Modifiers><Desc1></Desc1><Desc2></Desc2>'
        '<Desc3></Desc3><website></website></MetaData>',
        f'<mapwidth>{width}</mapwidth>',
        f'<mapheight>{height}</mapheight>',
        '<levmusic>4</levmusic>',
        '<contents>' + ",".join(map(str, values)) + '</contents>',
        '<edEntities>', *objects, '</edEntities>',
        '<levelMetaData>', *rooms, '</levelMetaData>',
        f'<script>{script}</script>',
        '</Data>',
        f'</{root}>',
        ''])


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    good = level()
    huge = "99999999999"
    documents = {
        "good": good,
        "truncated": good[: len(good) // 2],
        "unclosed": good.replace("</Data>\n</MapData>\n", ""),
        "wrongroot": level(root="LevelData"),
        "size0": level(width="0"),
        "sizeminus3": level(height="-3"),
        "size25": level(width="25", height="25", values=[1] * 5000),
        "objects3001": level(objects=[
            f'<edentity x="{i % 80}" y="{i % 30}" t="{(9, 15, 1, 2, 10)[i % 5]}" p1="{i % 9}"'
            f'{OBJECT}>{i}</edentity>' for i in range(3001)]),
        "records401": level(rooms=[ROOM.format(tileset=1, tilecol=n, enemytype=n, warpdir=n,
                                               name=str(n)) for n in range(401)]),
        "longcontents": level(width="1", height="20", values=[81] * (40 * 600 + 500)),
        "hugenumbers": level(
            width=huge, height=huge, values=[huge, "-" + huge, "1.5e3", "7.9", " 8 "] * 200,
            objects=[f'<edentity x="{huge}" y="-{huge}" t="16" p1="{huge}"{OBJECT}/>',
                     f'<edentity x="5" y="5" t="13" p1="{huge}" p2="-{huge}"{OBJECT}/>',
                     f'<edentity x="6" y="6" t="15" p1="{huge}"{OBJECT}/>',
                     f'<edentity x="7" y="7" t="1" p1="{huge}"{OBJECT}/>',
                     f'<edentity x="8" y="8" t="2" p1="-{huge}"{OBJECT}/>',
                     f'<edentity x="9" y="9" t="11" p1="1" p2="{huge}" p3="{huge}"{OBJECT}/>',
                     f'<edentity x="9" y="9" t="19" p1="{huge}" p2="{huge}"{OBJECT}>box</edentity>',
                     f'<edentity x="9" y="9" t="50" p1="2" p2="{huge}" p3="-{huge}"{OBJECT}/>'],
            rooms=[ROOM.format(tileset=huge, tilecol=huge, enemytype=huge, warpdir=huge, name="")
                   for _ in range(3)]),
        "empty": "",
        "nodata": '<?xml version="1.0"?>\n<MapData version="2"><!-- nothing --></MapData>\n',
    }
    for name, text in documents.items():
        (OUT / f"{name}.xml").write_text(text)


if __name__ == "__main__":
    main()
