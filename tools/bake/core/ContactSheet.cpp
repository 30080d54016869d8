/*
 * Lays labelled pictures out in rows on pages and hands each page to the job to write. An
 * animation set is first turned into one picture for each animation, with its frames side by side,
 * and then takes the same path. Layout comes before drawing: cells only point to the pictures,
 * which must live until the pages are drawn. Frames are drawn in points and scaled up, while pages
 * are laid out in pixels.
 */
#include "core/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

#include "core/Animation.h"
#include "core/Job.h"
#include "core/Text.h"

namespace bake {
namespace {

constexpr int kPageWidth = 1800;
constexpr int kPageHeight = 1400;
constexpr int kGap = 10;
constexpr int kLabelHeight = 18;
constexpr int kLabelCharacterWidth = 8;

// The position is the top-left corner of the label; the picture lies kLabelHeight below it.
struct Cell {
    const LabelledImage* picture;
    int x, y;
};

Image drawPage(const std::vector<Cell>& cells) {
    // The page starts at full width with no rows and grows around its cells. A page with few rows
    // stays short, and a picture larger than the page is not cut off.
    Box size = {0, 0, kPageWidth, kGap};
    for (const Cell& cell : cells) {
        const Image& image = cell.picture->image;
        size = size.united({cell.x, cell.y, image.width() + kGap, image.height() + kLabelHeight + kGap});
    }
    Image page(size.width, size.height);
    page.draw([&](cairo_t* context) {
        cairo_set_source_rgb(context, 0.27, 0.30, 0.33);
        cairo_paint(context);
        cairo_set_font_size(context, 14);
        for (const auto& [picture, x, y] : cells) {
            // The lighter rectangle shows how far a picture reaches where it is transparent.
            cairo_set_source_rgb(context, 0.33, 0.36, 0.39);
            cairo_rectangle(context, x, y + kLabelHeight, picture->image.width(), picture->image.height());
            cairo_fill(context);
            picture->image.paintOn(context, x, y + kLabelHeight);
            cairo_set_source_rgb(context, 1, 1, 1);
            cairo_move_to(context, x, y + kLabelHeight - 5);
            cairo_show_text(context, picture->label.c_str());
        }
    });
    return page;
}

Box boundsOf(const Piece& piece, const AnimationSet& set) {
    const Image& picture = set.picture(piece.name);
    Box box = {piece.x, piece.y, picture.width() / kPixelsPerPoint, picture.height() / kPixelsPerPoint};
    // A piece's position is its corner as drawn, so a quarter turn swaps only the sides: 20 by 10
    // at 90 degrees covers 10 by 20 from the same corner.
    if (piece.rotate % 180 != 0) std::swap(box.width, box.height);
    return box;
}

/// The context measures in points from the animation's origin.
void drawFrame(cairo_t* context, const Frame& frame, const AnimationSet& set, bool withBoxes) {
    for (const Piece& piece : frame.pieces) {
        const Image& picture = set.picture(piece.name);
        const Box box = boundsOf(piece, set);
        cairo_save(context);
        // Cairo applies the latest transformation first, so the picture is centred on 0, flipped
        // and scaled to points, then turned, then moved to the middle of its box. Another order
        // would flip a turned piece along the wrong axis. Dividing by 2.0 keeps the half point of
        // an odd size.
        cairo_translate(context, box.x + box.width / 2.0, box.y + box.height / 2.0);
        cairo_rotate(context, piece.rotate * std::numbers::pi / 180);
        cairo_scale(context, (piece.flip == Piece::LeftRight ? -1.0 : 1.0) / kPixelsPerPoint,
                    (piece.flip == Piece::TopBottom ? -1.0 : 1.0) / kPixelsPerPoint);
        picture.paintOn(context, -picture.width() / 2.0, -picture.height() / 2.0);
        cairo_restore(context);
    }
    if (!withBoxes) return;
    const auto outline = [&](const Box& box, double red, double green, double blue) {
        if (box.empty()) return;
        cairo_set_source_rgb(context, red, green, blue);
        cairo_rectangle(context, box.x, box.y, box.width, box.height);
        cairo_stroke(context);
    };
    cairo_set_line_width(context, 0.75);
    outline(frame.green, 0, 1, 0);
    outline(frame.red, 1, 0, 0);
    // A small white square marks the origin, on top of the boxes.
    outline({-1, -1, 2, 2}, 1, 1, 1);
}

LabelledImage strip(const Animation& animation, const AnimationSet& set, bool withBoxes) {
    // The bounds start with room for the origin mark and its line. They cover all frames together,
    // so the origin sits at the same place in each one and movement can be compared.
    Box bounds = {-2, -2, 4, 4};
    std::string label = animation.name;
    for (size_t i = 0; i < animation.frames.size(); ++i) {
        const Frame& frame = animation.frames[i];
        for (const Piece& piece : frame.pieces) bounds = bounds.united(boundsOf(piece, set));
        if (withBoxes) bounds = bounds.united(frame.red).united(frame.green);
        if (frame.flag != 0) label += format(" [flag %d on frame %zu]", frame.flag, i);
    }
    const int count = static_cast<int>(animation.frames.size());
    const int width = (bounds.width + 2) * kPixelsPerPoint, height = (bounds.height + 2) * kPixelsPerPoint;
    // At a width of 300 pixels, 1780 / 300 gives 5 columns, so 7 frames take (7 + 4) / 5 = 2 rows.
    // clamp() needs a count of at least 1, which AnimationSet::add() ensures by refusing an
    // animation without frames.
    const int columns = std::clamp((kPageWidth - 2 * kGap) / width, 1, count);
    Image image(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        image.draw([&](cairo_t* context) {
            cairo_translate(context, i % columns * width, i / columns * height);
            cairo_scale(context, kPixelsPerPoint, kPixelsPerPoint);
            // Leaves a margin of one point: with bounds.x at -12 the shift is 13, so the leftmost
            // point lands at 1.
            cairo_translate(context, 1 - bounds.x, 1 - bounds.y);
            drawFrame(context, animation.frames[i], set, withBoxes);
        });
    }
    return {label, std::move(image)};
}

}  // namespace

void writeContactSheets(const Job& job, const std::string& name, const std::vector<LabelledImage>& pictures) {
    std::vector<std::vector<Cell>> pages;
    // Starting at the page's full height makes the first picture open the first page. With no
    // pictures there are no pages.
    int x = kGap, y = kPageHeight, nextRow = kPageHeight;
    for (const LabelledImage& picture : pictures) {
        const int width =
            std::max(picture.image.width(), static_cast<int>(picture.label.size()) * kLabelCharacterWidth);
        // A cell is as wide as its picture or its label, whichever is wider: 12 characters take 96
        // pixels. One that does not fit starts a new row, and a row that would start at or below
        // the page height starts a new page.
        if (x + width > kPageWidth) std::tie(x, y) = std::pair(kGap, nextRow);
        if (y >= kPageHeight) {
            pages.emplace_back();
            y = nextRow = kGap;
        }
        pages.back().push_back({&picture, x, y});
        x += width + kGap;
        // The tallest cell of a row sets where the next begins. A picture 100 high at y = 10 gives
        // 10 + 18 + 100 + 10 = 138.
        nextRow = std::max(nextRow, y + kLabelHeight + picture.image.height() + kGap);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        // The first page takes the plain name, and the second ends in "-2".
        job.writeContactSheet(withoutExtension(name) + (i > 0 ? format("-%zu", i + 1) : ""),
                              drawPage(pages[i]));
    }
}

void writeContactSheets(const Job& job, const std::string& name, const AnimationSet& set) {
    std::vector<LabelledImage> strips;
    for (const Animation& animation : set.animations())
        strips.push_back(strip(animation, set, job.wantsBoxes()));
    writeContactSheets(job, name, strips);
}

}  // namespace bake
