#include "core/Files.h"
#include "core/Module.h"
#include "core/Text.h"

namespace bake {

/// Copies the two installed typefaces, and their licence, into the resources.
void planFonts(Plan& plan) {
    const std::pair<const char*, const char*> faces[] = {{"fonts/display.ttf", BAKE_DISPLAY_FONT},
                                                         {"fonts/text.ttf", BAKE_TEXT_FONT}};
    for (const auto& [path, installed] : faces) {
        const auto bytes = readFile(installed);
        if (!bytes) throw std::runtime_error(format("cannot read %s", installed));
        // The font is no source, so its digest goes into the name for a new version to be copied.
        plan.add(format("%s %s", path, digest(*bytes).c_str()),
                 [path = path, bytes](Job& job) { job.write(path, *bytes); });
    }
    plan.addForEach(".licence", [](Job& job, const std::string& source) {
        job.write(withoutExtension(source) + ".txt", job.read(source));
    });
}

}  // namespace bake
