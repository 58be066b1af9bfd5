/*
 * Shows the next steps of the chain on a path and plays the taking of the first. A tap on a free
 * step pays it or opens its chest, while a tap on a sold one only starts the purchase, and the
 * controller calls ClaimFromIAP once that is paid. Both ways end in Taken, whose callback has the
 * popup shift the path and unlock the next view. The active list holds the views still on the
 * path, its front being the one to take; the other list also keeps a taken view until its
 * animation ends. The record does not wait for the animations, so a rebuild from it is possible at
 * any moment.
 */
#include "features/endless_treasure/popup_endless_treasure.h"

#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/input/input.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "flow/rewards/popup_get_reward.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "tracking/contest_events.h"
#include "ui/framework/ui_group.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

EndlessTreasureController& Controller() {
    return Controllers::Get<Qelv::EndlessTreasureController>();
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too, since nothing other than white space is found in it.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void ShowReward(RewardItem& view, const Reward& reward) {
    const bool isGold = reward.type == RewardType::Gold;
    view.SetActive(true);
    view.SetReward(reward.type, reward.quantity, true, isGold, isGold ? 1.3f : 1);
}

}  // namespace

// --- One step

void EndlessTreasureItem::Awake() {
    // The reward views are built hidden, so the search has to include inactive ones.
    m_rewards = panelRewawrdParents->FindAllBelow<RewardItem>(Search::IncludeInactive);
    m_rewardsTooltip = panelRewawrdTooltipParents->FindAllBelow<RewardItem>(Search::IncludeInactive);
    btnGrantReward->onClick.Add(*this, [this] { OnTakeClick(); });
    for (const Ref<Button>& tip : btnShowTip) {
        tip->onClick.Add(*this, [this] {
            panelTooltip->SetActive(!panelTooltip->ActiveSelf());
            isTipJustToggled = true;
        });
    }
}

bool EndlessTreasureItem::IsLocked() const {
    // The lock picture is the only lock state. During the fade in TweenUnlockable it is still
    // active, so a tap is refused until the fade ends.
    return imgLock->ActiveSelf();
}

// Fills the view from one row, or hides it when that can't be done. With 10 rows and a path
// starting at 7, the views for 7, 8 and 9 show and those for 10, 11 and 12 hide. LoadArrow and
// OnGrantReward rely on this, taking an inactive view to mean that there is no step.
void EndlessTreasureItem::SetData(int chainIndex) {
    // Active before the price routine starts, because that routine runs only while the node is
    // active.
    node().SetActive(true);
    imgIconCheck->SetActive(false);
    index = chainIndex;
    const EndlessTreasureConfig& config = Controller().DataConfig();
    try {
        // The member EndlessTreasureData hides the type of the same name inside this class, so the
        // type is written with its namespace.
        const Qelv::EndlessTreasureData* row = config.Row(chainIndex);
        if (!row) throw std::out_of_range(fmt::format("no step {} in the chain", chainIndex));
        EndlessTreasureData = *row;
        panel->sprite = config.rewardPanel.at(0);
        if (row->isIAP) {
            // The table's price stands until the store gives a localized one.
            txtPrice->text = fmt::format("{} $", row->inappPrice);
            StartRoutine(FetchStorePrice(row->inappID));
        } else {
            txtPrice->text = "FREE";
        }
        ShowRewards();
        panelRewardNormal->SetActive(!row->isChest);
        panelRewardChest->SetActive(row->isChest);
        panelTooltip->SetActive(false);
    } catch (const std::exception& failure) {
        // A missing row and a failure halfway through filling end alike: no data, so that
        // OnTakeClick refuses the view, and nothing on screen.
        EndlessTreasureData.reset();
        node().SetActive(false);
    }
}

