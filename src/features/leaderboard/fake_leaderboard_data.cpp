/*
 * Makes, ages and ranks the rivals of the boards, and reads, checks and renumbers the settings
 * that their names and rewards come from. The init methods fill the three lists through one name
 * generator, give each rival a score and sort the list from the lowest up, so the last element
 * holds place 1. The daily steps add to those scores and sort again, and the views put the
 * player's row in by score and count places from the end. The saved times and the joined flag
 * decide which steps are due, so the order in which a season's start resets them matters.
 */
#include "features/leaderboard/fake_leaderboard_data.h"

#include "services/sheets/google_sheet_utility.h"

#include <algorithm>

#include "core/core.h"
#include "core/random/random_utils.h"
#include "core/utils/parse_number.h"
#include "core/utils/string_helper.h"

namespace Qelv::FakeLeaderboard {
namespace {

using Rows = std::vector<FakeLeaderboardUserData>;
using Constants = FakeLeaderboardConstants;

// Text of nothing but blanks gives an empty string; the early return is needed because `substr`
// throws when it starts at `npos`.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

/// The start values by the order of making, and the daily steps by place from the top.
int DrawFromBand(int k) {
    // The bands cover k 0-9, 10-49, 50-99 and 100 up, which for 199 rivals leaves 99 in the last.
    // Since the same bands serve the daily steps, the leaders gain fastest and the field spreads
    // out during a season.
    const bool v2 = Shared::Game().isHaveEndGameLeaderboardV2;
    if (k < 10) return Random::Range(6, v2 ? 16 : 13);
    if (k < 50) return Random::Range(v2 ? 4 : 3, v2 ? 9 : 8);
    if (k < 100) return Random::Range(2, v2 ? 6 : 5);
    return Random::Range(0, v2 ? 4 : 3);
}

// Lowest first. The views and places count from the end of the list, so a change to `star` must be
// followed by this sort before a place is read.
void SortByStar(Rows& rows) {
    std::ranges::stable_sort(rows, {}, &FakeLeaderboardUserData::star);
}

void SortByWinStreak(Rows& rows) {
    std::ranges::stable_sort(rows, {}, &FakeLeaderboardUserData::winStreak);
}

bool SameMonth(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

/// The all-time and win-streak views: the player goes directly below the first rival, from the bottom up, who has at
/// least as much, and a view of more than 50 loses its bottom row. The player's own row learns its place, 51 when it
/// was the row cut.
Rows ViewWithPlayer(Rows rows, FakeLeaderboardUserData& player, int FakeLeaderboardUserData::*score) {
    // With rivals at 10, 20 and 30 and the player at 20, the walk stops at the rival with 20. The
    // player goes in before that rival and gets place 3, so a tie counts for the rival here, while
    // the weekly view gives it to the player.
    auto at = rows.begin();
    while (at != rows.end() && (*at).*score < player.*score) ++at;
    // Counted before the insert, which can move the rows and leave `at` dangling.
    const int place = static_cast<int>(rows.end() - at) + 1;
    rows.insert(at, player);
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) rows[i].indexTop = count - i;
    if (count > Constants::kTopCount) rows.erase(rows.begin());
    player.indexTop = place;
    return rows;
}

}  // namespace

// --- Settings

bool LeaderboardReward::isInRank(int place) const {
    // "4-10" covers places 4 to 10 with both ends, and a single place is written "1-1". Text
    // without a dash, or with a half that doesn't parse as a number, covers no place.
    const auto dash = rank.find('-');
    if (dash == std::string::npos) return false;
    const auto first = ParseWholeText<int>(rank.substr(0, dash)), last = ParseWholeText<int>(rank.substr(dash + 1));
    return first && last && *first <= place && place <= *last;
}

void FakeLeaderboardDataConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, m_sprRanks, m_chestClose, m_chestCloseReward, m_chestOpen, eventsPictures,
                  eventsPicturesReward, nameData, rewardData, googleDocnamesDatasUrl, googleDocRewardDatasUrl);
}

