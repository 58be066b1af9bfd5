#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace engine {

/// A keyframed animation of named parts, which are nodes below the player's.
struct Clip {
    /// X, Y and Angle are added to the part's resting pose; the scales and Alpha multiply it.
    enum class Channel { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha };
    struct Track {
        /// A node name; empty for the player's own node.
        std::string part;
        Channel channel = Channel::Y;
        Curve curve;
    };

    float duration = 1;
    std::vector<Track> tracks;
};

/// Plays clips on a figure made of picture parts: mascots, chests, ambient motion. It runs while its node is active.
class ClipPlayer : public Component {
public:
    /// The pictures that a skin gives to parts.
    using Skin = std::map<std::string, Sprite>;

    std::map<std::string, Clip> clips;
    std::map<std::string, Skin> skins;
    /// Looped from its start whenever the player is enabled, when not empty.
    std::string playOnEnable;
    float timeScale = 1;

    /// Starts from the resting pose; an unknown name throws. `onComplete` runs at the end of each pass.
    void Play(const std::string& clip, bool loop = false, Action onComplete = {});
    /// Back to the resting pose.
    void Stop();
    const std::string& Current() const { return m_Current; }
    void SetSkin(const std::string& skin);
    /// Swaps the picture of one part.
    void SetSlot(const std::string& part, Sprite sprite);

protected:
    void OnEnable() override;

private:
    struct Part {
        Ref<Node> node;
        Vec2 position{};
        Vec3 scale{1};
        float angle = 0, alpha = 1;
    };

    void Update() override;
    Part& PartNamed(const std::string& name);
    void Apply();
    void Rest(const std::string& name, const Part& part) const;

    std::map<std::string, Part> m_Parts;
    std::string m_Current;
    Action m_OnComplete;
    float m_Time = 0;
    bool m_IsLooping = false;
    bool m_IsPlaying = false;
};

}  // namespace engine
