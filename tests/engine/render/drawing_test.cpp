#include <imgui.h>

#include <map>
#include <set>

#include "engine/base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/render/immediate_gui.h"
#include "engine/render/painter.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"
#include "engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Shapes are told apart by a number in their red channel.
Color Mark(int number) {
    return Color::Rgb(number << 16);
}

/// These read the order and place of every shape, so none may be left out for lying under an opaque one.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        DrawList::Savings::SetOn(false);
        Scene::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
        canvas.Add<Canvas>(Canvas::CreateCamera("ui", 1));
    }
    ~DrawingTest() override { DrawList::Savings::SetOn(true); }

    static Image& Box(Node& parent, int mark, Vec2 size = {200, 200}) {
        return parent.AddChild().SetSize(size).Add<Image>(Sprite(), Mark(mark));
    }
    static SpriteRenderer& Thing(Node& parent, int mark, int order, float z = 0) {
        auto& thing = parent.AddChild().SetLocalPosition({0, 0, z}).Add<SpriteRenderer>(Sprite("white"), order);
        thing.color = Mark(mark);
        return thing;
    }

    std::vector<Vertex> Vertices() {
        Frames();
        std::vector<Vertex> vertices;
        for (const auto& batch : painter.Paint().Batches()) {
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        }
        return vertices;
    }
    std::vector<int> Order() {
        std::vector<int> marks;
        for (const Vertex& vertex : Vertices()) {
            if (marks.empty() || marks.back() != vertex.color.r) marks.push_back(vertex.color.r);
        }
        return marks;
    }
    std::vector<int> DrawnBounds() {
        Vec2 min(1e9f), max(-1e9f);
        for (const Vertex& vertex : Vertices()) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
    }

    Node& canvas = Scene::Create("canvas");
    Node& world = Scene::Create("world");
    ScenePainter painter;
};