namespace {

/// The game refuses the file as it would at start.
void CheckSettingsText(const std::string& text) {
    const auto settings = FromJson<FakeLeaderboardDataConfig>(text, ReadMode::Strict);
    try {
        settings.Check();
    } catch (const FatalError& error) {
        // A failed check leaves as the same error type as unreadable JSON, so a caller such as the
        // renumbering below handles both with one catch.
        throw JsonError(error.what());
    }
}

}  // namespace

SheetTable FakeLeaderboardDataConfig::NameSheet(const std::string& path) {
    return {{"FakeLeaderboardDataConfig", path, {}, CheckSettingsText}, SheetList::Of<LeaderboardNameData>("nameData")};
}

SheetTable FakeLeaderboardDataConfig::RewardSheet(const std::string& path) {
    return {{"FakeLeaderboardDataConfig", path, {}, CheckSettingsText}, SheetList::Of<LeaderboardReward>("rewardData")};
}

void FakeLeaderboardDataConfig::SetNameDatasFromGoogleDoc(const std::string& path) const {
    SheetTable table = NameSheet(path);
    GoogleSheetUtility::ParseGoogleDocToConfigAsset(
        googleDocnamesDatasUrl, table.asset, [](bool) {}, table.list);
}

void FakeLeaderboardDataConfig::SetRewardDatasFromGoogleDoc(const std::string& path) const {
    SheetTable table = RewardSheet(path);
    GoogleSheetUtility::ParseGoogleDocToConfigAsset(
        googleDocRewardDatasUrl, table.asset,
        [](bool isImported) {
            if (isImported) Log::Error("Done");
        },
        table.list);
}

// Works on the file alone and fetches no sheet. Rows stored with the indexes 5, 5 and 9 come back
// as 0, 1 and 2.
void FakeLeaderboardDataConfig::SetRewardDatasFromGoogleDoc1(const std::string& path) {
    if (!EditorToolHelper::IsEditor()) return Log::Info(EditorToolHelper::kEditTimeOnly);
    SheetTable table = RewardSheet(path);
    EditorToolHelper::Open(table.asset);
    std::vector<std::string> rows = GoogleSheetUtility::ReadList(table.asset.text, table.list);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto row = FromJson<LeaderboardReward>(rows[i], ReadMode::Stored);
        row.index = static_cast<int>(i);
        rows[i] = ToJson(row);
    }
    const std::string text = GoogleSheetUtility::WriteList(table.asset.text, table.list.member, rows,
                                                           GoogleSheetUtility::DefaultRow(table.list));
    // Checked before the asset is changed, so a refusal throws with its text and dirty mark still
    // as they were opened.
    try {
        CheckSettingsText(text);
    } catch (const JsonError& error) {
        throw SheetError(fmt::format("The game would refuse {}: {}", path, error.what()));
    }
    // Compared while the asset still holds the old text; after the next line the two would always
    // be equal.
    table.asset.isDirty = text != table.asset.text;
    table.asset.text = text;
    EditorToolHelper::SetDirtyAndSave(table.asset);
}

// An empty `rewardData` passes, and looking up a place's reward then finds none.
void FakeLeaderboardDataConfig::Check() const {
    if (nameData.empty()) throw FatalError("FakeLeaderboardDataConfig: nameData has no rows");
    if (m_sprRanks.size() < 3) throw FatalError("FakeLeaderboardDataConfig: m_sprRanks needs three badges");
    // The pictures are picked by `month % 4`, which runs from 0 to 3, so a shorter list would make
    // `at` throw in some months.
    if (eventsPictures.size() < 4 || eventsPicturesReward.size() < 4) {
        throw FatalError("FakeLeaderboardDataConfig: eventsPictures needs four months");
    }
    for (const LeaderboardReward& row : rewardData) {
        if (row.rank.find('-') == std::string::npos) {
            throw FatalError(fmt::format("FakeLeaderboardDataConfig: rewardData rank \"{}\" is no range", row.rank));
        }
    }
}

