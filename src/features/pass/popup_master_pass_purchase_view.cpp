/*
 * Builds the purchase dialog: a countdown pill and two offer plates. AddOffer makes a plate,
 * returns its button and passes the price label out through a reference, so BuildView can bind
 * both to the popup that later writes the prices.
 */
#include "features/pass/popup_master_pass_purchase.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

constexpr Vec2 kOffer{860, 400};

/// One product: its ticket, what it gives, and its price button.
Ref<Button> AddOffer(const kit::Box& column, const std::string& name, std::string_view picture, std::string title,
                     std::string detail, const theme::Colour& colour, Ref<Text>& price) {
    const auto plate = column.Picture("panel", kOffer).Named(name + "Plate");
    plate.Picture(picture, 260).At(anchor::Left, {160, 10});
    const auto text = plate.Column(theme::SmallGap).Size(500, 0).At(anchor::Right, {-270, 40});
    text.Label(std::move(title), theme::Heading.Sized(56));
    text.Label(std::move(detail), theme::Body.Sized(38)).Size(500, 0);
    const auto button = plate.Button(name, colour, "Loading...").Size(360, 130).At(anchor::Bottom, {160, 40});
    // The label starts with the same text that Show sets, until a price comes.
    price = button.label;
    return button;
}

}  // namespace

void BuildView(PopupMasterPassPurchase& popup) {
    auto dialog = kit::Dialog(popup, "Activate Pass", {.frame = theme::Purple, .ribbon = theme::Yellow, .width = 960});
    // A starting text; the popup's Update writes the time left.
    const auto time = dialog.IconLabel("clock", "30d 00h", theme::Value.Sized(44));
    time.Backed("pill");
    popup.m_txt_deadlineTime = time.label;
    // These sentences are fixed here, not read from the catalogue, so they must follow any change
    // to what a product gives.
    popup.btnNormal = AddOffer(dialog, "btnNormal", "pack_pass_gift", "Golden Pass",
                               "A second reward on every pass level, and the bonus gold at the end", theme::Green,
                               popup.m_txt_price_normal);
    popup.btnUltimate =
        AddOffer(dialog, "btnUltimate", "pack_pass_gift_premium", "Ultimate Pass",
                 "All of the Golden Pass, and 3 pass levels at once", theme::Yellow, popup.m_txt_price_Ultimate);
}

}  // namespace Qelv
