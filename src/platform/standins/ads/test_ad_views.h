#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

/// The banner's height in density-independent points.
inline constexpr float kBannerPoints = 50;

/// The stand-in network's interstitial or rewarded ad, on a camera of its own above the whole game. Game time stands
/// still while it shows, so it moves only when it is told the time.
class FullScreenAdView : public engine::Component {
public:
    struct Options {
        /// Any number; the made-up products take turns.
        int creative = 0;
        float seconds = 0;
        /// A rewarded ad can be closed from the start, an interstitial only when its time is up.
        bool isRewarded = false;
        engine::Action onClose;
    };

    static FullScreenAdView& Create(Options options);
    explicit FullScreenAdView(Options options) : m_Options(std::move(options)) {}

    void SetElapsed(double seconds);
    bool IsFinished() const { return m_IsFinished; }

private:
    void BuildCreative(engine::Node& canvas);
    void BuildControls(engine::Node& canvas);

    Options m_Options;
    bool m_IsFinished = false;
    engine::Ref<engine::Node> m_Rays, m_Picture, m_Progress, m_CloseButton;
    engine::Ref<engine::Text> m_Status;
};

/// The stand-in network's banner, on a camera of its own above the game's UI.
class BannerAdView : public engine::Component {
public:
    static BannerAdView& Create(engine::Action onClick);

    void Arrange(bool isAtTop, engine::Color background);

private:
    engine::Ref<engine::Image> m_Strip;
};

}  // namespace platform