TEST_F(DrawingTest, TheWorldSortsByLayerOrderDistanceAndHierarchyWithGroupsAsOne) {
    Box(canvas, 8).sortingLayer = -5;
    Thing(world, 7, -9).sortingLayer = 1;
    Thing(world, 6, 2);
    Node& group = world.AddChild();
    group.Add<SortingGroup>().sortingOrder = 1;
    Thing(group, 5, 100);
    Thing(group, 4, -100);
    Thing(world, 2, 0);
    Thing(world, 3, 0);
    Thing(world, 1, 0, 5);
    EXPECT_THAT(Order(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(DrawingTest, ANestedCanvasTakesItsOwnOrderOnlyWhileItOverrides) {
    Canvas& nested = canvas.AddChild().Add<Canvas>(5);
    Box(nested.node(), 1);
    Box(canvas, 2).sortingOrder = 4;
    Box(canvas, 3);
    EXPECT_THAT(Order(), ElementsAre(3, 2, 1));
    nested.overrideSorting = false;
    EXPECT_THAT(Order(), ElementsAre(1, 3, 2));
}

TEST_F(DrawingTest, WhatCannotBeSeenIsNotDrawnAndGroupsMultiplyAlpha) {
    Box(canvas, 1).SetEnabled(false);
    Box(canvas, 2).node().SetActive(false);
    Box(Box(canvas, 3).node().SetLocalScale(0), 4);
    Box(canvas, 5).node().SetAnchoredPosition({700, 0});
    Box(canvas, 6).node().SetAnchoredPosition({NAN, 0});
    Thing(world, 7, 0).node().SetLayer(9);
    Node& outer = canvas.AddChild();
    outer.Add<CanvasGroup>().alpha = 0.5f;
    Box(outer, 8).node().Add<CanvasGroup>().alpha = 0.5f;
    ASSERT_THAT(Order(), ElementsAre(8));
    EXPECT_EQ(Vertices().front().color.a, 64);
}

// Pieces spare the pixels outside them where that outweighs their triangles, and only while savings are on.
TEST_F(DrawingTest, APictureWithPiecesIsDrawnAsThemWhereTheyPay) {
    DrawList::Savings::SetOn(true);
    Node& picture = canvas.AddChild();
    picture.Add<Image>(Sprite("white"));
    const auto shaded = [&](float side) {
        picture.SetSize({side, side});
        Frames();
        return painter.Paint().ShadedPixels();
    };
    const double wholeLarge = shaded(800), wholeSmall = shaded(40), wholeInside = shaded(600);
    // Half the square as a fan of eight: six triangles more than the square's two.
    Painter::Pieces fan;
    for (int i = 0; i < 8; ++i) fan.push_back({{0, 0}, {1, i / 8.0f}, {1, (i + 1) / 8.0f}});
    Painter::SetPieces("white", fan);
    EXPECT_NEAR(shaded(800) / wholeLarge, 0.5, 0.01);
    EXPECT_EQ(shaded(40), wholeSmall);
    // A turning picture pays as much, whatever way it is turned; this size stays inside the window when turned.
    for (const float degrees : {0.0f, 30.0f, 45.0f}) {
        picture.SetLocalEuler({0, 0, degrees});
        EXPECT_NEAR(shaded(600) / wholeInside, 0.5, 0.01) << degrees;
    }
    picture.SetLocalEuler({});
    DrawList::Savings::SetOn(false);
    EXPECT_EQ(shaded(800), wholeLarge);
    Painter::SetPieces("white", {});
}

// Plain colour, and any part of the white picture, is drawn without sampling a texture; only with the savings on, so
// that a picture drawn either way can be compared with the other.
TEST_F(DrawingTest, PlainColourSamplesNoTextureAndOtherPicturesKeepTheirPage) {
    const Camera& eye = Scene::Create("eye").SetPosition({0, 0, -10}).Add<Camera>();
    const auto texturesByMark = [&](bool areOn) {
        DrawList::Savings::SetOn(areOn);
        DrawList list;
        list.Begin({{0, 0}, {540, 1170}});
        Painter painter(list, eye);
        painter.Begin(world, 1, nullptr);
        painter.Picture(Sprite(), {{-3, -3}, {-1, -1}}, Mark(1));
        painter.Picture(Sprite("white"), {{1, 1}, {3, 3}}, Mark(2).WithAlpha(0.5f), {{0.2f, 0.2f}, {0.6f, 0.9f}});
        painter.Picture(Sprite("glow"), {{-3, 1}, {-1, 3}}, Mark(3));
        list.Finish();
        std::map<int, TextureId> textures;
        for (const auto& batch : list.Batches()) {
            for (const Vertex& vertex : batch.vertices) textures[vertex.color.r] = batch.texture;
        }
        return textures;
    };
    const auto saved = texturesByMark(true), unsaved = texturesByMark(false);
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved.at(1), kPlainTexture);
    EXPECT_EQ(saved.at(2), kPlainTexture);
    EXPECT_GE(saved.at(3), 0);
    EXPECT_EQ(unsaved.at(1), saved.at(3));
    EXPECT_EQ(unsaved.at(2), saved.at(3));
}

// A stretched picture whose middle shows nothing, as a glow along the edges, is drawn without its middle, and looks the
// same.
TEST_F(DrawingTest, AStretchedPictureWithNothingInItsMiddleLeavesItOut) {
    ASSERT_TRUE(Sprite("level_alarm").Border().left > 0);
    Box(canvas, 1, {9000, 9000}).color = Color::Rgb(0x3366cc);
    canvas.AddChild().SetSize({1000, 2000}).Add<Image>(Sprite("level_alarm"));
    const auto drawn = [&](bool areOn) {
        DrawList::Savings::SetOn(areOn);
        Frames();
        return std::pair(painter.Paint().ShadedPixels(), ScreenshotPixels());
    };
    const auto [plainPixels, plain] = drawn(false);
    const auto [savedPixels, saved] = drawn(true);
    EXPECT_TRUE(saved == plain);
    const Vec2 window = Screen::WindowSize();
    EXPECT_LT(savedPixels, plainPixels - 0.3 * window.x * window.y);
}

// What stays the same is drawn once into a snapshot, which then stands in for it everywhere but where something
// changed since; there the frame is drawn again. The picture is the same as without it in every frame.
TEST_F(DrawingTest, ASnapshotStandsInForWhatStaysAndOnlyTheDamageIsDrawnAgain) {
    DrawList::Savings::SetOn(true);
    Box(canvas, 1, {9000, 9000});
    // Thin stripes, some of whose edges pass through the middle of pixels, where the rasteriser settles which side a
    // pixel falls on: the snapshot and the damage must settle it alike.
    for (int i = 0; i < 40; ++i) Box(canvas, 10 + i, {540, 1}).node().SetAnchoredPosition({0, i + 0.5f});
    // Shown later, in the middle of the list, which moves every shape above it to another place.
    Image& badge = Box(canvas, 6, {50, 50});
    badge.node().SetAnchoredPosition({-150, -400});
    badge.SetEnabled(false);
    Image& panel = Box(canvas, 2, {200, 150});
    panel.node().SetAnchoredPosition({150, -400});
    Node& mover = Box(canvas, 3, {100, 100}).node();
    Box(canvas, 4, {9000, 9000}).color = Mark(4).WithAlpha(0.5f);
    struct Drawn {
        std::uint64_t snapshot = 0;
        double layers = 0, damaged = 0;
        std::vector<std::uint8_t> pixels;
    };
    const Vec2 window = Screen::WindowSize();
    const auto frame = [&](Vec2 moverAt, int panelMark) {
        mover.SetAnchoredPosition(moverAt);
        panel.color = Mark(panelMark);
        Frames();
        const DrawList& list = painter.Paint();
        double damaged = 0;
        for (const Rect& area : list.Damage()) damaged += area.Size().x * area.Size().y;
        return Drawn{list.SnapshotId(), list.ShadedPixels() / (window.x * window.y), damaged / (window.x * window.y),
                     ScreenshotPixels()};
    };
    const Vec2 here(0, 0), there(0, 300);
    DrawList::Savings::SetOn(false);
    const std::vector<std::uint8_t> expected[2][2] = {{frame(here, 2).pixels, frame(there, 2).pixels},
                                                      {frame(here, 5).pixels, frame(there, 5).pixels}};
    badge.SetEnabled(true);
    const std::vector<std::uint8_t> withBadge = frame(here, 5).pixels;
    badge.SetEnabled(false);
    const double whole = frame(here, 2).layers;
    DrawList::Savings::SetOn(true);

    Drawn drawn;
    for (int i = 0; i < 4; ++i) {
        drawn = frame(here, 2);
        EXPECT_TRUE(drawn.pixels == expected[0][0]) << "frame " << i;
    }
    ASSERT_NE(drawn.snapshot, 0u);
    EXPECT_NEAR(drawn.layers, 1, 0.01) << "nothing changes, so all of it comes from the snapshot";
    EXPECT_GT(whole, 2);

    // The box leaves damage where the snapshot holds it as well as where it goes, and keeps both while it moves.
    const std::uint64_t snapshot = drawn.snapshot;
    for (int i = 1; i <= 5; ++i) {
        drawn = frame(i % 2 ? there : here, 2);
        EXPECT_TRUE(drawn.pixels == expected[0][i % 2]) << "frame " << i;
        EXPECT_EQ(drawn.snapshot, snapshot);
    }
    EXPECT_GT(drawn.damaged, 0.005);
    EXPECT_LT(drawn.damaged, 0.06);
    EXPECT_GT(drawn.layers, 1);
    EXPECT_LT(drawn.layers, 1 + 2 * drawn.damaged) << "the snapshot around the damage, and in it the ground, the box "
                                                      "and the dim";

    // A change to what the snapshot holds, away from the damage, is drawn too.
    for (int i = 0; i < 6; ++i) {
        drawn = frame(i % 2 ? there : here, 5);
        EXPECT_TRUE(drawn.pixels == expected[1][i % 2]) << "frame " << i;
    }

    const std::uint64_t before = drawn.snapshot;
    badge.SetEnabled(true);
    for (int i = 0; i < 4; ++i) {
        drawn = frame(here, 5);
        EXPECT_TRUE(drawn.pixels == withBadge) << "frame " << i;
    }
    EXPECT_EQ(drawn.snapshot, before) << "what the badge moved along is still found in the snapshot";
    EXPECT_LT(drawn.damaged, 0.08);

    DrawList::Savings::SetOn(false);
    EXPECT_EQ(frame(here, 2).snapshot, 0u);

    // A snapshot made while the box moves holds what is under it apart, which stands in for itself in the damage.
    badge.SetEnabled(false);
    DrawList::Savings::SetOn(true);
    for (int i = 0; i < 8; ++i) {
        drawn = frame(i % 2 ? there : here, 2);
        EXPECT_TRUE(drawn.pixels == expected[0][i % 2]) << "frame " << i;
    }
    EXPECT_NE(drawn.snapshot, 0u);
    EXPECT_LT(drawn.layers, 1 + 2 * drawn.damaged);
}

// Where all that changes in a cell lies high in the stack, as an effect over the board does, the cell starts from a
// second picture of what stands under it; where something lower changes, from the bottom as before.
TEST_F(DrawingTest, WhereOnlyWhatIsHighChangesTheDamageStartsFromASecondBottom) {
    Box(canvas, 1, {9000, 9000});
    Box(canvas, 2, {9000, 9000}).color = Mark(2).WithAlpha(0.5f);
    // Low in the stack and away from the rest, as a row of a shelf that slides.
    Node& row = Box(canvas, 3, {300, 60}).node();
    // The board: layers that stand, under the effect.
    std::vector<Image*> board;
    for (int i = 0; i < 12; ++i) {
        board.push_back(&Box(canvas, 10 + i, {300 - 10.0f * i, 300}));
        board.back()->color = Mark(10 + i).WithAlpha(0.4f);
    }
    Image& flash = Box(canvas, 5, {280, 280});
    // Over part of the effect, standing.
    Box(canvas, 6, {100, 100}).node().SetAnchoredPosition({60, 60});
    struct State {
        bool isRowThere = false, isFlashBright = false, isBoardChanged = false;
    };
    const auto show = [&](State state) {
        row.SetAnchoredPosition({state.isRowThere ? 80.0f : -80.0f, -450});
        flash.color = Mark(5).WithAlpha(state.isFlashBright ? 0.8f : 0.3f);
        board[3]->color = Mark(state.isBoardChanged ? 30 : 13).WithAlpha(0.4f);
        Frames();
        return ScreenshotPixels();
    };
    const auto stateOf = [](int frame, bool isBoardChanged) {
        return State{frame % 2 == 1, frame % 3 == 0, isBoardChanged};
    };
    const auto expected = [&](State state) {
        DrawList::Savings::SetOn(false);
        auto pixels = show(state);
        DrawList::Savings::SetOn(true);
        return pixels;
    };
    const Vec2 window = Screen::WindowSize();
    double damaged = 0, layers = 0;
    bool wasSecondDrawn = false;
    for (int frame = 0; frame < 16; ++frame) {
        const bool isBoardChanged = frame >= 10;
        const State state = stateOf(frame, isBoardChanged);
        const std::vector<std::uint8_t> wanted = expected(state);
        EXPECT_TRUE(show(state) == wanted) << "frame " << frame;
        const DrawList& list = painter.Paint();
        damaged = 0;
        for (const Rect& area : list.Damage()) damaged += area.Size().x * area.Size().y / (window.x * window.y);
        layers = list.ShadedPixels() / (window.x * window.y);
        if (frame == 9) {
            ASSERT_NE(list.SnapshotId(), 0u);
            ASSERT_FALSE(list.SecondDamage().empty());
            wasSecondDrawn = true;
            // The snapshot around the damage; in the row's cells the bottom, the row and what is over it; in the
            // effect's the second bottom, the effect and the square over part of it. Without the second bottom the
            // twelve layers of the board would be drawn again under the effect.
            EXPECT_LT(layers, 1 + 3 * damaged);
        }
    }
    EXPECT_TRUE(wasSecondDrawn);
}

// A shelf that slides on under a bar, as the board's moving column does under the helpers' bar: what the bar hides
// is no damage, and the picture is the same as without the savings. One that slides wholly under it damages nothing.
TEST_F(DrawingTest, WhatMovesUnderAnOpaqueBarMarksNoDamageThere) {
    DrawList::Savings::SetOn(true);
    Box(canvas, 1, {9000, 9000});
    // Enough under the shelf for a snapshot to pay.
    Box(canvas, 5, {9000, 9000}).color = Mark(5).WithAlpha(0.5f);
    Node& shelf = Box(canvas, 3, {120, 160}).node();
    Node& hidden = Box(canvas, 4, {60, 60}).node();
    Box(canvas, 2, {400, 200}).node().SetAnchoredPosition({0, -300});
    const Vec2 window = Screen::WindowSize();
    const auto show = [&](int frame) {
        // The shelf's lower part is under the bar: its pixel centres below the bar's top edge are hidden, in
        // either column of the slide. The square never leaves it.
        shelf.SetAnchoredPosition({frame % 2 ? 100.0f : -100.0f, -230.5f});
        hidden.SetAnchoredPosition({frame % 2 ? 40.0f : -40.0f, -300});
        Frames();
        return ScreenshotPixels();
    };
    // In window pixels, at half the canvas's scale: the bar's top edge is at 685, the shelf reaches 25 pixels above
    // it in each of its two places, 60 pixels wide, and the square lies wholly under the bar.
    constexpr float kBarTop = 685;
    std::vector<Rect> damage;
    for (int frame = 0; frame < 10; ++frame) {
        DrawList::Savings::SetOn(false);
        const std::vector<std::uint8_t> wanted = show(frame);
        DrawList::Savings::SetOn(true);
        EXPECT_TRUE(show(frame) == wanted) << "frame " << frame;
        const DrawList& list = painter.Paint();
        if (frame >= 4) {
            ASSERT_NE(list.SnapshotId(), 0u) << "frame " << frame;
        }
        damage.assign(list.Damage().begin(), list.Damage().end());
    }
    double damaged = 0;
    for (const Rect& area : damage) {
        damaged += area.Size().x * area.Size().y;
        EXPECT_LE(area.max.y, std::ceil(kBarTop / DrawList::kDamageCell) * DrawList::kDamageCell)
            << "nothing under the bar is damage";
    }
    // The cells over what shows of the shelf, 25 by 60 pixels in two places; all of it would be twice as high.
    EXPECT_GT(damaged, 2 * 25 * 60);
    EXPECT_LE(damaged, 2 * 48 * 80) << "of " << window.x * window.y;
}

// A tint over the board that fades in a step every three frames, as the frost does, while a row slides under it: the
// tint is not taken into a snapshot between its steps, only to be drawn again at the next.
TEST_F(DrawingTest, AFadeThatStepsEveryFewFramesIsNotTakenIntoASnapshotBetweenItsSteps) {
    DrawList::Savings::SetOn(true);
    Box(canvas, 1, {9000, 9000});
    for (int i = 0; i < 3; ++i) Box(canvas, 10 + i, {9000, 9000}).color = Mark(10 + i).WithAlpha(0.4f);
    Node& row = Box(canvas, 3, {300, 60}).node();
    Image& tint = Box(canvas, 4, {1000, 1600});
    std::set<std::uint64_t> snapshots;
    for (int frame = 0; frame < 36; ++frame) {
        row.SetAnchoredPosition({frame % 2 ? 80.0f : -80.0f, -450});
        tint.color = Mark(4).WithAlpha(0.1f + 0.02f * static_cast<float>(frame / 3));
        DrawList::Savings::SetOn(false);
        Frames();
        const std::vector<std::uint8_t> wanted = ScreenshotPixels();
        DrawList::Savings::SetOn(true);
        Frames();
        EXPECT_TRUE(ScreenshotPixels() == wanted) << "frame " << frame;
        if (const std::uint64_t id = painter.Paint().SnapshotId(); id != 0) snapshots.insert(id);
    }
    EXPECT_GE(snapshots.size(), 1u) << "what stands under the tint is worth a snapshot";
    EXPECT_LE(snapshots.size(), 2u);
}

/// Small squares apart from one another, drawn as one shape, as a spray of particles is.
class Spray : public Drawable {
public:
    std::vector<Vec2> spots;
    float side = 12;

    void Draw(Painter& painter) override {
        const float half = side / 2;
        for (const Vec2 spot : spots) {
            const Painter::Corner corners[] = {{{spot.x - half, spot.y - half, 0}, {0, 0}},
                                               {{spot.x + half, spot.y - half, 0}, {1, 0}},
                                               {{spot.x + half, spot.y + half, 0}, {1, 1}},
                                               {{spot.x - half, spot.y + half, 0}, {0, 1}}};
            painter.Polygon(Sprite(), corners, color);
        }
    }
};

// The damage of a spray lies around its pieces, not over all that lies between them.
TEST_F(DrawingTest, ASprayIsDrawnAgainOnlyAroundItsPieces) {
    Box(canvas, 1, {9000, 9000});
    for (int i = 0; i < 8; ++i) Box(canvas, 2 + i, {9000, 9000}).color = Mark(2 + i).WithAlpha(0.3f);
    Spray& spray = canvas.AddChild().Add<Spray>();
    spray.color = Mark(20);
    spray.side = 24;
    const auto show = [&](int frame) {
        const float shift = frame % 2 ? 3.0f : 0.0f;
        spray.spots = {{-200 + shift, -450}, {200 + shift, 450}};
        for (int i = 0; i < 5; ++i) spray.spots.push_back({-150 + 72.0f * i + shift, 0});
        Frames();
        return ScreenshotPixels();
    };
    const std::vector<std::uint8_t> expected[2] = {show(0), show(1)};
    DrawList::Savings::SetOn(true);
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_TRUE(show(frame) == expected[frame % 2]) << "frame " << frame;
        painter.Paint();
    }
    const DrawList& list = painter.Paint();
    ASSERT_NE(list.SnapshotId(), 0u);
    const Vec2 window = Screen::WindowSize();
    double damaged = 0;
    for (const Rect& area : list.Damage()) damaged += area.Size().x * area.Size().y / (window.x * window.y);
    EXPECT_LT(damaged, 0.03) << "its bounds hold far more";
}

// What stands over everything that changes, as a popup's dim and panel over a screen whose rays turn, is drawn as one
// picture of its own where nothing over it changes; where something does, as itself.
TEST_F(DrawingTest, WhatStandsOverTheChangesIsDrawnAsOnePictureWhereNothingOverItChanges) {
    // Bright colours, so that a layer drawn wrongly shows.
    Box(canvas, 1, {9000, 9000}).color = Color::Rgb(0x3366cc);
    Box(canvas, 1, {9000, 9000}).color = Color::Rgb(0xff7ad9, 0.4f);
    // Turns under all the rest, as rays do.
    Image& rays = Box(canvas, 2, {9000, 9000});
    Box(canvas, 3, {9000, 9000}).color = Color::Rgb(0x000000, 0.5f);
    Box(canvas, 3, {9000, 9000}).color = Color::Rgb(0xff1133, 0.2f);
    Image& panel = Box(canvas, 4, {400, 500});
    for (int i = 0; i < 6; ++i) {
        Image& label = Box(canvas, 10 + i, {300 - 20.0f * i, 60});
        label.color = Color::Rgb(0xfff0c0 - 0x101000 * i, 0.6f);
        label.node().SetAnchoredPosition({0, -200 + 70.0f * i});
    }
    // Moves over a corner of the panel.
    Image& sparkle = Box(canvas, 5, {60, 60});
    sparkle.color = Color::Rgb(0xff2020, 0.8f);
    const auto show = [&](int frame, bool isPanelChanged) {
        rays.color = Color::Rgb(0xffdf4d, frame % 2 ? 0.3f : 0.7f);
        sparkle.node().SetAnchoredPosition({frame % 2 ? 150.0f : 120.0f, 220});
        panel.color = Color::Rgb(isPanelChanged ? 0x22aa44 : 0x8844cc);
        Frames();
        return ScreenshotPixels();
    };
    // Colours premultiplied into a picture of 8-bit channels round once more than when blended straight.
    const auto isAlike = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::abs(a[i] - b[i]) > 1) return false;
        }
        return true;
    };
    const Vec2 window = Screen::WindowSize();
    // Drawn once each without the savings first, which would start the snapshot afresh.
    DrawList::Savings::SetOn(false);
    const std::vector<std::uint8_t> expected[2][2] = {{show(0, false), show(1, false)}, {show(0, true), show(1, true)}};
    const double whole = painter.Paint().ShadedPixels() / (window.x * window.y);
    DrawList::Savings::SetOn(true);
    bool wasTopDrawn = false;
    for (int frame = 0; frame < 14; ++frame) {
        const bool isPanelChanged = frame >= 9;
        EXPECT_TRUE(isAlike(show(frame, isPanelChanged), expected[isPanelChanged][frame % 2])) << "frame " << frame;
        const DrawList& list = painter.Paint();
        const double layers = list.ShadedPixels() / (window.x * window.y);
        double fromTop = 0;
        for (const Rect& area : list.TopDamage()) fromTop += area.Size().x * area.Size().y / (window.x * window.y);
        if (frame == 8) {
            ASSERT_NE(list.SnapshotId(), 0u);
            ASSERT_GT(fromTop, 0.9) << "all but the sparkle's cells";
            wasTopDrawn = true;
            // The bottom, the rays and the top, where without it the dim, the glow over it, the panel and its labels
            // are drawn again.
            EXPECT_LT(layers, 3.2);
            EXPECT_GT(whole, 4.5);
        }
        if (frame == 13) {
            EXPECT_LT(fromTop, 0.95) << "the panel changed, so its cells leave the top";
            EXPECT_GT(fromTop, 0.8);
        }
    }
    EXPECT_TRUE(wasTopDrawn);
}

