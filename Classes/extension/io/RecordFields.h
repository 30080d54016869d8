#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Log.h"
#include "extension/io/IOHelper.h"
#include "extension/io/UniqueFile.h"

// A record's layout is one function that hands its fields, in file order, to a RecordWriter or a
// RecordReader, so that the two directions cannot disagree. Enums are stored as ints and arrays element by
// element; a vector is a count and its elements.

class RecordWriter {
public:
    explicit RecordWriter(FILE* file) : m_file(file) {}

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (write(fields), ...);
    }
    void boolAsInt(bool flag) { IOHelper::writeInt(m_file, flag ? 1 : 0); }

private:
    void write(bool flag) { IOHelper::writeBool(m_file, flag); }
    void write(const std::string& text) { IOHelper::writeUTF8String(m_file, text); }

    template <class T>
    void write(const std::vector<T>& list) {
        write(static_cast<int>(list.size()));
        write(std::span(list));
    }

    template <class T>
    void write(const T& field) {
        if constexpr (std::is_scalar_v<T>) {
            IOHelper::writeInt(m_file, static_cast<int>(field));
        } else {
            for (const auto& element : field) write(element);
        }
    }

    FILE* m_file;
};

// Reads a record of a known size. Whatever the game never writes (a flag byte other than 0 or 1, a length
// or count beyond the bytes that are left) is noted as the record's problem, and reading goes on safely.
class RecordReader {
public:
    RecordReader(FILE* file, size_t size) : m_file(file), m_size(size) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }
    void boolAsInt(bool& flag) {
        const long at = offset();
        const int value = IOHelper::readInt(m_file);
        if (value != 0 && value != 1)
            note(eng::format("byte %ld: a flag stored as %d, not as 0 or 1", at, value));
        flag = value == 1;
    }

    /// The first problem found, or empty.
    const std::string& problem() const { return m_problem; }

private:
    long offset() const { return std::ftell(m_file); }
    long bytesLeft() const { return static_cast<long>(m_size) - offset(); }
    void note(std::string problem) {
        if (m_problem.empty()) m_problem = std::move(problem);
    }
    /// A stored length or count, which must fit in what is left of the file.
    int readSize(const char* what, int bytesEach) {
        const long at = offset();
        const int size = IOHelper::readInt(m_file);
        if (size < 0 || static_cast<long long>(size) * bytesEach > bytesLeft()) {
            if (!std::feof(m_file))
                note(eng::format("byte %ld: %s of %d, with %ld bytes left", at, what, size, bytesLeft()));
            return 0;
        }
        return size;
    }

    void read(bool& flag) {
        const long at = offset();
        const int byte = std::fgetc(m_file);
        if (byte > 1)
            note(eng::format("byte %ld: a flag of 0x%02x, not 0 or 1", at, static_cast<unsigned>(byte)));
        flag = byte != EOF && byte != 0;
    }
    void read(std::string& text) {
        const int length = readSize("a text length", 1);
        text.assign(static_cast<size_t>(length), '\0');
        if (length > 0) text.resize(std::fread(text.data(), 1, text.size(), m_file));
    }

    template <class T>
    void read(std::vector<T>& list) {
        list.clear();
        const int count = readSize("a count", sizeof(int));
        for (int i = 0; i < count; ++i) read(list.emplace_back());
    }

    template <class T>
    void read(T& field) {
        if constexpr (std::is_scalar_v<T>) {
            field = static_cast<T>(IOHelper::readInt(m_file));
        } else {
            for (auto& element : field) read(element);
        }
    }

    FILE* m_file;
    size_t m_size;
    std::string m_problem;
};

/// Reads a whole record from its bytes through `layout(reader)`. Gives what is wrong with the bytes: a
/// problem that the reader noted, an early end or bytes after the last field; empty when nothing is.
template <class Layout>
std::string readRecord(std::string_view bytes, Layout&& layout) {
    if (bytes.empty()) return "the file is empty";
    std::string buffer(bytes);
    const UniqueFile file(fmemopen(buffer.data(), buffer.size(), "rb"));
    if (!file) return "it cannot be read in memory";
    RecordReader reader(file.get(), buffer.size());
    layout(reader);
    if (!reader.problem().empty()) return reader.problem();
    if (std::feof(file.get()))
        return eng::format("it ends after %zu bytes, before its last field", bytes.size());
    const long end = std::ftell(file.get());
    if (end < static_cast<long>(bytes.size()))
        return eng::format("%ld bytes follow its last field, which ends at byte %ld",
                           static_cast<long>(bytes.size()) - end, end);
    return {};
}

/// Names the first loaded value that the game never writes.
class FieldCheck {
public:
    /// Every element of an array, or the one value, lies in [low, high].
    template <class T, class Bound>
    void inRange(std::string_view field, const T& value, Bound low, Bound high) {
        if constexpr (std::is_scalar_v<T>) {
            const auto number = static_cast<long long>(value);
            if (number < static_cast<long long>(low) || number > static_cast<long long>(high)) {
                fail(eng::format("%.*s is %lld; the game writes %lld to %lld", static_cast<int>(field.size()),
                                 field.data(), number, static_cast<long long>(low),
                                 static_cast<long long>(high)));
            }
        } else {
            for (size_t i = 0; i < std::size(value) && ok(); ++i)
                inRange(std::string(field) + "[" + std::to_string(i) + "]", value[i], low, high);
        }
    }
    void require(bool holds, std::string_view field, std::string_view why) {
        if (!holds) fail(std::string(field) + " " + std::string(why));
    }

    bool ok() const { return m_problem.empty(); }
    const std::string& problem() const { return m_problem; }

private:
    void fail(std::string problem) {
        if (ok()) m_problem = std::move(problem);
    }

    std::string m_problem;
};
