/*
 * Renders one member of the cast and returns it as an SVG image element with the PNG embedded. The
 * member's source is read into a figure, posed and staged for a camera, then rendered at a whole
 * number of pixels a point, while the element's size restores the exact zoom.
 */
#include "rig/Portrait.h"

#include <glib.h>

#include <memory>

#include "core/Job.h"
#include "core/Text.h"
#include "rig/FigureReader.h"
#include "rig/Renderer.h"
#include "rig/Words.h"

namespace bake::rig {
namespace {

/// Pictures look at the cast from nearer its own height than the game does.
constexpr double kPortraitPitch = 12;
constexpr double kPortraitFacing = 240;
constexpr double kLargestZoom = 12;

std::string base64(const std::string& bytes) {
    // GLib allocates the text, so g_free releases it once it has been copied into the result.
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return text.get();
}

}  // namespace

std::string actorSvg(Job& job, const Line& line) {
    const double zoom = line.number(3);
    if (zoom <= 0 || zoom > kLargestZoom)
        line.fail(format("an actor's zoom is above 0, up to %g", kLargestZoom));
    if (!job.tryRead(memberPath(line.arg(0)))) line.fail("there is no source " + memberPath(line.arg(0)));

    const Lines source = memberSource(job, line.arg(0));
    FigureReader reader(source);
    for (const Line& part : source) reader.read(part);
    // The pose is parsed as though it were a line of its own, then given the drawing's position in
    // place of its own.
    Line poseLine = parseLines("pose " + line.text("pose", "stance"), line.where.file).front();
    poseLine.where = line.where;
    const Camera camera{static_cast<float>(line.number("facing", kPortraitFacing)),
                        static_cast<float>(line.number("pitch", kPortraitPitch))};
    const int pixelsPerPoint = static_cast<int>(std::ceil(zoom * kPixelsPerPoint));
    const Cel cel =
        render(stage(reader.figure(), poseOf(reader.figure(), poseLine, 0), camera), pixelsPerPoint);
    if (cel.empty()) line.fail("the pose shows nothing");

    // SVG's y runs down, hence the minus. A cel 40 points wide at zoom 2.5 comes out 100 units
    // wide, however `pixelsPerPoint` was rounded.
    return format("<image x='%g' y='%g' width='%g' height='%g' xlink:href='data:image/png;base64,",
                  cel.left * zoom, -cel.top * zoom, cel.image.width() * zoom / pixelsPerPoint,
                  cel.image.height() * zoom / pixelsPerPoint) +
           base64(cel.image.png()) + "'/>";
}

}  // namespace bake::rig
