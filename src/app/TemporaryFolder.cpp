#include "app/TemporaryFolder.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "swapsies-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("A temporary folder could not be made");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}
