#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// A baked picture, by value. It needs no window: its atlas is loaded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// Throws when there is no picture of that name.
    explicit Sprite(std::string_view name);
    /// Empty when there is none.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return m_Index >= 0; }
    bool operator==(const Sprite&) const = default;

    /// Empty, or zero, for no picture.
    const std::string& Name() const;
    /// In design pixels.
    Vec2 Size() const;
    Vec2 Pivot() const;
    Insets Border() const;
    int Index() const { return m_Index; }

private:
    int m_Index = -1;
};

}  // namespace engine
