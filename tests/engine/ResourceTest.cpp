/*
 * Feeds good, broken and oversized files to the loaders and checks the values they give, the
 * reasons they log and whether the program goes on or stops. Tests write their files with the
 * fixture's write() and writePicture(), call a loader, then look for the file's name and the fault
 * in what was logged. Further tests cover effects, saved defaults, the scripted clock and the
 * assertions. Cases that end the program run in a child process, so the test program itself
 * carries on.
 */
#include <sys/resource.h>

#include <atomic>
#include <climits>
#include <csignal>

#include "audio/Audio.h"
#include "core/Clock.h"
#include "core/TextLimits.h"
#include "core/UserDefaults.h"
#include "scene/Label.h"
#include "scene/Particles.h"
#include "scene/Sprite.h"
#include "scene/TileMap.h"
#include "tests/engine/EngineTest.h"
#include "widgets/SceneFile.h"

using namespace eng;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using ResourceTest = EngineTest;

// The first frame is trimmed: 8 pixels wide, cut from a source 20 wide, with no source height
// given. The second gives no source size at all.
constexpr const char* kSheet = R"(<plist><dict>
    <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>
    <key>frames</key><dict>
        <key>a.png</key><dict><key>width</key><integer>8</integer><key>height</key><integer>4</integer>
                              <key>sourceWidth</key><integer>20</integer></dict>
        <key>b.png</key><dict><key>width</key><integer>2</integer><key>height</key><integer>2</integer></dict>
    </dict></dict></plist>)";

constexpr const char* kMap =
    R"(<map orientation="orthogonal" width="2" height="2" tilewidth="32" tileheight="32">
    <tileset firstgid="1" tilewidth="32" tileheight="32"><image source="sheet.png"/></tileset>
    <layer name="ground"><data encoding="base64" compression="zlib">eJxjZGBgYAJiZiBmAWIAAGAACw==</data></layer>
    <layer name="top"><data encoding="csv">0,0,
    2147483650,0</data></layer>
    <objectgroup name="empty"/>
    <objectgroup name="hero"><object name="start" x="4" y="10" width="8" height="6">
        <properties><property name="delay" value="2.9"/><property name="link" value=""/></properties></object></objectgroup></map>)";

TEST_F(ResourceTest, ValuesConvertOnReading) {
    std::string error;
    const Value list = parsePropertyList(
        "<plist><dict><key>n</key><string> 12.9 m</string><key>e</key><string/>"
        "<key>i</key><integer>7</integer><key>big</key><real>1e30</real></dict></plist>",
        error);
    // Reading a number skips the leading space and stops at the unit; the integer is cut off, not
    // rounded.
    EXPECT_EQ(list["n"].asInt(), 12);
    EXPECT_FLOAT_EQ(list["n"].asFloat(), 12.9f);
    EXPECT_EQ(list["i"].asString(), "7");
    // A value beyond the range of int is held at its limit, since a plain conversion would be
    // undefined.
    EXPECT_EQ(list["big"].asInt(), INT_MAX);
    // An empty string is a value of its own and differs from a missing one.
    EXPECT_EQ(list["e"].type(), Value::Type::Text);
    // Looking up a key or an index in a null value gives null again, so a reader can go down a
    // path without checking each step.
    EXPECT_TRUE(list["none"]["deeper"][3].isNull());
}

// Repeats the opening text, then the inside, then the closing text: a depth of 2 with "[" and "]"
// around "x" gives "[[x]]". With an empty closing text it simply repeats the first, which gives
// unclosed tags or a row of siblings.
std::string nested(int depth, const char* open, const char* close, std::string_view inside = "") {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    text += inside;
    for (int level = 0; level < depth; ++level) text += close;
    return text;
}

// A file that stops before its root closes is told as cut short, wherever the parser lost its way; any
// other mistake keeps the parser's line.
TEST_F(ResourceTest, AnXmlFileCutShortSaysSo) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<plist>\n<array><true/>",
         "is cut short: it ends at line 3, before <plist> is closed"},
        {"<plist>\n<array><true/></arr", "is cut short: it ends at line 2, before <plist> is closed"},
        {"<plist>\n<array><integer>1</in", "is cut short: it ends at line 2, before <plist> is closed"},
        {"<plist>\n<array></dict>\n</plist>", "line "},
    };
    // The last text does reach the end of its root but closes a <dict> that was not opened, so it
    // must keep the parser's own line and not be called cut short.
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_TRUE(parsePropertyList(text, error).isNull()) << text;
        EXPECT_THAT(error, StartsWith(expected)) << text;
    }
}

