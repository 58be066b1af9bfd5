/*
 * Builds the balloon board in code: a world with three cameras, the box, the tray and the
 * templates for a balloon and a merge burst. BuildBalloonBoard makes the GroupBalloon first and
 * passes it to the helpers, which add their nodes and store references to them in its fields. The
 * order counts, because later steps read what earlier ones stored. Layers split the picture
 * between the board's camera and the tray's, so a balloon goes from one to the other by changing
 * its layer. What differs from balloon to balloon is left to GroupBalloon::CreatBalloon.
 */
#include "modes/balloon/board/balloon_scene.h"

#include "core/core.h"
#include "modes/balloon/board/balloon.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/board/orbital_camera.h"
#include "ui/framework/sorting.h"

namespace Qelv::MatchBalloon {
namespace {

constexpr int kBackgroundLayer = 8;
// The background's depth stays below the board's, so that the board is drawn over it.
constexpr float kBackgroundDepth = -40, kBoardDepth = -30;
/// Just above the interface, whose tray slots its balloons sit in.
constexpr float kTrayDepth = sorting::kUiCameraDepth + 1;
constexpr float kPitch = 14;
constexpr Vec2 kBalloonSize{0.8f, 0.944f};
constexpr Vec3 kBoxPosition{0, 0.2f, 0};

/// A picture that keeps its face to the camera, for the box.
class FacesCamera : public Component {
public:
    Ref<Camera> camera;

protected:
    // Copies the camera's rotation rather than aiming at its position, so the picture stays
    // parallel to the screen even away from the centre. Without a camera the node keeps its own
    // turn.
    void LateUpdate() override {
        if (camera) node().SetRotation(camera->node().Rotation());
    }
};

/// The puff where three balloons merge: a ring of sparkle that swells and fades.
class MergeBurst : public Component {
protected:
    void Start() override {
        node().SetLocalScale(0.2f);
        tween::Scale(node(), 1.4f, 0.35f).SetEase(Ease::OutQuad);
        for (SpriteRenderer& sparkle : node().FindAllBelow<SpriteRenderer>()) tween::Fade(sparkle, 0, 0.45f);
    }
};

// Run as a template's builder, so it sets only what all balloons share. The type, the cameras, the
// home and the tap callback come from GroupBalloon::CreatBalloon after cloning.
void BuildBalloon(Node& node) {
    auto& balloon = node.Add<Balloon>();
    node.Add<SortingGroup>();
    balloon.sorting = node.Find<SortingGroup>();
    balloon.CapsCollider = node.Add<CapsuleCollider>(kBalloonSize.x / 2, kBalloonSize.y * 1.05f);
    auto& mesh = node.AddChild("meshModel").Add<SpriteRenderer>(Sprite("balloon_red"));
    mesh.size = kBalloonSize;
    balloon.meshModel = mesh;
    // The string starts at the picture's lower edge: 0.944 / 2 puts it 0.472 below the centre.
    balloon.pointStart = node.AddChild("pointStart").SetLocalPosition({0, -kBalloonSize.y / 2, 0});
    auto& string = node.AddChild("lineRender").Add<BalloonString>();
    string.from = balloon.pointStart;
    string.color = Color::Rgb(0xfff4dc).WithAlpha(0.85f);
    // Below the ring's -1, so where they overlap the ring covers the string.
    string.sortingOrder = -2;
    balloon.lineRender = string;
    auto& outline = node.Add<BalloonOutline>();
    auto& ring = node.AddChild("outline").SetActive(false).Add<SpriteRenderer>(Sprite("balloon_outline"), -1);
    ring.size = kBalloonSize * 1.08f;
    outline.outline = ring;
    outline.outlineColor = Color::Rgb(0xfff27a);
    balloon.balloonOutline = outline;
    // Four places, enough for the largest group that GroupBalloon::GiveChildren fills.
    balloon.positionChild = {{-0.16f, 0.1f, 0}, {0.16f, 0.1f, 0}, {-0.1f, -0.16f, 0}, {0.12f, -0.14f, 0}};
}

void BuildBurst(Node& node) {
    node.Add<MergeBurst>();
    for (int i = 0; i < 6; ++i) {
        // Six sparkles 60 degrees apart close the circle. For i = 1 the place is (0.45 * 0.5, 0.45
        // * 0.866), about (0.23, 0.39).
        const float turn = glm::radians(60.0f * i);
        auto& sparkle = node.AddChild("sparkle")
                            .SetLocalPosition({0.45f * std::cos(turn), 0.45f * std::sin(turn), 0})
                            .Add<SpriteRenderer>(Sprite("sparkle"));
        sparkle.size = {0.3f, 0.3f};
    }
}

Camera& AddCamera(Node& parent, std::string name, float depth, int layer) {
    auto& camera = parent.AddChild(std::move(name)).Add<Camera>();
    camera.depth = depth;
    // One bit for one layer: layer 9 gives 1 << 9 = 512. A node put on another layer leaves this
    // camera's picture, which is how a tapped balloon passes from the board to the tray.
    camera.layerMask = 1u << layer;
    return camera;
}

void AddBackground(GroupBalloon& board, Node& world) {
    Camera& camera = Canvas::CreateCamera("mainCameraBackground", kBackgroundDepth, kBackgroundLayer);
    camera.node().SetParent(&world);
    board.mainCameraBackground = camera;
    Node& canvas = world.AddChild("backgroundCanvas").SetLayer(kBackgroundLayer);
    canvas.Add<Canvas>(camera);
    board.background = canvas.AddChild("background").Stretch().Add<Image>();
}

void AddBoardCamera(GroupBalloon& board, Node& world) {
    // Only the height lasts; GroupBalloon::CentreView moves x and z for each stage.
    board.orbitTarget = world.AddChild("orbitTarget").SetPosition({0, 4.4f, 0});
    Camera& camera = AddCamera(world, "mainCamera3D", kBoardDepth, GroupBalloon::kBoardLayer);
    camera.orthographic = false;
    // Reads the board's value, so sizeCameraDefault has to be set before this runs. Each stage
    // sets the field of view again.
    camera.fieldOfView = board.sizeCameraDefault;
    camera.node().SetEuler({kPitch, 0, 0});
    board.mainCamera3D = camera;
    auto& orbit = camera.node().Add<OrbitalCamera>();
    orbit.target = board.orbitTarget;
    orbit.settings.distanceToTarget = GroupBalloon::kViewDistance;
    // A drag across the whole screen turns the view half a turn; the pitch stays between level and steep.
    orbit.settings.rotationSpeedX = 180;
    orbit.settings.rotationSpeedY = 90;
    orbit.settings.minVerticalAngleLimit = 0;
    orbit.settings.maxVerticalAngleLimit = 60;
    board.m_orbitalCamera = orbit;
}

void AddTray(GroupBalloon& board, Node& world) {
    Node& tray = world.AddChild("tray").SetPosition({0, 0, 0});
    Camera& camera = AddCamera(tray, "mainCameraResult", kTrayDepth, GroupBalloon::kTrayLayer);
    // GroupBalloon turns screen points into tray points at a distance of 10, which from z = -10
    // lands on the tray's own plane, z = 0. Change the two together.
    camera.node().SetLocalPosition({0, 0, -10});
    camera.orthographicSize = 5;
    // Balloons in the tray take no taps; picking is left to the board's camera, which GroupBalloon
    // switches on and off.
    camera.raycastsColliders = false;
    board.mainCameraResult = camera;
    board.groupResult = tray.AddChild("groupResult").SetLayer(GroupBalloon::kTrayLayer);
}

}  // namespace

GroupBalloon& BuildBalloonBoard() {
    Node& world = Scene::Create("BalloonWorld");
    // Stays off until SetNewLevel switches it on.
    Node& node = world.AddChild("GroupBalloon").SetActive(false).SetLayer(GroupBalloon::kBoardLayer);
    auto& board = node.Add<GroupBalloon>();
    board.sizeCameraDefault = 62;
    board.speedMove = 0.32f;
    board.speedMerge = 0.18f;
    board.ballParent = node.AddChild("ballParent");
    // The holder is what gets switched on and off, through box->Parent(), so the box can be moved
    // without touching that.
    Node& boxHolder = node.AddChild("boxHolder").SetActive(false);
    board.box = boxHolder.AddChild("box").SetLocalPosition(kBoxPosition);
    auto& boxPicture =
        board.box->AddChild("picture").SetLocalPosition({0, -0.45f, 0}).Add<SpriteRenderer>(Sprite("balloon_box"));
    boxPicture.size = {1.5f, 1.25f};
    AddBackground(board, world);
    AddBoardCamera(board, world);
    // Has to follow AddBoardCamera, which creates mainCamera3D.
    boxPicture.node().Add<FacesCamera>().camera = board.mainCamera3D;
    AddTray(board, world);
    board.templateBalloon = Template("Balloon", BuildBalloon);
    // Touches all three cameras, so it comes after the last of them is made.
    board.ActiveCamera(false);
    return board;
}

void BindBalloonTemplates(GameConfig& config) {
    config.matchBalloonConfig->templateEatBalloonFX = Template("EatBalloonFX", BuildBurst);
}

}  // namespace Qelv::MatchBalloon
