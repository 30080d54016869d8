#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/TextLimits.h"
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

/// These report a file that is missing, malformed or larger than its kind allows, by name, and then give
/// nothing or the null value. A file too large is refused by its size, before a byte of it is read, so that
/// a huge or endless one costs no memory.
std::optional<std::string> read(std::string_view path, TextLimit limit = kAnyFileLimit);
Value readPropertyList(std::string_view path);
Value readJson(std::string_view path);

/// The save folder, ending in a slash.
const std::string& writableFolder();
void setWritableFolder(std::string_view folder);

/// A file of the save folder as the game finds it. Anyone may leave anything under the names that the game
/// uses there, so only a regular file, reached without a link and no longer than its format allows, is read.
struct SavedFile {
    enum class State { Missing, Read, Refused };
    State state = State::Missing;
    std::string bytes;    ///< the whole file, when read
    std::string problem;  ///< why it was refused, for the log: "it is a pipe, not a file"
};
/// Never follows a link, never waits on a pipe or a device, and reads at most `mostBytes`.
SavedFile readSaved(const std::string& fullPath, std::size_t mostBytes);
/// Opens such a file to read. -1 otherwise: `problem` says why, and stays empty when nothing lies there.
int openSaved(const std::string& fullPath, std::string& problem);
/// Moves whatever lies at a path out of the way, as "<path>.<kind><n>", and logs why, so that nothing written
/// later destroys it. `why` holds no raw bytes of the file. False when it cannot be moved, which is logged
/// too.
bool setAside(const std::string& fullPath, std::string_view kind, std::string_view why);

/// Creates a new file to write. Whatever lay at the path is removed first, so nothing is ever written through
/// a link or into a pipe. -1 when it cannot, and errno says why.
int createFresh(const std::string& fullPath);
/// Writes a new file so. A failure leaves no file, and errno says why.
[[nodiscard]] bool writeFresh(const std::string& fullPath, std::string_view bytes);
/// The same, and waits until the file is on the disk.
[[nodiscard]] bool writeSynced(const std::string& fullPath, std::string_view bytes);
/// Replaces a file through a synced temporary one, so that a failure or a kill leaves the old file whole.
/// A failure is logged.
[[nodiscard]] bool writeAtomically(const std::string& fullPath, std::string_view bytes);
/// Makes the files created, renamed and removed in a folder survive a power cut. False, with errno, when
/// that cannot be done.
[[nodiscard]] bool syncFolder(std::string_view folder);

/// Back to the working folder with no search paths; see core/TestReset.h.
void resetForTests();

}  // namespace eng::files
