// SPDX-License-Identifier: BSL-1.0
#include "intfloat/text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "intfloat/detail/grouping.h"
#include "intfloat/detail/number_text.h"
#include "intfloat/detail/zero_digits.h"

#if INTFLOAT_POSIX_LOCALES
#include <langinfo.h>
#include <locale.h>  // newlocale, freelocale, uselocale, localeconv
#endif

// parse and the writing with a style. The digits are read and written by
// the types' own from_chars and to_chars; what is here finds them among the
// style's punctuation, signs and currency texts.

namespace intfloat {

namespace {

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// What trim_spaces trims: the C locale's white space.
constexpr bool is_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The digits of a style: ASCII, and the ten from its zero digit on. The
// UTF-8 texts of the ten differ in their last byte only, by the digit's
// value: no run of Unicode's decimal digits crosses a block of 64 code
// points.
class numbering {
public:
    explicit numbering(char32_t zero) noexcept {
        const auto c = static_cast<std::uint32_t>(zero);
        const auto byte = [](std::uint32_t bits) { return static_cast<char>(bits); };
        if (c < 0x80) {
            zero_ = {byte(c)};
            size_ = 1;
        } else if (c < 0x800) {
            zero_ = {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
            size_ = 2;
        } else if (c < 0x10000) {
            zero_ = {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)),
                     byte(0x80 | (c & 0x3F))};
            size_ = 3;
        } else {
            zero_ = {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)),
                     byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
            size_ = 4;
        }
    }

    // Whether the style's digits are ASCII's.
    bool ascii() const noexcept { return size_ == 1; }
    std::size_t size() const noexcept { return size_; }

    // Whether one of the style's own digits, not ASCII, is at i of text.
    bool native_at(std::string_view text, std::size_t i, std::size_t end) const noexcept {
        if (size_ == 1 || i > end || end - i < size_) {
            return false;
        }
        for (std::size_t k = 0; k + 1 < size_; ++k) {
            if (text[i + k] != zero_[k]) {
                return false;
            }
        }
        const auto last = static_cast<unsigned char>(text[i + size_ - 1]);
        const auto first = static_cast<unsigned char>(zero_[size_ - 1]);
        return last >= first && last - first < 10;
    }

    // The value of the style's own digit at i.
    char value_at(std::string_view text, std::size_t i) const noexcept {
        return static_cast<char>(static_cast<unsigned char>(text[i + size_ - 1]) -
                                 static_cast<unsigned char>(zero_[size_ - 1]));
    }

    // Writes the digit c, '0' to '9', in the style's digits.
    template <typename Out>
    Out put(char c, Out out) const {
        for (std::size_t k = 0; k + 1 < size_; ++k) {
            *out++ = zero_[k];
        }
        *out++ = static_cast<char>(zero_[size_ - 1] + (c - '0'));
        return out;
    }

    bool has_digit(std::string_view text) const noexcept {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (is_digit(text[i]) || native_at(text, i, text.size())) {
                return true;
            }
        }
        return false;
    }

private:
    std::array<char, 4> zero_{};
    std::size_t size_ = 1;
};

// What numbering takes of the table: ascending, and each run's last byte in
// UTF-8 within one block of 64.
constexpr bool runs_share_all_but_the_last_byte() noexcept {
    for (std::size_t i = 0; i < detail::zero_digits.size(); ++i) {
        const char32_t zero = detail::zero_digits[i];
        if ((i != 0 && zero <= detail::zero_digits[i - 1]) ||
            (zero >= 0x80 && (zero & 0x3F) + 9 > 0x3F)) {
            return false;
        }
    }
    return true;
}
static_assert(runs_share_all_but_the_last_byte());

// Whether the code point starts a run of ten decimal digits.
bool is_zero_digit(char32_t c) noexcept {
    return c == U'0' ||
           std::binary_search(detail::zero_digits.begin(), detail::zero_digits.end(), c);
}

// Whether a separator can be told from the point and the digits.
bool usable_separator(std::string_view separator, const text_style& style,
                      const numbering& digits) noexcept {
    return !separator.empty() && separator != style.decimal_point && !digits.has_digit(separator);
}

// Whether the style writes separators among the whole digits.
bool writes_groups(const text_style& style, const numbering& digits) noexcept {
    return detail::groups_digits(style.grouping) &&
           usable_separator(style.group_separator, style, digits);
}

// The field being read, from position p up to end, with the kind of digits
// its first digit set. Native: whether the style's digits are not ASCII's;
// where they are, the field's digits are ASCII from the start, and the
// compiler drops the rest.
template <bool Native>
struct cursor {
    enum class kind { unknown, ascii, native };

    std::string_view text;
    std::size_t p;
    std::size_t end;
    const numbering& digits;
    kind digit_kind = Native ? kind::unknown : kind::ascii;

