#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/records/record.h"

namespace Qelv {

/// Turns records into JSON text and back.
class IJsonService {
public:
    virtual ~IJsonService() = default;

    template <class T>
    std::string ToJson(const T& obj) const {
        return Write([&](engine::JsonWriter& out) { engine::Codec<T>::Write(out, obj); });
    }

    /// Nothing for an empty text or null. Throws when the text is not JSON of that shape.
    template <class T>
    std::optional<T> FromJson(std::string_view json) const {
        std::optional<T> result;
        Read(json, [&](const engine::JsonReader& in) {
            if (!in.IsNull()) engine::Codec<T>::Read(in, result.emplace());
        });
        return result;
    }

protected:
    virtual std::string Write(const std::function<void(engine::JsonWriter&)>& write) const = 0;
    virtual void Read(std::string_view json, const std::function<void(const engine::JsonReader&)>& read) const = 0;
};

}  // namespace Qelv
