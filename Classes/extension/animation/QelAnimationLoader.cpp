/*
 * Turns an animation file, binary or XML, into an AnimationCache2 and passes it to the shared
 * cache, which then fills the player's node. Both public loads share one path and differ only in
 * the member function that fills m_record: the binary reader builds nested lists straight from a
 * stream, while the XML reader is called back and grows the last sprite, frame or module. Either
 * way boxes are turned to y-up, and frames are range-checked before the record is cached. The
 * record, the current element and the box in progress are members, so a loader handles one file at
 * a time.
 */
#include "extension/animation/QelAnimationLoader.h"

#include <cmath>

#include "core/Files.h"
#include "core/Log.h"
#include "extension/io/IOHelper.h"
#include "extension/io/UniqueFile.h"
#include "extension/utils/Tools.h"

namespace {

// Far beyond any actor, in points from its origin, and in units of time.
constexpr float kFarthest = 10'000;
constexpr int kLongestFrame = 10'000;

// The files give a box by its top-left corner with y growing downward.
eng::Rect toYUp(const eng::Rect& box) {
    // The result's y is the lower edge. A box with y -40 and height 30 ends at -10 downward, which
    // is 40 - 30 = 10 upward.
    return {box.x, -box.y - box.height, box.width, box.height};
}

// A count, then that many records. The count is believed only as far as the file goes.
template <class ReadOne>
auto readList(FILE* file, ReadOne readOne) {
    // The call inside decltype is never evaluated, so it takes nothing from the file.
    std::vector<decltype(readOne(file))> list;
    const int count = IOHelper::readInt(file);
    // A negative count gives an empty list. The end of the file shows only after a read has run
    // past it, so the last element of a cut file may be partly zeros; readBinary then refuses the
    // file.
    for (int i = 0; i < count && !std::feof(file) && !std::ferror(file); ++i) list.push_back(readOne(file));
    return list;
}

// Braced lists are evaluated left to right, which fixes the order of the reads.
eng::Rect readBox(FILE* file) {
    return toYUp(
        {IOHelper::readInt(file), IOHelper::readInt(file), IOHelper::readInt(file), IOHelper::readInt(file)});
}

ModuleCache readModule(FILE* file) {
    // Designators must follow the member order of ModuleCache, so that order is also the order of
    // the fields in the file.
    return {.name = IOHelper::readUTF8String(file),
            .x = IOHelper::readInt(file),
            .y = IOHelper::readInt(file),
            .flip = IOHelper::readInt(file),
            .rotate = IOHelper::readInt(file)};
}

FrameCache readFrame(FILE* file) {
    FrameCache frame;
    // The file stores duration before flag, the reverse of their order in FrameCache, so the
    // fields are read by separate statements.
    frame.duration = IOHelper::readInt(file);
    frame.flag = IOHelper::readInt(file);
    frame.modules = readList(file, readModule);
    frame.red = readBox(file);
    frame.green = readBox(file);
    return frame;
}

SpriteCache readSprite(FILE* file) {
    return {.name = IOHelper::readUTF8String(file), .frames = readList(file, readFrame)};
}

}  // namespace

bool QelAnimationLoader::load(QelSpriteNode* node, std::string_view xmlFile, std::string_view plistFile,
                              bool useBatchSprite) {
    return loadWith(&QelAnimationLoader::readXml, node, xmlFile, plistFile, useBatchSprite);
}

bool QelAnimationLoader::loadBin(QelSpriteNode* node, std::string_view datFile, std::string_view plistFile,
                                 bool useBatchSprite) {
    return loadWith(&QelAnimationLoader::readBinary, node, datFile, plistFile, useBatchSprite);
}

std::string QelAnimationLoader::getTextureNameFromPlist(const std::string& plistPath) {
    return eng::files::readPropertyList(plistPath)["metadata"]["textureFileName"].asString();
}

