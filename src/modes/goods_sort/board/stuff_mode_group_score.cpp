// What drops and clears lead to: opened locks, gold, the combo and its reward.

#include <algorithm>

#include "core/core.h"
#include "core/random/random_utils.h"
#include "engine/render/sprite_renderer.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/screens/stuff_tutorial.h"
#include "modes/goods_sort/shelves/stuff_container.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

// Turns drops and finished clears into progress. A finished clear goes through OnEatScore, which
// opens locks, adds gold, raises the combo and ends in either a win or a check for the midgame
// popup. Every clear inside the time window lengthens the combo, and the tenth brings a free
// helper: OnPreEatScore announces it, RaiseCombo starts it, StartComboHelper waits for the board
// and EndComboReward gives the controls back. IsCombo10 covers the announcement and the reward,
// m_isComboBuff only the reward.
constexpr int kRewardedCombo = 10;

}  // namespace

bool StuffModeGroup::OnStuffItemDrop(StuffItem& item) {
    // Walks a copy, so a change to the shelf list during CheckEat can't upset the loop. The first
    // shelf that accepts the good ends the search.
    for (StuffContainer& shelf : std::vector(m_stuffContainers)) {
        bool isEatScore = false;
        if (!shelf.CheckEat(item, isEatScore)) continue;
        m_stuffTut->UpdateTutItemMove(isEatScore);
        return true;
    }
    return false;
}

void StuffModeGroup::OnClearFinished(StuffContainer& shelf) {
    // Lowered first, because OnEatScore takes zero to mean that no other clear is running.
    --m_runningClears;
    OnEatScore(shelf, 1, true, true, 1);
}

void StuffModeGroup::OnEatScore(Ref<IStuffContainer> itemContainerEat, float delayUpdateGold, bool checkCombo,
                                bool isAddScore, int eatTime) {
    m_stuffTut->UpdateTutEatScore(itemContainerEat);
    OpenLocks(eatTime);
    // Two sets at once earn 2 * 3 = 6 times the gold per item, or 2 times with the reward balance
    // on.
    if (isAddScore) m_goldEarn += eatTime * (Game().isHaveEndgameRewardBalance ? 1 : 3) * GoldEarnperItem();
    if (checkCombo) RaiseCombo(itemContainerEat, eatTime);
    // Must follow RaiseCombo: a reward that has just started sets m_isComboBuff, which makes this
    // call leave the announcement alone. While other clears run, one of them may still bring the
    // tenth combo.
    if (m_runningClears == 0) WithdrawComboAnnouncement();
    CheckErrorItem();
    if (delayUpdateGold <= 0) {
        ShowGoldEarn();
    } else {
        Later(delayUpdateGold, [this] { ShowGoldEarn(); });
    }
    if (HasLayersLeft()) {
        CheckPopupMidgameSegment();
    } else {
        Win();
    }
}

void StuffModeGroup::OpenLocks(int count) {
    // A reference to the member, so a shelf that is only partly opened stays the target for the
    // next clear. With two locks on it and a count of three, the first two rounds open it and the
    // third picks another locked shelf at random.
    Ref<StuffContainer>& target = m_stuffContainerLockCurrent;
    for (int lock = 0; lock < count; ++lock) {
        if (!target || !target->IsLock()) {
            std::vector<Ref<StuffContainer>> locked = m_stuffContainers;
            std::erase_if(locked, [](const StuffContainer& shelf) { return !shelf.IsLock(); });
            target = locked.empty() ? nullptr : RandomUtils::Sample(locked);
        }
        if (!target) return;
        target->RemoveLock();
        if (!target->IsLock()) target = nullptr;
    }
}

// --- Combo

bool StuffModeGroup::IsComboRewardOn() const {
    return !Game().isHaveRemoveCombo10 && (!Game().isHaveComboRocketSetting || PlayerData().isComboRocketOn);
}

