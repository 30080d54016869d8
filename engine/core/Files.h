#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Value.h"

/// The packaged resources and the save folder.
namespace eng::files {

void setResourceRoot(std::string_view folder);
/// Searched after the root and the earlier paths. A relative folder lies under the root.
void addSearchPath(std::string_view folder);
/// The full path of a resource, or empty when there is none. A full path that exists stands for itself.
std::string resolve(std::string_view path);
inline bool exists(std::string_view path) {
    return !resolve(path).empty();
}
/// "anim/" of "anim/boy.dat".
std::string_view folderOf(std::string_view path);

/// These report a file that is missing or malformed, by name, and then give nothing or the null value.
std::optional<std::string> read(std::string_view path);
Value readPropertyList(std::string_view path);
Value readJson(std::string_view path);

/// The save folder, ending in a slash.
const std::string& writableFolder();
void setWritableFolder(std::string_view folder);
/// Replaces a file through a synced temporary one, so that a failure or a kill leaves the old file whole.
/// A failure is logged.
[[nodiscard]] bool writeAtomically(const std::string& fullPath, std::string_view bytes);
/// Writes a whole file and waits until it is on the disk. A failure leaves no file, and errno says why.
[[nodiscard]] bool writeSynced(const std::string& fullPath, std::string_view bytes);
/// Makes the renames and removals in a folder survive a power cut.
void syncFolder(std::string_view folder);

/// Back to the working folder with no search paths; see core/TestReset.h.
void resetForTests();

}  // namespace eng::files
