#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Log.h"
#include "extension/io/IOHelper.h"
#include "extension/io/RecordStore.h"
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

// What reading a record found.
struct RecordRead {
    /// Why the record cannot be read as a whole: it ends early, a length or count runs past its end, bytes
    /// follow its last field. Empty when it can.
    std::string problem;
    /// Fields that hold what the game never writes but reads all the same, each with its offset and what it
    /// was read as. The rest of the record stands.
    std::vector<std::string> repairs;
    /// The offset of each of them.
    std::vector<long> repairedAt;
    /// Where each number and text of the record begins, by the field it was read into.
    std::unordered_map<const void*, long> offsets;

    void repair(long at, const std::string& how) {
        repairs.push_back(eng::format("byte %ld: %s", at, how.c_str()));
        repairedAt.push_back(at);
    }
    /// Where the field read into `value` begins, or -1.
    long offsetOf(const void* value) const {
        const auto at = offsets.find(value);
        return at == offsets.end() ? -1L : at->second;
    }

    void logRepairs(const std::string& file) const {
        for (const std::string& repair : repairs) eng::logError("%s: %s", file.c_str(), repair.c_str());
    }
};

// Reads a record of a known size. A flag that is neither 0 nor 1 reads as false and a negative count as an
// empty list, as the game has always read them, and each is noted. A length or count beyond the bytes that
// are left is the record's problem, and reading goes on safely.
class RecordReader {
public:
    RecordReader(FILE* file, size_t size, RecordRead& found) : m_file(file), m_size(size), m_found(found) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }
    void boolAsInt(bool& flag) {
        const long at = offset();
        const int value = IOHelper::readInt(m_file);
        if (value != 0 && value != 1) repair(at, eng::format("a flag stored as %d, read as false", value));
        flag = value == 1;
    }

private:
    long offset() const { return std::ftell(m_file); }
    long bytesLeft() const { return static_cast<long>(m_size) - offset(); }
    void note(std::string problem) {
        if (m_found.problem.empty()) m_found.problem = std::move(problem);
    }
    void repair(long at, const std::string& how) { m_found.repair(at, how); }
    /// A stored length or count, which must fit in what is left of the file.
    int readSize(const char* what, int bytesEach) {
        const long at = offset();
        const int size = IOHelper::readInt(m_file);
        if (size < 0) {
            if (!std::feof(m_file)) repair(at, eng::format("%s of %d, read as none", what, size));
            return 0;
        }
        if (static_cast<long long>(size) * bytesEach > bytesLeft()) {
            if (!std::feof(m_file))
                note(eng::format("byte %ld: %s of %d, with %ld bytes left", at, what, size, bytesLeft()));
            return 0;
        }
        return size;
    }

    void read(bool& flag) {
        const long at = offset();
        const int byte = std::fgetc(m_file);
        if (byte > 1) repair(at, eng::format("a flag of 0x%02x, read as false", static_cast<unsigned>(byte)));
        flag = byte == 1;
    }
    void read(std::string& text) {
        const int length = readSize("a text length", 1);
        m_found.offsets[&text] = offset();  // where its characters begin
        text.assign(static_cast<size_t>(length), '\0');
        if (length > 0) text.resize(std::fread(text.data(), 1, text.size(), m_file));
    }

    template <class T>
    void read(std::vector<T>& list) {
        list.clear();
        const int count = readSize("a count", sizeof(int));
        list.reserve(static_cast<size_t>(count));  // the elements stay where their offsets were noted
        for (int i = 0; i < count; ++i) read(list.emplace_back());
    }

    template <class T>
    void read(T& field) {
        if constexpr (std::is_scalar_v<T>) {
            m_found.offsets[&field] = offset();
            field = static_cast<T>(IOHelper::readInt(m_file));
        } else {
            for (auto& element : field) read(element);
        }
    }

    FILE* m_file;
    size_t m_size;
    RecordRead& m_found;
};

/// Reads a whole record from its bytes through `layout(reader)`. Its problem is one that the reader noted, an
/// early end or bytes after the last field.
template <class Layout>
RecordRead readRecord(std::string_view bytes, Layout&& layout) {
    RecordRead found;
    if (bytes.empty()) {
        found.problem = "the file is empty";
        return found;
    }
    std::string buffer(bytes);
    const UniqueFile file(fmemopen(buffer.data(), buffer.size(), "rb"));
    if (!file) {
        found.problem = "it cannot be read in memory";
        return found;
    }
    RecordReader reader(file.get(), buffer.size(), found);
    layout(reader);
    if (!found.problem.empty()) return found;
    if (std::feof(file.get())) {
        found.problem = eng::format("it ends after %zu bytes, before its last field", bytes.size());
    } else if (const long end = std::ftell(file.get()); end < static_cast<long>(bytes.size())) {
        found.problem = eng::format("%ld bytes follow its last field, which ends at byte %ld",
                                    static_cast<long>(bytes.size()) - end, end);
    }
    return found;
}

