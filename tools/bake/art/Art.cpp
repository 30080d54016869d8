// Bakes the ".art" sources: pictures, digit atlases, bitmap fonts and drawn frame animations.
#include <algorithm>
#include <cmath>
#include <set>

#include "art/Painter.h"
#include "art/Shape.h"
#include "art/Symbols.h"
#include "core/Animation.h"
#include "core/ContactSheet.h"
#include "core/Module.h"
#include "core/Sheet.h"
#include "core/Text.h"
#include "look/Palette.h"
#include "look/PictureInfo.h"

namespace bake {
namespace {

/// Where a drawing without a size may reach, unless its `canvas` says otherwise.
constexpr Box kPictureCanvas = {-400, -100, 800, 200};
// The origin lies in the middle, so a frame may reach 128 units to each side of it.
constexpr Box kFrameCanvas = {-128, -128, 256, 256};

// The word none gives an empty box even where the fallback is not empty, so a line can switch off
// an inherited box; a line without the key takes the fallback. Numbers are rounded to whole ones,
// halves away from zero: 20.5 becomes 21.
Box boxOf(const Line& line, const char* key, const Box& fallback) {
    if (line.text(key) == "none") return {};
    if (!line.has(key)) return fallback;
    const std::vector<double> n = line.numbers(key, {0, 0, 0, 0});
    const auto whole = [&](size_t index) { return static_cast<int>(std::lround(n[index])); };
    return {whole(0), whole(1), whole(2), whole(3)};
}

/// A `text` line in the style of a `digits` or `font` line.
Line glyphLine(const Line& style, char character, double x, double y, Line defaults) {
    Line glyph{style.where,
               "text",
               {numberText(x), numberText(y), std::string(1, character)},
               defaults.attributes,
               {}};
    // The style line's attributes follow the defaults, so one given in both stands twice, the
    // style's later. The chars list describes the whole set and is left out of the single glyph.
    std::ranges::copy_if(style.attributes, std::back_inserter(glyph.attributes),
                         [](const auto& attribute) { return attribute.first != "chars"; });
    glyph.children = style.children;
    return glyph;
}

// Bakes one source. Each kind of art has a method that paints its images, and pictures, digit
// atlases and font pages leave through deliver(), while animations are collected and written by an
// AnimationSet.
class ArtBaker {
public:
    explicit ArtBaker(Job& job)
        : m_job(job), m_palette(job), m_symbols(job), m_painter(m_palette, m_symbols) {}

    void bake(const std::string& source) {
        // Items are made one at a time, each under its own source line, so that an error can be
        // tied to it.
        for (const ArtItem& item : m_symbols.load(source)) blaming(*item.line, [&] { make(item); });
        if (m_job.wantsContactSheets()) writeContactSheets(m_job, source, m_contacts);
    }

private:
    void make(const ArtItem& item) {
        const std::string& kind = item.line->keyword;
        if (kind == "import") return;
        // Two items of one name would write the same output. Imports return before this check, and
        // a symbol takes part in it although it makes no output by itself.
        if (!m_made.insert(item.name).second) item.line->fail(item.name + " is made twice");
        if (kind == "picture" || kind == "alias") return picture(item);
        if (kind == "digits") return digits(item);
        if (kind == "font") return font(item);
        if (kind == "animations") return animations(item);
        if (kind != "symbol") item.line->fail("\"" + kind + "\" is neither a kind of art nor a template");
    }

    // Sends a picture to a file of its own, or into a sheet if the item names one, and describes
    // it in both cases. The description is drawn from the drawing line, so callers put there what
    // a reader of the picture must know. The image is moved away last, after all other uses.
    void deliver(const ArtItem& item, const Line& drawing, Image image) {
        if (!item.name.ends_with(".png") && !item.name.ends_with(".jpg"))
            drawing.fail("a picture is a .png or a .jpg");
        if (item.sheet.empty()) {
            m_job.write(item.name, image);
        } else {
            contributeFrame(m_job, item.sheet, item.name, image);
        }
        describePicture(m_job, item.name, image, drawing);
        if (m_job.wantsContactSheets()) m_contacts.push_back({item.name, std::move(image)});
    }

