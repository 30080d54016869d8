#include "desktop/Folders.h"

#include <cstdlib>
#include <filesystem>

#include "core/Files.h"
#include "core/Log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string resourceFolder() {
    if (std::string chosen = environment("QUORVATIDE_RESOURCES"); !chosen.empty()) return chosen;
    std::error_code ignored;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    // Not share/quorvatide: under the prefix ~/.local, that is the save folder.
    const fs::path installed = prefix / "share/games/quorvatide";
    return fs::is_directory(installed, ignored) ? installed : prefix / "resources";
}

std::string defaultSaveFolder() {
    const std::string data = environment("XDG_DATA_HOME");
    return (data.starts_with('/') ? data : environment("HOME") + "/.local/share") + "/quorvatide";
}

void useSaveFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) eng::logError("%s: cannot make the save folder: %s", folder.c_str(), error.message().c_str());
    eng::files::setWritableFolder(fs::absolute(folder, error).string());
}

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "quorvatide-XXXXXX") {
    if (!mkdtemp(m_path.data())) eng::fatal("%s: cannot make a temporary folder", m_path.c_str());
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace desktop
