#pragma once

#include "core/base_behaviour.h"
#include "ui/framework/ui_doors.h"

namespace Qelv {

/// Decides which paid offer greets the player, each at most once a day. It also plays the flights of coins, stars and
/// items that other features ask for by event.
class ShopController : public BaseController<Qelv::ShopController>,
                       public IEventListener,
                       public IEventStart,
                       public IShopDoors {
public:
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    /// Queues the next offer and the removal of ads, when they are due, and refreshes the home screen's offer
    /// buttons. Showing the queue is up to the caller.
    void CheckShowPopupOffer();
    void AddGold(int gold);

    void LocateController() override;
    void OpenShop(Ref<BasePopup> returnTo) override;
    void OpenNoAds(const std::string& position) override;

private:
    void BeginDay();
    void QueueOffer();
    void QueueNoAds();
    void RefreshHomeButtons();

    void AddGoldWithEffect(int gold, Action onLanded);
    void FlyStars(int stars, Action onLanded);
    void FlyItem(const EventParam& param);
};

}  // namespace Qelv
