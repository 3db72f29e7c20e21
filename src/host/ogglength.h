// How long a compiled-in Ogg Vorbis sound lasts, read from its pages without decoding it.
#pragma once

#include <cstddef>

// Length in milliseconds of an Ogg Vorbis file (from its last page's sample position); 0 when
// the data is not one.
double ogglengthms(const unsigned char* data, size_t size);
