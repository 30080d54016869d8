/*
 * Turns text into SVG path data with Pango and Cairo. One context, built on first use and kept
 * from then on, lays the text out at a fixed large size, and the glyph outlines are read back at
 * the size asked for. Spacing and wrap width are divided by the scale on the way in; outlines and
 * width are multiplied by it on the way out. All of this runs under one lock.
 */
#include "art/Lettering.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <memory>
#include <mutex>

#include "core/Text.h"

namespace bake {
namespace {

/// Text is laid out this large and scaled down, so that no rounding shows in its spacing.
constexpr double kLayoutSize = 200;
constexpr double kDisplayCapHeight = 0.65;
constexpr double kTextCapHeight = 0.72;

/// Knows the game's two fonts and no others, whatever the machine has installed.
PangoContext* makeContext() {
    FcConfig* fonts = FcConfigCreate();
    for (const char* file : {BAKE_DISPLAY_FONT, BAKE_TEXT_FONT}) {
        FcConfigAppFontAddFile(fonts, reinterpret_cast<const FcChar8*>(file));
    }
    PangoFontMap* map = pango_cairo_font_map_new();
    // The map takes its own reference to the configuration, and the context one to the map, so
    // both can be released here while the context keeps them alive.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), fonts);
    FcConfigDestroy(fonts);
    PangoContext* context = pango_font_map_create_context(map);
    g_object_unref(map);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

std::string currentPathAsSvg(cairo_t* context) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(context),
                                                                            cairo_path_destroy);
    std::string svg;
    // A header's length counts itself and its points: 2 for a move or line, 4 for a curve, 1 for a
    // close, which so writes no coordinates. Its type, 0 to 3, picks the letter.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const auto& header = path->data[i].header;
        svg += "MLCZ"[header.type];
        for (int p = 1; p < header.length; ++p) {
            svg += format("%.3f %.3f ", path->data[i + p].point.x, path->data[i + p].point.y);
        }
    }
    return svg;
}

}  // namespace

Lettering letter(const std::string& text, const LetteringStyle& style) {
    // A Pango font map serves one thread at a time.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    static PangoContext* const fonts = makeContext();

    // At size 16 the scale is 0.08, so a spacing of 1 becomes 12.5 in the layout.
    const double scale = style.size / kLayoutSize;
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> owner(pango_layout_new(fonts),
                                                                        g_object_unref);
    PangoLayout* layout = owner.get();
    PangoFontDescription* font =
        pango_font_description_from_string(style.display ? "Play Bold" : "Lato Bold");
    pango_font_description_set_absolute_size(font, kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes,
                           pango_attr_letter_spacing_new(pango_units_from_double(style.spacing / scale)));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    if (style.wrap > 0) pango_layout_set_width(layout, pango_units_from_double(style.wrap / scale));
    pango_layout_set_alignment(layout, static_cast<PangoAlignment>(style.alignment * int{PANGO_ALIGN_RIGHT}));
    pango_layout_set_text(layout, text.c_str(), -1);

    PangoRectangle box;
    pango_layout_get_pixel_extents(layout, nullptr, &box);
    const double lineHeight = static_cast<double>(box.height) / pango_layout_get_line_count(layout);
    const double capHeight = kLayoutSize * (style.display ? kDisplayCapHeight : kTextCapHeight);
    // The first baseline, plus half the height of the further lines, less half a capital. For one
    // line of display text this lies 65 above the baseline.
    const double middle =
        pango_units_to_double(pango_layout_get_baseline(layout)) + (box.height - lineHeight - capHeight) / 2;

    // The surface is unbounded because Cairo leaves out glyphs that lie far outside a bounded one.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    // Subtracting box.x cancels the shift that Pango's own alignment gives the lines within a wrap
    // width.
    cairo_move_to(context.get(), -box.x - box.width * style.alignment, -middle);
    pango_cairo_layout_path(context.get(), layout);
    // This has to follow the path. Cairo hands a path back in the current user space, so enlarging
    // that space by 12.5 makes a point at 100 read as 8.
    cairo_scale(context.get(), 1 / scale, 1 / scale);
    return {currentPathAsSvg(context.get()), box.width * scale};
}

}  // namespace bake
