// The opening gesture and the three ways past the lock.

#include "core/cheats/cheat_code.h"
#include "core/cheats/daily_code.h"
#include "core/core.h"
#include "core/utils/string_helper.h"
#include "engine/base/assets.h"
#include "platform/device/http_client.h"
#include "platform/device/settings.h"
#include "platform/platform.h"
#include "services/hub/services_controller.h"
#include "services/sheets/editor_tool_helper.h"

namespace Qelv {
namespace {

// Share of the screen's width and height that counts as a corner.
constexpr float kCornerShare = 0.2f;
constexpr int kTapsWhenLocked = 8, kTapsWhenUnlocked = 3;
constexpr const char* kAllowList = "config/PrebuildData.json";
// Counted from 0, so this is the fourth column of a row.
constexpr size_t kIdColumn = 3;

using Texts = std::vector<std::string>;

// Turns unreadable JSON into an empty list with a warning, so that a broken list matches nobody
// and the password prompt still works.
template <class List>
List ReadOrEmpty(const std::string& json) {
    try {
        return FromJson<List>(json);
    } catch (const JsonError&) {
        Log::Warning("The debug panel's allow-list is unreadable");
        return {};
    }
}

// Empty while there is no services controller or no ID yet; callers treat that as unknown.
std::string AdvertisingId() {
    const auto* hub = Controllers::Find<ServicesController>();
    return hub ? hub->UserIDFA() : std::string();
}

}  // namespace

bool CheatCode::IsInActiveCorner(Vec2 screenPoint) const {
    const Vec2 share = screenPoint / Screen::Size();
    const bool isLeft = share.x < kCornerShare;
    const bool isRight = share.x > 1 - kCornerShare;
    const bool isBottom = share.y < kCornerShare;
    // The offset moves the top corners' lower edge down: with 0.3 they begin at half the height
    // instead of at 0.8. Shares grow upwards from the bottom.
    const bool isTop = share.y > 1 - kCornerShare - topOffset;
    const int corners = (isTop && isLeft ? TopLeft : 0) | (isTop && isRight ? TopRight : 0) |
                        (isBottom && isLeft ? BotLeft : 0) | (isBottom && isRight ? BotRight : 0);
    return (corners & positionActivate) != 0;
}

// Counts releases in a row inside an active corner; one elsewhere starts the count again. Three
// are enough when unlocked. When locked, the third is just another step towards eight, and each
// step before the last hides the panel.
void CheatCode::CountRelease(Vec2 screenPoint) {
    m_TestIndex = IsInActiveCorner(screenPoint) ? m_TestIndex + 1 : 0;
    if (m_TestIndex == 0) return;
    if (m_TestIndex != kTapsWhenLocked && !(m_TestIndex == kTapsWhenUnlocked && IsUnlocked())) {
        if (!IsUnlocked()) SetCheatCodeState(ShowCheatCodeState::Hide);
        return;
    }
    m_TestIndex = 0;
    auto* hub = Controllers::Find<ServicesController>();
    if (hub && !hub->IsHaveIDFA()) hub->RequestUserIdfa();
    IsUnlocked() ? SetCheatCodeState(ShowCheatCodeState::ShowCheatCode) : AskForPassword();
}

void CheatCode::AskForPassword() {
    // The prompt comes first, so that a match in the allow-list can replace it with the cheats.
    SetCheatCodeState(ShowCheatCodeState::ShowPasswordInput);
    GetIDFAList();
}

void CheatCode::GetIDFAList() {
    if (Assets::Exists(kAllowList)) OpenIfListed(ReadOrEmpty<Texts>(Assets::Read(kAllowList)));
}

Routine CheatCode::GetIDFAListTask(std::string url) {
    std::shared_ptr<const platform::HttpReply> sheet;
    try {
        const auto request = EditorToolHelper::GetWebRequestCsvFromAuthUrl(url);
        sheet = platform::Platform::Current().Http().PostJson(request.url, request.body);
    } catch (const SheetError& error) {
        Log::Error(fmt::format("GetIDFAListTask: {}", error.what()));
        co_return;
    }
    co_await GetIDFAListTask(sheet);
}

// Waits for the reply and then for this device's own ID, a frame at a time, and only then
// compares. Rows that are too short or have a blank first column are skipped.
Routine CheatCode::GetIDFAListTask(std::shared_ptr<const platform::HttpReply> sheet) {
    while (!sheet->isDone) co_await NextFrame();
    if (!sheet->Succeeded()) {
        Log::Error("GetIDFAListTask: " + sheet->error);
        co_return;
    }
    Texts advertisingIds;
    for (const Texts& row : ReadOrEmpty<std::vector<Texts>>(sheet->body)) {
        if (row.size() > kIdColumn && !StringHelper::IsBlank(row[0])) advertisingIds.push_back(row[kIdColumn]);
    }
    while (AdvertisingId().empty()) co_await NextFrame();
    OpenIfListed(advertisingIds);
}

void CheatCode::OpenIfListed(const Texts& advertisingIds) {
    const std::string own = AdvertisingId();
    // An empty own ID must not match an empty entry in the list. A panel that is already unlocked
    // opens without being listed.
    if (IsUnlocked() || (!own.empty() && std::ranges::count(advertisingIds, own) > 0)) Unlock();
}

void CheatCode::CheckPassword() {
    const std::string& secret = platform::Platform::Current().Settings().debugSecret;
    if (IsDailyCode(m_PasswordInputEditString, secret, Time::UtcNow())) Unlock();
}

void CheatCode::Unlock() {
    // Set before the state changes, so that whatever the change sets off already finds the
    // password accepted.
    m_HaveInputPassword = true;
    SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
}

}  // namespace Qelv
