/*
 * Gathers animations whose pieces refer to trimmed, shared pictures, then writes the sheet and the
 * animation file, as XML or binary. Drawings go in through piece(), which gives the name and
 * position that a frame needs. add() checks finished frames against the pictures gathered so far,
 * so their pieces must be made first. Writing leaves the set unchanged, and both file forms walk
 * the animations in the order they were added.
 */
#include "core/Animation.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/ContactSheet.h"
#include "core/Job.h"
#include "core/Sheet.h"
#include "core/Text.h"

namespace bake {
namespace {

/// Little-endian 32-bit integers and length-prefixed strings.
struct BinaryWriter {
    // The low byte comes first: 258 gives the bytes 2, 1, 0, 0. Negative numbers come out in two's
    // complement, so -1 gives four bytes of 255.
    void integers(std::initializer_list<int> values) {
        for (const int value : values) {
            for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
        }
    }
    void count(size_t value) { integers({static_cast<int>(value)}); }
    // The length counts bytes, and no terminator follows.
    void text(const std::string& value) {
        count(value.size());
        bytes += value;
    }

    std::string bytes;
};

std::string boxElement(const char* tag, const Box& box) {
    return format("   <%s x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>\n", tag, box.x, box.y, box.width,
                  box.height);
}

}  // namespace

// m_path is declared before m_sheet and so is set first. The default sheet name must read the
// member, as the parameter has been moved from by then.
AnimationSet::AnimationSet(std::string path, std::string sheet)
    : m_path(std::move(path)), m_sheet(sheet.empty() ? withoutExtension(m_path) : std::move(sheet)) {}

Piece AnimationSet::piece(const Image& drawing, int left, int top) {
    // The bounds are in pixels, but left and top are in points. For a blank drawing with left at
    // -20, trim.x is 20 points' worth of pixels, so the piece lands at -20 + 20 = 0.
    Box trim = drawing.visibleBounds();
    // A blank drawing becomes one transparent point at the origin.
    if (trim.empty())
        trim = {-left * kPixelsPerPoint, -top * kPixelsPerPoint, kPixelsPerPoint, kPixelsPerPoint};
    Image picture = drawing.cropped(trim);
    // All sheets share one frame cache in the game, so the sheet's name is part of each frame's.
    const std::string name = format("%s#%zu", fileName(m_sheet).c_str(), m_pictures.size());
    // A known fingerprint keeps its first name, and the new name is dropped. The number in a name
    // is the count of pictures, which grows only with a new one, so the names run #0, #1, #2
    // without gaps.
    const auto [known, isNew] = m_nameOfFingerprint.emplace(picture.fingerprint(), name);
    if (isNew) m_pictures.emplace(name, std::move(picture));
    return {known->second, left + trim.x / kPixelsPerPoint, top + trim.y / kPixelsPerPoint};
}

void AnimationSet::add(Animation animation) {
    const auto fail = [&](const char* why) {
        throw std::runtime_error(m_path + ": animation \"" + animation.name + "\" " + why);
    };
    // This check must come first, since the minimum of an empty range is undefined.
    if (animation.frames.empty()) fail("has no frames");
    if (std::ranges::min(animation.frames, {}, &Frame::duration).duration < 1)
        fail("has a frame that lasts no time");
    // The game refuses numbers far beyond any actor, which a fault in a rig could give.
    constexpr int kFarthest = 10'000, kLongestFrame = 10'000;
    const auto within = [](int value) { return std::abs(value) <= kFarthest; };
    if (std::ranges::count(m_animations, animation.name, &Animation::name) > 0) fail("is made twice");
    // The game stops on a piece that its sheet lacks, rather than show an actor without it.
    for (const Frame& frame : animation.frames) {
        if (frame.duration > kLongestFrame) fail("has a frame that lasts too long");
        for (const Piece& piece : frame.pieces) {
            if (!m_pictures.contains(piece.name))
                fail(("shows the picture \"" + piece.name + "\", which its sheet does not hold").c_str());
            if (!within(piece.x) || !within(piece.y)) fail("has a piece too far from its origin");
        }
        // A box may have no width or height; only negative sizes are refused.
        for (const Box& box : {frame.red, frame.green}) {
            if (!within(box.x) || !within(box.y) || box.width < 0 || box.height < 0 ||
                box.width > kFarthest || box.height > kFarthest) {
                fail("has a box too far from its origin, too large or of a negative size");
            }
        }
    }
    // Each failed check throws before this, so a refused animation leaves the set as it was.
    m_animations.push_back(std::move(animation));
}

void AnimationSet::write(Job& job) const {
    Sheet sheet;
    // The map gives the pictures in the text order of their names, so "#10" comes before "#2".
    for (const auto& [name, picture] : m_pictures) sheet.add(name, picture);
    sheet.write(job, m_sheet);
    job.write(m_path, m_path.ends_with(".xml") ? xml() : binary());
    if (job.wantsContactSheets()) writeContactSheets(job, m_path, *this);
}

// Each list follows its count, so a reader needs no end marks. A frame is its duration and flag,
// its pieces, then eight integers for the two boxes, red first.
std::string AnimationSet::binary() const {
    BinaryWriter out;
    out.text("Quorvatide animation");
    out.text(fileName(withoutExtension(m_path)));
    out.count(m_animations.size());
    for (const Animation& animation : m_animations) {
        out.text(animation.name);
        out.count(animation.frames.size());
        for (const Frame& frame : animation.frames) {
            out.integers({frame.duration, frame.flag});
            out.count(frame.pieces.size());
            for (const Piece& piece : frame.pieces) {
                out.text(piece.name);
                out.integers({piece.x, piece.y, piece.flip, piece.rotate});
            }
            for (const Box& box : {frame.red, frame.green})
                out.integers({box.x, box.y, box.width, box.height});
        }
    }
    return out.bytes;
}

// Gives the same fields of each frame as binary(), in the same order, so a new field has to go
// into both. Names are escaped, as they may hold characters that XML reserves.
std::string AnimationSet::xml() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<animation name=\"" + escapeXml(fileName(withoutExtension(m_path))) + "\">\n";
    for (const Animation& animation : m_animations) {
        out += " <sprite name=\"" + escapeXml(animation.name) + "\">\n";
        for (const Frame& frame : animation.frames) {
            out += format("  <frame duration=\"%d\" flag=\"%d\">\n", frame.duration, frame.flag);
            for (const Piece& piece : frame.pieces) {
                out += format("   <module name=\"%s\" x=\"%d\" y=\"%d\" flip=\"%d\" rotate=\"%d\"/>\n",
                              escapeXml(piece.name).c_str(), piece.x, piece.y, piece.flip, piece.rotate);
            }
            out += boxElement("red_rect", frame.red) + boxElement("green_rect", frame.green) + "  </frame>\n";
        }
        out += " </sprite>\n";
    }
    return out + "</animation>\n";
}

}  // namespace bake