    void picture(const ArtItem& item) {
        const Line& line = m_symbols.find(item.name, *item.line);
        // A name alone means no size: the drawing is painted on a wide canvas and cropped to what
        // is visible. Otherwise the second and third arguments give the exact size, and nothing is
        // cropped.
        if (line.args.size() == 1) {
            const Image image = m_painter.render(line, boxOf(line, "canvas", kPictureCanvas));
            if (image.visibleBounds().empty()) line.fail("a picture without a size must draw something");
            return deliver(item, line, image.cropped(image.visibleBounds()));
        }
        // The drawing becomes a group inside another group, so that the outer one can shift it
        // without touching the drawing's own attributes.
        Line whole{line.where, "group", {}, {}, {line}};
        whole.children.front().keyword = "group";
        const Box area = {0, 0, line.integer(1), line.integer(2)};
        // Puts the origin in the middle of the area: a picture of 100 by 41 is shifted by 50,20.5.
        if (line.flag("centered"))
            whole.attributes = {{"at", format("%g,%g", area.width / 2.0, area.height / 2.0)}};
        deliver(item, line, m_painter.render(whole, area));
    }

    void digits(const ArtItem& item) {
        const Line& line = *item.line;
        // A cell of 20 by 28 gives min(28, 40) / 14 = 2 for the outline, and then min(24 * 1.2, 18
        // * 2.1) = 28.8 for the size.
        const int width = line.integer(1), height = line.integer(2);
        const std::string characters = line.text("chars", "0123456789:");
        const double outline = line.number("outline", std::max(1.0, std::min(height, 2 * width) / 14.0));
        // As tall as the cell allows, then narrowed until the widest digit fits.
        const double size =
            line.number("pt", std::min((height - 2 * outline) * 1.2, (width - outline) * 2.1));
        Line defaults{line.where, {}, {}, {{"pt", numberText(size)}, {"outline", numberText(outline)}}, {}};

        Line atlas{line.where, "group", {}, {}, {}};
        // Cells stand side by side without gaps, each character centred in its own: with a width
        // of 20, the fourth is centred at 70.
        for (size_t i = 0; i < characters.size(); ++i) {
            Line glyph = glyphLine(line, characters[i], width * (i + 0.5),
                                   (height - line.number("drop", 0)) / 2, defaults);
            // Each character gets its own factor, for the width only: 16 units of room for a text
            // 20 wide gives 0.8. Narrow ones are not widened, and the 1.0 keeps a character
            // without width from dividing by zero.
            const double squeeze = (width - 2 * outline) / std::max(textWidth(glyph), 1.0);
            glyph.attributes.emplace_back("scale", numberText(std::min(squeeze, 1.0)) + ",1");
            atlas.children.push_back(std::move(glyph));
        }
        Image image = m_painter.render(atlas, {0, 0, width * static_cast<int>(characters.size()), height});
        // Set after the painting, so they reach only the description: the cell's size and the
        // character that the first cell holds.
        atlas.attributes = {{"cell", format("%d,%d", width, height)}, {"first", characters.substr(0, 1)}};
        deliver(item, atlas, std::move(image));
    }

