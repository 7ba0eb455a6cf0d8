// SPDX-License-Identifier: BSL-1.0
#include <system_error>

#include "intfloat/columns.h"

// The text of columns: each amount by the type's own to_chars and
// from_chars, with the separator between, in a file of its own so that a
// program that converts only numbers links no text.

namespace intfloat::columns {

namespace {

// Writes the amounts one after another, each with a separator behind it, the last one too: three
// amounts give three separators. With n = 0 nothing is written and first comes back as the end.
template <typename T>
std::to_chars_result write_column(char* first, char* last, const T* in, std::size_t n,
                                  char separator) noexcept {
    char* p = first;
    for (std::size_t i = 0; i < n; ++i) {
        const std::to_chars_result text = to_chars(p, last, in[i]);
        // A text that ends exactly at last leaves no room for its separator, so it counts as too
        // large as well. Amounts written before that stay in the buffer.
        if (text.ec != std::errc{} || text.ptr == last) {
            return {last, std::errc::value_too_large};
        }
        *text.ptr = separator;
        p = text.ptr + 1;
    }
    return {p, std::errc{}};
}

// Reads until the text ends, out is full or an amount fails. A full out is no error: the pointer
// returned is just past the last separator taken, so another call can go on from there.
template <typename T>
column_read read_column(const char* first, const char* last, T* out, std::size_t capacity,
                        char separator) noexcept {
    const char* p = first;
    std::size_t count = 0;
    while (count < capacity && p != last) {
        T amount;
        const std::from_chars_result text = from_chars(p, last, amount);
        if (text.ec != std::errc{}) {
            return {count, text.ptr, text.ec};
        }
        // The test against last comes first, since last itself must not be read. An amount
        // followed by another character is not stored or counted.
        if (text.ptr != last && *text.ptr != separator) {
            return {count, text.ptr, std::errc::invalid_argument};
        }
        out[count] = amount;
        ++count;
        // A separator at the very end makes p equal last, so the column write_column produces
        // reads back without an empty amount after it.
        p = text.ptr == last ? last : text.ptr + 1;
    }
    return {count, p, std::errc{}};
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, const value* in, std::size_t n,
                              char separator) noexcept {
    return write_column(first, last, in, n, separator);
}
std::to_chars_result to_chars(char* first, char* last, const signed_value* in, std::size_t n,
                              char separator) noexcept {
    return write_column(first, last, in, n, separator);
}

column_read from_chars(const char* first, const char* last, value* out, std::size_t capacity,
                       char separator) noexcept {
    return read_column(first, last, out, capacity, separator);
}
column_read from_chars(const char* first, const char* last, signed_value* out, std::size_t capacity,
                       char separator) noexcept {
    return read_column(first, last, out, capacity, separator);
}

}  // namespace intfloat::columns
