/*
 * Sends queued pointer and key input to a canvas and checks which control reacts, then covers
 * layout, lists, typing and collision queries. Positions given to Swipe() are window pixels
 * counted from the top, while node sizes are design pixels, twice as fine. Input takes effect only
 * as frames run, so Swipe() steps one after each move and one after the release. Buttons add their
 * names to clicks, which Swipe() returns and empties, so each check sees only its own gesture.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/collision/collider.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine_test.h"

namespace engine {
namespace {

/// The window is 540x1170, so a design pixel is half a window pixel.
struct CanvasTest : EngineTest {
    static constexpr Vec2 kMiddle{270, 585};

    // Sheets are added at the same place and overlap at the window's middle, so the stacking order
    // decides who gets a tap. The image is fully transparent yet still catches the pointer.
    Node& Sheet(Node& parent, const std::string& name) {
        Node& node = parent.AddChild(name).SetSize({400, 400});
        node.Add<Image>(Sprite(), Color::Clear()).raycastTarget = true;
        return node;
    }
    Button& AddButton(Node& parent, const std::string& name) {
        Button& button = Sheet(parent, name).Add<Button>();
        button.onClick.Add(button, [this, name] { clicks += name; });
        return button;
    }
    std::string Swipe(Vec2 from, Vec2 to) {
        Input::QueuePointerDown(from);
        for (int i = 0; i <= 10; ++i) {
            // Eleven moves run from the start point to the end point inclusive, one per frame.
            // With equal points, the gesture is a tap.
            Input::QueuePointerMove(Lerp(from, to, static_cast<float>(i) / 10));
            Frames();
        }
        Input::QueuePointerUp(to);
        Frames();
        return std::exchange(clicks, "");
    }
    std::string Tap() { return Swipe(kMiddle, kMiddle); }

    Node& root = Scene::Create("UI").Add<Canvas>(Canvas::CreateCamera("UI camera", 10)).node();
    std::string clicks;
};

struct Good : Component, IPointerHandler {
    void OnPointerDown(const PointerEvent&) override { story += "down "; }
    void OnPointerDrag(const PointerEvent& event) override { last = event.position; }
    void OnPointerUp(const PointerEvent&) override { story += "up "; }

    std::string story;
    Vec2 last{};
};

TEST_F(CanvasTest, AnchoredLocalAndWorldPositionAreOneValueAtEveryWindowShape) {
    // The root spans 1080x2340 design pixels about its centre, so the top right corner is (540,
    // 1170) and the node sits at (423, 936). Half the height is 5 world units, hence 936 / 1170 *
    // 5 = 4.
    Node& corner = root.AddChild().Place(anchor::TopRight, {-117, -234}, {10, 10});
    EXPECT_EQ(corner.LocalPosition(), Vec3(423, 936, 0));
    EXPECT_NEAR(corner.Position().y, 4, 1e-4f);
    corner.SetPosition({0, 5, 0});
    EXPECT_NEAR(glm::length(corner.AnchoredPosition() - Vec2(-540, 0)), 0, 0.01f);

    Screen::SetWindowSize({2000, 1000});
    // The view is no wider than 3:4 here, so a height of 1000 gives a width of 750, with (2000 -
    // 750) / 2 = 625 pixels left over at each side. Screen y counts from the bottom, which turns
    // window y 0 into 1000.
    EXPECT_EQ(Screen::Size(), Vec2(750, 1000));
    EXPECT_EQ(Screen::FromWindow({625, 0}), Vec2(0, 1000));
    // The design height stays 2340 and the width becomes 2340 * 0.75 = 1755. The node keeps its
    // anchored x of -540 from the right edge.
    EXPECT_NEAR(corner.LocalPosition().x, 1755 / 2.0f - 540, 0.01f);
}

TEST_F(CanvasTest, TheTopmostGraphicGetsThePointer) {
    Button& low = AddButton(root, "low");
    Button& high = AddButton(root, "high");
    EXPECT_EQ(Tap(), "high");
    Canvas& raised = low.node().Add<Canvas>(1);
    EXPECT_EQ(Tap(), "low");
    raised.overrideSorting = false;
    // A button that isn't interactable still takes the press, so low beneath it gets nothing.
    // Scaling it to zero, as below, lets the press through.
    high.interactable = false;
    EXPECT_EQ(Tap(), "");
    high.node().SetLocalScale(0);
    EXPECT_EQ(Tap(), "low");
    AddButton(low.node(), "inner").SetEnabled(false);
    EXPECT_EQ(Tap(), "low") << "a disabled button leaves the press to its ancestors";
    // The sheet reaches 100 window pixels from the middle, so a release at y 100 is off the button
    // and makes no click.
    EXPECT_EQ(Swipe(kMiddle, {270, 100}), "");
    // Switching off the root's raycaster silences the buttons below it, until low gets one of its
    // own.
    root.Add<Raycaster>().SetEnabled(false);
    EXPECT_EQ(Tap(), "");
    low.node().Add<Raycaster>();
    EXPECT_EQ(Tap(), "low");
}

TEST_F(CanvasTest, AColliderKeepsThePressUnlessAGraphicCoversIt) {
    Scene::Create("Board camera").SetPosition({0, 0, -10}).Add<Camera>();
    Good& good = Scene::Create("good").Add<Good>();
    good.node().Add<BoxCollider2D>();
    // The shelf overlaps good but has no pointer handler, so it must not swallow the press.
    Scene::Create("shelf").Add<BoxCollider2D>(Vec2(3, 2));
    // The drag ends far outside the collider, yet good goes on receiving it: window y 70 arrives
    // as 1170 - 70 = 1100.
    Swipe(kMiddle, {20, 70});
    EXPECT_EQ(good.last, Vec2(20, 1100));
    Sheet(root, "backdrop");
    Tap();
    // The story still holds only the first gesture, as the backdrop took the tap.
    EXPECT_EQ(good.story, "down up ");
}

TEST_F(CanvasTest, AScrollDragCancelsTheClickAndComesToRestInRange) {
    ScrollView& scroll = root.AddChild().SetSize({400, 1000}).Add<ScrollView>();
    scroll.Content().SetSizeDelta({0, 1300});
    AddButton(scroll.Content(), "row").node().Stretch();
    EXPECT_EQ(Tap(), "row");
    // This is 255 window pixels, or 510 design pixels, below the middle, just past the view's half
    // height of 500. The row itself reaches further down.
    EXPECT_EQ(Swipe({270, 840}, {270, 840}), "") << "clipped away";
    EXPECT_EQ(Swipe(kMiddle, kMiddle - Vec2(0, 100)), "");
    Wait(2);
    // The content is 1300 high in a view of 1000, so 300 is the furthest offset.
    EXPECT_EQ(scroll.Offset(), 300);
    scroll.pageSize = 100;
    Swipe(kMiddle, kMiddle + Vec2(0, 60));
    Wait(1);
    // With pages on, the list settles on a whole page. The drag goes back from offset 300, so that
    // page must lie before 3.
    EXPECT_FLOAT_EQ(scroll.Offset(), static_cast<float>(scroll.Page()) * 100);
    EXPECT_LT(scroll.Page(), 3);
}

TEST_F(CanvasTest, AListKeepsOnlyItsVisibleCells) {
    struct Rows : IListSource {
        int GetNumberOfCells(ListView&) override { return 1000; }
        float GetCellViewSize(ListView&, int index) override { return index % 2 ? 300 : 100; }
        ListCell* GetCellView(ListView& list, int, int) override { return &list.GetCellView(row); }

        Template row{"row", [](Node& node) { node.Add<ListCell>(); }};
    };
    ListView& list = root.AddChild().SetSize({400, 1000}).Add<ListView>();
    list.SetSource(std::make_shared<Rows>());
    bool hasArrived = false;
    list.JumpTo(501, 0.5f, 0.5f, 0.5f, [&] { hasArrived = true; });
    Wait(0.5f);
    EXPECT_TRUE(hasArrived);
    EXPECT_NEAR(list.CellAt(501)->node().Position().y, 0, 1e-3f);
    // With cell 501 centred, 350 pixels are left on either side of its 300, enough to show a cell
    // of 100 and part of one of 300. That makes five visible cells, and the limit leaves room for
    // two more children.
    EXPECT_LE(list.Content().ChildCount(), 7);
}

TEST_F(CanvasTest, LayoutComesAtTheEndOfTheFrameAndSkipsInactiveChildren) {
    Node& column = root.AddChild();
    column.Add<StackLayout>(Axis::Vertical, 10).padding = Insets::All(5);
    column.Add<SizeFitter>(true, true);
    Node& first = Sheet(column, "first");
    Sheet(column, "hidden").SetActive(false);
    Node& grid = column.AddChild();
    grid.Add<GridLayout>(Vec2(100, 50), 2);
    grid.Add<SizeFitter>(true, true);
    for (int i = 0; i < 3; ++i) grid.AddChild();
    EXPECT_EQ(column.Size(), Vec2(0));
    Frames();
    // The height is 5 + 400 + 10 + 100 + 5 = 520: two padding edges, the first sheet, one gap and
    // a grid of two rows of 50. The hidden sheet adds neither size nor a gap.
    EXPECT_EQ(column.Size(), Vec2(410, 520));
    EXPECT_EQ(first.LocalPosition(), Vec3(0, 55, 0));
    // The third cell is alone in the second row and is centred there; aligned left it would be at
    // x -50.
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vec3(0, -25, 0));

    first.SetLocalPosition({500, 55, 0});
    Frames();
    EXPECT_EQ(first.LocalPosition().x, 500) << "an animation of a placed child isn't fought";
}

TEST_F(CanvasTest, TogglesOfAGroupAndTypedText) {
    ToggleGroup& group = root.Add<ToggleGroup>();
    Toggle& other = root.AddChild().Add<Toggle>();
    Toggle& toggle = Sheet(root, "toggle").Add<Toggle>();
    other.SetGroup(group);
    toggle.SetGroup(group);
    other.SetIsOn(true);
    Tap();
    // The second tap must not switch the toggle off, since the group keeps its chosen member on.
    Tap();
    EXPECT_TRUE(toggle.IsOn() && !other.IsOn());

    TextInput& field = Sheet(root, "name").Add<TextInput>();
    field.characterLimit = 3;
    Tap();
    Input::QueueText("Zoëy");
    Frames();
    // The limit counts characters and not bytes: in UTF-8 the ë takes two bytes, so these three
    // characters fill four. Backspace then removes the ë whole.
    EXPECT_EQ(field.Value(), "Zoë");
    Input::QueueKey(Key::Backspace);
    Input::QueueKey(Key::Enter);
    Frames();
    EXPECT_EQ(field.Value(), "Zo");
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(CanvasTest, CollisionQueriesReadCurrentPoses) {
    BoxCollider2D& mover = Scene::Create("mover").Add<BoxCollider2D>();
    // The boxes are 0.9 apart and overlap by 0.1. The depth of 50 plays no part in the 2D test.
    Scene::Create("still").SetPosition({0.9f, 0, 50}).Add<BoxCollider2D>();
    std::string story;
    mover.onStay.Add(mover, [&](BoxCollider2D&) { story += 's'; });
    mover.onExit.Add(mover, [&](BoxCollider2D&) { story += 'x'; });
    Frames(2);
    mover.node().SetPosition({-1, 0, 0});
    Frames(6);
    EXPECT_EQ(story, "sx");

    Scene::Create("box").SetPosition({10, 0, 5}).SetLocalScale(2).Add<BoxCollider>();
    Scene::Create("capsule").SetPosition({10, 0, 9}).Add<CapsuleCollider>(0.5f, 4);
    const auto distances = [](const std::vector<Hit>& hits) {
        std::vector<int> tenths;
        for (const Hit& hit : hits) tenths.push_back(RoundToInt(hit.distance * 10));
        return tenths;
    };
    // The box's near face is at 5 - 1 = 4 and the capsule's at 9 - 0.5 = 8.5. No frame has run
    // since they were placed, so the query must read the nodes' poses directly.
    EXPECT_EQ(distances(Collision::Raycast({{10, 0, 0}})), (std::vector{40, 85}));
    // At height 1.9 the ray clears the box and meets the capsule's round cap, centred at 1.5. It
    // is 0.4 off centre, so the surface is sqrt(0.25 - 0.16) = 0.3 before 9, at 8.7.
    EXPECT_EQ(distances(Collision::Raycast({{10, 1.9f, 0}})), (std::vector{87}));
    // The cast box reaches left to 10.9, inside the box's edge at 11 but clear of the capsule's at
    // 10.5. Its front starts 0.5 ahead, so it travels 3.5. From 11.6 it reaches only 11.1 and
    // misses.
    EXPECT_EQ(distances(Collision::BoxCast({{11.4f, 0, 0}}, Vec3(0.5f), 9)), (std::vector{35}));
    EXPECT_TRUE(Collision::BoxCast({{11.6f, 0, 0}}, Vec3(0.5f), 9).empty());
}

}  // namespace
}  // namespace engine