    bool at(std::size_t i, std::string_view expected) const noexcept {
        if (expected.size() == 1) {
            return i < end && text[i] == expected[0];  // most points and separators
        }
        return !expected.empty() && i <= end && end - i >= expected.size() &&
               text.compare(i, expected.size(), expected) == 0;
    }
    bool at(std::string_view expected) const noexcept { return at(p, expected); }
    bool at(char expected) const noexcept { return p < end && text[p] == expected; }
    bool ascii_at(std::size_t i) const noexcept { return i < end && is_digit(text[i]); }

    // The size of a digit of the field's kind at i, or 0.
    std::size_t digit_at(std::size_t i) const noexcept {
        if (!Native || digit_kind == kind::ascii) {
            return ascii_at(i) ? 1 : 0;
        }
        if (digits.native_at(text, i, end)) {
            return digits.size();
        }
        return digit_kind == kind::unknown && ascii_at(i) ? 1 : 0;
    }
    // The size of the digit of the field's kind that ends at i, or 0.
    std::size_t digit_before(std::size_t i) const noexcept {
        if (!Native || digit_kind == kind::ascii) {
            return i != 0 && is_digit(text[i - 1]) ? 1 : 0;
        }
        return i >= digits.size() && digits.native_at(text, i - digits.size(), end) ? digits.size()
                                                                                    : 0;
    }
    // Whether a digit of the other kind than the field's is at i.
    bool foreign_digit_at(std::size_t i) const noexcept {
        return Native && ((digit_kind == kind::ascii && digits.native_at(text, i, end)) ||
                          (digit_kind == kind::native && ascii_at(i)));
    }
    // Steps over the digit of `size` bytes at p, which sets the field's kind.
    void take_digit(std::size_t size) noexcept {
        if (Native && digit_kind == kind::unknown) {
            digit_kind = size == 1 ? kind::ascii : kind::native;
        }
        p += size;
    }
    // The digit at i, '0' to '9', of the size digit_at gives.
    char digit_value(std::size_t i) const noexcept {
        return Native && digit_kind == kind::native
                   ? static_cast<char>('0' + digits.value_at(text, i))
                   : text[i];
    }
};

// The separators a style reads: group_separator and group_separators, those
// that can be told from the point and the digits.
struct separators_read {
    const text_style& style;
    const numbering& digits;
    bool main;   // whether group_separator is read
    bool extra;  // whether group_separators may hold one

    separators_read(const text_style& s, const numbering& d) noexcept
        : style(s),
          digits(d),
          main(detail::groups_digits(s.grouping) && usable_separator(s.group_separator, s, d)),
          extra(detail::groups_digits(s.grouping) && !s.group_separators.empty()) {}

    bool any() const noexcept { return main || extra; }

    // The size of the longest separator at i, or 0.
    template <bool Native>
    std::size_t at(const cursor<Native>& field, std::size_t i) const noexcept {
        std::size_t longest =
            main && field.at(i, style.group_separator) ? style.group_separator.size() : 0;
        if (extra) {
            for (const std::string& separator : style.group_separators) {
                if (separator.size() > longest && field.at(i, separator) &&
                    usable_separator(separator, style, digits)) {
                    longest = separator.size();
                }
            }
        }
        return longest;
    }

    // The size of the longest separator that ends at i, no earlier than
    // first, with a digit just before it; 0 where there is none.
    template <bool Native>
    std::size_t before(const cursor<Native>& field, std::size_t first,
                       std::size_t i) const noexcept {
        std::size_t longest = 0;
        const auto consider = [&](std::string_view separator) {
            if (separator.size() > longest && i - first >= separator.size() &&
                field.at(i - separator.size(), separator) &&
                field.digit_before(i - separator.size()) != 0) {
                longest = separator.size();
            }
        };
        if (main) {
            consider(style.group_separator);
        }
        if (extra) {
            for (const std::string& separator : style.group_separators) {
                if (usable_separator(separator, style, digits)) {
                    consider(separator);
                }
            }
        }
        return longest;
    }
};

// The size of the one space read between a currency and the number at i,
// or 0 where there is none.
template <bool Native>
std::size_t space_size(const cursor<Native>& field, std::size_t i,
                       const text_style& style) noexcept {
    for (const std::string_view space :
         {std::string_view(style.currency_space), std::string_view(" "), std::string_view("\u00A0"),
          std::string_view("\u202F")}) {
        if (field.at(i, space)) {
            return space.size();
        }
    }
    return 0;
}

// The size of a minus at the cursor: the style's, or '-'; 0 where there is
// none.
template <bool Native>
std::size_t minus_size(const cursor<Native>& field, const text_style& style) noexcept {
    if (style.minus_sign.size() > 1 ||
        (style.minus_sign.size() == 1 && style.minus_sign[0] != '-')) {
        if (field.at(style.minus_sign)) {
            return style.minus_sign.size();
        }
    }
    return field.at('-') ? 1 : 0;
}