bool QelAnimationLoader::loadWith(Reader read, QelSpriteNode* node, std::string_view file,
                                  std::string_view plistFile, bool useBatchSprite) {
    QelAnimationCache* cache = QelAnimationCache::getShared();
    const std::string path = m_sFolder + std::string(file);
    // The key is the full path, folder included. For a file already cached, plistFile has no
    // effect.
    if (!cache->getAnimationCache(path)) {
        if (!eng::files::exists(path)) {
            eng::reportMissing("animation file", path);
            return false;
        }
        // The XML callbacks append to m_record, and an earlier load has moved from it, so it must
        // start afresh. The path is set before reading because the error messages take it from the
        // record.
        m_record = {};
        m_record.xmlName = path;
        m_record.plistName = m_sFolder + std::string(plistFile);
        m_record.textureName = m_sFolder + getTextureNameFromPlist(m_record.plistName);
        (this->*read)(path);
        // Must come before the record is cached: later loads find it there and skip this check.
        requireSoundFrames();
        cache->addAnimationCache(std::move(m_record));
    }
    if (node) cache->createAnimationFromCache(node, path, useBatchSprite);
    return true;
}

void QelAnimationLoader::readBinary(const std::string& path) {
    std::string unread;
    std::optional<std::string> bytes = IOHelper::readThroughCopy(path, &unread);
    // The stream reads from the buffer of bytes, which is declared first and so outlives it.
    const UniqueFile file(bytes ? fmemopen(bytes->data(), bytes->size(), "rb") : nullptr);
    if (!file) eng::fatal("%s: %s", path.c_str(), unread.empty() ? "cannot be opened" : unread.c_str());
    // Still has to be read, to bring the stream to the name behind it.
    IOHelper::readUTF8String(file.get());  // a header that says nothing
    m_record.name = IOHelper::readUTF8String(file.get());
    m_record.sprites = readList(file.get(), readSprite);
    // The end is flagged only when a read asks for more than is there, so a file that stops right
    // after its last field passes.
    if (std::feof(file.get())) eng::fatal("%s: is cut short", path.c_str());
}

void QelAnimationLoader::readXml(const std::string& path) {
    m_eElement = Element::None;
    XmlResolver().loadXml(path, this);
}

void QelAnimationLoader::requireSoundFrames() const {
    // Piece positions are ints turned into floats. These are exact well past the limit, so 10'000
    // passes and 10'001 does not.
    const auto within = [](float value) { return std::abs(value) <= kFarthest; };
    for (const SpriteCache& sprite : m_record.sprites) {
        // With %.15g an int is printed in full and without decimals.
        const auto refuse = [&](const char* what, double number, const char* unit = "points") {
            eng::fatal("%s: a frame of \"%s\" %s %.15g %s, which cannot be played", m_record.xmlName.c_str(),
                       sprite.name.c_str(), what, number, unit);
        };
        for (const FrameCache& frame : sprite.frames) {
            // An XML frame that gives no duration keeps the 1 of FrameCache and passes.
            if (frame.duration < 1 || frame.duration > kLongestFrame)
                refuse("lasts", frame.duration, "units");
            for (const ModuleCache& module : frame.modules) {
                if (!within(module.x) || !within(module.y))
                    refuse("has a piece at", within(module.x) ? module.y : module.x);
            }
            for (const eng::Rect& box : {frame.red, frame.green}) {
                for (const float side : {box.width, box.height}) {
                    if (side < 0 || side > kFarthest) refuse("has a box of side", side);
                }
                // Undoes toYUp, so that the message shows the file's own number: y 10 and height
                // 30 give back -40.
                const float top = -box.y - box.height;  // as the file gives it
                if (!within(box.x) || !within(top)) refuse("has a box at", within(box.x) ? top : box.x);
            }
        }
    }
}

QelAnimationLoader::Element QelAnimationLoader::elementNamed(std::string_view name) {
    if (name == "animation") return Element::Animation;
    if (name == "sprite") return Element::Sprite;
    if (name == "frame") return Element::Frame;
    if (name == "module") return Element::Module;
    if (name == "red_rect") return Element::RedRect;
    if (name == "green_rect") return Element::GreenRect;
    return Element::None;
}

