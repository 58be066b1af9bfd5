#pragma once

#include "core/base_behaviour.h"
#include "core/player/economy_report.h"

namespace Qelv {

/// The one receiver of purchase results: it grants and records what was bought, and tells the screens, the segments
/// and the analytics. It also registers the catalogue with the store, and gets the prices for the price labels.
class InAppPurchaseController : public BaseController<Qelv::InAppPurchaseController>,
                                public IEventListener,
                                public IEventAwake,
                                public INoAdsSwitch {
public:
    using PriceAction = std::function<void(const std::string& price)>;

    void BehaviourAwake() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    void PurchaseProductResult(const std::string& productId, bool isSuccess, bool isRestore);
    void LocateController() override;
    void ActiveNoAds(bool isActive) override;
    /// At start: brings the ads in line with what the player's record says was bought.
    void ApplyOwnedNoAds();

    /// Asks the store now, and then once a second for as long as `target` is active. It may never answer.
    void GetPriceWithSymbol(const std::string& id, Node& target, PriceAction OnDoneEvent);
    /// Has the label say "Loading..." until the price is there.
    void ShowPrice(const std::string& id, Text& label);
    // These fall back on the catalogue's price.
    std::string GetPriceWithSymbol(const std::string& id);
    double GetPrice(const std::string& id);
    /// 0 for a product that isn't sold.
    float GetProductConfigPrice(const std::string& id);

private:
    struct Result;

    void RegisterCatalogue();
    Routine DoGetPrice(std::string id, Ref<Node> target, PriceAction OnDoneEvent);

    void Record(const Result& result);
    void Grant(const Result& result);
    void GrantPass(const Result& result);
    static bool IsPassProduct(const std::string& id);
    void GrantEndlessPack(const Result& result);
    void ReportSuccess(const Result& result);
    void ShowSuccess(const Result& result);
    void ShowFailure(const Result& result);
};

}  // namespace Qelv
