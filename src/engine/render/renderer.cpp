#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>
#include <stb_image_write.h>
#include <zstd.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "engine/base/assets.h"
#include "engine/base/spare_threads.h"
#include "engine/render/immediate_gui_host.h"
#include "engine/render/sprite_index.h"
#include "engine/text/glyph_atlas.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// For a picture whose colours are already multiplied by its alpha.
SDL_BlendMode PremultipliedBlending() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr SDL_Color kBarColor{28, 22, 48, 255};
constexpr double kPageLifeSeconds = 20;
/// Pixels are uploaded this many rows at a time, so that no second copy of a whole page is ever in memory...
constexpr int kRowsAtOnce = 64;
/// ...except when a frame needs several new pages, as the first one does: then pages of up to this many bytes in all
/// are unpacked side by side on threads of their own, each into memory of its own.
constexpr std::size_t kMostBytesUnpackedAtOnce = 32 << 20;
/// The threads that unpack the last run's first pages from the start.
constexpr int kUnpackers = 2;

template <class Fill>
void UploadRows(SDL_Texture* texture, int width, int from, int to, Fill fill) {
    std::vector<glm::u8vec4> pixels;
    for (int top = from; top < to; top += kRowsAtOnce) {
        const SDL_Rect rows{0, top, width, std::min(kRowsAtOnce, to - top)};
        pixels.resize(static_cast<std::size_t>(rows.w) * rows.h);
        fill(top, std::span(pixels));
        SDL_UpdateTexture(texture, &rows, pixels.data(), width * 4);
    }
}

void UploadInk(SDL_Texture* texture, std::span<const std::uint8_t> ink, int width, int from, int to) {
    UploadRows(texture, width, from, to, [&](int top, std::span<glm::u8vec4> pixels) {
        const std::uint8_t* alpha = &ink[static_cast<std::size_t>(top) * width];
        for (glm::u8vec4& pixel : pixels) pixel = {255, 255, 255, *alpha++};
    });
}

/// Reads a compressed atlas page in pieces, so that neither the whole file nor the whole page is ever in memory.
class PageReader {
public:
    explicit PageReader(std::string path)
        : m_Path(std::move(path)), m_File(m_Path, std::ios::binary), m_Stream(ZSTD_createDStream()) {
        if (!m_Stream) throw FatalError("Out of memory for " + m_Path);
    }
    ~PageReader() { ZSTD_freeDStream(m_Stream); }
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    void Read(std::span<std::byte> pixels) {
        ZSTD_outBuffer out{pixels.data(), pixels.size(), 0};
        while (out.pos < out.size) {
            if (m_In.pos == m_In.size) Refill();
            m_Left = ZSTD_decompressStream(m_Stream, &out, &m_In);
            if (ZSTD_isError(m_Left)) Refuse();
        }
    }
    /// A page with more in it than its size is as damaged as one with less.
    void ExpectEnd() {
        while (m_Left != 0) {
            std::byte extra{};
            ZSTD_outBuffer out{&extra, 1, 0};
            if (m_In.pos == m_In.size) Refill();
            m_Left = ZSTD_decompressStream(m_Stream, &out, &m_In);
            if (ZSTD_isError(m_Left) || out.pos != 0) Refuse();
        }
        if (m_In.pos != m_In.size || m_File.peek() != EOF) Refuse();
    }

private:
    void Refill() {
        m_File.read(m_Buffer.data(), static_cast<std::streamsize>(m_Buffer.size()));
        m_In = {m_Buffer.data(), static_cast<std::size_t>(m_File.gcount()), 0};
        if (m_In.size == 0) Refuse();
    }
    [[noreturn]] void Refuse() const { throw FatalError(m_Path + " is missing or damaged"); }

    std::string m_Path;
    std::ifstream m_File;
    ZSTD_DStream* m_Stream;
    std::array<char, 1 << 16> m_Buffer{};
    ZSTD_inBuffer m_In{m_Buffer.data(), 0, 0};
    /// What the stream says is left of the page; zero once it has all been read.
    std::size_t m_Left = 1;
};

std::unique_ptr<glm::u8vec4[]> Unpack(const std::string& path, glm::ivec2 size) {
    // Every pixel is unpacked over, so the memory is not cleared first.
    const std::size_t count = static_cast<std::size_t>(size.x) * size.y;
    auto pixels = std::make_unique_for_overwrite<glm::u8vec4[]>(count);
    PageReader reader(path);
    reader.Read(std::as_writable_bytes(std::span(pixels.get(), count)));
    reader.ExpectEnd();
    return pixels;
}

/// A page's file as the list may name it: plain names of folders and a file in the art folder, nothing that leads out
/// of it.
bool IsPageFile(const std::string& file) {
    std::istringstream parts(file);
    bool isPlain = !file.empty() && file.back() != '/';
    for (std::string part; isPlain && std::getline(parts, part, '/');) {
        isPlain = !part.empty() && part.front() != '.' && part.find('\\') == std::string::npos;
    }
    return isPlain;
}