TEST_F(DrawingTest, ClippingAndSideBarsCutShapes) {
    Node& outer = canvas.AddChild().SetSize({400, 400});
    Node& inner = outer.AddChild().Place(anchor::Centre, {200, 0}, {400, 200});
    outer.Add<ClipRect>();
    inner.Add<ClipRect>();
    Box(inner, 1, {9000, 9000}).node().SetLocalEuler({0, 0, 30});
    EXPECT_THAT(DrawnBounds(), ElementsAre(270, 535, 370, 635));

    Screen::SetWindowSize({1000, 400});
    Box(canvas, 2, {9000, 9000});
    EXPECT_THAT(DrawnBounds(), ElementsAre(350, 0, 650, 400));
}

// The bars of a wide window show the backdrop, first and across the whole window; without bars it isn't drawn.
TEST_F(DrawingTest, TheBarsShowTheBackdropBehindEverything) {
    Box(canvas, 2, {9000, 9000});
    Screen::SetBackdrop(Sprite("white"));
    EXPECT_THAT(Order(), ElementsAre(2)) << "a window without bars";

    Screen::SetWindowSize({1000, 400});
    const auto vertices = Vertices();
    ASSERT_FALSE(vertices.empty());
    EXPECT_EQ(vertices.front().position, Vec2(0, 0));
    EXPECT_THAT(DrawnBounds(), ElementsAre(0, 0, 1000, 400));
    EXPECT_LT(vertices.front().color.r, 255) << "dimmed";
    EXPECT_THAT(Order(), ElementsAre(vertices.front().color.r, 2));
    Screen::SetBackdrop({});
}

