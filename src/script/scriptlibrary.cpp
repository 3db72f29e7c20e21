/*
 * Reads the embedded library once, indexes its names and then serves script lines by name.
 * Fixtures are kept in a separate list that is searched before the index, so a fixture hides a
 * library script of the same name.
 */
#include "script/scriptlibrary.h"

#include "host/hostassets.h"
#include "host/hosttrace.h"
#include "script/scripttokens.h"

scriptlibrary::scriptlibrary()
{
    const auto bytes = findasset(SCRIPT_LIBRARY_ASSET);
    const std::string text(bytes.begin(), bytes.end());
    if (auto error = readscriptsources(text, scripts))
    {
        // The build checks the library, so this only shows a broken build.
        hosttrace(scriptjoin({"script library: ", *error}));
    }
    // emplace keeps the first entry of a repeated name. The index holds positions, so scripts must
    // not be reordered afterwards.
    for (int k = 0; k < int(scripts.size()); k++)
    {
        index.emplace(scripts[k].name, k);
    }
}

// The pointer leads into this object's own storage; one to a fixture should not be kept across
// addfixture or clearfixtures.
const std::vector<std::string>* scriptlibrary::find(const std::string& name) const
{
    for (const scriptsource& s : fixtures)
    {
        if (s.name == name)
        {
            return &s.lines;
        }
    }
    const auto found = index.find(name);
    return found == index.end() ? nullptr : &scripts[found->second].lines;
}

void scriptlibrary::addfixture(const std::string& name, const std::vector<std::string>& lines)
{
    for (scriptsource& s : fixtures)
    {
        if (s.name == name)
        {
            s.lines = lines;
            return;
        }
    }
    fixtures.push_back({name, lines, 0});
}

void scriptlibrary::clearfixtures()
{
    fixtures.clear();
}

std::vector<std::string> scriptlibrary::names() const
{
    std::vector<std::string> out;
    for (const scriptsource& s : scripts)
    {
        out.push_back(s.name);
    }
    return out;
}