// Needs the view lists that Awake collects. A row with more rewards than there are views makes
// at() throw, and SetData then hides the whole step.
void EndlessTreasureItem::ShowRewards() {
    for (RewardItem& view : m_rewards) view.SetActive(false);
    for (RewardItem& view : m_rewardsTooltip) view.SetActive(false);
    const auto& rewards = EndlessTreasureData->rewards;
    // Four side by side need a little less room each.
    panelRewawrdParents->SetLocalScale(rewards.size() > 3 ? 0.8f : 1);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        ShowReward(m_rewards.at(i), rewards[i]);
        ShowReward(m_rewardsTooltip.at(i), rewards[i]);
    }
}

// The id is taken by value because the routine outlives the call that starts it. It asks once a
// second until the store has a price that isn't blank, or the view goes inactive.
Routine EndlessTreasureItem::FetchStorePrice(std::string id) {
    while (node().ActiveInHierarchy()) {
        const auto price = Services().IAP().GetLocalizePrice(id, true);
        if (price && !IsBlank(price->LocalPriceWithSymbol)) {
            txtPrice->text = price->LocalPriceWithSymbol;
            co_return;
        }
        co_await Seconds(1);
    }
}

void EndlessTreasureItem::SetSpriteActive(bool isActive) {
    const auto& sprites = Controller().DataConfig().rewardPanel;
    // The remainder lets a table with a single panel sprite serve both states: 1 % 1 is 0, while
    // with two sprites 1 % 2 is 1. The list must not be empty.
    panel->sprite = sprites.at((isActive ? 1 : 0) % sprites.size());
}

void EndlessTreasureItem::IsUnlockable(bool isUnlockable) {
    imgLock->SetActive(!isUnlockable);
    // TweenUnlockable fades the lock to 0, so its alpha is restored here or a view locked again
    // would show no lock.
    imgLock->Get<Image>().color.a = 1;
    btnGrantReward->interactable = isUnlockable;
    txtPrice->color = isUnlockable ? matPriceUnlock : matPriceLock;
}

void EndlessTreasureItem::CloseTooltip() {
    if (!isTipJustToggled) panelTooltip->SetActive(false);
}

void EndlessTreasureItem::OnTakeClick() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    if (IsLocked() || !EndlessTreasureData) return;
    // Only the record's own next step can be taken, whatever the path still shows.
    if (Controller().DataSave().currentEndlessTreasureIndex != index) return;
    // Nothing is paid or moved here; the step stays on the path until ClaimFromIAP plays it.
    if (EndlessTreasureData->isIAP) return Services().IAP().PurchaseProduct(EndlessTreasureData->inappID);
    GrantReward();
}

void EndlessTreasureItem::GrantReward() {
    Log::Error("Grant Reward");
    const Qelv::EndlessTreasureData row = *EndlessTreasureData;
    if (row.isChest) {
        OpenChest(false);
    } else {
        // Paid before the effect, which is only for show: cutting the animation short loses
        // nothing.
        Controller().PayAndAdvance(row, false);
        FlyRewards();
    }
    Taken();
}

// Needs a filled view, which ClaimFromIAP checks before calling. It leaves the record alone, as
// the controller has already paid and moved on.
void EndlessTreasureItem::ShowPaidReward() {
    if (EndlessTreasureData->isChest) {
        OpenChest(true);
    } else {
        FlyRewards();
    }
    Taken();
}

void EndlessTreasureItem::FlyRewards() {
    for (RewardItem& view : m_rewards) {
        // Views the row doesn't use are inactive and have nothing to fly.
        if (!view.node().ActiveInHierarchy()) continue;
        view.PlayClaimEffect(UI().PanelEffect);
        view.SetActive(false);
    }
    RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, 0});
}

void EndlessTreasureItem::OpenChest(bool isPaid) {
    PopupGetReward& popup = UI().popups->PopupGetReward();
    popup.Show(EndlessTreasureData->rewards, [&popup](bool) { popup.Hide(); },
               {.position = Qelv::EndlessTreasureController::kPosition,
                .isHavex2 = false,
                .isBigLayout = true,
                .isIAP = isPaid,
                .iapID = isPaid ? EndlessTreasureData->inappID : std::string(),
                .isGranted = isPaid});
    // A free chest moves the chain on in the same save that pays it: a sudden end before it opens leaves the step to
    // be taken again.
    if (!isPaid) popup.OnGrantedEvent = [] { Controller().Advance(); };
}

