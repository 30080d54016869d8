/*
 * Holds the settings in memory as a map loaded from a JSON file on first use. Reads and changes go
 * to that map, and a change reaches the file only through flush, which writes the whole map again.
 */
#include "core/UserDefaults.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/Files.h"
#include "core/Log.h"
#include "core/TextLimits.h"

namespace eng::defaults {
namespace {

constexpr const char* kStoreFile = "defaults.json";

std::string storePath() {
    return files::writableFolder() + kStoreFile;
}

ValueMap read() {
    const files::SavedFile file = files::readSaved(kStoreFile, kJsonLimit.largestBytes);
    if (file.state != files::SavedFile::State::Read) {
        if (!file.problem.empty()) logError("%s: %s", storePath().c_str(), file.problem.c_str());
        return {};
    }
    std::string error;
    Value values = parseJson(file.bytes, error);
    if (!error.empty()) logError("%s: %s", storePath().c_str(), error.c_str());
    return values.asMap();
}

ValueMap& store() {
    static std::string loadedFrom;
    static ValueMap values;
    // The path is never empty, so the first call always loads. A changed folder loads anew and
    // drops whatever was not flushed.
    if (const std::string path = storePath(); path != loadedFrom) {
        // Noted before reading, so a file that fails is not tried again at each call; the store
        // then starts empty.
        loadedFrom = path;
        values = read();
    }
    return values;
}

}  // namespace

Value get(std::string_view key, const Value& fallback) {
    const Value& value = store().get(key);
    return value.isNull() ? fallback : value;
}

void set(std::string_view key, const Value& value) {
    // Null, a list or a map becomes empty text, which get then returns in place of the fallback.
    store()[std::string(key)] = value.asString();
}

bool flush() {
    rapidjson::StringBuffer json;
    rapidjson::Writer writer(json);
    writer.StartObject();
    for (const auto& [key, value] : store()) {
        const std::string text = value.asString();
        writer.Key(key.c_str());
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.EndObject();
    const files::Done written = files::writeAtomically(kStoreFile, json.GetString());
    if (!written) logError("%s: cannot write: %s", storePath().c_str(), written.reason());
    return bool(written);
}

}  // namespace eng::defaults
