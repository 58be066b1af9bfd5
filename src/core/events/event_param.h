#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "core/engine.h"

namespace Qelv {

/// One slot of an event's payload. It takes any value, and its readers answer "nothing" instead of failing when the
/// sender put something else there. Nodes and components are held as Refs, so a delayed event never dangles.
class EventValue {
public:
    EventValue() = default;
    EventValue(std::nullptr_t) {}
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, EventValue>) EventValue(T&& value)
        : m_Value(Box(std::forward<T>(value))) {}

    explicit operator bool() const { return m_Value.has_value(); }

    /// A whole number of any width, an enumeration's number, or a text that spells a number.
    std::optional<std::int64_t> AsLong() const;
    std::optional<int> AsInt() const;
    std::optional<bool> AsBool() const;
    /// A floating or a whole number.
    std::optional<float> AsFloat() const;
    /// The text of a text, number, flag or enumeration; empty for anything else.
    std::string AsText() const;
    /// Empty unless the slot holds something that can be called without arguments.
    Action AsAction() const;
    /// By the member's name or by its number.
    template <NamedEnum T>
    std::optional<T> AsEnum() const {
        if (const auto named = ParseEnum<T>(AsText())) return named;
        const auto number = AsInt();
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }
    /// Empty unless the slot holds a live T.
    template <class T>
    Ref<T> AsRef() const {
        const auto* object = As<Ref<Object>>();
        return object ? dynamic_cast<T*>(object->Get()) : nullptr;
    }
    /// For every other type, such as Vec3 or Reward; null unless the slot holds exactly a T.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&m_Value);
    }

private:
    struct Enumerator {
        std::int64_t number;
        std::string name;
    };

    template <class T>
    static std::any Box(T&& value) {
        using Plain = std::decay_t<T>;
        if constexpr (std::is_same_v<Plain, bool>) {
            return value;
        } else if constexpr (NamedEnum<Plain>) {
            return Enumerator{static_cast<std::int64_t>(value), EnumName<Plain>(value)};
        } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<Plain>) {
            return static_cast<float>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::is_base_of_v<Object, Plain>) {
            return BoxObject(&value);
        } else if constexpr (std::is_convertible_v<Plain, const Object*>) {
            return BoxObject(value);
        } else if constexpr (requires { value.Get()->GetHandle(); }) {
            return BoxObject(value.Get());
        } else if constexpr (std::is_invocable_v<Plain&>) {
            return Action(std::forward<T>(value));
        } else {
            return std::forward<T>(value);
        }
    }
    static std::any BoxObject(const Object* object);

    std::any m_Value;
};

/// The payload of an event: who sent it and up to five values that listeners read by position, as in
/// `RaiseEvent(name, {this, day})` and `param.p0.AsInt()`.
struct EventParam {
    EventValue sender, p0, p1, p2, p3, p4;
};

}  // namespace Qelv
