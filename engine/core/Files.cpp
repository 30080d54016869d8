#include "core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/Log.h"

namespace eng::files {
namespace {

std::string g_root = "./";
std::string g_writable = "./";
std::vector<std::string> g_searchPaths{""};

std::string asFolder(std::string_view folder) {
    return folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

Value readWith(Value (*parse)(std::string_view, std::string&), std::string_view path, TextLimit limit) {
    const auto bytes = read(path, limit);
    if (!bytes) return {};
    std::string error;
    Value value = parse(*bytes, error);
    if (!error.empty()) logError("%s: %s", std::string(path).c_str(), error.c_str());
    return value;
}

struct Closer {
    int file;
    ~Closer() { ::close(file); }
};

/// Reads to the end of the file, or up to one byte more than `mostBytes`, which shows a file that grew
/// after its size was looked at. False on an error, with errno.
bool readUpTo(int file, std::size_t mostBytes, std::string& bytes) {
    char block[1 << 14];
    while (bytes.size() <= mostBytes) {
        const std::size_t wanted = std::min(sizeof block, mostBytes + 1 - bytes.size());
        const ssize_t count = ::read(file, block, wanted);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) break;
        bytes.append(block, static_cast<std::size_t>(count));
    }
    return true;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

void resetForTests() {
    g_root = g_writable = "./";
    g_searchPaths.assign(1, "");
}

void setResourceRoot(std::string_view folder) {
    g_root = asFolder(folder);
}

void addSearchPath(std::string_view folder) {
    const std::string path = asFolder(folder);
    if (std::ranges::find(g_searchPaths, path) == g_searchPaths.end()) g_searchPaths.push_back(path);
}

std::string resolve(std::string_view path) {
    if (path.starts_with('/')) return isFile(std::string(path)) ? std::string(path) : std::string();
    for (const std::string& folder : g_searchPaths) {
        std::string candidate = (folder.starts_with('/') ? folder : g_root + folder) + std::string(path);
        if (isFile(candidate)) return candidate;
    }
    return {};
}

std::string_view folderOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::optional<std::string> read(std::string_view path, TextLimit limit) {
    const std::string fullPath = resolve(path);
    if (fullPath.empty()) {
        reportMissing("file", path);
        return std::nullopt;
    }
    const auto refuse = [&](const std::string& problem) {
        logError("%s: %s", std::string(path).c_str(), problem.c_str());
        return std::nullopt;
    };
    // Without blocking: a pipe put in a file's place after the look above is read as empty, not waited on.
    const int handle = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return refuse(format("cannot read: %s", std::strerror(errno)));
    const Closer closer{handle};
    struct stat status {};
    if (::fstat(handle, &status) != 0) return refuse(format("cannot read: %s", std::strerror(errno)));
    if (std::string problem = sizeProblem(static_cast<std::size_t>(status.st_size), limit); !problem.empty())
        return refuse(problem);
    std::string bytes;
    if (!readUpTo(handle, limit.largestBytes, bytes))
        return refuse(format("cannot read: %s", std::strerror(errno)));
    if (std::string problem = sizeProblem(bytes.size(), limit); !problem.empty()) return refuse(problem);
    return bytes;
}

Value readPropertyList(std::string_view path) {
    return readWith(parsePropertyList, path, kPropertyListLimit);
}

Value readJson(std::string_view path) {
    return readWith(parseJson, path, kJsonLimit);
}

const std::string& writableFolder() {
    return g_writable;
}

void setWritableFolder(std::string_view folder) {
    g_writable = asFolder(folder);
}

namespace {

/// Why something other than a regular file cannot stand for one.
std::string kindProblem(mode_t mode) {
    const char* kind = S_ISLNK(mode)                    ? "a link"
                       : S_ISDIR(mode)                  ? "a folder"
                       : S_ISFIFO(mode)                 ? "a pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "something else";
    return format("it is %s, not a file", kind);
}

bool isTaken(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

SavedFile refused(std::string problem) {
    return {.state = SavedFile::State::Refused, .bytes = {}, .problem = std::move(problem)};
}

/// Clears the way for a new file; a link goes, and what it leads to stays as it is. A folder, which would
/// fail every write for good, is set aside with what it holds.
bool clearPath(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return errno == EISDIR && setAside(path, "damaged", kindProblem(S_IFDIR));
}

bool writeNew(const std::string& fullPath, std::string_view bytes, bool synced) {
    const int file = createFresh(fullPath);
    bool written = file >= 0 && writeAll(file, bytes) && (!synced || ::fsync(file) == 0);
    if (file >= 0 && ::close(file) != 0) written = false;
    if (written) return true;
    const int error = errno;
    if (file >= 0) ::unlink(fullPath.c_str());
    errno = error;
    return false;
}

}  // namespace

int createFresh(const std::string& fullPath) {
    // O_EXCL: a file made again between the unlink and here, or a link, is never opened.
    return clearPath(fullPath)
               ? ::open(fullPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)
               : -1;
}

int openSaved(const std::string& fullPath, std::string& problem) {
    struct stat status {};
    // A look before opening, so that no device is ever opened; the check of the open file settles it.
    if (::lstat(fullPath.c_str(), &status) != 0) {
        // Where the folder itself is gone, nothing lies at the name either.
        if (errno != ENOENT && errno != ENOTDIR)
            problem = format("it cannot be opened: %s", std::strerror(errno));
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = kindProblem(status.st_mode);
        return -1;
    }
    const int file = ::open(fullPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        if (errno != ENOENT)
            problem = errno == ELOOP ? kindProblem(S_IFLNK)
                                     : format("it cannot be opened: %s", std::strerror(errno));
        return -1;
    }
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = S_ISREG(status.st_mode) ? format("it cannot be read: %s", std::strerror(errno))
                                          : kindProblem(status.st_mode);
        ::close(file);
        return -1;
    }
    return file;
}

SavedFile readSaved(const std::string& fullPath, std::size_t mostBytes) {
    std::string problem;
    const int handle = openSaved(fullPath, problem);
    if (handle < 0) return problem.empty() ? SavedFile{} : refused(std::move(problem));
    const Closer closer{handle};
    const auto tooLong = [&](long long size) {
        return refused(format("it holds %lld bytes, more than the %zu that it can", size, mostBytes));
    };
    struct stat status {};
    ::fstat(handle, &status);
    if (static_cast<unsigned long long>(status.st_size) > mostBytes) return tooLong(status.st_size);

    SavedFile file{.state = SavedFile::State::Read, .bytes = {}, .problem = {}};
    file.bytes.reserve(static_cast<std::size_t>(status.st_size));
    if (!readUpTo(handle, mostBytes, file.bytes))
        return refused(format("it cannot be read: %s", std::strerror(errno)));
    if (file.bytes.size() > mostBytes) return tooLong(static_cast<long long>(file.bytes.size()));
    return file;
}

bool setAside(const std::string& fullPath, std::string_view kind, std::string_view why) {
    int number = 1;
    const auto keptPath = [&] {
        return format("%s.%.*s%d", fullPath.c_str(), static_cast<int>(kind.size()), kind.data(), number);
    };
    while (isTaken(keptPath())) ++number;
    const std::string kept = keptPath();
    const std::string reason(why);
    if (std::rename(fullPath.c_str(), kept.c_str()) == 0) {
        logError("%s: %s; kept as %s", fullPath.c_str(), reason.c_str(), kept.c_str());
        return true;
    }
    logError("%s: %s; it cannot be set aside either: %s", fullPath.c_str(), reason.c_str(),
             std::strerror(errno));
    return false;
}

bool syncFolder(std::string_view folder) {
    const std::string path = folder.empty() ? "." : std::string(folder);
    const int handle = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
    const int error = errno;
    if (handle >= 0) ::close(handle);
    errno = error;
    return synced;
}

bool writeFresh(const std::string& fullPath, std::string_view bytes) {
    return writeNew(fullPath, bytes, false);
}

bool writeSynced(const std::string& fullPath, std::string_view bytes) {
    return writeNew(fullPath, bytes, true);
}

bool writeAtomically(const std::string& fullPath, std::string_view bytes) {
    const std::string temporary = fullPath + ".tmp";
    if (!writeSynced(temporary, bytes) || std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        logError("%s: cannot write: %s", fullPath.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (syncFolder(folderOf(fullPath))) return true;
    logError("%s: cannot be synced: %s", std::string(folderOf(fullPath)).c_str(), std::strerror(errno));
    return false;
}

}  // namespace eng::files