void EndlessTreasureItem::Taken() {
    // Disabled before the callback, so that a second tap during the animation finds a dead button.
    btnGrantReward->interactable = false;
    if (onGrantReward) onGrantReward(*EndlessTreasureData);
}

// Runs 0.7 seconds in all: the button swells and vanishes, the tick grows in its place and stays a
// moment, then the whole view shrinks away.
Sequence EndlessTreasureItem::TweenGrantReward() {
    Node& button = btnGrantReward->node();
    return Sequence(*this)
        .Append(tween::Scale(button, 1.2f, 0.1f))
        .Append(tween::Scale(button, 0, 0.1f))
        .AppendCallback([this] {
            btnGrantReward->node().SetActive(false);
            imgIconCheck->SetActive(true);
            imgIconCheck->SetLocalScale(0);
        })
        .Append(tween::Scale(imgIconCheck, 1, 0.1f))
        .AppendInterval(0.2f)
        .Append(tween::Scale(node(), 0, 0.2f));
}

Sequence EndlessTreasureItem::TweenUnlockable() {
    return Sequence(*this).Append(tween::Fade(imgLock->Get<Image>(), 0, 0.3f)).AppendCallback([this] {
        btnGrantReward->interactable = true;
        imgLock->SetActive(false);
        txtPrice->color = matPriceUnlock;
    });
}

// --- The popup

void PopUpEndlessTreasure::Awake() {
    BasePopup::Awake();
    Log::Error("Endless Init");
    // Covers views already in the list at this point; clones get the same handler in NewItem.
    for (EndlessTreasureItem& item : listEndlessTreasureItems) {
        item.onGrantReward = [this](const EndlessTreasureData& taken) { OnGrantReward(taken); };
    }
}

void PopUpEndlessTreasure::Show() {
    BasePopup::Show();
    // A path animation still running holds callbacks that work on views about to be released, so
    // it stops before the rebuild.
    tween::Kill(tween::Id("EndlessPath", *this));
    Qelv::EndlessTreasureController& controller = Controller();
    EndlessTreaseDataSave& save = controller.DataSave();
    // Comes before the index is read, because opening sets it back to 0.
    if (!save.isOpen) save.OpenAndStartEvent();
    controller.UpdateHomeUI();
    // An index at or past the end of the chain: everything was taken.
    if (save.currentEndlessTreasureIndex >= controller.DataConfig().RowCount()) {
        ReleaseItems();
        ShowAllTaken(true);
        OnClaimAllItems();
    } else {
        ShowAllTaken(false);
        // The closing animation leaves the board at scale 0, so a new chain has to restore it.
        imgBundleFlow->SetLocalScale(1);
        SetupItems();
    }
    controller.UpdateHomeUI();
    const std::string& last = save.inappLastTime;
    // A player who has bought no pack is reported as "0".
    Services().PushEvent(TrackingEvent::endlesstreasure_open{IsBlank(last) ? "0" : last});
}

void PopUpEndlessTreasure::Hide() {
    // A taken view whose removal was still to come stays in listEndlessTreasureItems, and
    // ReleaseItems collects it at the next Show.
    tween::Kill(tween::Id("EndlessPath", *this));
    BasePopup::Hide();
    if (UI().IsShowing("ScreenDecoration")) UI().popups->PopupStack().ShowPopup();
}

void PopUpEndlessTreasure::ShowAllTaken(bool isShown) {
    txtGrantAllReward->SetActive(isShown);
    panelDeadline->SetActive(!isShown);
    txtGrantAllReward->SetLocalScale(1);
    imgBundleFlow->SetActive(!isShown);
}

