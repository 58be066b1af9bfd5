#pragma once

#include "flow/saga_map/map_scroller.h"

namespace Qelv {

class SpecialLevelObject;

/// One level on the path. Its look tells whether it is a milestone, the player's level, done or locked.
class SagaPathItem : public _BaseBehaviour {
public:
    /// A node's picture, the frame that marks it as chosen, and the outline of its number.
    struct Look {
        Sprite background, selection;
        Color outline;
    };

    Ref<Text> textLevel;
    Ref<Button> button;
    Ref<Image> m_Bg, m_imgSelect;
    Look m_currenBg, m_unlockBg, m_MilestoneBg;
    Ref<Node> m_Lockobj, m_Milestone, m_AnimCurrent;
    Ref<SpecialLevelObject> m_SpecialLevelObj;
    /// From 1.
    int level = 0;

    void SetData(int newLevel);
    void UpdateSelect();

protected:
    void Awake() override;

private:
    bool IsLocked() const;
    void OnClick();
};

/// A segment of the map: ten levels along a road, in the theme of its first level. The road is lit up to the
/// player's level.
class SagaPath : public MapScroller::BaseMapBigItem {
public:
    static constexpr int kLevels = 10;

    int scrollIndex = 0;
    std::vector<Ref<SagaPathItem>> listItem;
    /// Holds all below at one size, and is scaled to the cell's height.
    Ref<Node> scenery;
    Ref<Image> pathUI, objects, lightRoad;
    /// The road's way in from below the first segment, and its way out above the last.
    Ref<Image> bgPiece, topPiece;
    /// What covers the seams above and below.
    Ref<Image> transitionObject, transitionObjectBot;

    void SetData(int index) override;

private:
    void LateUpdate() override;
    void SetThemes(int maxLevel);
};

Template SagaPathTemplate();

}  // namespace Qelv
