// The checks every shipped player level must pass: the document's shape, the size and song of
// its list slot, its tile and record counts, where its objects stand, the lengths of its texts
// and its scripts; for a level made from a brief, how its rooms meet and its figures stand, and
// that its proof's certificate is of this document. Each failure is one "file:line: what" line.
#pragma once

#include <string>
#include <vector>

// The size in rooms and the song of a level-list slot.
struct levelslot
{
    int width;
    int height;
    int song;
};

// The facts of slot index, nullptr past the seventeen slots.
const levelslot* levelslotof(int index);

struct levelcheckoptions
{
    // The folder of the proofs' certificates, empty when they are not checked. A level made from
    // a brief needs one there, level_NN.proof for slot NN (a document of no slot: its file's
    // name with .proof), holding the hash of the document's bytes; any other level's
    // certificate, when there is one, must hold it too.
    std::string proofs;
};

// index is the document's slot in the level list, -1 when the slot's facts are not checked.
std::vector<std::string> checklevel(const std::string& file, const std::string& text, int index,
                                    const levelcheckoptions& options = {});

// Where the certificate of a document lies in the folder of the proofs.
std::string certificatepath(const std::string& proofs, const std::string& file, int index);

// The slot a file stands for, from the number that ends its name (playerlevel_12.xml is 12);
// -1 when the name ends in no number.
int levelindexof(const std::string& file);
