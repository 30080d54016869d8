/*
 * Gives pictures to the renderer as GL textures that are made as late as possible. Loading reads
 * only a file's header, for the size, and caches the texture by path; handle() decodes and uploads
 * the pixels when a context first needs them. A GL name counts only together with m_context, the
 * context it was made in. A texture with a path can be unloaded at any time, as its next use
 * decodes the file again.
 */
#include "render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "core/Files.h"
#include "core/Log.h"
#include "core/NameMap.h"
#include "core/TestReset.h"
#include "render/Renderer.h"

namespace eng {
namespace {

constexpr int kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

NameMap<RefPtr<Texture>>& cache() {
    // Never destroyed, so no texture is released by the cache's destructor while the process
    // exits.
    static auto& textures = *new NameMap<RefPtr<Texture>>;
    static const ResetStep forgettable([] { textures.clear(); });
    return textures;
}

/// The size that a PNG or JPEG file declares, without its pixels; 0 by 0 for anything else, and for a file
/// that cannot be opened, when `error` gets the system's error number.
Image readHeader(const std::string& path, int& error) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    error = file ? 0 : errno;
    if (!file) return {};
    const auto number = [&](int bytes) {
        // Big-endian: the bytes 1, 2 give 258. Past the end fgetc() yields 0xFF bytes, so a PNG
        // size that is missing comes out capped at INT32_MAX, which load() rejects as too long.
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
            // The height is stored first, so it must be read before the width.
            const int height = number(2);
            return {number(2), height, {}};
        }
        // The length counts its own two bytes; less than 2 would seek backwards.
        if (length < 2) break;
        std::fseek(file.get(), length - 2, SEEK_CUR);
    }
    return {};
}

/// Premultiplied RGBA of the size that the header declared; null, and logged, when the file is damaged or
/// cannot be read (files::read).
Surface decode(const std::string& path, int width, int height) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes) return {nullptr, SDL_FreeSurface};
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE),
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // The size was already given out from the header, so a picture of another size is refused.
    if (!surface || surface->w != width || surface->h != height) {
        logError("%s: %s", path.c_str(), IMG_GetError());
        return {nullptr, SDL_FreeSurface};
    }
    auto* pixel = static_cast<std::uint8_t*>(surface->pixels);
    for (const auto* end = pixel + surface->pitch * height; pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 150 at alpha 200 gives 30127 / 255 = 118, where plain
        // division gives 117.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
    return surface;
}

bool isOpaque(const std::uint8_t* pixels, int count) {
    for (int i = 0; i < count; ++i) {
        if (pixels[4 * i + 3] != 255) return false;
    }
    return true;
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
    unload();
}

void Texture::unload() {
    // In another context the same number may name a different texture, so there it is only
    // forgotten.
    if (m_handle && m_context == Renderer::context()) glDeleteTextures(1, &m_handle);
    m_handle = 0;
}

void Texture::preload() {
    if (Renderer::isActive()) handle();
}

RefPtr<Texture> Texture::load(std::string_view file) {
    const std::string path = files::resolve(file);
    if (path.empty()) {
        reportMissing("picture", file);
        return nullptr;
    }
    return cached(cache(), path, [&]() -> RefPtr<Texture> {
        int error = 0;
        const Image header = readHeader(path, error);
        // The system's reason is not the file's fault.
        if (error) {
            error == ENOENT ? reportMissing("picture", file)
                            : reportUnreadable("picture", file, std::strerror(error));
            return nullptr;
        }
        if (std::min(header.width, header.height) < 1 ||
            std::max(header.width, header.height) > kLongestSide) {
            logError("%s: not a usable PNG or JPEG picture", std::string(file).c_str());
            return nullptr;
        }
        // The header has no pixels; the path set next tells handle() to fetch them from the file.
        auto texture = fromImage(header, kPixelsPerPoint);
        texture->m_path = path;
        return texture;
    });
}

RefPtr<Texture> Texture::fromImage(Image image, float pixelsPerPoint) {
    return new Texture(std::move(image), pixelsPerPoint);
}

RefPtr<Texture> Texture::blank(Size size) {
    const auto side = [](float points) {
        // Fractions are cut off after the clamp: 100.7 gives 100, and 0 gives 1.
        return static_cast<int>(std::clamp<float>(points, 1, kLongestSide));
    };
    // Without pixels handle() only reserves storage, whose content is undefined until something is
    // drawn or cleared into it.
    return fromImage({side(size.width), side(size.height), {}});
}

void Texture::removeUnused() {
    std::erase_if(cache(),
                  [](const auto& entry) { return entry.second && entry.second->referenceCount() == 1; });
    for (const auto& [path, texture] : cache()) {
        // handle() stamps the frame, so this frees the GL copy of whatever has not been used since
        // the latest beginFrame().
        if (texture && texture->m_lastFrame != Renderer::frameNumber()) texture->unload();
    }
}

void Texture::setSmooth(bool smooth) {
    m_smooth = smooth;
    if (!m_handle) return;
    // Leaves the texture bound, which handle() needs for the calls that follow.
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

unsigned Texture::handle() {
    m_lastFrame = Renderer::frameNumber();
    if (m_handle && m_context == Renderer::context()) return m_handle;
    m_context = Renderer::context();
    glGenTextures(1, &m_handle);
    setSmooth(m_smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto upload = [this](int width, int height, const void* pixels) {
        // Storage without pixels is never taken for opaque, since what gets drawn into it may be
        // translucent.
        m_opaque = pixels && isOpaque(static_cast<const std::uint8_t*>(pixels), width * height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    };
    if (m_path.empty()) {
        // Moved out so that the memory is freed after the upload; the size stays in m_image.
        const auto pixels = std::exchange(m_image.pixels, {});
        upload(m_image.width, m_image.height, pixels.empty() ? nullptr : pixels.data());
    } else if (const Surface decoded = decode(m_path, m_image.width, m_image.height)) {
        upload(decoded->w, decoded->h, decoded->pixels);
    } else {
        // One transparent pixel still leaves a valid handle, so a damaged file is not decoded
        // again at every draw.
        upload(1, 1, &kTransparent);
    }
    return m_handle;
}

}  // namespace eng
