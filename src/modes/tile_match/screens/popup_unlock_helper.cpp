/*
 * Fills one popup with the words and picture of whichever helper was unlocked, and looks up the
 * helper buttons on the level screen. A claim flies the picture to the matching button; only when
 * the flight is complete does the popup hide and run the caller's callback.
 */
#include "modes/tile_match/screens/popup_unlock_helper.h"

#include "core/core.h"
#include "core/state/game_enums.h"
#include "engine/canvas/image.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

struct HelperWords {
    HelperType type;
    std::string_view picture;
    std::string_view name;
    std::string_view content;
};

constexpr HelperWords kHelpers[] = {
    {HelperType::Undo, "helper_undo", "Undo", "Takes the last tile back out of the tray."},
    {HelperType::Shuffle, "helper_shuffle", "Shuffle", "Mixes up the tiles left on the board."},
    {HelperType::Hint, "helper_bulb", "Hint", "Clears three matching tiles for you."},
    {HelperType::ReturnTiles, "helper_return", "Return tiles", "Lifts three tiles out of the tray to make room."},
};

const HelperWords& WordsOf(HelperType type) {
    const auto found = std::ranges::find(kHelpers, type, &HelperWords::type);
    // A type missing from the table gets the first entry, Undo, just as Target falls back to the
    // undo button.
    return found != std::end(kHelpers) ? *found : kHelpers[0];
}

}  // namespace

void PopupUnlockHelper::Awake() {
    BasePopup::Awake();
    SetEvent(buttonClaim, [this] { OnClaim(); });
}

void PopupUnlockHelper::Show(HelperType helperType, Action onClaimDone) {
    BasePopup::Show();
    _onClaimDone = std::move(onClaimDone);
    hasClaimed = false;
    _type = helperType;
    const HelperWords& words = WordsOf(helperType);
    m_imgItem->sprite = Sprite(words.picture);
    txtName->text = std::string(words.name);
    txtContent->text = std::string(words.content);
    // Each showing starts from the middle at full size, wherever the last claim left the picture.
    tween::KillTarget(m_imgItem->node());
    m_imgItem->node().SetAnchoredPosition(ORIGINAL_POS).SetLocalScale(1);
    // Without a level screen the earlier targets stay, and if there is none the picture flies to
    // the world's origin.
    if (const auto* screen = Pool::Find<ScreenInGame>()) {
        undoPos = screen->btnUndoState->node();
        shufflePos = screen->btnShuffleState->node();
        hintPos = screen->btnHintState->node();
        returnTilesPos = screen->btnTileReturnState->node();
    }
}

Ref<Node> PopupUnlockHelper::Target() const {
    switch (_type) {
        case HelperType::Shuffle:
            return shufflePos;
        case HelperType::Hint:
            return hintPos;
        case HelperType::ReturnTiles:
            return returnTilesPos;
        default:
            return undoPos;
    }
}

void PopupUnlockHelper::OnClaim() {
    // Later taps are ignored, as a second flight would pull at the same picture.
    if (std::exchange(hasClaimed, true)) return;
    Node& icon = m_imgItem->node();
    const Ref<Node> target = Target();
    const Vec3 end = target ? target->Position() : Vec3{};
    const Vec3 away = icon.Position() - end;
    const float distance = glm::length(away);
    // A picture already on its target has no direction, and dividing by zero would put NaN into
    // its position.
    const Vec3 d = distance > 1e-5f ? away / distance : Vec3{};
    // A short swing away from the button, then down to it at half size.
    const Sequence flight(icon);
    // With the picture at (0, 0) and the button at (3, -4), d is (-0.6, 0.8) and the swing goes to
    // (-0.72, 0.96).
    flight.Append(tween::Move(icon, {d.x * 1.2f, d.y * 1.2f, 0}, MOVE_DURATION_1));
    flight.AppendInterval(0.1f);
    flight.Append(tween::Move(icon, end, MOVE_DURATION_2));
    // Joined to the move before it, so shrinking and falling end together, 0.65 seconds after the
    // claim.
    flight.Join(tween::Scale(icon, 0.5f, MOVE_DURATION_2));
    flight.OnComplete([this] {
        Hide();
        // Emptied before it runs, so it is called once, and a callback that shows this popup again
        // keeps the new one it sets.
        if (_onClaimDone) std::exchange(_onClaimDone, {})();
    });
}

}  // namespace Qelv
