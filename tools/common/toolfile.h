// The one reader of the files the tools are given: regular files only, and of a bounded size,
// as the stores read theirs, so that a pipe or a device named by mistake ends the tool at once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Far above any source, fixture or generated file the tools read (the largest is near 1.2 MB).
constexpr size_t TOOL_FILE_LIMIT = size_t(16) << 20;

// A whole file as text, or an error that names it. With missingisempty, a file that is not
// there reads as empty text.
std::optional<std::string> readtextfile(const std::string& path, std::string& out,
                                        bool missingisempty = false);
