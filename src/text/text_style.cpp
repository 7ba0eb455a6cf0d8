// SPDX-License-Identifier: BSL-1.0
#include "intfloat/text.h"

#include <array>
#include <cstddef>
#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "intfloat/detail/grouping.h"
#include "intfloat/detail/number_text.h"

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

bool has_digit(std::string_view text) noexcept {
    for (const char c : text) {
        if (is_digit(c)) {
            return true;
        }
    }
    return false;
}

// Whether the style puts separators among the whole digits, and so reads
// them: only with a separator that cannot be taken for the point or a digit.
bool groups(const text_style& style) noexcept {
    return detail::groups_digits(style.grouping) && !style.group_separator.empty() &&
           style.group_separator != style.decimal_point && !has_digit(style.group_separator);
}

// The field being read, from position p up to end.
struct cursor {
    std::string_view text;
    std::size_t p;
    std::size_t end;

    bool at(std::size_t i, std::string_view expected) const noexcept {
        return !expected.empty() && i <= end && end - i >= expected.size() &&
               text.compare(i, expected.size(), expected) == 0;
    }
    bool at(std::string_view expected) const noexcept { return at(p, expected); }
    bool at(char expected) const noexcept { return p < end && text[p] == expected; }
    bool digit_at(std::size_t i) const noexcept { return i < end && is_digit(text[i]); }
};

// The size of the one space read between a currency and the number at i,
// or 0 where there is none.
std::size_t space_size(const cursor& field, std::size_t i, const text_style& style) noexcept {
    for (const std::string_view space :
         {std::string_view(style.currency_space), std::string_view(" "), std::string_view("\u00A0"),
          std::string_view("\u202F")}) {
        if (field.at(i, space)) {
            return space.size();
        }
    }
    return 0;
}

