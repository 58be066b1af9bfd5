// The folders of src/ include only what stands below them, in the order that docs/architecture.md writes under
// "Direction". What still points up is listed here with its reason, and nothing in core/ or ui/ may be among it.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/scratch_folder.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

// Fixed when the test is compiled, so the sources are found from any working folder.
const fs::path kProject = TARNWICK_SOURCE_DIR;

/// An include that goes against the order, from one file under src/.
struct Include {
    // Relative to src/ with forward slashes, just as headers are written, so both begin with the
    // name of their folder.
    std::string file;
    std::string header;
    bool operator==(const Include&) const = default;
};

// GoogleTest finds this function by its name and uses it to print an include in a failure message.
void PrintTo(const Include& include, std::ostream* out) {
    *out << include.file << " includes " << include.header;
}

/// A file, or every file of a folder (ending in '/'), that may include a header, or any of a folder's.
struct Exception {
    std::string_view from, to, reason;

    // Both sides must match: a listed file may still not include other headers above it.
    bool Covers(const Include& include) const { return Matches(from, include.file) && Matches(to, include.header); }
    static bool Matches(std::string_view pattern, std::string_view path) {
        // The slash is part of the prefix, so "ads/" covers "ads/hub/x.h" but not "ads_extra/x.h".
        // A pattern without a final slash must equal the whole path.
        return pattern.ends_with('/') ? path.starts_with(pattern) : path == pattern;
    }
};

// An entry must cover at least one upward include that exists, or the test of the exceptions
// fails; remove it together with the last include that needs it. Prefer a single file to a folder,
// since a folder also lets in every later include of that kind.
constexpr Exception kExceptions[] = {
    {"ads/", "shop/", "the ad rules ask the pay segment, and an ad break may end in the mid-game segment offer"},
    {"ads/ads_controller.cpp", "features/daily_challenge/chosen_day.h",
     "the ad after a daily challenge starts the next level with the calendar's chosen day"},
    {"features/", "flow/rewards/popup_get_reward.h",
     "an album's reward, the wheel's prize, a quest's claim and a turned card are paid by the shared reward popup, "
     "which offers to double them"},
    {"features/decoration/", "flow/home/screen_decoration.h",
     "decoration is built on the home screen, which keeps the scene being built and counts its progress"},
    {"features/decoration/popup_get_more_hammer.cpp", "flow/end_screens/screen_level_lose.h",
     "buying hammers from a lost level forgets that level on the lose screen"},
    {"features/lives/", "shop/",
     "the out-of-lives popup offers lives for gold or in the shop, as the pay segment chooses"},
    {"features/race/popup_race_finished.cpp", "flow/rewards/popup_get_reward.h",
     "the race's result is paid through the shared reward popup, which offers to double it"},
    {"features/pass/", "shop/catalogue/shop_config.h",
     "the pass sells its paid track, and names its product when it reports the rewards of that track"},
    {"features/lives/popup_out_of_live.cpp", "flow/",
     "running out of lives leads home, and refreshes the start popup's buttons"},
    {"modes/goods_sort/board/stuff_mode_group_build.cpp", "flow/game_controller.h",
     "a new level tells the game-flow controller to count it as played"},
    {"modes/goods_sort/offers/", "flow/level_start/popup_start_level.h",
     "an offer in the start popup refreshes its buttons, or quits the level it was about to start"},
    {"modes/goods_sort/screens/popup_exit_level.cpp", "flow/",
     "the warning before leaving a level replays it as the settings popup does, or leads home"},
    {"services/ab_test/ab_test_actions.cpp", "modes/goods_sort/levels/stuff_mode_config.h",
     "an AB test tunes the time that an out-of-time offer gives"},
    {"services/hub/services_controller_ads.cpp", "ui/framework/",
     "the hub's ad wrapper says when no ad is ready, and shows its stand-in ad on the effects layer"},
    {"shop/", "flow/home/", "the shop, the offers and the piggy bank hide and bring back the home screen's icons"},
};

/// The folders from the bottom up, as the fenced block under "## Direction" writes them: `a → b → c`.
std::vector<std::string> FolderOrder() {
    // Three loops read on through one stream: to the heading, to the opening fence, then up to the
    // closing one. If the heading or the fence is missing, the order stays empty and the
    // comparison with the real folders fails.
    std::ifstream doc(kProject / "docs/architecture.md");
    std::string line;
    while (std::getline(doc, line) && line != "## Direction") {
    }
    while (std::getline(doc, line) && !line.starts_with("```")) {
    }
    std::vector<std::string> order;
    while (std::getline(doc, line) && !line.starts_with("```")) {
        // Arrows and blanks only separate the names, so "core → ui" gives "core" and "ui". A
        // folder name with a digit or a capital would be cut apart.
        static const std::regex kFolder(R"([a-z_]+)");
        for (std::sregex_iterator it(line.begin(), line.end(), kFolder), end; it != end; ++it)
            order.push_back(it->str());
    }
    return order;
}