// The parsers and every reader walk a tree by recursion: a file nested deeper than any that is shipped, or
// far larger, is refused with the reason before the parser sees it. Markup inside comments, character data
// and quoted values is no nesting.
TEST_F(ResourceTest, TextTooDeepOrTooLargeIsRefusedBeforeItIsParsed) {
    const auto plist = [](const std::string& body) { return "<plist>\n" + body + "</plist>"; };
    // The <plist> element counts as a level itself, so 127 arrays inside it reach the limit of
    // 128, and 128 arrays go beyond it.
    const std::string deepest = nested(kDeepestNesting - 1, "<array>", "</array>");
    // Each part holds 500 opening tags that must not count: in a comment, in character data and in
    // an attribute. The double quote inside the single-quoted value must not end it either.
    const std::string hidden = "<!-- " + nested(500, "<a>", "") + " --><![CDATA[" + nested(500, "<a>", "") +
                               "]]><string v='" + nested(500, "<a>", "") + "\"'/>";
    const struct {
        std::string text;
        const char* refused;  // empty: parses
    } cases[] = {
        {plist(deepest), ""},
        {plist(nested(kDeepestNesting, "<array>", "</array>")), "line 2: elements nest more than 128 deep"},
        {plist(nested(50000, "<dict>", "</dict>")), "line 2: elements nest more than 128 deep"},
        {plist("<array>" + hidden + nested(2000, "<true/>", "") + "</array>"), ""},
        {plist("<array>" + std::string(kPropertyListLimit.largestBytes, ' ') + "</array>"),
         "bytes, and a property list may have 8 MiB at most"},
    };
    for (const auto& [text, refused] : cases) {
        std::string error;
        const Value value = parsePropertyList(text, error);
        if (*refused) {
            EXPECT_THAT(error, HasSubstr(refused));
            EXPECT_TRUE(value.isNull());
        } else {
            EXPECT_EQ(error, "") << text.substr(0, 200);
        }
    }

    std::string error;
    // JSON has no wrapping element, so it takes one bracket more than the limit to be refused.
    EXPECT_TRUE(parseJson(nested(kDeepestNesting + 1, "[", "]"), error).isNull());
    EXPECT_EQ(error, "nested too deeply");
    EXPECT_TRUE(parseJson("[" + std::string(kJsonLimit.largestBytes, ' ') + "]", error).isNull());
    EXPECT_THAT(error, HasSubstr("bytes, and a JSON document may have 8 MiB at most"));

    std::string map = kMap;
    write("level.tmx",
          map.insert(map.find("<objectgroup"), nested(50000, "<objectgroup>", "</objectgroup>")));
    EXPECT_FALSE(TileMap::load("level.tmx"));
    EXPECT_THAT(logged, HasSubstr("level.tmx: line 6: elements nest more than 128 deep"));
}

/// Bytes that this process has read from files so far.
long long bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    long long count = 0;
    for (std::string field; io >> field >> count;) {
        if (field == "rchar:") return count;
    }
    return 0;
}

// A file far beyond its kind, such as a sparse one of gigabytes, is refused by its size before a byte of it
// is read, so that it costs neither the time nor the memory.
TEST_F(ResourceTest, FileTooLargeForItsKindIsRefusedBeforeItIsRead) {
    const struct {
        const char* file;
        // Says whether the file was loaded. The lambdas capture nothing, so they convert to plain
        // function pointers.
        bool (*load)(const char* file);
        const char* refused;
    } cases[] = {
        {"sheet.plist", [](const char* file) { return !files::readPropertyList(file).isNull(); },
         "sheet.plist: it is 268435456 bytes, and a property list may have 8 MiB at most"},
        {"scene.csb", [](const char* file) { return !files::readJson(file).isNull(); },
         "scene.csb: it is 268435456 bytes, and a JSON document may have 8 MiB at most"},
        {"level.tmx", [](const char* file) { return static_cast<bool>(TileMap::load(file)); },
         "level.tmx: it is 268435456 bytes, and a tile map may have 16 MiB at most"},
        {"hero.dat", [](const char* file) { return files::read(file).has_value(); },
         "hero.dat: it is 268435456 bytes, and a packaged file may have 64 MiB at most"},
    };
    for (const auto& [file, load, refused] : cases) {
        write(file, "");
        // Growing an empty file this way leaves a hole, which reads as zeros but takes up hardly
        // any disk space. 256 << 20 is the 268435456 in the messages.
        std::filesystem::resize_file(folder + '/' + file, 256u << 20);
        const long long before = bytesReadSoFar();
        EXPECT_FALSE(load(file));
        // The allowance of 1 MiB leaves room for small reads on the way, such as the statistics
        // themselves, but is far below the size of the file.
        EXPECT_LT(bytesReadSoFar() - before, 1 << 20) << file;
        EXPECT_THAT(logged, HasSubstr(refused));
    }
}