/// Mends each loaded value that the game never writes: it is put in the range that the game writes, and
/// noted with its offset.
class FieldCheck {
public:
    /// `found`, from reading the values, is where each mend is noted.
    explicit FieldCheck(RecordRead& found) : m_found(found) {}

    /// A value, or every element of an array, that lies outside [low, high] is set to the nearer end, or to
    /// `none` when it is given: what the rest of the game looks up with it stays within its tables.
    template <class T, class Bound>
    void keepInRange(std::string_view field, T& value, Bound low, Bound high,
                     std::type_identity_t<std::optional<Bound>> none = {}) {
        if constexpr (std::is_scalar_v<T>) {
            if (within(value, low, high) || (none && number(value) == number(*none))) return;
            const T kept = static_cast<T>(none ? *none : number(value) < number(low) ? low : high);
            mend(&value,
                 eng::format("%s is %lld, kept at %lld, as the game writes %s", std::string(field).c_str(),
                             number(value), number(kept), range(low, high).c_str()));
            value = kept;
        } else {
            for (size_t i = 0; i < std::size(value); ++i)
                keepInRange(std::string(field) + "[" + std::to_string(i) + "]", value[i], low, high, none);
        }
    }
    /// Drops each element of a list that `holds` refuses.
    template <class T, class Holds>
    void keepOnly(std::string_view field, std::vector<T>& list, Holds&& holds, std::string_view kind) {
        for (const T& element : list) {
            if (!holds(element))
                mend(&element,
                     eng::format("%s holds %lld, which is no %s; left out", std::string(field).c_str(),
                                 number(element), std::string(kind).c_str()));
        }
        std::erase_if(list, [&](const T& element) { return !holds(element); });
    }

private:
    template <class T>
    static long long number(T value) {
        return static_cast<long long>(value);
    }
    template <class T, class Bound>
    static bool within(T value, Bound low, Bound high) {
        return number(value) >= number(low) && number(value) <= number(high);
    }
    template <class Bound>
    static std::string range(Bound low, Bound high) {
        return eng::format("%lld to %lld", number(low), number(high));
    }
    void mend(const void* value, const std::string& how) { m_found.repair(m_found.offsetOf(value), how); }

    RecordRead& m_found;
};

/// A record that holds values that the game never writes in more places than this is not one that it wrote:
/// no mend of so many is more than a guess. A place is a span of this many bytes from the first such value in
/// it, so that one spoilt block of the disk that runs over a few fields counts once.
constexpr std::size_t kMostMendedPlaces = 3;
constexpr long kPlaceBytes = 16;

/// In how many places the values that `found` mends lie.
inline std::size_t mendedPlaces(const RecordRead& found) {
    std::vector<long> offsets = found.repairedAt;
    std::ranges::sort(offsets);
    std::size_t places = 0;
    long placeBegins = 0;
    for (const long at : offsets) {
        if (places == 0 || at - placeBegins >= kPlaceBytes) {
            ++places;
            placeBegins = at;
        }
    }
    return places;
}

/// The one check of a record's bytes. They are read into `into` through `layout`, each value that lies
/// outside the range that the game writes is mended through `mend(into, found)`, and the values are written
/// again: the bytes are sound only when that gives them back exactly and nothing was mended. A difference
/// that no mend names is noted as one, so that no value that the game would write otherwise passes as sound.
/// The problem is why the bytes cannot be read as a record at all.
template <class Values, class Layout, class Mend>
RecordRead checkRecord(std::string_view bytes, Values& into, Layout&& layout, Mend&& mend) {
    RecordRead found = readRecord(bytes, [&](RecordReader& reader) { layout(reader, into); });
    if (!found.problem.empty()) return found;
    mend(into, found);
    if (const std::size_t places = mendedPlaces(found); places > kMostMendedPlaces) {
        found.problem = eng::format(
            "%zu of its values, in %zu places, are ones that the game never writes: it is no record that "
            "the game wrote",
            found.repairs.size(), places);
        return found;
    }
    const Values& values = into;
    const auto written = RecordStore::bytesOf([&](FILE* file) {
        RecordWriter writer(file);
        layout(writer, values);
    });
    if (!written) {
        found.problem = "it cannot be written again in memory";
    } else if (*written != bytes && found.repairs.empty()) {
        const auto differs = std::ranges::mismatch(*written, bytes).in1 - written->begin();
        found.repair(differs, "it is read as a value that the game writes otherwise");
    }
    return found;
}
