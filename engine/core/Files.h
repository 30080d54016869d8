#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Descriptor.h"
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
/// The names of the files that a resource folder holds, in the root and every search path, each once.
std::vector<std::string> listResources(std::string_view folder);
/// "anim/" of "anim/boy.dat".
std::string_view folderOf(std::string_view path);

/// These report a file that is missing, malformed or larger than its kind allows, by name, and then give
/// nothing or the null value. A file too large is refused by its size, before a byte of it is read, so that
/// a huge or endless one costs no memory. A file that the system cannot read now (no descriptors left, an
/// I/O error, no permission) is reported unreadable, with the system's reason: nothing is wrong with it.
/// `unread`, where given, says why the file could not be had at all, for a caller that cannot go on without
/// it: "the file is missing" or "it cannot be read: Too many open files". It is left empty where the file
/// was read, or refused for its size or its bytes, which are logged.
std::optional<std::string> read(std::string_view path, TextLimit limit = kAnyFileLimit,
                                std::string* unread = nullptr);
Value readPropertyList(std::string_view path, std::string* unread = nullptr);
Value readJson(std::string_view path, std::string* unread = nullptr);

/// The save folder, ending in a slash: what messages name it by.
const std::string& writableFolder();
/// Opens the folder and makes it the save folder. From then on every file of it is reached through that open
/// folder, so the game goes on saving into it when it is moved, and never into a folder that takes its path
/// later. When it cannot be opened, every access to its files fails with the reason.
void setWritableFolder(std::string_view folder);
/// Opens a folder to reach its files by name, also one that cannot be listed.
Descriptor openFolder(const std::string& folder);
/// The same, with the folder already open.
void setWritableFolder(std::string_view folder, Descriptor opened);

// The functions below take a file of the save folder by its name; a full path stands for itself.

/// What a change to the save folder came to: done, or the system's error number from the call that failed,
/// taken where it failed.
struct Done {
    /// Not an error number: a write that took no byte, and gave no error.
    static constexpr int kWroteNothing = -1;
    int error = 0;
    explicit operator bool() const { return error == 0; }
    const char* reason() const;
};

/// A file of the save folder as the game finds it. Anyone may leave anything under the names that the game
/// uses there, so only a regular file, reached without a link and no longer than its format allows, is read.
/// Only what the file itself shows is damage: its kind, its size or its bytes. A system that cannot look at
/// it or read it now says nothing of the file, which is then unreadable, and is to be left as it is.
struct SavedFile {
    enum class State { Missing, Read, Damaged, Unreadable };
    State state = State::Missing;
    std::string bytes;    ///< the whole file, when read
    std::string problem;  ///< why it was not read, for the log: "it is a pipe, not a file"
};
/// Never follows a link, never waits on a pipe or a device, and reads at most `mostBytes`.
SavedFile readSaved(std::string_view name, std::size_t mostBytes);
/// Opens such a file to read. None otherwise: `found` says why, and stays Missing when nothing lies there.
Descriptor openSaved(std::string_view name, SavedFile& found);
/// Whether anything lies there, a link that leads nowhere too.
bool isSaved(std::string_view name);
/// Moves whatever lies at a name out of the way, as "<name>.<kind><n>" with `n` one more than the last, and
/// logs why, so that nothing written later destroys it. Only the newest three of each kind are kept, and each
/// older one that goes is named in the log. `why` holds no raw bytes of the file. A failure is logged too.
Done setAside(std::string_view name, std::string_view kind, std::string_view why);
/// Keeps the bytes that lie at a name in a new file of their own too, named and pruned as `setAside` does,
/// so that a later write over the name leaves them; the file at the name stays as it is.
Done keepCopy(std::string_view name, std::string_view bytes, std::string_view kind, std::string_view why);

/// Creates a new file to write: the one way in which anything is written in the save folder, which the
/// writes below go through. Whatever lay at the name is set aside first and told, a file as "unfinished" and
/// anything else (a link, a pipe, a device, a folder) as "damaged", so nothing is ever written over, through
/// a link or into a pipe.
Descriptor createFresh(std::string_view name, Done& done);
/// Writes a new file so. A failure leaves no file.
[[nodiscard]] Done writeFresh(std::string_view name, std::string_view bytes);
/// The same, and waits until the file is on the disk.
[[nodiscard]] Done writeSynced(std::string_view name, std::string_view bytes);
/// The temporary file through which a file of the save folder is replaced: "<name>.tmp".
std::string temporaryOf(std::string_view name);
/// Replaces a file through a synced temporary one, `temporaryOf(name)`, and syncs its folder, so that a
/// failure or a kill leaves the old file whole.
[[nodiscard]] Done writeAtomically(std::string_view name, std::string_view bytes);
[[nodiscard]] Done renameSaved(std::string_view from, std::string_view to);
[[nodiscard]] Done removeSaved(std::string_view name);
/// Makes the files created, renamed and removed in the save folder survive a power cut.
[[nodiscard]] Done syncFolder();

/// For tests: asked before each system call on a file of the save folder, with the call ("stat", "open",
/// "read", "write", "sync", "close", "rename", "unlink") and the file's name ("." for the folder). An error
/// number that it gives makes the call fail with it.
void injectFaultsForTests(std::function<int(std::string_view call, std::string_view name)> fault);

/// Back to the working folder with no search paths and no faults; see core/TestReset.h.
void resetForTests();

}  // namespace eng::files
