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

Value readWith(Value (*parse)(std::string_view, std::string&), std::string_view path) {
    const auto bytes = read(path);
    if (!bytes) return {};
    std::string error;
    Value value = parse(*bytes, error);
    if (!error.empty()) logError("%s: %s", std::string(path).c_str(), error.c_str());
    return value;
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

std::optional<std::string> read(std::string_view path) {
    const std::string fullPath = resolve(path);
    if (fullPath.empty()) {
        reportMissing("file", path);
        return std::nullopt;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fullPath.c_str(), "rb"),
                                                               std::fclose);
    std::string bytes;
    char block[1 << 14];
    while (const std::size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0) {
        bytes.append(block, count);
    }
    if (!file || std::ferror(file.get())) {
        logError("%s: cannot read: %s", fullPath.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return bytes;
}

Value readPropertyList(std::string_view path) {
    return readWith(parsePropertyList, path);
}

Value readJson(std::string_view path) {
    return readWith(parseJson, path);
}

const std::string& writableFolder() {
    return g_writable;
}

void setWritableFolder(std::string_view folder) {
    g_writable = asFolder(folder);
}

void syncFolder(std::string_view folder) {
    const std::string path = folder.empty() ? "." : std::string(folder);
    const int handle = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

bool writeSynced(const std::string& fullPath, std::string_view bytes) {
    const int file = ::open(fullPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = file >= 0 && writeAll(file, bytes) && ::fsync(file) == 0;
    if (file >= 0 && ::close(file) != 0) written = false;
    if (written) return true;
    const int error = errno;
    ::unlink(fullPath.c_str());
    errno = error;
    return false;
}

bool writeAtomically(const std::string& fullPath, std::string_view bytes) {
    const std::string temporary = fullPath + ".tmp";
    if (writeSynced(temporary, bytes) && std::rename(temporary.c_str(), fullPath.c_str()) == 0) {
        syncFolder(folderOf(fullPath));
        return true;
    }
    logError("%s: cannot write: %s", fullPath.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace eng::files
