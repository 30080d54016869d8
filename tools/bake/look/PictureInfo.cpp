/*
 * Hands a picture's size and drawing attributes from the job that draws it to later jobs, as one
 * line of text kept as a product under a prefixed name and parsed back on request.
 */
#include "look/PictureInfo.h"

#include "core/Image.h"
#include "core/Job.h"
#include "core/Sheet.h"
#include "core/Text.h"

namespace bake {
namespace {

const std::string kInfoFolder = "@pictures/";

}  // namespace

void describePicture(Job& job, const std::string& name, const Image& image, const Line& drawing) {
    std::string text =
        format("picture size=%d,%d", image.width() / kPixelsPerPoint, image.height() / kPixelsPerPoint);
    for (const char* key : {"slice", "cell", "first"}) {
        if (drawing.has(key)) text += format(" %s=%s", key, drawing.text(key).c_str());
    }
    // The prefix keeps this text apart from the picture, which is a product under its bare name.
    job.write(kInfoFolder + name, text);
}

Line pictureInfo(Job& job, const std::string& name, const Line& user) {
    Line info;
    if (job.hasProduct(kInfoFolder + name)) {
        // The text holds a single line, so the front one is all of it.
        info = parseLines(job.product(kInfoFolder + name), name).front();
    } else if (!job.hasProduct(name) && !job.hasProduct(kFrameMarks + name)) {
        user.fail("there is no picture \"" + name + "\"");
    }
    // Errors about the picture's attributes then point at the line that uses the picture, not at
    // the stored text.
    info.where = user.where;
    return info;
}

}  // namespace bake
