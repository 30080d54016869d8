#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// The field encodings of save records and binary animation files: little-endian ints, one-byte bools and
// length-prefixed texts. Past the end of a file every field reads as zero or empty; feof and ferror tell
// afterwards whether that happened or a write failed.
// Nothing in the game calls copyData2WriteablePath and readBool.
class IOHelper {
public:
    static void writeInt(FILE* file, int value);
    static void writeBool(FILE* file, bool value);
    static void writeUTF8String(FILE* file, std::string_view text);

    static int readInt(FILE* file);
    static bool readBool(FILE* file);
    static std::string readUTF8String(FILE* file);

    // Copies a packaged file to the writable folder, under its path with "_" for "/". Returns the copy's
    // path, or an empty text when no whole copy could be made.
    static std::string copyData2WriteablePath(const std::string& path);
    // Copies a packaged file so and reads the copy back, as a file of the save folder that anything may have
    // taken the place of; the packaged bytes when the copy cannot be made or read. Nothing when the packaged
    // file cannot be read, and then `unread`, where given, says why (eng::files::read). The copy is removed
    // once read, so that no copy ever takes the room of a save.
    static std::optional<std::string> readThroughCopy(const std::string& path, std::string* unread = nullptr);
    // Removes the copies of the packaged ".dat" files of a folder that earlier runs left in the save folder:
    // the regular files under those copies' names that hold the packaged bytes, or the start of them. Any
    // other regular file there is set aside, told; what is not a file is left to the write that next makes
    // a copy there, which sets it aside.
    static void removeLeftCopies(std::string_view folder);

    // Writes a new file of the save folder; whatever lay at the name is set aside first. False unless every
    // byte was written.
    static bool writeWholeFile(const std::string& name, std::string_view bytes);
};
