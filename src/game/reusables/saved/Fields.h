#pragma once

#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Stores.h"

// Typed views of one key of a store. A store is outside input, so whatever it holds, a field reads as a legal
// value: the nearest one, or its default. Reading never changes the store.

namespace zest {

/// No count in the game gets near this, and two of them can be added without overflow.
inline constexpr int kLargestCount = 999'999'999;

/// One key. The classes below say what it holds.
class Field {
public:
    Field(Store& store, const char* key) : _store(store), _key(key) {}

    bool isSet() const;

    /// The length of the list that is stored, which may be any; 0 if it is no list.
    int storedLength() const;

protected:
    const Json& read() const;
    Json& write();

private:
    Store& _store;
    const char* _key;
};

class FlagField final : public Field {
public:
    FlagField(Store& store, const char* key, bool fallback) : Field(store, key), _fallback(fallback) {}

    bool get() const;
    void set(bool value);
    void reset() { set(_fallback); }

private:
    bool _fallback;
};

/// The values that a number may take, and its default.
struct IntRange {
    int fallback = 0;
    int least = 0;
    int most = kLargestCount;

    int legal(const Json& value) const;
};

class IntField final : public Field {
public:
    IntField(Store& store, const char* key, IntRange range = {}) : Field(store, key), _range(range) {}

    int get() const;
    void set(int value);
    void add(int amount) { set(get() + amount); }
    void reset() { set(_range.fallback); }

private:
    IntRange _range;
};

class TextField final : public Field {
public:
    using Field::Field;

    std::string get() const;
    void set(const std::string& value);
    void reset() { set(""); }
};

class DateField final : public Field {
public:
    using Field::Field;

    std::optional<Date> get() const;
    void set(Date value);
};

/// A list of numbers with a fixed length.
class IntListField final : public Field {
public:
    IntListField(Store& store, const char* key, int length, IntRange range = {})
        : Field(store, key), _length(length), _range(range) {}

    int get(int index) const;
    void set(int index, int value);
    void reset();
    /// Appends defaults up to the full length.
    void fill();

private:
    int _length;
    IntRange _range;
};

/// A list of lists, whose cells the saved game makes sense of.
class TableField final : public Field {
public:
    using Field::Field;

    /// Null if there is none.
    const Json& cell(int row, int column) const;
    /// Makes room for it if need be.
    void setCell(int row, int column, const Json& value);
    void setRow(int row, const Json& cells);
};

/// A list that is read and written whole.
class ListField final : public Field {
public:
    using Field::Field;

    /// Null if there is none.
    const Json& entry(int index) const;
    void set(const Json& entries);
};

}  // namespace zest