// The size of the longest currency text at i, among `texts` and `written`
// (the style's written currency where it goes on this side, or empty), or 0.
template <bool Native>
std::size_t currency_size(const cursor<Native>& field, std::size_t i,
                          const std::vector<std::string>& texts,
                          std::string_view written) noexcept {
    std::size_t longest = field.at(i, written) ? written.size() : 0;
    for (const std::string& text : texts) {
        if (text.size() > longest && field.at(i, text)) {
            longest = text.size();
        }
    }
    return longest;
}

// Where the separators among the whole digits in [first, last) depart from
// the grouping: the leftmost separator on no boundary, or else the leftmost
// digit that a boundary without a separator lies just before; npos when
// they are all in place. Walked from the point leftwards, so that each
// boundary is the next one out and every character costs the same.
template <bool Native>
std::size_t misplaced_separator(const cursor<Native>& field, const separators_read& separators,
                                std::size_t first, std::size_t last) noexcept {
    detail::group_boundaries boundaries(separators.style.grouping);
    std::size_t boundary = boundaries.next();
    std::size_t right = 0;  // the digits between position q and the point
    std::size_t misplaced = std::string_view::npos;
    std::size_t missing = std::string_view::npos;
    bool separator_after = false;  // whether a separator lies right of q
    for (std::size_t q = last; q > first;) {
        const std::size_t digit = field.digit_before(q);
        if (digit == 0) {
            // read_number took a separator here, with a digit before it:
            // group_separator where there are no further ones.
            const std::size_t size = separators.extra ? separators.before(field, first, q)
                                                      : separators.style.group_separator.size();
            q -= size != 0 ? size : 1;
            if (right != boundary) {
                misplaced = q;
            }
            separator_after = true;
            continue;
        }
        if (right != 0 && right == boundary) {
            if (!separator_after) {
                missing = q;
            }
            boundary = boundaries.next();
        }
        separator_after = false;
        ++right;
        q -= digit;
    }
    return misplaced != std::string_view::npos ? misplaced : missing;
}

// A field as parse finds it: where its number's digits lie, or an error.
struct field_reading {
    std::errc ec = std::errc{};
    std::size_t position = 0;
    bool negative = false;
    std::size_t whole_first = 0;  // the whole digits and their separators
    std::size_t whole_last = 0;
    std::size_t decimals_first = 0;  // the digits after the point
    std::size_t decimals_last = 0;
    std::size_t number_end = 0;  // just past the number's last character
};

// Reads the number at the cursor; false, with the reading's error set, when
// there is none, its separators are misplaced or its digits are of two
// kinds.
template <bool Native>
bool read_number(cursor<Native>& field, const text_style& style,
                 const separators_read& separators_of, field_reading& reading) noexcept {
    const bool grouped = separators_of.any();
    const std::string_view point = style.decimal_point;
    const auto fail = [&reading](std::size_t position) {
        reading.ec = std::errc::invalid_argument;
        reading.position = position;
        return false;
    };
    reading.whole_first = field.p;
    std::size_t digits = 0;
    std::size_t separators = 0;
    // A separator belongs to the number only between two digits.
    while (field.p < field.end) {
        if (const std::size_t digit = field.digit_at(field.p); digit != 0) {
            field.take_digit(digit);
            ++digits;
            continue;
        }
        if (grouped && digits != 0) {
            const std::size_t separator = separators_of.at(field, field.p);
            if (separator != 0 && (field.digit_at(field.p + separator) != 0 ||
                                   field.foreign_digit_at(field.p + separator))) {
                field.p += separator;
                ++separators;
                continue;
            }
        }
        break;
    }
    if (field.foreign_digit_at(field.p)) {
        return fail(field.p);
    }
    reading.whole_last = field.p;
    const bool decimals = field.at(point) && (field.digit_at(field.p + point.size()) != 0 ||
                                              field.foreign_digit_at(field.p + point.size()));
    if (digits == 0 && !(style.bare_point && decimals)) {
        return fail(reading.whole_first);
    }
    if (separators != 0) {
        const std::size_t fault =
            misplaced_separator(field, separators_of, reading.whole_first, reading.whole_last);
        if (fault != std::string_view::npos) {
            return fail(fault);
        }
    }
    if (decimals) {
        field.p += point.size();
        reading.decimals_first = field.p;
        for (std::size_t digit = field.digit_at(field.p); digit != 0;
             digit = field.digit_at(field.p)) {
            field.take_digit(digit);
        }
        if (field.foreign_digit_at(field.p)) {
            return fail(field.p);
        }
        reading.decimals_last = field.p;
    } else if (style.bare_point && field.at(point)) {
        field.p += point.size();  // "7."
    }
    reading.number_end = field.p;
    return true;
}

