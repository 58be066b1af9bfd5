// The bare program's 400 sprites, as nodes of the engine.

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/window/native_window.h"
#include "measure.h"

namespace {

using namespace bench;
using namespace engine;

// Update takes the position anew from the frame number and the sprite's index and adds nothing up,
// so a run draws the same pictures however long its frames take.
class Sway : public Component {
public:
    explicit Sway(int sprite) : m_Sprite(sprite) {}

private:
    void Update() override {
        const SDL_FPoint centre = SpriteCentre(m_Sprite, static_cast<int>(Time::Frame()));
        // SpriteCentre counts from the top left corner with y down, the scene from the middle with
        // y up. Sprite 0 in frame 0 is at (45, 45) in the window, so its node goes to (45 - 270,
        // 585 - 45) = (-225, 540).
        node().SetLocalPosition({centre.x - kWidth / 2, kHeight / 2 - centre.y, 0});
    }

    int m_Sprite;
};

void BuildScene() {
    // Half the window's height makes one scene unit one window pixel, which Sway relies on.
    Scene::Create("camera").Add<Camera>().orthographicSize = kHeight / 2;
    const Sprite coin("coin");
    for (int i = 0; i < kSprites; ++i) {
        Node& node = Scene::Create("sprite");
        // Makes the coin 64 units wide whatever its picture's size: a picture 128 pixels wide gets
        // 2 pixels per unit.
        node.Add<SpriteRenderer>(coin).pixelsPerUnit = coin.Size().x / kSpriteSide;
        node.Add<Sway>(i);
    }
}

}  // namespace

int main() try {
    Runtime runtime({.windowSize = {kWidth, kHeight}});
    const NativeWindow window("Sprites", Vec2(kWidth, kHeight));
    Renderer renderer(window.Get(), false);
    Scene::Load(BuildScene);
    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.push_back(Timed([&] {
            runtime.Step(1 / 60.0f);
            renderer.Draw();
            // The read-back stands inside the timed work so that the figure includes the drawing
            // itself, not just the sending of it.
            FinishDrawing(window.Get());
            renderer.Present();
        }));
    }
    Report("frame", Percentile(frames, 50));
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
