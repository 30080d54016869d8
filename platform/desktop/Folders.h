#pragma once

#include <string>

/// Where the game's files lie on a Linux desktop.
namespace desktop {

/// $QUORVATIDE_RESOURCES, or else the folder beside the program in a build or an installation.
std::string resourceFolder();
/// "quorvatide" in the XDG data folder.
std::string defaultSaveFolder();
/// Creates the folder if need be and makes it the engine's writable one. A failure is logged.
void useSaveFolder(const std::string& folder);

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace desktop
