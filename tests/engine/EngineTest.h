/*
 * Gives a test a running scene, a temporary folder and scripted input. The constructor sets up the
 * folder and the log, then starts the scene and passes one frame, so a derived fixture's members
 * can already use scene(). Tests call step() for time and tap() or input for fingers. The
 * destructor shuts the director down while the diary still exists for callbacks to write in.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Files.h"
#include "core/Log.h"
#include "render/Texture.h"
#include "scene/Director.h"

/// An empty running scene, a folder of resources to fill, and a diary for callbacks to write in.
class EngineTest : public testing::Test {
protected:
    EngineTest() : folder(std::filesystem::temp_directory_path() / "engine-test-XXXXXX") {
        // mkdtemp() replaces the X's in the string itself, so the folder has its real name only
        // after this call.
        EXPECT_TRUE(mkdtemp(folder.data()));
        eng::files::setResourceRoot(folder);
        eng::files::setWritableFolder(folder);
        eng::setLogListener([this](std::string_view line) { logged.append(line).append("\n"); });
        director.runScene(eng::Scene::create());
        step();
    }
    ~EngineTest() override {
        director.shutDown();
        // The listener points at this fixture, so it must go before the fixture does.
        eng::setLogListener({});
        std::filesystem::remove_all(folder);
    }

    eng::Scene& scene() { return *director.runningScene(); }
    void step(int frames = 1) {
        while (frames-- > 0) director.step();
    }
    void tap(eng::Vec2 point) {
        input.touchDown(0, point);
        input.touchUp(0);
    }
    /// A callback that takes any arguments and writes `entry` in the diary.
    auto note(std::string entry) {
        return [this, entry](auto&&...) { diary += entry + ' '; };
    }
    std::string takeDiary() { return std::exchange(diary, {}); }

    void write(const std::string& name, std::string_view contents) {
        std::ofstream(folder + '/' + name) << contents;
    }
    /// Upright stripes of equal width.
    void writePicture(const std::string& name, eng::Size points, const std::vector<eng::Color>& stripes) {
        const int width = static_cast<int>(points.width * eng::kPixelsPerPoint);
        eng::Image image{width, static_cast<int>(points.height * eng::kPixelsPerPoint), {}};
        for (int i = 0; i < width * image.height; ++i) {
            // Column times stripes over width: with 10 pixels and 3 stripes, columns 0 to 3, 4 to
            // 6 and 7 to 9 get stripes 0, 1 and 2. There must be at least one stripe.
            const eng::Color color = stripes[i % width * stripes.size() / width];
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        ASSERT_TRUE(image.savePng(folder + '/' + name));
    }

    eng::Director& director = eng::Director::get();
    eng::Input& input = director.input();
    std::string folder;
    std::string logged;
    std::string diary;
};

namespace eng {

// GoogleTest finds PrintTo() through the argument's namespace, so it has to stay in eng.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(Color c, std::ostream* out) {
    *out << format("#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
}

}  // namespace eng

MATCHER_P2(IsAt, x, y, "") {
    return arg.distanceTo({x, y}) < 0.01f;
}
