/*
 * Reads the baked index, a text of words split by white space, into pages and pictures, and finds
 * pictures by name. Each entry starts with its kind, which picks the reader for the rest. The
 * readers report bad input only by setting the stream's failbit, which the constructor's loop
 * turns into a FatalError. Reading can run ahead on another thread, whose result the default
 * constructor takes.
 */
#include "engine/render/sprite_index.h"

#include <zstd.h>

#include <array>
#include <fstream>
#include <future>
#include <sstream>

#include "engine/base/assets.h"
#include "engine/base/failure.h"
#include "engine/base/run_local.h"
#include "engine/base/spare_threads.h"

namespace engine {

namespace {

/// The index that ReadAhead is reading, for the run that asks for it first.
std::future<SpriteIndex>& Ahead() {
    static std::future<SpriteIndex> ahead;
    return ahead;
}

}  // namespace

void SpriteIndex::ReadAhead() {
    // The path is made while the lambda is, on the caller's thread; the new thread only gets the
    // finished string.
    Ahead() = std::async(std::launch::async, [folder = Assets::Path("art")] {
        GiveWay();
        return SpriteIndex(folder);
    });
}

SpriteIndex::SpriteIndex() {
    // Taking the result leaves the future invalid, so a later run without another ReadAhead reads
    // the folder itself. It waits for a reading still under way, and an error thrown there is
    // thrown again here.
    if (Ahead().valid()) {
        *this = Ahead().get();
    } else {
        *this = SpriteIndex(Assets::Path("art"));
    }
}

SpriteIndex::SpriteIndex(const std::string& folder) {
    const std::string indexPath = folder + "/index.txt";
    std::ifstream file(indexPath, std::ios::binary);
    if (!file) throw FatalError("missing asset: " + indexPath);
    std::stringstream in;
    in << file.rdbuf();
    // Order matters in the index: a picture must follow the pages it lies on, and a shape must
    // follow its picture, as both are looked up among what has been read so far.
    for (std::string kind; in >> kind;) {
        if (kind == "page") {
            Page& page = pages.emplace_back();
            in >> page.file >> page.width >> page.height;
            // ReadPlace divides by these sizes.
            if (page.width <= 0 || page.height <= 0) in.setstate(std::ios::failbit);
            m_PageByFile[page.file] = static_cast<int>(pages.size()) - 1;
        } else if (kind == "picture") {
            ReadPicture(in);
        } else if (kind == "shape") {
            ReadShape(in);
        } else {
            in.setstate(std::ios::failbit);
        }
        if (!in) throw FatalError(indexPath + " is damaged");
    }
    for (const Page& page : pages) CheckPage(folder + "/" + page.file, page);
}

/// A page is compressed, and its header says how many bytes it unpacks to.
void SpriteIndex::CheckPage(const std::string& path, const Page& page) {
    constexpr std::size_t kLongestHeader = 18;
    std::array<char, kLongestHeader> header{};
    std::ifstream file(path, std::ios::binary);
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    // A missing file reads as zero bytes. For that, as for a header it can't make out, zstd
    // returns special values close to the largest number, which match no page's size.
    const unsigned long long size = ZSTD_getFrameContentSize(header.data(), static_cast<std::size_t>(file.gcount()));
    if (size != page.Bytes()) throw FatalError(path + " is missing or damaged");
}

const SpriteIndex& SpriteIndex::Current() {
    return RunLocal<SpriteIndex>();
}

int SpriteIndex::Find(std::string_view name) const {
    const auto found = m_PictureByName.find(name);
    return found == m_PictureByName.end() ? -1 : found->second;
}

void SpriteIndex::ReadPicture(std::istream& in) {
    Picture& picture = pictures.emplace_back();
    std::string group;
    in >> picture.name >> group >> picture.size.x >> picture.size.y >> picture.pivot.x >> picture.pivot.y;
    in >> picture.border.left >> picture.border.top >> picture.border.right >> picture.border.bottom;
    for (Place& place : picture.places) place = ReadPlace(in);
    // Should a name come twice, both pictures stay in the list and the later one is found.
    m_PictureByName[picture.name] = static_cast<int>(pictures.size()) - 1;
}

void SpriteIndex::ReadShape(std::istream& in) {
    /// More corners than an outline cut along four directions can have.
    constexpr std::size_t kMostCorners = 8;
    std::string name;
    std::size_t corners = 0;
    Picture dummy;
    in >> name;
    const int index = Find(name);
    Picture& picture = index < 0 ? dummy : pictures[index];
    in >> picture.isOpaque >> picture.isCentreOpaque >> picture.isCentreClear >> corners;
    // Checked before the resize, so a wild count never sets the outline's size. No corners is
    // allowed, but one or two make no polygon.
    if (index < 0 || corners > kMostCorners || (corners > 0 && corners < 3)) return in.setstate(std::ios::failbit);
    picture.outline.resize(corners);
    for (Vec2& corner : picture.outline) in >> corner.x >> corner.y;
    in >> picture.core.min.x >> picture.core.min.y >> picture.core.max.x >> picture.core.max.y;
}

SpriteIndex::Place SpriteIndex::ReadPlace(std::istream& in) const {
    std::string file;
    float x = 0, y = 0, width = 0, height = 0;
    in >> file >> x >> y >> width >> height;
    const auto found = m_PageByFile.find(file);
    if (found == m_PageByFile.end()) {
        in.setstate(std::ios::failbit);
        return {};
    }
    const Page& page = pages[found->second];
    const Vec2 pageSize(page.width, page.height);
    // The index measures y from the page's top, so the bottom edge has the larger one. On a page
    // of 100 by 200, x 10, y 20, width 30 and height 40 give from (0.1, 0.3) and to (0.4, 0.1).
    return {found->second, Vec2(x, y + height) / pageSize, Vec2(x + width, y) / pageSize};
}

}  // namespace engine