TEST_F(ResourceTest, PurgedFramesComeBackAndLiveSpritesKeepTheirTexture) {
    writePicture("sheet.png", {8, 8}, {kWhite});
    write("sheet.plist", kSheet);
    ASSERT_TRUE(frames::addSheet("sheet.plist"));
    const auto sprite = Sprite::create("a.png");
    // The size comes from the untrimmed source, 20 wide, with the frame's own height of 4 in place
    // of the missing one. Two pixels make one unit, hence 10 by 2.
    EXPECT_EQ(sprite->size(), Size(10, 2));
    // The sprite still uses the frame "a.png" and its texture, so both must survive the purge;
    // nothing holds "b.png", so it goes.
    frames::removeUnused();
    Texture::removeUnused();
    EXPECT_FALSE(frames::find("b.png"));
    // A sheet that was added before must be read again here, or the purged frame would stay lost.
    // Its texture has to be the one the sprite holds, not a second copy.
    frames::addSheet("sheet.plist");
    ASSERT_TRUE(frames::find("b.png"));
    EXPECT_EQ(frames::find("b.png")->texture(), sprite->frame()->texture());
}

TEST_F(ResourceTest, AMapGivesItsTilesAndObjectsWithYUp) {
    writePicture("sheet.png", {32, 32}, {kWhite});
    write("level.tmx", kMap);
    const auto map = TileMap::load("level.tmx");
    ASSERT_TRUE(map) << logged;
    // Takes the column, then the row counted from the top, as in the file.
    EXPECT_EQ(map->layer("ground")->tileAt(0, 1), 3);
    // The mirroring bit is taken off the number, so the tile reads as plain 2.
    EXPECT_EQ(map->layer("top")->tileAt(0, 1), 2);
    // Column 2 lies outside a map two tiles wide and reads as empty.
    EXPECT_EQ(map->layer("top")->tileAt(2, 0), 0);
    EXPECT_TRUE(map->objectGroup("empty"));
    const ValueMap& start = map->objectGroup("hero")->object("start");
    // The file measures y downwards to the object's top. The map is 64 high, so the lower edge,
    // measured upwards, is at 64 - 10 - 6 = 48.
    EXPECT_EQ(start.get("y").asInt(), 48);
    EXPECT_EQ(start.get("delay").asInt(), 2);
    // A property with an empty value is still present.
    EXPECT_TRUE(start.contains("link"));
}

TEST_F(ResourceTest, AMapWithATileThatNoSetHoldsIsRefusedByName) {
    writePicture("sheet.png", {32, 32}, {kWhite});  // four tiles
    // With four tiles numbered from 1, 5 is the first that no set holds. The second number is 5
    // with the mirroring bit, and the message must name it without that bit.
    for (const char* tile : {"5", "2147483653", "99999"}) {
        std::string map = kMap;
        // The 10 is the length of the number being replaced. It stands first in the second line of
        // the data, hence column 0, row 1.
        write("level.tmx", map.replace(map.find("2147483650"), 10, tile));
        EXPECT_FALSE(TileMap::load("level.tmx"));
        EXPECT_THAT(logged,
                    HasSubstr(format("level.tmx: layer \"top\" has the tile %s at column 0, row 1, which no "
                                     "tile set holds",
                                     tile == std::string("2147483653") ? "5" : tile)));
    }
}

