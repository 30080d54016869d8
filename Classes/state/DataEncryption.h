#pragma once

#include <string>

// Copies packaged resources to the writable folder. Despite its name it encrypts nothing.
class DataEncryption {
public:
    void decodeData() { copyData("res"); }
    // A source that cannot be read gives an empty copy; a copy that cannot be made is skipped.
    void copyData(const std::string& name);
    // The copies are kept.
    void deleteData() {}
};