// The number of a field read without error, in the grammar of from_chars.
template <bool Native>
detail::number_text number_of(const cursor<Native>& read, const separators_read& separators,
                              const field_reading& reading) noexcept {
    // A copy that the digits' stores into number cannot alias.
    const cursor<Native> field = read;
    detail::number_text number;
    if (reading.negative) {
        number.minus();
    }
    if (reading.whole_first == reading.whole_last) {
        number.whole_digit('0');  // ".50"
    }
    for (std::size_t i = reading.whole_first; i < reading.whole_last;) {
        if (const std::size_t digit = field.digit_at(i); digit != 0) {
            number.whole_digit(field.digit_value(i));
            i += digit;
        } else {
            // Without further separators, the one there is group_separator.
            const std::size_t separator = separators.extra
                                              ? separators.at(field, i)
                                              : separators.style.group_separator.size();
            i += separator != 0 ? separator : 1;
        }
    }
    if (reading.decimals_first != reading.decimals_last) {
        number.point();
        for (std::size_t i = reading.decimals_first; i < reading.decimals_last;) {
            number.decimal_digit(field.digit_value(i));
            const std::size_t digit = field.digit_at(i);
            i += digit != 0 ? digit : 1;
        }
    }
    return number;
}

// Reads the field in the grammar of text_style into reading, which starts
// as a field_reading{}; negatives says whether a sign or parentheses may
// make the amount negative (not for a value). (The reading is filled in
// place: a copy of it, returned, cost a tenth of the time of a short
// field.)
template <bool Native>
void read_field(cursor<Native>& field, const text_style& style, const separators_read& separators,
                bool negatives, field_reading& reading) noexcept {
    const std::string_view text = field.text;
    const auto skip_spaces = [&field, &style] {
        if (style.trim_spaces) {
            while (field.p < field.end && is_space(field.text[field.p])) {
                ++field.p;
            }
        }
    };
    skip_spaces();
    if (style.trim_spaces) {
        while (field.end > field.p && is_space(text[field.end - 1])) {
            --field.end;
        }
    }
    const auto fail = [&reading](std::size_t position) {
        reading.ec = std::errc::invalid_argument;
        reading.position = position;
    };
    const bool parentheses =
        negatives && (style.accounting_negative || style.negative == negative_form::parentheses) &&
        field.at('(');
    if (parentheses) {
        ++field.p;
        skip_spaces();  // "( 12.30 )"
    }
    bool signed_ = parentheses;  // at most one sign in all
    reading.negative = parentheses;
    const auto leading_sign = [&] {
        if (signed_) {
            return;
        }
        std::size_t size = negatives ? minus_size(field, style) : 0;
        if (size != 0) {
            reading.negative = true;
        } else if (style.plus_sign && field.at('+')) {
            size = 1;
        } else {
            return;
        }
        signed_ = true;
        field.p += size;
    };
    const auto trailing_sign = [&] {
        if (!signed_ && negatives && style.trailing_minus) {
            if (const std::size_t size = minus_size(field, style); size != 0) {
                signed_ = true;
                reading.negative = true;
                field.p += size;
            }
        }
    };

    leading_sign();
    const std::size_t before =
        currency_size(field, field.p, style.currencies_before,
                      style.currency_after ? std::string_view() : style.currency);
    if (before != 0) {
        field.p += before;
        field.p += space_size(field, field.p, style);
        leading_sign();
    }
    if (!read_number(field, style, separators, reading)) {
        return;
    }
    trailing_sign();
    const std::string_view written_after =
        style.currency_after ? style.currency : std::string_view();
    const std::size_t space = space_size(field, field.p, style);
    const std::size_t after =
        currency_size(field, field.p + space, style.currencies_after, written_after);
    if (after != 0) {
        field.p += space + after;
        trailing_sign();
    }
    if (parentheses) {
        skip_spaces();
        if (!field.at(')')) {
            fail(field.p);
            return;
        }
        ++field.p;
    }
    if (field.p != field.end) {
        fail(field.p);
        return;
    }
    reading.position = text.size();
}

// Reads the field at the cursor as an amount of T.
template <typename T, bool Native>
parse_result<T> parse_at(cursor<Native> field, const text_style& style,
                         const separators_read& separators, bool negatives) noexcept {
    field_reading reading;
    read_field(field, style, separators, negatives, reading);
    if (reading.ec != std::errc{}) {
        return {T{}, reading.ec, reading.position};
    }
    const detail::number_text number = number_of(field, separators, reading);
    const std::string_view plain = number.view();
    T amount{};
    if (from_chars(plain.data(), plain.data() + plain.size(), amount).ec != std::errc{}) {
        return {T{}, std::errc::result_out_of_range, reading.number_end};
    }
    return {amount, std::errc{}, field.text.size()};
}