TEST_F(DrawingTest, AFilledImageShowsItsShare) {
    Image& image = Box(canvas, 1, {400, 400});
    image.fillAmount = 0.25f;
    const std::pair<Image::Fill, std::vector<int>> cases[] = {{Image::Fill::Horizontal, {170, 485, 220, 685}},
                                                              {Image::Fill::Vertical, {170, 635, 370, 685}},
                                                              {Image::Fill::Radial, {270, 485, 370, 585}}};
    for (const auto& [fill, bounds] : cases) {
        image.fill = fill;
        EXPECT_EQ(DrawnBounds(), bounds);
    }
}

TEST_F(DrawingTest, LabelledButtonsShareTwoDrawCalls) {
    for (int i = 0; i < 30; ++i) {
        Node& button =
            Box(canvas, 1, {300, 120}).node().SetAnchoredPosition(Vec2(i % 3 - 1, i / 3 - 5) * Vec2(340, 200));
        button.AddChild().Stretch().Add<Text>("Play", TextStyle{.outlineWidth = 6, .shadowOffset = {0, -4}});
    }
    Frames();
    EXPECT_EQ(CountDrawCalls(), 2);
}

TEST_F(DrawingTest, NoLetterIsLostWhenTheGlyphAtlasOverflows) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (const char letter : letters) {
        canvas.AddChild().Add<Text>(std::string(1, letter), TextStyle{.size = 500, .outlineWidth = 4});
    }
    EXPECT_EQ(Vertices().size(), letters.size() * 2 * 4);
}

