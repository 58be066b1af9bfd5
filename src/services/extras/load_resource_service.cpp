/*
 * Turns a resource path into a picture, and gives nothing when the path leads to none.
 */
#include "services/extras/load_resource_service.h"

#include <filesystem>

#include "engine/base/assets.h"

namespace Qelv {

std::optional<LoadedTexture> BinaryLoadResource::LoadTexture(const std::string& path) const {
    std::error_code ignored;
    // With an error code the check answers false instead of throwing, and a folder is turned down
    // too.
    if (!std::filesystem::is_regular_file(engine::Assets::Path(path), ignored)) return std::nullopt;
    return platform::DecodeImage(engine::Assets::Read(path));
}

std::optional<LoadedTexture> AssetLoadResource::LoadTexture(const std::string& path) const {
    const engine::Sprite picture = engine::Sprite::Find(path);
    if (!picture) return std::nullopt;
    return picture;
}

}  // namespace Qelv