void StuffModeGroup::OnPreEatScore() {
    // True at a combo of 9, when the set now being cleared would be the tenth. The header is
    // disabled already here, before the clear has finished.
    if (!IsComboRewardOn() || m_comboNumber % kRewardedCombo != kRewardedCombo - 1) return;
    ReleaseCurrentHoldingItem();
    IsCombo10 = true;
    UI().PanelHeader().SetInteractableInGame(false);
}

/// For when the tenth combo that was announced has brought no reward after all.
void StuffModeGroup::WithdrawComboAnnouncement() {
    if (!IsCombo10 || m_isComboBuff) return;
    IsCombo10 = false;
    UI().PanelHeader().SetInteractableInGame(true);
}

void StuffModeGroup::RaiseCombo(Ref<IStuffContainer> shelf, int sets) {
    // With the reward on, a combo that has reached ten stays there until its window runs out or it
    // is reset, so one run can't earn a second reward.
    if (IsComboRewardOn() && m_comboNumber >= kRewardedCombo) return;
    m_comboNumber += sets;
    MaxCombo = std::max(MaxCombo, m_comboNumber);
    std::string words;
    Sprite picture;
    m_comboTimeMax = static_cast<float>(Config().stuffModeConfig->GetComboTime(m_comboNumber, words, picture));
    m_comboTimeCurrent = m_comboTimeMax;
    if (shelf) ShowPraise(shelf->node().Position() + Vec3{0, 0.5f, 0}, words, picture);
    UI().ScreenInGameStuffMode().UpdateCombo(m_comboNumber, m_comboTimeCurrent);
    // With no goods left the reward is skipped, as OnEatScore goes on to the win.
    if (IsComboRewardOn() && m_comboNumber % kRewardedCombo == 0 && HasLayersLeft()) UseComboBuff();
}

void StuffModeGroup::ShowPraise(Vec3 position, const std::string& text, Sprite picture) {
    // The pop overshoots to about this scale before it settles at 1, and stays this far inside the view's edge.
    constexpr float kPictureWidth = 1.1f, kPeakScale = 1.2f, kEdgeMargin = 0.25f;
    Text& words = m_txt_comboWords;
    words.text = text;
    m_txt_combo->sprite = picture;
    // Scales to a fixed width and keeps the proportions: a picture of 2 by 1 becomes 1.1 by 0.55.
    // Without a picture the size is zero and the words stand alone in the centre.
    m_txt_combo->size = picture ? picture.Size() / picture.Size().x * kPictureWidth : Vec2{};

    // The picture stands before the words, and the two together stay in view.
    const Vec2 widths{m_txt_combo->size.x, words.PreferredSize().x * words.node().LocalScale().x};
    const float viewCentre = mainCamera->node().Position().x;
    const float viewHalfWidth = mainCamera->orthographicSize * mainCamera->Aspect() - kEdgeMargin;
    // How far the middle may lie from the view's centre. With a half width of 2.75 after the
    // margin and contents 2.5 wide, that is 2.75 - 1.2 * 1.25 = 1.25. The lower bound of zero
    // keeps the clamp's limits in order when the contents are wider than the view.
    const float reach = std::max(0.0f, viewHalfWidth - kPeakScale * (widths.x + widths.y) / 2);
    // Shifting each part by half the other's width centres the pair. Widths of 1.1 and 1.4 put the
    // picture from -1.25 to -0.15 and the words from there to 1.25.
    m_txt_combo->node().SetLocalPosition({-widths.y / 2, 0, 0});
    words.node().SetLocalPosition({widths.x / 2, 0, 0});
    position.x = std::clamp(position.x, viewCentre - reach, viewCentre + reach);

    // An earlier praise uses the same nodes; its fade would go on dimming the new one and its end
    // would hide it.
    tween::Kill(ID_TWEEN_TXTCOMBO());
    Node& praise = m_txt_combo->node().Parent()->SetActive(true).SetPosition(position).SetLocalScale(0.3f);
    m_txt_combo->color.a = words.color.a = 1;
    Sequence(*m_levelScope)
        .Append(tween::Scale(praise, 1, 0.3f).SetEase(Ease::OutBack, 2.5f))
        .Join(tween::MoveY(praise, position.y + 0.5f, 1))
        .Insert(0.5f, tween::Fade(*m_txt_combo, 0, 1).SetEase(Ease::InQuad))
        .Insert(0.5f, tween::Fade(words, 0, 1).SetEase(Ease::InQuad))
        .SetId(ID_TWEEN_TXTCOMBO())
        .OnComplete([&praise] { praise.SetActive(false); });
}

