/*
 * Checks a camera's conversions between world, viewport and screen against worked-out points,
 * first for a flat view and then for a perspective one. The fixture's camera stands at (1, 2,
 * -10), and the depth returned is the distance in front of it.
 */
#include "engine/render/camera.h"

#include "engine/scene/scene.h"
#include "engine_test.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

class CameraTest : public EngineTest {
protected:
    Camera& camera = Scene::Create("camera").SetPosition({1, 2, -10}).Add<Camera>();
};

TEST_F(CameraTest, AFlatViewSpansItsSizeAtEveryDistance) {
    EXPECT_THAT(camera.WorldToScreen({1, 2, 0}), IsNear(Vec3(270, 585, 10)));
    // Half the height, 585 pixels, covers 5 units, so a unit is 117 pixels: 270 + 117 = 387 and
    // 585 + 5 * 117 = 1170.
    EXPECT_THAT(camera.WorldToScreen({2, 7, 30}), IsNear(Vec3(387, 1170, 40)));
    EXPECT_THAT(camera.ScreenRay({387, 0}).At(10), IsNear(Vec3(2, -3, 0)));
}

TEST_F(CameraTest, APerspectiveViewWidensWithDistanceAndTurnsWithItsNode) {
    camera.orthographic = false;
    camera.fieldOfView = 90;
    // At 90 degrees the half height equals the distance. Ten units above the centre is the top
    // edge at distance 10, but only halfway to it at 20.
    EXPECT_THAT(camera.WorldToViewport({1, 12, 0}), IsNear(Vec3(0.5f, 1, 10)));
    EXPECT_THAT(camera.WorldToViewport({1, 12, 10}), IsNear(Vec3(0.5f, 0.75f, 20)));

    camera.node().SetEuler({30, 20, 0});
    const Vec3 point(3, -1, 4), screen = camera.WorldToScreen(point);
    EXPECT_THAT(camera.ScreenToWorld(screen), IsNear(point));
    // This holds only if the ray starts at the camera and its direction has length one.
    EXPECT_THAT(camera.ScreenRay(screen).At(glm::distance(point, camera.node().Position())), IsNear(point));
}

}  // namespace
}  // namespace engine
