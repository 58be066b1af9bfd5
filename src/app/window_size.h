#pragma once

#include <cstdio>
#include <string>

#include "engine/base/failure.h"
#include "engine/base/math.h"

namespace Qelv {

/// Reads the value of a program's --size option.
inline engine::Vec2 ParseWindowSize(const std::string& text) {
    int width = 0, height = 0;
    char extra = 0;
    const bool isSize = std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &extra) == 2;
    if (!isSize || width < 90 || height < 90) engine::Fail("--size must be a size such as 540x1170");
    return {width, height};
}

}  // namespace Qelv
