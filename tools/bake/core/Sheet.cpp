/*
 * Packs pictures into one texture and describes where each went. Sheet::add() trims a picture and
 * stores its pixels once per fingerprint; Sheet::write() packs the stored cut-outs with pack(),
 * draws them and writes the frame list beside the texture. pack() tries a range of widths and lets
 * stack() place the boxes for each. contributeFrame() instead leaves a single picture as a product
 * for a later stage.
 */
#include "core/Sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Data.h"
#include "core/Job.h"
#include "core/Text.h"

namespace bake {
namespace {

constexpr int kLargestTexture = 4096;
/// Pixels on each side of a box.
constexpr int kPadding = 2;

/// Repeats the picture's outermost pixels one further out, so that smooth scaling keeps its edges solid.
void pasteWithRim(Image& texture, const Image& picture, const Box& place) {
    // Starts at -1 and ends at the size itself, so it writes one pixel beyond the box on each
    // side. kPadding must be at least 1 to keep that inside the texture; at 2, neighbouring rims
    // still have two clear pixels between them.
    for (int y = -1; y <= place.height; ++y) {
        for (int x = -1; x <= place.width; ++x) {
            texture.at(place.x + x, place.y + y) =
                picture.at(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
        }
    }
}

/// Drops each box to the lowest place on the skyline of those before it, and gives the height reached.
int stack(const std::vector<Box*>& boxes, int width) {
    // The height filled so far in each column. The width must hold the widest box with its
    // padding, or no position is tried; pack() sees to that.
    std::vector<int> skyline(width, 0);
    for (Box* box : boxes) {
        const int span = box->width + 2 * kPadding;
        int bestX = 0, bestY = INT32_MAX;
        for (int x = 0; x + span <= width; ++x) {
            // Where the column to the left is equally high, starting there is no worse, so only
            // the steps of the skyline need a look.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            // In a width of 20, two boxes of 6 x 3 each span 10 columns. The first lands at (2, 2)
            // and raises columns 0 to 9 to 7; the second finds height 0 at column 10 and lands at
            // (12, 2).
            if (y < bestY) std::tie(bestX, bestY) = std::pair(x, y);
        }
        std::fill_n(skyline.begin() + bestX, span, bestY + box->height + 2 * kPadding);
        box->x = bestX + kPadding;
        box->y = bestY + kPadding;
    }
    // Without boxes the height would be 0, so the padding sets a minimum.
    return std::max(std::ranges::max(skyline), 2 * kPadding);
}

}  // namespace

Box pack(std::vector<Box>& boxes) {
    // Sorts pointers, so the boxes keep the order by which Sheet::write() matches them to its
    // cut-outs. The stable sort gives the same layout for the same input.
    std::vector<Box*> tallestFirst;
    double area = 0;
    int narrowest = 2 * kPadding;
    for (Box& box : boxes) {
        tallestFirst.push_back(&box);
        area += (box.width + 2 * kPadding) * (box.height + 2 * kPadding);
        narrowest = std::max(narrowest, box.width + 2 * kPadding);
    }
    std::ranges::stable_sort(tallestFirst, std::greater(), &Box::height);

    // How well the rows fill depends on the width, so widths around the square's are tried.
    Box best;
    for (int percent = 60; percent <= 170; percent += 2) {
        // Goes up to a multiple of 4: an area of 10000 at 100 percent gives (100 / 4 + 1) * 4 =
        // 104.
        const int wanted = static_cast<int>(std::sqrt(area) * percent / 100 / 4 + 1) * 4;
        const int width = std::max(narrowest, std::min(wanted, kLargestTexture));
        const int height = stack(tallestFirst, width);
        const bool smaller = height <= kLargestTexture && width * height < best.width * best.height;
        // A size that is too tall gives way to whichever comes next; after that, only a smaller
        // one that fits replaces the best.
        if (best.empty() || best.height > kLargestTexture || smaller) {
            best = {0, 0, width, height};
        }
    }
    if (std::max(best.width, best.height) > kLargestTexture) {
        throw std::runtime_error(format("a sheet needs %d x %d pixels; the limit is %d", best.width,
                                        best.height, kLargestTexture));
    }
    // The boxes still hold their places for the last width tried, so they are placed again for the
    // best one.
    stack(tallestFirst, best.width);
    return best;
}

void Sheet::add(const std::string& name, const Image& image) {
    Box trim = image.visibleBounds();
    // A fully transparent picture keeps a square of one point, so that its frame has a size.
    if (trim.empty()) trim = {0, 0, kPixelsPerPoint, kPixelsPerPoint};
    Image cutOut = image.cropped(trim);
    // The index is that of the cut-out about to be added, or of the known one with the same
    // pixels.
    const auto [known, isNew] = m_cutOutOfFingerprint.emplace(cutOut.fingerprint(), m_cutOuts.size());
    if (isNew) m_cutOuts.push_back(std::move(cutOut));
    if (!m_frames.emplace(name, Frame{known->second, trim, image.width(), image.height()}).second) {
        throw std::runtime_error("a sheet has two frames named " + name);
    }
}

void Sheet::write(Job& job, const std::string& base) const {
    std::vector<Box> places;
    for (const Image& cutOut : m_cutOuts) places.push_back({0, 0, cutOut.width(), cutOut.height()});
    const Box size = pack(places);
    Image texture(size.width, size.height);
    for (size_t i = 0; i < places.size(); ++i) pasteWithRim(texture, m_cutOuts[i], places[i]);

    Data frames = Data::map();
    for (const auto& [name, frame] : m_frames) {
        const Box& place = places[frame.cutOut];
        Data entry = Data::map();
        entry.set("x", place.x).set("y", place.y).set("width", place.width).set("height", place.height);
        // The offset and full size let a reader put the trimmed picture back in its original
        // frame.
        entry.set("left", frame.trim.x).set("top", frame.trim.y);
        entry.set("sourceWidth", frame.width).set("sourceHeight", frame.height);
        frames.set(name, std::move(entry));
    }
    const Data metadata = Data::map().set("textureFileName", fileName(base) + ".png");
    job.write(base + ".plist",
              Data::map().set("frames", std::move(frames)).set("metadata", metadata).propertyList());
    job.write(base + ".png", texture);
}

void contributeFrame(Job& job, const std::string& sheet, const std::string& frame, const Image& image) {
    // For sheet "pic/commonPic" and frame "a.png" this writes "@sheets/pic/commonPic/a.png", and
    // the mark "@frames/a.png" with the sheet's name as its content.
    job.write(kContributions + sheet + "/" + frame, image.png());
    job.write(kFrameMarks + frame, sheet);
}

}  // namespace bake
