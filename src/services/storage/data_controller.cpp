#include "services/storage/data_controller.h"

#include "core/core.h"
#include "core/player/owed_payments.h"
#include "platform/platform.h"
#include "services/hub/services_controller.h"

namespace Qelv {

IDataService& DataController::Store() {
    return Services().DataSecure();
}

void DataController::BehaviourAwake() {
    // A loss asks for its save and opens an interstitial in the same frame; the save must not wait for the ad's end.
    runsWhileFrozen = true;
    Pool::Set(m_GameConfig);
    Pool::Get<Qelv::Game>();
    LoadData();
}

void DataController::BehaviourStart() {
    RaiseEvent(EventList::NONE);
}

void DataController::LoadData() {
    m_PlayerSecret = LoadData<PlayerSecret>(PLAYER_DATA_KEY);
    Pool::Set(m_PlayerSecret);
    LoadOwedPayments();
    ++m_PlayerSecret->session;
    m_PlayerSecret->AfterInit();
    m_PlayerSecret->lastVersion = platform::Platform::Version();
    Log::Info("Application.version " + platform::Platform::Version());
}

void DataController::LoadOwedPayments() {
    using Owed = Qelv::OwedPayments;
    if (Store().HasKey(Owed::KEY)) return Pool::Set(LoadData<Owed>(Owed::KEY));
    // Older saves kept the unpaid scene inside the player's record. A record that can't be read owes nothing here:
    // its own load has dealt with it.
    auto owed = std::make_shared<Owed>();
    try {
        ReadJson(Store().GetString(PLAYER_DATA_KEY, "{}"), *owed);
    } catch (const JsonError&) {
        owed = std::make_shared<Owed>();
    }
    Pool::Set(owed);
}

void DataController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::SAVE_DATA) m_IsNeedSaveData = true;
}

void DataController::LateUpdate() {
    if (m_IsNeedSaveData) SaveData();
}

void DataController::BehaviourPauseApp(bool isPause) {
    if (isPause) SaveData();
}

void DataController::BehaviourQuitApp() {
    SaveData();
}

void DataController::SaveData() {
    m_IsNeedSaveData = false;
    // Before the load, the pool holds a default record, which must not replace the player's save.
    if (Game().isDebugReset || !m_PlayerSecret) return;
    PlayerData().SaveLastPlayTime();
    Store().SetObject(PLAYER_DATA_KEY, PlayerData());
    Store().SetObject(Qelv::OwedPayments::KEY, OwedPayments());
    for (const auto& [key, write] : m_DictAutoSave) write();
    Services().SaveData();
}

void DataController::ClearAllAutoSaveObject() {
    for (const auto& [key, write] : m_DictAutoSave) Store().SetObject(key, std::string());
    Store().SetObject(Qelv::OwedPayments::KEY, std::string());
    Services().SaveData();
}

}  // namespace Qelv
