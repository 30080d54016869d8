#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Image.h"

namespace bake {

class Job;

/// Places boxes of the given sizes apart from each other and gives the size of the whole, in pixels.
Box pack(std::vector<Box>& boxes);

/// Named pictures packed into one texture. Transparent margins are trimmed, and pictures that are then
/// identical share their pixels.
class Sheet {
public:
    void add(const std::string& name, const Image& image);

    /// Writes "<base>.plist" and its texture "<base>.png".
    void write(Job& job, const std::string& base) const;

private:
    struct Frame {
        size_t cutOut;
        /// Where the cut-out lies in the whole picture.
        Box trim;
        int width, height;
    };

    std::map<std::string, Frame> m_frames;
    std::vector<Image> m_cutOuts;
    std::map<std::string, size_t> m_cutOutOfFingerprint;
};

/// Several jobs can fill one sheet: each contributes its frames, and a later stage packs them.
/// `sheet` has no extension, as in "pic/commonPic".
void contributeFrame(Job& job, const std::string& sheet, const std::string& frame, const Image& image);

/// The start of the product path of a contributed frame, which goes on "<sheet>/<frame>".
inline const std::string kContributions = "@sheets/";
/// The start of a product that exists for each frame of a shared sheet; it goes on with the frame's name.
inline const std::string kFrameMarks = "@frames/";

}  // namespace bake
