#pragma once

#include "core/Files.h"
#include "core/NameMap.h"
#include "core/TestReset.h"

namespace eng {

/// The parsed contents of a scene file, read once. The null value when it is missing or malformed.
inline const Value& sceneDocument(std::string_view file) {
    static NameMap<Value> documents;
    static const ResetStep forgettable([] { documents.clear(); });
    return cached(documents, file, [file] { return files::readJson(file); });
}

}  // namespace eng