constexpr int kLargestListedSide = 8192;

/// Without indices, the vertices three by three.
void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blending,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, blending);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blending);
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

bool IsSnapshotPicture(TextureId texture) {
    return texture == kSnapshotTexture || texture == kSnapshotBottomTexture || texture == kSnapshotSecondTexture ||
           texture == kSnapshotTopTexture;
}

/// The graphics driver takes a texture's memory from the heap of the thread that makes it, and most of what making one
/// costs is the system handing that memory over page by page; so does most of making the renderer, whose context the
/// driver takes from the same heap. So both are taken here, on the window's thread, and touched on a thread of its
/// own. The renderer's share is given back once touched, at the top of the heap, where the renderer finds it. The
/// textures' share is held until they are made: given back any earlier, it would go to the renderer too.
/// Large blocks are kept on the heap, as they would be anyway once the first had been given back. The renderer's share
/// is taken only for a software rasteriser, whose context it is: a graphics card's driver keeps its own elsewhere.
std::future<void> TouchHeapFor(std::size_t bytes, bool forSoftwareRasteriser,
                               std::unique_ptr<void, PagePreload::FreeBlock>& held) {
    constexpr int kLargestFromHeap = 32 << 20;
    /// About what the software rasteriser's context takes.
    constexpr std::size_t kRendererBytes = 24 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestFromHeap);
    held.reset(std::malloc(bytes));
    if (!held) return {};
    void* renderer = forSoftwareRasteriser ? std::malloc(kRendererBytes) : nullptr;
    return std::async(std::launch::async, [block = held.get(), bytes, renderer] {
        GiveWay();
        const auto touch = [](void* memory, std::size_t size) {
            constexpr std::size_t kSystemPage = 4096;
            volatile auto* at = static_cast<volatile std::byte*>(memory);
            for (std::size_t offset = 0; offset < size; offset += kSystemPage) at[offset] = std::byte{};
        };
        if (renderer) {
            touch(renderer, kRendererBytes);
            std::free(renderer);
        }
        touch(block, bytes);
    });
}

/// The line of the list that says the run which wrote it drew with a software rasteriser.
constexpr std::string_view kSoftwareRasteriserLine = "drawn-on-the-processor";

}  // namespace

