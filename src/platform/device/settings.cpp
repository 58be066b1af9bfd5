#include "platform/device/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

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
    /// The save is encrypted with it, so with a save it cannot be drawn anew.
    bool locksSave;
};

constexpr KeyRule kKeys[] = {
    {"passPhrase1", &Settings::passPhrase1, 32, kLowerHex, true},
    {"passPhrase2", &Settings::passPhrase2, 32, kLowerHex, true},
    {"salt", &Settings::salt, 16, kHex, true},
    {"supportKey", &Settings::supportKey, 32, kAscii, false},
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

constexpr const char* kRestore =
    "restore settings.json from the copy kept with prefs.db, or move prefs.db away to start anew";

/// Empty when the file is missing; nothing when it is not a JSON object.
std::optional<Json> Parse(const std::string& path) {
    const auto text = ReadFile(path);
    // The parser's own message would quote the file, keys and all.
    Json file = text ? Json::parse(*text, nullptr, false) : Json::object();
    if (!file.is_object()) return std::nullopt;
    return file;
}

bool IsSound(const Json& file, const KeyRule& key) {
    const auto found = file.find(key.name);
    if (found == file.end() || !found->is_string()) return false;
    const std::string text = found->get<std::string>();
    return text.size() == key.length && std::ranges::all_of(text, key.alphabet.holds);
}

struct Repair {
    /// Something was drawn or put right, so the file is written again.
    bool isChanged = false;
    /// What was there could not be used, so the old file is kept aside first.
    bool isDamaged = false;
};

/// Draws keys that are missing or unusable, unless the save needs them, and puts unusable optional settings back to
/// their defaults. Lists the optional settings too, so that whoever opens the file sees what can be set.
Repair RepairFile(Json& file, bool hasSave) {
    Repair repair;
    for (const KeyRule& key : kKeys) {
        if (IsSound(file, key)) continue;
        const bool isMissing = !file.contains(key.name);
        if (hasSave && key.locksSave) {
            throw std::runtime_error(
                isMissing ? fmt::format("\"{}\" is missing and the saved game needs it; {}", key.name, kRestore)
                          : fmt::format("\"{}\" must be {} {} and the saved game needs it; {}", key.name, key.length,
                                        key.alphabet.description, kRestore));
        }
        file[key.name] = crypto::ToHex(crypto::RandomBytes(static_cast<int>(key.length / 2)));
        repair.isChanged = true;
        repair.isDamaged |= !isMissing;
    }
    for (const auto& [name, member] : kOptionalTexts) {
        if (file.contains(name) && !file.at(name).is_string()) {
            file[name] = "";
            repair.isChanged = repair.isDamaged = true;
        }
        file.emplace(name, "");
    }
    if (file.contains("iosPaths") && !file.at("iosPaths").is_boolean()) {
        file["iosPaths"] = false;
        repair.isChanged = repair.isDamaged = true;
    }
    file.emplace("iosPaths", false);
    return repair;
}

/// The member of a text setting, when the file holds it as a text.
void TakeText(const Json& file, const char* name, std::string Settings::*member, Settings& settings) {
    if (const auto found = file.find(name); found != file.end() && found->is_string()) {
        settings.*member = found->get<std::string>();
    }
}

Settings Read(const Json& file) {
    Settings settings;
    for (const KeyRule& key : kKeys) settings.*key.member = file.at(key.name).get<std::string>();
    for (const auto& [name, member] : kOptionalTexts) settings.*member = file.at(name).get<std::string>();
    settings.iosPaths = file.at("iosPaths").get<bool>();
    return settings;
}

}  // namespace

Settings Settings::Peek(const std::string& path) {
    const std::optional<Json> file = ReadFile(path) ? Parse(path) : std::nullopt;
    if (!file) throw StartupError(fmt::format("Cannot read {}: it is missing or not a JSON object.", path));
    Settings settings;
    for (const KeyRule& key : kKeys) TakeText(*file, key.name, key.member, settings);
    for (const auto& [name, member] : kOptionalTexts) TakeText(*file, name, member, settings);
    if (const auto paths = file->find("iosPaths"); paths != file->end() && paths->is_boolean()) {
        settings.iosPaths = paths->get<bool>();
    }
    return settings;
}

StartupError Settings::Refusal(const std::string& path, const std::string& problem) {
    return StartupError(fmt::format("Cannot start with {}: {}; {}.", path, problem, kRestore));
}

Settings Settings::Load(const std::string& path, bool hasSave) {
    try {
        std::optional<Json> file = Parse(path);
        bool isDamaged = !file;
        if (!file) {
            if (hasSave) throw std::runtime_error(fmt::format("it is not a JSON object; {}", kRestore));
            file = Json::object();
        }
        const Repair repair = RepairFile(*file, hasSave);
        isDamaged |= repair.isDamaged;
        // A damaged file may still hold what its owner wants back.
        if (isDamaged) MoveAside(path);
        if (isDamaged || repair.isChanged) WriteFile(path, file->dump(4) + "\n", Durability::OnDisk);
        return Read(*file);
    } catch (const std::exception& error) {
        throw StartupError(fmt::format("Cannot start with {}: {}.", path, error.what()));
    }
}

}  // namespace platform
