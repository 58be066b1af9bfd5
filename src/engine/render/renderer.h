#pragma once

#include <array>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/spare_threads.h"
#include "engine/render/scene_painter.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Whether the graphics driver that names its renderer so fills in triangles on the processor, on threads of its own.
/// Some of the drawing's savings pay only there: on a graphics card they would cost memory and submissions for nothing.
bool IsSoftwareRasteriser(std::string_view reportedRenderer);

/// The atlas pages that the last run's first frame drew, unpacked on threads of their own from the very start of this
/// run, before the window opens, so that this run's first frame finds them ready. The list is a small file that the
/// renderer rewrites after its first frame. A missing or wrong list only costs time: a page the frame doesn't need is
/// dropped, and one that didn't unpack is loaded, and refused, as any other page.
class PagePreload {
public:
    /// Starts unpacking at once. Reads the assets' folder, so it must be made before another thread builds the game,
    /// and on the thread that is to make the renderer, whose heap it readies for the pages' textures.
    explicit PagePreload(std::string listPath);
    ~PagePreload();
    PagePreload(const PagePreload&) = delete;
    PagePreload& operator=(const PagePreload&) = delete;

    struct FreeBlock {
        void operator()(void* block) const;
    };

    /// Whether the last run drew with a software rasteriser, as its list says: then the heap is readied for the
    /// rasteriser's context too, as it is to be made before the driver can tell.
    bool IsForSoftwareRasteriser() const { return m_IsForSoftwareRasteriser; }

private:
    friend class Renderer;
    /// Hands the heap's memory that was held for the textures back, just before they are made.
    void GiveBackReserved();

    struct Page {
        std::string file;
        /// Made here, as the assets' folder may not be read from two threads at once.
        std::string path;
        glm::ivec2 size{};
        std::promise<std::unique_ptr<glm::u8vec4[]>> unpacking;
        std::future<std::unique_ptr<glm::u8vec4[]>> pixels;
    };

    std::string m_ListPath;
    bool m_IsForSoftwareRasteriser = false;
    std::vector<Page> m_Pages;
    std::atomic<std::size_t> m_NextPage = 0;
    /// The heap's memory for the pages' textures, touched beside the window's thread, which ends before it is freed.
    std::unique_ptr<void, FreeBlock> m_Reserved;
    std::future<void> m_Touching;
    /// Made last, so that they end first.
    std::vector<std::future<void>> m_Unpackers;
};

/// Draws the scene into a window, and owns the textures for that. An atlas page is loaded when something on it is
/// first drawn, and dropped again once it has long been out of sight.
class Renderer {
public:
    /// The window must outlive it. What the graphics driver names its renderer is asked of it, unless handed in.
    Renderer(SDL_Window* window, bool waitsForDisplay, std::optional<std::string_view> reportedRenderer = {});
    ~Renderer();

    /// Whether the driver reported a software rasteriser, which has the frames hand over what stands, and a part
    /// of what moves, for its threads to fill in while the rest is sent.
    bool IsOnSoftwareRasteriser() const { return m_IsOnSoftwareRasteriser; }
    /// How often the frames so far had the driver start on what they had given it before they were done.
    int HandOvers() const { return m_HandOvers; }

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
    /// Makes textures of the pages as they finish unpacking, for the first frame to take, and has that frame write
    /// the list of the pages it drew for the next run. Needs nothing of the run, so the game may be building meanwhile.
    void Preload(PagePreload& pages);
    /// Has the driver make, ahead, the code for one more of the ways of drawing that the frames use, which a software
    /// driver makes the first time each is asked for: most of them in the first frame. Those of the window come
    /// first, as the first frame draws only there. False once all are made.
    bool PrepareWayOfDrawing();
    void PrepareWaysOfDrawing() {
        while (PrepareWayOfDrawing()) {
        }
    }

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

    /// The pictures of the snapshot that stand in a frame, cell by cell of the damage's grid, as the last frame drew
    /// them: each cell holds one of them, numbered from 1 in the order of DrawList::StandingPictures.
    struct Standing {
        std::uint64_t snapshotId = 0;
        glm::ivec2 size{}, cells{};
        std::vector<std::uint8_t> pictures;
        std::array<std::vector<Rect>, 3> areas;
        /// Takes them from the list; false, and none, when the list doesn't draw them or their areas don't fill its
        /// cells one for one.
        bool Take(const DrawList& list);
    };