bool IsSoftwareRasteriser(std::string_view reportedRenderer) {
    // As the drivers that rasterise on the processor name themselves, in any case.
    static constexpr std::string_view kNames[] = {"llvmpipe",    "softpipe",     "software",   "swrast",
                                                  "swiftshader", "basic render", "gdi generic"};
    std::string name(reportedRenderer);
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return std::ranges::any_of(kNames, [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

PagePreload::PagePreload(std::string listPath) : m_ListPath(std::move(listPath)) {
    std::ifstream list(m_ListPath);
    std::size_t bytes = 0;
    for (std::string line; std::getline(list, line);) {
        if (line == kSoftwareRasteriserLine) {
            m_IsForSoftwareRasteriser = true;
            continue;
        }
        std::istringstream fields(line);
        Page page;
        const bool isPage = fields >> page.file >> page.size.x >> page.size.y && IsPageFile(page.file) &&
                            page.size.x > 0 && page.size.y > 0 && page.size.x <= kLargestListedSide &&
                            page.size.y <= kLargestListedSide;
        if (!isPage) continue;
        bytes += static_cast<std::size_t>(page.size.x) * page.size.y * 4;
        if (bytes > kMostBytesUnpackedAtOnce) break;
        page.path = Assets::Path("art/" + page.file);
        page.pixels = page.unpacking.get_future();
        m_Pages.push_back(std::move(page));
    }
    if (!m_Pages.empty()) {
        std::size_t taken = 0;
        for (const Page& page : m_Pages) taken += static_cast<std::size_t>(page.size.x) * page.size.y * 4;
        // With room for the driver's own alignment of each texture.
        m_Touching = TouchHeapFor(taken + (1 << 20), m_IsForSoftwareRasteriser, m_Reserved);
    }
    // A few threads, each taking the next page in the list: more would take the processor and the memory's locks from
    // the window, which loads the graphics driver meanwhile, and the pages are wanted only once that has been done.
    for (int unpacker = 0; unpacker < std::min<int>(kUnpackers, std::ssize(m_Pages)); ++unpacker) {
        m_Unpackers.push_back(std::async(std::launch::async, [this] {
            GiveWay();
            for (std::size_t next; (next = m_NextPage++) < m_Pages.size();) {
                Page& page = m_Pages[next];
                try {
                    page.unpacking.set_value(Unpack(page.path, page.size));
                } catch (...) {
                    page.unpacking.set_exception(std::current_exception());
                }
            }
        }));
    }
}

// Waits for any page still unpacking.
PagePreload::~PagePreload() = default;

void PagePreload::FreeBlock::operator()(void* block) const {
    std::free(block);
}

void PagePreload::GiveBackReserved() {
    if (m_Touching.valid()) m_Touching.wait();
    m_Reserved.reset();
}

void Renderer::Free::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Renderer::Free::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay, std::optional<std::string_view> reportedRenderer)
    : m_Renderer(SDL_CreateRenderer(window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)) {
    if (!m_Renderer) throw FatalError(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    // OpenGL keeps a window's rows from the bottom up and a texture's from the top down, so an edge through the middle
    // of a pixel would fall on the other side of it in a texture: the snapshot is drawn upside down to match.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Renderer.get(), &info);
    m_KeepsSnapshotFlipped = info.name && std::string_view(info.name).starts_with("opengl");
    if (m_KeepsSnapshotFlipped) {
        m_CopyTexSubImage = reinterpret_cast<CopyTexSubImage>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
        if (!reportedRenderer) {
            // The renderer's context is current on this thread from its making.
            using GetString = const unsigned char* (*)(unsigned name);
            const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
            if (name) reportedRenderer = reinterpret_cast<const char*>(name);
        }
        m_IsOnSoftwareRasteriser = reportedRenderer && IsSoftwareRasteriser(*reportedRenderer);
        if (m_IsOnSoftwareRasteriser) m_HandOver = reinterpret_cast<HandOver>(SDL_GL_GetProcAddress("glFlush"));
    }
    const std::array<TextureId, 3> standing{kSnapshotTexture, kSnapshotBottomTexture, kSnapshotSecondTexture};
    for (std::size_t picture = 0; picture < standing.size(); ++picture) {
        m_StandingBatches[picture] = {.texture = standing[picture], .isOpaque = true};
    }
}

Renderer::~Renderer() = default;

Vec2 Renderer::OutputSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Renderer::Draw() {
    DrawStandingAhead();
    Rasterise(m_Painter.Paint());
}

bool Renderer::DrawIfChanged(bool waitsForAmbient) {
    // Only while things move: at rest, a frame that draws nothing new would have drawn ahead for nothing.
    if (m_HandedOver) DrawStandingAhead();
    const DrawList& list = m_Painter.Paint();
    const glm::ivec2 size = OutputSize();
    const bool isSteady = m_HasDrawn && size == m_LastSize && list.SteadyFingerprint() == m_LastSteadyFingerprint;
    const bool isSame =
        m_HasDrawn && size == m_LastSize && (list.Fingerprint() == m_LastFingerprint || (waitsForAmbient && isSteady));
    if (isSame) {
        // What was drawn ahead stays unseen; it is not drawn again until things move.
        m_HandedOver = false;
        DropUnusedPages();
        return false;
    }
    // Handing over wakes the rasteriser's threads twice, which a frame of only ambient motion doesn't repay: nothing
    // waits on it, and at rest it would add half again to the processor that the window takes.
    Rasterise(list, !isSteady);
    m_LastFingerprint = list.Fingerprint();
    m_LastSteadyFingerprint = list.SteadyFingerprint();
    m_LastSize = size;
    m_HasDrawn = true;
    return true;
}

bool Renderer::Standing::Take(const DrawList& list) {
    snapshotId = 0;
    std::array<std::span<const Rect>, 3> taken;
    if (!list.StandingPictures(taken)) return false;
    constexpr int kCell = DrawList::kDamageCell;
    size = list.SnapshotSize();
    cells = (size + kCell - 1) / kCell;
    pictures.assign(static_cast<std::size_t>(cells.x) * cells.y, 0);
    const auto isOnCells = [&](const Rect& area, glm::ivec2 min, glm::ivec2 max) {
        const auto isEdge = [&](int at, int side) { return at % kCell == 0 || at == side; };
        return area.min == Vec2(min) && area.max == Vec2(max) && glm::all(glm::lessThan(min, max)) &&
               glm::all(glm::greaterThanEqual(min, glm::ivec2(0))) && glm::all(glm::lessThanEqual(max, size)) &&
               isEdge(min.x, size.x) && isEdge(min.y, size.y) && isEdge(max.x, size.x) && isEdge(max.y, size.y);
    };
    for (std::size_t picture = 0; picture < taken.size(); ++picture) {
        areas[picture].assign(taken[picture].begin(), taken[picture].end());
        for (const Rect& area : taken[picture]) {
            const glm::ivec2 min(glm::round(area.min)), max(glm::round(area.max));
            if (!isOnCells(area, min, max)) return false;
            const glm::ivec2 first = min / kCell, last = (max + kCell - 1) / kCell;
            for (int row = first.y; row < last.y; ++row) {
                for (int column = first.x; column < last.x; ++column) {
                    std::uint8_t& cell = pictures[static_cast<std::size_t>(row) * cells.x + column];
                    if (cell != 0) return false;
                    cell = static_cast<std::uint8_t>(picture + 1);
                }
            }
        }
    }
    if (std::ranges::count(pictures, 0) != 0) return false;
    snapshotId = list.SnapshotId();
    return true;
}

void Renderer::DrawStandingAhead() {
    m_IsStandingAhead = false;
    if (!m_HandOver || m_Standing.snapshotId == 0 || m_Standing.snapshotId != m_SnapshotId ||
        glm::ivec2(OutputSize()) != m_Standing.size) {
        return;
    }
    SDL_SetRenderDrawColor(m_Renderer.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(m_Renderer.get());
    for (std::size_t picture = 0; picture < m_StandingBatches.size(); ++picture) {
        DrawList::Batch& batch = m_StandingBatches[picture];
        batch.vertices.clear();
        batch.indices.clear();
        for (const Rect& area : m_Standing.areas[picture]) DrawList::AddPictureArea(batch, area, Vec2(m_Standing.size));
    }
    DrawBatches(m_StandingBatches);
    HandOverSoFar();
    m_IsStandingAhead = true;
}

void Renderer::HandOverSoFar() {
    SDL_RenderFlush(m_Renderer.get());
    m_HandOver();
    ++m_HandOvers;
}

bool Renderer::DrawStandingChanges(const DrawList& list) {
    const Standing &drawn = m_Standing, &next = m_NextStanding;
    if (!m_IsStandingAhead || drawn.snapshotId != list.SnapshotId() || next.snapshotId != list.SnapshotId() ||
        drawn.cells != next.cells) {
        return false;
    }
    for (DrawList::Batch& batch : m_StandingBatches) {
        batch.vertices.clear();
        batch.indices.clear();
    }
    // Runs of changed cells along each row, of one picture each: the damage grows by a few cells a frame.
    constexpr int kCell = DrawList::kDamageCell;
    for (int row = 0; row < next.cells.y; ++row) {
        const std::size_t start = static_cast<std::size_t>(row) * next.cells.x;
        for (int column = 0; column < next.cells.x;) {
            const std::uint8_t picture = next.pictures[start + column];
            if (picture == drawn.pictures[start + column]) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < next.cells.x && next.pictures[start + column] == picture &&
                   drawn.pictures[start + column] != picture) {
                ++column;
            }
            const Rect area{Vec2(from * kCell, row * kCell),
                            Vec2(std::min(column * kCell, next.size.x), std::min((row + 1) * kCell, next.size.y))};
            DrawList::AddPictureArea(m_StandingBatches[picture - 1], area, Vec2(next.size));
        }
    }
    DrawBatches(m_StandingBatches);
    return true;
}

void Renderer::Rasterise(const DrawList& list, bool handsOverStanding) {
    LoadNewPages(list);
    m_HandedOver = handsOverStanding;
    m_SnapshotHeight = list.SnapshotSize().y;
    const bool lacksSnapshot = list.SnapshotId() != 0 && list.SnapshotId() != m_SnapshotId;
    const bool copiesSnapshot = lacksSnapshot && m_CopyTexSubImage && list.SnapshotSize() == glm::ivec2(OutputSize());
    if (lacksSnapshot && !copiesSnapshot) DrawSnapshot(list);
    if (lacksSnapshot) DrawTop(list);
    m_TopBatches = list.SnapshotTopBatches();
    m_TopDamage = list.TopDamage();
    std::span<const DrawList::Batch> batches = list.Batches();
    const bool stands = m_SnapshotId == list.SnapshotId() && m_NextStanding.Take(list);
    const bool drewAhead = stands && DrawStandingChanges(list);
    m_IsStandingAhead = false;
    std::swap(m_Standing, m_NextStanding);
    if (!stands) m_Standing.snapshotId = 0;
    if (drewAhead) {
        // What the list's first batches draw has been drawn, uncut: what cuts them is opaque, and drawn over it.
        while (!batches.empty() && batches.front().texture != kSnapshotTopTexture &&
               IsSnapshotPicture(batches.front().texture)) {
            batches = batches.subspan(1);
        }
    } else {
        SDL_SetRenderDrawColor(m_Renderer.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        SDL_RenderClear(m_Renderer.get());
    }
    if (!drewAhead && !batches.empty() && batches.front().texture == kSnapshotTexture &&
        m_SnapshotId != list.SnapshotId()) {
        // Without the snapshot its shapes are drawn in the window, which is then what the snapshot is to hold but for
        // the damage, drawn again over its bottom or the bar colour.
        DrawBatches(list.SnapshotBottomBatches());
        bool hasBottom = copiesSnapshot && CopyWindowInto(m_Bottom, list.SnapshotSize());
        if (list.HasSecondBottom()) {
            DrawBatches(list.SnapshotSecondBatches());
            hasBottom = hasBottom && CopyWindowInto(m_Second, list.SnapshotSize());
        }
        DrawBatches(list.SnapshotBatches());
        if (hasBottom && CopyWindowInto(m_Snapshot, list.SnapshotSize())) m_SnapshotId = list.SnapshotId();
        batches = batches.subspan(1);
        // The bottom, where it is drawn, comes first, as what is over it may cut it: in the damage that it doesn't
        // cover, something opaque does.
        const bool drawsBottom = !batches.empty() && batches.front().texture == kSnapshotBottomTexture;
        if (!drawsBottom || m_SnapshotId != list.SnapshotId()) ClearDamage(list);
        if (m_SnapshotId != list.SnapshotId()) {
            if (drawsBottom) {
                DrawBottomInDamage(list.Damage(), list.SnapshotBottomBatches(), {});
                batches = batches.subspan(1);
            }
            if (!batches.empty() && batches.front().texture == kSnapshotSecondTexture) {
                DrawBottomInDamage(list.SecondDamage(), list.SnapshotBottomBatches(), list.SnapshotSecondBatches());
                batches = batches.subspan(1);
            }
        }
    }
    // What stands goes to the rasteriser first, with the first part of what moves: a software one starts on a frame's
    // triangles only once they are handed over, and its threads then fill those in while this one sends the rest.
    // Filling in what stands takes them less time than sending what moves takes this one, so with that part too they
    // stay busy to the end of the frame. Handing over more than once costs more than it spares.
    constexpr double kShareOfMovingHandedOver = 1.0 / 3;
    const auto moving = std::ranges::find_if_not(
        batches, [](const DrawList::Batch& batch) { return IsSnapshotPicture(batch.texture); });
    if (handsOverStanding && m_HandOver && (drewAhead || moving != batches.begin()) && moving != batches.end()) {
        std::size_t indices = 0;
        for (auto batch = moving; batch != batches.end(); ++batch) indices += batch->indices.size();
        auto handedOver = moving;
        for (std::size_t sent = 0; handedOver != batches.end(); ++handedOver) {
            sent += handedOver->indices.size();
            if (static_cast<double>(sent) > kShareOfMovingHandedOver * static_cast<double>(indices)) break;
        }
        DrawBatches({batches.begin(), handedOver});
        HandOverSoFar();
        batches = {handedOver, batches.end()};
    }
    DrawBatches(batches);
    DropUnusedPages();
}

void Renderer::ListDamage(std::span<const Rect> damage) {
    m_DamageRects.clear();
    for (const Rect& area : damage) {
        const glm::ivec2 min(glm::round(area.min)), max(glm::round(area.max));
        m_DamageRects.push_back({min.x, min.y, max.x - min.x, max.y - min.y});
    }
}

void Renderer::ClearDamage(const DrawList& list) {
    ListDamage(list.Damage());
    SDL_SetRenderDrawBlendMode(m_Renderer.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(m_Renderer.get(), m_DamageRects.data(), static_cast<int>(m_DamageRects.size()));
}

/// Where there is no picture of a bottom to take it from, it is drawn again, in each rectangle of its damage.
void Renderer::DrawBottomInDamage(std::span<const Rect> damage, std::span<const DrawList::Batch> bottom,
                                  std::span<const DrawList::Batch> over) {
    ListDamage(damage);
    for (const SDL_Rect& area : m_DamageRects) {
        SDL_RenderSetClipRect(m_Renderer.get(), &area);
        SDL_SetRenderDrawBlendMode(m_Renderer.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(m_Renderer.get(), &area);
        DrawBatches(bottom);
        DrawBatches(over);
    }
    SDL_RenderSetClipRect(m_Renderer.get(), nullptr);
}

/// Keeps a texture of the snapshot's size, unblended and read pixel for pixel, that is drawn into if `isTarget` and
/// else copied into; false when none can be made.
bool Renderer::HoldSnapshotTexture(Texture& texture, glm::ivec2 size, bool isTarget, bool hasAlpha) {
    if (texture.size == size) return true;
    texture = {};
    if (isTarget && !SDL_RenderTargetSupported(m_Renderer.get())) return false;
    SDL_Texture* handle =
        SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                          isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!handle) return false;
    SDL_SetTextureBlendMode(handle, hasAlpha ? PremultipliedBlending() : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeNearest);
    texture = {std::unique_ptr<SDL_Texture, Free>(handle), size};
    return true;
}

/// Takes what was just drawn in the window into a picture of the snapshot's, which costs a transfer of the window's
/// pixels and no shading. The rows come over bottom up, as the window keeps them, which is how a drawn snapshot is kept
/// too.
bool Renderer::CopyWindowInto(Texture& texture, glm::ivec2 size) {
    if (!m_CopyTexSubImage || !HoldSnapshotTexture(texture, size, false)) return false;
    SDL_RenderFlush(m_Renderer.get());
    float width = 0, height = 0;
    // A texture larger than its picture, where the driver wants sides of powers of two, is left to the other way, as
    // is one that the driver can't bind; from the next frame on the snapshot is drawn into a texture of its own.
    const bool isBound = SDL_GL_BindTexture(texture.handle.get(), &width, &height) == 0;
    const bool isCopied = isBound && width == 1 && height == 1;
    if (isCopied) {
        m_CopyTexSubImage(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    } else {
        m_CopyTexSubImage = nullptr;
        m_Snapshot = {};
        m_Bottom = {};
        m_Second = {};
    }
    if (isBound) SDL_GL_UnbindTexture(texture.handle.get());
    return isCopied;
}

/// Draws the pictures that the list holds still into textures of the window's size, made again when that size changes.
/// A renderer that cannot draw into textures draws them itself in each frame instead.
void Renderer::DrawSnapshot(const DrawList& list) {
    m_SnapshotId = 0;
    // Each picture is the one before it with more drawn over it.
    const auto draw = [&](Texture& texture, int parts) {
        if (!HoldSnapshotTexture(texture, list.SnapshotSize(), true)) return false;
        if (SDL_SetRenderTarget(m_Renderer.get(), texture.handle.get()) != 0) {
            texture = {};
            return false;
        }
        SDL_SetRenderDrawColor(m_Renderer.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        SDL_RenderClear(m_Renderer.get());
        const Flip flip = m_KeepsSnapshotFlipped ? Flip::Positions : Flip::Nothing;
        DrawBatches(list.SnapshotBottomBatches(), flip);
        if (parts > 1) DrawBatches(list.SnapshotSecondBatches(), flip);
        if (parts > 2) DrawBatches(list.SnapshotBatches(), flip);
        SDL_SetRenderTarget(m_Renderer.get(), nullptr);
        return true;
    };
    if (draw(m_Bottom, 1) && (!list.HasSecondBottom() || draw(m_Second, 2)) && draw(m_Snapshot, 3)) {
        m_SnapshotId = list.SnapshotId();
    }
}

/// The shapes of the top are blended into a clear picture as into the window, which leaves its colours multiplied by
/// what covers each pixel, and its alpha what the shapes let through of what is under them.
void Renderer::DrawTop(const DrawList& list) {
    m_HasTop = false;
    if (!list.HasTop() || !HoldSnapshotTexture(m_Top, list.SnapshotSize(), true, true)) return;
    if (SDL_SetRenderTarget(m_Renderer.get(), m_Top.handle.get()) != 0) {
        m_Top = {};
        return;
    }
    SDL_SetRenderDrawColor(m_Renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(m_Renderer.get());
    DrawBatches(list.SnapshotTopBatches(), m_KeepsSnapshotFlipped ? Flip::Positions : Flip::Nothing);
    SDL_SetRenderTarget(m_Renderer.get(), nullptr);
    m_HasTop = true;
}

void Renderer::DrawBatches(std::span<const DrawList::Batch> batches, Flip flip) {
    for (const DrawList::Batch& batch : batches) {
        if (batch.texture == kSnapshotTopTexture && !m_HasTop) {
            // Without its picture the top's shapes are drawn again in each rectangle where it stands in.
            ListDamage(m_TopDamage);
            const std::vector<SDL_Rect> areas = m_DamageRects;
            for (const SDL_Rect& area : areas) {
                SDL_RenderSetClipRect(m_Renderer.get(), &area);
                DrawBatches(m_TopBatches, flip);
            }
            SDL_RenderSetClipRect(m_Renderer.get(), nullptr);
            continue;
        }
        SDL_Texture* texture = nullptr;
        std::span<const Vertex> vertices = batch.vertices;
        Flip flipped = flip;
        if (IsSnapshotPicture(batch.texture)) {
            const Texture& picture = batch.texture == kSnapshotTexture         ? m_Snapshot
                                     : batch.texture == kSnapshotBottomTexture ? m_Bottom
                                     : batch.texture == kSnapshotSecondTexture ? m_Second
                                                                               : m_Top;
            texture = picture.handle.get();
            if (m_KeepsSnapshotFlipped) flipped = Flip::TextureRows;
        } else if (batch.texture != kPlainTexture) {
            texture = Prepare(batch.texture);
        }
        if (batch.indices.empty()) continue;
        if (flipped != Flip::Nothing) {
            const float height = static_cast<float>(m_SnapshotHeight);
            m_Flipped.assign(vertices.begin(), vertices.end());
            for (Vertex& vertex : m_Flipped) {
                if (flipped == Flip::Positions) vertex.position.y = height - vertex.position.y;
                if (flipped == Flip::TextureRows) vertex.uv.y = 1 - vertex.uv.y;
            }
            vertices = m_Flipped;
        }
        const SDL_BlendMode blending = batch.isOpaque                         ? SDL_BLENDMODE_NONE
                                       : batch.texture == kSnapshotTopTexture ? PremultipliedBlending()
                                                                              : SDL_BLENDMODE_BLEND;
        DrawTriangles(m_Renderer.get(), texture, blending,
                      {reinterpret_cast<const SDL_Vertex*>(vertices.data()), vertices.size()}, batch.indices);
    }
}

void Renderer::Present() {
    SDL_RenderPresent(m_Renderer.get());
}

std::vector<std::uint8_t> Renderer::ReadPixels() {
    const glm::ivec2 size = OutputSize();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 3);
    if (SDL_RenderReadPixels(m_Renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), size.x * 3) != 0) {
        Fail(fmt::format("Cannot read the picture: {}", SDL_GetError()));
    }
    return pixels;
}

void Renderer::SavePng(const std::string& path) {
    const glm::ivec2 size = OutputSize();
    const std::vector<std::uint8_t> pixels = ReadPixels();
    if (stbi_write_png(path.c_str(), size.x, size.y, 3, pixels.data(), size.x * 3) == 0) {
        Fail(fmt::format("Cannot write {}", path));
    }
}

SDL_Texture* Renderer::Prepare(TextureId id) {
    Texture& texture = m_Textures[id];
    if (id == kGlyphTexture) {
        GlyphAtlas& atlas = GlyphAtlas::Current();
        auto [from, to] = atlas.TakeChangedRows();
        if (texture.size.x != atlas.Side()) {
            texture = Create(glm::ivec2(atlas.Side()));
            from = 0;
            to = static_cast<int>(atlas.Ink().size()) / atlas.Side();
        }
        UploadInk(texture.handle.get(), atlas.Ink(), atlas.Side(), from, to);
    } else if (!texture.handle && id == kGuiTexture) {
        const ImmediateGuiHost& gui = ImmediateGuiHost::Current();
        texture = Create(gui.InkSize());
        UploadInk(texture.handle.get(), gui.Ink(), texture.size.x, 0, texture.size.y);
    } else if (!texture.handle) {
        texture = LoadPage(id);
    }
    texture.lastUsed = Time::RealSinceStart();
    return texture.handle.get();
}

Renderer::Texture Renderer::Create(glm::ivec2 size) const {
    SDL_Texture* handle =
        SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!handle) throw FatalError(fmt::format("Cannot make a texture of {}x{}: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return {std::unique_ptr<SDL_Texture, Free>(handle), size};
}

void Renderer::LoadNewPages(const DrawList& list) {
    TakePreloaded(list);
    const SpriteIndex& index = SpriteIndex::Current();
    std::vector<TextureId> waiting;
    std::size_t bytes = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture < 0 || m_Textures.contains(batch.texture) || std::ranges::count(waiting, batch.texture))
            continue;
        const SpriteIndex::Page& page = index.pages.at(batch.texture);
        const std::size_t size = static_cast<std::size_t>(page.width) * page.height * 4;
        if (bytes + size > kMostBytesUnpackedAtOnce) continue;
        bytes += size;
        waiting.push_back(batch.texture);
    }
    if (waiting.size() < 2) return;

    std::vector<std::future<std::unique_ptr<glm::u8vec4[]>>> unpacked;
    for (const TextureId id : waiting) {
        const SpriteIndex::Page& page = index.pages.at(id);
        unpacked.push_back(std::async(std::launch::async, Unpack, Assets::Path("art/" + page.file),
                                      glm::ivec2(page.width, page.height)));
    }
    // The textures are made while the pages unpack: making one clears its memory, which takes about as long.
    std::vector<Texture> textures;
    for (const TextureId id : waiting) {
        const SpriteIndex::Page& page = index.pages.at(id);
        textures.push_back(Create({page.width, page.height}));
    }
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const std::unique_ptr<glm::u8vec4[]> pixels = unpacked[i].get();
        SDL_UpdateTexture(textures[i].handle.get(), nullptr, pixels.get(), textures[i].size.x * 4);
        m_Textures[waiting[i]] = std::move(textures[i]);
    }
}

void Renderer::Preload(PagePreload& pages) {
    m_PageListPath = pages.m_ListPath;
    m_IsListedForSoftware = pages.m_IsForSoftwareRasteriser;
    pages.GiveBackReserved();
    std::vector<std::unique_ptr<glm::u8vec4[]>> uploaded;
    for (PagePreload::Page& page : pages.m_Pages) {
        m_ListedPages.push_back(page.file);
        Texture texture = Create(page.size);
        std::unique_ptr<glm::u8vec4[]> pixels;
        try {
            pixels = page.pixels.get();
        } catch (const std::exception&) {
            continue;
        }
        SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.get(), page.size.x * 4);
        m_Preloaded[page.file] = std::move(texture);
        uploaded.push_back(std::move(pixels));
    }
    // Giving the pages' memory back to the system takes a while, and the window's thread has the first frame to draw.
    m_FreeingPages = SpareThreads::Run([uploaded = std::move(uploaded)]() mutable { uploaded.clear(); });
}

/// The ways of drawing are a kind of texture or none, a blending, and the window or a texture drawn into: asked for
/// here, a small triangle each, they cost the first frame about 10 ms less. What is drawn in the window is cleared by
/// the first frame.
bool Renderer::PrepareWayOfDrawing() {
    enum class Source { Plain, Page, Picture };
    struct Way {
        bool intoTarget = false;
        Source source = Source::Plain;
        SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    };
    static const Way kWays[] = {
        {false, Source::Page, SDL_BLENDMODE_BLEND},   {false, Source::Page, SDL_BLENDMODE_NONE},
        {false, Source::Plain, SDL_BLENDMODE_BLEND},  {false, Source::Plain, SDL_BLENDMODE_NONE},
        {false, Source::Picture, SDL_BLENDMODE_NONE}, {false, Source::Picture, PremultipliedBlending()},
        {true, Source::Plain, SDL_BLENDMODE_NONE},    {true, Source::Page, SDL_BLENDMODE_NONE},
        {true, Source::Plain, SDL_BLENDMODE_BLEND},   {true, Source::Page, SDL_BLENDMODE_BLEND},
    };
    constexpr glm::ivec2 kSide{2, 2};
    if (m_WaysPrepared >= std::size(kWays)) return false;
    if (!m_WayPage.handle) m_WayPage = Create(kSide);
    if (!HoldSnapshotTexture(m_WayPicture, kSide, false) || !HoldSnapshotTexture(m_WayTarget, kSide, true)) {
        m_WaysPrepared = std::size(kWays);
    } else {
        const Way& way = kWays[m_WaysPrepared++];
        const SDL_Vertex triangle[] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                                       {{8, 0}, {255, 255, 255, 128}, {1, 0}},
                                       {{0, 8}, {255, 255, 255, 128}, {0, 1}}};
        SDL_Texture* texture = way.source == Source::Page      ? m_WayPage.handle.get()
                               : way.source == Source::Picture ? m_WayPicture.handle.get()
                                                               : nullptr;
        if (SDL_SetRenderTarget(m_Renderer.get(), way.intoTarget ? m_WayTarget.handle.get() : nullptr) == 0) {
            DrawTriangles(m_Renderer.get(), texture, way.blending, triangle, {});
            if (way.intoTarget) SDL_SetRenderTarget(m_Renderer.get(), nullptr);
            SDL_RenderFlush(m_Renderer.get());
        }
    }
    if (m_WaysPrepared < std::size(kWays)) return true;
    m_WayPage = {};
    m_WayPicture = {};
    m_WayTarget = {};
    return false;
}

void Renderer::TakePreloaded(const DrawList& list) {
    if (m_PageListPath.empty()) return;
    const SpriteIndex& index = SpriteIndex::Current();
    std::vector<std::string> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture < 0) continue;
        const SpriteIndex::Page& page = index.pages.at(batch.texture);
        if (std::ranges::count(drawn, page.file) == 0) drawn.push_back(page.file);
        const auto found = m_Preloaded.find(page.file);
        if (found == m_Preloaded.end() || m_Textures.contains(batch.texture)) continue;
        if (found->second.size == glm::ivec2(page.width, page.height))
            m_Textures[batch.texture] = std::move(found->second);
        m_Preloaded.erase(found);
    }
    m_Preloaded.clear();
    if (drawn != m_ListedPages || m_IsListedForSoftware != m_IsOnSoftwareRasteriser) {
        // Through a file beside it, so that a list is never read half written. Should it fail, the next start is only
        // slower.
        const std::string written = m_PageListPath + ".new";
        std::ofstream file(written, std::ios::trunc);
        for (const std::string& name : drawn) {
            const SpriteIndex::Page& page = *std::ranges::find(index.pages, name, &SpriteIndex::Page::file);
            file << name << ' ' << page.width << ' ' << page.height << '\n';
        }
        if (m_IsOnSoftwareRasteriser) file << kSoftwareRasteriserLine << '\n';
        std::error_code ignored;
        if (file.close(), file) std::filesystem::rename(written, m_PageListPath, ignored);
    }
    m_PageListPath.clear();
    m_ListedPages.clear();
}

Renderer::Texture Renderer::LoadPage(TextureId id) const {
    const SpriteIndex::Page& page = SpriteIndex::Current().pages.at(id);
    const std::string path = Assets::Path("art/" + page.file);
    Texture texture = Create({page.width, page.height});
    PageReader reader(path);
    UploadRows(texture.handle.get(), page.width, 0, page.height,
               [&](int, std::span<glm::u8vec4> pixels) { reader.Read(std::as_writable_bytes(pixels)); });
    reader.ExpectEnd();
    return texture;
}

void Renderer::DropUnusedPages() {
    std::erase_if(m_Textures, [](const auto& entry) {
        return entry.first >= 0 && Time::RealSinceStart() - entry.second.lastUsed > kPageLifeSeconds;
    });
}

}  // namespace engine