// The punctuation of a style whose plain fields parse reads on a short
// path: an optional '-', ASCII digits with one-byte separators among them,
// and a one-byte point with two or more digits after it. The general reader
// gives what that path gives for every such field, because nothing else of
// the style can match in one (see plain_style_of).
struct plain_style {
    char point;
    bool grouped;    // whether separator is read among the whole digits
    char separator;  // read only where grouped
    // The grouping's boundaries among plain_digits whole digits: bit n set
    // where a separator goes with n digits right of it.
    std::uint32_t boundaries;
};

// The most whole digits of a plain field: a total's whole number has 17,
// and no amount of any type more.
constexpr std::size_t plain_digits = 17;

// The boundaries of a grouping of one size, repeated, by that size.
constexpr std::array<std::uint32_t, plain_digits + 1> repeated_boundaries = [] {
    std::array<std::uint32_t, plain_digits + 1> masks{};
    for (std::size_t size = 1; size <= plain_digits; ++size) {
        for (std::size_t right = size; right <= plain_digits; right += size) {
            masks[size] |= std::uint32_t{1} << right;
        }
    }
    return masks;
}();

// The boundaries of any grouping, as plain_style holds them.
std::uint32_t boundaries_of(std::string_view grouping) noexcept {
    if (grouping.size() == 1) {
        // Above 0, as groups_digits says.
        const auto size = static_cast<std::size_t>(static_cast<unsigned char>(grouping[0]));
        return size <= plain_digits ? repeated_boundaries[size] : 0;
    }
    std::uint32_t boundaries = 0;
    detail::group_boundaries each(grouping);
    for (std::size_t right = each.next(); right != 0 && right <= plain_digits;
         right = each.next()) {
        boundaries |= std::uint32_t{1} << right;
    }
    return boundaries;
}

// Whether a text of the style could be read at the start of a plain field,
// whose first byte is a digit or a '-' before a digit; a minus or a currency
// that cannot leaves such a field to the number.
constexpr bool begins_like_digits(std::string_view text) noexcept {
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    return first < text.size() && is_digit(text[first]);
}

// The style's plain punctuation, or false where the style takes the general
// reader for every field: digits other than ASCII's, a point or separator
// of more than one byte, or a minus or currency before the number that
// could begin as digits do.
[[gnu::always_inline]] inline bool plain_style_of(const text_style& style,
                                                  plain_style& plain) noexcept {
    if (style.zero_digit != U'0' || style.decimal_point.size() != 1 ||
        is_digit(style.decimal_point[0]) || begins_like_digits(style.minus_sign)) {
        return false;
    }
    if (!style.currency_after && begins_like_digits(style.currency)) {
        return false;
    }
    for (const std::string& currency : style.currencies_before) {
        if (begins_like_digits(currency)) {
            return false;
        }
    }
    plain.point = style.decimal_point[0];
    const std::string_view separator = style.group_separator;
    // Further separators (group_separators) can match in a plain field only
    // where the separator does: between digits, a text without digits that
    // a digit follows is that one byte.
    const bool groups =
        detail::groups_digits(style.grouping) && !separator.empty() && !is_digit(separator[0]);
    if (groups && separator.size() != 1) {
        return false;
    }
    plain.grouped = groups && separator[0] != plain.point;  // one byte, as the point
    plain.separator = plain.grouped ? separator[0] : '\0';
    plain.boundaries = plain.grouped ? boundaries_of(style.grouping) : 0;
    return true;
}

// The amount of T of `count` hundredths, negative or not, where T holds it.
template <typename T>
bool plain_amount(bool negative, std::uint64_t count, T& amount) noexcept {
    if constexpr (std::is_same_v<T, total>) {
        if (count > detail::magnitude_limit(negative)) {
            return false;
        }
        amount = total::from_hundredths(detail::to_long_long(negative ? 0 - count : count));
    } else if constexpr (std::is_same_v<T, signed_value>) {
        const std::uint64_t half = intfloat_detail::hundredths_modulus / 2;
        if (count > (negative ? half : half - 1)) {
            return false;
        }
        const auto hundredths = static_cast<long long>(count);
        amount = signed_value::from_hundredths(negative ? -hundredths : hundredths);
    } else {
        if (negative || count >= intfloat_detail::hundredths_modulus) {
            return false;
        }
        amount = value::from_hundredths(static_cast<long long>(count));
    }
    return true;
}