// Rendering letters ahead must leave room to the frame that shows them: a letter that found none then was lost for
// good.
TEST_F(DrawingTest, NoLetterIsLostWhenLettersRenderedAheadOverflowTheGlyphAtlas) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const TextStyle style{.size = 500, .outlineWidth = 4};
    for (const char letter : letters) canvas.AddChild().Add<Text>(std::string(1, letter), style);
    canvas.AddChild().Add<Text>("", style).PrepareLetters(std::vector{letters}, 0.5f, 1);
    EXPECT_EQ(Vertices().size(), letters.size() * 2 * 4);
}

// A combo's label comes in large and shrinks past its size, in the busiest frames of play.
TEST_F(DrawingTest, ALabelWhoseLettersWereRenderedAheadRendersNoneAsItGrowsAndShrinks) {
    GlyphAtlas& atlas = GlyphAtlas::Current();
    Text& label = canvas.AddChild().SetSize({600, 120}).Add<Text>("", TextStyle{.size = 40, .outlineWidth = 4});
    const std::vector<std::string> texts{"COMBO x1", "COMBO x2"};
    label.PrepareLetters(texts, 0.9f, 1.5f);
    atlas.TakeChangedRows();
    for (const std::string& text : texts) {
        for (const float scale : {1.5f, 1.3f, 1.1f, 1.0f, 0.92f}) {
            label.text = text;
            label.node().SetLocalScale(scale);
            Vertices();
            EXPECT_EQ(atlas.TakeChangedRows(), std::pair(0, 0)) << text << " at " << scale;
        }
    }
    label.text = "COMBO x3";
    Vertices();
    EXPECT_NE(atlas.TakeChangedRows(), std::pair(0, 0)) << "a digit not rendered ahead is rendered as it shows";
}

