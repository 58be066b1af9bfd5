/*
 * Declares the recipe for one picture, with the defaults that apply where its list entry leaves an
 * option out, and the function that reads a whole list.
 */
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

using Params = std::map<std::string, std::string>;

enum class Fit { Trim, Stand, Whole };

/// One entry of a group's pictures.json; docs/assets.md explains the options.
struct Recipe {
    std::string name;
    std::string thing;
    std::filesystem::path svg;
    Params params;
    // The painter uses this for a thing; a drawing gets its size from the rasteriser.
    std::array<int, 2> size{192, 192};
    Fit fit = Fit::Trim;
    std::array<int, 4> border{};
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::string glow;
    std::string halo;
    float detail = 1;
    bool ownPage = false;
};

std::vector<Recipe> ReadPictureList(const std::filesystem::path& file);

}  // namespace bake
