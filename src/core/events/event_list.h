/*
 * Gives each event one constant, which senders pass to RaiseEvent and listeners compare with the
 * name they receive. The nested namespaces only group the constants in code; a prefix such as
 * "Race." reaches a listener because it is written into the text. A constant and its text can
 * differ, as GOOD_SORT_NEW_GAME and "GamePlay.START_GOOD_SORT_GAME" do, so look for both when
 * tracing an event. Texts must stay distinct, since two equal ones would be the same event to
 * every listener.
 */
#pragma once

#include <string_view>

/// The names of the game's events. Listeners compare them as exact texts.
namespace Qelv::EventList {

// The event controller gives this name no special treatment: raised, it would go to the listeners
// like any other.
inline constexpr std::string_view NONE = "NONE";
/// Has the records written at the end of this frame.
inline constexpr std::string_view SAVE_DATA = "SAVE_DATA";

namespace GamePlay {
// The compiler doesn't check the prefix against the namespace, so a new constant here needs
// "GamePlay." typed into its text if it is to follow its neighbours.
inline constexpr std::string_view APPLY_AB_TEST = "GamePlay.APPLY_AB_TEST";
inline constexpr std::string_view SPAWN_ALLY = "GamePlay.SPAWN_ALLY";
inline constexpr std::string_view SPAWN_ENEMY = "GamePlay.SPAWN_ENEMY";
// Also the beginning of NEW_GAME_BALLOON's text, so listeners must compare the whole name; a test
// for the beginning would take both.
inline constexpr std::string_view NEW_GAME = "GamePlay.NEW_GAME";
inline constexpr std::string_view REVIVE_GAME = "GamePlay.REVIVE_GAME";
inline constexpr std::string_view LEVEL_WIN = "GamePlay.LEVEL_WIN";
inline constexpr std::string_view LEVEL_LOSE = "GamePlay.LEVEL_LOSE";
inline constexpr std::string_view LEVEL_SKIP = "GamePlay.LEVEL_SKIP";
inline constexpr std::string_view END_LEVEL_ADS = "GamePlay.END_LEVEL_ADS";
inline constexpr std::string_view NEW_LEVEL_ADS = "GamePlay.NEW_LEVEL_ADS";
inline constexpr std::string_view SHOW_LEVEL_WIN = "GamePlay.SHOW_LEVEL_WIN";
// Spelled without the underscore that END_LEVEL_ADS_DAILY_CHALLENGE has between its last words.
// Code that builds or compares the raw text must keep this spelling.
inline constexpr std::string_view SHOW_LEVEL_WIN_DAILYCHALLENGE = "GamePlay.SHOW_LEVEL_WIN_DAILYCHALLENGE";
inline constexpr std::string_view SHOW_LEVEL_LOSE = "GamePlay.SHOW_LEVEL_LOSE";
inline constexpr std::string_view SHOW_SAGA_MAP = "GamePlay.SHOW_SAGA_MAP";
inline constexpr std::string_view SHOW_DECO = "GamePlay.SHOW_DECO";
/// For this and the next, p0 is the new state.
inline constexpr std::string_view ON_SOUND_SETTING = "ON_SOUND_SETTING";
inline constexpr std::string_view ON_MUSIC_SETTING = "ON_MUSIC_SETTING";
// Like the two settings events above and the slot event below, this text has no "GamePlay."
// prefix, so filtering names by that prefix would miss it.
inline constexpr std::string_view ON_CLICK_BUTTON = "ON_CLICK_BUTTON";
inline constexpr std::string_view ON_ADD_SLOT_CLICK = "ON_ADD_SLOT_CLICK";
inline constexpr std::string_view END_LEVEL_ADS_DAILY_CHALLENGE = "GamePlay.END_LEVEL_ADS_DAILY_CHALLENGE";
inline constexpr std::string_view END_GAME_GET_REWARD = "GamePlay.END_GAME_GET_REWARD";
// A separate event from ADD_GOLD_WITH_EFFECT: raising one doesn't raise the other, so a listener
// that cares about both must compare with both.
inline constexpr std::string_view ADD_GOLD = "GamePlay.ADD_GOLD";
inline constexpr std::string_view ADD_GOLD_WITH_EFFECT = "GamePlay.ADD_GOLD_WITH_EFFECT";
inline constexpr std::string_view FAKE_EFFECT_ADD_GOLD = "GamePlay.FAKE_EFFECT_ADD_GOLD";
inline constexpr std::string_view FAKE_EFFECT_ADD_STAR = "GamePlay.FAKE_EFFECT_ADD_STAR";
inline constexpr std::string_view EFFECT_CLAIM_ITEM = "GamePlay.EFFECT_CLAIM_ITEM";
inline constexpr std::string_view UPDATE_GOLD = "GamePlay.UPDATE_GOLD";
inline constexpr std::string_view UPDATE_WIN_STREAK = "GamePlay.UPDATE_WIN_STREAK";
/// p0 is the month, p1 the day.
inline constexpr std::string_view GOOD_SORT_NEW_GAME = "GamePlay.START_GOOD_SORT_GAME";
// The request and its result are two names, and the longer begins with the shorter; only an exact
// comparison keeps them apart.
inline constexpr std::string_view PURCHASE_PRODUCT = "GamePlay.PURCHASE_PRODUCT";
inline constexpr std::string_view PURCHASE_PRODUCT_RESULT = "GamePlay.PURCHASE_PRODUCT_RESULT";
inline constexpr std::string_view NEW_GAME_BALLOON = "GamePlay.NEW_GAME_BALLOON";
inline constexpr std::string_view LEVEL_WIN_BALLOON = "GamePlay.LEVEL_WIN_BALLOON";
inline constexpr std::string_view LEVEL_LOSE_BALLOON = "GamePlay.LEVEL_LOSE_BALLOON";
inline constexpr std::string_view SHOW_LEVEL_WIN_BALLOON = "GamePlay.SHOW_LEVEL_WIN_BALLOON";
inline constexpr std::string_view SHOW_LEVEL_LOSE_BALLOON = "GamePlay.SHOW_LEVEL_LOSE_BALLOON";
// The next two names extend this one, and each is delivered only under its own full text.
inline constexpr std::string_view STUFF_NEW_GAME = "GamePlay.STUFF_NEW_GAME";
inline constexpr std::string_view STUFF_NEW_GAME_FROM_STARTPOPUP = "GamePlay.STUFF_NEW_GAME_FROM_STARTPOPUP";
inline constexpr std::string_view STUFF_NEW_GAME_POPUP = "GamePlay.STUFF_NEW_GAME_POPUP";
// Not to be confused with Leaderboard::SHOW_LEADERBOARD, which has another prefix and spells the
// word without an underscore.
inline constexpr std::string_view LEADER_BOARD_POPUP = "GamePlay.LEADER_BOARD_POPUP";
/// p0 is the HelperType.
inline constexpr std::string_view SHOW_BUY_MORE_ITEM = "GamePlay.SHOW_BUY_MORE_ITEM";
inline constexpr std::string_view UPDATE_LIVES = "GamePlay.UPDATE_LIVES";
/// p0 is the chosen day.
inline constexpr std::string_view NEW_BLIND_MODE_GAME = "GamePlay.NEW_BLIND_MODE_GAME";
}  // namespace GamePlay

namespace Service {
inline constexpr std::string_view LOAD_SCENE = "Service.LOAD_SCENE";
// Events aren't stored for latecomers. A listener that was inactive, or not yet collected, when
// this was raised won't hear it afterwards, which matters for each name here that reports
// something done or loaded.
inline constexpr std::string_view INIT_DONE = "Service.INIT_DONE";
inline constexpr std::string_view LOGIN_DONE = "Service.LOGIN_DONE";
inline constexpr std::string_view FIREBASE_LOADED = "Service.FIREBASE_LOADED";
inline constexpr std::string_view FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
inline constexpr std::string_view INIT_AD_DONE = "Service.INIT_AD_DONE";
inline constexpr std::string_view INIT_IAP_DONE = "Service.INIT_IAP_DONE";
// Inactive listeners are skipped, so one that counts these events falls behind while it is
// switched off.
inline constexpr std::string_view COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
inline constexpr std::string_view REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
inline constexpr std::string_view UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
inline constexpr std::string_view SHOW_INTER_DONE = "Service.SHOW_INTER_DONE";
inline constexpr std::string_view SHOW_REWARD = "Service.SHOW_REWARD";
/// p0 counts the interstitials shown so far.
inline constexpr std::string_view PUSH_SHOW_INTER = "Service.PUSH_SHOW_INTER";
inline constexpr std::string_view ON_ADD_ANALYTIC_SAVE_DATA = "Service.ON_ADD_ANALYTIC_SAVE_DATA";
}  // namespace Service

namespace Race {
inline constexpr std::string_view UPDATE_RACE = "Race.UPDATE_RACE";
inline constexpr std::string_view START_RACE = "Race.START_RACE";
inline constexpr std::string_view SHOW_RACE = "Race.SHOW_RACE";
}  // namespace Race

namespace Leaderboard {
// This group, too, repeats its namespace's name in the text; renaming the namespace alone leaves
// the delivered names as they were.
inline constexpr std::string_view SHOW_LEADERBOARD = "Leaderboard.SHOW_LEADERBOARD";
inline constexpr std::string_view LOAD_DATA_FROM_SERVER = "Leaderboard.LOAD_DATA_FROM_SERVER";
inline constexpr std::string_view PUSH_PLAYER_DATA = "Leaderboard.PUSH_PLAYER_DATA";
}  // namespace Leaderboard

namespace DailyTask {
// The prefix keeps the text specific: a bare "UPDATE_TASK" doesn't match it.
inline constexpr std::string_view UPDATE_TASK = "DailyTask.UPDATE_TASK";
}  // namespace DailyTask

namespace Config {
/// Not an event: the names of purchase revenue events start with it.
inline constexpr std::string_view IAP_PRE_STRING = "iap_";
}  // namespace Config

}  // namespace Qelv::EventList