// Reads a plain field of the style as an amount of T, exactly, into result;
// false, with result untouched, for any other text, and for one whose amount
// T does not hold, which the general reader then reads, error and position
// included. A value takes no '-'.
template <typename T>
bool read_plain(std::string_view text, const plain_style& style, parse_result<T>& result) noexcept {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = !std::is_same_v<T, value> && p != end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t whole = 0;  // wraps past plain_digits, which fail below
    std::size_t digits = 0;
    // Bit n set: a separator with n digits right of it (the mask moves up
    // a bit with each digit, and wraps past plain_digits too).
    std::uint32_t separators = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit <= 9) {
            whole = whole * 10 + digit;
            separators <<= 1;
            ++digits;
        } else if (style.grouped && *p == style.separator && digits != 0 && end - p >= 2 &&
                   is_digit(p[1])) {
            separators |= 1;
        } else {
            break;
        }
    }
    // None, or one at every boundary and nowhere else.
    const std::uint32_t placed = style.boundaries & ((std::uint32_t{1} << (digits & 31)) - 1);
    if (digits == 0 || digits > plain_digits || (separators != 0 && separators != placed)) {
        return false;
    }
    std::uint64_t hundredths = 0;
    if (p != end) {
        if (*p != style.point || end - p < 2 || !is_digit(p[1])) {
            return false;
        }
        hundredths = std::uint64_t{static_cast<unsigned char>(p[1]) - unsigned{'0'}} * 10;
        p += 2;
        if (p != end) {
            if (!is_digit(*p)) {
                return false;
            }
            hundredths += static_cast<unsigned char>(*p) - unsigned{'0'};
            ++p;
        }
        for (; p != end; ++p) {
            if (*p != '0') {
                return false;  // inexact, or not a digit
            }
        }
    }
    T amount{};
    if (!plain_amount(negative, whole * 100 + hundredths, amount)) {
        return false;
    }
    result = {amount, std::errc{}, text.size()};
    return true;
}

template <typename T>
parse_result<T> parse_as(std::string_view text, const text_style& style, bool negatives) noexcept {
    if (!is_zero_digit(style.zero_digit)) {
        return {T{}, std::errc::invalid_argument, 0};
    }
    const numbering digits(style.zero_digit);
    const separators_read separators(style, digits);
    if (digits.ascii()) {
        return parse_at<T>(cursor<false>{text, 0, text.size(), digits}, style, separators,
                           negatives);
    }
    return parse_at<T>(cursor<true>{text, 0, text.size(), digits}, style, separators, negatives);
}

// A plain field of a plain style on the short path, any other by the
// general reader.
template <typename T>
parse_result<T> parse_fast_or_general(std::string_view text, const text_style& style) noexcept {
    plain_style plain{};
    parse_result<T> result{};
    if (plain_style_of(style, plain) && read_plain(text, plain, result)) {
        return result;
    }
    return parse_as<T>(text, style, !std::is_same_v<T, value>);
}

// The grouping that the writing places among `whole` digits: none where
// the whole part is shorter than the first group and the minimum grouping
// digits.
std::string_view grouping_written(const text_style& style, std::size_t whole) noexcept {
    const int minimum = style.minimum_grouping_digits;
    const std::size_t extra = minimum <= 1    ? 1
                              : minimum >= 64 ? 64
                                              : static_cast<std::size_t>(minimum);
    const auto first = static_cast<std::size_t>(static_cast<unsigned char>(style.grouping.front()));
    return whole >= first + extra ? std::string_view(style.grouping) : std::string_view();
}

// Writes x, whose plain to_chars text is at most total_max_chars long, with
// the style.
template <typename T>
std::to_chars_result write_styled(char* first, char* last, T x, const text_style& style) noexcept {
    if (!is_zero_digit(style.zero_digit)) {
        return {first, std::errc::invalid_argument};
    }
    const numbering numerals(style.zero_digit);
    std::array<char, total_max_chars> plain{};
    const char* const plain_end = to_chars(plain.data(), plain.data() + plain.size(), x).ptr;
    std::string_view digits(plain.data(), static_cast<std::size_t>(plain_end - plain.data()));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    const std::size_t whole = std::min(digits.find('.'), digits.size());
    const bool parentheses = negative && style.negative == negative_form::parentheses;
    const bool grouped = writes_groups(style, numerals);
    const std::string_view grouping = grouped ? grouping_written(style, whole) : std::string_view();
    const std::string_view separator =
        grouping.empty() ? std::string_view() : style.group_separator;
    const std::string_view point = style.decimal_point;
    const std::string_view currency = style.currency;
    const bool currency_before = !currency.empty() && !style.currency_after;
    std::string_view space = currency.empty() ? std::string_view() : style.currency_space;
    const std::string_view minus = !negative || parentheses   ? std::string_view()
                                   : style.minus_sign.empty() ? std::string_view("-")
                                                              : std::string_view(style.minus_sign);
    const minus_place place = currency_before && !minus.empty() ? style.minus_beside_currency
                                                                : minus_place::before_currency;
    if (place == minus_place::in_place_of_space) {
        space = std::string_view();
    }
    const std::size_t digit_count = digits.size() - (whole < digits.size() ? 1 : 0);
    const std::size_t size =
        (parentheses ? 2 : 0) + minus.size() + currency.size() + space.size() +
        detail::grouped_size(digits, grouping, point.size(), separator.size()) +
        digit_count * (numerals.size() - 1);
    if (static_cast<std::size_t>(last - first) < size) {
        return {last, std::errc::value_too_large};
    }
    char* out = first;
    if (parentheses) {
        *out++ = '(';
    }
    if (place == minus_place::before_currency) {
        out = detail::put_text(minus, out);
    }
    if (!style.currency_after) {
        out = detail::put_text(currency, out);
        out = detail::put_text(space, out);
    }
    if (place != minus_place::before_currency) {
        out = detail::put_text(minus, out);
    }
    const auto digit = [&numerals](char c, char* to) { return numerals.put(c, to); };
    out = detail::write_grouped(digits, point, separator, grouping, digit, out);
    if (style.currency_after) {
        out = detail::put_text(space, out);
        out = detail::put_text(currency, out);
    }
    if (parentheses) {
        *out++ = ')';
    }
    return {out, std::errc{}};
}

