// SPDX-License-Identifier: BSL-1.0
// The text of a number, built a character at a time in the grammar of
// from_chars, for the readers that find the number's digits among other
// text: the stream extractors and parse. Internal to the library: not
// installed.

#ifndef INTFLOAT_NUMBER_TEXT_H
#define INTFLOAT_NUMBER_TEXT_H

#include <array>
#include <cstddef>
#include <string_view>

namespace intfloat::detail {

// The text of an optional '-', whole digits, and optionally a point and
// decimals, shortened on the way so that it fits a small buffer without
// changing what from_chars makes of it: leading zeros of the whole number
// are dropped, digits past the eighteenth significant one are dropped
// (eighteen digits are out of range for every type read: a total's whole
// number has at most seventeen), and past the hundredths only the first
// digit that is not zero is kept (it alone makes the text inexact); a rate
// keeps nine decimals where the amounts keep two. Any number of digits costs
// the same memory.
class number_text {
public:
    // decimals_kept: 2 for an amount, 9 for a rate; at most max_decimals_kept.
    explicit number_text(std::size_t decimals_kept = 2) noexcept
        : decimals_kept_(decimals_kept < max_decimals_kept ? decimals_kept : max_decimals_kept) {}

    // A '-', before any digit.
    void minus() noexcept {
        text_[0] = '-';
        sign_ = 1;
        length_ = 1;
    }

    // One whole digit, '0' to '9', before the point.
    void whole_digit(char digit) noexcept {
        if (whole_digits_ == 1 && text_[sign_] == '0') {
            whole_digits_ = 0;  // a leading zero
        }
        if (whole_digits_ < max_whole_digits) {
            text_[sign_ + whole_digits_++] = digit;
        }
        length_ = sign_ + whole_digits_;
    }

    bool has_whole_digits() const noexcept { return whole_digits_ != 0; }

    // The point, after at least one whole digit.
    void point() noexcept { text_[length_++] = '.'; }

    // One digit after the point. The count of decimals stops at those
    // kept, so that no number of them wraps it.
    void decimal_digit(char digit) noexcept {
        if (decimals_ < decimals_kept_) {
            text_[length_++] = digit;
            ++decimals_;
        } else if (digit != '0' && !inexact_) {
            text_[length_++] = digit;
            inexact_ = true;
        }
    }

    std::string_view view() const noexcept { return {text_.data(), length_}; }

private:
    static constexpr std::size_t max_whole_digits = 18;
    static constexpr std::size_t max_decimals_kept = 9;

    // A '-', the whole digits, the point, the decimals kept and one more.
    std::array<char, 1 + max_whole_digits + 2 + max_decimals_kept> text_{};
    std::size_t decimals_kept_;
    std::size_t sign_ = 0;  // 1 after a '-'
    std::size_t whole_digits_ = 0;
    std::size_t length_ = 0;
    std::size_t decimals_ = 0;  // at most decimals_kept_
    bool inexact_ = false;
};

}  // namespace intfloat::detail

#endif  // INTFLOAT_NUMBER_TEXT_H
