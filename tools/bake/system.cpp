/*
 * Wraps the files, child processes and temporary folders that the baking steps rely on, and turns
 * failures into exceptions.
 */
#include "system.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows up in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Takes the words by value because the spawned program's argument list needs writable strings,
// ended by a null pointer. It waits for the child, so the files it wrote can be read on return;
// death by a signal also counts as failure.
void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(command[0] + " failed");
}

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the name it chose over the X's in this string.
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace bake
