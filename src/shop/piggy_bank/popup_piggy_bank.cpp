/*
 * Fills the piggy bank popup whenever it is shown and acts on its one button. ShowCoins counts the
 * steps that the coins have reached, and that count selects the guide text, the glow, and whether
 * the button carries a level or a price. OnNextClick reads this choice back from m_objLevel, so
 * the action follows what the button displays.
 */
#include "shop/piggy_bank/popup_piggy_bank.h"

#include "core/core.h"
#include "flow/home/screen_decoration.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "shop/catalogue/shop_config.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/purchase/in_app_purchase_controller.h"
#include "tracking/shop_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

/// By the number of steps reached.
constexpr std::array kGuides{"Complete levels to add more\ngolds to Piggy Bank",
                             "You can open Piggy Bank now!\nOr you can keep collecting coins to get more discount",
                             "Piggy Bank is full\nOpen it now"};

}  // namespace

void PopupPiggyBank::Awake() {
    BasePopup::Awake();
    SetEvent(m_btnNext, [this] { OnNextClick(); });
}

void PopupPiggyBank::Show() {
    BasePopup::Show();
    // A reference, so the cap in the next line is written to the player's record and coins above
    // the capacity are dropped for good.
    int& coins = PlayerData().piggyBankCoin;
    coins = std::min(coins, Config().piggyBankConfig->Capacity());
    // A negative count is only shown as 0; the record keeps it.
    ShowCoins(std::max(coins, 0));
    InAppPurchaseController().ShowPrice(Config().shopConfig().piggyPack.inappID, m_txt_price);
    Services().PushEvent(TrackingEvent::piggy_bank_open{});
}

void PopupPiggyBank::ShowCoins(int coins) {
    const PiggyBankConfig& config = *Config().piggyBankConfig;
    m_txt_piggyCoinCurrent->text = std::to_string(coins);
    m_imgProcess->fillAmount = config.FillRatio(coins);

    // Ends at 0, 1 or 2, which is also the index into kGuides. With steps of 5000 and 10000, 6000
    // coins give 1: the bar is at 0.6, the price shows and the glow stays off.
    std::size_t reached = 0;
    for (std::size_t step = 0; step < m_imgSteps.size(); ++step) {
        const int amount = config.goldPiggySteps.at(step);
        m_txt_steps[step]->text = std::to_string(amount);
        // Landing exactly on a step counts as reaching it.
        m_imgSteps[step]->sprite = coins >= amount ? m_sprStepDone : m_sprStepUndone;
        if (coins >= amount) ++reached;
    }
    m_txt_guide->text = kGuides.at(reached);
    // The number shown is one above levelStuff: 4 reads "Level 5".
    m_txt_level->text = fmt::format("Level {}", PlayerData().levelStuff + 1);
    m_objLevel->SetActive(reached == 0);
    m_objPrice->SetActive(reached > 0);
    m_objGlowFullPiggy->SetActive(reached == m_imgSteps.size());
}

void PopupPiggyBank::OnNextClick() {
    // With the level label hidden at least one step is reached, so the button buys. The popup
    // stays open here; ResetProcess hides it on the payout.
    if (!m_objLevel->ActiveSelf()) return Services().IAP().PurchaseProduct(Config().shopConfig().piggyPack.inappID);
    RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME);
    OnHideClick();
    // A level that starts at once has taken the home screen away, which would have brought the header back.
    ScreenDecoration& home = UI().ScreenDecoration();
    if (!home.isShowIcon) home.ShowHomeIcons({}, false);
}

}  // namespace Qelv
