// SPDX-License-Identifier: BSL-1.0
// The text of a number read from a stream buffer, for the stream extractors
// of the library's types. Internal to the library: not installed.

#ifndef INTFLOAT_STREAM_TEXT_H
#define INTFLOAT_STREAM_TEXT_H

#include <cstddef>
#include <ios>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "intfloat/detail/grouping.h"
#include "intfloat/detail/number_text.h"

namespace intfloat::detail {

using traits = std::streambuf::traits_type;

// The text of the grammar of from_chars, read from a stream one character at
// a time and shortened on the way as number_text shortens it. A reader for
// a rate keeps nine decimals where the others keep two.
//
// The decimal point is that of the punctuation given, and where it groups
// digits, its thousands separator is taken among the whole digits, as
// std::num_get takes it, and checked once the whole part is read.
class text_reader {
public:
    explicit text_reader(std::streambuf& buffer, punctuation punct = {},
                         std::size_t decimals_kept = 2)
        : buffer_(buffer), punct_(std::move(punct)), text_(decimals_kept) {}

    // Reads the text; the stream is left on the first character after it.
    void read() {
        int_type c = buffer_.sgetc();
        for (; digit(c) || separator(c); c = buffer_.snextc()) {
            if (separator(c)) {
                separators_.add(punct_.grouping, digits_read_);
                continue;
            }
            ++digits_read_;
            text_.whole_digit(traits::to_char_type(c));
        }
        misplaced_separator_ = !separators_.placed(punct_.grouping, digits_read_);
        if (text_.has_whole_digits() && is(c, punct_.decimal_point)) {
            c = read_decimals();
        }
        at_end_ = traits::eq_int_type(c, traits::eof());
    }

    // Reads an optional '-' and then the text as read() does. A '-' with no
    // digit after it is no part of the text and goes back.
    void read_signed() {
        if (traits::eq_int_type(buffer_.sgetc(), traits::to_int_type('-'))) {
            const int_type next = buffer_.snextc();
            if (digit(next)) {
                text_.minus();
            } else if (traits::eq_int_type(buffer_.sungetc(), traits::eof())) {
                // The stream stays past the '-', at the end of the input
                // when nothing followed it.
                lost_point_ = true;
                at_end_ = traits::eq_int_type(next, traits::eof());
                return;
            } else {
                return;
            }
        }
        read();
    }

    // The characters kept, for from_chars, with the '-' of read_signed;
    // none when a separator was misplaced, so that from_chars reads no
    // number and leaves it as it was.
    std::string_view text() const {
        return misplaced_separator_ ? text_.view().substr(0, 0) : text_.view();
    }
    // Whether the text ends where the input does.
    bool at_end() const { return at_end_; }
    // Whether a point read after the digits, or a '-' read before no digit,
    // could not be put back.
    bool lost_point() const { return lost_point_; }
    // The state the text leaves the stream in, given whether it is a number
    // of the type read: failbit if not, or if a thousands separator was read
    // where the grouping puts none; eofbit when the input ends where the
    // text does; badbit when a point could not be put back.
    std::ios_base::iostate state(bool is_number) const {
        std::ios_base::iostate state = std::ios_base::goodbit;
        if (!is_number || misplaced_separator_) {
            state |= std::ios_base::failbit;
        }
        if (at_end_) {
            state |= std::ios_base::eofbit;
        }
        if (lost_point_) {
            state |= std::ios_base::badbit;
        }
        return state;
    }

private:
    using int_type = traits::int_type;

    // Reads a point and the decimals after it, if a digit follows the point,
    // and returns the character the text ends before.
    int_type read_decimals() {
        // Whether the point belongs to the text is seen only once it has
        // been taken; if it does not, it goes back.
        int_type c = buffer_.snextc();
        if (!digit(c)) {
            if (!traits::eq_int_type(buffer_.sungetc(), traits::eof())) {
                return traits::to_int_type(punct_.decimal_point);
            }
            lost_point_ = true;
            return c;
        }
        text_.point();
        for (; digit(c); c = buffer_.snextc()) {
            text_.decimal_digit(traits::to_char_type(c));
        }
        return c;
    }

    static bool is(int_type c, char expected) {
        return traits::eq_int_type(c, traits::to_int_type(expected));
    }

    bool separator(int_type c) const {
        return groups_digits(punct_.grouping) && is(c, punct_.thousands_sep) &&
               punct_.thousands_sep != punct_.decimal_point;
    }

    static bool digit(int_type c) {
        return !traits::eq_int_type(c, traits::eof()) && traits::to_char_type(c) >= '0' &&
               traits::to_char_type(c) <= '9';
    }

    std::streambuf& buffer_;
    punctuation punct_;
    // The whole digits read, leading zeros too, and where the separators
    // among them were.
    std::size_t digits_read_ = 0;
    separator_check separators_;
    number_text text_;
    bool at_end_ = false;
    bool lost_point_ = false;
    bool misplaced_separator_ = false;
};

// The frame of an extractor: read(buffer) reads a number from the stream's
// buffer and returns the state that leaves the stream in; extract runs it
// under a sentry and sets that state, as the standard extractors do.
template <typename Read>
std::istream& extract(std::istream& in, Read read) {
    std::ios_base::iostate state = std::ios_base::goodbit;
    const std::istream::sentry ready(in);
    if (ready) {
#ifdef __cpp_exceptions
        try {
            state = read(*in.rdbuf());
        } catch (...) {
            // As the standard extractors do: badbit, and the exception again
            // only if the stream asks for exceptions on badbit.
            try {
                in.setstate(std::ios_base::badbit);
            } catch (const std::ios_base::failure&) {
            }
            if ((in.exceptions() & std::ios_base::badbit) != 0) {
                throw;
            }
        }
#else
        // Built without exceptions (as for a microcontroller), a stream
        // buffer cannot throw either.
        state = read(*in.rdbuf());
#endif
    }
    in.setstate(state);
    return in;
}

}  // namespace intfloat::detail

#endif  // INTFLOAT_STREAM_TEXT_H
