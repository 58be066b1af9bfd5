#pragma once

#include "core/base_behaviour.h"
#include "core/player/purchase_records.h"

namespace engine {
class ClipPlayer;
}

namespace Qelv {

/// The plate under an offer button that names it.
class ButtonIAPHomeExtra : public Component {
public:
    Ref<Image> m_imgBG;
    /// Plain and highlighted.
    Sprite m_sprType1, m_sprType2;
    Ref<Text> m_txtExtraText;

    /// A blank text hides the plate.
    void Setup(const std::string& text, bool type);
};

/// A button at the side of the home screen that opens an offer, the daily bundles or the removal of ads. The shop
/// controller decides when it shows.
class ButtonIAPHome : public _BaseBehaviour {
public:
    /// The products that it stands for, in order of preference.
    std::vector<std::string> ids;
    bool isNoAds = false;
    bool isUserSegment = false;
    /// Whether it is the button of the daily bundles, or one that gives way to them.
    bool isDailyBundlesShow = false, isDailyBundlesHide = false;
    /// These two are optional.
    Ref<ClipPlayer> animCustom;
    Ref<Text> m_textTime;
    Ref<ButtonIAPHomeExtra> m_panelExtraText;

    void CheckShow();
    /// The first of `ids` that may be offered as a popup.
    std::optional<InappProduct> FirstShowable() const;

protected:
    void Start() override;

private:
    void Update() override;
    void OnClick();
    void Dress(const InappProduct& product);
};

/// Adds all of the home screen's offer buttons, hidden, to a column of side icons. At most four show together.
void AddOfferButtons(NodeArg column);

}  // namespace Qelv