// Joins three parts from independent draws, so a list of 3 rows can give at most 27 names. When
// every try hits a taken name, the last one is returned all the same, so callers can't count on a
// unique name. Without `otherPlayers` the first draw stands.
std::string FakeLeaderboardDataConfig::GeneratorNewName(
    const std::vector<FakeLeaderboardUserData>* otherPlayers) const {
    const int rows = static_cast<int>(nameData.size());
    std::string name;
    for (int draw = 0; draw < kMaxNameDraws; ++draw) {
        // The draw is used directly as an index, so this relies on `Range` leaving out its upper
        // bound.
        name = Trimmed(nameData.at(Random::Range(0, rows)).name);
        name += Trimmed(nameData.at(Random::Range(0, rows)).mix);
        name += Trimmed(nameData.at(Random::Range(0, rows)).number);
        const bool taken =
            otherPlayers && std::ranges::any_of(*otherPlayers, [&](const auto& row) { return row.name == name; });
        if (!taken) break;
    }
    return name;
}

// The first row that covers the place wins if ranges overlap. The pointer leads into `rewardData`
// and lasts only as long as that list is left unchanged; it is null when no row covers the place.
const LeaderboardReward* FakeLeaderboardDataConfig::GetRewardByRank(int rank) const {
    const auto found = std::ranges::find_if(rewardData, [rank](const auto& row) { return row.isInRank(rank); });
    return found == rewardData.end() ? nullptr : &*found;
}

// The four entries repeat through the year: April, August and December take entry 0, while
// January, May and September take entry 1.
const EventPictures& FakeLeaderboardDataConfig::GetEventPictures(int month) const {
    return eventsPictures.at(static_cast<std::size_t>(month % 4));
}

const EventPictures& FakeLeaderboardDataConfig::GetEventPicturesReward(int month) const {
    return eventsPicturesReward.at(static_cast<std::size_t>(month % 4));
}

// An index past the end gives the last chest and a negative one the first. The empty list has to
// return earlier, as the clamp's upper bound would be -1, below its lower one. `kNone` is static
// because a reference to it is returned.
const std::string& FakeLeaderboardDataConfig::ChestOf(const std::vector<std::string>& chests, int index) const {
    static const std::string kNone;
    if (chests.empty()) return kNone;
    return chests.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(chests.size()) - 1)));
}

// --- Texts of time

int FakeLeaderboardExtenstion::WeekIndex(DateTime time) {
    // The day is made zero-based first, so day 7 stays in block 1 and day 8 opens block 2;
    // dividing the plain day would move day 7 into block 2.
    return (time.Day() - 1) / 7 + 1;
}

std::string FakeLeaderboardExtenstion::StringMonth(DateTime time) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return kMonths[std::clamp(time.Month(), 1, 12) - 1];
}