TEST_F(ResourceTest, AMissingOrMalformedFileIsNamed) {
    const std::pair<std::string, std::function<void(const std::string&)>> loaders[] = {
        {".png", [](auto& file) { Sprite::create(file); }},
        {".plist", [](auto& file) { EXPECT_FALSE(frames::addSheet(file)); }},
        {".tmx", [](auto& file) { EXPECT_FALSE(TileMap::load(file)); }},
        {".fnt", [](auto& file) { BitmapLabel::create("1", file); }},
        {".ttf", [](auto& file) { Label::create("1", file, 12); }},
        {"-sparks.plist", [this](auto& file) { scene().addChild(Particles::create(file)); }},
        {".mp3", [](auto& file) { audio::playEffect(file); }},
    };
    // SDL's dummy driver plays to nowhere, so audio opens on a machine without a sound device. It
    // must be chosen before open().
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());
    for (const auto& [ending, load] : loaders) {
        // Neither XML nor JSON, and its last byte starts a UTF-8 sequence that does not go on.
        write("broken" + ending, "<{\xF0");
        for (const std::string& file : {"absent" + ending, "broken" + ending}) {
            load(file);
            // The log is read after a frame has passed, so a complaint may come from the load
            // itself or from the frame that follows.
            step();
            EXPECT_THAT(logged, HasSubstr(file));
        }
    }
    audio::close();
}

// A screen built from half a file could leave the player with no button to go on.
TEST_F(ResourceTest, ABrokenSceneStopsTheProgramWithItsNameAndTheNodes) {
    // The messages are regular expressions matched against what the program prints as it dies, so
    // brackets and the plus sign are escaped. A node without a name is told by its type in
    // brackets.
    const std::pair<const char*, const char*> cases[] = {
        {"", "the scene file is missing"},
        {R"({"root": {"children": [)", "the scene file is malformed or has no root"},
        {R"({"timeline": {}})", "the scene file is malformed or has no root"},
        {R"({"root": {"children": [{"type": "file", "file": "s.csb"}]}})",
         "s.csb: the scene includes itself"},
        {R"({"root": {"children": [{"name": "Go", "type": "buton"}]}})",
         R"("Go" has the unknown type "buton")"},
        {R"({"root": {"name": "Top", "children": [{"type": "sprite", "size": [1e300, 4]}]}})",
         R"(s.csb: Top/\(sprite\) has the size 1e\+300, beyond 100000 either way)"},
        {R"({"root": {"opacity": -2147483648}})", "s.csb: the root has the opacity -2147483648"},
        {R"({"root": {"children": [{"scale": [1, 1e6]}]}})", R"(s.csb: \(node\) has the scale 1000000)"},
        {R"({"root": {}, "timeline": {"tracks": [{"node": "Star", "property": "scale",
            "keys": [{"frame": 0, "value": [0, 1e30]}]}]}})",
         R"(the track of "Star" scale has the value 1e\+30)"},
        {R"({"root": {}, "timeline": {"duration": 1e9}})", "s.csb: the timeline has the duration 1000000000"},
    };
    for (const auto& [text, message] : cases) {
        // The file of the case before must go first, or the empty text, which stands for a missing
        // file, would find it.
        std::filesystem::remove(folder + "/s.csb");
        if (*text) write("s.csb", text);
        // The scene is loaded in a child process, which must end with status 1.
        EXPECT_EXIT(loadScene("s.csb"), testing::ExitedWithCode(1), message) << text;
    }
    // Positions just within 100000 either way still load, which shows that the check does not
    // refuse too much.
    write("s.csb", R"({"root": {"children": [{"type": "sprite", "position": [99999.5, -99999]}]}})");
    EXPECT_EQ(loadScene("s.csb")->children().size(), 1U);
}

