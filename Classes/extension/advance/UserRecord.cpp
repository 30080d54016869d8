/*
 * Each save and load, besides going to the user defaults, appends the value's text to m_sCache;
 * generateCRC stores the SHA-1 digest of that text and checkCRC compares it with a fresh one. The
 * digest depends on the order of the calls and on everything appended since the last clearCache. A
 * saving pass and a loading pass therefore have to start from an empty text and visit the same
 * values in the same order.
 */
#include "extension/advance/UserRecord.h"

#include "core/Log.h"
#include "core/UserDefaults.h"
#include "extension/utils/GameResetStep.h"
#include "extension/utils/Tools.h"
#include "extension/utils/base64.h"

namespace {
constexpr const char* kFirstPlayKey = "FirstPlay";
constexpr const char* kDigestKey = "crc";
constexpr const char* kEmptyArray = "null";

const char* textOf(bool value) {
    return value ? "true" : "false";
}
}  // namespace

std::unique_ptr<UserRecord> UserRecord::m_pSingle;

namespace {
const GameResetStep forget([] { UserRecord::purge(); });
}  // namespace

UserRecord* UserRecord::shared() {
    if (!m_pSingle) {
        m_pSingle = std::make_unique<UserRecord>();
        m_pSingle->init();
    }
    return m_pSingle.get();
}

void UserRecord::purge() {
    // Pointers from shared() are invalid after this. The next shared() call starts with an empty
    // text and reads the first-play flag again.
    m_pSingle.reset();
}

void UserRecord::init() {
    // A store without the key counts as a first play. The stored flag then turns false at once,
    // while isFirstPlay stays true for as long as this object lives.
    m_bIsFirstPlay = eng::defaults::get(kFirstPlayKey, true).asBool();
    if (!m_bIsFirstPlay) return;
    eng::defaults::set(kFirstPlayKey, false);
    over();
}

void UserRecord::saveInt(const std::string& key, int value) {
    eng::defaults::set(key, value);
    m_sCache += std::to_string(value);
}

void UserRecord::loadInt(const std::string& key, int& value) {
    value = eng::defaults::get(key).asInt();
    m_sCache += std::to_string(value);
}

void UserRecord::saveFloat(const std::string& key, float value) {
    eng::defaults::set(key, value);
    m_sCache += eng::format("%f", value);
}

void UserRecord::saveBool(const std::string& key, bool value) {
    eng::defaults::set(key, value);
    m_sCache += textOf(value);
}

void UserRecord::loadBool(const std::string& key, bool& value) {
    value = eng::defaults::get(key).asBool();
    m_sCache += textOf(value);
}

void UserRecord::saveIntegerArray(const std::string& key, const std::vector<int>& array) {
    std::vector<std::string> texts;
    for (const int value : array) texts.push_back(std::to_string(value));
    saveStringArray(key, texts);
}

void UserRecord::loadIntegerArray(const std::string& key, std::vector<int>& array) {
    std::vector<std::string> texts;
    loadStringArray(key, texts);
    array.clear();
    for (const std::string& text : texts) array.push_back(Tools::str2num(text));
}

void UserRecord::saveStringArray(const std::string& key, const std::vector<std::string>& array) {
    // Each element ends with a comma, so {3, 7} becomes "3,7,". An empty array becomes "null"
    // without a comma, which loading drops as the text after the last comma.
    std::string joined = array.empty() ? kEmptyArray : "";
    for (const std::string& text : array) joined += text + ",";
    eng::defaults::set(key, base64_encode(joined));
    // The plain text is appended, not its base64 form; loadStringArray does the same, so both
    // passes digest equal text.
    m_sCache += joined;
}

void UserRecord::loadStringArray(const std::string& key, std::vector<std::string>& array) {
    const std::string joined = base64_decode(eng::defaults::get(key).asString());
    array = Tools::split(joined, ",");
    array.pop_back();  // what follows the last comma is no element
    m_sCache += joined;
}

void UserRecord::generateCRC() {
    eng::defaults::set(kDigestKey, digestOfCache());
}

bool UserRecord::checkCRC() const {
    return eng::defaults::get(kDigestKey).asString() == digestOfCache();
}

bool UserRecord::over() {
    return eng::defaults::flush();
}

std::string UserRecord::digestOfCache() const {
    SHA1 sha1;
    sha1.addBytes(m_sCache);
    return getDigestString(sha1.getDigest());
}

std::string UserRecord::getDigestString(const SHA1::Digest& digest) {
    std::string text;
    // Decimal numbers without padding or separators: 7 followed by 12 gives "712", so the length
    // varies.
    for (const int byte : digest) text += std::to_string(byte);
    return text;
}
