#pragma once

#include "core/state/game_enums.h"
#include "tracking/analytic_event.h"

/// The daily challenge, rewards and quests, the lucky wheel and the albums.
namespace Qelv::TrackingEvent {

// clang-format off
// The daily challenge
struct ClickBtnDaily { AnalyticEvent Build() const; };
struct ResultDailyChallenges { AnalyticEvent Build() const; };
struct CloseDailyChallenges { AnalyticEvent Build() const; };
struct DailyChallengePlay {
    std::string challengeId; int completedDays = 0; bool isOldDay = false; std::string price;
    AnalyticEvent Build() const;
};
struct DailyChallengeGameOver {
    std::string challengeId; bool result = false; int loseType = 0; int completePercentage = 0; int time = 0;
    int timeIngame = 0; int currentGold = 0; int completedDays = 0;
    AnalyticEvent Build() const;
};
struct DailyChallengeRA { std::string challengeId; std::string position; AnalyticEvent Build() const; };
struct DailyChallengeFA { std::string challengeId; std::string position; AnalyticEvent Build() const; };
struct DailyChallangeRAHelper { std::string challengeId; HelperType helperType{}; AnalyticEvent Build() const; };

// Daily rewards and quests
struct DailyRewardOpen { AnalyticEvent Build() const; };
struct DailyRewardClaim {
    bool is_RA = false; bool is_x2 = false; std::string tracking_id;
    AnalyticEvent Build() const;
};
struct DailyRewardV2Claim { bool is_RA = false; std::string tracking_id; AnalyticEvent Build() const; };
struct dailyquest_generate {
    std::string quest_id1; std::string quest_id2; std::string quest_id3; std::string quest_id4;
    AnalyticEvent Build() const;
};
struct dailyquest_quest_complete { std::string quest_id; int level_count = 0; AnalyticEvent Build() const; };
struct dailyquest_all_complete { bool is_x2 = false; int complete_count = 0; AnalyticEvent Build() const; };

// The lucky wheel and the albums
struct luckywheel_reward { bool is_ra = false; std::string reward; AnalyticEvent Build() const; };
struct collection_claim { std::string action; std::string card_id; AnalyticEvent Build() const; };
struct collection_album_complete { int album = 0; bool isra = false; AnalyticEvent Build() const; };

// Nothing sends these
struct ClickBtnPlayDaily { AnalyticEvent Build() const; };
struct LuckyWheelOpen { AnalyticEvent Build() const; };
struct LuckyWheelSpin { int _wheelLevel = 0; AnalyticEvent Build() const; };
struct LuckyWheelClaim {
    int _wheelLevel = 0; std::string _rewardName; int _rewardQuantity = 0; int _rewardTotal = 0;
    AnalyticEvent Build() const;
};
struct LuckyWheelClaimPack { int _wheelLevel = 0; AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
