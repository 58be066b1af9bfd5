#pragma once

// The three popups that present products outside the shop.

#include "core/player/purchase_records.h"
#include "ui/framework/base_popup.h"

namespace Qelv {

class ItemShop;

/// One offer on its own.
class PopupIAPOffer : public BasePopup {
public:
    Ref<ItemShop> m_itemShop;
    InappProduct m_inappData;

    void Init(const InappProduct& inappData);
    /// `p1` is the InappProduct.
    bool ShowQueued(const PopupStackData& entry) override;
};

/// The two bundles of the day, the cheaper first. At midnight it changes to the next day's.
class PopupDailyBundles : public BasePopup {
public:
    Ref<Text> m_txtDeadline;
    Ref<ItemShop> m_itemShop1, m_itemShop2;

    void Init(const InappProduct& inappData1, const InappProduct& inappData2);
    /// Fills the rows with today's pair. False when the catalogue lacks one of them.
    bool LoadBundles();
    bool ShowQueued(const PopupStackData& entry) override;

    /// The seconds until local midnight, and the same as a countdown text.
    static double GetEndTime(std::string& outputString);

private:
    void Update() override;

    DateTime m_loadedOn;
};

/// Sells the removal of ads, plain or with gifts.
class PopupNoAds : public BasePopup {
public:
    Ref<Text> textPriceNormal, textPriceSpecial, textOriginalPriceSpecial;
    Ref<ItemShop> itemShop;
    Ref<Button> btnNoAds, btnNoAdsSpecial;

    void Show() override { Show("homescreen", false); }
    /// For the tracking event: where it was opened, and whether by the player.
    void Show(const std::string& position, bool isClick);
    /// `p1` and `p2` are the arguments of Show.
    bool ShowQueued(const PopupStackData& entry) override;
    /// Resumes a running level, unless the shop is open.
    void Hide() override;
    void OnBtnNoAdsClick();
    void OnBtnNoAdsSpecialClick();

protected:
    void Awake() override;

private:
    void LoadPrices();
};

void BuildView(PopupIAPOffer& popup);
void BuildView(PopupDailyBundles& popup);
void BuildView(PopupNoAds& popup);

}  // namespace Qelv
