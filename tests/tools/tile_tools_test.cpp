/*
 * Checks the level tools on small sets: rewriting face counts, importing and clearing levels,
 * converting a node tree, and letting the bot play a fixed deal. SetOf supplies sets whose levels
 * differ only in number, and a test then changes the entries it cares about. Bad input has to
 * throw and leave the set as it was.
 */
#include "authoring.h"
#include "bot.h"
#include "engine_test.h"
#include "set_edits.h"

namespace tiles {
namespace {

using Qelv::LevelConfig;

/// A set of `count` one-layer levels with these face counts.
LevelConfig SetOf(int count, std::vector<int> tt) {
    LevelConfig set;
    for (int number = 1; number <= count; ++number) {
        set.levelConfigs.push_back({.data = {.ls = {{.c2 = "80e"}}, .tt = tt}, .number = number});
    }
    return set;
}

class TileToolsTest : public engine::EngineTest {};

// Level 37 is at index 36, so index 35 keeps its counts. In 6, 9, 3, 6 the last 6 is dealt out in
// threes from the front: 6 + 3, 9 + 3, and 3 unchanged.
TEST_F(TileToolsTest, V6FoldsTheLastFaceIntoTheOthersFromThe37thLevel) {
    LevelConfig set = SetOf(37, {6, 9, 3, 6});
    set.levelConfigs[36].data.tt = {3, 6};
    // This copy still carries number 1 but stands at index 37 and is folded too, so the place in
    // the list decides, not the number.
    set.levelConfigs.push_back(set.levelConfigs[0]);
    LevelV6Generate(set);
    EXPECT_EQ(set.levelConfigs[35].data.tt, (std::vector<int>{6, 9, 3, 6}));
    EXPECT_EQ(set.levelConfigs[36].data.tt, (std::vector<int>{9}));
    EXPECT_EQ(set.levelConfigs[37].data.tt, (std::vector<int>{9, 12, 3}));

    // Refused whole, leaving the set as it was.
    for (const std::vector<int>& bad : {std::vector<int>{9}, {}, {3, 4}, {4, 3}}) {
        // The bad counts are a single face with no other to fold into, no face at all, and a 4 in
        // last or first place, which is no multiple of 3.
        LevelConfig refused = SetOf(40, {3, 3});
        refused.levelConfigs[39].data.tt = bad;
        EXPECT_THROW(LevelV6Generate(refused), std::exception) << bad.size();
        // The bad level is at index 39, behind this one, so an unchanged index 36 shows that the
        // levels are checked before the first is written.
        EXPECT_EQ(refused.levelConfigs[36].data.tt, (std::vector<int>{3, 3}));
    }
}

TEST_F(TileToolsTest, EditsImportClearAndFreeze) {
    LevelConfig set = SetOf(2, {3});
    AddLevelLockMode(set);
    // The second call must not add the entries again: 5 to 65 is 61 values.
    AddLevelLockMode(set);
    ASSERT_EQ(set.levelHaveLockMode.size(), 61u);
    EXPECT_EQ(set.levelHaveLockMode.front(), 5);
    EXPECT_EQ(set.levelHaveLockMode.back(), 65);

    set.textLevelData = R"([{"data": {"ls": [{"c2": "77e3t"}], "tt": [3]}, "type": "V6", "number": 9}])";
    SetLevelData(set);
    ASSERT_EQ(set.TotalLevel(), 3);
    // An imported level goes to the end and keeps the number from its text, even where that leaves
    // a gap after 2.
    EXPECT_EQ(set.levelConfigs[2].number, 9);
    set.textLevelData = R"([{"data": {"ls": [{"c2": "76e4t"}], "tt": [4]}}])";
    EXPECT_THROW(SetLevelData(set), std::exception);
    EXPECT_EQ(set.TotalLevel(), 3);
    ClearData(set);
    EXPECT_EQ(set.TotalLevel(), 0);
}

// The converter goes by the position of children, not by names. A list node starts with its own
// length, which must not end up among the values: list({"3"}) holds "1" and "3", and tt becomes
// just 3.
TEST_F(TileToolsTest, TheConverterReadsADocumentTree) {
    using Node = Qelv::V3BaseObject;
    const auto value = [](std::string val) { return Node{.val = std::move(val)}; };
    const auto list = [&](std::vector<std::string> values) {
        Node node{.children = {value(std::to_string(values.size()))}};
        for (auto& text : values) node.children.push_back(value(text));
        return Node{.children = {node}};
    };
    Node layer{.children = {Node{.children = {list({"77", "", "3"}).children[0]}}, value("10"), value("8"), value("")}};
    const Node level{.children = {value("V6"), Node{.children = {Node{.children = {layer, Node{}}}}}, list({"3"})}};
    const Node root{.children = {level, value("Normal"), value("12")}};
    LevelConfig set;
    DataConverter(set, root);
    ASSERT_EQ(set.TotalLevel(), 1);
    const Qelv::LevelInfo& info = set.levelConfigs[0];
    EXPECT_EQ(info.type, "Normal");
    EXPECT_EQ(info.number, 12);
    EXPECT_EQ(info.data.v, "V6");
    ASSERT_EQ(info.data.ls.size(), 1u) << "a layer node without children is skipped";
    EXPECT_EQ(info.data.ls[0].c, (std::vector<int>{77, 3}));
    EXPECT_EQ(info.data.ls[0].h, 10);
    EXPECT_EQ(info.data.tt, (std::vector<int>{3}));

    Node broken = root;
    // The number is the last child of the root, so the failure comes from a tree that is otherwise
    // good, and still no second level may be added.
    broken.children[2] = value("twelve");
    EXPECT_THROW(DataConverter(set, broken), std::exception);
    EXPECT_EQ(set.TotalLevel(), 1);
}

TEST_F(TileToolsTest, TheBotWinsTheTutorialDeal) {
    LevelConfig set = SetOf(6, {3});
    set.levelConfigs[0].data = TutorialLevel();
    // The seed found here is the one dealt below, so a change to the dealing or to the search
    // shows up as a different number or a lost game.
    EXPECT_EQ(FirstSeed(set, SetKind::V6, 1), 2);
    EXPECT_TRUE(Solve(Deal(set.levelConfigs[0].data, 0, set, 2), 1));
}

}  // namespace
}  // namespace tiles
