#include <gmock/gmock.h>

#include <filesystem>

#include "core/Log.h"
#include "core/UserDefaults.h"
#include "extension/advance/UserRecord.h"
#include "extension/io/IOHelper.h"
#include "extension/io/RecordStore.h"
#include "extension/utils/base64.h"
#include "state/DataEncryption.h"
#include "state/VQRMS.h"
#include "support/ScratchTest.h"

namespace {

using testing::ElementsAre;

using StorageTest = ScratchTest;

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
    RecordStore::finishInterruptedSave();
    eng::setLogListener({});

    EXPECT_EQ(bytesOfFile(savePath("a_db")), "new a");
    EXPECT_EQ(bytesOfFile(savePath("b_db")), "new b");
    EXPECT_FALSE(std::filesystem::exists(savePath("a_db.tmp")));
    EXPECT_FALSE(std::filesystem::exists(savePath("records.commit")));
    EXPECT_FALSE(std::filesystem::exists(savePath("sub/c_db")));
    EXPECT_FALSE(std::filesystem::exists(savePath("d_db")));
    EXPECT_THAT(log, testing::HasSubstr("records.commit: a line names no record"));

    // Without the list the records stand as they are.
    RecordStore::finishInterruptedSave();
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

}  // namespace
