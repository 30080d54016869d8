/*
 * Keeps pictures as plain pixel vectors and lends them to Cairo for drawing and PNG, and to
 * libjpeg for JPEG. A Cairo surface is made anew for each operation and works directly on
 * m_pixels, so the vector must neither move nor be freed while one is in use. Cropping, pasting
 * and finding bounds work on the pixels without Cairo.
 */
#include "core/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "core/Text.h"

namespace bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo takes no const pixels, but only writes to a surface that is drawn on.
Surface surfaceOver(const std::vector<uint32_t>& pixels, int width, int height) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    // The surface borrows the memory and does not free it. Four bytes to the pixel is the stride
    // that matches the vector, with no padding between rows.
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace

Box Box::united(const Box& other) const {
    // An empty box is left out first, or its corner would stretch the result. For {0, 0, 4, 4} and
    // {6, 2, 2, 5} the far edges are 8 and 7, which gives {0, 0, 8, 7}.
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height) {}

Image Image::fromPng(std::string_view bytes) {
    // Cairo asks for the file piece by piece; the closure is the view itself, which shrinks by
    // what was copied. A file that ends early becomes a read error.
    const auto read = [](void* closure, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(data), length));
        return CAIRO_STATUS_SUCCESS;
    };
    const Surface decoded(cairo_image_surface_create_from_png_stream(read, &bytes), cairo_surface_destroy);
    check(cairo_surface_status(decoded.get()));
    Image image(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    // The decoded surface may have another pixel format, such as one without alpha, so it is
    // painted into an image of the layout used here.
    image.draw([&](cairo_t* context) {
        cairo_set_source_surface(context, decoded.get(), 0, 0);
        cairo_paint(context);
    });
    return image;
}

void Image::draw(const std::function<void(cairo_t*)>& painter) {
    const Surface surface = surfaceOver(m_pixels, m_width, m_height);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     cairo_destroy);
    painter(context.get());
    // A Cairo context keeps its first error, so one check after the painter covers all its calls.
    check(cairo_status(context.get()));
    // Drawing may still be pending in Cairo; the flush brings it into m_pixels.
    cairo_surface_flush(surface.get());
}

void Image::paintOn(cairo_t* context, double x, double y) const {
    const Surface surface = surfaceOver(m_pixels, m_width, m_height);
    cairo_save(context);
    cairo_set_source_surface(context, surface.get(), x, y);
    cairo_paint(context);
    // Gives the caller its own source back in place of this short-lived surface.
    cairo_restore(context);
}

void Image::paste(const Image& other, int x, int y) {
    // Clips to both images. Ten pixels pasted at x = -3 on a width of 5 fill columns 0 to 4 from
    // the other image's columns 3 to 7.
    const int left = std::max(x, 0), right = std::min(x + other.m_width, m_width);
    const int top = std::max(y, 0), bottom = std::min(y + other.m_height, m_height);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) at(column, row) = other.at(column - x, row - y);
    }
}

Box Image::visibleBounds() const {
    // The bounds start inside out, so the first visible pixel sets all four; right stays -1 if
    // there is none.
    int left = m_width, right = -1, top = m_height, bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    // Rounds down to the first pixel of a point. Visible columns 3 to 6 give left 2 and width 6 +
    // 2 - 2 = 6. With an odd image size the box can reach one pixel past the edge.
    const auto pointStart = [](int pixel) { return pixel - pixel % kPixelsPerPoint; };
    left = pointStart(left);
    top = pointStart(top);
    return {left, top, pointStart(right) + kPixelsPerPoint - left,
            pointStart(bottom) + kPixelsPerPoint - top};
}

Image Image::cropped(const Box& box) const {
    Image result(box.width, box.height);
    // The negative offset moves the box's corner to (0, 0); what paste does not cover stays
    // transparent.
    result.paste(*this, -box.x, -box.y);
    return result;
}

std::string Image::png() const {
    const auto append = [](void* closure, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    check(cairo_surface_write_to_png_stream(surfaceOver(m_pixels, m_width, m_height).get(), append, &bytes));
    return bytes;
}

std::string Image::jpeg(int quality) const {
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself, and the caller has to free it.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = m_width;
    encoder.image_height = m_height;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above and include a quality, so they come
    // between the two.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row;
    for (int y = 0; y < m_height; ++y) {
        row.clear();
        for (int x = 0; x < m_width; ++x) {
            // Takes red, green and blue from 0xAARRGGBB and drops alpha. As the colours are
            // premultiplied, transparent parts come out as if on black.
            for (const int shift : {16, 8, 0}) row.push_back(static_cast<JSAMPLE>(at(x, y) >> shift));
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&encoder, &rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string Image::fingerprint() const {
    const std::string_view bytes(reinterpret_cast<const char*>(m_pixels.data()),
                                 m_pixels.size() * sizeof(uint32_t));
    // The width tells apart images with the same bytes in another shape, such as blank ones of 2
    // by 3 and 3 by 2.
    return std::to_string(m_width) + ":" + digest(bytes);
}

}  // namespace bake
