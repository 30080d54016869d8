#include "core/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/Log.h"

namespace eng::files {
namespace {

std::string g_root = "./";
std::vector<std::string> g_searchPaths{""};

/// The save folder: the name that messages give it, and the folder itself, opened once.
struct SaveFolder {
    std::string path = "./";
    Descriptor folder;  ///< none: the working folder, unless `openError` says why the folder is not open
    int openError = 0;
};
SaveFolder g_saves;
std::function<int(std::string_view, std::string_view)> g_fault;

std::string asFolder(std::string_view folder) {
    return folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

Value readWith(Value (*parse)(std::string_view, std::string&), std::string_view path, TextLimit limit,
               std::string* unread) {
    const auto bytes = read(path, limit, unread);
    if (!bytes) return {};
    std::string error;
    Value value = parse(*bytes, error);
    if (!error.empty()) logError("%s: %s", std::string(path).c_str(), error.c_str());
    return value;
}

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

}  // namespace

void resetForTests() {
    g_root = "./";
    g_searchPaths.assign(1, "");
    setWritableFolder("./", Descriptor());
    g_saves.openError = 0;
    g_fault = {};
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

std::vector<std::string> listResources(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& searched : g_searchPaths) {
        const std::string inside =
            (searched.starts_with('/') ? searched : g_root + searched) + std::string(folder);
        std::error_code unlisted;
        for (std::filesystem::directory_iterator entry(inside, unlisted), end; !unlisted && entry != end;
             entry.increment(unlisted)) {
            std::string name = entry->path().filename().string();
            if (isFile(inside + "/" + name) && std::ranges::find(names, name) == names.end())
                names.push_back(std::move(name));
        }
    }
    return names;
}

std::string_view folderOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::optional<std::string> read(std::string_view path, TextLimit limit, std::string* unread) {
    if (unread) unread->clear();
    const auto missing = [&] {
        reportMissing("file", path);
        if (unread) *unread = "the file is missing";
        return std::nullopt;
    };
    const std::string fullPath = resolve(path);
    if (fullPath.empty()) return missing();
    // The system's reason, not the file's.
    const auto unreadable = [&] {
        if (errno == ENOENT) return missing();
        const std::string cause = std::strerror(errno);
        reportUnreadable("file", path, cause);
        if (unread) *unread = "it cannot be read: " + cause;
        return std::nullopt;
    };
    const auto refuse = [&](const std::string& problem) {
        logError("%s: %s", std::string(path).c_str(), problem.c_str());
        return std::nullopt;
    };
    // Without blocking: a pipe put in a file's place after the look above is read as empty, not waited on.
    const Descriptor file(::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return unreadable();
    const int handle = file.get();
    struct stat status {};
    if (::fstat(handle, &status) != 0) return unreadable();
    if (std::string problem = sizeProblem(static_cast<std::size_t>(status.st_size), limit); !problem.empty())
        return refuse(problem);
    std::string bytes;
    if (!readUpTo(handle, limit.largestBytes, bytes)) return unreadable();
    if (std::string problem = sizeProblem(bytes.size(), limit); !problem.empty()) return refuse(problem);
    return bytes;
}

Value readPropertyList(std::string_view path, std::string* unread) {
    return readWith(parsePropertyList, path, kPropertyListLimit, unread);
}

Value readJson(std::string_view path, std::string* unread) {
    return readWith(parseJson, path, kJsonLimit, unread);
}

namespace {

/// Each system call on a file of the save folder goes through one of these, which let a test's fault fail it
/// first. A name is relative to the open folder; a full path stands for itself.
bool faulted(const char* call, std::string_view name) {
    const int error = g_fault ? g_fault(call, name) : 0;
    if (error) errno = error;
    return error != 0;
}

int folderHandle() {
    if (g_saves.openError) errno = g_saves.openError;
    return g_saves.openError ? -1 : g_saves.folder ? g_saves.folder.get() : AT_FDCWD;
}

/// The folder's own error stands for that of a call made in it, which could only say that the descriptor is
/// bad.
template <class Call>
int inFolder(const char* call, std::string_view name, Call&& act) {
    if (faulted(call, name)) return -1;
    const int folder = folderHandle();
    if (folder == -1 && !name.starts_with('/')) return -1;
    return act(folder, std::string(name).c_str());
}

int statAt(std::string_view name, struct stat& status) {
    return inFolder("stat", name, [&](int folder, const char* file) {
        return ::fstatat(folder, file, &status, AT_SYMLINK_NOFOLLOW);
    });
}

int openAt(std::string_view name, int flags, mode_t mode = 0) {
    return inFolder("open", name,
                    [&](int folder, const char* file) { return ::openat(folder, file, flags, mode); });
}

int unlinkAt(std::string_view name, int flags = 0) {
    return inFolder("unlink", name,
                    [&](int folder, const char* file) { return ::unlinkat(folder, file, flags); });
}

int renameAt(std::string_view from, std::string_view to) {
    const std::string target(to);
    return inFolder("rename", from, [&](int folder, const char* file) {
        return ::renameat(folder, file, folder, target.c_str());
    });
}

int syncOf(int handle, std::string_view name) {
    return faulted("sync", name) ? -1 : ::fsync(handle);
}

int closeOf(Descriptor& file, std::string_view name) {
    if (faulted("close", name)) {
        file.close();
        return errno;
    }
    return file.close();
}

/// Reads to the end of the file, or up to one byte more than `mostBytes`, which shows a file that grew
/// after its size was looked at. False on an error, with errno.
bool readSavedUpTo(int file, std::string_view name, std::size_t mostBytes, std::string& bytes) {
    return !faulted("read", name) && readUpTo(file, mostBytes, bytes);
}

/// The error that stopped the write, or 0 when every byte was written. A write that takes none of the bytes
/// and names no error leaves errno as an earlier call left it, so it has a reason of its own.
int writeAll(int file, std::string_view name, std::string_view bytes) {
    if (faulted("write", name)) return errno;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return Done::kWroteNothing;
        bytes.remove_prefix(written);
    }
    return 0;
}

std::string pathOf(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : g_saves.path + std::string(name);
}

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

SavedFile found(SavedFile::State state, std::string problem) {
    return {.state = state, .bytes = {}, .problem = std::move(problem)};
}

SavedFile unreadable(const char* what, int error) {
    return found(SavedFile::State::Unreadable, format("it cannot be %s: %s", what, std::strerror(error)));
}

/// Opens a file of the save folder and finds its size.
Descriptor openChecked(std::string_view name, SavedFile& result, std::size_t& size) {
    struct stat status {};
    // A look before opening, so that no device is ever opened; the check of the open file settles it.
    if (statAt(name, status) != 0) {
        // Where the folder itself is gone, nothing lies at the name either.
        if (const int error = errno; error != ENOENT && error != ENOTDIR)
            result = unreadable("looked at", error);
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        result = found(SavedFile::State::Damaged, kindProblem(status.st_mode));
        return {};
    }
    Descriptor file(openAt(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        const int error = errno;
        if (error == ELOOP)
            result = found(SavedFile::State::Damaged, kindProblem(S_IFLNK));
        else if (error != ENOENT)
            result = unreadable("opened", error);
        return {};
    }
    if (faulted("stat", name) || ::fstat(file.get(), &status) != 0) {
        result = unreadable("looked at", errno);
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        result = found(SavedFile::State::Damaged, kindProblem(status.st_mode));
        return {};
    }
    size = static_cast<std::size_t>(status.st_size);
    return file;
}

/// The folder that holds a file of the save folder, opened to list it.
Descriptor folderHolding(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string_view::npos ? "." : std::string(name.substr(0, slash + 1));
    return Descriptor(openAt(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// The number of a file set aside, as its decimal digits without leading zeros ("" for 0), so that one of any
/// length is ordered and counted on without overflow.
struct KeptNumber {
    std::string digits;

    static KeptNumber of(std::string_view text) {
        const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
        return {std::string(text.substr(first))};
    }
    auto operator<=>(const KeptNumber& other) const {
        if (const auto longer = digits.size() <=> other.digits.size(); longer != 0) return longer;
        return digits <=> other.digits;
    }
    bool operator==(const KeptNumber&) const = default;
    KeptNumber next() const {
        std::string sum = digits;
        auto digit = sum.rbegin();
        for (; digit != sum.rend() && *digit == '9'; ++digit) *digit = '0';
        if (digit == sum.rend())
            sum.insert(sum.begin(), '1');
        else
            ++*digit;
        return {sum};
    }
    std::string text() const { return digits.empty() ? "0" : digits; }
};

/// The numbers n of the "<leaf>.<kind>n" that lie in a folder, and the names that bear them. False when the
/// folder cannot be listed, or not to its end.
bool listKept(int folder, std::string_view prefix, std::vector<std::pair<KeptNumber, std::string>>& kept) {
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0) ::close(copy);
        return false;
    }
    ::rewinddir(listing);
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        const std::string_view digits = name.substr(prefix.size());
        if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) continue;
        kept.emplace_back(KeptNumber::of(digits), std::string(name));
    }
    const bool whole = errno == 0;
    ::closedir(listing);
    return whole;
}

/// Renames a file of the save folder unless something lies at the new name already. Where the file system
/// cannot tell, only a folder that was listed whole says that nothing lies there.
int renameAtNoReplace(std::string_view from, std::string_view to, bool listed) {
    const std::string target(to);
    return inFolder("rename", from, [&](int folder, const char* file) {
        const int renamed = ::renameat2(folder, file, folder, target.c_str(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EINVAL && listed)
            return ::renameat(folder, file, folder, target.c_str());
        return renamed;
    });
}

/// Removes a file, or a folder with all it holds, without following a link.
void removeAll(int folder, const std::string& name) {
    if (::unlinkat(folder, name.c_str(), 0) == 0 || errno != EISDIR) return;
    if (Descriptor inside(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        inside) {
        std::vector<std::string> names;
        if (DIR* listing = ::fdopendir(::fcntl(inside.get(), F_DUPFD_CLOEXEC, 0))) {
            while (const dirent* entry = ::readdir(listing)) {
                const std::string_view child = entry->d_name;
                if (child != "." && child != "..") names.emplace_back(child);
            }
            ::closedir(listing);
        }
        for (const std::string& child : names) removeAll(inside.get(), child);
    }
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

/// Clears the way for a new file. Whatever lies at the name is kept aside first, told: a file that a write
/// cut short left there, or anything that anyone put there. A link is set aside itself, and what it leads
/// to stays as it is.
Done clearPath(std::string_view name) {
    struct stat status {};
    if (statAt(name, status) != 0) return errno == ENOENT ? Done{} : Done{errno};
    if (S_ISREG(status.st_mode))
        return setAside(name, "unfinished",
                        "it lies where the game writes a new file, which no write finished");
    return setAside(name, "damaged", kindProblem(status.st_mode));
}

Done writeNew(std::string_view name, std::string_view bytes, bool synced) {
    Done done;
    Descriptor file = createFresh(name, done);
    if (!file) return done;
    done.error = writeAll(file.get(), name, bytes);
    if (done && synced && syncOf(file.get(), name) != 0) done.error = errno;
    // The first error is the reason; a close that fails after it says less.
    if (const int closed = closeOf(file, name); done) done.error = closed;
    if (!done) unlinkAt(name);
    return done;
}

/// The folder of a file named by a path: the save folder for a plain name.
Done syncFolderOf(std::string_view name) {
    if (name.find('/') == std::string_view::npos) return syncFolder();
    const Descriptor folder = folderHolding(name);
    if (!folder || syncOf(folder.get(), folderOf(name)) != 0) return {errno};
    return {};
}

}  // namespace

const char* Done::reason() const {
    return error == kWroteNothing ? "the system took none of the bytes, and named no error"
                                  : std::strerror(error);
}

const std::string& writableFolder() {
    return g_saves.path;
}

Descriptor openFolder(const std::string& folder) {
    const char* path = folder.empty() ? "." : folder.c_str();
    Descriptor opened(::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened && errno == EACCES) opened = Descriptor(::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
    return opened;
}

void setWritableFolder(std::string_view folder) {
    Descriptor opened = openFolder(asFolder(folder));
    const int error = opened ? 0 : errno;
    setWritableFolder(folder, std::move(opened));
    g_saves.openError = error;
}

void setWritableFolder(std::string_view folder, Descriptor opened) {
    g_saves.path = asFolder(folder);
    g_saves.folder = std::move(opened);
    g_saves.openError = g_saves.folder ? 0 : EBADF;
}

void injectFaultsForTests(std::function<int(std::string_view, std::string_view)> fault) {
    g_fault = std::move(fault);
}

bool isSaved(std::string_view name) {
    struct stat status {};
    return statAt(name, status) == 0;
}

Descriptor openSaved(std::string_view name, SavedFile& result) {
    std::size_t size = 0;
    return openChecked(name, result, size);
}

SavedFile readSaved(std::string_view name, std::size_t mostBytes) {
    SavedFile result;
    std::size_t size = 0;
    const Descriptor file = openChecked(name, result, size);
    if (!file) return result;
    const auto tooLong = [&](std::size_t bytes) {
        return found(SavedFile::State::Damaged,
                     format("it holds %zu bytes, more than the %zu that it can", bytes, mostBytes));
    };
    if (size > mostBytes) return tooLong(size);
    result.bytes.reserve(size);
    if (!readSavedUpTo(file.get(), name, mostBytes, result.bytes)) return unreadable("read", errno);
    if (result.bytes.size() > mostBytes) return tooLong(result.bytes.size());
    result.state = SavedFile::State::Read;
    return result;
}

namespace {

/// Puts what is to be kept at "<name>.<kind><n>", `n` one more than the last, through `place(target,
/// listed)`, which never takes a name that something holds already; then prunes that kind to the newest
/// three, naming each file that goes. `done` says what was kept, for the log.
Done keepAside(std::string_view name, std::string_view kind, std::string_view why, const char* done,
               const std::function<int(const std::string& target, bool listed)>& place) {
    const std::string path = pathOf(name);
    const std::string reason(why);
    const std::string leaf(name.substr(name.rfind('/') + 1));
    const std::string prefix = leaf + '.' + std::string(kind);
    const Descriptor folder = folderHolding(name);
    std::vector<std::pair<KeptNumber, std::string>> kept;
    const bool listed = folder && listKept(folder.get(), prefix, kept);
    std::ranges::sort(kept);
    KeptNumber number = kept.empty() ? KeptNumber{"1"} : kept.back().first.next();
    const auto keptNameOf = [&](const KeptNumber& n) {
        return std::string(name) + '.' + std::string(kind) + n.text();
    };
    // Never over a file set aside before, which a folder that could not be listed hides.
    constexpr int kMostTries = 100;
    int moved = place(keptNameOf(number), listed);
    for (int tries = 1; moved != 0 && errno == EEXIST && tries < kMostTries; ++tries) {
        number = number.next();
        moved = place(keptNameOf(number), listed);
    }
    const std::string keptName = keptNameOf(number);
    if (moved != 0) {
        const Done failed{errno};
        logError("%s: %s; it cannot be kept either: %s", path.c_str(), reason.c_str(), failed.reason());
        return failed;
    }
    logError("%s: %s; %s as %s", path.c_str(), reason.c_str(), done, pathOf(keptName).c_str());
    // Each start that finds damage adds one; older ones than the last three would pile up for good. Each that
    // goes is named, as it may hold the only copy of something.
    constexpr std::size_t kKept = 3;
    if (listed && kept.size() >= kKept) {
        const std::string folderPath = pathOf(folderOf(name));
        for (auto old = kept.begin(); old != kept.end() - (kKept - 1); ++old) {
            removeAll(folder.get(), old->second);
            logError("%s%s: removed, as only the newest %zu files kept as \"%s\" are kept",
                     folderPath.c_str(), old->second.c_str(), kKept, std::string(kind).c_str());
        }
    }
    return {};
}

}  // namespace

Done setAside(std::string_view name, std::string_view kind, std::string_view why) {
    return keepAside(name, kind, why, "kept", [&](const std::string& target, bool listed) {
        return renameAtNoReplace(name, target, listed);
    });
}

Done keepCopy(std::string_view name, std::string_view bytes, std::string_view kind, std::string_view why) {
    return keepAside(name, kind, why, "also kept", [&](const std::string& target, bool) {
        Descriptor file(openAt(target, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!file) return -1;
        int error = writeAll(file.get(), target, bytes);
        if (!error && syncOf(file.get(), target) != 0) error = errno;
        if (const int closed = closeOf(file, target); !error) error = closed;
        if (!error) return 0;
        unlinkAt(target);
        errno = error == Done::kWroteNothing ? ENOSPC : error;
        return -1;
    });
}

Descriptor createFresh(std::string_view name, Done& done) {
    done = clearPath(name);
    if (!done) return {};
    // O_EXCL: a file made again between the unlink and here, or a link, is never opened.
    Descriptor file(openAt(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file) done.error = errno;
    return file;
}

Done syncFolder() {
    if (faulted("sync", ".")) return {errno};
    // Opened again from itself, as a folder that cannot be listed is opened only to reach its files.
    const Descriptor folder(openAt(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder && ::fsync(folder.get()) == 0 ? Done{} : Done{errno};
}

Done writeFresh(std::string_view name, std::string_view bytes) {
    return writeNew(name, bytes, false);
}

Done writeSynced(std::string_view name, std::string_view bytes) {
    return writeNew(name, bytes, true);
}

Done renameSaved(std::string_view from, std::string_view to) {
    return renameAt(from, to) == 0 ? Done{} : Done{errno};
}

Done removeSaved(std::string_view name) {
    return unlinkAt(name) == 0 ? Done{} : Done{errno};
}

std::string temporaryOf(std::string_view name) {
    return std::string(name) + ".tmp";
}

Done writeAtomically(std::string_view name, std::string_view bytes) {
    const std::string temporary = temporaryOf(name);
    if (const Done written = writeSynced(temporary, bytes); !written) return written;
    if (const Done renamed = renameSaved(temporary, name); !renamed) {
        unlinkAt(temporary);
        return renamed;
    }
    return syncFolderOf(name);
}

}  // namespace eng::files
