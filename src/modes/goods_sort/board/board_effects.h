#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The timing of a coin on its way to the gold counter, in seconds from when it appears.
struct CoinFlight {
    float waits = 0;
    float flies = 0;
    float swellsAt = 0;
    Ease ease = Ease::InQuad;
};

/// Shows the passing effects of a level, on the board and on their way to the header, and keeps them together so
/// that they all end with the level.
class BoardEffects : public _BaseBehaviour {
public:
    Ref<Node> m_onBoard;
    Ref<SpriteRenderer> m_frost;

    /// An instance of the effect at this place in the world, for this long.
    Node& Show(const Template& effect, Vec3 position, float seconds);
    void ShowMatch(Vec3 position);
    /// The counter reads `goldShown` when the coin lands, and the level's gold a second later.
    void SendCoin(Vec3 from, const CoinFlight& flight, int goldShown);
    void SendWheelGood(Vec3 from, Action onArrived);
    /// Dims the board for this long, but for a light at this place.
    void Spotlight(Vec3 position, float seconds);
    void SetFrost(bool isFrozen);
    void Clear();

    /// The sound and the buzz of a good that leaves the board.
    static void PlayClearFeedback(int vibrationMilliseconds);

private:
    /// An instance on the UI's effect layer, over this place in the world.
    Node& ShowOverUi(const Template& effect, Vec3 position);

    Ref<Node> m_overUi;
};

}  // namespace Qelv