// The size of the longest currency text at i, among `texts` and `written`
// (the style's written currency where it goes on this side, or empty), or 0.
std::size_t currency_size(const cursor& field, std::size_t i, const std::vector<std::string>& texts,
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
std::size_t misplaced_separator(std::string_view text, std::size_t first, std::size_t last,
                                std::size_t separator_size, std::string_view grouping) noexcept {
    detail::group_boundaries boundaries(grouping);
    std::size_t boundary = boundaries.next();
    std::size_t right = 0;  // the digits between position q and the point
    std::size_t misplaced = std::string_view::npos;
    std::size_t missing = std::string_view::npos;
    bool separator_after = false;  // whether a separator lies right of q
    for (std::size_t q = last; q > first;) {
        if (!is_digit(text[q - 1])) {
            q -= separator_size;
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
        --q;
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
// there is none or its separators are misplaced.
bool read_number(cursor& field, const text_style& style, field_reading& reading) noexcept {
    const bool grouped = groups(style);
    const std::string_view separator = style.group_separator;
    const std::string_view point = style.decimal_point;
    reading.whole_first = field.p;
    std::size_t digits = 0;
    std::size_t separators = 0;
    // A separator belongs to the number only between two digits.
    while (field.p < field.end) {
        if (is_digit(field.text[field.p])) {
            ++field.p;
            ++digits;
        } else if (grouped && digits != 0 && field.at(separator) &&
                   field.digit_at(field.p + separator.size())) {
            field.p += separator.size();
            ++separators;
        } else {
            break;
        }
    }
    reading.whole_last = field.p;
    const bool decimals = field.at(point) && field.digit_at(field.p + point.size());
    if (digits == 0 && !(style.bare_point && decimals)) {
        reading.ec = std::errc::invalid_argument;
        reading.position = reading.whole_first;
        return false;
    }
    if (separators != 0) {
        const std::size_t fault = misplaced_separator(
            field.text, reading.whole_first, reading.whole_last, separator.size(), style.grouping);
        if (fault != std::string_view::npos) {
            reading.ec = std::errc::invalid_argument;
            reading.position = fault;
            return false;
        }
    }
    if (decimals) {
        field.p += point.size();
        reading.decimals_first = field.p;
        while (field.digit_at(field.p)) {
            ++field.p;
        }
        reading.decimals_last = field.p;
    } else if (style.bare_point && field.at(point)) {
        field.p += point.size();  // "7."
    }
    reading.number_end = field.p;
    return true;
}

// The number of a field read without error, in the grammar of from_chars.
detail::number_text number_of(std::string_view text, const field_reading& reading,
                              std::size_t separator_size) noexcept {
    detail::number_text number;
    if (reading.negative) {
        number.minus();
    }
    if (reading.whole_first == reading.whole_last) {
        number.whole_digit('0');  // ".50"
    }
    for (std::size_t i = reading.whole_first; i < reading.whole_last;) {
        if (is_digit(text[i])) {
            number.whole_digit(text[i++]);
        } else {
            i += separator_size;
        }
    }
    if (reading.decimals_first != reading.decimals_last) {
        number.point();
        for (std::size_t i = reading.decimals_first; i < reading.decimals_last; ++i) {
            number.decimal_digit(text[i]);
        }
    }
    return number;
}

// Reads the field in the grammar of text_style; negatives says whether a
// sign or parentheses may make the amount negative (not for a value).
field_reading read_field(std::string_view text, const text_style& style, bool negatives) noexcept {
    field_reading reading;
    cursor field{text, 0, text.size()};
    if (style.trim_spaces) {
        while (field.p < field.end && is_space(text[field.p])) {
            ++field.p;
        }
        while (field.end > field.p && is_space(text[field.end - 1])) {
            --field.end;
        }
    }
    const auto fail = [&reading](std::size_t position) {
        reading.ec = std::errc::invalid_argument;
        reading.position = position;
        return reading;
    };
    const bool parentheses =
        negatives && (style.accounting_negative || style.negative == negative_form::parentheses) &&
        field.at('(');
    if (parentheses) {
        ++field.p;
    }
    bool signed_ = parentheses;  // at most one sign in all
    reading.negative = parentheses;
    const auto leading_sign = [&] {
        if (signed_) {
            return;
        }
        if (negatives && field.at('-')) {
            reading.negative = true;
        } else if (!(style.plus_sign && field.at('+'))) {
            return;
        }
        signed_ = true;
        ++field.p;
    };
    const auto trailing_sign = [&] {
        if (!signed_ && negatives && style.trailing_minus && field.at('-')) {
            signed_ = true;
            reading.negative = true;
            ++field.p;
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
    if (!read_number(field, style, reading)) {
        return reading;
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
        if (!field.at(')')) {
            return fail(field.p);
        }
        ++field.p;
    }
    if (field.p != field.end) {
        return fail(field.p);
    }
    reading.position = text.size();
    return reading;
}

template <typename T>
parse_result<T> parse_as(std::string_view text, const text_style& style, bool negatives) noexcept {
    const field_reading reading = read_field(text, style, negatives);
    if (reading.ec != std::errc{}) {
        return {T{}, reading.ec, reading.position};
    }
    const detail::number_text number = number_of(text, reading, style.group_separator.size());
    const std::string_view digits = number.view();
    T amount{};
    if (from_chars(digits.data(), digits.data() + digits.size(), amount).ec != std::errc{}) {
        return {T{}, std::errc::result_out_of_range, reading.number_end};
    }
    return {amount, std::errc{}, text.size()};
}

// Writes x, whose plain to_chars text is at most total_max_chars long, with
// the style.
template <typename T>
std::to_chars_result write_styled(char* first, char* last, T x, const text_style& style) noexcept {
    std::array<char, total_max_chars> plain{};
    const char* const plain_end = to_chars(plain.data(), plain.data() + plain.size(), x).ptr;
    std::string_view digits(plain.data(), static_cast<std::size_t>(plain_end - plain.data()));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    const bool parentheses = negative && style.negative == negative_form::parentheses;
    const bool grouped = groups(style);
    const std::string_view separator = grouped ? style.group_separator : std::string_view();
    const std::string_view grouping = grouped ? style.grouping : std::string_view();
    const std::string_view point = style.decimal_point;
    const std::string_view currency = style.currency;
    const std::string_view space = currency.empty() ? std::string_view() : style.currency_space;
    const std::size_t size = (parentheses ? 2
                              : negative  ? 1
                                          : 0) +
                             currency.size() + space.size() +
                             detail::grouped_size(digits, grouping, point.size(), separator.size());
    if (static_cast<std::size_t>(last - first) < size) {
        return {last, std::errc::value_too_large};
    }
    char* out = first;
    if (negative) {
        *out++ = parentheses ? '(' : '-';
    }
    if (!style.currency_after) {
        out = detail::put_text(currency, out);
        out = detail::put_text(space, out);
    }
    out = detail::write_grouped(digits, point, separator, grouping, out);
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
    std::string text(total_max_chars + 2 + style.currency.size() + style.currency_space.size() +
                         style.decimal_point.size() +
                         total_max_chars * style.group_separator.size(),
                     '\0');
    text.resize(static_cast<std::size_t>(
        write_styled(text.data(), text.data() + text.size(), x, style).ptr - text.data()));
    return text;
}

}  // namespace

text_style text_style::from(const std::locale& locale) {
    const detail::punctuation punct = detail::punctuation_of(locale);
    text_style style;
    style.decimal_point.assign(1, punct.decimal_point);
    if (detail::groups_digits(punct.grouping)) {
        style.group_separator.assign(1, punct.thousands_sep);
        style.grouping = punct.grouping;
    }
    return style;
}

#if INTFLOAT_POSIX_LOCALES
std::optional<text_style> text_style::from_name(const char* name) {
    if (name == nullptr) {
        return std::nullopt;
    }
    // The locale lives only while its texts are copied.
    struct numeric_locale {
        locale_t handle;
        ~numeric_locale() {
            if (handle != locale_t{}) {
                freelocale(handle);
            }
        }
    };
    const numeric_locale locale{newlocale(LC_NUMERIC_MASK, name, locale_t{})};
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
    return style;
}
#endif

namespace detail {

parse_result<value> parse_value(std::string_view text, const text_style& style) noexcept {
    return parse_as<value>(text, style, false);
}
parse_result<signed_value> parse_signed(std::string_view text, const text_style& style) noexcept {
    return parse_as<signed_value>(text, style, true);
}
parse_result<total> parse_total(std::string_view text, const text_style& style) noexcept {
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
