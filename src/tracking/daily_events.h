/*
 * Declares the daily reports as structs that senders fill in and push. Where the keys equal the
 * members' names, EVENT_FIELDS writes the Build; where a key is spelled differently or a value is
 * looked up or worked out, Build is defined separately. Members left unset are still sent, with
 * their default values.
 */
#pragma once

#include "core/state/game_enums.h"
#include "tracking/event_begin.h"

/// The daily challenge, rewards and quests, the lucky wheel and the albums.
namespace Qelv::TrackingEvent {

// clang-format off
// The daily challenge
struct ClickBtnDaily { EVENT_FIELDS(Level, "click_btn_daily") };
// Has no fields: the outcome, the time and the level's id are read when it is built, so the
// challenge must still be the level in play.
struct ResultDailyChallenges { AnalyticEvent Build() const; };
struct CloseDailyChallenges { AnalyticEvent Build() const; };
// The members' names differ from their keys, challengeId going out as "challenge_id", so
// EVENT_FIELDS wouldn't do here.
struct DailyChallengePlay {
    std::string challengeId; int completedDays = 0; bool isOldDay = false; std::string price;
    AnalyticEvent Build() const;
};
struct DailyChallengeGameOver {
    // The ints follow one another, so a braced list in the wrong order compiles and sends values
    // under the wrong keys.
    std::string challengeId; bool result = false; int loseType = 0; int completePercentage = 0; int time = 0;
    int timeIngame = 0; int currentGold = 0; int completedDays = 0;
    AnalyticEvent Build() const;
};
struct DailyChallengeRA { std::string challengeId; std::string position; AnalyticEvent Build() const; };
struct DailyChallengeFA { std::string challengeId; std::string position; AnalyticEvent Build() const; };
// The sender passes the enum, and Build turns it into the number that is reported.
struct DailyChallangeRAHelper { std::string challengeId; HelperType helperType{}; AnalyticEvent Build() const; };

// Daily rewards and quests
struct DailyRewardOpen { EVENT_FIELDS(Level, "daily_reward_open") };
struct DailyRewardClaim {
    // The key is "is_RA", capitals included, while luckywheel_reward sends "is_ra". Keys are taken
    // letter for letter from the members.
    bool is_RA = false; bool is_x2 = false; std::string tracking_id;
    EVENT_FIELDS(Level, "daily_reward_claim", is_RA, is_x2, tracking_id)
};
struct DailyRewardV2Claim { bool is_RA = false; std::string tracking_id; EVENT_FIELDS(Level, "daily_rewardv2_claim", is_RA, tracking_id) };
struct dailyquest_generate {
    // All four ids are sent each time, so a day with fewer quests reports empty strings for the
    // rest.
    std::string quest_id1; std::string quest_id2; std::string quest_id3; std::string quest_id4;
    EVENT_FIELDS(Level, "dailyquest_generate", quest_id1, quest_id2, quest_id3, quest_id4)
};
struct dailyquest_quest_complete { std::string quest_id; int level_count = 0; EVENT_FIELDS(Level, "dailyquest_quest_complete", quest_id, level_count) };
struct dailyquest_all_complete { bool is_x2 = false; int complete_count = 0; EVENT_FIELDS(Level, "dailyquest_all_complete", is_x2, complete_count) };

// The lucky wheel and the albums
struct luckywheel_reward { bool is_ra = false; std::string reward; EVENT_FIELDS(Level, "luckywheel_reward", is_ra, reward) };
struct collection_claim { std::string action; std::string card_id; EVENT_FIELDS(Level, "collection_claim", action, card_id) };
struct collection_album_complete { int album = 0; bool isra = false; EVENT_FIELDS(Level, "collection_album_complete", album, isra) };

// Nothing sends these
struct ClickBtnPlayDaily { AnalyticEvent Build() const; };
struct LuckyWheelOpen { EVENT_FIELDS(Level, "lw_open") };
// Only the level is passed in; is_ra follows from it in Build.
struct LuckyWheelSpin { int _wheelLevel = 0; AnalyticEvent Build() const; };
struct LuckyWheelClaim {
    int _wheelLevel = 0; std::string _rewardName; int _rewardQuantity = 0; int _rewardTotal = 0;
    AnalyticEvent Build() const;
};
// The pack's contents aren't fields: Build has the quantities written in, so a change to the pack
// has to be made there too.
struct LuckyWheelClaimPack { int _wheelLevel = 0; AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
