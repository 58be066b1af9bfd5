/*
 * Builds kit widgets on a canvas with its own camera and checks what the layout and the input make
 * of them. Sizes and places change only when a frame runs, so each test calls Frames between a
 * change and its check. Taps are queued as window points, which WindowPoint works out from a box.
 */
#include "ui/kit/kit.h"

#include "engine/input/input.h"
#include "engine_test.h"

namespace Qelv {
namespace {

class KitTest : public EngineTest {
protected:
    // The body runs after both members below are set up, the camera before the canvas, so it can
    // use either.
    KitTest() { canvas.Add<Canvas>(camera); }

    Vec2 WindowPoint(const kit::Box& box, Vec2 offset = {}) const {
        return Screen::ToWindow(Vec2(camera.WorldToScreen(box->ToWorld({offset, 0}))));
    }
    // The two opposite corners are enough, since both rectangles are aligned to the axes.
    static bool Encloses(const kit::Box& outer, const kit::Box& inner) {
        return outer->WorldRect().Contains(inner->WorldRect().min) &&
               outer->WorldRect().Contains(inner->WorldRect().max);
    }

    Camera& camera = Canvas::CreateCamera("camera", 0);
    Node& canvas = Scene::Create("canvas");
};

TEST_F(KitTest, ADialogFollowsItsContent) {
    const kit::Dialog dialog(canvas.AddChild("popup"), "Title");
    const auto text = dialog.Label("Short");
    const auto button = dialog.Button("button", theme::Green, "Play");
    Frames();
    const float height = dialog.frame->Size().y;

    text.Get<Text>().text = "A text that is much too long for one line of a dialog, and so has to wrap over several.";
    Frames();
    EXPECT_GT(dialog.frame->Size().y, height);
    EXPECT_TRUE(Encloses(dialog.frame, text) && Encloses(dialog.frame, button));
    EXPECT_FALSE(text->WorldRect().Overlaps(button->WorldRect()));

    text.Hidden();
    Frames();
    EXPECT_LT(dialog.frame->Size().y, height);
}

TEST_F(KitTest, ALongTextStaysOnItsButton) {
    const auto button = kit::Box(canvas).Row().PriceButton("button", theme::Green, "Keep on playing", "12,000");
    Frames();
    EXPECT_TRUE(Encloses(button, button.label) && Encloses(button, button.price));
}

TEST_F(KitTest, APressShowsAndLeavesNoTraceButKeepsTheOwnersChange) {
    const auto button = kit::Box(canvas).Button("button", theme::Green, "Play");
    // This is a reference to the image's own sprite, so it shows each later change without being
    // read again.
    const Sprite& face = button.Get<Image>().sprite;
    Frames();
    const Vec2 rest = button.content->AnchoredPosition();

    // The plain press comes first because the grey stays. In the second round the release must not
    // bring back the green it had before the press.
    for (const bool isRecoloured : {false, true}) {
        Input::QueuePointerDown(WindowPoint(button));
        Frames();
        EXPECT_EQ(face.Name(), "button_green_pressed");
        if (isRecoloured) kit::Recolour(button, theme::Grey);
        Input::QueuePointerUp(WindowPoint(button));
        Frames();
        EXPECT_EQ(face.Name(), isRecoloured ? "button_grey" : "button_green");
        EXPECT_EQ(button.content->AnchoredPosition(), rest);
    }
}

TEST_F(KitTest, ASmallThingHasAFullTouchArea) {
    const auto dot = kit::Box(canvas).Picture("dot", 40).Tappable("dot");
    Frames();
    // The point lies 2 units inside the corner of a square of TouchSize, so a hit there cannot
    // come from an area of just the picture's 40.
    const Vec2 corner(theme::TouchSize / 2 - 2);
    EXPECT_EQ(Input::HandlerAt(Screen::FromWindow(WindowPoint(dot, corner))), &dot.node());
}

}  // namespace
}  // namespace Qelv
