/*
 * Lists the bake tool's modules, each with its stage, the function that plans its jobs and the
 * names of the folders it goes with.
 */
#include "Modules.h"

namespace bake {

// Each is defined in its module's folder.
void planArt(Plan& plan);
void planCast(Plan& plan);
void planFiles(Plan& plan);
void planFonts(Plan& plan);
void planLevels(Plan& plan);
void planParticles(Plan& plan);
void planSceneLinks(Plan& plan);
void planScenes(Plan& plan);
void planSheets(Plan& plan);
void planSounds(Plan& plan);
void planTables(Plan& plan);

// A new module needs its function declared above and a row here. Rows are grouped by stage, from
// Draw through Assemble to Link. One folder may serve several rows: scenes has a function in
// Assemble and another in Link.
std::vector<Module> allModules() {
    return {
        {Stage::Draw, planArt, {"art", "look", "rig"}},
        {Stage::Draw, planCast, {"rig"}},
        {Stage::Draw, planFiles, {"files"}},
        {Stage::Draw, planFonts, {"fonts"}},
        {Stage::Draw, planLevels, {"levels"}},
        {Stage::Draw, planSounds, {"sounds"}},
        {Stage::Draw, planTables, {"tables"}},
        {Stage::Assemble, planSheets, {"sheets"}},
        {Stage::Assemble, planParticles, {"particles", "look"}},
        {Stage::Assemble, planScenes, {"scenes", "look"}},
        {Stage::Link, planSceneLinks, {"scenes"}},
    };
}

}  // namespace bake
