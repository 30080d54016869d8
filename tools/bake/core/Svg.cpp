/*
 * Parses an SVG document with librsvg and draws it through cairo into a new image, turning
 * failures of either step into an Error.
 */
#include "core/Svg.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace bake {

Image renderSvg(std::string_view svg, const Box& area, const Location& where) {
    GError* error = nullptr;
    Image image(area.width * kPixelsPerPoint, area.height * kPixelsPerPoint);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (document) {
        // Covers the whole image in pixels, so the document is scaled to it whatever size it
        // states.
        const RsvgRectangle viewport = {0, 0, double(image.width()), double(image.height())};
        image.draw([&](cairo_t* context) {
            rsvg_handle_render_document(document.get(), context, &viewport, &error);
        });
    }
    // Holds the failure of parsing or of rendering, as rendering is skipped without a document.
    // The message is copied first because freeing the error frees its text.
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw Error(where, "the drawing's SVG is wrong: " + message);
    }
    return image;
}

}  // namespace bake