// A new shelf of letters must not copy the page: that copy was a hitch in the frame a new size of letter first showed.
TEST_F(DrawingTest, TheGlyphAtlasFillsItsPageWithoutMovingIt) {
    GlyphAtlas& atlas = GlyphAtlas::Current();
    ASSERT_NE(atlas.Find('A', 10, 0), nullptr);
    const std::uint8_t* page = atlas.Ink().data();
    const std::size_t firstShelf = atlas.Ink().size();
    for (const float size : {14, 20, 28, 40, 56, 80, 110}) {
        for (const char letter : std::string("ABCDEFGH")) ASSERT_NE(atlas.Find(letter, size, 0.05f), nullptr);
    }
    EXPECT_GT(atlas.Ink().size(), firstShelf * 8);
    EXPECT_EQ(atlas.Ink().data(), page);
}

TEST_F(DrawingTest, ADeveloperPanelIsTappedWithoutAWindowAndSurvivesAFailure) {
    int taps = 0;
    Vec2 button{};
    auto& gui = world.Add<ImmediateGui>([&] {
        ImGui::Begin("Panel");
        const bool isTapped = ImGui::Button("Tap");
        button = ImmediateGui::ToWindow({ImGui::GetItemRectMin().x + 8, ImGui::GetItemRectMin().y + 8});
        if (isTapped && ++taps == 1) Fail("a broken action");
        ImGui::End();
    });
    expectedFailures = 1;
    for (int i = 0; i < 2; ++i) {
        Wait(0.5f);
        Input::QueuePointerDown(button);
        Frames();
        Input::QueuePointerUp(button);
    }
    Frames(2);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(CountDrawCalls(), 1);
    gui.SetEnabled(false);
    Frames();
    EXPECT_EQ(CountDrawCalls(), 0);
}

