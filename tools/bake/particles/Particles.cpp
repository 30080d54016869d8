// Bakes the ".particles" sources into the engine's particle files.
#include <set>

#include "core/Data.h"
#include "core/Module.h"
#include "core/Text.h"
#include "look/Palette.h"
#include "look/PictureInfo.h"

namespace bake {
namespace {

constexpr const char* kDefaultPicture = "kit/particle_soft.png";

// Attributes that are copied as one number.
const std::set<std::string> kPlainKeys = {"count",    "rate",     "burst", "duration",
                                          "gravityX", "gravityY", "drag"};
// Attributes that may give a second number after a "~", written under the key with "Spread" added.
const std::set<std::string> kKeysWithSpread = {"life",      "angle",   "speed",    "x",   "y",
                                               "startSize", "endSize", "rotation", "spin"};

// Writes one file for each particles line, named by the line's first argument. The palette is made
// once and serves the whole source.
void bakeParticles(Job& job, const std::string& source) {
    const Palette palette(job);
    for (const Line& line : job.source(source)) {
        if (line.keyword != "particles")
            line.fail("\"" + line.keyword + "\" is neither particles nor a template");
        const std::string picture = line.text("picture", kDefaultPicture);
        // Called only for its check: it fails the line if the picture does not exist, and the
        // attributes it returns are not needed.
        pictureInfo(job, picture, line);
        Data data = Data::map().set("picture", picture);
        for (const auto& [key, value] : line.attributes) {
            if (kPlainKeys.contains(key)) {
                data.set(key, line.toNumber(value));
            } else if (kKeysWithSpread.contains(key)) {
                // "speed=40~10" gives speed 40 and speedSpread 10, while "speed=40" gives speed
                // alone.
                const std::vector<std::string> parts = split(value, '~');
                data.set(key, line.toNumber(parts[0]));
                if (parts.size() > 1) data.set(key + "Spread", line.toNumber(parts[1]));
            } else if (key == "startColor" || key == "endColor") {
                data.set(key, palette.color(value, line).rgbaText());
            } else if (key == "additive") {
                data.set(key, line.flag(key));
            } else if (key != "picture") {
                // The picture was set before the loop, so it passes silently; other unknown names
                // stop here rather than being ignored.
                line.fail("particles have no attribute \"" + key + "\"");
            }
        }
        blaming(line, [&] { job.write(line.arg(0), data.propertyList()); });
    }
}

}  // namespace

void planParticles(Plan& plan) {
    plan.addForEach(".particles", bakeParticles);
}

}  // namespace bake
