/*
 * Covers number and time formatting, rich text tags and label translation, a list that loads page
 * by page, and the reward list. The formatters are checked against a table of results. The two
 * list tests record what the lists ask for and show, through lambdas or a small slot component.
 */
#include "engine_test.h"
#include "ui/lists/scroller_smart_loader.h"
#include "ui/text/formatted_string_builder.h"
#include "ui/text/localization_wrapper.h"
#include "ui/text/number_formatter.h"
#include "ui/widgets/item_list_view.h"

namespace Qelv {
namespace {

using testing::ElementsAre;
using UiTextTest = EngineTest;
using PagedListTest = EngineTest;
using ItemListTest = EngineTest;

TEST_F(UiTextTest, NumbersAndDurations) {
    using F = NumberFormatter;
    // Minify counts aa from 1e15 and adds a letter for every three powers, so 26 steps later 1e93
    // is ba. The letters end at cz, which is 1e246, and beyond it the number itself grows: 1e250
    // is 10000cz. MinifyFormat keeps three digits, while FormatMoney cuts off instead of rounding,
    // so 9'999'999 is 9999K.
    const std::pair<std::string, const char*> cases[] = {
        {F::Minify(999.999), "999.999"},
        {F::Minify(1000), "1K"},
        {F::Minify(10'049'999), "10.05M"},
        {F::Minify(1e15), "1aa"},
        {F::Minify(2e93), "2ba"},
        {F::Minify(1e250), "10000cz"},
        {F::MinifyFormat(10'049'999), "10M"},
        {F::MinifyFormat(0.0012345), "0.00123"},
        {F::FormatMoney(99'999), "99999"},
        {F::FormatMoney(9'999'999), "9999K"},
        {F::FormatMoney(9'000'000'000), "9000M"},
        {F::FormatMoney(9'999'999'999), "9B"},
        {F::FormatMoney(1'000'000'000'000), "1aa"},
        {F::FormatMoney(100'000, true), "100000"},
        {F::FormatPriceText(5), "4.99"},
        {F::MinifySuperCashValue(12'345.6), "12 345"},
        {F::DebugNumberFormation(1234), "1.2E+003"},
        {F::FormatTimeString(0), "0s"},
        {F::FormatTimeString(3605), "1h 5s "},
        {F::FormatTimeString(90'061), "1d 1h "},
        {F::FormatTimeString(90'061, true), "1d 1h 1m 1s "},
        {F::ConvertTimeToDayHoursMinuteSeconds(TimeSpan::FromSeconds(180)), "3m 0s"},
        {F::ConvertTimeToHoursMinuteSeconds(TimeSpan::FromSeconds(97'509)), "27:05:09"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    // The last argument is the largest unit allowed, so two days come out in hours alone, as the
    // units below are zero. An empty span still gives seconds, so there is something to print.
    EXPECT_THAT(F::GetNeededSuffixesOrdered(TimeSpan::FromDays(2), 2, TimeSuffix::h), ElementsAre(TimeSuffix::h));
    EXPECT_THAT(F::GetNeededSuffixesOrdered({}, 2, TimeSuffix::d), ElementsAre(TimeSuffix::s));
}

TEST_F(UiTextTest, TagsNestAndALabelIsRegisteredOnce) {
    // A later tag goes inside the earlier ones, which keeps the closing tags in matching order.
    EXPECT_EQ(StringFormatter::FormattedStringBuilder("abc").Bold().Red().ToString(), "<b><color=red>abc</color></b>");

    auto& label = Scene::Create("label").Add<Text>();
    LocalizationWrapper::Translation(label, "Play");
    // The second call replaces the text and the entry of the first, so a label that changes often
    // does not make the list grow.
    LocalizationWrapper::Translation(label, "Level", " 5");
    EXPECT_EQ(label.text, "Level 5");
    EXPECT_EQ(LocalizationWrapper::listTextTransInfo().size(), 1u);
}

TEST_F(PagedListTest, ItFillsLinesAndAsksForEachPageOnce) {
    auto& list = Scene::Create("list").SetSize({500, 2000}).Add<ListView>();
    ScrollerSmartLoaderController<ListCell, int> loader;
    std::vector<int> asked;
    // Filled by the bind callback below. Reading a line that was never bound gives an empty one,
    // so lines[2] may be checked before it exists.
    std::map<int, std::vector<int>> lines;
    loader.Init(list, Template("line", [](Node& line) { line.Add<ListCell>(); }));
    loader.InitAction([&](int page) { asked.push_back(page); },
                      [&](ListCell&, int line, const std::vector<int>& items) { lines[line] = items; }, {});

    loader.StartLoadData();
    loader.OnLoadDone(0, 1, 10, {0, 1, 2, 3, 4});
    Frames();
    EXPECT_THAT(lines[1], ElementsAre(4));
    EXPECT_THAT(lines[2], ElementsAre());

    loader.OnLoadDone(1, 1, 10, {4, 5, 6, 7, 8, 9});
    Frames();
    EXPECT_THAT(lines[2], ElementsAre(8, 9));
    // Page 1 is asked for only once, although the list is filled again when it arrives.
    EXPECT_THAT(asked, ElementsAre(0, 1));
}

TEST_F(ItemListTest, ItShowsTheFirstGoldAndTheRewardsThatFit) {
    // Puts the reward's type into the node's name, where the test can read which reward the slot
    // received.
    struct Slot : Component {
        void SetReward(const Reward& reward) { node().name = EnumName(reward.type); }
    };
    const auto reward = [](RewardType type, int quantity = 1) { return Reward{type, quantity, ""}; };
    Node& root = Scene::Create("list");
    auto& list = root.Add<ItemListView>();
    list.m_panelGold = root.AddChild();
    list.m_txt_rewardGold = list.m_panelGold->Add<Text>();
    Node& slot = root.AddChild();
    list.AddSlot(slot.Add<Slot>());

    using enum RewardType;
    // There is one slot for five rewards. The first gold goes to the gold panel and the second is
    // left out, NoAds takes no slot, Undo gets the only one and Hint no longer fits.
    list.LoadRewards({reward(NoAds), reward(Gold, 50), reward(Gold, 7), reward(Undo), reward(Hint)});
    EXPECT_EQ(list.m_txt_rewardGold->text, "x50");
    EXPECT_EQ(slot.name, "Undo");

    list.LoadRewards({reward(NoAds)});
    // A list with nothing to show must also hide what the previous call had filled.
    EXPECT_FALSE(list.m_panelGold->ActiveSelf() || slot.ActiveSelf());
}

}  // namespace
}  // namespace Qelv
