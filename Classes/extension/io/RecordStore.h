#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Files.h"
#include "extension/io/UniqueFile.h"

enum class RMS_Operator : int { Read = 0, Write = 1 };

using RecordFile = UniqueFile;

// What a start found of a record, in the words that the code, the log and the notes use for it:
// - sound: the bytes are what the game writes of the values that they hold; they load as they are;
// - mended: they hold a value that the game never writes, which loads only once it is put in its range; the
//   record plays so, and the next save writes it in the game's own form;
// - damaged: they cannot be read as a record at all (cut short, longer than its fields, no record that the
//   game wrote), or what lies at the name is no file; nothing of it loads;
// - unreadable: the system cannot read it now, which says nothing of it; the start is refused;
// - missing.
// What a start or a write keeps aside lies beside the file, "<file>.<kind><n>": "damaged", the bytes of a
// file that was not sound, as found; "replaced", a sound one that the last good pair or a due save took the
// place of; "unfinished", a temporary file that no finished save made due, or a file at a name that the game
// writes anew.
enum class RecordState { Missing, Sound, Mended, Damaged, Unreadable };

// What a record's bytes are found to be.
struct RecordCheck {
    std::string problem;               // why they are damaged; empty when they can be loaded
    std::vector<std::string> repairs;  // the values that are mended, each with its offset

    // The record is the game's own form: loading it and writing it again gives its bytes back.
    bool sound() const { return problem.empty() && repairs.empty(); }
    bool mended() const { return problem.empty() && !repairs.empty(); }
    // Why the bytes are not to be kept as they are: the problem, or the first mend.
    const std::string& flaw() const {
        return problem.empty() && !repairs.empty() ? repairs.front() : problem;
    }
};

// Save records on disk: the file "<name>_db" in the writable folder, and the save of several as one step.
// A start reads them through RecordPair::load (state/RecordPair.h), the one way in which records are loaded,
// and the game saves them through records::save (state/SaveRecords.h).
class RecordStore {
public:
    using Fields = std::function<void(FILE*)>;

    // No record that the game writes comes near this; a file that holds more was not written by it.
    static constexpr std::size_t kMostBytes = 1 << 16;

    // The full path, for messages, and the file's name in the save folder.
    static std::string pathOf(const std::string& name);
    static std::string fileOf(const std::string& name);
    static bool isExis(const std::string& name);
    // Whether a name is a record's file ("<name>_db", of letters, digits and underscores), and whether it is
    // a file that holds a save: a record's, or the list of a save that is due.
    static bool isRecordFile(std::string_view file);
    static bool isSaveFile(std::string_view file);

    // Opens the file itself, only when it is a regular file; for writing, a new one takes its place. Null
    // when it cannot be opened.
    static RecordFile openRecordStore(const std::string& name, RMS_Operator op);

    struct Entry {
        std::string name;
        Fields write;
    };

    // Replaces the record in one step: whatever goes wrong, the file is either the old record or the new.
    static bool save(const std::string& name, const Fields& write);
    // Replaces the records as one step. Each goes to a synced temporary file first; once all of them are
    // there, the list "records.commit" marks them as due and they are renamed. A kill before the list leaves
    // every old record, and one after it is finished by the next start. A list that an earlier save left is
    // finished first, and while it cannot be, nothing is written.
    static bool saveTogether(std::span<const Entry> records);
    // What a start did of a save that a stop cut short, and what it could not finish.
    struct Finishing {
        std::vector<std::string> placed;    // the records whose temporary file it has put in their place
        std::vector<std::string> stillDue;  // the records whose temporary files hold the save
        std::string unreadable;             // why the list cannot be read, when it is there
    };
    // At launch, before any record is loaded: renames what an interrupted save left due, by its list as the
    // start read it (readList), so that no second read of it can fail after the first went well. False when
    // the list stays, because it cannot be read, a record could not be put in place or the list not removed;
    // `done` then says which, and the player is told that progress cannot be saved.
    static bool finishInterruptedSave(const eng::files::SavedFile& list, Finishing* done);
    // The list of a save that is due, as a file of the save folder.
    static eng::files::SavedFile readList();
    static constexpr const char* kCommitList = "records.commit";

    // Called at each moment of a save that a kill may fall into, by name. Tests stop the game there.
    static inline std::function<void(std::string_view moment)> s_probe;

    // An entry that writes bytes read and checked before.
    static Entry entryOf(const std::string& name, std::string bytes);

    // What `write` writes, in memory; nothing when a field could not be written.
    static std::optional<std::string> bytesOf(const Fields& write);

    // The whole file, as a file of the save folder: anything but a regular one of at most kMostBytes is
    // refused.
    static eng::files::SavedFile read(const std::string& name);
    // The same of the temporary file that an unfinished save left due.
    static eng::files::SavedFile readDue(const std::string& name);

    // Moves a record that is not to be believed out of the way, as "<name>_db.<kind><n>", and logs why, so
    // that the next save does not destroy it. `why` holds no raw bytes of the file. Until it is done, the
    // name is not to be written over.
    [[nodiscard]] static eng::files::Done setAside(const std::string& name, std::string_view kind,
                                                   std::string_view why);

    // Called at the first failed save after one that succeeded, or since the start.
    static void onSaveFailing(std::function<void()> handler);
    // Why the last save failed, with the file: "<folder>/quorvatide_db: cannot write: No space left on
    // device". Empty when it succeeded.
    static const std::string& lastFailure();
    // Whether the last failed save is listed as due, so that the next start that can finish it does.
    static bool lastFailureIsDue();
};
