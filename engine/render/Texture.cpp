#include "render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/Files.h"
#include "core/Log.h"
#include "core/NameMap.h"
#include "render/Renderer.h"

namespace eng {
namespace {

constexpr int kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

NameMap<RefPtr<Texture>>& cache() {
    static auto& textures = *new NameMap<RefPtr<Texture>>;
    return textures;
}

/// The size that a PNG or JPEG file declares, without its pixels; 0 by 0 for anything else.
Image readHeader(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return {};
    const auto number = [&](int bytes) {
        long long value = 0;
        while (bytes-- > 0) value = value << 8 | (std::fgetc(file.get()) & 0xFF);
        return static_cast<int>(std::min<long long>(value, INT32_MAX));
    };
    const int signature = number(2);
    if (signature == 0x8950) {
        std::fseek(file.get(), 16, SEEK_SET);
        return {number(4), number(4), {}};
    }
    while (signature == 0xFFD8 && !std::feof(file.get())) {
        const int marker = number(2);
        const int length = number(2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {  // a frame header: precision, height, width
            number(1);
            const int height = number(2);
            return {number(2), height, {}};
        }
        if (length < 2) break;
        std::fseek(file.get(), length - 2, SEEK_CUR);
    }
    return {};
}

/// Leaves a transparent image of the declared size when the pixels cannot be read.
void decode(const std::string& path, Image& image) {
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w != image.width || surface->h != image.height)
        return logError("%s: %s", path.c_str(), IMG_GetError());
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image.width; ++x, in += 4, out += 4) {
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    }
}

bool isOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 255) return false;
    }
    return !image.pixels.empty();
}

}  // namespace

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture::Texture(Image image, float pixelsPerPoint)
    : m_image(std::move(image)), m_pixelsPerPoint(pixelsPerPoint) {}

Texture::~Texture() {
    if (m_handle && Renderer::isActive()) glDeleteTextures(1, &m_handle);
}

RefPtr<Texture> Texture::load(std::string_view file) {
    const std::string path = files::resolve(file);
    if (path.empty()) {
        reportMissing("picture", file);
        return nullptr;
    }
    return cached(cache(), path, [&]() -> RefPtr<Texture> {
        const Image header = readHeader(path);
        if (std::min(header.width, header.height) < 1 ||
            std::max(header.width, header.height) > kLongestSide) {
            logError("%s: not a usable PNG or JPEG picture", std::string(file).c_str());
            return nullptr;
        }
        auto texture = fromImage(header, kPixelsPerPoint);
        texture->m_path = path;
        if (Renderer::isActive()) texture->handle();
        return texture;
    });
}

RefPtr<Texture> Texture::fromImage(Image image, float pixelsPerPoint) {
    return new Texture(std::move(image), pixelsPerPoint);
}

RefPtr<Texture> Texture::blank(Size size) {
    const auto side = [](float points) {
        return static_cast<int>(std::clamp<float>(points, 1, kLongestSide));
    };
    return fromImage({side(size.width), side(size.height), {}});
}

void Texture::removeUnused() {
    std::erase_if(cache(),
                  [](const auto& entry) { return entry.second && entry.second->referenceCount() == 1; });
}

void Texture::setSmooth(bool smooth) {
    m_smooth = smooth;
    if (!m_handle) return;
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

unsigned Texture::handle() {
    if (m_handle) return m_handle;
    if (!m_path.empty()) decode(m_path, m_image);
    m_opaque = isOpaque(m_image);
    glGenTextures(1, &m_handle);
    setSmooth(m_smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto pixels = std::exchange(m_image.pixels, {});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_image.width, m_image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    return m_handle;
}

}  // namespace eng
