// Bakes the maps: for each levels/<theme>.theme, its tile set and the layouts in levels/<theme>/.
#include <stdexcept>

#include "core/Module.h"
#include "core/Text.h"
#include "levels/Level.h"

namespace bake {
namespace {

void bakeTheme(Job& job, const std::string& source) {
    const std::string folder = withoutExtension(source);
    const levels::Scenery scenery(job);
    const levels::Theme theme(job.source(source), scenery);
    levels::TileSet tiles(fileName(folder));

    // Maps are keyed by bare file name, which later becomes the name of the .tmx file.
    std::map<std::string, levels::MapFile> maps;
    for (const std::string& path : job.sources(folder + "/", ".level")) {
        maps[withoutExtension(fileName(path))] =
            levels::Level::build(path, job.source(path), {scenery, theme, tiles});
    }
    // Writing waits until the last level is built, because each map's XML embeds the one tile set
    // that all the builds are handed and checks its tile numbers against that set's count.
    for (const auto& [name, map] : maps) {
        const std::string file = "map/" + name + ".tmx";
        try {
            job.write(file, map.xml(tiles));
        } catch (const std::runtime_error& error) {
            // The message from xml names a layer and a cell but not the map, so the file is put in
            // front.
            throw std::runtime_error(file + ": " + error.what());
        }
    }
    tiles.write(job);
}

}  // namespace

void planLevels(Plan& plan) {
    plan.addForEach(".theme", bakeTheme);
    if (plan.entries().empty()) return;
    plan.add("levels/scenery", [](Job& job) { levels::Scenery(job).writeSheet(job, "map/mapPic1"); });
}

}  // namespace bake
