#include "desktop/Folders.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "extension/io/RecordStore.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameName = "quorvatide";
constexpr const char* kResourcesVariable = "QUORVATIDE_RESOURCES";
/// Where this program's build bakes its resources; the sanitizer builds share those of the optimised one.
constexpr const char* kBuildResources = BUILD_RESOURCES;
/// Every bake writes its tables there; a folder without it is the wrong one, not one with a file missing.
constexpr const char* kTablesFolder = "plist";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The root folder is no one's home: its ".local" would be shared by every account.
bool isHome(const std::string& folder) {
    return folder.starts_with('/') && folder.find_first_not_of('/') != std::string::npos;
}

std::string preferenceFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", kGameName), SDL_free);
    std::string folder = path ? path.get() : "";
    while (folder.ends_with('/')) folder.pop_back();
    return folder;
}

std::string accountHome() {
    std::vector<char> buffer(1 << 14);
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    return found && found->pw_dir ? found->pw_dir : "";
}

}  // namespace

std::string resourceFolder(const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    const std::string named = environment(kResourcesVariable);
    return named.empty() ? ownResourceFolder() : named;
}

std::string ownResourceFolder() {
    std::error_code ignored;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    // Not share/quorvatide: under the prefix ~/.local, that is the save folder.
    const fs::path installed = prefix / "share/games/quorvatide";
    return fs::is_directory(installed, ignored) ? installed.string() : kBuildResources;
}

bool holdsResources(const std::string& folder) {
    std::error_code ignored;
    return fs::is_directory(fs::path(folder) / kTablesFolder, ignored);
}

bool useResources(const std::string& chosen, std::string& refusal) {
    const std::string folder = resourceFolder(chosen);
    if (!holdsResources(folder)) {
        const bool named = chosen.empty() && !environment(kResourcesVariable).empty();
        refusal = eng::format("%s: the game's pictures and sounds are not there. %s", folder.c_str(),
                              named ? "Mend QUORVATIDE_RESOURCES, or give their folder with --resources DIR."
                                    : "Build them (./play does), or give their folder with --resources DIR.");
        return false;
    }
    eng::files::setResourceRoot(folder);
    return true;
}

std::string withResourceFolder(const std::string& reason, const std::string& chosen) {
    const std::size_t end = reason.find(": ");
    const std::string file = reason.substr(0, end);
    // Only a reason that starts with a resource's name, as "anim/boy.dat" does.
    if (end == std::string::npos || file.empty() || file.starts_with('/') ||
        file.find_first_of(" \"") != std::string::npos || file.find('.') == std::string::npos)
        return reason;
    if (const std::string path = eng::files::resolve(file); !path.empty()) return path + reason.substr(end);
    return reason + " (in " + resourceFolder(chosen) + ")";
}

std::string defaultSaveFolder() {
    const std::string data = environment("XDG_DATA_HOME");
    if (data.starts_with('/')) return data + '/' + kGameName;
    const std::string home = environment("HOME");
    if (isHome(home)) return home + "/.local/share/" + kGameName;
    // SDL would take an empty or relative value for a path, so it is asked only when neither is set.
    if (!std::getenv("HOME") && !std::getenv("XDG_DATA_HOME")) {
        if (std::string preferred = preferenceFolder(); isHome(preferred)) return preferred;
    }
    const std::string account = accountHome();
    return isHome(account) ? account + "/.local/share/" + kGameName : "";
}

