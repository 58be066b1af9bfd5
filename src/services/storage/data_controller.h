#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base_behaviour.h"
#include "core/config/game_config.h"
#include "core/player/level_tracking_text.h"
#include "platform/device/preference_store.h"
#include "services/interfaces/data_service.h"

namespace Qelv {

/// Loads the player's record and saves it, together with the records that features register here. A save is asked
/// for with SAVE_DATA and happens once, at the end of that frame; pausing and quitting save at once.
class DataController : public BaseController<DataController>,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventPauseApp,
                       public IEventQuitApp {
public:
    static constexpr const char* PLAYER_DATA_KEY = "PlayerData";

    std::shared_ptr<GameConfig> m_GameConfig;

    /// The stored record, or else the pooled T. Putting it in Pool and registering it for saves is up to the caller.
    template <class T>
    std::shared_ptr<T> LoadData(const std::string& saveDataKey) {
        auto stored = Store().GetObject(saveDataKey, std::shared_ptr<T>());
        return stored ? stored : Pool::Share<T>();
    }
    /// From now on every save writes this record under the key, in place of any earlier one.
    template <class T>
    void SetAutoSaveObject(const std::string& saveDataKey, std::shared_ptr<T> obj) {
        m_DictAutoSave[saveDataKey] = {
            .write = [saveDataKey, obj] { Store().SetObject(saveDataKey, obj); },
            .json = [obj] { return ToJson(*obj); },
            .copy = [obj] { return [copy = std::make_shared<const T>(*obj)] { return ToJson(*copy); }; }};
    }
    /// The keys of the player's record and of every registered one.
    std::vector<std::string> AutoSaveKeys() const;
    /// The record as it stands in memory, in its stored form; nothing for a key that isn't saved from here.
    std::optional<std::string> RecordJson(const std::string& saveDataKey) const;
    /// Loads the player's record, and what they are owed, and counts the start.
    void LoadData();
    /// Writes everything and waits for the disk.
    void SaveData();
    /// What the end of a frame does on SAVE_DATA: as SaveData, but the player's record and the features' are copied and
    /// encoded on a thread of their own and the disk is not waited for, so that a frame that saves costs little more
    /// than one that doesn't.
    void SaveBesideTheFrame();
    /// Stores the records that were being encoded, waiting for it if asked, and then writes everything in one
    /// commit beside the frame; false while it isn't ready.
    bool FinishSaveBesideTheFrame(bool wait);
    /// Erases the stored form of every registered record.
    void ClearAllAutoSaveObject();

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;

private:
    static IDataService& Store();
    void LoadOwedPayments();
    void LateUpdate() override;
    void WriteFeatureRecords();

    /// Keys and stored entries, the player's record first.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    struct Encoded {
        Entries entries;
        /// The per-level counters' text, made beside the first save of the run, for the saves after it.
        std::optional<LevelTrackingText> tracking;
    };
    std::future<Encoded> m_EncodedRecords;
    LevelTrackingText m_TrackingText;
    /// While the records are encoded, nothing is committed without them.
    std::optional<platform::PreferenceStore::HeldFlushes> m_HeldWhileEncoding;

    /// Null until loaded.
    std::shared_ptr<PlayerSecret> m_PlayerSecret;
    bool m_IsNeedSaveData = false;
    struct AutoSave {
        Action write;
        std::function<std::string()> json;
        /// A copy of the record as it stands, whose JSON can then be made on any thread.
        std::function<std::function<std::string()>()> copy;
    };
    std::map<std::string, AutoSave> m_DictAutoSave;
};

}  // namespace Qelv