TEST_F(ResourceTest, ParticlesEndAndRemoveThemselves) {
    write("puff.plist",
          "<plist><dict><key>count</key><integer>10</integer><key>burst</key><integer>50</integer>"
          "<key>life</key><real>0.5</real></dict></plist>");
    Particles* puff = scene().add(Particles::create("puff.plist"));
    puff->setRemovedWhenDone(true);
    step();
    // The burst asks for 50, but the count allows no more than 10 at once.
    EXPECT_EQ(puff->particleCount(), 10);
    // A life of half a second is 30 frames, so all particles are gone by now. The scene has
    // dropped the node too, and puff must not be used any more.
    step(32);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(ResourceTest, AStaleEffectIdStopsNothingAndLoopsAreNotStolen) {
    write("a.mp3", "");
    write("b.mp3", "");
    const int stale = audio::playEffect("a.mp3", true);
    audio::stopEffect(stale);
    audio::playEffect("b.mp3", true);
    // The second loop may have taken the place of the first, so an old id must be told apart from
    // the one now in use.
    audio::stopEffect(stale);
    // Far more effects than are likely to play at once: to make room, one of them may be cut off,
    // but not the loop.
    for (int i = 0; i < 100; ++i) audio::playEffect("a.mp3");
    EXPECT_THAT(audio::loopingEffects(), testing::ElementsAre("b.mp3"));
}

/// While it lives no file may grow past one byte, as on a disk that is full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered. The hard one stays as it was, since a process without
        // privileges could not raise it again.
        const rlimit oneByte{1, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &oneByte);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write just fails with an error.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        // The limit goes back first, so there is no moment at which the signal is deadly while the
        // limit is still low.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

TEST_F(ResourceTest, DefaultsPersistAndAFailedWriteKeepsTheOldFile) {
    defaults::set("score", 12);
    ASSERT_TRUE(defaults::flush());
    defaults::set("score", 13);
    {
        const FullDisk full;
        EXPECT_FALSE(defaults::flush());
    }
    EXPECT_EQ(files::readJson(folder + "/defaults.json")["score"].asInt(), 12);
    EXPECT_FALSE(std::filesystem::exists(folder + "/defaults.json.tmp"));
}

TEST(ScriptedClock, DrivesASleepingThreadAndNeverRepeats) {
    // Static, so that the lambda can use it without a capture and it outlives the test body, whose
    // end does not wait for the thread.
    static std::atomic<int> passes = 0;
    clock::useScript(1000);
    clock::startThread([] {
        // Counts sleeps that have ended, since the increment follows the sleep.
        for (; passes < 100; ++passes) clock::sleep(1'000'000);
    });
    // One microsecond short of three seconds, so the third sleep is still going on. advance() must
    // let the woken thread run before it returns, as the next line reads the count straight away.
    clock::advance(2'999'999);
    EXPECT_EQ(passes, 2);
    const auto first = clock::now();
    EXPECT_EQ(first.seconds, 1002);
    // The script has not moved in between, yet a second reading must be later than the first.
    EXPECT_GT(clock::now().inMicroseconds(), first.inMicroseconds());
    clock::advance(500'000'000);
    EXPECT_EQ(passes, 100);
}

TEST(ScriptedClock, ANamedThreadStartsOnceAndANewScriptBeginsItsSleepAgain) {
    static std::atomic<int> passes = 0;
    clock::useScript(1000);
    // The second start under the same name must do nothing. Two threads would have made four
    // passes after 2.5 seconds, not two.
    for (int start = 0; start < 2; ++start) {
        clock::startThreadOnce("ticker", [] {
            for (; passes < 5; ++passes) clock::sleep(1'000'000);
        });
    }
    clock::advance(2'500'000);
    EXPECT_EQ(passes, 2);
    clock::jump(3600);
    // The thread is half a second into its third sleep. Neither that half nor the jump of an hour
    // counts: under the new script it sleeps a full second, which ends exactly with the single
    // microsecond below.
    clock::useScript(0);
    EXPECT_EQ(clock::now().seconds, 0);
    clock::advance(999'999);
    EXPECT_EQ(passes, 2);
    clock::advance(1);
    EXPECT_EQ(passes, 3);
    clock::advance(10'000'000);
    EXPECT_EQ(passes, 5);
}

TEST(Assertions, OneStopsAndTheOtherGoesOn) {
    // This form logs, hands back the condition's result and goes on, so the caller can act on it;
    // the other ends the program with status 1.
    EXPECT_FALSE(ENG_EXPECT(1 > 2, "only logged"));
    EXPECT_EXIT(ENG_REQUIRE(1 > 2, "broken"), testing::ExitedWithCode(1),
                "ResourceTest.cpp:[0-9]+: 1 > 2: broken");
    // The host hears the reason once, even when showing it fails in turn.
    EXPECT_EXIT(
        {
            setFatalHandler([](const std::string& reason) {
                std::fprintf(stderr, "shown: %s\n", reason.c_str());
                // A fatal error inside the handler is printed but must not call the handler again,
                // or the two would go on without end. The handler is set in the child process
                // only, so later tests are not affected.
                fatal("the box failed");
            });
            fatal("%s: is cut short", "fonts/text.ttf");
        },
        testing::ExitedWithCode(1),
        "fatal: fonts/text.ttf: is cut short\nshown: fonts/text.ttf: is cut short\nfatal: the box failed");
}

}  // namespace
