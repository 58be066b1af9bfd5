/*
 * Reads back what EventValue's Box stored. Box folds whole numbers into int64, floating ones into
 * float and texts into std::string, so these readers test few types and answer nothing or empty
 * for the rest.
 */
#include "core/events/event_param.h"

#include <utility>

#include "core/utils/parse_number.h"
#include "core/utils/string_helper.h"

namespace Qelv {

// A null pointer leaves the slot empty, so it tests false. The const is dropped because Ref holds
// a mutable Object.
std::any EventValue::BoxObject(const Object* object) {
    if (!object) return {};
    return Ref<Object>(const_cast<Object*>(object));
}

std::optional<std::int64_t> EventValue::AsLong() const {
    if (const auto* number = As<std::int64_t>()) return *number;
    if (const auto* enumerator = As<Enumerator>()) return enumerator->number;
    const auto* text = As<std::string>();
    return text ? ParseWholeText<std::int64_t>(*text) : std::nullopt;
}

// Out-of-range numbers give nothing rather than wrapping: 3000000000 fits AsLong but not a 32-bit
// int.
std::optional<int> EventValue::AsInt() const {
    const auto number = AsLong();
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// Strict: a stored 1 or "true" isn't a flag.
std::optional<bool> EventValue::AsBool() const {
    const auto* flag = As<bool>();
    return flag ? std::optional(*flag) : std::nullopt;
}

// Large whole numbers lose precision: 16777217 becomes 16777216.
std::optional<float> EventValue::AsFloat() const {
    if (const auto* number = As<float>()) return *number;
    const auto whole = AsLong();
    return whole ? std::optional(static_cast<float>(*whole)) : std::nullopt;
}

std::string EventValue::AsText() const {
    if (const auto* text = As<std::string>()) return *text;
    if (const auto* enumerator = As<Enumerator>()) return enumerator->name;
    if (const auto* number = As<std::int64_t>()) return std::to_string(*number);
    if (const auto* number = As<float>()) return fmt::to_string(*number);
    if (const auto* flag = As<bool>()) return StringHelper::GetFlag(*flag);
    return {};
}

// Check the result before calling it, as it may be empty.
Action EventValue::AsAction() const {
    const auto* action = As<Action>();
    return action ? *action : Action();
}

}  // namespace Qelv
