/*
 * Polls the storage notices and the preference store every frame and turns what they report into a
 * queue of messages. The same Update then passes at most one of them to the toast, and keeps it in
 * the list of those told.
 */
#include "ui/framework/save_watch.h"

#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "services/storage/storage_notices.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void SaveWatchController::Awake() {
    // A save that fails under a full-screen ad is retried there too.
    runsWhileFrozen = true;
    const platform::PreferenceStore& prefs = platform::Platform::Current().Prefs();
    if (prefs.IsRestoredFromBackup()) {
        // Only the file name is shown: in "a/b" the slash is at 1, so the text starts at 2.
        // Without a slash, npos + 1 wraps to 0 and the whole string stays.
        const std::string& copy = prefs.DamagedCopy();
        TellWhenSeen(
            "Your saved game was damaged, so it was put back as it was when the game last started. The damaged file "
            "is kept in the data folder as " +
            copy.substr(copy.rfind('/') + 1) + ".");
    }
}

void SaveWatchController::Update() {
    if (std::string found = StorageNotices::Current().TakeMessage(); !found.empty()) TellWhenSeen(std::move(found));
    WatchWrites();

    // Only once a screen shows, and one message at a time, so that none takes the place of another unread.
    auto* toasts = Pool::Find<ToastGroup>();
    auto* ui = Pool::Find<UIGroup>();
    if (m_Waiting.empty() || !toasts || !ui || ui->CountScreenShowing() == 0 || toasts->Notify().IsShowing()) return;
    toasts->Notify().Tell(m_Waiting.front());
    // Moved only after Tell has read it, and before pop_front destroys it.
    m_Told.push_back(std::move(m_Waiting.front()));
    m_Waiting.pop_front();
}

void SaveWatchController::WatchWrites() {
    platform::PreferenceStore& prefs = platform::Platform::Current().Prefs();
    if (prefs.FailureReason().empty()) {
        if (m_IsFailing) TellWhenSeen("Your game is saved again.");
        m_IsFailing = false;
        return;
    }
    // The flag lets a lasting failure be told once, not every frame.
    if (!m_IsFailing) {
        TellWhenSeen("Your game cannot be saved: " + prefs.FailureReason() +
                     ". Keep the game open: nothing is lost, and it keeps trying.");
        m_IsFailing = true;
        m_RetryIn = kRetrySeconds;
    }
    // Unscaled time keeps the retries coming while the game's time is slowed or stopped.
    m_RetryIn -= Time::UnscaledDelta();
    if (m_RetryIn > 0) return;
    m_RetryIn = kRetrySeconds;
    prefs.Flush();
}

void SaveWatchController::TellWhenSeen(std::string message) {
    m_Waiting.push_back(std::move(message));
}

}  // namespace Qelv
