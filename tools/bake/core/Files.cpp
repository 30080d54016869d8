/*
 * Reads whole files, replaces them in one step and lists folders.
 */
#include "core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "core/Text.h"

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here and gives null, not a shortened
    // text.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    static std::atomic<int> serial = 0;
    fs::create_directories(fs::absolute(path).parent_path());
    // Process id and serial keep simultaneous writers of one path apart. The temporary file lies
    // beside its target, so the rename stays within one folder.
    const std::string temporary = format("%s.%d-%d.tmp", path.c_str(), getpid(), serial++);
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error shows in the check below.
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(temporary, path);
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).string());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
