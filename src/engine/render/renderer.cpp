#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <fstream>

#include "engine/base/assets.h"
#include "engine/render/immediate_gui_host.h"
#include "engine/render/sprite_index.h"
#include "engine/text/glyph_atlas.h"
#include "engine/time/time.h"

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr SDL_Color kBarColor{28, 22, 48, 255};
constexpr double kPageLifeSeconds = 20;
/// Pixels are uploaded this many rows at a time, so that no second copy of a whole page is ever in memory.
constexpr int kRowsAtOnce = 64;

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

}  // namespace

void Renderer::Free::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Renderer::Free::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay)
    : m_Renderer(SDL_CreateRenderer(window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)) {
    if (!m_Renderer) throw FatalError(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
}

Renderer::~Renderer() = default;

Vec2 Renderer::OutputSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Renderer::Draw() {
    const DrawList& list = m_Painter.Paint();
    SDL_SetRenderDrawColor(m_Renderer.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(m_Renderer.get());
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_RenderGeometry(
            m_Renderer.get(), Prepare(batch.texture), reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
            static_cast<int>(batch.vertices.size()), batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
    DropUnusedPages();
}

void Renderer::Present() {
    SDL_RenderPresent(m_Renderer.get());
}

void Renderer::SavePng(const std::string& path) {
    const glm::ivec2 size = OutputSize();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    const bool isSaved =
        picture &&
        SDL_RenderReadPixels(m_Renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
        IMG_SavePNG(picture.get(), path.c_str()) == 0;
    if (!isSaved) Fail(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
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

Renderer::Texture Renderer::LoadPage(TextureId id) const {
    const SpriteIndex::Page& page = SpriteIndex::Current().pages.at(id);
    const std::string path = Assets::Path("art/" + page.file);
    std::ifstream file(path, std::ios::binary);
    Texture texture = Create({page.width, page.height});
    UploadRows(texture.handle.get(), page.width, 0, page.height, [&](int, std::span<glm::u8vec4> pixels) {
        file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size_bytes()));
        if (!file) throw FatalError(path + " is missing or damaged");
    });
    return texture;
}

void Renderer::DropUnusedPages() {
    std::erase_if(m_Textures, [](const auto& entry) {
        return entry.first >= 0 && Time::RealSinceStart() - entry.second.lastUsed > kPageLifeSeconds;
    });
}

}  // namespace engine
