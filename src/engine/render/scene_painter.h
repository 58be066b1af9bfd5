#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

class Camera;

/// Turns the scene into a DrawList: finds what shows, puts it in order for each camera, and has it draw itself.
/// It needs no window.
class ScenePainter {
public:
    /// Valid until the next call.
    const DrawList& Paint();

private:
    /// What a node takes over from its ancestors.
    struct Inherited {
        float alpha = 1;
        /// In the world.
        std::optional<Rect> clip;
        /// Under a root canvas only its camera draws, whatever the layer.
        const Camera* camera = nullptr;
        /// The UI is flat: everything under a canvas is as far away as this node.
        const Node* canvas = nullptr;
        int layer = 0, order = 0;
        std::size_t group = 0;
        bool isAmbient = false;
    };
    /// A drawable or, without one, the sorting group `members`.
    struct Entry {
        Drawable* drawable = nullptr;
        std::size_t members = 0;
        Inherited inherited;
        Vec3 position{};
    };

    void Collect(const Node& node, Inherited inherited);
    bool Inherit(const Node& node, Inherited& inherited);
    void Enter(const Node& node, Entry entry, int layer, int order);
    std::size_t NewGroup();
    void PaintCameras();
    void PaintBackdrop();
    void PaintGroup(std::size_t group, const Camera& camera, Painter& painter);

    /// The first is the whole scene. Those beyond the count are kept for their memory.
    std::vector<std::vector<Entry>> m_Groups;
    std::size_t m_GroupCount = 0;
    DrawList m_List;
};

}  // namespace engine
