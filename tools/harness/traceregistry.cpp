#include "harness/traceregistry.h"

#include "harness/tracefields.h"
#include "shell/main.h"

#include <charconv>
#include <cstdio>

std::string tracevalue(int v)
{
    return std::to_string(v);
}
std::string tracevalue(bool v)
{
    return v ? "1" : "0";
}

std::string tracevalue(double v)
{
    // The shortest text that reads back as the same double: traces compare bit for bit.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

std::string tracevalue(const std::string& v)
{
    std::string out = "\"";
    for (char c : v)
    {
        if (c == '"' || c == '\\')
        {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string tracevalue(const std::optional<std::string>& v)
{
    return v ? tracevalue(*v) : "none";
}

bool parsetracevalue(const std::string& text, int& v)
{
    auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool parsetracevalue(const std::string& text, bool& v)
{
    if (text == "1" || text == "true")
    {
        v = true;
        return true;
    }
    if (text == "0" || text == "false")
    {
        v = false;
        return true;
    }
    return false;
}

bool parsetracevalue(const std::string& text, double& v)
{
    auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool parsetracevalue(const std::string& text, std::string& v)
{
    v = text;
    return true;
}

bool parsetracevalue(const std::string& text, std::optional<std::string>& v)
{
    v = text;
    return true;
}

std::optional<std::string> traceregistry::resolve(const std::string& name, binding& out) const
{
    out = binding();
    out.name = name;
    if (auto it = plain.find(name); it != plain.end())
    {
        out.f = &it->second;
        return std::nullopt;
    }
    const size_t dot = name.find('.');
    if (dot == std::string::npos)
    {
        return "unknown field '" + name + "'";
    }
    std::string head = name.substr(0, dot);
    const std::string tail = name.substr(dot + 1);
    if (head == "player")
    {
        head = "ent";
        out.isplayer = true;
    }
    else
    {
        const size_t open = head.find('[');
        if (open == std::string::npos || head.back() != ']')
        {
            return "unknown field '" + name + "'";
        }
        const std::string number = head.substr(open + 1, head.size() - open - 2);
        if (!parsetracevalue(number, out.index) || out.index < 0)
        {
            return "bad slot number in '" + name + "'";
        }
        head = head.substr(0, open);
    }
    auto fam = families.find(head);
    if (fam == families.end())
    {
        return "unknown field '" + name + "'";
    }
    auto f = fam->second.fields.find(tail);
    if (f == fam->second.fields.end())
    {
        return "unknown field '" + name + "'";
    }
    out.fam = &fam->second;
    out.f = &f->second;
    return std::nullopt;
}

std::optional<std::string> traceregistry::checkindex(Main& m, const binding& b) const
{
    if (b.fam == nullptr || b.isplayer)
    {
        return std::nullopt;
    }
    const int count = b.fam->count(m);
    if (b.index >= count)
    {
        return "slot out of range in '" + b.name + "' (there are " + std::to_string(count) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> traceregistry::checkvalue(Main& m, const binding& b,
                                                     const std::string& value) const
{
    int v = 0;
    if (!b.f->range || !parsetracevalue(value, v))
    {
        return std::nullopt;
    }
    const auto [lo, hi] = b.f->range(m);
    if (v >= lo && v <= hi)
    {
        return std::nullopt;
    }
    return b.name + " takes " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " + value;
}

std::string traceregistry::get(Main& m, const binding& b) const
{
    int index = b.index;
    if (b.isplayer)
    {
        index = m.obj.getplayer();
        if (index < 0)
        {
            return "-";
        }
    }
    return b.f->get(m, index);
}

bool traceregistry::set(Main& m, const binding& b, const std::string& value) const
{
    int index = b.index;
    if (b.isplayer)
    {
        index = m.obj.getplayer();
        if (index < 0)
        {
            return false;
        }
    }
    return b.f->set(m, index, value);
}

std::vector<std::string> traceregistry::names() const
{
    std::vector<std::string> out;
    for (const auto& [name, f] : plain)
    {
        out.push_back(name);
    }
    for (const auto& [famname, fam] : families)
    {
        for (const auto& [name, f] : fam.fields)
        {
            out.push_back((famname == "ent" ? "ent[N]." : famname + "[N].") + name);
        }
    }
    return out;
}

const traceregistry& gametraceregistry()
{
    static const traceregistry registry = []
    {
        traceregistry reg;
        registergamefields(reg);
        registergraphicsfields(reg);
        registerplatformfields(reg);
        registerworldfields(reg);
        registerentityfields(reg);
        registerscriptfields(reg);
        registerfieldlimits(reg);
        return reg;
    }();
    return registry;
}
