#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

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

    struct Entry {
        std::string name;
        Fields write;
    };

    // Replaces the record in one step: whatever goes wrong, the file is either the old record or the new.
    static bool save(const std::string& name, const Fields& write);
    // Replaces the records as one step. Each goes to a synced temporary file first; once all of them are
    // there, the list "records.commit" marks them as due and they are renamed. A kill before the list leaves
    // every old record, and one after it is finished by the next start.
    static bool saveTogether(std::span<const Entry> records);
    // At launch, before any record is read: renames what an interrupted save left due.
    static void finishInterruptedSave();

    // Called at each moment of a save that a kill may fall into, by name. Tests stop the game there.
    static inline std::function<void(std::string_view moment)> s_probe;

    // False when the record is missing or ends before `read` does. A short file is set aside as
    // "<name>_db.damaged<n>", so that the next save does not destroy what is left of it.
    static bool load(const std::string& name, const Fields& read);
};