std::string FakeLeaderboardExtenstion::StringToDeadline(DateTime time, DateTime deadline) {
    const TimeSpan left = deadline - time;
    return fmt::format("{}D {:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

std::string FakeLeaderboardExtenstion::StringRemain(TimeSpan left) {
    left = std::max(left, TimeSpan{});
    if (left.TotalDays() > 1) return fmt::format("{}d {:02}h", left.Days(), left.Hours());
    if (left.TotalHours() > 1) return fmt::format("{:02}:{:02}", left.Hours(), left.Minutes());
    // Uses the total minutes, not the minutes part, because exactly one hour also ends up here and
    // reads "60:00".
    return fmt::format("{:02}:{:02}", static_cast<int>(left.TotalMinutes()), left.Seconds());
}

// --- The record

void FakeLeaderboardDataSave::Fields(FieldTable& table) {
    RECORD_FIELDS(table, isShowTut, isHaveNewEvent, isShowClaimHome, topPlayers, weeklyPlayers, topWinstreakPlayers,
                  lastTime, startTournamentTime, isJoinedTournament, hasShowedFindingUser, userData,
                  lastTimeUpdateTopPlayer, lastTimeUpdateTopWinStreakPlayer, isEditName, pictures);
}

void FakeLeaderboardProfileSave::Fields(FieldTable& table) {
    RECORD_FIELDS(table, frame);
}

FakeLeaderboardUserData FakeLeaderboardDataSave::NewPlayerRow() {
    return {.isMyUser = true, .name = "Player" + RandomUtils::RandomID(6)};
}

// Makes rows with names and avatars but no score; the caller sets the scores and sorts. `against`
// is the list whose names are avoided, and the rows of one call aren't compared with each other.
Rows FakeLeaderboardDataSave::NewRivals(int count, const Rows* against) {
    constexpr int kAvatars = 12;
    Rows rows(static_cast<std::size_t>(count));
    for (auto& row : rows) {
        row.name = ActiveSettings().GeneratorNewName(against);
        // Only a look: drawn apart from the rivals' chances.
        row.avatar = Random::Cosmetic().Range(0, kAvatars);
    }
    return rows;
}

void FakeLeaderboardDataSave::TopPlayersInit() {
    // A list of the full size is kept with its scores; one of any other size is drawn anew as a
    // whole, not topped up.
    if (topPlayers && topPlayers->size() == Constants::kTopCount) return;
    topPlayers = NewRivals(Constants::kTopCount, weeklyPlayers ? &*weeklyPlayers : nullptr);
    for (auto& row : *topPlayers) row.star = Random::Range(1845, 2057);
    SortByStar(*topPlayers);
}

// A new season replaces even a full list. The bands go by the order of making, so the first ten
// rivals made get the high starts, and the sort then puts them in order.
void FakeLeaderboardDataSave::WeeklyPlayersInit(bool isNewSeason) {
    if (weeklyPlayers && !isNewSeason && weeklyPlayers->size() == Constants::kWeeklyRivals) return;
    weeklyPlayers = NewRivals(Constants::kWeeklyRivals, topPlayers ? &*topPlayers : nullptr);
    for (int k = 0; k < Constants::kWeeklyRivals; ++k) (*weeklyPlayers)[k].star = DrawFromBand(k);
    SortByStar(*weeklyPlayers);
}

void FakeLeaderboardDataSave::TopPlayersWinStreakInit() {
    if (topWinstreakPlayers && topWinstreakPlayers->size() == Constants::kTopCount) return;
    topWinstreakPlayers = NewRivals(Constants::kTopCount, weeklyPlayers ? &*weeklyPlayers : nullptr);
    for (auto& row : *topWinstreakPlayers) row.winStreak = Random::Range(350, 600);
    SortByWinStreak(*topWinstreakPlayers);
    lastTimeUpdateTopPlayer = Time::Now();
}

void FakeLeaderboardDataSave::ResetTournamentPlayers() {
    weeklyPlayers = NewRivals(Constants::kWeeklyRivals, topPlayers ? &*topPlayers : nullptr);
    UpdateOtherPlayerScoreOffline();
    SortByStar(*weeklyPlayers);
}

// The weekly part does nothing until the player has joined, so rivals stand still before that.
void FakeLeaderboardDataSave::UpdateOtherPlayerScore(bool updateTopPlayer, bool updateWeekPlayer) {
    if (updateTopPlayer && topPlayers) UpdateTopPlayersScore();
    if (!updateWeekPlayer || !isJoinedTournament || !weeklyPlayers) return;
    Rows& rows = *weeklyPlayers;
    // Turned highest first for a moment, so that `p` is the place from the top and picks the right
    // band. The sort after the loop restores the order that the rest of the record expects, and
    // takes in rivals who overtook each other.
    std::ranges::stable_sort(rows, std::greater{}, &FakeLeaderboardUserData::star);
    for (int p = 0; p < static_cast<int>(rows.size()); ++p) rows[p].star += DrawFromBand(p);
    SortByStar(rows);
}

void FakeLeaderboardDataSave::UpdateTopPlayersScore() {
    if (!topPlayers) return;
    for (auto& row : *topPlayers) row.star += Random::Range(7, 12);
    SortByStar(*topPlayers);
}

void FakeLeaderboardDataSave::UpdateTopWinstreakPlayersScore() {
    if (!topWinstreakPlayers) return;
    for (auto& row : *topWinstreakPlayers) row.winStreak += Random::Range(0, 2);
    SortByWinStreak(*topWinstreakPlayers);
}

// Catches up on the steps that are due since `lastTime`. It doesn't move `lastTime` itself, so a
// second call would repeat the weekly steps unless `UpdateLastTime` has run in between.
void FakeLeaderboardDataSave::UpdateOtherPlayerScoreOffline() {
    if (Shared::Game().isHaveLeaderboardV3) return;
    const DateTime now = Time::Now();
    DateTime start = lastTime;
    if (!(SameMonth(lastTime, now) && now.Day() <= 28 &&
          FakeLeaderboardExtenstion::WeekIndex(lastTime) == FakeLeaderboardExtenstion::WeekIndex(now))) {
        // First day of the current seven-day block: on the 17th, 16 / 7 * 7 + 1 gives 15. Days
        // missed in earlier blocks are not made up for.
        const int day = std::clamp((now.Day() - 1) / 7 * 7 + 1, 1, DateTime::DaysInMonth(now.Year(), now.Month()));
        start = DateTime(now.Year(), now.Month(), day);
    }
    // One step at most, however long the player was away, and only during a joined season.
    if (now > lastTimeUpdateTopPlayer.AddHours(Constants::TIME_REFRESH_SCORE) && isJoinedTournament) {
        lastTimeUpdateTopPlayer = now;
        UpdateTopPlayersScore();
    }
    for (int d = start.Day(); d <= now.Day(); ++d) {
        // The day of the last visit has had its step, unless that visit fell in the hour after
        // midnight. Last seen on the 16th at 10:00 and back on the 18th, the rivals step for the
        // 17th and the 18th.
        if (d == start.Day() && start.Hour() > 0) continue;
        if (now > DateTime(now.Year(), now.Month(), d)) {
            UpdateOtherPlayerScore(false, true);
            Log::Error("Update Weekly player");
        }
    }
    // Goes by the calendar date, not by 24 hours, and doesn't need a joined season.
    if (now.Date() != lastTimeUpdateTopWinStreakPlayer.Date()) {
        lastTimeUpdateTopWinStreakPlayer = now;
        UpdateTopWinstreakPlayersScore();
    }
}

// True once per calendar day, as long as `lastTime` is moved on afterwards. The year is compared
// too, because on 1 January the day of the year is lower than on 31 December.
bool FakeLeaderboardDataSave::IsNeedUpdateScore() {
    const DateTime now = Time::Now();
    // If the clock was set back, a time in the future would hold off the steps until it came round
    // again.
    if (lastTime > now) lastTime = now;
    return lastTime.Year() <= 1 || lastTime.Year() != now.Year() || lastTime.DayOfYear() < now.DayOfYear();
}

bool FakeLeaderboardDataSave::IsNeedShowResult() const {
    if (Shared::Game().isHaveLeaderboardV3) return false;
    // Seven full days from the moment of the start, not calendar days: a season begun at 10:00 is
    // over at 10:00 a week later.
    return isJoinedTournament && startTournamentTime.AddDays(Constants::kSeasonDays) <= Time::Now();
}

bool FakeLeaderboardDataSave::isLastTimeFromOtherMonth() const {
    return lastTime.Year() >= 2 && lastTime.Month() != Time::Now().Month();
}

void FakeLeaderboardDataSave::StartNewSeason(bool updateLoginTime, bool resetTopPlayer) {
    const DateTime now = Time::Now();
    Log::Info(fmt::format("StartNewSeason {},update Time:{}", StringHelper::GetFlag(updateLoginTime), now.ToIso()));
    if (isShowTut) isHaveNewEvent = true;
    if (userData) userData->star = 0;
    weeklyPlayers.reset();
    // Runs while `lastTime` and the joined flag still belong to the old season, so the all-time
    // and win-streak lists get the steps that are due.
    ResetTournamentPlayers();
    if (resetTopPlayer) {
        topPlayers.reset();
        TopPlayersInit();
    }
    // Replaces the weekly list once more, now with starting scores from the bands. It comes after
    // the all-time list is remade, so that the names are checked against the new one.
    WeeklyPlayersInit(true);
    if (updateLoginTime) lastTime = now;
    startTournamentTime = now;
    isJoinedTournament = false;
    hasShowedFindingUser = false;
}

// `StartNewSeason` leaves the player not joined, so the flags must be set after it. Setting the
// time puts the first all-time step 24 hours off.
void FakeLeaderboardDataSave::InitSeason() {
    StartNewSeason(true, true);
    isJoinedTournament = true;
    hasShowedFindingUser = true;
    lastTimeUpdateTopPlayer = Time::Now();
}

// Must be read before `StartNewSeason`, which clears the player's stars and replaces the rivals.
// The rank is -1 when there is no weekly view, and `reward` is left for the caller to fill.
FakeLeaderboardRewardData FakeLeaderboardDataSave::GetReward() {
    return {.rewardTime = lastTime, .rank = IndexOfPlayer(), .star = userData ? userData->star : 0};
}

void FakeLeaderboardDataSave::UpdateLastTime() {
    lastTime = Time::Now();
}

// The result tells whether the board is on, not whether a star was added; with `addStar` false the
// call only asks.
bool FakeLeaderboardDataSave::AddStar(GameType /*gameType*/, bool addStar) {
    if (!Shared::Game().isHaveLeaderboard) return false;
    if (addStar && userData) {
        userData->star += 1;
        userData->hasAddedStar = true;
    }
    return true;
}

int FakeLeaderboardDataSave::AddStar(int starAdd) {
    if (!Shared::Game().isHaveLeaderboard) return 0;
    if (userData) userData->star += starAdd;
    return starAdd;
}

// The view holds pointers into the record, so numbering it also writes `index` into the saved
// rows. The pointers last until `weeklyPlayers` or `userData` is replaced.
std::optional<std::vector<FakeLeaderboardUserData*>> FakeLeaderboardDataSave::PlayersWeeklyContainPlayer() {
    if (!weeklyPlayers || weeklyPlayers->empty() || !userData) return std::nullopt;
    std::vector<FakeLeaderboardUserData*> view;
    for (auto& row : *weeklyPlayers) view.push_back(&row);
    // From the top down, the player goes directly above the first rival who has no more trophies.
    auto at = view.begin();
    // With rivals at 3, 5, 5 and 9 and the player at 5, the walk from the top passes 9 and stops
    // at the upper 5. The player lands between it and 9, at place 2. If every rival has more, `at`
    // stays at the front and the player is last.
    for (auto it = view.end(); it != view.begin(); --it) {
        if ((*(it - 1))->star <= userData->star) {
            at = it;
            break;
        }
    }
    view.insert(at, &*userData);
    const int count = static_cast<int>(view.size());
    for (int i = 0; i < count; ++i) view[i]->index = count - i;
    return view;
}

Rows FakeLeaderboardDataSave::WeeklyViewWithStars(int playerStar) const {
    if (!weeklyPlayers || weeklyPlayers->empty() || !userData) return {};
    Rows view = *weeklyPlayers;
    FakeLeaderboardUserData mine = *userData;
    mine.star = playerStar;
    // The rows are copies, so the player can't be found by address as `CurrentRank` does; this
    // mark is what tells the row apart.
    mine.isMyUser = true;
    // As in the record's own view: directly above the first rival from the top who has no more trophies.
    auto at = view.begin();
    for (auto it = view.end(); it != view.begin(); --it) {
        if ((it - 1)->star <= playerStar) {
            at = it;
            break;
        }
    }
    view.insert(at, mine);
    const int count = static_cast<int>(view.size());
    for (int i = 0; i < count; ++i) view[static_cast<std::size_t>(i)].index = count - i;
    return view;
}

// The list is passed as a copy, but the player's own row is written to: `indexTop` holds the place
// from whichever of the two views was built last.
std::optional<Rows> FakeLeaderboardDataSave::PlayersTopContainPlayer() {
    if (!topPlayers || topPlayers->empty() || !userData) return std::nullopt;
    return ViewWithPlayer(*topPlayers, *userData, &FakeLeaderboardUserData::star);
}

std::optional<Rows> FakeLeaderboardDataSave::PlayersTopWinStreakContainPlayer() {
    if (!userData || !topWinstreakPlayers || topWinstreakPlayers->empty()) return std::nullopt;
    if (topWinstreakPlayers->size() > Constants::kTopCount) topWinstreakPlayers->resize(Constants::kTopCount);
    return ViewWithPlayer(*topWinstreakPlayers, *userData, &FakeLeaderboardUserData::winStreak);
}

int FakeLeaderboardDataSave::CurrentRank() {
    const auto view = PlayersWeeklyContainPlayer();
    if (!view) throw std::logic_error("CurrentRank: no weekly view");
    // Finds the player by address, as names and scores can repeat. At position 3 of 5 rows the
    // place is 5 - 3 = 2.
    const auto mine = std::ranges::find(*view, &*userData);
    return static_cast<int>(view->size()) - static_cast<int>(mine - view->begin());
}

int FakeLeaderboardDataSave::IndexOfPlayer() {
    // Asked first because `CurrentRank` throws without a view.
    if (!PlayersWeeklyContainPlayer()) return -1;
    return CurrentRank();
}

int FakeLeaderboardDataSave::RealCurrentRank() const {
    if (!weeklyPlayers || !userData) return Constants::kWeeklyRivals + 1;
    for (int i = static_cast<int>(weeklyPlayers->size()) - 1; i >= 0; --i) {
        // The place the player would hold with one more star, ties going to the player: stopping
        // at the top rival, i = 198, gives 1. The sum is right only for a list of exactly 199
        // rows, sorted lowest first.
        if ((*weeklyPlayers)[i].star <= userData->star + 1) return Constants::kWeeklyRivals - i;
    }
    return Constants::kWeeklyRivals + 1;
}

std::vector<DateTime>& FakeLeaderboardDataSave::Pictures() {
    // Even a question creates the list, so the methods that read it can't be const.
    if (!pictures) pictures.emplace();
    return *pictures;
}

// A claim is kept as its time and matched by its block of the month: one made on the 10th answers
// for index 2, days 8 to 14.
bool FakeLeaderboardDataSave::PictureIsClaimed(int month, int year, int index) {
    return std::ranges::any_of(Pictures(), [&](DateTime time) {
        return time.Month() == month && time.Year() == year && FakeLeaderboardExtenstion::WeekIndex(time) == index;
    });
}

void FakeLeaderboardDataSave::PictureClaim(DateTime time) {
    const int week = FakeLeaderboardExtenstion::WeekIndex(time);
    // Kept from before the push, since asking afterwards would find the new claim and log it as an
    // old one.
    const bool claimed = PictureIsClaimed(time.Month(), time.Year(), week);
    if (!claimed) Pictures().push_back(time);
    Log::Error(fmt::format("{}{}-> {}/{}", claimed ? "Already Claim " : "Claim ", week, time.Month(), time.Year()));
}

}  // namespace Qelv::FakeLeaderboard
