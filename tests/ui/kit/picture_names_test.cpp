/*
 * Searches the source tree line by line for calls that take a picture name as a literal, and
 * expects each name to be found as a sprite.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/render/sprite.h"
#include "engine_test.h"

namespace engine {
namespace {

using PictureNamesTest = EngineTest;

// A misspelt name on a path that no other test takes would otherwise be found by a player.
TEST_F(PictureNamesTest, EveryNameWrittenInTheCodeIsBaked) {
    // The three forms differ in what stands before the name. Their groups do not capture, so the
    // name is group 1 in all of them.
    const std::regex use(R"re(\b(?:(?:Sprite|Picture|Showcase|Backed|Background|RewardTile|IconLabel)\()re"
                         R"re(|(?:Counter|SwitchRow|Tab)\("\w+", )re"
                         R"re(|(?:IconButton|RoundButton|SideIcon)\("\w+", theme::\w+, )"(\w+)"[,)])re");
    int uses = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNWICK_SOURCE_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // All three forms contain this pair of characters, so the quick test spares most lines
            // the slow regex without losing a match.
            if (line.find("(\"") == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), use), end; match != end; ++match, ++uses) {
                EXPECT_TRUE(Sprite::Find(match->str(1))) << match->str(1) << " in " << entry.path();
            }
        }
    }
    // Without a single match the loop would pass while checking nothing.
    EXPECT_GT(uses, 0);
}

}  // namespace
}  // namespace engine
