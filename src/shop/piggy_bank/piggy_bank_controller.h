#pragma once

#include "core/base_behaviour.h"
#include "core/config/base_config.h"

namespace Qelv {

/// The piggy bank's tuning.
class PiggyBankConfig : public BaseConfig {
public:
    /// The bank is there once the level before this one is won.
    int unlockLevel = 9;
    int goldPiggyPerlevel = 1600;
    /// The coins from which it can be opened, and the most that it holds.
    std::vector<int> goldPiggySteps;

    int OpenFrom() const { return goldPiggySteps.at(0); }
    int Capacity() const { return goldPiggySteps.at(1); }
    float FillRatio(int coins) const { return static_cast<float>(coins) / static_cast<float>(Capacity()); }

    void Fields(FieldTable& table);
    void Validate() const;
};

/// The piggy bank, which every won level fills and a purchase pays out. Its coins are in the player's record.
class PiggyBankController : public BaseController<Qelv::PiggyBankController> {
public:
    bool IsUnlock() const;
    /// Pays out the coins and starts again from nothing.
    void ResetProcess();
};

}  // namespace Qelv
