#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/scene_painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Draws the scene into a window, and owns the textures for that. An atlas page is loaded when something on it is
/// first drawn, and dropped again once it has long been out of sight.
class Renderer {
public:
    /// The window must outlive it.
    Renderer(SDL_Window* window, bool waitsForDisplay);
    ~Renderer();

    /// In pixels, which on a high-density display are more than the window's points.
    Vec2 OutputSize() const;
    /// Draws a frame, to be shown by Present or read by SavePng.
    void Draw();
    /// Draws a frame only when it would differ from the last one drawn, and, if `waitsForAmbient`, only when more
    /// than ambient decoration changed; false when the last one still stands.
    bool DrawIfChanged(bool waitsForAmbient = false);
    /// Has the next DrawIfChanged draw, as after the window's picture was lost.
    void Invalidate() {
        m_HasDrawn = false;
        m_SnapshotId = 0;
    }
    void Present();
    void SavePng(const std::string& path);
    /// What was drawn, as rows of red, green and blue bytes, top row first.
    std::vector<std::uint8_t> ReadPixels();

private:
    struct Free {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    struct Texture {
        std::unique_ptr<SDL_Texture, Free> handle;
        glm::ivec2 size{};
        double lastUsed = 0;
    };

    void Rasterise(const DrawList& list);
    void DrawSnapshot(const DrawList& list);
    /// What to turn upside down, where the window and its textures keep their rows the other way round.
    enum class Flip { Nothing, Positions, TextureRows };
    void DrawBatches(const DrawList& list, std::span<const DrawList::Batch> batches, Flip flip = Flip::Nothing);
    void LoadNewPages(const DrawList& list);
    SDL_Texture* Prepare(TextureId id);
    Texture Create(glm::ivec2 size) const;
    Texture LoadPage(TextureId page) const;
    void DropUnusedPages();

    std::unique_ptr<SDL_Renderer, Free> m_Renderer;
    std::map<TextureId, Texture> m_Textures;
    ScenePainter m_Painter;
    std::uint64_t m_LastFingerprint = 0, m_LastSteadyFingerprint = 0;
    glm::ivec2 m_LastSize{};
    bool m_HasDrawn = false;
    /// What the list's snapshot was last drawn into, and which one that was.
    Texture m_Snapshot;
    std::uint64_t m_SnapshotId = 0;
    /// Whether the snapshot is kept upside down, so that it is rasterised in the same rows as the window.
    bool m_KeepsSnapshotFlipped = false;
    std::vector<Vertex> m_Flipped;
};

}  // namespace engine