template <typename T>
std::string styled_string(T x, const text_style& style) {
    std::string text(total_max_chars * 4 + 2 + style.minus_sign.size() + style.currency.size() +
                         style.currency_space.size() + style.decimal_point.size() +
                         total_max_chars * style.group_separator.size(),
                     '\0');
    const std::to_chars_result written =
        write_styled(text.data(), text.data() + text.size(), x, style);
    if (written.ec != std::errc{}) {
#ifdef __cpp_exceptions
        throw std::invalid_argument(
            "intfloat::to_string: the style's zero_digit starts no run of ten decimal digits");
#else
        // Built without exceptions, it ends the program, as the standard
        // library does where it would throw.
        std::abort();
#endif
    }
    text.resize(static_cast<std::size_t>(written.ptr - text.data()));
    return text;
}

}  // namespace

#if INTFLOAT_POSIX_LOCALES && defined(__GLIBC__)
namespace {

// The UTF-8 text's one code point, or U'0' where it is not one whole.
char32_t code_point_of(std::string_view text) noexcept {
    if (text.empty()) {
        return U'0';
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t size = lead < 0x80       ? 1
                             : lead >> 5 == 6  ? 2
                             : lead >> 4 == 14 ? 3
                             : lead >> 3 == 30 ? 4
                                               : 0;
    if (size == 0 || text.size() != size) {
        return U'0';
    }
    std::uint32_t bits = size == 1 ? lead : lead & (0x7FU >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >> 6 != 2) {
            return U'0';
        }
        bits = bits << 6 | (c & 0x3FU);
    }
    return static_cast<char32_t>(bits);
}

// Where a locale's money puts the minus beside a currency before the
// number, from the POSIX n_sign_posn (1: before the currency and number, 3:
// just before the currency, 4: just after it), n_sep_by_space (0: no space,
// 1: a space between the currency with its sign and the number, 2: between
// the currency and the sign) and whether a positive has a space.
std::optional<minus_place> minus_place_of(int sign_position, int negative_space,
                                          bool positive_space) noexcept {
    switch (sign_position) {
        case 1:
        case 3:
            return minus_place::before_currency;
        case 4:
            // "€ -1,00" with a space between currency and sign; "CHF-1.00",
            // the minus beside the currency, where a space between it and
            // the number is asked for or a positive has one.
            return negative_space == 2 || (negative_space == 0 && !positive_space)
                       ? minus_place::after_currency
                       : minus_place::in_place_of_space;
        default:
            return std::nullopt;  // parentheses, or a sign after the number
    }
}

}  // namespace
#endif

text_style text_style::from(const std::locale& locale) {
    const detail::punctuation punct = detail::punctuation_of(locale);
    text_style style;
    style.decimal_point.assign(1, punct.decimal_point);
    if (detail::groups_digits(punct.grouping)) {
        style.group_separator.assign(1, punct.thousands_sep);
        style.grouping = punct.grouping;
    }
    // The money facet says where the minus stands beside a currency, and the
    // negative sign, where it names a currency at all.
    const auto& money = std::use_facet<std::moneypunct<char>>(locale);
    if (!money.curr_symbol().empty()) {
        using part = std::money_base::part;
        const auto place_in = [](const std::money_base::pattern& pattern, part what) {
            for (int i = 0; i < 4; ++i) {
                if (pattern.field[i] == what) {
                    return i;
                }
            }
            return 4;
        };
        const std::money_base::pattern negative = money.neg_format();
        const int sign = place_in(negative, part::sign);
        const int symbol = place_in(negative, part::symbol);
        const int number = place_in(negative, part::value);
        if (symbol < number) {
            const bool space_after_symbol = negative.field[symbol + 1] == part::space;
            const std::money_base::pattern positive = money.pos_format();
            const int positive_symbol = place_in(positive, part::symbol);
            const bool positive_space =
                positive_symbol < 3 && positive.field[positive_symbol + 1] == part::space;
            if (sign < symbol) {
                style.minus_beside_currency = minus_place::before_currency;
            } else if (sign < number) {
                style.minus_beside_currency = space_after_symbol || !positive_space
                                                  ? minus_place::after_currency
                                                  : minus_place::in_place_of_space;
            }
        }
        const std::string minus = money.negative_sign();
        if (!minus.empty()) {
            style.minus_sign = minus;
        }
    }
    return style;
}