/// Every include under `source` whose first folder stands above the including file's.
std::vector<Include> UpwardIncludes(const fs::path& source, const std::vector<std::string>& order) {
    // The rank is the place of the path's first folder in the order, so nested folders count with
    // their top one. An unknown folder gets -1: a header there is never reported, but a file there
    // is reported for any header of a known folder.
    const auto rank = [&order](std::string_view path) {
        const auto found = std::ranges::find(order, path.substr(0, path.find('/')));
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    // Anchored at the start of the line, so an include behind comment slashes is passed over.
    // Blanks around the hash are allowed, and headers in angle brackets do not match.
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> upward;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const std::string extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp") continue;
        const std::string file = fs::relative(entry.path(), source).generic_string();
        std::ifstream in(entry.path());
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, match, kInclude)) continue;
            const std::string header = match[1];
            // A header without a slash names no folder and cannot be ranked. The comparison is
            // strict, so includes within one folder pass: with core, ui, flow, a ui file has rank
            // 1 and may include ranks 0 and 1 but not 2.
            if (header.find('/') != std::string::npos && rank(header) > rank(file)) upward.push_back({file, header});
        }
    }
    // Directories are walked in no fixed order; sorting by file and then header makes the result
    // the same on every machine.
    std::ranges::sort(upward, {}, [](const Include& include) { return include.file + " " + include.header; });
    return upward;
}

bool IsExcepted(const Include& include) {
    return std::ranges::any_of(kExceptions, [&](const Exception& exception) { return exception.Covers(include); });
}

TEST(Direction, TheOrderNamesEveryFolderOfTheGameOnce) {
    std::vector<std::string> order = FolderOrder();
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kProject / "src")) {
        if (entry.is_directory()) folders.push_back(entry.path().filename());
    }
    // The document lists layers and the disk gives no fixed order, so both are sorted before they
    // are compared. Duplicates are kept, so a folder named twice fails as well as one that is
    // missing or no longer exists.
    std::ranges::sort(order);
    std::ranges::sort(folders);
    EXPECT_EQ(order, folders);
}

TEST(Direction, NoFolderIncludesOneAboveItExceptAsListed) {
    std::vector<Include> unexplained;
    for (const Include& include : UpwardIncludes(kProject / "src", FolderOrder())) {
        if (!IsExcepted(include)) unexplained.push_back(include);
    }
    // Comparing the whole list, rather than stopping at the first, shows every unexplained include
    // in one run.
    EXPECT_THAT(unexplained, IsEmpty());
}

TEST(Direction, EveryExceptionIsStillNeededAndNoneLeavesCoreOrUi) {
    const std::vector<Include> upward = UpwardIncludes(kProject / "src", FolderOrder());
    for (const Exception& exception : kExceptions) {
        // Names the entry in the failure message, as the two checks below do not say which one
        // they are about.
        SCOPED_TRACE(std::string(exception.from) + " -> " + std::string(exception.to));
        EXPECT_TRUE(std::ranges::any_of(upward, [&](const Include& include) { return exception.Covers(include); }));
        EXPECT_FALSE(exception.from.starts_with("core/") || exception.from.starts_with("ui/"));
    }
}

TEST(Direction, AnUpwardIncludeIsFoundWhereverItStands) {
    platform::ScratchFolder scratch;
    const auto write = [&](const std::string& file, const std::string& text) {
        // An output stream creates a file but not its folders. The stream below is a temporary
        // that closes at the end of its statement, so the text is on disk before the search reads
        // it.
        fs::create_directories((fs::path(scratch.path) / file).parent_path());
        std::ofstream(fs::path(scratch.path) / file) << text;
    };
    // Four small files hold the cases that matter: a system header, one in the same folder, one
    // further down, odd spacing, a comment and a nested folder.
    write("core/a.h", "#pragma once\n#include <vector>\n#include \"core/b.h\"\n");
    write("ui/c.cpp", "#include \"core/a.h\"\n  #  include \"flow/d.h\"\n");
    write("flow/d.h", "#include \"ui/c.h\"\n// #include \"app/e.h\" stays a comment\n");
    write("core/deep/f.cpp", "#include \"app/e.h\"\n");

    // Only two remain, in sorted order. "core/deep/f.cpp" ranks as core, 0, below app, 3;
    // "ui/c.cpp" has rank 1, below flow, 2. The include of "app/e.h" in "flow/d.h" is a comment
    // and does not count.
    EXPECT_THAT(UpwardIncludes(fs::path(scratch.path), {"core", "ui", "flow", "app"}),
                ElementsAre(Include{"core/deep/f.cpp", "app/e.h"}, Include{"ui/c.cpp", "flow/d.h"}));
}

}  // namespace
