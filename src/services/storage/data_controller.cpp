#include "services/storage/data_controller.h"

#include "core/core.h"
#include "core/player/owed_payments.h"
#include "platform/device/preference_store.h"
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
    m_PlayerSecret->ClampCounts();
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
    FinishSaveBesideTheFrame(false);
    // A request while a save is under way waits for its end.
    if (m_IsNeedSaveData && !m_EncodedRecords.valid()) SaveBesideTheFrame();
}

void DataController::BehaviourPauseApp(bool isPause) {
    if (isPause) SaveData();
}

void DataController::BehaviourQuitApp() {
    SaveData();
}

void DataController::SaveData() {
    m_IsNeedSaveData = false;
    // Whatever was being encoded is older than what is written now.
    FinishSaveBesideTheFrame(true);
    // Before the load, the pool holds a default record, which must not replace the player's save.
    if (Game().isDebugReset || !m_PlayerSecret) return;
    PlayerData().SaveLastPlayTime();
    Store().SetObject(PLAYER_DATA_KEY, PlayerData());
    WriteFeatureRecords();
    Services().SaveData();
}

void DataController::SaveBesideTheFrame() {
    platform::PreferenceStore& prefs = platform::Platform::Current().Prefs();
    auto encode = Store().EntryEncoder();
    if (!prefs.IsOnDisk() || !encode) return SaveData();
    m_IsNeedSaveData = false;
    if (Game().isDebugReset || !m_PlayerSecret) return;
    PlayerData().SaveLastPlayTime();
    // The features' records are copied here, as they stand with the player's, and encoded with it: the largest of them
    // cost more than the rest of the frame's share of a save. The player's per-level counters aren't copied but kept
    // as text, entry by entry; only the first save of a run copies them all, and makes that text beside the frame.
    std::vector<std::pair<std::string, std::function<std::string()>>> records;
    std::shared_ptr<const PlayerSecret> whole;
    if (m_TrackingText.IsReady()) {
        records.emplace_back(
            PLAYER_DATA_KEY,
            [snapshot = std::make_shared<const PlayerSecret>(PlayerData().Snapshot(
                 m_TrackingText.Freeze(PlayerData().LevelTrackingDatas, PlayerData().TrackingChangesSinceSave())))] {
                return ToJson(*snapshot);
            });
    } else {
        whole = std::make_shared<const PlayerSecret>(PlayerData().Snapshot());
        LevelTrackingText::Clear(PlayerData().TrackingChangesSinceSave());
        records.emplace_back(PLAYER_DATA_KEY, [whole] { return ToJson(*whole); });
    }
    records.emplace_back(Qelv::OwedPayments::KEY,
                         [owed = std::make_shared<const Qelv::OwedPayments>(OwedPayments())] { return ToJson(*owed); });
    for (const auto& [key, record] : m_DictAutoSave) records.emplace_back(key, record.copy());
    m_EncodedRecords = std::async(std::launch::async, [records = std::move(records), whole = std::move(whole),
                                                       encode = std::move(encode)]() mutable {
        Encoded done;
        for (const auto& [key, json] : records) done.entries.emplace_back(key, encode(json()));
        if (whole) {
            TrackingChanges all;
            done.tracking.emplace().Freeze(whole->LevelTrackingDatas, all);
        }
        // The copies go here too, not in the frame that takes the entries.
        records.clear();
        whole.reset();
        return done;
    });
    m_HeldWhileEncoding.emplace(prefs);
    Services().SaveData();
}

bool DataController::FinishSaveBesideTheFrame(bool wait) {
    if (!m_EncodedRecords.valid()) return false;
    if (!wait && m_EncodedRecords.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Encoded done = m_EncodedRecords.get();
    m_HeldWhileEncoding.reset();
    if (done.tracking && !m_TrackingText.IsReady() && m_PlayerSecret) {
        m_TrackingText.Adopt(std::move(*done.tracking), m_PlayerSecret->LevelTrackingDatas);
    }
    if (Game().isDebugReset) return true;
    for (auto& [key, entry] : done.entries) Store().SetEncoded(key, std::move(entry));
    platform::Platform::Current().Prefs().FlushInBackground();
    return true;
}

void DataController::WriteFeatureRecords() {
    Store().SetObject(Qelv::OwedPayments::KEY, OwedPayments());
    for (const auto& [key, record] : m_DictAutoSave) record.write();
}

std::vector<std::string> DataController::AutoSaveKeys() const {
    std::vector<std::string> keys{PLAYER_DATA_KEY, Qelv::OwedPayments::KEY};
    for (const auto& [key, record] : m_DictAutoSave) keys.push_back(key);
    return keys;
}

std::optional<std::string> DataController::RecordJson(const std::string& saveDataKey) const {
    if (saveDataKey == PLAYER_DATA_KEY) return m_PlayerSecret ? std::optional(ToJson(*m_PlayerSecret)) : std::nullopt;
    if (saveDataKey == Qelv::OwedPayments::KEY) return ToJson(OwedPayments());
    const auto found = m_DictAutoSave.find(saveDataKey);
    return found == m_DictAutoSave.end() ? std::nullopt : std::optional(found->second.json());
}

void DataController::ClearAllAutoSaveObject() {
    FinishSaveBesideTheFrame(true);
    for (const auto& [key, record] : m_DictAutoSave) Store().SetObject(key, std::string());
    Store().SetObject(Qelv::OwedPayments::KEY, std::string());
    Services().SaveData();
}

}  // namespace Qelv