void StuffModeGroup::UseComboBuff() {
    Log::Info("use Combo Buff");
    ReleaseCurrentHoldingItem();
    const bool isRocket = Game().isHelperV2;
    // Held through the delay and released at the end of StartComboHelper. The rocket path takes no
    // such hold.
    if (!isRocket) BeginHelper();
    IsCombo10 = m_isComboBuff = true;
    ScreenInGameStuffMode& screen = UI().ScreenInGameStuffMode();
    UI().PanelHeader().SetInteractableInGame(false);
    screen.ShowCombo10(true);
    UI().raycast->SetEnabled(false);
    screen.SetActiveBlockAll(true);
    Later(1, [this, isRocket] { StartComboHelper(isRocket); });
}

void StuffModeGroup::StartComboHelper(bool isRocket) {
    UI().ScreenInGameStuffMode().ShowCombo10(false);
    // A helper pressed during the tenth clear goes first, or the two would pick the same goods.
    const int ownHold = isRocket ? 0 : 1;
    // The hold taken in UseComboBuff is among the running helpers, so without allowing for it the
    // hint would wait for itself forever.
    if (m_runningHelpers > ownHold || m_runningClears > 0) {
        Later(0.1f, [this, isRocket] { StartComboHelper(isRocket); });
        return;
    }
    const Action done = [this] { EndComboReward(); };
    // The reward may have been ended by Win or ResetCombo during the wait. Then no helper is used,
    // but the hold below is still released.
    if (m_isComboBuff) isRocket ? UseRocket(done) : UseHelperHint(done, false, false);
    if (!isRocket) EndHelper();
}

// Sets fixed values rather than toggling, so ResetCombo can call it with no reward running.
void StuffModeGroup::EndComboReward() {
    m_isComboBuff = IsCombo10 = false;
    ScreenInGameStuffMode& screen = UI().ScreenInGameStuffMode();
    screen.SetActiveBlockAll(false);
    screen.ShowCombo10(false);
    UI().raycast->SetEnabled(true);
    UI().PanelHeader().SetInteractableInGame(true);
}

void StuffModeGroup::ResetCombo() {
    m_comboNumber = 0;
    UI().ScreenInGameStuffMode().UpdateCombo(0, 0);
    EndComboReward();
}

// --- The shelf under a dragged good

void StuffModeGroup::UpdateGlow(const StuffItem& item) {
    HideGlow();
    // A good that overlaps two shelves lights only the first in list order.
    for (const StuffContainer& shelf : m_stuffContainers) {
        if (shelf.TakesDrops() && StuffContainer::IsIntersect(item.Collider(), shelf.m_boxCollider)) {
            CheckGlow(shelf.m_boxCollider, item);
            return;
        }
    }
}

void StuffModeGroup::CheckGlow(const BoxCollider2D& col, const StuffItem& itemTarget) {
    auto* shelf = col.node().Find<StuffContainer>();
    if (!Game().isHaveHighlight || !shelf) return;
    HideGlow();
    // Tells the shelf whether the dragged good already belongs to it.
    shelf->CheckGlow(itemTarget.ItemData->parent == shelf);
}

void StuffModeGroup::HideGlow() {
    for (StuffContainer& shelf : m_stuffContainers) shelf.ActiveGlow(false);
}

void StuffModeGroup::SpawnLuckyWheelEffect(Vec3 pos) {
    UI().PanelHeader().ShowLuckyWheelPanel();
    effects->SendWheelGood(pos, [this] {
        // The point is added in the effect's callback together with the header update, so the two
        // stay in step.
        ++LuckyWheelPointEarn;
        UI().PanelHeader().UpdateLuckyWheel();
    });
}

}  // namespace Qelv
