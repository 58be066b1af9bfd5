// Bakes the sources under assets/ into what the game loads. The build runs it; docs/assets.md explains the formats.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "atlas.h"
#include "synth.h"
#include "system.h"

namespace {

using namespace bake;
namespace fs = std::filesystem;
using Arguments = std::span<const std::string>;

std::string EscapedForDepfile(const fs::path& file) {
    std::string escaped;
    for (const char letter : file.string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

// The last part of the folder's path becomes the group's name, and with it the name of its folder
// of pages and the start of each page's file name in the index.
void BakeGroup(Arguments arguments) {
    const fs::path folder = arguments[0];
    const fs::path indexPart = arguments[3];
    const PaintedGroup group = PaintGroup(folder, arguments[1]);
    WriteFile(indexPart, WriteGroup(folder.filename(), group.pictures, arguments[2]));

    // A make rule that names the index part as the target and the painted sources as what it
    // depends on, so the build can tell when to bake the group again.
    std::string rule = EscapedForDepfile(indexPart) + ":";
    for (const fs::path& source : group.sources) rule += " " + EscapedForDepfile(source);
    WriteFile(indexPart.string() + ".d", rule + "\n");
}

// The first argument is the file to write and the others are the parts, joined in the order given.
void BakeIndex(Arguments arguments) {
    std::vector<std::string> parts;
    for (const std::string& file : arguments.subspan(1)) parts.push_back(ReadFile(file));
    WriteFile(arguments[0], JoinIndexes(parts));
}

void DrawSheet(Arguments arguments) {
    const Atlas atlas = PackAtlas(PaintGroup(arguments[0], arguments[1]).pictures, 1);
    // The height starts at 1 and the width is raised to 1 below, so a group without pictures still
    // gives an image that can be written.
    int width = 0, height = 1;
    for (const Bitmap& page : atlas.pages) {
        width += page.width;
        height = std::max(height, page.height);
    }
    // An opaque background, so that clear and half-clear parts of the pages can be told apart.
    Bitmap sheet(std::max(width, 1), height, {96, 150, 160, 255});
    int x = 0;
    for (const Bitmap& page : atlas.pages) {
        DrawOver(sheet, page, x, 0);
        x += page.width;
    }
    SavePng(sheet, arguments[2]);
}

void BakeIcon(Arguments arguments) {
    // Uses the first picture as painted, without scaling or packing. An empty group makes at()
    // throw, which main reports.
    SavePng(PaintGroup(arguments[0], arguments[1]).pictures.at(0).bitmap, arguments[2]);
}

void BakeSound(Arguments arguments) {
    SaveSound(Perform(ReadScore(arguments[0])), arguments[1]);
}

struct Command {
    std::string_view name;
    std::string_view usage;
    // Counted without the command's name. The functions index their arguments unchecked up to this
    // number, so it must cover the highest index they use.
    std::size_t leastArguments;
    void (*run)(Arguments);
};

constexpr Command Commands[] = {
    {"group", "GROUP_FOLDER NODE_MODULES ART_FOLDER INDEX_PART", 4, BakeGroup},
    {"index", "INDEX INDEX_PART...", 2, BakeIndex},
    {"icon", "GROUP_FOLDER NODE_MODULES PNG", 3, BakeIcon},
    {"sound", "SCORE SOUND_FILE", 2, BakeSound},
    {"sheet", "GROUP_FOLDER NODE_MODULES PNG", 3, DrawSheet},
};

/// The rasteriser takes a buffer as large as the whole drawing for every step of every filter. When its allocator keeps
/// freed buffers and doesn't ask the system anew for each, a scene's backdrop is drawn many times faster.
void LetToolsReuseMemory() {
    // glibc reads this when a process starts, so it acts on the programs started from here and not
    // on this one. The final 0 keeps a value that is already set.
    setenv("GLIBC_TUNABLES", "glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=1000000000", 0);
}

}  // namespace

int main(int argc, char** argv) {
    LetToolsReuseMemory();
    const std::vector<std::string> words(argv + 1, argv + argc);
    for (const Command& command : Commands) {
        // `words` includes the command's name, hence <=: "group" needs 4 arguments and so 5 words.
        // The size is tested first, which keeps words[0] from being read when there are none.
        if (words.size() <= command.leastArguments || words[0] != command.name) continue;
        try {
            command.run(Arguments(words).subspan(1));
            return 0;
        } catch (const std::exception& error) {
            // words[1] exists because every command asks for at least two arguments. A failed
            // command exits with 1, a wrong call with 2.
            fmt::print(stderr, "error: {}: {}\n", words[1], error.what());
            return 1;
        }
    }
    for (const Command& command : Commands) fmt::print(stderr, "tarnwick-bake {} {}\n", command.name, command.usage);
    return 2;
}