    /// Has the driver fill in the pictures that stood in the last frame while the next one is painted, when that
    /// frame is likely to draw them too: they take about as long as all that moves.
    void DrawStandingAhead();
    void HandOverSoFar();
    /// Draws, over what was drawn ahead, the cells where the list's pictures differ from it; false, drawing nothing,
    /// when nothing was drawn ahead for the list.
    bool DrawStandingChanges(const DrawList& list);
    /// `handsOverStanding`: whether what stands goes to the driver before what moves.
    void Rasterise(const DrawList& list, bool handsOverStanding = true);
    void DrawSnapshot(const DrawList& list);
    void DrawTop(const DrawList& list);
    bool CopyWindowInto(Texture& texture, glm::ivec2 size);
    void ListDamage(std::span<const Rect> damage);
    void ClearDamage(const DrawList& list);
    void DrawBottomInDamage(std::span<const Rect> damage, std::span<const DrawList::Batch> bottom,
                            std::span<const DrawList::Batch> over);
    bool HoldSnapshotTexture(Texture& texture, glm::ivec2 size, bool isTarget, bool hasAlpha = false);
    /// What to turn upside down, where the window and its textures keep their rows the other way round.
    enum class Flip { Nothing, Positions, TextureRows };
    void DrawBatches(std::span<const DrawList::Batch> batches, Flip flip = Flip::Nothing);
    void LoadNewPages(const DrawList& list);
    void TakePreloaded(const DrawList& list);
    SDL_Texture* Prepare(TextureId id);
    Texture Create(glm::ivec2 size) const;
    Texture LoadPage(TextureId page) const;
    void DropUnusedPages();

    std::unique_ptr<SDL_Renderer, Free> m_Renderer;
    std::map<TextureId, Texture> m_Textures;
    /// By their files, until the first frame takes them or drops them.
    std::map<std::string, Texture> m_Preloaded;
    /// Where the first frame writes the files of its pages, if they differ from those read.
    std::string m_PageListPath;
    std::vector<std::string> m_ListedPages;
    bool m_IsListedForSoftware = false;
    Beside<void> m_FreeingPages;
    ScenePainter m_Painter;
    std::uint64_t m_LastFingerprint = 0, m_LastSteadyFingerprint = 0;
    glm::ivec2 m_LastSize{};
    bool m_HasDrawn = false;
    /// What the list's snapshot and its bottom were last drawn into, and which one that was.
    Texture m_Snapshot, m_Bottom, m_Second, m_Top;
    /// Whether the top of the snapshot that stands is in its picture, and, while the list is drawn, where it stands in.
    bool m_HasTop = false;
    std::span<const DrawList::Batch> m_TopBatches;
    std::span<const Rect> m_TopDamage;
    std::uint64_t m_SnapshotId = 0;
    int m_SnapshotHeight = 0;
    /// Whether the snapshot is kept upside down, so that it is rasterised in the same rows as the window.
    bool m_KeepsSnapshotFlipped = false;
    /// Copies the window's pixels into the bound texture, where the driver has that; else the snapshot is drawn.
    using CopyTexSubImage = void (*)(unsigned target, int level, int toX, int toY, int fromX, int fromY, int width,
                                     int height);
    CopyTexSubImage m_CopyTexSubImage = nullptr;
    /// Has the driver start on what it has been given so far; only on a software rasteriser.
    using HandOver = void (*)();
    HandOver m_HandOver = nullptr;
    bool m_IsOnSoftwareRasteriser = false;
    int m_HandOvers = 0;
    std::vector<Vertex> m_Flipped;
    /// What the last frame drew of the snapshot's pictures, what the next one draws, and whether it was drawn ahead.
    Standing m_Standing, m_NextStanding;
    bool m_IsStandingAhead = false;
    /// Whether the last frame drawn handed what stands over before what moves.
    bool m_HandedOver = false;
    std::array<DrawList::Batch, 3> m_StandingBatches;
    std::vector<SDL_Rect> m_DamageRects;
    /// The ways of drawing made ahead so far, and the small textures that they are made with while there are more.
    std::size_t m_WaysPrepared = 0;
    Texture m_WayPage, m_WayPicture, m_WayTarget;
};

}  // namespace engine
