/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/failure.h"

namespace Qelv {

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "tarnwick-XXXXXX") {
    // mkdtemp replaces the X's in place, so m_Path then holds the real name.
    if (!mkdtemp(m_Path.data())) engine::Fail("can't make " + m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace Qelv
