// The first frame's pages, unpacked before the window opens from the list that the last run's first frame left.

#include <filesystem>
#include <fstream>

#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_index.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/window/native_window.h"
#include "engine_test.h"
#include "platform/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Text(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Pictures from three pages, so that the first frame unpacks several pages side by side.
class PagePreloadTest : public EngineTest {
protected:
    PagePreloadTest() {
        Scene::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
        const SpriteIndex& index = SpriteIndex::Current();
        std::vector<int> pages;
        for (const SpriteIndex::Picture& picture : index.pictures) {
            const int page = picture.places[SpriteIndex::kFull].page;
            if (pages.size() == 3 || std::ranges::count(pages, page)) continue;
            pages.push_back(page);
            Scene::Create(picture.name).Add<SpriteRenderer>(Sprite(picture.name));
        }
        Frames();
    }

    /// As the program starts: the list read and unpacking before the window opens, and the ways of drawing made
    /// ahead, which leave their triangles in the window for the first frame to clear.
    std::vector<std::uint8_t> FirstFrame(std::optional<std::string_view> reportedRenderer = {}) {
        PagePreload pages(list);
        const NativeWindow window(NativeWindow::Offscreen{}, Screen::WindowSize());
        Renderer renderer(window.Get(), false, reportedRenderer);
        renderer.Preload(pages);
        renderer.PrepareWaysOfDrawing();
        renderer.Draw();
        return renderer.ReadPixels();
    }

    std::vector<std::uint8_t> Unpreloaded() {
        const NativeWindow window(NativeWindow::Offscreen{}, Screen::WindowSize());
        Renderer renderer(window.Get(), false);
        renderer.Draw();
        return renderer.ReadPixels();
    }

    platform::ScratchFolder folder;
    std::string list = folder.File("first_pages.txt");
};

TEST_F(PagePreloadTest, TheFirstFrameListsItsPagesAndTheNextDrawsTheSameFromThem) {
    const std::vector<std::uint8_t> picture = Unpreloaded();

    EXPECT_EQ(FirstFrame(), picture) << "without a list";
    const std::string listed = Text(list);
    ASSERT_THAT(listed, HasSubstr(".zst "));
    EXPECT_EQ(FirstFrame(), picture) << "from the list";
    EXPECT_EQ(Text(list), listed);

    // Lines that are no page of the art folder, or no longer, cost only time; the frame writes its own list again.
    const SpriteIndex::Page& page = SpriteIndex::Current().pages.at(0);
    std::ofstream(list, std::ios::app) << "../../first_pages.txt 4 4\n/etc/hostname 4 4\nnot a page\n"
                                       << page.file << " 3 3\nart/none.zst 16 16\n"
                                       << page.file << " 99999 1\n";
    EXPECT_EQ(FirstFrame(), picture) << "from a wrong list";
    EXPECT_EQ(Text(list), listed);
}

// The heap is readied for a software rasteriser's context before the driver can say what it is, so the list says
// what the last run's said.
TEST_F(PagePreloadTest, TheListTellsTheNextStartWhetherTheDriverRasterisesOnTheProcessor) {
    const auto frameOn = [&](std::string_view reported) {
        FirstFrame(reported);
        return PagePreload(list).IsForSoftwareRasteriser();
    };
    EXPECT_FALSE(PagePreload(list).IsForSoftwareRasteriser()) << "without a list";
    EXPECT_FALSE(frameOn("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    const std::string pages = Text(list);
    ASSERT_THAT(pages, HasSubstr(".zst "));
    EXPECT_TRUE(frameOn("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_THAT(Text(list), testing::StartsWith(pages));
    EXPECT_TRUE(frameOn("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_FALSE(frameOn("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    EXPECT_EQ(Text(list), pages);
}

TEST_F(PagePreloadTest, ADamagedPageIsRefusedThoughTheListNamesIt) {
    FirstFrame();
    const std::string listed = Text(list);
    const std::string damaged = listed.substr(0, listed.find(' '));

    // Assets of its own, with the one page cut short past its header, which the index checks.
    platform::ScratchFolder assets;
    fs::create_directory(fs::path(assets.path) / "art");
    for (const fs::path& entry : fs::directory_iterator(Assets::Path(""))) {
        if (entry.filename() != "art") fs::create_symlink(entry, fs::path(assets.path) / entry.filename());
    }
    for (const fs::path& entry : fs::recursive_directory_iterator(Assets::Path("art"))) {
        const fs::path own = fs::path(assets.path) / "art" / fs::relative(entry, Assets::Path("art"));
        if (entry == fs::path(Assets::Path("art/" + damaged))) {
            const std::string whole = Text(entry);
            std::ofstream(own, std::ios::binary) << whole.substr(0, whole.size() / 2);
        } else if (fs::is_directory(entry)) {
            fs::create_directory(own);
        } else {
            fs::create_symlink(entry, own);
        }
    }
    Assets::SetRoot(assets.path);
    try {
        FirstFrame();
        ADD_FAILURE() << "The damaged page was drawn";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr(damaged + " is missing or damaged"));
    }
}

}  // namespace
}  // namespace engine
