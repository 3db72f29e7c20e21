// PNG pictures in and out of surfaces.
#pragma once

#include "host/surface.h"

#include <cstdint>
#include <span>
#include <string>

// Decodes a PNG into a transparent surface; false (and the surface untouched) when the data is
// not a picture it can read.
bool decodepng(std::span<const uint8_t> data, surface& out);
// Writes the surface as an RGB picture (alpha dropped); false when the file cannot be written.
bool writepng(const surface& s, const std::string& path);
// Writes the surface as the art under content/ is stored: RGBA, with a palette when it has at
// most 256 colours (alpha included, in sorted order), rows unfiltered, best compression. An
// opaque surface is written fully opaque.
bool writeartpng(const surface& s, const std::string& path);