void PopUpEndlessTreasure::ReleaseItems() {
    listActiveEndlessTreasureItems.clear();
    // Each view goes back once: the list forgets it as it goes.
    for (const Ref<EndlessTreasureItem>& item : std::exchange(listEndlessTreasureItems, {})) {
        TemplateHelper::Destroy(Ref<Component>(item));
    }
}

EndlessTreasureItem& PopUpEndlessTreasure::NewItem() {
    auto& item = TemplateHelper::Clone<EndlessTreasureItem>(templateItem, itemParent);
    item.node().SetLocalScale(1);
    item.onGrantReward = [this](const EndlessTreasureData& taken) { OnGrantReward(taken); };
    listEndlessTreasureItems.push_back(item);
    return item;
}

void PopUpEndlessTreasure::SetupItems() {
    // The first view gets the record's own index, which OnTakeClick compares before it lets a step
    // be taken.
    const int start = Controller().DataSave().currentEndlessTreasureIndex;
    ReleaseItems();
    for (int i = 0; i < MAX_DISPLAY_ITEM; ++i) {
        EndlessTreasureItem& item = NewItem();
        item.SetData(start + i);
        listActiveEndlessTreasureItems.push_back(item);
    }
    for (std::size_t i = 0; i < listActiveEndlessTreasureItems.size(); ++i) {
        EndlessTreasureItem& item = listActiveEndlessTreasureItems[i];
        // Hidden views get a slot as well, so the position list needs at least MAX_DISPLAY_ITEM
        // entries.
        item.node().SetAnchoredPosition(rewardPanelPosition.at(i));
        item.SetSpriteActive(false);
        item.IsUnlockable(false);
    }
    EndlessTreasureItem& first = listActiveEndlessTreasureItems.front();
    first.SetSpriteActive(true);
    first.IsUnlockable(true);
    // Last, since it counts the views that SetData left active.
    LoadArrow();
}

void PopUpEndlessTreasure::LoadArrow() {
    const auto shown = std::ranges::count_if(listActiveEndlessTreasureItems, [](const Ref<EndlessTreasureItem>& item) {
        return item && item->node().ActiveSelf();
    });
    for (std::size_t k = 0; k < listObjArrow.size(); ++k) {
        // Arrow k joins places k and k + 1: four steps show arrows 0 to 2 and put the end mark at
        // place 4. The signed comparison matters with no step shown, where the limit is -1 and
        // every arrow hides.
        listObjArrow[k]->SetActive(static_cast<std::int64_t>(k) < shown - 1);
    }
    // The place after the last step says that the chain ends there, instead of standing empty.
    const bool isEndInView = shown > 0 && shown < MAX_DISPLAY_ITEM;
    m_pathEnd->SetActive(isEndInView);
    if (isEndInView) m_pathEnd->SetAnchoredPosition(rewardPanelPosition.at(static_cast<std::size_t>(shown)));
}

void PopUpEndlessTreasure::ClaimFromIAP(const EndlessTreasureData& paid) {
    try {
        if (listActiveEndlessTreasureItems.empty()) return;
        EndlessTreasureItem& first = listActiveEndlessTreasureItems.front();
        const auto& row = first.EndlessTreasureData;
        // When the front view isn't the bought pack nothing plays; the reward is in the record
        // regardless.
        if (!row || !row->isIAP || row->inappID != paid.inappID) return;
        first.ShowPaidReward();
    } catch (const std::exception& failure) {
        // A failure in the animation stops here, so that ClaimFromPurchase still reports the
        // payment it has made.
        Log::Error(failure.what());
    }
}

