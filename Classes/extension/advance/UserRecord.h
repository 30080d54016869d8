#pragma once

#include <memory>
#include <string>
#include <vector>

#include "extension/utils/sha1.h"

// Saves and loads values under keys in the user defaults, and keeps a running text of them. Saving in a fixed
// order and storing that text's digest lets the next start, loading in the same order, notice a changed
// value.
// Nothing in the game calls checkCRC, generateCRC, loadBool, loadInt, loadIntegerArray, saveBool, saveFloat,
// saveInt, saveIntegerArray and shared; only they call digestOfCache, getDigestString, init, loadStringArray,
// over and saveStringArray.
class UserRecord {
public:
    static UserRecord* shared();
    static void purge();

    bool isFirstPlay() const { return m_bIsFirstPlay; }

    void saveInt(const std::string& key, int value);
    void loadInt(const std::string& key, int& value);
    void saveFloat(const std::string& key, float value);
    void saveBool(const std::string& key, bool value);
    void loadBool(const std::string& key, bool& value);
    void saveIntegerArray(const std::string& key, const std::vector<int>& array);
    void loadIntegerArray(const std::string& key, std::vector<int>& array);
    // The texts must hold no comma.
    void saveStringArray(const std::string& key, const std::vector<std::string>& array);
    void loadStringArray(const std::string& key, std::vector<std::string>& array);

    void clearCache() { m_sCache.clear(); }
    void generateCRC();
    bool checkCRC() const;
    // Writes the store; false when that failed.
    bool over();

    static std::string getDigestString(const SHA1::Digest& digest);

private:
    void init();
    std::string digestOfCache() const;

    static std::unique_ptr<UserRecord> m_pSingle;

    bool m_bIsFirstPlay = false;
    std::string m_sCache;
};