// The end of a sprite is not recorded, so the last one started is the current one. The reference
// holds only until another sprite is appended.
SpriteCache& QelAnimationLoader::currentSprite() {
    if (m_record.sprites.empty()) eng::fatal("%s: a frame lies outside any sprite", m_record.xmlName.c_str());
    return m_record.sprites.back();
}

FrameCache& QelAnimationLoader::currentFrame() {
    // Goes through currentSprite, so a module or box before the first sprite is reported as lying
    // outside any sprite.
    if (currentSprite().frames.empty())
        eng::fatal("%s: a module or box lies outside any frame", m_record.xmlName.c_str());
    return currentSprite().frames.back();
}

void QelAnimationLoader::onResolveElement(std::string_view name) {
    // New entries are appended here, before their attributes arrive, so an attribute that is left
    // out keeps its default.
    m_eElement = elementNamed(name);
    if (m_eElement == Element::Sprite) m_record.sprites.emplace_back();
    if (m_eElement == Element::Frame) currentSprite().frames.emplace_back();
    if (m_eElement == Element::Module) currentFrame().modules.emplace_back();
    // Without this, a box that omits an attribute would take it from the box before.
    if (m_eElement == Element::RedRect || m_eElement == Element::GreenRect) m_box = {};
}

void QelAnimationLoader::onResolveElementEnd(std::string_view name) {
    // Taken from the name, because the end of a nested element has already set m_eElement to None.
    const Element element = elementNamed(name);
    // Converted only now, since toYUp needs both y and height and the attributes may come in any
    // order.
    if (element == Element::RedRect) currentFrame().red = toYUp(m_box);
    if (element == Element::GreenRect) currentFrame().green = toYUp(m_box);
    // The parent is not restored, so attributes are ignored until the next element starts.
    m_eElement = Element::None;
}

void QelAnimationLoader::onResolveAttribute(std::string_view name, std::string_view value) {
    switch (m_eElement) {
        case Element::Animation: return onResolveAnimationAttribute(name, value);
        case Element::Sprite: return onResolveSpriteAttribute(name, value);
        case Element::Frame: return onResolveFrameAttribute(name, value);
        case Element::Module: return onResolveModuleAttribute(name, value);
        case Element::RedRect: return onResolveRectRedAttribute(name, value);
        case Element::GreenRect: return onResolveRectGreenAttribute(name, value);
        case Element::None: return;
    }
}

void QelAnimationLoader::onResolveAnimationAttribute(std::string_view name, std::string_view value) {
    if (name == "name") m_record.name = value;
}

void QelAnimationLoader::onResolveSpriteAttribute(std::string_view name, std::string_view value) {
    if (name == "name") currentSprite().name = value;
}

void QelAnimationLoader::onResolveFrameAttribute(std::string_view name, std::string_view value) {
    if (name == "duration") currentFrame().duration = Tools::str2num(value);
    if (name == "flag") currentFrame().flag = Tools::str2num(value);
}

void QelAnimationLoader::onResolveModuleAttribute(std::string_view name, std::string_view value) {
    // Needs no check for an empty list: the state is Module only after onResolveElement has
    // appended a module to this same frame.
    ModuleCache& module = currentFrame().modules.back();
    if (name == "name") module.name = value;
    if (name == "x") module.x = Tools::str2num(value);
    if (name == "y") module.y = Tools::str2num(value);
    if (name == "flip") module.flip = Tools::str2num(value);
    if (name == "rotate") module.rotate = Tools::str2num(value);
}

void QelAnimationLoader::onResolveRectRedAttribute(std::string_view name, std::string_view value) {
    // Both colours fill the same m_box; which frame field receives it is decided when the element
    // ends.
    onResolveRectAttribute(name, value);
}

void QelAnimationLoader::onResolveRectGreenAttribute(std::string_view name, std::string_view value) {
    onResolveRectAttribute(name, value);
}

void QelAnimationLoader::onResolveRectAttribute(std::string_view name, std::string_view value) {
    const auto number = static_cast<float>(Tools::str2num(value));
    if (name == "x") m_box.x = number;
    if (name == "y") m_box.y = number;
    if (name == "width") m_box.width = number;
    if (name == "height") m_box.height = number;
}
