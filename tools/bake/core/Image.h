#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using cairo_t = struct _cairo;

namespace bake {

/// Every picture is baked at this many pixels to the point.
constexpr int kPixelsPerPoint = 2;

/// A rectangle of whole pixels or points, given by its top-left corner; y grows downward.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    /// The smallest box that holds both; an empty box adds nothing.
    Box united(const Box& other) const;
    bool operator==(const Box&) const = default;
};

/// Pixels in Cairo's layout: 0xAARRGGBB with premultiplied alpha, top row first.
class Image {
public:
    Image() = default;
    /// Transparent, measured in pixels.
    Image(int width, int height);
    static Image fromPng(std::string_view bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    uint32_t& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    uint32_t at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

    /// Lends a Cairo context that draws on this image, in pixels.
    void draw(const std::function<void(cairo_t*)>& painter);
    /// Paints this image on a context with its top-left corner at (x, y).
    void paintOn(cairo_t* context, double x, double y) const;
    /// Replaces the pixels under the other image with its own.
    void paste(const Image& other, int x, int y);

    /// The pixels that are not transparent, widened to whole points; empty if there are none.
    Box visibleBounds() const;
    /// The box may reach outside the image, where it is transparent.
    Image cropped(const Box& box) const;

    std::string png() const;
    std::string jpeg(int quality = 90) const;
    /// Equal for equal images.
    std::string fingerprint() const;

    bool operator==(const Image&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

}  // namespace bake
