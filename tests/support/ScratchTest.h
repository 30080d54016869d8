#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/Clock.h"
#include "core/Files.h"
#include "desktop/Folders.h"
#include "drive/Session.h"
#include "scene/Director.h"

// The engine and the baked resources without the game's launch: an empty save folder, a folder for resources
// of the test's own, a scripted clock and an empty running scene.
class ScratchTest : public testing::Test {
protected:
    ScratchTest() {
        eng::files::setWritableFolder(m_saves.path());
        eng::files::setResourceRoot(desktop::resourceFolder());
        eng::files::addSearchPath(m_resources.path());
        eng::clock::useScript(*drive::parseTime("2026-01-15T10:00:00"));
        eng::Director::get().runScene(scene);
        step();
    }
    ~ScratchTest() override { eng::Director::get().shutDown(); }

    static void step(int frames = 1) {
        for (; frames > 0; --frames) eng::Director::get().step();
    }
    static eng::Input& input() { return eng::Director::get().input(); }

    std::string savePath(const std::string& name) const { return m_saves.path() + "/" + name; }
    std::string resourcePath(const std::string& name) const { return m_resources.path() + "/" + name; }

    const eng::RefPtr<eng::Scene> scene = eng::Scene::create();

private:
    desktop::TemporaryFolder m_saves;
    desktop::TemporaryFolder m_resources;
};

// Empty for a missing file.
inline std::string bytesOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Ints as the game's files hold them.
inline std::string intBytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const unsigned value : values) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

inline std::string textBytes(const std::string& text) {
    return intBytes({static_cast<int>(text.size())}) + text;
}
