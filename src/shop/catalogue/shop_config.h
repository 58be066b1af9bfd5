#pragma once

#include "core/config/base_config.h"
#include "core/player/purchase_records.h"

namespace Qelv {

/// The products that the rules know by name.
namespace ProductId {
inline constexpr std::string_view NoAds = "no_ads", NoAdsSpecial = "no_ads_special";
inline constexpr std::string_view StarterPack = "starterpack_1", SuperBundle = "basichigh_2";
inline constexpr std::string_view PiggyBank = "piggy_bank";
}  // namespace ProductId

enum class ProductColorType { GREEN, BLUE, PINK };
ENUM_NAMES(ProductColorType, GREEN, BLUE, PINK)

/// The pictures of one product.
struct InappProductArt {
    using ColorType = ProductColorType;

    std::string inappID;
    /// The emblem beside the title, the goods themselves, and the seal behind the bonus text.
    Sprite sprTitle, sprPackIcon, sprExtraBG;
    bool customPivot = false;
    Vec2 customPivotValue{};
    ColorType colorBG = ColorType::GREEN;

    void Fields(FieldTable& table);
};

/// The backgrounds of an offer in one colour, in the shop and in a popup.
struct InappProductColorArt {
    Sprite sprTitle, sprPanel, sprTitlePopup, sprPanelPopup;

    void Fields(FieldTable& table);
};

/// A catalogue: everything that the game sells, with its pictures. It never changes while the game runs.
class ShopConfig : public BaseConfig {
public:
    using InputType = Qelv::InputType;

    std::vector<std::string> ids;
    std::vector<InappProduct> goldPack, offerPack, noAdsPack, eventsPack, dynamicPack;
    InappProduct piggyPack, passGiftPack, passGiftPremiumPack;
    std::vector<InappProductArt> artConfig;
    std::map<InappProductArt::ColorType, InappProductColorArt> colorArtShop;

    std::vector<InappProduct> allPack() const;
    /// The first of allPack with that id.
    std::optional<InappProduct> FindProduct(std::string_view id) const;
    /// Null for a product without pictures of its own.
    const InappProductArt* FindArt(std::string_view id) const;
    /// The bundles, then the segment offers.
    std::vector<InappProduct> OffersAndDynamics() const;
    /// The removal of ads that comes with gifts.
    const InappProduct& NoAdsBundle() const { return noAdsPack.at(1); }
    bool IsNoAdsPack(std::string_view id) const;

    void Fields(FieldTable& table);
    void Validate() const;
};

/// One row of the spreadsheet in which products are authored.
struct InappExcelData {
    std::string purchase_id, adjust_id, title, homeText;
    float price = 0;
    bool is_popup = false, is_inshop = false, is_ingame = false;
    int priority = 0;
    float buy_limit = 0;
    int gold = 0, hint = 0, clean = 0, freeze = 0, rocket = 0, NoAds = 0, x2gold = 0, addTime = 0, superwand = 0,
        lives = 0;
    std::string bonus_text, ifBuyOffer, ifNotBuyOffer;

    InappProduct GetInappProduct() const;
    void Fields(FieldTable& table);
};

}  // namespace Qelv
