// The text of a number read from a stream buffer, for the stream extractors
// of the library's types. Internal to the library: not installed.

#ifndef INTFLOAT_STREAM_TEXT_H
#define INTFLOAT_STREAM_TEXT_H

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "intfloat_grouping.h"

namespace intfloat::detail {

using traits = std::streambuf::traits_type;

// The text of the grammar of from_chars, read from a stream one character at
// a time and shortened on the way so that it fits a small buffer without
// changing what from_chars makes of it: leading zeros of the whole number
// are dropped, digits past the ninth significant one are dropped (nine
// digits are already out of range), and past the hundredths only the first
// digit that is not zero is kept (it alone makes the text inexact).
//
// The decimal point is that of the punctuation given, and where it groups
// digits, its thousands separator is taken among the whole digits, as
// std::num_get takes it, and checked once the whole part is read.
class text_reader {
public:
    explicit text_reader(std::streambuf& buffer, punctuation punct = {})
        : buffer_(buffer), punct_(std::move(punct)) {}

    // Reads the text; the stream is left on the first character after it.
    void read() {
        int_type c = buffer_.sgetc();
        for (; digit(c) || separator(c); c = buffer_.snextc()) {
            if (separator(c)) {
                separators_.push_back(digits_read_);
                continue;
            }
            ++digits_read_;
            if (whole_digits_ == 1 && text_[0] == '0') {
                whole_digits_ = 0;  // a leading zero
            }
            if (whole_digits_ < max_whole_digits) {
                text_[whole_digits_++] = traits::to_char_type(c);
            }
        }
        length_ = whole_digits_;
        misplaced_separator_ =
            !separators_placed(punct_.grouping, separators_.data(),
                               separators_.data() + separators_.size(), digits_read_);
        if (length_ != 0 && is(c, punct_.decimal_point)) {
            c = read_decimals();
        }
        at_end_ = traits::eq_int_type(c, traits::eof());
    }

    // The characters kept, for from_chars.
    std::string_view text() const { return {text_.data(), length_}; }
    // Whether the text ends where the input does.
    bool at_end() const { return at_end_; }
    // Whether a point read after the digits could not be put back.
    bool lost_point() const { return lost_point_; }
    // Whether a thousands separator was read where the grouping puts none.
    bool misplaced_separator() const { return misplaced_separator_; }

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
        text_[length_++] = '.';
        for (int decimals = 0; digit(c); c = buffer_.snextc(), ++decimals) {
            const char d = traits::to_char_type(c);
            if (decimals < 2) {
                text_[length_++] = d;
            } else if (d != '0' && !inexact_) {
                text_[length_++] = d;
                inexact_ = true;
            }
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

    static constexpr std::size_t max_whole_digits = 9;

    std::streambuf& buffer_;
    punctuation punct_;
    // The whole digits read, leading zeros too, and the count of them read
    // before each separator.
    std::size_t digits_read_ = 0;
    std::vector<std::size_t> separators_;
    // Nine whole digits, the point, two decimals and one more.
    std::array<char, max_whole_digits + 4> text_{};
    std::size_t whole_digits_ = 0;
    std::size_t length_ = 0;
    bool inexact_ = false;
    bool at_end_ = false;
    bool lost_point_ = false;
    bool misplaced_separator_ = false;
};

}  // namespace intfloat::detail

#endif  // INTFLOAT_STREAM_TEXT_H
