/*
 * Turns names relative to the asset folder into full paths and reads those files whole; the folder
 * is kept per run.
 */
#include "engine/base/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/failure.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

struct AssetRoot {
    // A program at /opt/app/bin/run gets /opt/app/share/tarnwick, whatever the working directory
    // is.
    std::string folder =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tarnwick").string();
};

}  // namespace

void Assets::SetRoot(const std::string& folder) {
    RunLocal<AssetRoot>().folder = folder;
}

std::string Assets::Path(std::string_view relative) {
    return RunLocal<AssetRoot>().folder + "/" + std::string(relative);
}

bool Assets::Exists(std::string_view relative) {
    std::error_code ignored;
    // With the error code, a path that can't be examined counts as absent instead of throwing.
    return std::filesystem::is_regular_file(Path(relative), ignored);
}

std::string Assets::Read(std::string_view relative) {
    const std::ifstream file(Path(relative), std::ios::binary);
    if (!file) throw FatalError("missing asset: " + Path(relative));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace engine
