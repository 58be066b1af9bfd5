/*
 * Writes and reads records through callbacks that are handed an engine writer or reader, while
 * ToJsonObject builds an nlohmann tree; SimpleJsonModule puts a check of the text's first
 * character around the base class's Write and Read.
 */
#include "services/storage/json_serializer_module.h"

#include <nlohmann/json.hpp>

namespace Qelv {

namespace {

std::string_view SkipSpace(std::string_view json) {
    // For blank text the search gives npos, which min cuts to the size, so substr returns an empty
    // view instead of throwing.
    return json.substr(std::min(json.find_first_not_of(" \t\r\n"), json.size()));
}

}  // namespace

nlohmann::json JsonSerializerModule::ToJsonObject(std::string_view json) const {
    // With exceptions turned off, malformed text gives a discarded value, which fails is_object
    // just as an array does.
    nlohmann::json tree = nlohmann::json::parse(json, nullptr, false);
    if (!tree.is_object()) throw engine::JsonError("not a JSON object");
    return tree;
}

std::string JsonSerializerModule::Write(const std::function<void(engine::JsonWriter&)>& write) const {
    engine::JsonWriter out;
    write(out);
    return out.Take();
}

void JsonSerializerModule::Read(std::string_view json,
                                const std::function<void(const engine::JsonReader&)>& read) const {
    // Blank text never reaches the callback, so whatever it would fill stays as it was.
    if (!SkipSpace(json).empty()) engine::JsonReader::Parse(json, engine::ReadMode::Stored, read);
}

std::string SimpleJsonModule::Write(const std::function<void(engine::JsonWriter&)>& write) const {
    const std::string json = JsonSerializerModule::Write(write);
    return json.starts_with('{') ? json : "{}";
}

void SimpleJsonModule::Read(std::string_view json, const std::function<void(const engine::JsonReader&)>& read) const {
    json = SkipSpace(json);
    if (!json.empty() && !json.starts_with('{')) throw engine::JsonError("not a JSON object");
    JsonSerializerModule::Read(json, read);
}

}  // namespace Qelv
