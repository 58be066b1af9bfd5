/*
 * Collects the list of pictures and plays each one in a game of its own. Visit gathers entries
 * from the kit, the UI, the modes and the features while the driver's game still runs, because
 * AddRemainingScreens searches that game's scene for screens without one. It then quits that game,
 * and for each matching entry Show starts another on a fresh data folder, arranges it, lets it
 * settle and hands it to the look. Write is a Visit whose look saves a PNG.
 */
#include "gallery/gallery.h"

#include <algorithm>
#include <filesystem>

#include "mode_drive.h"
#include "temporary_folder.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr int kLevel = 27;
constexpr float kSettleSeconds = 1.5f;

void Show(Driver::Options options, const std::string& name, const Gallery::Arrange& arrange,
          const Gallery::Look& look) {
    // Declared before the driver, so it is destroyed after it and the folder outlasts the game
    // that writes there.
    const TemporaryFolder data;
    options.dataDir = data.Path();
    Driver driver(options);
    driver.SkipToLevel(kLevel);
    arrange(driver);
    driver.Wait(kSettleSeconds);
    look(driver, name);
    // Checked after the look, so a picture is still taken of a game that caught a failure, though
    // the entry is reported as a problem.
    if (CaughtFailures() > 0) Fail("a failure was caught");
}

}  // namespace

void Gallery::Add(std::string name, Arrange arrange) {
    m_Entries.emplace_back(std::move(name), std::move(arrange));
}

void Gallery::AddRemainingScreens() {
    for (const ScreenUI& screen : Scene::FindAll<ScreenUI>(Search::IncludeInactive)) {
        const std::string name = screen.ClassName();
        // Compares the part before the first underscore: "PopupGetReward_chest" covers the class
        // PopupGetReward. A name without an underscore is compared whole.
        const auto showsIt = [&](const auto& entry) { return entry.first.substr(0, entry.first.find('_')) == name; };
        if (std::ranges::any_of(m_Entries, showsIt)) continue;
        Add(name, [name](Driver&) { Shared::UI().ShowScreen(ScreenOfClass(name)); });
    }
}

void Gallery::Visit(Driver& driver, const std::string& filter, const Look& look) {
    Gallery gallery;
    AddKitPictures(gallery);
    AddUiPictures(gallery);
    for (const ModeDrive* mode : DriveModes()) mode->AddPictures(gallery);
    for (const auto add : {AddFlowPictures, AddHomePictures, AddLeaderboardPictures, AddFeaturePictures, AddAdsPictures,
                           AddShopPictures, AddDebugPictures, AddEventsPictures}) {
        add(gallery);
    }
    gallery.AddRemainingScreens();
    driver.Quit();
    std::vector<std::string> problems;
    for (const auto& [name, arrange] : gallery.m_Entries) {
        // An empty filter is found in any name and so picks the whole gallery.
        if (name.find(filter) == std::string::npos) continue;
        try {
            Show(driver.GetOptions(), name, arrange, look);
        } catch (const std::exception& error) {
            // One broken entry doesn't stop the rest; its message is kept for the end.
            problems.push_back(fmt::format("{}: {}", name, error.what()));
        }
    }
    // Launched before the problems are raised, so that the caller has its game back even when this
    // fails.
    driver.Launch();
    if (!problems.empty()) Fail(fmt::format("{}", fmt::join(problems, "; ")));
}

std::vector<std::string> Gallery::Write(Driver& driver, const std::string& folder, const std::string& filter) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> written;
    Visit(driver, filter, [&](Driver& game, const std::string& name) {
        game.Shot(fmt::format("{}/{}.png", folder, name));
        // Reached only once the shot has returned. If any entry fails, Visit throws at the end, so
        // the files taken stay in the folder but no list is returned.
        written.push_back(name);
    });
    return written;
}

}  // namespace Qelv
