// Decoding texts into character codes for the printers.
#include "graphics/fonttext.h"

namespace
{
bool continuationat(std::string_view t, size_t i)
{
    return i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80;
}

// Length of the sequence a lead byte announces, 0 when it is no lead byte.
size_t sequencelength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        return 4;
    }
    return 0;
}
} // namespace

int nextcharcode(std::string_view t, size_t& i)
{
    const unsigned char lead = static_cast<unsigned char>(t[i]);
    const size_t n = sequencelength(lead);
    for (size_t k = 1; k < n; k++)
    {
        if (!continuationat(t, i + k))
        {
            i++;
            return lead;
        }
    }
    if (n == 0)
    {
        i++;
        return lead;
    }
    int code = lead & (0x7F >> n);
    for (size_t k = 1; k < n; k++)
    {
        code = (code << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    }
    i += n;
    return code;
}

int charcount(std::string_view t)
{
    int count = 0;
    for (size_t i = 0; i < t.size(); count++)
    {
        nextcharcode(t, i);
    }
    return count;
}
