#include "state/VQRMS.h"

#include <utility>

#include "core/Files.h"
#include "extension/io/IOHelper.h"
#include "extension/utils/GameResetStep.h"

namespace {
const GameResetStep forget([] {
    if (VQRMS::curFile) std::fclose(std::exchange(VQRMS::curFile, nullptr));
});
}  // namespace

// The host names the private folder: "/data/data/<package id>/" on a phone.
std::string VQRMS::getFilePath(const std::string& name) {
    return eng::files::writableFolder() + name;
}

namespace {

FILE* streamOf(eng::Descriptor file, const char* mode) {
    FILE* stream = file ? fdopen(file.get(), mode) : nullptr;
    if (stream) file.release();
    return stream;
}

}  // namespace

// As the save records are: a new file for writing, and only a regular one for reading.
FILE* VQRMS::saveFile(const std::string& name) {
    eng::files::Done created;
    return streamOf(eng::files::createFresh(name, created), "wb");
}

FILE* VQRMS::readFile(const std::string& name) {
    eng::files::SavedFile found;
    return streamOf(eng::files::openSaved(name, found), "rb");
}

void VQRMS::close() {
    if (curFile) std::fclose(std::exchange(curFile, nullptr));
}

void VQRMS::writeInt(int value) {
    IOHelper::writeInt(curFile, value);
}

int VQRMS::readInt() {
    return IOHelper::readInt(curFile);
}

void VQRMS::writeUTF(const std::string& text) {
    IOHelper::writeUTF8String(curFile, text);
}

std::string VQRMS::readUTF() {
    return IOHelper::readUTF8String(curFile);
}
