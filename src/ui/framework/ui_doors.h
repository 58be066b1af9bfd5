#pragma once

#include <string>

#include "core/engine.h"
#include "core/registry/pool.h"

namespace Qelv {

class BasePopup;
class ScreenUI;

// The UI framework sits below the screens that it leads to. Those that it must reach implement these, and are found
// through the registries: the framework never names the home screen, the shop or the ads.

/// The gameplay root as the UI knows it. It keeps the screen that holds the game, which the UI root sets at every
/// change of screen.
class IPlayRoot {
public:
    virtual ~IPlayRoot() = default;
    virtual void SetGameState(Ref<ScreenUI> screen) = 0;
    /// Null before the first screen.
    virtual ScreenUI* GameStateScreen() const = 0;
    /// Whether a win screen holds the game at this moment.
    virtual bool IsWin() const = 0;
    virtual bool IsTutorialLevel() const = 0;
    virtual bool IsTutorialPlay() const = 0;
    /// Whether the last level was won when it was closed.
    virtual bool IsClosedLevelWon() const = 0;
};

/// The gameplay root, or null when there is none.
inline IPlayRoot* FindPlayRoot() {
    if (auto* root = Pool::Find<IPlayRoot>()) return root;
    return Scene::Find<IPlayRoot>(Search::IncludeInactive);
}
/// Throws when there is none.
inline IPlayRoot& PlayRoot() {
    if (IPlayRoot* root = FindPlayRoot()) return *root;
    return Pool::Require<IPlayRoot>();
}

/// The home screen, whose icons the header, the tab bar and the popups put away and bring back.
class IHomeScreen {
public:
    virtual ~IHomeScreen() = default;
    virtual void HideHomeIcons(Action onComplete, bool isNeedShowHeader) = 0;
    virtual void ShowHomeIcons(Action onComplete, bool isForceShowHeader) = 0;
    virtual void ForceQuitAnim() = 0;
    /// The home view, not the building view.
    virtual bool IsHomeView() const = 0;
    /// It shows, but its icons are away.
    virtual bool IsShowingWithoutIcons() const = 0;
    virtual void PressPlay() = 0;
    /// How many building steps the player's hammers pay for now.
    virtual int NumCanBuild() const = 0;
};

/// The shop and the no-ads offer, which the header opens.
class IShopDoors {
public:
    virtual ~IShopDoors() = default;
    /// The shop goes back to `returnTo`, if there is one, when it closes.
    virtual void OpenShop(Ref<BasePopup> returnTo) = 0;
    virtual void OpenNoAds(const std::string& position) = 0;
};

/// The banner at the foot of the screen, which the popups and the tab bar switch.
class IBannerSwitch {
public:
    virtual ~IBannerSwitch() = default;
    virtual void ActiveBanner(bool isActive) = 0;
    virtual void UpdateWhiteBannerSize() = 0;
};

/// The player's row of the weekly board, as the header shows it.
class ILeaderboardBadge {
public:
    virtual ~ILeaderboardBadge() = default;
    virtual int Trophies() const = 0;
    /// The board is on and the player has come far enough for it.
    virtual bool IsUnlock() const = 0;
    /// Empty when there is no picture to show.
    virtual std::string AvatarPicture() const = 0;
    /// The frame around the avatar; empty for none.
    virtual std::string FramePicture() const = 0;
};

/// The albums, whose tab the tab bar locks and marks.
class ICollectionTab {
public:
    virtual ~ICollectionTab() = default;
    virtual bool IsUnlock() = 0;
    /// A picture came since the albums were last opened.
    virtual bool IsNeedNotiHome() = 0;
};

}  // namespace Qelv
