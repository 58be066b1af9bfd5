// Savings that pay only where the driver fills in triangles on the processor, taken from what it names itself.

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/window/native_window.h"
#include "engine_test.h"

namespace engine {
namespace {

TEST(SoftwareRasteriserTest, IsToldFromTheNameTheDriverReports) {
    const struct {
        const char* reported;
        bool isSoftware;
    } kCases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"SwiftShader Device (Subzero)", true},
        {"Microsoft Basic Render Driver", true},
        {"GDI Generic", true},
        // A graphics card's driver may be built with the same compiler library, and say so.
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& row : kCases) EXPECT_EQ(IsSoftwareRasteriser(row.reported), row.isSoftware) << row.reported;
}

/// A box that moves over a ground that stands, so that a snapshot stands for the ground while the box is drawn.
class HandOverTest : public EngineTest {
protected:
    HandOverTest() {
        Scene::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
        Node& canvas = Scene::Create("canvas");
        canvas.Add<Canvas>(Canvas::CreateCamera("ui", 1));
        canvas.AddChild().SetSize({9000, 9000}).Add<Image>(Sprite(), Color::Rgb(0x406080));
        for (int i = 0; i < 30; ++i) {
            canvas.AddChild()
                .SetSize({500, 20})
                .SetAnchoredPosition({0, i * 40.0f - 600})
                .Add<Image>(Sprite(), Color::Rgb(0x203040 + i * 4));
        }
        mover = &canvas.AddChild().SetSize({120, 120}).Add<Image>(Sprite(), Color::Rgb(0xe0c040)).node();
        canvas.AddChild().SetSize({9000, 9000}).Add<Image>(Sprite(), Color::Rgb(0x102030).WithAlpha(0.5f));
    }

    Node* mover = nullptr;
};

TEST_F(HandOverTest, OnlyASoftwareRasteriserIsHandedWhatStandsBeforeTheFrameIsDone) {
    const NativeWindow one(NativeWindow::Offscreen{}, Screen::WindowSize()),
        other(NativeWindow::Offscreen{}, Screen::WindowSize());
    Renderer card(one.Get(), false, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)");
    Renderer processor(other.Get(), false, "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_FALSE(card.IsOnSoftwareRasteriser());
    EXPECT_TRUE(processor.IsOnSoftwareRasteriser());

    for (int frame = 0; frame < 20; ++frame) {
        mover->SetAnchoredPosition({frame % 4 * 60.0f - 90, frame % 3 * 50.0f});
        Frames();
        ASSERT_TRUE(card.DrawIfChanged());
        ASSERT_TRUE(processor.DrawIfChanged());
        ASSERT_TRUE(card.ReadPixels() == processor.ReadPixels()) << "frame " << frame;
    }
    EXPECT_EQ(card.HandOvers(), 0) << "a graphics card would take each as a submission of its own";
    EXPECT_GT(processor.HandOvers(), 10) << "the ground and a part of the box, every frame once a snapshot stands";
}

}  // namespace
}  // namespace engine
