#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/interfaces/json_service.h"

namespace Qelv {

/// The JSON form of every saved record: one line, every field written, and lenient about names when reading.
class JsonSerializerModule : public IJsonService {
public:
    /// The members of a JSON object as a tree. Throws for any other text.
    nlohmann::json ToJsonObject(std::string_view json) const;

protected:
    std::string Write(const std::function<void(engine::JsonWriter&)>& write) const override;
    void Read(std::string_view json, const std::function<void(const engine::JsonReader&)>& read) const override;
};

/// The same form for records alone: a bare list or value is written as an empty object, and refused when read.
class SimpleJsonModule final : public JsonSerializerModule {
protected:
    std::string Write(const std::function<void(engine::JsonWriter&)>& write) const override;
    void Read(std::string_view json, const std::function<void(const engine::JsonReader&)>& read) const override;
};

}  // namespace Qelv
