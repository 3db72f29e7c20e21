// The text form of a store on disk: one key per line, every value kind spelled out so that it
// reads back exactly (docs/store-format.md).
#pragma once

#include "host/hoststore.h"

#include <map>
#include <string>
#include <string_view>

std::string storetotext(const std::map<std::string, storevalue>& data);

// False, with the reason in error, when the text is not a whole store; out is then undefined.
bool storefromtext(std::string_view text, std::map<std::string, storevalue>& out,
                   std::string& error);