namespace {

/// Why a folder cannot be made: one above it that cannot be searched hides whether it is there at all.
std::string whyNotMade(const std::string& folder, const std::error_code& error) {
    if (error == std::errc::permission_denied) {
        std::error_code ignored;
        fs::path above;
        for (const fs::path& part : fs::absolute(folder, ignored).parent_path()) {
            above /= part;
            if (::access(above.c_str(), X_OK) != 0) {
                const int reason = errno;
                return eng::format("the save folder cannot be reached, as %s cannot be searched: %s",
                                   above.c_str(), std::strerror(reason));
            }
        }
    }
    return "the save folder cannot be made: " + error.message();
}

/// Whether the open `folder` holds a save of the game's.
bool holdsSaves(int folder) {
    eng::Descriptor copy(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* listing = copy ? ::fdopendir(copy.get()) : nullptr;
    if (!listing) return false;
    copy.release();  // the listing closes it
    bool found = false;
    for (const dirent* entry; !found && (entry = ::readdir(listing));)
        found = RecordStore::isSaveFile(entry->d_name);
    ::closedir(listing);
    return found;
}

}  // namespace

void SaveFolderLock::release() {
    if (!m_folder) return;
    // A copy of the descriptor that a child was given before now would keep the lock after the close.
    ::flock(m_folder.get(), LOCK_UN);
    m_folder.close();
    const std::string saves = eng::files::writableFolder();
    eng::files::setWritableFolder(saves, eng::Descriptor());
}

std::optional<SaveFolderLock> useSaveFolder(const std::string& folder, std::string& refusal) {
    const auto refuse = [&](const std::string& path, const std::string& reason) {
        refusal = eng::format("%s: %s. Give this game another folder with --saves DIR.", path.c_str(),
                              reason.c_str());
        return std::nullopt;
    };
    const auto because = [](const char* what, int error) {
        return what + std::string(": ") + std::strerror(error);
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return refuse(folder, whyNotMade(folder, error));
    std::string path = fs::absolute(folder, error).string();
    if (path.empty()) path = folder;
    // The folder that is locked is the one that is written: every file of it is reached through this. It is
    // opened for reading, as every save syncs it and that needs a folder that can be listed.
    eng::Descriptor opened(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC));
    if (!opened) {
        const int reason = errno;
        return refuse(path, because(reason == EACCES ? "the save folder cannot be listed"
                                                     : "the save folder cannot be opened",
                                    reason));
    }
    // A folder that no save can be written into is refused now, not after the first level is won. One that
    // has turned read-only still holds the saves from before: the game plays them, and tells at each save
    // that it cannot keep the progress.
    if (::faccessat(opened.get(), ".", X_OK, 0) != 0)
        return refuse(path, because("the save folder cannot be searched", errno));
    // Files of anything else are no saves to play.
    if (::faccessat(opened.get(), ".", W_OK, 0) != 0) {
        const int reason = errno;
        if (!holdsSaves(opened.get()))
            return refuse(path, because("the save folder cannot be written", reason));
    }
    // A lock of its own on the folder, apart from the engine's descriptor, so that it can be let go of alone.
    eng::Descriptor lock(::openat(opened.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // That open fails for the process (too many open files), not for anything that a lock would say.
    if (!lock) return refuse(path, because("the save folder cannot be opened", errno));
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            refusal = eng::format(
                "%s: another game is playing on this save folder. Close it first, or give this one another "
                "folder with --saves DIR.",
                path.c_str());
            return std::nullopt;
        }
        // Without the lock two games could play on the folder at once, and the one to save last would undo
        // the other.
        return refuse(path, because("the save folder cannot be locked", reason) +
                                ", so another game could play on it at the same time");
    }
    eng::files::setWritableFolder(path, std::move(opened));
    // As with SIGPIPE: a file-size limit then fails the write, and the failed save is told as any other,
    // where the signal would end the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    return SaveFolderLock(std::move(lock));
}

namespace {

/// The temporary folders that exist now, for a stop that runs no destructors.
std::vector<std::string>& liveTemporaryFolders() {
    static auto& folders = *new std::vector<std::string>;
    return folders;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "quorvatide-XXXXXX") {
    if (!mkdtemp(m_path.data())) eng::fatal("%s: cannot make a temporary folder", m_path.c_str());
    liveTemporaryFolders().push_back(m_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::erase(liveTemporaryFolders(), m_path);
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TemporaryFolder::removeAll() {
    std::error_code ignored;
    for (const std::string& folder : liveTemporaryFolders()) fs::remove_all(folder, ignored);
    liveTemporaryFolders().clear();
}

}  // namespace desktop
