#pragma once

#include "core/config/base_config.h"
#include "core/player/decoration_types.h"
#include "core/player/reward.h"

namespace Qelv {

struct DecorationReward {
    RewardType type = RewardType::Gold;
    int quantity = 0;

    void Fields(FieldTable& table);
};

/// One scene, on the first pass.
struct DecorationData {
    DecorationScene scene = DecorationScene::Beach;
    /// For each step.
    int requireHammer = 1;
    std::vector<DecorType> decors;
    std::vector<DecorationReward> rewards;

    void Fields(FieldTable& table);
    void Validate() const;
};

/// Every scene, on the later passes.
struct DecorationLoopData {
    int requireHammer = 1;
    std::vector<DecorationReward> rewards;

    void Fields(FieldTable& table);
};

/// What the decoration scenes cost and pay. `loopTime` is the number of completed passes through all scenes.
class DecorationConfig : public BaseConfig {
public:
    int levelUnlock = 9;
    /// Steps to build one object.
    int maxStep = 3;
    DecorationLoopData loopData;
    std::vector<DecorationData> data;

    int MaxDecorScene() const { return static_cast<int>(data.size()); }
    /// Hammers for one step; 1 for what has no row.
    int GetRequireHammer(DecorType type, int loopTime) const;
    int GetRequireHammer(DecorationScene scene, int loopTime) const;
    /// Hammers for one step of every object.
    int GetMaxRequireHammer(DecorationScene scene) const;
    std::vector<DecorType> GetListDecors(DecorationScene scene) const;
    /// On a later pass this draws the player's loop rewards, if there are none yet.
    std::vector<DecorationReward> GetRewards(DecorationScene scene, int loopTime) const;
    /// The same as the player gets them, with the gold scaled.
    std::vector<Reward> GetPayout(DecorationScene scene, int loopTime) const;

    void Fields(FieldTable& table);

private:
    const DecorationData* FindRow(DecorationScene scene) const;
};

}  // namespace Qelv
