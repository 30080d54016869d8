#pragma once

#include <functional>
#include <string>

#include "extension/io/UniqueFile.h"

enum class RMS_Operator : int { Read = 0, Write = 1 };

using RecordFile = UniqueFile;

// Save records on disk: the file "<name>_db" in the writable folder.
class RecordStore {
public:
    using Fields = std::function<void(FILE*)>;

    static std::string pathOf(const std::string& name);
    static bool isExis(const std::string& name);

    // Opens the file itself; for writing, that empties it. Null when it cannot be opened.
    static RecordFile openRecordStore(const std::string& name, RMS_Operator op);

    // Replaces the record in one step: whatever goes wrong, the file is either the old record or the new.
    static bool save(const std::string& name, const Fields& write);

    // False when the record is missing or ends before `read` does. A short file is set aside as
    // "<name>_db.damaged<n>", so that the next save does not destroy what is left of it.
    static bool load(const std::string& name, const Fields& read);
};
