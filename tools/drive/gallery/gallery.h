#pragma once

#include "driver.h"

namespace Qelv {

namespace kit {
class Box;
}

/// Pictures of every screen and popup. Each entry gets a game of its own, as a returning player at the home screen
/// of level 27, arranges what it wants to show, and is photographed after its animations have had a moment.
class Gallery {
public:
    using Arrange = std::function<void(Driver&)>;
    using Look = std::function<void(Driver&, const std::string& name)>;

    /// Named after the class shown, with a suffix for a variant: "PopupGetReward_chest".
    void Add(std::string name, Arrange arrange);

    /// Arranges each entry whose name contains `filter` and hands its game to `look`. The driver's own game is quit
    /// meanwhile and started again.
    static void Visit(Driver& driver, const std::string& filter, const Look& look);
    /// Photographs those entries and returns their names.
    static std::vector<std::string> Write(Driver& driver, const std::string& folder, const std::string& filter);

private:
    /// Gives each screen of the running game that has no entry a plain one, so that none goes unseen.
    void AddRemainingScreens();

    std::vector<std::pair<std::string, Arrange>> m_Entries;
};

/// A screen of its own, above whatever the game shows, for a view that stands on none.
kit::Box Stage();

// One for each file of this folder. Each mode adds its own pictures, through its ModeDrive.
void AddKitPictures(Gallery& gallery);
void AddUiPictures(Gallery& gallery);
void AddFlowPictures(Gallery& gallery);
void AddHomePictures(Gallery& gallery);
void AddLeaderboardPictures(Gallery& gallery);
void AddFeaturePictures(Gallery& gallery);
void AddAdsPictures(Gallery& gallery);
void AddShopPictures(Gallery& gallery);
void AddDebugPictures(Gallery& gallery);
void AddEventsPictures(Gallery& gallery);

}  // namespace Qelv