// Shifts the path by one. With 10 rows, taking step 3 moves steps 4 to 8 into places 0 to 4, and
// step 9 enters at place 5, since 4 + 5 is below 10. Taking step 4 brings in nothing new. The
// lists change at once; the sequence only catches up on screen.
void PopUpEndlessTreasure::OnGrantReward(const EndlessTreasureData&) {
    if (listActiveEndlessTreasureItems.empty()) return;
    const Ref<EndlessTreasureItem> taken = listActiveEndlessTreasureItems.front();
    // The taken view leaves the path now, so that nothing can take it twice.
    listActiveEndlessTreasureItems.erase(listActiveEndlessTreasureItems.begin());
    const int next = taken->index + 1;
    const Sequence path(*this);
    path.SetId(tween::Id("EndlessPath", *this));
    path.Append(taken->TweenGrantReward()).AppendCallback([this, taken] {
        // Taken off the list before it is destroyed, or ReleaseItems would destroy it a second
        // time.
        std::erase(listEndlessTreasureItems, taken);
        TemplateHelper::Destroy(Ref<Component>(taken));
    });
    if (!listActiveEndlessTreasureItems.empty()) path.AppendInterval(0.8f);
    for (std::size_t k = 0; k < listActiveEndlessTreasureItems.size(); ++k) {
        EndlessTreasureItem& item = listActiveEndlessTreasureItems[k];
        item.SetSpriteActive(false);
        const Tween move = tween::MoveAnchored(item.node(), rewardPanelPosition.at(k), 0.5f);
        // The first move waits for the pause and the others join it, so all the cards slide
        // together.
        k == 0 ? path.Append(move) : path.Join(move);
    }
    const int rows = Controller().DataConfig().RowCount();
    if (next + MAX_DISPLAY_ITEM - 1 < rows) {
        EndlessTreasureItem& item = NewItem();
        item.IsUnlockable(false);
        item.SetData(next + MAX_DISPLAY_ITEM - 1);
        item.SetSpriteActive(false);
        // Placed in the last slot at scale 0, to grow there while the others move.
        item.node().SetAnchoredPosition(rewardPanelPosition.at(MAX_DISPLAY_ITEM - 1)).SetLocalScale(0);
        path.Join(tween::Scale(item.node(), 1, 0.5f));
        listActiveEndlessTreasureItems.push_back(item);
    }
    // Both tests are needed: a path set up near the end of the chain still holds hidden views past
    // it, while one set up earlier simply runs empty.
    const bool isLeft =
        !listActiveEndlessTreasureItems.empty() && listActiveEndlessTreasureItems.front()->node().ActiveSelf();
    if (isLeft) {
        // The arrows and the end mark change only once the cards have reached their places.
        path.AppendCallback([this] { LoadArrow(); });
        EndlessTreasureItem& first = listActiveEndlessTreasureItems.front();
        path.Append(first.TweenUnlockable()).AppendCallback([this] {
            // Looked up again when the callback runs, as the list may have changed since the
            // sequence was built.
            if (!listActiveEndlessTreasureItems.empty()) listActiveEndlessTreasureItems.front()->SetSpriteActive(true);
        });
        return;
    }
    // No step is left, so the board shrinks away before the closing message takes its place and
    // the chain is ended.
    path.Append(tween::Scale(imgBundleFlow, 1.2f, 0.2f))
        .Append(tween::Scale(imgBundleFlow, 0, 0.2f))
        .AppendCallback([this] {
            txtGrantAllReward->SetLocalScale(0);
            ShowAllTaken(true);
            OnClaimAllItems();
            LoadArrow();
        })
        .Append(tween::Scale(txtGrantAllReward, 1, 0.2f));
}

void PopUpEndlessTreasure::OnClaimAllItems() {
    Log::Error("OnClaimAllItems");
    // Ended before the home button is refreshed, so that the button sees the new wait and hides.
    Controller().DataSave().EndEvent();
    Controller().UpdateHomeUI();
}

void PopUpEndlessTreasure::Update() {
    txtDeadlineTime->text = Controller().GetDeadlineTime();
    const bool isPressed = Input::WasPointerPressed();
    for (EndlessTreasureItem& item : listActiveEndlessTreasureItems) {
        // The flag is read before it is cleared below; the other order would close a tooltip in
        // the frame that opened it.
        if (isPressed) item.CloseTooltip();
        item.isTipJustToggled = false;
    }
}

}  // namespace Qelv
