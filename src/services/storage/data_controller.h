#pragma once

#include <map>
#include <memory>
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
        m_DictAutoSave[saveDataKey] = [saveDataKey, obj] { Store().SetObject(saveDataKey, obj); };
    }
    /// Loads the player's record, and what they are owed, and counts the start.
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
    void LoadOwedPayments();
    void LateUpdate() override;

    /// Null until loaded.
    std::shared_ptr<PlayerSecret> m_PlayerSecret;
    bool m_IsNeedSaveData = false;
    std::map<std::string, Action> m_DictAutoSave;
};

}  // namespace Qelv
