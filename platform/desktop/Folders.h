#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/Descriptor.h"

/// Where the game's files lie on a Linux desktop.
namespace desktop {

/// Where the baked files are: `chosen` (by --resources) when given, else $QUORVATIDE_RESOURCES, else the
/// program's own.
std::string resourceFolder(const std::string& chosen = {});
/// Those of the installation that holds the program, else those that the program's build bakes.
std::string ownResourceFolder();
/// Whether `folder` is one that a bake has filled, rather than any other folder.
bool holdsResources(const std::string& folder);
/// Makes `resourceFolder(chosen)` the engine's resource root. When it holds no resources, nothing changes and
/// `refusal` tells the player so.
bool useResources(const std::string& chosen, std::string& refusal);
/// `reason`, why a broken resource stops the game ("map/1_1f.tmx: ..."), with the full path of the file that
/// it begins with, so that it names the folder the file was read from; when no such file is there, with the
/// folder of the resources.
std::string withResourceFolder(const std::string& reason, const std::string& chosen = {});
/// "quorvatide" in the XDG data folder. Without a home in the environment, SDL's preference folder or the
/// account's home tell where that is; empty when nothing does.
std::string defaultSaveFolder();

/// Keeps every other game off a save folder while it lives: a lock on the open folder itself, which no one
/// can remove from under the game and which goes with the folder wherever it is moved. The system lets go of
/// it when the process ends, however it ends.
class SaveFolderLock {
public:
    /// Takes over a locked folder.
    explicit SaveFolderLock(eng::Descriptor folder) : m_folder(std::move(folder)) {}

    /// Lets go of the save folder now, for a game that has nothing more to save and is about to wait on the
    /// player: the lock, so that the next game may start at once, and the engine's open folder, so that
    /// nothing more is written there. A process that the game starts from then on (the desktop's message
    /// box) holds neither.
    void release();

private:
    eng::Descriptor m_folder;
};

/// Creates the folder if need be, opens it, takes its lock and makes it the engine's writable one: the game
/// then saves into the folder that it locked, wherever that is moved, and a file-size limit fails a save
/// instead of ending the game. Nothing is written into the folder. When another game uses it, or it cannot
/// be listed, searched, written or locked, nothing changes and `refusal` tells the player why.
std::optional<SaveFolderLock> useSaveFolder(const std::string& folder, std::string& refusal);

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }
    /// Removes every one that exists, for a process that is about to end without its destructors, as a
    /// fatal stop does.
    static void removeAll();

private:
    std::string m_path;
};

}  // namespace desktop
