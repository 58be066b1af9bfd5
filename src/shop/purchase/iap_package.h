#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// A price label with a button, for a product that a feature sells by itself. It shows the store's price; what the
/// button and the results do is up to a derived class.
class IAPPackage : public _BaseBehaviour {
public:
    int productType = 0;
    bool idSplitPlatform = false;
    std::string idAndroid, idIOS;
    Ref<Button> btnPurchase;
    Ref<Text> txtPrice;
    Signal<> onPurchaseSuccess, onPurchaseFail, onRestorePurchase;

    const std::string& ActiveID() const { return idAndroid; }
    // These ignore other products, and everything while the node is inactive.
    void OnPurchaseSuccess(const std::string& productID, bool isRestore);
    void OnPurchaseFail(const std::string& productID, bool isRestore);

protected:
    void OnEnable() override;
    void Start() override;
    virtual void PurchaseSuccessCallback(bool /*isRestore*/) {}
    virtual void PurchaseFailCallback(bool /*isRestore*/) {}
    virtual void BtnPurchaseFunction() {}
};

/// The price label of a paid step of the endless treasure, whose own item does the buying.
class IAPEndlessTreasure : public IAPPackage {};

}  // namespace Qelv