TEST(DrawListTest, BatchingKeepsTheOrderOfShapesThatOverlap) {
    constexpr int kShapes = 250;
    const Rect viewport{{0, 0}, {540, 1170}};
    Generator random(7);
    DrawList list;
    list.Begin(viewport);
    std::vector<Rect> areas;
    for (int i = 0; i < kShapes; ++i) {
        const Vec2 from(random.Range(0, 440), random.Range(0, 1070));
        const Vec2 to = from + Vec2(random.Range(2, 100), random.Range(2, 100));
        const glm::u8vec4 mark(i);
        const Vertex triangle[] = {{from, mark}, {{to.x, from.y}, mark}, {to, mark}};
        list.AddPolygon(random.Range(0, 3), triangle, viewport);
        list.EndShape();
        areas.push_back({from, to});
    }
    list.Finish();

    std::vector<int> drawn;
    for (const auto& batch : list.Batches()) {
        for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
            const int shape = batch.vertices.at(batch.indices[i]).color.r;
            for (const int earlier : drawn) ASSERT_TRUE(earlier < shape || !areas[earlier].Overlaps(areas[shape]));
            drawn.push_back(shape);
        }
    }
    EXPECT_EQ(drawn.size(), kShapes);
    EXPECT_LT(list.Batches().size(), 30);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct Hiding {
    const char* what;
    Rect below;
    bool isCoverOpaque;
    bool isKept;
    /// What is left of the shape below, when it is cut around the cover less a pixel at its edge.
    double shownBelow;
};

