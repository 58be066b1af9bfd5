/*
 * Reads a group's picture list from JSON into recipes. Each entry is brought into its long form,
 * laid over the shared defaults, checked and converted, and then either kept as one recipe or
 * multiplied into one for each variant. Errors are passed on with the entry's name in front.
 */
#include "picture_list.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "system.h"

namespace bake {
namespace {

using nlohmann::json;

// Accepts one number for all places or an array with a value for each: a border of 8 becomes {8,
// 8, 8, 8}.
template <std::size_t Count>
std::array<int, Count> OneOrEach(const json& value) {
    if (!value.is_number()) return value.get<std::array<int, Count>>();
    std::array<int, Count> all;
    all.fill(value.get<int>());
    return all;
}

Fit ReadFit(const std::string& word) {
    if (word == "trim") return Fit::Trim;
    if (word == "stand") return Fit::Stand;
    if (word == "whole") return Fit::Whole;
    throw std::runtime_error("unknown fit " + word);
}

// Overwrites parameters that are already set, so the last call wins. Strings are taken as they are
// because dump() would put them in quotes; a number such as 12 becomes "12".
void AddParams(Params& params, const json& values) {
    for (const auto& [key, value] : values.items()) {
        params[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

Recipe ReadRecipe(const std::string& name, const json& entry, const std::filesystem::path& folder) {
    static const std::set<std::string> options = {"thing",  "svg",  "size", "fit",  "border", "pivot",
                                                  "params", "each", "glow", "halo", "detail", "ownPage"};
    for (const auto& [key, value] : entry.items()) {
        if (!options.contains(key)) throw std::runtime_error("unknown option " + key);
    }
    // Exactly one of the two must be there, counting what the defaults bring in: an entry with a
    // thing fails if the defaults name an svg.
    if (entry.contains("svg") == entry.contains("thing")) throw std::runtime_error("needs either svg or thing");

    Recipe recipe{.name = name, .thing = entry.value("thing", "")};
    if (entry.contains("svg")) recipe.svg = folder / entry["svg"].get<std::string>();
    if (entry.contains("size")) recipe.size = OneOrEach<2>(entry["size"]);
    if (entry.contains("border")) recipe.border = OneOrEach<4>(entry["border"]);
    if (entry.contains("params")) AddParams(recipe.params, entry["params"]);
    recipe.fit = ReadFit(entry.value("fit", "trim"));
    recipe.pivot = entry.value("pivot", recipe.pivot);
    recipe.glow = entry.value("glow", "");
    recipe.halo = entry.value("halo", "");
    recipe.detail = entry.value("detail", recipe.detail);
    recipe.ownPage = entry.value("ownPage", false);
    // The painter keeps 2 pixels clear on each side of a fitted thing, so a side below 4 would
    // leave it negative room.
    if (recipe.size[0] < 4 || recipe.size[1] < 4 || recipe.detail <= 0) throw std::runtime_error("is too small");
    return recipe;
}

// Works on its own copy of the recipe. With the key "red", the name "balloon-{}" becomes
// "balloon-red"; the first mark in each name is replaced. The variant's parameters override those
// of the entry.
Recipe Variant(Recipe recipe, const std::string& key, const json& params) {
    for (std::string* name : {&recipe.name, &recipe.glow, &recipe.halo}) {
        if (const auto mark = name->find("{}"); mark != std::string::npos) name->replace(mark, 2, key);
    }
    AddParams(recipe.params, params);
    return recipe;
}

// Turns the short form "a.svg" into {"svg": "a.svg"}, and any other string into a thing.
json LongForm(const json& entry) {
    if (!entry.is_string()) return entry;
    return {{entry.get<std::string>().ends_with(".svg") ? "svg" : "thing", entry}};
}

}  // namespace

std::vector<Recipe> ReadPictureList(const std::filesystem::path& file) {
    const json list = json::parse(ReadFile(file));
    std::vector<Recipe> recipes;
    for (const auto& [name, own] : list.items()) {
        if (name.starts_with('$')) continue;
        try {
            json entry = list.value("$defaults", json::object());
            // The update replaces whole options: an entry with its own params loses all params of
            // the defaults.
            entry.update(LongForm(own));
            const Recipe recipe = ReadRecipe(name, entry, file.parent_path());
            if (!entry.contains("each")) {
                recipes.push_back(recipe);
                continue;
            }
            // A string names another top-level key of the list, so several entries can share one
            // set of variants. Keys that begin with $ are skipped above and can hold such sets.
            const json& variants =
                entry["each"].is_string() ? list.at(entry["each"].get<std::string>()) : entry["each"];
            for (const auto& [key, params] : variants.items()) recipes.push_back(Variant(recipe, key, params));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
    return recipes;
}

}  // namespace bake
