/*
 * Gives each bake test a private folder with content and output inside, and helpers to write
 * sources, bake and read the results. A test writes sources, calls bakeAll, or tryBake where it
 * expects errors, and then inspects the outputs. The folder is deleted with the fixture.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "Modules.h"
#include "core/Baker.h"
#include "core/Files.h"
#include "core/Image.h"

/// A content folder and an output folder of the test's own.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        m_root = testing::TempDir() + "bake-XXXXXX";
        // mkdtemp replaces the X's in place, so m_root holds the real path only after this call,
        // and path() must not be used earlier.
        EXPECT_NE(mkdtemp(m_root.data()), nullptr);
        options = {path("content"), path("out")};
        // Defines the colour names that the tests' drawings use.
        source("art/kit/palette.colors", "ink #000000\nred #ff0000\nblue #0000ff");
    }
    ~BakeFixture() override { std::filesystem::remove_all(m_root); }

    std::string path(const std::string& name) const { return m_root + "/" + name; }
    void source(const std::string& name, const std::string& text) const {
        bake::writeFileAtomically(options.content + "/" + name, text);
    }

    bake::Report tryBake() const { return bake::run(options, bake::allModules()); }
    bake::Report bakeAll() const {
        bake::Report report = tryBake();
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report;
    }

    std::string output(const std::string& name) const {
        // A missing file reads as an empty string.
        return bake::readFile(options.out + "/" + name).value_or("");
    }
    bake::Image picture(const std::string& name) const { return bake::Image::fromPng(output(name)); }
    std::map<std::string, std::string> allOutputs() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : bake::listFiles(options.out)) files[name] = output(name);
        return files;
    }

    // Tests may change these between bakes. The helpers look at them at each call, so output()
    // follows a changed out folder.
    bake::Options options;

private:
    std::string m_root;
};
