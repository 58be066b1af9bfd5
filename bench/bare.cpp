// The yardstick for the budgets: the game's window, and 400 sprites from one texture with nothing in between.

#include "measure.h"

namespace {

using namespace bench;

constexpr int kTextureSide = 88;

// Bakes one white-tintable disc into a static texture that all the sprites share. The caller owns
// the result.
SDL_Texture* CreateDisc(SDL_Renderer* renderer) {
    std::vector<SDL_Color> pixels;
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            // How far the pixel lies inside a circle of radius 44. Clamped to 0..1 it becomes the
            // alpha, which softens the rim over one pixel: the centre gives 44, so 255; x = y = 75
            // gives about 0.16, so 40; the corners go negative, so 0.
            const double depth = kTextureSide / 2 - std::hypot(x - kTextureSide / 2, y - kTextureSide / 2);
            // Green ends at 150 + 87 = 237, so it still fits a byte.
            pixels.push_back(
                {255, static_cast<Uint8>(150 + y), 40, static_cast<Uint8>(std::clamp(depth, 0., 1.) * 255)});
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTextureSide, kTextureSide);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSide * 4);
    // Without blending the alpha is ignored and the disc shows as a full square.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void DrawSprites(SDL_Renderer* renderer, SDL_Texture* texture, int frame) {
    // Two triangles that share a diagonal. The same 0..1 values serve as texture coordinates
    // below.
    constexpr SDL_FPoint kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(kSprites * std::size(kCorners));
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        const SDL_FPoint centre = SpriteCentre(sprite, frame);
        for (const SDL_FPoint corner : kCorners) {
            const SDL_FPoint at{centre.x + (corner.x - 0.5f) * kSpriteSide, centre.y + (corner.y - 0.5f) * kSpriteSide};
            vertices.push_back({at, {255, 255, 255, 255}, corner});
        }
    }
    SDL_RenderClear(renderer);
    // With no index list, each three vertices in turn make a triangle, and one call draws every
    // sprite.
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the renderer null too, so one check covers both.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture = CreateDisc(renderer);
    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.push_back(Timed([&] {
            DrawSprites(renderer, texture, frame);
            FinishDrawing(window);
            SDL_RenderPresent(renderer);
        }));
        // A moment, not a duration: the budgets program subtracts the time at which it launched
        // this process and files the result as "start".
        if (frame == 0) Report("firstFrameAt", Now());
    }
    Report("frame", Percentile(frames, 50));
    Report("memory", PeakMegabytes());
    SDL_Quit();
}
