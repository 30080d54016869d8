#include "core/UserDefaults.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/Files.h"

namespace eng::defaults {
namespace {

std::string storePath() {
    return files::writableFolder() + "defaults.json";
}

ValueMap& store() {
    static std::string loadedFrom;
    static ValueMap values;
    if (const std::string path = storePath(); path != loadedFrom) {
        loadedFrom = path;
        values = files::exists(path) ? files::readJson(path).asMap() : ValueMap();
    }
    return values;
}

}  // namespace

Value get(std::string_view key, const Value& fallback) {
    const Value& value = store().get(key);
    return value.isNull() ? fallback : value;
}

void set(std::string_view key, const Value& value) {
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
    return files::writeAtomically(storePath(), json.GetString());
}

}  // namespace eng::defaults
