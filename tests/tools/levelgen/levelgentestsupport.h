// The generator's test inputs: the folder of briefs and pieces, and the small brief loaded.
#pragma once

#include "levelgen/geninputs.h"

#include <gtest/gtest.h>

#include <string>

inline const std::string LEVELGEN_DATA = std::string(QOPPLE_TEST_DATA) + "/levelgen/";

// The small brief and its pieces; a fault in them fails the calling test.
inline geninputs smallbrief()
{
    geninputs in;
    const auto e = geninputs::load(LEVELGEN_DATA + "small.brief", in);
    EXPECT_FALSE(e) << *e;
    return in;
}
