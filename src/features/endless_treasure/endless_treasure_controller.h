#pragma once

#include "features/endless_treasure/endless_treasure_config.h"
#include "features/endless_treasure/endless_treasure_data_save.h"
#include "services/modules/base_game_module_home_button.h"

namespace Qelv {

class EndlessTreasureHomeButton;

/// The endless treasure: a chain of steps, some free and some sold, taken strictly in order. It runs for seven days
/// from the first opening of its popup, ends early at its last step, and comes back three won levels later.
/// Whatever a step pays is in the record in the same save that moves the chain on.
class EndlessTreasureController : public BaseGameModuleController<EndlessTreaseDataSave, EndlessTreasureConfig>,
                                  public IEventAwake,
                                  public IEventUpdate {
public:
    /// Hours that a chain runs.
    static constexpr int TIME_DEADLINE = 168;
    static constexpr const char* kPosition = "endlesstreasure";

    void LocateController() override { Controllers::Add(this); }
    std::string KEY_DATA_SAVE() const override { return "EndlessTreasureController.DATA_SAVE"; }
    std::string KEY_PATH_CONFIG() const override { return "Config/EndlessTreasureConfig"; }
    BaseGameModuleHomeButton<EndlessTreaseDataSave, EndlessTreasureConfig>* homeButton() override;
    void UpdateHomeUI() override;
    std::string GetDeadlineTime() override;
    bool IsActive() const override { return true; }

    /// Offered, or running: the flag is on, the best level is high enough and no wait is left.
    bool IsUnlock();
    bool IsRunning() { return DataSave().isOpen; }
    DateTime EndTime() { return DataSave().timeStart.AddHours(TIME_DEADLINE); }
    /// The step to take now, or null once every step is taken.
    const EndlessTreasureData* CurrentRow();

    void BehaviourAwake() override;
    void BehaviourUpdate(float deltaTime) override;

    /// Each won goods-sort level: counts down the wait after a chain.
    void OnWinGame();
    /// Records the last pack bought.
    void OnInappDone(const InappProduct& product);
    /// A bought pack: when it is the step to take now, pays it and moves the chain on, in the purchase's save, and
    /// lets an open popup play the take. True when it paid.
    bool ClaimFromPurchase(const std::string& id);
    /// Pays a step that isn't a chest at once and moves the chain on, in one save.
    void PayAndAdvance(const EndlessTreasureData& row, bool isIAP);
    /// Moves the chain past the current step, whose rewards are in the record; the caller saves.
    void Advance();
};

/// The home screen's button of the endless treasure, with the time left on it.
class EndlessTreasureHomeButton : public BaseGameModuleHomeButton<EndlessTreaseDataSave, EndlessTreasureConfig> {
public:
    BaseGameModuleController<EndlessTreaseDataSave, EndlessTreasureConfig>* Controller() override;
    bool IsUnlock() override;

protected:
    void Awake() override;
};

/// A line of text that counts the days and hours to an end, checked as often as its last unit changes.
class EndlessTreasureTimesCountdown : public _BaseBehaviour {
public:
    static constexpr int kTileLevelShown = 28;

    Ref<Text> txtCountdown;
    std::string prefix;
    TimeSpan m_TimeLeft;
    std::string m_TweenID;

    /// Once a second at the most.
    static float RepeatSeconds(TimeSpan left);
    void Recount();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScheduleNext();
};

EndlessTreasureHomeButton& AddEndlessTreasureHomeButton(NodeArg parent);

}  // namespace Qelv
