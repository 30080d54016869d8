#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>

#include "core/Log.h"
#include "core/UserDefaults.h"
#include "extension/advance/UserRecord.h"
#include "extension/io/IOHelper.h"
#include "extension/io/RecordStore.h"
#include "extension/utils/base64.h"
#include "state/DataEncryption.h"
#include "state/VQRMS.h"
#include "tests/support/ScratchTest.h"

namespace {

using testing::ElementsAre;

using StorageTest = ScratchTest;

// Every name in a folder, in order.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST_F(StorageTest, Base64PadsAndStopsAtTheFirstForeignCharacter) {
    for (const auto& [bytes, text] :
         {std::pair("", ""), {"0", "MA=="}, {"20", "MjA="}, {"\xfb\xff\xfe!", "+//+IQ=="}}) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    EXPECT_EQ(base64_decode("MTIzN DU2"), "123");
}

TEST_F(StorageTest, Sha1GivesTheStandardsDigests) {
    const auto hexOf = [](std::string_view head, std::string_view tail) {
        SHA1 sha1;
        sha1.addBytes(head);
        sha1.addBytes(tail);
        std::string hex;
        for (const int byte : sha1.getDigest()) hex += eng::format("%02x", byte);
        return hex;
    };
    EXPECT_EQ(hexOf("", ""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(hexOf("abcdbcdecdefdefgefghfghighij", "hijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST_F(StorageTest, FieldsPastTheEndReadAsNothing) {
    EXPECT_FALSE(RecordStore::isExis("short"));
    putFile(savePath("short_db"), intBytes({-4, 1'000'000'000}) + "abc");
    const UniqueFile file = RecordStore::openRecordStore("short", RMS_Operator::Read);
    EXPECT_EQ(IOHelper::readUTF8String(file.get()), "");
    EXPECT_EQ(IOHelper::readUTF8String(file.get()), "abc");
    EXPECT_EQ(IOHelper::readInt(file.get()), 0);
    EXPECT_FALSE(IOHelper::readBool(file.get()));
}

// A save of several records that a stop cut short, after it had listed them as due.
TEST_F(StorageTest, AnInterruptedSaveIsFinishedWithinTheSaveFolder) {
    std::filesystem::create_directory(savePath("sub"));
    for (const auto& [file, bytes] : {std::pair("a_db", "old a"),
                                      {"a_db.tmp", "new a"},
                                      {"b_db", "new b"},
                                      {"sub/c_db.tmp", "elsewhere"},
                                      {"d_db.tmp", "unlisted"}}) {
        putFile(savePath(file), bytes);
    }
    putFile(savePath("records.commit"), "a_db\nb_db\nsub/c_db\n");
    std::string log;
    eng::setLogListener([&](std::string_view line) { log += line; });
    RecordStore::finishInterruptedSave(RecordStore::readList(), nullptr);
    eng::setLogListener({});

    EXPECT_EQ(bytesOfFile(savePath("a_db")), "new a");
    EXPECT_EQ(bytesOfFile(savePath("b_db")), "new b");
    EXPECT_FALSE(std::filesystem::exists(savePath("a_db.tmp")));
    EXPECT_FALSE(std::filesystem::exists(savePath("records.commit")));
    EXPECT_FALSE(std::filesystem::exists(savePath("sub/c_db")));
    EXPECT_FALSE(std::filesystem::exists(savePath("d_db")));
    EXPECT_THAT(log, testing::HasSubstr("records.commit: a line names no record"));

    // Without the list the records stand as they are.
    RecordStore::finishInterruptedSave(RecordStore::readList(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(savePath("d_db")));
}

TEST_F(StorageTest, TheUserRecordNoticesAChangedValue) {
    EXPECT_TRUE(UserRecord::shared()->isFirstPlay());
    UserRecord::shared()->saveInt("score", 7);
    UserRecord::shared()->saveIntegerArray("guns", {3, -1});
    UserRecord::shared()->saveStringArray("none", {});
    UserRecord::shared()->generateCRC();
    EXPECT_EQ(eng::defaults::get("none").asString(), base64_encode("null"));

    const auto loadsIntact = [] {
        UserRecord::purge();
        int score = 0;
        std::vector<int> guns = {9};
        std::vector<std::string> none = {"x"};
        UserRecord::shared()->loadInt("score", score);
        UserRecord::shared()->loadIntegerArray("guns", guns);
        UserRecord::shared()->loadStringArray("none", none);
        EXPECT_THAT(guns, ElementsAre(3, -1));
        EXPECT_TRUE(none.empty());
        return UserRecord::shared()->checkCRC();
    };
    EXPECT_TRUE(loadsIntact());
    EXPECT_FALSE(UserRecord::shared()->isFirstPlay());
    eng::defaults::set("score", 8);
    EXPECT_FALSE(loadsIntact());
}

TEST_F(StorageTest, TheOlderStoreAndTheResourceCopyWriteToTheSaveFolder) {
    EXPECT_FALSE(VQRMS("old", true).isExist());
    VQRMS store("old", false);
    store.writeInt(-1);
    store.writeUTF("hi");
    store.close();
    EXPECT_EQ(bytesOfFile(savePath("old")), intBytes({-1}) + textBytes("hi"));

    DataEncryption().decodeData();
    EXPECT_EQ(bytesOfFile(savePath("res")), "Quorvatide\n");
}

// Each start that finds damage sets a file aside; only the newest three of each kind stay.
TEST_F(StorageTest, OnlyTheNewestThreeOfASetAsideKindAreKept) {
    testing::internal::CaptureStderr();
    for (int round = 1; round <= 5; ++round) {
        if (round == 2) {
            std::filesystem::create_directories(savePath("a_db/inside"));
            putFile(savePath("a_db/inside/file"), "in a folder");
        } else {
            putFile(savePath("a_db"), "round " + std::to_string(round));
        }
        ASSERT_TRUE(eng::files::setAside("a_db", "damaged", "it is spoilt"));
        putFile(savePath("a_db"), "replaced " + std::to_string(round));
        ASSERT_TRUE(eng::files::setAside("a_db", "replaced", "another takes its place"));
    }
    putFile(savePath("a_db.damaged"), "no number");
    putFile(savePath("a_db.damaged1x"), "not one of them");
    putFile(savePath("a_db"), "round 6");
    ASSERT_TRUE(eng::files::setAside("a_db", "damaged", "it is spoilt"));
    const std::string log = testing::internal::GetCapturedStderr();
    // Each that goes may be the only copy of something, and is named.
    for (const char* removed :
         {"a_db.damaged1", "a_db.damaged2", "a_db.damaged3", "a_db.replaced1", "a_db.replaced2"})
        EXPECT_THAT(log, testing::HasSubstr(savePath(removed) + ": removed, as only the newest 3"))
            << removed;

    const std::vector<std::string> names = namesIn(savePath(""));
    EXPECT_THAT(names, ElementsAre("a_db.damaged", "a_db.damaged1x", "a_db.damaged4", "a_db.damaged5",
                                   "a_db.damaged6", "a_db.replaced3", "a_db.replaced4", "a_db.replaced5"));
    EXPECT_EQ(bytesOfFile(savePath("a_db.damaged6")), "round 6");
    EXPECT_EQ(bytesOfFile(savePath("a_db.replaced3")), "replaced 3");
}

// A folder that cannot be listed, as one that may only be searched or one out of descriptors, hides what was
// set aside before: none of that is ever written over, and none is removed unseen.
TEST_F(StorageTest, ASetAsideFileIsNeverWrittenOverWhenTheFolderCannotBeListed) {
    putFile(savePath("a_db.damaged1"), "set aside before");
    putFile(savePath("a_db.damaged2"), "and again");
    putFile(savePath("a_db"), "spoilt now");
    eng::files::injectFaultsForTests([](std::string_view call, std::string_view file) {
        return call == "open" && file == "." ? EMFILE : 0;
    });
    testing::internal::CaptureStderr();
    EXPECT_TRUE(eng::files::setAside("a_db", "damaged", "it is spoilt"));
    testing::internal::GetCapturedStderr();
    eng::files::injectFaultsForTests({});
    EXPECT_FALSE(std::filesystem::exists(savePath("a_db")));
    EXPECT_EQ(bytesOfFile(savePath("a_db.damaged1")), "set aside before");
    EXPECT_EQ(bytesOfFile(savePath("a_db.damaged2")), "and again");
    EXPECT_EQ(bytesOfFile(savePath("a_db.damaged3")), "spoilt now");
}

// One system call of a save fails. The player hears the first reason, whatever the calls after it did to
// errno, and whether the save is listed as due, which the next start finishes.
TEST_F(StorageTest, AFailedSaveNamesTheFirstReasonAndWhetherItIsDue) {
    struct Fault {
        const char* call;
        const char* file;
        int error;
    };
    struct Case {
        std::vector<Fault> faults;
        const char* told;
        bool due;
    };
    const Case cases[] = {
        {{{"write", "b_db.tmp", ENOSPC}, {"close", "b_db.tmp", EIO}},
         "b_db: cannot write: No space left on device",
         false},
        {{{"sync", "a_db.tmp", EIO}}, "a_db: cannot write: Input/output error", false},
        {{{"rename", "records.commit.tmp", EDQUOT}},
         "records.commit: cannot write: Disk quota exceeded",
         false},
        {{{"rename", "b_db.tmp", EIO}}, "b_db: cannot be replaced: Input/output error", true},
        {{{"rename", "b_db.tmp", EISDIR}, {"rename", "b_db", EPERM}},
         "b_db: cannot be replaced: Operation not permitted",
         true},
        {{{"unlink", "records.commit", EROFS}},
         "records.commit: cannot be removed: Read-only file system",
         true},
        // The list is in place, but perhaps not on the disk: the folder is what failed.
        {{{"sync", ".", EIO}}, ": cannot be synced: Input/output error", true},
    };
    const auto record = [](const char* name, const char* bytes) {
        return RecordStore::Entry{name, [bytes](FILE* file) { std::fputs(bytes, file); }};
    };
    const RecordStore::Entry oldPair[] = {record("a", "old a"), record("b", "old b")};
    const RecordStore::Entry newPair[] = {record("a", "new a"), record("b", "new b")};
    int told = 0;
    RecordStore::onSaveFailing([&] { ++told; });
    testing::internal::CaptureStderr();
    for (const auto& [faults, reason, due] : cases) {
        eng::files::injectFaultsForTests({});
        ASSERT_TRUE(RecordStore::saveTogether(oldPair)) << reason;
        told = 0;
        // The folder's sync fails only after the list is renamed into place, its second in a save.
        eng::files::injectFaultsForTests(
            [faults, syncs = 0](std::string_view call, std::string_view file) mutable {
                if (call == "sync" && file == "." && ++syncs != 2) return 0;
                for (const Fault& fault : faults)
                    if (call == fault.call && file == fault.file) return fault.error;
                return 0;
            });
        EXPECT_FALSE(RecordStore::saveTogether(newPair)) << reason;
        EXPECT_EQ(told, 1) << reason;
        EXPECT_EQ(RecordStore::lastFailure(),
                  reason[0] == ':' ? savePath("").append(reason) : savePath(reason))
            << reason;
        EXPECT_EQ(RecordStore::lastFailureIsDue(), due) << reason;

        eng::files::injectFaultsForTests({});
        EXPECT_TRUE(RecordStore::finishInterruptedSave(RecordStore::readList(), nullptr)) << reason;
        EXPECT_EQ(bytesOfFile(savePath("a_db")) + bytesOfFile(savePath("b_db")),
                  due ? "new anew b" : "old aold b")
            << reason;
        for (const auto& entry : std::filesystem::directory_iterator(savePath(""))) {
            if (entry.path().filename().string().find(".replaced") != std::string::npos)
                std::filesystem::remove(entry.path());
        }
    }
    testing::internal::GetCapturedStderr();
}

// A temporary file that something takes away between its write and its rename fails the save: only a start
// that finishes a save cut short may take a missing one for a rename made before.
TEST_F(StorageTest, ASaveWhoseTemporaryFileIsGoneBeforeItsRenameFails) {
    const auto record = [](const char* name, const char* bytes) {
        return RecordStore::Entry{name, [bytes](FILE* file) { std::fputs(bytes, file); }};
    };
    const RecordStore::Entry pair[] = {record("a", "new a"), record("b", "new b")};
    for (const auto& [records, moment] :
         {std::pair(std::span<const RecordStore::Entry>(pair).first(1), "written"),
          std::pair(std::span<const RecordStore::Entry>(pair), "listed")}) {
        putFile(savePath("a_db"), "old a");
        RecordStore::s_probe = [&](std::string_view now) {
            if (now == moment) std::filesystem::remove(savePath("a_db.tmp"));
        };
        testing::internal::CaptureStderr();
        EXPECT_FALSE(RecordStore::saveTogether(records)) << moment;
        testing::internal::GetCapturedStderr();
        RecordStore::s_probe = {};
        EXPECT_EQ(RecordStore::lastFailure(), savePath("a_db") +
                                                  ": cannot be replaced: " + savePath("a_db.tmp") +
                                                  ", written a moment before, "
                                                  "is gone")
            << moment;
        EXPECT_EQ(bytesOfFile(savePath("a_db")), "old a") << moment;
        std::filesystem::remove(savePath("records.commit"));
    }
}

// A file at a temporary file's name that a save cannot set aside stops the save before it writes there, and
// is left where it lies: the save removes only the temporary files that it wrote itself.
TEST_F(StorageTest, AFileThatASaveCannotSetAsideStaysWhereItLies) {
    const auto record = [](const char* name, const char* bytes) {
        return RecordStore::Entry{name, [bytes](FILE* file) { std::fputs(bytes, file); }};
    };
    const RecordStore::Entry pair[] = {record("a", "new a"), record("b", "new b")};
    putFile(savePath("b_db.tmp"), "planted");
    eng::files::injectFaultsForTests([](std::string_view call, std::string_view file) {
        return call == "rename" && file == "b_db.tmp" ? EIO : 0;
    });
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RecordStore::saveTogether(pair));
    testing::internal::GetCapturedStderr();
    eng::files::injectFaultsForTests({});
    EXPECT_THAT(namesIn(savePath("")), ElementsAre("b_db.tmp"));
    EXPECT_EQ(bytesOfFile(savePath("b_db.tmp")), "planted");
}

// Set-aside files are counted however many digits their numbers have, so the newest are kept and the
// next number is one more than the last.
TEST_F(StorageTest, ASetAsideNumberedWithManyDigitsIsCountedOn) {
    for (const char* number : {"999999999", "9999999999", "99999999999999999999999"})
        putFile(savePath(std::string("a_db.damaged") + number), number);
    putFile(savePath("a_db"), "spoilt");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(eng::files::setAside("a_db", "damaged", "it is spoilt"));
    testing::internal::GetCapturedStderr();
    const std::vector<std::string> names = namesIn(savePath(""));
    EXPECT_THAT(names, ElementsAre("a_db.damaged100000000000000000000000", "a_db.damaged9999999999",
                                   "a_db.damaged99999999999999999999999"));
    EXPECT_EQ(bytesOfFile(savePath("a_db.damaged100000000000000000000000")), "spoilt");
}

}  // namespace
