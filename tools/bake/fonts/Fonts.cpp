/*
 * Turns two installed typefaces and every ".licence" source into copy jobs. Both fonts are read
 * and checked while the plan is made, before a job for them exists, and each job then writes the
 * very bytes that passed the check.
 */
#include "fonts/Fonts.h"

#include <cstdint>

#include "core/Files.h"
#include "core/Module.h"
#include "core/Text.h"

namespace bake {

std::string fontFault(std::string_view bytes) {
    const auto number = [&](size_t at, int length) {
        uint32_t value = 0;
        for (int i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    // The table count is at byte 4, and each entry holds a tag, a checksum, an offset and a length
    // of 4 bytes each. A font with 10 tables thus needs 12 + 10 * 16 = 172 bytes before its table
    // data.
    constexpr size_t kHeader = 12, kEntry = 16;
    if (bytes.size() < kHeader) return "is too short for a font";
    const uint32_t tables = number(4, 2);
    if (bytes.size() < kHeader + tables * kEntry) return "is cut short in its table of contents";
    for (uint32_t table = 0; table < tables; ++table) {
        const size_t entry = kHeader + table * kEntry;
        // Added in 64 bits, because a broken offset and length can together pass 32 bits and wrap
        // round to a small sum.
        if (uint64_t{number(entry + 8, 4)} + number(entry + 12, 4) > bytes.size())
            return format("is cut short in its table \"%s\"", std::string(bytes.substr(entry, 4)).c_str());
    }
    return {};
}

/// Copies the two installed typefaces, and their licence, into the resources.
void planFonts(Plan& plan) {
    const std::pair<const char*, const char*> faces[] = {{"fonts/display.ttf", BAKE_DISPLAY_FONT},
                                                         {"fonts/text.ttf", BAKE_TEXT_FONT}};
    for (const auto& [path, installed] : faces) {
        const auto bytes = readFile(installed);
        if (!bytes) throw std::runtime_error(format("cannot read %s", installed));
        if (const std::string fault = fontFault(*bytes); !fault.empty())
            throw std::runtime_error(format("%s: %s %s", path, installed, fault.c_str()));
        // The font is no source, so its digest goes into the name for a new version to be copied.
        plan.add(format("%s %s", path, digest(*bytes).c_str()),
                 [path = path, bytes](Job& job) { job.write(path, *bytes); });
    }
    plan.addForEach(".licence", [](Job& job, const std::string& source) {
        job.write(withoutExtension(source) + ".txt", job.read(source));
    });
}

}  // namespace bake
