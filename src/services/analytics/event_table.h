#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class FieldTable;
}

namespace Qelv {

enum class RevAdType;
struct RevMilestone;

/// The analytics event table, which says by event name what each back-end does with an event. The numbers in row
/// names, as in "play_level_25", are also read out as lists of milestones, so adding a row adds a milestone.
struct AdjustAnalyticEventConfig {
    struct PlatformConfigUrl {
        std::string defaultEventUrl, marketingEventUrl, appVersion;

        void Fields(engine::FieldTable& table);
    };
    struct PlatformParam {
        /// The attribution token; without one the attribution back-end skips the event.
        std::string adjustEventId;
        bool isPushEventFirebase = false;
        /// The event's value is revenue in dollars.
        bool isAdjustRev = false;
        /// Sent once for each install, except to the social back-end.
        bool isUnique = false;

        void Fields(engine::FieldTable& table);
    };
    struct Param {
        std::string gameEvent;
        PlatformParam param;

        void Fields(engine::FieldTable& table);
    };

    PlatformConfigUrl configUrl;
    std::vector<Param> listData;

    /// Null when there is no such row.
    const Param* GetEventParam(const std::string& eventName) const;
    /// From event name to attribution token.
    std::map<std::string, std::string> GetDictEvent() const;
    /// The names of the rows whose `flag` has that value.
    std::set<std::string> NamesWhere(bool PlatformParam::*flag, bool value) const;

    /// The numbers between `prefix` and `end` (empty for the end of the name), of the names without `ignore` in them.
    std::vector<int> GetListValueEvent(const std::string& prefix, const std::string& end = {},
                                       const std::string& ignore = {}) const;
    std::vector<std::pair<int, std::string>> GetListValueEventWithEvent(const std::string& prefix,
                                                                        const std::string& end) const;
    std::vector<int> GetListPlayLevel() const { return GetListValueEvent("play_level_"); }
    std::vector<int> GetListPlayLevelFirstTime() const { return GetListValueEvent("play_level_first_time_"); }
    std::vector<int> GetListInter() const { return GetListValueEvent("inter_", "", "rev_inter"); }
    std::map<RevAdType, std::vector<int>> GetListMilestone() const;
    std::vector<RevMilestone> GetListRevAllAdCentMilestone() const;

    // Edit time only: the import tool runs these, and in the game the fetch only logs that it can't.

    /// Fills `listData` from the default sheet and then the marketing one. Unless both read, it is left as it was
    /// and the answer is false.
    bool LoadData();
    /// One sheet's rows; none when it can't be fetched or isn't rows of texts.
    static std::optional<std::vector<std::vector<std::string>>> DownloadCsvFromAuthUrl(const std::string& url);
    /// Merges one sheet: a row of the marketing sheet replaces the settings of the default row of that name.
    void UpdateData(const std::vector<std::vector<std::string>>& sheetData, bool isDefault);
    /// The trimmed cell, or an empty text past the row's end or for a missing column.
    static std::string GetValue(int index, const std::vector<std::string>& listValue);
    /// Logs the purchase rows without a product of the catalogue and the products without a row.
    void CheckIapEvent(const std::vector<std::string>& productIds) const;
    /// Logs the row name that each product of the catalogue calls for.
    static std::string GetNameAllIapPackage(const std::vector<std::string>& productIds);

    void Fields(engine::FieldTable& table);
    void Validate() const;
};

/// The milestone lists of the services hub's event table, for gameplay code. With no table they are empty.
struct AdjustController {
    static const AdjustAnalyticEventConfig& Table();
    static std::vector<int> GetListCompleteLevelFirstTime() {
        return Table().GetListValueEvent("complete_level_first_time_");
    }
    static std::vector<int> GetListTimeUseUndo() { return Table().GetListValueEvent("use_undo_"); }
    static std::vector<int> GetListTimeUseHint() { return Table().GetListValueEvent("use_hint_"); }
    static std::vector<int> GetListTimeUseShuffle() { return Table().GetListValueEvent("use_shuffle_"); }
};

}  // namespace Qelv
