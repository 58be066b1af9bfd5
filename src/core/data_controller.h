#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/base_behaviour.h"
#include "core/config/game_config.h"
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
        m_DictAutoSave[saveDataKey] = {.write = [saveDataKey, obj] { Store().SetObject(saveDataKey, obj); },
                                       .json = [obj] { return ToJson(*obj); }};
    }
    /// The keys of the player's record and of every registered one.
    std::vector<std::string> AutoSaveKeys() const;
    /// The record as it stands in memory, in its stored form; nothing for a key that isn't saved from here.
    std::optional<std::string> RecordJson(const std::string& saveDataKey) const;
    /// Loads the player's record and counts the start.
    void LoadData();
    void SaveData();
    /// Erases the stored form of every registered record.
    void ClearAllAutoSaveObject();

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;

private:
    static IDataService& Store();
    void LateUpdate() override;

    /// Null until loaded.
    std::shared_ptr<PlayerSecret> m_PlayerSecret;
    bool m_IsNeedSaveData = false;
    struct AutoSave {
        Action write;
        std::function<std::string()> json;
    };
    std::map<std::string, AutoSave> m_DictAutoSave;
};

}  // namespace Qelv