    void font(const ArtItem& item) {
        const Line& line = *item.line;
        const int size = line.integer(1), lineHeight = size * 5 / 4;
        std::string characters = line.text("chars");
        // Without a chars list, the font gets the printable ASCII characters from space to tilde;
        // with one, the loop ends at once.
        for (char c = ' '; !line.has("chars") && c <= '~'; ++c) characters += c;
        const Line defaults{line.where,
                            {},
                            {},
                            {{"pt", line.arg(1)}, {"align", "left"}, {"outline", numberText(size / 14.0)}},
                            {}};

        std::vector<Image> glyphs;
        std::vector<Box> places;
        std::vector<std::string> metrics;
        for (const char character : characters) {
            const Line glyph = glyphLine(line, character, 0, lineHeight / 2.0, defaults);
            // The canvas starts one size before the origin on both axes and is three sizes wide
            // and high, so parts that reach past the origin are not cut off.
            const Image image =
                m_painter.render({line.where, "group", {}, {}, {glyph}}, {-size, -size, 3 * size, 3 * size});
            const Box trim = image.visibleBounds();
            glyphs.push_back(image.cropped(trim));
            places.push_back(trim);
            const double advance = textWidth(glyph) + glyph.number("outline", 0) / 2;
            // The trim is counted in pixels from the canvas corner, which lies one size before the
            // origin, so that distance is taken off again. At size 20 and, say, 2 pixels per
            // point, a trim.x of 43 gives an xoffset of 3. This has to happen before pack()
            // replaces the places.
            metrics.push_back(format("xoffset=%d yoffset=%d xadvance=%ld", trim.x - size * kPixelsPerPoint,
                                     trim.y - size * kPixelsPerPoint,
                                     std::lround(advance * kPixelsPerPoint)));
        }
        // Rewrites each place with its position on the page and returns the page's size. The order
        // is kept, so glyphs, places and metrics still match by index.
        const Box pageSize = pack(places);
        Image page(pageSize.width, pageSize.height);
        const std::string pagePath = withoutExtension(item.name) + ".png";
        std::string text = format("common lineHeight=%d\npage id=0 file=\"%s\"\n",
                                  lineHeight * kPixelsPerPoint, fileName(pagePath).c_str());
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const Box& place = places[i];
            page.paste(glyphs[i], place.x, place.y);
            text += format("char id=%d x=%d y=%d width=%d height=%d %s\n", characters[i], place.x, place.y,
                           place.width, place.height, metrics[i].c_str());
        }
        m_job.write(item.name, text);
        // The font's text is already written under the item's name; the page goes out as a picture
        // of its own, with no sheet.
        deliver({&line, "", pagePath}, line, std::move(page));
    }

    /// A frame takes what it does not say from its animation, and that from the file's line.
    static Frame frameSettings(const Line& line, const Frame& outer) {
        line.allowOnly({"duration", "flag", "red", "green", "canvas", "sheet"});
        // Duration and the two boxes fall back to the outer settings, while flag counts only for
        // the line that states it and is otherwise 0.
        return {line.integer("duration", outer.duration),
                line.integer("flag", 0),
                {},
                boxOf(line, "red", outer.red),
                boxOf(line, "green", outer.green)};
    }

    void animations(const ArtItem& item) {
        const Line& file = *item.line;
        AnimationSet set(item.name, withoutExtension(file.text("sheet")));
        for (const Line& line : file.children) {
            if (line.keyword != "animation") line.fail("only animations go here");
            if (line.children.empty()) line.fail("an animation needs a frame");
            // Settings nest: with a duration of 4 on the file's line, an animation that states 6
            // passes 6 on to its frames, and a frame that states 2 lasts 2.
            const Frame defaults = frameSettings(line, frameSettings(file, {}));
            // One canvas serves all frames of an animation, so they share an origin.
            const Box canvas = boxOf(line, "canvas", boxOf(file, "canvas", kFrameCanvas));
            Animation animation{line.arg(0)};
            for (const Line& frameLine : line.children) {
                if (frameLine.keyword != "frame") frameLine.fail("only frames go here");
                Frame frame = frameSettings(frameLine, defaults);
                if (frame.duration < 1) frameLine.fail("a frame lasts 1 unit or more");
                const Image image =
                    m_painter.render({frameLine.where, "group", {}, {}, frameLine.children}, canvas);
                // The canvas corner goes along with the image, so that the piece keeps its place
                // relative to the origin.
                frame.pieces.push_back(set.piece(image, canvas.x, canvas.y));
                animation.frames.push_back(std::move(frame));
            }
            set.add(std::move(animation));
        }
        // Written once, after the last animation, because the set gathers the pieces of them all.
        set.write(m_job);
    }

    // Members are initialised in this order, and the painter must stay below the palette and the
    // symbols that its constructor is given.
    Job& m_job;
    Palette m_palette;
    Symbols m_symbols;
    Painter m_painter;
    std::set<std::string> m_made;
    std::vector<LabelledImage> m_contacts;
};

}  // namespace

void planArt(Plan& plan) {
    // Each source gets a baker of its own, so the check for names made twice covers one source at
    // a time.
    plan.addForEach(".art", [](Job& job, const std::string& source) { ArtBaker(job).bake(source); });
}

}  // namespace bake
