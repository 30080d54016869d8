#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "extension/io/IOHelper.h"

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

class RecordReader {
public:
    explicit RecordReader(FILE* file) : m_file(file) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }
    void boolAsInt(bool& flag) { flag = IOHelper::readInt(m_file) == 1; }

private:
    void read(bool& flag) { flag = IOHelper::readBool(m_file); }
    void read(std::string& text) { text = IOHelper::readUTF8String(m_file); }

    template <class T>
    void read(std::vector<T>& list) {
        list.clear();
        const int count = IOHelper::readInt(m_file);
        for (int i = 0; i < count && !std::feof(m_file) && !std::ferror(m_file); ++i)
            read(list.emplace_back());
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
};

// Puts a loaded value that lies outside [low, high] back to its start value; arrays element by element.
template <class T, class Bound>
void keepInRange(T& value, const T& start, Bound low, Bound high) {
    if constexpr (std::is_scalar_v<T>) {
        if (value < low || value > high) value = start;
    } else {
        for (size_t i = 0; i < std::size(value); ++i) keepInRange(value[i], start[i], low, high);
    }
}
