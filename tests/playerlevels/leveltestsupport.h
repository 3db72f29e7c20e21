// Player-level documents of our own for the tests: built from their parts, parsed into a slot
// of the level list for one test, with the shipped document put back afterwards.
#pragma once

#include "playerlevels/editor.h"

#include <optional>
#include <string>
#include <utility>

struct levelparts
{
    std::string meta = "<Creator>Ana</Creator><Title>Tiny</Title>";
    std::string width = "2";
    std::string height = "1";
    std::string music = "3";
    std::string contents;
    std::string objects;
    std::string rooms;
    std::optional<std::string> script;
};

inline std::string leveldocument(const levelparts& p)
{
    std::string out = "<?xml version=\"1.0\"?>\n<MapData version=\"2\">\n<!-- test level -->\n";
    out += "<Data><MetaData>" + p.meta + "</MetaData>";
    out += "<mapwidth>" + p.width + "</mapwidth><mapheight>" + p.height + "</mapheight>";
    out += "<levmusic>" + p.music + "</levmusic>";
    out += "<contents>" + p.contents + "</contents>";
    out += "<edEntities>" + p.objects + "</edEntities>";
    out += "<levelMetaData>" + p.rooms + "</levelMetaData>";
    if (p.script)
    {
        out += "<script>" + *p.script + "</script>";
    }
    out += "</Data></MapData>\n";
    return out;
}

// An object element with the attributes given, "x=\"1\" y=\"2\" t=\"9\"".
inline std::string levelobject(const std::string& attributes, const std::string& text = "")
{
    return "<edentity " + attributes + ">" + text + "</edentity>";
}

// Holds a document of the test's own in slot `slot` of the list while it lives.
class testlevel
{
public:
    explicit testlevel(const std::string& xml, int slot = 16) : slot(slot)
    {
        if (editor::playerlevel.size() < editor::NUM_SHIPPED_LEVELS)
        {
            editor::init();
        }
        shipped = std::move(editor::playerlevel[slot]);
        parse(xml);
    }
    ~testlevel()
    {
        editor::playerlevel[slot] = std::move(shipped);
        editor::reset();
        editor::getDirectoryData();
    }
    testlevel(const testlevel&) = delete;
    testlevel& operator=(const testlevel&) = delete;

    // Another document in the same slot.
    bool parse(const std::string& xml)
    {
        editor::playerlevel[slot] = parsedlevel();
        return editor::playerlevel[slot].parse(
            {reinterpret_cast<const uint8_t*>(xml.data()), xml.size()});
    }
    void load() { editor::load(slot); }

    const int slot;

private:
    parsedlevel shipped;
};
