// Bakes the ".scene" sources into scene files.
#include "core/Module.h"
#include "core/Text.h"
#include "look/Palette.h"
#include "scenes/SceneBuilder.h"

namespace bake {
namespace {

constexpr const char* kPrelude = "scenes/kit.inc";
/// For each scene, rows of a file that it names and the source and line that name it.
const std::string kLinks = "@links/";

void bakeScenes(Job& job, const std::string& source) {
    const Palette palette(job);
    for (const Line& line : job.source(source, kPrelude)) {
        if (line.keyword != "scene") line.fail("\"" + line.keyword + "\" is neither a scene nor a template");
        SceneBuilder builder(job, palette);
        blaming(line, [&] { job.write(line.arg(0), builder.build(line).json()); });
        std::string links;
        for (const auto& [file, where] : builder.links()) {
            links += format("%s\t%s\t%d\n", file.c_str(), where.file.c_str(), where.line);
        }
        job.write(kLinks + line.arg(0), links);
    }
}

void checkLinks(Job& job) {
    for (const std::string& list : job.products(kLinks)) {
        for (const std::string& row : split(job.product(list), '\n')) {
            const std::vector<std::string> cells = split(row, '\t');
            if (cells.size() == 3 && !job.hasProduct(cells[0])) {
                throw Error({cells[1], std::stoi(cells[2])}, "there is no file \"" + cells[0] + "\"");
            }
        }
    }
}

}  // namespace

void planScenes(Plan& plan) {
    plan.addForEach(".scene", bakeScenes);
}

/// Scenes name each other, so those names are checked once all of them are baked.
void planSceneLinks(Plan& plan) {
    plan.add("links between scenes", checkLinks);
}

}  // namespace bake
