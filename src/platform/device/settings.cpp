#include "platform/device/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/crypto.h"
#include "platform/device/files.h"
#include "platform/device/startup_error.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

struct Alphabet {
    const char* description;
    bool (*holds)(char);
};

constexpr Alphabet kLowerHex{"lower-case hexadecimal digits",
                             [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }};
constexpr Alphabet kHex{"hexadecimal digits", [](char c) { return kLowerHex.holds(c) || (c >= 'A' && c <= 'F'); }};
constexpr Alphabet kAscii{"ASCII characters", [](char c) { return c >= ' ' && c <= '~'; }};

struct KeyRule {
    const char* name;
    std::string Settings::*member;
    size_t length;
    Alphabet alphabet;
};

constexpr KeyRule kKeys[] = {
    {"passPhrase1", &Settings::passPhrase1, 32, kLowerHex},
    {"passPhrase2", &Settings::passPhrase2, 32, kLowerHex},
    {"salt", &Settings::salt, 16, kHex},
    {"supportKey", &Settings::supportKey, 32, kAscii},
};

constexpr std::pair<const char*, std::string Settings::*> kOptionalTexts[] = {
    {"debugSecret", &Settings::debugSecret},
    {"backendServerKey", &Settings::backendServerKey},
    {"gameApiHost", &Settings::gameApiHost},
    {"locationHost", &Settings::locationHost},
    {"trackingConsentHost", &Settings::trackingConsentHost},
    {"sheetProxyHost", &Settings::sheetProxyHost},
    {"sheetProxyToken", &Settings::sheetProxyToken},
    {"sheetServiceAddress", &Settings::sheetServiceAddress},
};

Json Parse(const std::string& path) {
    const auto text = ReadFile(path);
    // The parser's own message would quote the file, keys and all.
    Json file = text ? Json::parse(*text, nullptr, false) : Json::object();
    if (!file.is_object()) throw std::runtime_error("it is not a JSON object");
    return file;
}

bool DrawMissingKeys(Json& file, bool hasSave) {
    bool drewAny = false;
    for (const KeyRule& key : kKeys) {
        if (file.contains(key.name)) continue;
        if (hasSave) {
            throw std::runtime_error(fmt::format(
                "\"{}\" is missing and the saved game needs it; restore the file, or move prefs.db away to start anew",
                key.name));
        }
        file[key.name] = crypto::ToHex(crypto::RandomBytes(static_cast<int>(key.length / 2)));
        drewAny = true;
    }
    return drewAny;
}

/// Lists the optional settings too, so that whoever opens the file sees what can be set.
void AddDefaults(Json& file) {
    for (const auto& [name, member] : kOptionalTexts) file.emplace(name, "");
    file.emplace("iosPaths", false);
}

std::string ReadKey(const Json& value, const KeyRule& key) {
    std::string text = value.is_string() ? value.get<std::string>() : "";
    if (text.size() != key.length || !std::ranges::all_of(text, key.alphabet.holds)) {
        throw std::runtime_error(fmt::format("\"{}\" must be {} {}", key.name, key.length, key.alphabet.description));
    }
    return text;
}

Settings Read(const Json& file) {
    Settings settings;
    for (const KeyRule& key : kKeys) settings.*key.member = ReadKey(file.at(key.name), key);
    for (const auto& [name, member] : kOptionalTexts) {
        if (!file.at(name).is_string()) throw std::runtime_error(fmt::format("\"{}\" must be a text", name));
        settings.*member = file.at(name).get<std::string>();
    }
    if (!file.at("iosPaths").is_boolean()) throw std::runtime_error("\"iosPaths\" must be true or false");
    settings.iosPaths = file.at("iosPaths").get<bool>();
    return settings;
}

}  // namespace

Settings Settings::Load(const std::string& path, bool hasSave) {
    try {
        Json file = Parse(path);
        const bool drewKeys = DrawMissingKeys(file, hasSave);
        AddDefaults(file);
        Settings settings = Read(file);
        if (drewKeys) WriteFile(path, file.dump(4) + "\n", Durability::OnDisk);
        return settings;
    } catch (const std::exception& error) {
        throw StartupError(fmt::format("Cannot start with {}: {}.", path, error.what()));
    }
}

}  // namespace platform
