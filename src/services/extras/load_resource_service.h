#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/render/sprite.h"
#include "platform/device/image_decoder.h"

namespace Qelv {

/// A baked picture, or the pixels of an image file.
using LoadedTexture = std::variant<engine::Sprite, platform::DecodedImage>;

/// Loads pictures from the game's resources.
class ILoadResourceService {
public:
    virtual ~ILoadResourceService() = default;
    /// Nothing for an empty path, a missing resource or one of another kind.
    virtual std::optional<LoadedTexture> LoadTexture(const std::string& path) const = 0;
};

/// Decodes an image file that lies among the assets.
class BinaryLoadResource final : public ILoadResourceService {
public:
    std::optional<LoadedTexture> LoadTexture(const std::string& path) const override;
};

/// Finds a baked picture by its name.
class AssetLoadResource final : public ILoadResourceService {
public:
    std::optional<LoadedTexture> LoadTexture(const std::string& path) const override;
};

}  // namespace Qelv
