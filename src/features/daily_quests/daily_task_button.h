#pragma once

#include "core/base_behaviour.h"

namespace Qelv::DailyTask {

/// The quests' home icon: it opens the quest popup, shows the time left in the day, a badge on a new day and then the
/// number of rewards waiting.
class DailyTaskButton : public _BaseBehaviour {
public:
    Ref<Button> m_button;
    Ref<Node> m_notif, m_number;
    Ref<Text> m_txtNumber, m_textTime;

    void UpdateStatus(bool isNoti, bool isHaveTaskClaim, const std::string& numberClaim);

protected:
    void Awake() override;
    void Update() override;
};

/// As large as a side icon.
DailyTaskButton& AddDailyTaskButton(NodeArg parent);

}  // namespace Qelv::DailyTask
