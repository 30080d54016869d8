#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "tests/support/ScratchTest.h"

namespace {

namespace fs = std::filesystem;

/// Every name by which the game can ask for something baked: files and frames.
std::set<std::string> bakedNames() {
    const fs::path root = desktop::resourceFolder();
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        names.insert(entry.path().lexically_relative(root));
        names.insert(entry.path().lexically_relative(root / "animation"));
        names.insert(entry.path().filename());  // for the helpers that supply the folder
        if (entry.path().extension() != ".plist") continue;
        const eng::Value list = eng::files::readPropertyList(fs::absolute(entry.path()).string());
        for (const auto& [frame, where] : list["frames"].asMap()) names.insert(frame);
    }
    return names;
}

// A name with printf conversions in it, or one that ends a concatenation, must fit at least one baked name.
// Whether each of its cases is baked shows in play, where the monkey counts what is missing.
TEST(NamedResources, AreAllBaked) {
    const std::regex literal(R"re((\+\s*)?"([^" ]+\.(png|jpg|plist|csb|mp3|dat|tmx|json|fnt|ttf))")re");
    const std::regex conversion("%[0-9]*[dsc]");
    const std::set<std::string> baked = bakedNames();
    int checked = 0;
    for (const auto& source : fs::recursive_directory_iterator(GAME_SOURCES)) {
        std::ifstream file(source.path());
        for (std::string line; source.is_regular_file() && std::getline(file, line);) {
            const std::string code = line.substr(0, line.find("//"));
            if (code.find('"') == std::string::npos || code.starts_with('#')) continue;
            for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end;
                 ++match, ++checked) {
                const std::string name = (*match)[2];
                const std::string pattern =
                    ((*match)[1].matched ? "*" : "") + std::regex_replace(name, conversion, "*");
                const auto fits = [&](const std::string& other) {
                    return fnmatch(pattern.c_str(), other.c_str(), 0) == 0;
                };
                EXPECT_TRUE(baked.contains(name) || std::ranges::any_of(baked, fits))
                    << source.path().string() << " names " << name;
            }
        }
    }
    EXPECT_GT(checked, 200) << "the sources were not found";
}

}  // namespace