// A shape is left out when every pixel it could touch is under an opaque rectangle drawn after it, and cut around
// the rectangle when only part of it is.
TEST(DrawListTest, WhatAnOpaqueRectangleCoversIsLeftOut) {
    const Rect viewport{{0, 0}, {540, 1170}}, cover{{100, 100}, {300, 300}};
    const Hiding cases[] = {
        {"inside", {{150, 150}, {250, 250}}, true, false, 0},
        {"flush with the cover's edge", {{100, 150}, {250, 250}}, true, false, 0},
        {"sticking out", {{150, 150}, {350, 250}}, true, true, 51 * 100},
        {"under a see-through cover", {{150, 150}, {250, 250}}, false, true, 100 * 100},
    };
    const auto square = [](const Rect& area, std::uint8_t mark) {
        return std::vector<Vertex>{{area.min, glm::u8vec4(mark)},
                                   {{area.max.x, area.min.y}, glm::u8vec4(mark)},
                                   {area.max, glm::u8vec4(mark)},
                                   {{area.min.x, area.max.y}, glm::u8vec4(mark)}};
    };
    for (const bool areSavingsOn : {true, false}) {
        DrawList::Savings::SetOn(areSavingsOn);
        for (const Hiding& hiding : cases) {
            DrawList list;
            list.Begin(viewport);
            list.AddPolygon(1, square(hiding.below, 1), viewport);
            list.EndShape();
            list.AddPolygon(2, square(cover, 2), viewport, hiding.isCoverOpaque);
            list.EndShape();
            list.Finish();

            int marks = 0;
            for (const auto& batch : list.Batches()) {
                for (const Vertex& vertex : batch.vertices) marks |= vertex.color.r;
            }
            const bool isKept = hiding.isKept || !areSavingsOn;
            EXPECT_EQ(marks, isKept ? 3 : 2) << hiding.what;
            const double below = areSavingsOn ? hiding.shownBelow : hiding.below.Size().x * hiding.below.Size().y;
            EXPECT_NEAR(list.ShadedPixels(), 200.0 * 200 + below, 0.01) << hiding.what;
        }
    }
    DrawList::Savings::SetOn(true);
}

// A list kept from frame to frame reuses the cuts of what stayed where it was, and must draw each frame as a new list
// would, whatever moved since.
TEST(DrawListTest, AListKeptFromFrameToFrameCutsAsANewOneWould) {
    const Rect viewport{{0, 0}, {540, 1170}};
    const auto square = [](const Rect& area) {
        return std::vector<Vertex>{{area.min}, {{area.max.x, area.min.y}}, {area.max}, {{area.min.x, area.max.y}}};
    };
    // The backdrop, a panel over part of it and a card on the panel; only the card and the panel move.
    const auto draw = [&](DrawList& list, Vec2 panelAt, Vec2 cardAt) {
        list.Begin(viewport);
        list.AddPolygon(1, square(viewport), viewport, true);
        list.EndShape();
        list.AddPolygon(2, square({panelAt, panelAt + Vec2(300, 400)}), viewport, true);
        list.EndShape();
        list.AddPolygon(3, square({cardAt, cardAt + Vec2(120, 120)}), viewport, true);
        list.EndShape();
        list.Finish();
    };
    const Vec2 panelAt(100, 200), cardOnPanel(150, 250), cardOffPanel(20, 900);
    const std::pair<Vec2, Vec2> frames[] = {
        {panelAt, cardOnPanel},         {panelAt, cardOnPanel}, {panelAt, cardOffPanel},
        {panelAt + 5.0f, cardOffPanel}, {panelAt, cardOnPanel}, {panelAt, cardOnPanel},
    };
    DrawList kept;
    for (const auto& [panel, card] : frames) {
        DrawList fresh;
        draw(fresh, panel, card);
        draw(kept, panel, card);
        EXPECT_EQ(kept.Fingerprint(), fresh.Fingerprint());
        EXPECT_DOUBLE_EQ(kept.ShadedPixels(), fresh.ShadedPixels());
    }
}

TEST(DrawListTest, LargeOpaqueShapesAreDrawnUnblendedAndTheFingerprintFollowsThePicture) {
    const Rect viewport{{0, 0}, {540, 1170}};
    const auto draw = [&](Vec2 corner, bool isOpaque) {
        DrawList list;
        list.Begin(viewport);
        const Vertex backdrop[] = {{{0, 0}}, {{540, 0}}, {{540, 1170}}, {corner}};
        list.AddPolygon(1, backdrop, viewport, isOpaque);
        list.Finish();
        return std::pair(list.Batches()[0].isOpaque, list.Fingerprint());
    };
    EXPECT_TRUE(draw({0, 1170}, true).first);
    EXPECT_FALSE(draw({0, 1170}, false).first);
    EXPECT_EQ(draw({0, 1170}, true).second, draw({0, 1170}, true).second);
    EXPECT_NE(draw({0, 1170}, true).second, draw({0, 1169}, true).second);
}

}  // namespace
}  // namespace engine
