#include "extension/io/IOHelper.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "extension/io/UniqueFile.h"

namespace {

constexpr int kIntBytes = 4;

bool isOpen(FILE* file, const char* complaint) {
    if (!file) eng::logError("%s", complaint);
    return file != nullptr;
}

void writeBytes(FILE* file, const void* bytes, size_t count) {
    if (!isOpen(file, "pfile is null!") || count == 0) return;
    if (std::fwrite(bytes, 1, count, file) != count) eng::logError("write error!");
}

}  // namespace

void IOHelper::writeInt(FILE* file, int value) {
    unsigned char bytes[kIntBytes];
    for (int i = 0; i < kIntBytes; ++i) bytes[i] = static_cast<std::uint32_t>(value) >> (8 * i) & 0xff;
    writeBytes(file, bytes, kIntBytes);
}

void IOHelper::writeBool(FILE* file, bool value) {
    const unsigned char byte = value ? 1 : 0;
    writeBytes(file, &byte, 1);
}

void IOHelper::writeUTF8String(FILE* file, std::string_view text) {
    writeInt(file, static_cast<int>(text.size()));
    writeBytes(file, text.data(), text.size());
}

int IOHelper::readInt(FILE* file) {
    if (!isOpen(file, "ProjReader::readInt(FILE *pfile)-pfile is null!")) return 0;
    unsigned char bytes[kIntBytes];
    const size_t count = std::fread(bytes, 1, kIntBytes, file);
    std::uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int>(value);
}

bool IOHelper::readBool(FILE* file) {
    if (!isOpen(file, "ProjReader::readBool(FILE *pfile)-pfile is null!")) return false;
    const int byte = std::fgetc(file);
    return byte != EOF && byte != 0;
}

std::string IOHelper::readUTF8String(FILE* file) {
    if (!isOpen(file, "ProjReader::readString(FILE *pfile)-pfile is null!")) return {};
    // The stored length is not trusted: the text grows only by bytes that are really there.
    size_t wanted = std::max(readInt(file), 0);
    std::string text;
    char chunk[256];
    while (wanted > 0) {
        const size_t count = std::fread(chunk, 1, std::min(wanted, sizeof chunk), file);
        if (count == 0) break;
        text.append(chunk, count);
        wanted -= count;
    }
    return text;
}

namespace {

std::string flatNameOf(std::string_view path) {
    std::string flatName(path);
    std::ranges::replace(flatName, '/', '_');
    return flatName;
}

// The copy's name in the save folder, or an empty text when it cannot be made.
std::string copyOf(const std::string& path, std::string_view bytes) {
    const std::string flatName = flatNameOf(path);
    const std::string target = eng::files::writableFolder() + flatName;
    eng::log("copy data from [%s] to [%s].", eng::files::resolve(path).c_str(), target.c_str());
    const eng::files::Done written = eng::files::writeFresh(flatName, bytes);
    if (written) return flatName;
    // The packaged file serves as well; a folder that takes no copy is told by the saves.
    eng::log("%s: cannot write: %s", target.c_str(), written.reason());
    return {};
}

void removeCopy(const std::string& copy) {
    if (const eng::files::Done removed = eng::files::removeSaved(copy); !removed && removed.error != ENOENT)
        eng::logError("%s%s: cannot remove: %s", eng::files::writableFolder().c_str(), copy.c_str(),
                      removed.reason());
}

}  // namespace

std::string IOHelper::copyData2WriteablePath(const std::string& path) {
    const auto bytes = eng::files::read(path);
    const std::string copy = bytes ? copyOf(path, *bytes) : std::string();
    return copy.empty() ? copy : eng::files::writableFolder() + copy;
}

std::optional<std::string> IOHelper::readThroughCopy(const std::string& path, std::string* unread) {
    auto bytes = eng::files::read(path, eng::kAnyFileLimit, unread);
    const std::string copy = bytes ? copyOf(path, *bytes) : std::string();
    if (copy.empty()) return bytes;
    eng::files::SavedFile file = eng::files::readSaved(copy, bytes->size());
    if (file.state == eng::files::SavedFile::State::Damaged) {
        eng::files::setAside(copy, "damaged", file.problem);
        return bytes;
    }
    // Once read the copy is of no use, and left there it would take the room that the saves need.
    removeCopy(copy);
    return file.state == eng::files::SavedFile::State::Read ? std::move(file.bytes) : std::move(bytes);
}

void IOHelper::removeLeftCopies(std::string_view folder) {
    // The packaged folder is listed, never the save folder: that one is reached only through the folder that
    // the game holds open, by the names that its copies take.
    for (const std::string& name : eng::files::listResources(folder)) {
        if (!name.ends_with(".dat")) continue;
        const std::string path = std::string(folder) + name;
        const std::string copy = flatNameOf(path);
        // A copy is a regular file under the copy's name; anything else there is set aside by the write that
        // next makes a copy there.
        if (eng::files::SavedFile found; !eng::files::openSaved(copy, found)) continue;
        const auto packaged = eng::files::read(path);
        if (!packaged) continue;
        // What a copy holds, or a copy cut short, is all in the packaged file; anything else is kept.
        const eng::files::SavedFile file = eng::files::readSaved(copy, packaged->size());
        if (file.state == eng::files::SavedFile::State::Read && packaged->starts_with(file.bytes)) {
            removeCopy(copy);
        } else if (file.state != eng::files::SavedFile::State::Unreadable) {
            static_cast<void>(eng::files::setAside(
                copy, "damaged",
                file.state == eng::files::SavedFile::State::Damaged
                    ? file.problem
                    : eng::format("it is not the copy of %s that the game makes", path.c_str())));
        }
    }
}

bool IOHelper::writeWholeFile(const std::string& name, std::string_view bytes) {
    return bool(eng::files::writeFresh(name, bytes));
}
