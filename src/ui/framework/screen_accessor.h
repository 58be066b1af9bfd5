#pragma once

#include <string_view>

namespace Qelv {

class ScreenUI;

/// The screen or popup of this class. Throws when the scene has none.
ScreenUI& ScreenOfClass(std::string_view className);

}  // namespace Qelv

// Defines a member function that gives the screen of a class. It is a template so that the header needs only a
// forward declaration: the caller includes the screen's own header.
#define SCREEN_ACCESSOR_NAMED(Name, Class)             \
    template <class T = Qelv::Class>                   \
    T& Name() {                                        \
        return static_cast<T&>(ScreenOfClass(#Class)); \
    }
#define SCREEN_ACCESSOR(Class) SCREEN_ACCESSOR_NAMED(Class, Class)
