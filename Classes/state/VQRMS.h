#pragma once

#include <cstdio>
#include <string>

// The older record store: one file of ints and texts in the app's private folder, shared by all instances.
// Nothing in the game uses this class.
class VQRMS {
public:
    // Makes the file the current one. A file that was open stays open.
    VQRMS(const std::string& name, bool forReading) {
        curFile = forReading ? readFile(name) : saveFile(name);
    }

    static std::string getFilePath(const std::string& name);
    static FILE* saveFile(const std::string& name);
    static FILE* readFile(const std::string& name);

    bool isExist() const { return curFile != nullptr; }
    void close();

    // Past the end of the file an int reads as 0 and a text as what is left of it.
    void writeInt(int value);
    int readInt();
    void writeUTF(const std::string& text);
    std::string readUTF();

    static inline FILE* curFile = nullptr;
};