#if INTFLOAT_POSIX_LOCALES
std::optional<text_style> text_style::from_name(const char* name) {
    if (name == nullptr) {
        return std::nullopt;
    }
    // The locale lives only while its texts are copied.
    struct named_locale {
        locale_t handle;
        ~named_locale() {
            if (handle != locale_t{}) {
                freelocale(handle);
            }
        }
    };
    const named_locale locale{
        newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK | LC_MONETARY_MASK, name, locale_t{})};
    if (locale.handle == locale_t{}) {
        return std::nullopt;
    }
    text_style style;
    style.decimal_point = nl_langinfo_l(RADIXCHAR, locale.handle);
#ifdef GROUPING
    const std::string grouping = nl_langinfo_l(GROUPING, locale.handle);
#else
    // POSIX names no nl_langinfo item for the grouping: localeconv gives the
    // thread's locale's.
    const locale_t previous = uselocale(locale.handle);
    const std::string grouping = localeconv()->grouping;
    uselocale(previous);
#endif
    if (detail::groups_digits(grouping)) {
        style.group_separator = nl_langinfo_l(THOUSEP, locale.handle);
        style.grouping = grouping;
    }
#if defined(__GLIBC__)
    const std::string_view codeset = nl_langinfo_l(CODESET, locale.handle);
    const bool utf8 = codeset == "UTF-8" || codeset == "utf8";
    // glibc's LC_CTYPE names the digits that the locale writes, when they
    // are not ASCII's, and its nl_langinfo_l the money's sign and its place
    // (POSIX names no such items, and localeconv is not safe across
    // threads).
    if (utf8) {
        const char32_t zero = code_point_of(nl_langinfo_l(_NL_CTYPE_OUTDIGIT0_MB, locale.handle));
        if (is_zero_digit(zero)) {
            style.zero_digit = zero;
        }
    }
    const std::string minus = nl_langinfo_l(NEGATIVE_SIGN, locale.handle);
    if (utf8 && !minus.empty()) {
        style.minus_sign = minus;
    }
    const auto item = [&locale](nl_item which) {
        const char value = *nl_langinfo_l(which, locale.handle);
        return value == CHAR_MAX ? -1 : static_cast<int>(value);
    };
    if (item(N_CS_PRECEDES) == 1) {
        if (const std::optional<minus_place> place = minus_place_of(
                item(N_SIGN_POSN), item(N_SEP_BY_SPACE), item(P_SEP_BY_SPACE) != 0)) {
            style.minus_beside_currency = *place;
        }
    }
#endif
    return style;
}
#endif

namespace detail {

parse_result<value> parse_value(std::string_view text, const text_style& style) noexcept {
    return parse_fast_or_general<value>(text, style);
}
parse_result<signed_value> parse_signed(std::string_view text, const text_style& style) noexcept {
    return parse_fast_or_general<signed_value>(text, style);
}
parse_result<total> parse_total(std::string_view text, const text_style& style) noexcept {
    return parse_fast_or_general<total>(text, style);
}

parse_result<value> parse_value_general(std::string_view text, const text_style& style) noexcept {
    return parse_as<value>(text, style, false);
}
parse_result<signed_value> parse_signed_general(std::string_view text,
                                                const text_style& style) noexcept {
    return parse_as<signed_value>(text, style, true);
}
parse_result<total> parse_total_general(std::string_view text, const text_style& style) noexcept {
    return parse_as<total>(text, style, true);
}

}  // namespace detail

std::to_chars_result to_chars(char* first, char* last, value v, const text_style& style) noexcept {
    return write_styled(first, last, v, style);
}
std::to_chars_result to_chars(char* first, char* last, signed_value v,
                              const text_style& style) noexcept {
    return write_styled(first, last, v, style);
}
std::to_chars_result to_chars(char* first, char* last, total t, const text_style& style) noexcept {
    return write_styled(first, last, t, style);
}

std::string to_string(value v, const text_style& style) { return styled_string(v, style); }
std::string to_string(signed_value v, const text_style& style) { return styled_string(v, style); }
std::string to_string(total t, const text_style& style) { return styled_string(t, style); }

}  // namespace intfloat
