#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace eng {

inline constexpr float kPixelsPerPoint = 2;

/// Premultiplied RGBA, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool savePng(const std::string& path) const;
};

/// A picture on the graphics card. Loading a file reads only its size; the pixels follow when it is first
/// drawn, so pools of actors that never appear cost no memory.
class Texture : public Ref {
public:
    /// Cached by file. Null, and reported, when the file is missing or no picture.
    static RefPtr<Texture> load(std::string_view file);
    static RefPtr<Texture> fromImage(Image image, float pixelsPerPoint = 1);
    /// To be drawn into (Renderer::pushTarget).
    static RefPtr<Texture> blank(Size size);
    /// Drops the cached textures that nothing else holds, and the pixels of those that the last frame did not
    /// draw.
    static void removeUnused();

    int pixelWidth() const { return m_image.width; }
    int pixelHeight() const { return m_image.height; }
    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    Size size() const { return Size(m_image.width, m_image.height) * (1 / m_pixelsPerPoint); }
    /// Smooth (the default) or nearest-pixel filtering.
    void setSmooth(bool smooth);
    /// Reads the pixels now, so that a large picture does not hold up the frame that first shows it.
    void preload();

private:
    friend class Renderer;

    Texture(Image image, float pixelsPerPoint);
    ~Texture() override;
    /// The GL name, uploading first if need be.
    unsigned handle();
    void unload();

    Image m_image;
    std::string m_path;
    float m_pixelsPerPoint;
    unsigned m_handle = 0;
    /// The renderer's context that `m_handle` belongs to.
    unsigned m_context = 0;
    unsigned m_lastFrame = 0;
    bool m_smooth = true;
    bool m_opaque = false;
};

}  // namespace eng
