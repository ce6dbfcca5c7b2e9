/*
 * Gives typed access to the JSON record of a store. Getters go through read, which never adds a
 * key, and turn a missing or wrongly typed value into a fallback, an empty value or null. Setters
 * go through write, which creates the key when needed. Integer fields apply their range in both
 * directions, so an out-of-range number in the store is corrected as it is read.
 */
#include "game/reusables/saved/Fields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zest {
namespace {

// The shared null that lookups return by reference when there is no such key or entry.
const Json kNothing;

int lengthOf(const Json& list) {
    return list.is_array() ? static_cast<int>(list.size()) : 0;
}

const Json& entryOf(const Json& list, int index) {
    return index >= 0 && index < lengthOf(list) ? list[index] : kNothing;
}

// Whatever else was stored here is replaced by an empty list.
Json& asList(Json& value) {
    if (!value.is_array()) value = Json::array();
    return value;
}

}  // namespace

bool Field::isSet() const {
    return !read().is_null();
}

int Field::storedLength() const {
    return lengthOf(read());
}

const Json& Field::read() const {
    const Json& record = _store.data();
    const auto found = record.find(_key);
    return found == record.end() ? kNothing : *found;
}

Json& Field::write() {
    return _store.data()[_key];
}

bool FlagField::get() const {
    return read().is_boolean() ? read().get<bool>() : _fallback;
}

void FlagField::set(bool value) {
    write() = value;
}

int IntRange::legal(const Json& value) const {
    // Clamping as a double comes before the cast, so a huge number cannot overflow the int. With a
    // most of 1, a stored 7 reads as 1; fractions are cut off.
    return value.is_number() ? static_cast<int>(std::clamp<double>(value.get<double>(), least, most))
                             : fallback;
}

int IntField::get() const {
    return _range.legal(read());
}

void IntField::set(int value) {
    write() = _range.legal(value);
}

std::string TextField::get() const {
    return read().is_string() ? read().get<std::string>() : "";
}

void TextField::set(const std::string& value) {
    write() = value;
}

std::optional<Date> DateField::get() const {
    return read().is_string() ? parseDate(read().get<std::string>()) : std::nullopt;
}

void DateField::set(Date value) {
    write() = formatDate(value);
}

int IntListField::get(int index) const {
    return _range.legal(entryOf(read(), index));
}

void IntListField::set(int index, int value) {
    // Brings the list up to its full length first, because at() throws for an index that does not
    // exist.
    fill();
    write().at(index) = _range.legal(value);
}

void IntListField::reset() {
    // Dropping the old list makes fill build a new one from fallbacks alone.
    write() = nullptr;
    fill();
}

void IntListField::fill() {
    Json& list = asList(write());
    while (lengthOf(list) < _length) list.push_back(_range.fallback);
}

const Json& TableField::cell(int row, int column) const {
    return entryOf(entryOf(read(), row), column);
}

void TableField::setCell(int row, int column, const Json& value) {
    // Indexing past the end of a JSON array pads it with nulls: setting row 2, column 1 of an
    // empty table leaves [null, null, [null, value]]. The cell getter reads such gaps as null.
    asList(asList(write())[row])[column] = value;
}

void TableField::setRow(int row, const Json& cells) {
    asList(write())[row] = cells;
}

const Json& ListField::entry(int index) const {
    return entryOf(read(), index);
}

void ListField::set(const Json& entries) {
    write() = entries;
}

}  // namespace zest
