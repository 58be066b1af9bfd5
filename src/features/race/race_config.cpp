/*
 * Checks the race's tuning tables, draws the bots of a race and looks up badges and rewards by
 * place. The Validate methods establish the shapes that the lookups lean on: bot ids without gaps,
 * speed bands without gaps, five reward lists and no empty badge list. GetListBot draws ids
 * through MathHelper, which works on plain numbers from 0, so the two have to agree on what 0
 * means.
 */
#include "features/race/race_config.h"

#include <algorithm>

#include "core/core.h"
#include "core/random/random_single_object.h"

namespace Qelv::Race {
namespace {

// A race without the fast bots leaves out ids 1 and 2 and still needs four different ones, so six
// rows is the fewest that cannot run dry.
constexpr int kLeastBots = 6;
constexpr int kPlaces = 5;
/// From the second race on, a roll at or under this lets one fast bot in.
constexpr int kFastGate = 10;

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void BotData::Validate() const {
    Require(!speeds.empty(), "speeds", "needs at least one band");
    // The first level not yet covered. Bands 1-3 and 4-10 move it from 1 to 4 to 11, which is the
    // end the last check asks for; a gap or an overlap fails inside the loop.
    int next = 1;
    for (const BotSpeed& band : speeds) {
        Require(band.minLevel == next && band.maxLevel >= band.minLevel, "speeds",
                "must follow each other from level 1");
        next = band.maxLevel + 1;
    }
    Require(next == RaceSaveData::kFinish + 1, "speeds", "must end at level 10");
}

void RaceConfig::Validate() const {
    Require(std::ssize(botDatas) >= kLeastBots, "botDatas", "needs at least 6 bots");
    for (std::size_t i = 0; i < botDatas.size(); ++i) {
        Require(botDatas[i].id == static_cast<int>(i) + 1, "botDatas", "ids must run from 1 without a gap");
    }
    Require(std::ssize(lstRewards) == kPlaces, "lstRewards", "needs one list for each of the 5 places");
    Require(lstSpriteProgressSlider.size() == 2, "lstSpriteProgressSlider", "needs the player's bar and the bots'");
    Require(std::ssize(lstSpriteCandicates) >= kPlaces, "lstSpriteCandicates", "needs at least 5 avatars");
    Require(!lstSpriteRank.empty(), "lstSpriteRank", "needs at least one badge");
}

int MathHelper::GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount,
                                     const std::vector<int>& listExclude) {
    std::vector<int> listTemp;
    for (int i = 0; i < itemCount; ++i) {
        if (!Holds(listUsed, i) && !Holds(listExclude, i)) listTemp.push_back(i);
    }
    if (listTemp.empty()) Fail("No bot is left to draw");
    return listTemp.at(Random::Range(0, static_cast<int>(listTemp.size())));
}

std::vector<int> RaceConfig::GetListBot(int count) const {
    // The 0 is a placeholder: ids start at 1, while the draw counts from 0, so marking 0 as used
    // keeps it out.
    std::vector<int> used{0};
    std::vector<int> exclude;
    const int roll = Random::Range(0, 100);
    // No roll is as low as -1, so a first race always leaves out the fast bots. Later, rolls 0 to
    // 10 pass, 11 of 100.
    const int gate = count < 2 ? -1 : kFastGate;
    if (roll > gate) {
        exclude = {1, 2};
    } else {
        used.push_back(Random::Range(1, 3));
    }
    // One more than the row count makes the highest id drawable: with 6 rows and 1 and 2 excluded,
    // the draw is among 3, 4, 5 and 6.
    const int rows = static_cast<int>(botDatas.size());
    while (used.size() < kBots + 1) used.push_back(MathHelper::GetRandomIndexByList(used, rows + 1, exclude));
    used.erase(used.begin());
    return used;
}

const BotData* RaceConfig::GetBotData(int id) const {
    const auto row = std::ranges::find(botDatas, id, &BotData::id);
    return row != botDatas.end() ? &*row : nullptr;
}

std::vector<std::string> RaceConfig::GetLstSpriteCandicate() const {
    return RandomSingleObject<std::string>::GetRandomList(kPlaces, lstSpriteCandicates);
}

std::string RaceConfig::GetSpriteRank(int id) const {
    // An id past the end gets the last badge and a negative one the first; the clamp needs the
    // list to be non-empty, which Validate ensures.
    return lstSpriteRank.at(std::clamp(id, 0, static_cast<int>(lstSpriteRank.size()) - 1));
}

const std::vector<Reward>& RaceConfig::RewardsOfPlace(int place) const {
    // Place 1 reads index 0; a place under 1 gets the first list and one past the end the last.
    return lstRewards.at(std::clamp(place - 1, 0, static_cast<int>(lstRewards.size()) - 1)).rewards;
}

}  // namespace Qelv::Race
