// SPDX-License-Identifier: BSL-1.0
// std::format and fmt for intfloat::value, signed_value, total and rate:
// std::formatter where <format> is usable, fmt::formatter where
// <fmt/format.h> is found. Either or both may be missing; this header still
// compiles, and only the code that includes it sees either library.
//
//   using namespace intfloat::literals;
//   std::format("{:>12,}", 1234567.89_if)       // "1,234,567.89"
//   fmt::format("[{:*<8}]", 19.99_if)           // "[19.99***]"
//   std::format(de_DE, "{:L}", 1234567.89_if)   // "1.234.567,89"
//   std::format("{:+_}", -1234.50_sif)          // "-1_234.50"
//
// The format options of a number (what follows the ':' of a replacement
// field) are, in this order,
//
//   [[fill]align][sign][width][grouping][L]
//
//  - fill and align: align is '<' (left), '>' (right, the default) or '^'
//    (centred, the extra fill after the text); fill is any one character
//    but '{' and '}', a space by default.
//  - sign: '-' (the default: a '-' before an amount below zero only), '+'
//    (a '+' before zero and above) or ' ' (a space there), only for
//    signed_value and total: value and rate have no sign to show, and a
//    sign in their options is a format error.
//  - width: a decimal number not starting with 0, the least number of
//    characters written; a longer text is never cut.
//  - grouping: ',' or '_', the separator between groups of three whole
//    digits, as in Python: "{:,}" of 1234567.89 is "1,234,567.89", "{:_}" is
//    "1_234_567.89". The fraction is never grouped.
//  - L: the decimal point, thousands separator and grouping of the locale's
//    std::numpunct<char>, as for a double in fixed notation. A grouping and
//    L together are a format error, as ',' with 'n' is in Python.
// Anything else (a precision, a type letter, '#', '0') is a format error:
// a compile error with std::format and fmt's checked format strings, a
// std::format_error or fmt::format_error with std::vformat and fmt::runtime.
// Without fill, grouping or L the text is that of to_chars.
//
// This header needs C++17 or later and, besides the two libraries where
// they are found, includes only standard headers.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_FORMAT_H)
#define INTFLOAT_FORMAT_H

#include <array>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <locale>
#include <string_view>

#include "intfloat/detail/grouping.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

#if defined(__has_include)
#if __has_include(<version>)
#include <version>
#endif
#endif

// libc++ 16 has a working <format> with -fexperimental-library but does not
// say so in __cpp_lib_format.
#if defined(__cpp_lib_format) ||                                                          \
    ((__cplusplus >= 202002L) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 160000 && \
     !defined(_LIBCPP_HAS_NO_INCOMPLETE_FORMAT))
#include <format>
#define INTFLOAT_HAS_STD_FORMAT 1
#endif

#if defined(__has_include)
#if __has_include(<fmt/format.h>)
#include <fmt/format.h>
#define INTFLOAT_HAS_FMT 1
#endif
#endif

namespace intfloat::detail {

// What the formatters need to know of a type: whether it has a sign to show
// and how long its to_chars text can be. A type formats once it has a
// to_chars(char*, char*, T) that ADL finds and a specialisation here; then
// one line each below names it to std::format and to fmt. For a type with a
// sign, to_chars writes '-' before a negative amount and nothing before
// others.
template <typename T>
struct number_format;

template <>
struct number_format<value> {
    static constexpr bool has_sign = false;
    static constexpr std::size_t max_chars = static_cast<std::size_t>(intfloat_max_chars);
};

template <>
struct number_format<signed_value> {
    static constexpr bool has_sign = true;
    static constexpr std::size_t max_chars = static_cast<std::size_t>(intfloat_max_chars);
};

template <>
struct number_format<total> {
    static constexpr bool has_sign = true;
    static constexpr std::size_t max_chars = static_cast<std::size_t>(total_max_chars);
};

template <>
struct number_format<rate> {
    static constexpr bool has_sign = false;
    static constexpr std::size_t max_chars = static_cast<std::size_t>(rate_max_chars);
};

// Parsed format options; see the top of this header.
struct format_options {
    std::array<char, 4> fill{' ', 0, 0, 0};  // one UTF-8 character
    std::size_t fill_size = 1;
    char align = '>';
    char sign = '-';
    std::size_t width = 0;
    char grouping = 0;  // ',' or '_', 0 for none
    bool locale = false;
};

// Why options are refused.
enum class format_refusal : unsigned char {
    none,
    precision,
    type_letter,
    zero_padding,
    alternate_form,
    brace_fill,
    sign_of_unsigned,
    width_too_large,
    grouping_and_locale,
    other,
};

// Where the options' text ends (on its '}') and, if they are no options of
// this header, why not.
template <typename It>
struct format_spec_parse {
    It end;
    const char* error;
    format_refusal refusal = format_refusal::none;
};

// One function for each refusal, named for it and doing nothing, and not
// constexpr: parse calls the one of its refusal before it throws, so that
// where a format string is checked at compile time, the compiler's error
// names what is wrong (g++ says no more of a throw than that it is no
// constant expression). At run time they do nothing, and the throw follows.
inline void intfloat_format_has_no_precision() noexcept {}
inline void intfloat_format_has_no_type_letter() noexcept {}
inline void intfloat_format_has_no_zero_padding_write_0_as_the_fill() noexcept {}
inline void intfloat_format_has_no_alternate_form() noexcept {}
inline void intfloat_format_fill_cannot_be_a_brace() noexcept {}
inline void intfloat_format_unsigned_type_has_no_sign() noexcept {}
inline void intfloat_format_width_is_too_large() noexcept {}
inline void intfloat_format_takes_a_grouping_or_L_not_both() noexcept {}
inline void intfloat_format_options_are_fill_align_sign_width_grouping_L() noexcept {}

constexpr void name_the_refusal(format_refusal refusal) noexcept {
    switch (refusal) {
        case format_refusal::none:
            return;
        case format_refusal::precision:
            intfloat_format_has_no_precision();
            return;
        case format_refusal::type_letter:
            intfloat_format_has_no_type_letter();
            return;
        case format_refusal::zero_padding:
            intfloat_format_has_no_zero_padding_write_0_as_the_fill();
            return;
        case format_refusal::alternate_form:
            intfloat_format_has_no_alternate_form();
            return;
        case format_refusal::brace_fill:
            intfloat_format_fill_cannot_be_a_brace();
            return;
        case format_refusal::sign_of_unsigned:
            intfloat_format_unsigned_type_has_no_sign();
            return;
        case format_refusal::width_too_large:
            intfloat_format_width_is_too_large();
            return;
        case format_refusal::grouping_and_locale:
            intfloat_format_takes_a_grouping_or_L_not_both();
            return;
        case format_refusal::other:
            break;
    }
    intfloat_format_options_are_fill_align_sign_width_grouping_L();
}

// The refusal of options that stop at c, which is no part of them.
constexpr format_refusal refusal_at(char c) noexcept {
    if (c == '.') {
        return format_refusal::precision;
    }
    if (c == '0') {
        return format_refusal::zero_padding;
    }
    if (c == '#') {
        return format_refusal::alternate_form;
    }
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        return format_refusal::type_letter;
    }
    return format_refusal::other;
}

constexpr bool is_format_align(char c) noexcept { return c == '<' || c == '>' || c == '^'; }

// The bytes of the UTF-8 character that starts with lead; 1 for a byte that
// cannot start one, so that it is read, and refused, as one character.
constexpr std::ptrdiff_t utf8_length(char lead) noexcept {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF8) {
        return 1;
    }
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// Reads the options from [first, last), which holds it and the rest of the
// format string; has_sign says whether a sign belongs to the grammar.
template <typename It>
constexpr format_spec_parse<It> parse_format_spec(It first, It last, bool has_sign,
                                                  format_options& options) {
    constexpr const char* not_a_spec =
        "intfloat format options are [[fill]align][sign][width][grouping][L], "
        "where a sign is only for a signed type";
    if (first == last || *first == '}') {
        return {first, nullptr};
    }
    const std::ptrdiff_t fill_size = utf8_length(*first);
    if (last - first > fill_size && is_format_align(first[fill_size])) {
        if (*first == '{' || *first == '}') {
            return {first, "'{' and '}' cannot be the fill of intfloat format options",
                    format_refusal::brace_fill};
        }
        for (std::ptrdiff_t i = 0; i < fill_size; ++i) {
            options.fill[static_cast<std::size_t>(i)] = first[i];
        }
        options.fill_size = static_cast<std::size_t>(fill_size);
        first += fill_size;
        options.align = *first++;
    } else if (is_format_align(*first)) {
        options.align = *first++;
    }
    if (first != last && (*first == '+' || *first == '-' || *first == ' ')) {
        if (!has_sign) {
            return {
                first,
                "an unsigned intfloat type has no sign to show: its format options have no sign",
                format_refusal::sign_of_unsigned};
        }
        options.sign = *first++;
    }
    if (first != last && *first >= '1' && *first <= '9') {
        constexpr std::size_t max_width = INT_MAX;
        std::size_t width = 0;
        for (; first != last && *first >= '0' && *first <= '9'; ++first) {
            const auto digit = static_cast<std::size_t>(*first - '0');
            if (width > (max_width - digit) / 10) {
                return {first, "the width in intfloat format options is too large",
                        format_refusal::width_too_large};
            }
            width = width * 10 + digit;
        }
        options.width = width;
    }
    if (first != last && (*first == ',' || *first == '_')) {
        options.grouping = *first++;
    }
    if (first != last && *first == 'L') {
        if (options.grouping != 0) {
            return {first, "intfloat format options take a grouping or L, not both",
                    format_refusal::grouping_and_locale};
        }
        options.locale = true;
        ++first;
    }
    if (first == last) {
        return {first, not_a_spec, format_refusal::other};
    }
    if (*first != '}') {
        return {first, not_a_spec, refusal_at(*first)};
    }
    return {first, nullptr};
}

// The punctuation the options ask for, when they do not ask for the locale's.
inline punctuation options_punctuation(const format_options& options) {
    if (options.grouping == 0) {
        return {'.', ',', {}};
    }
    return {'.', options.grouping, "\3"};
}

// Writes v to out as the options say, with the punctuation of options_punctuation or
// of the locale.
template <typename T, typename Out>
Out write_formatted(const T& v, const format_options& options, const punctuation& punct, Out out) {
    std::array<char, number_format<T>::max_chars> buffer{};
    const auto written = to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    std::string_view digits(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    char sign = 0;
    if (!digits.empty() && digits.front() == '-') {
        sign = '-';
        digits.remove_prefix(1);
    } else if (options.sign != '-') {
        sign = options.sign;
    }
    const std::size_t size = (sign != 0 ? 1 : 0) + punctuated_size(digits, punct);
    const std::size_t padding = options.width > size ? options.width - size : 0;
    const std::size_t before = options.align == '<'   ? 0
                               : options.align == '^' ? padding / 2
                                                      : padding;
    const auto fill = [&](std::size_t count) {
        for (; count != 0; --count) {
            for (std::size_t i = 0; i < options.fill_size; ++i) {
                *out++ = options.fill[i];
            }
        }
    };
    fill(before);
    if (sign != 0) {
        *out++ = sign;
    }
    out = write_punctuated(digits, punct, out);
    fill(padding - before);
    return out;
}

#ifdef INTFLOAT_HAS_STD_FORMAT
#ifndef __cpp_exceptions
// Built without exceptions, options refused at run time ends the program, as
// the standard library's own formatters do; not constexpr, so that a format
// string checked at compile time is still a compile error.
[[noreturn]] inline void refuse_format_spec() { std::abort(); }
#endif

// The std::formatter of every type of number_format.
template <typename T>
struct std_number_formatter {
    constexpr std::format_parse_context::iterator parse(std::format_parse_context& context) {
        const auto read =
            parse_format_spec(context.begin(), context.end(), number_format<T>::has_sign, spec_);
        if (read.error != nullptr) {
            name_the_refusal(read.refusal);
#ifdef __cpp_exceptions
            throw std::format_error(read.error);
#else
            refuse_format_spec();
#endif
        }
        return read.end;
    }

    template <typename FormatContext>
    typename FormatContext::iterator format(const T& v, FormatContext& context) const {
        return write_formatted(
            v, spec_, spec_.locale ? punctuation_of(context.locale()) : options_punctuation(spec_),
            context.out());
    }

private:
    format_options spec_;
};
#endif

#ifdef INTFLOAT_HAS_FMT
// The fmt::formatter of every type of number_format.
template <typename T>
struct fmt_number_formatter {
    template <typename ParseContext>
    constexpr auto parse(ParseContext& context) -> decltype(context.begin()) {
        const auto read =
            parse_format_spec(context.begin(), context.end(), number_format<T>::has_sign, spec_);
        if (read.error != nullptr) {
            name_the_refusal(read.refusal);
            FMT_THROW(fmt::format_error(read.error));
        }
        return read.end;
    }

    template <typename FormatContext>
    auto format(const T& v, FormatContext& context) const -> decltype(context.out()) {
        return write_formatted(v, spec_,
                               spec_.locale
                                   ? punctuation_of(context.locale().template get<std::locale>())
                                   : options_punctuation(spec_),
                               context.out());
    }

private:
    format_options spec_;
};
#endif

}  // namespace intfloat::detail

// One line for each type and library.
#ifdef INTFLOAT_HAS_STD_FORMAT
template <>
struct std::formatter<intfloat::value, char>
    : intfloat::detail::std_number_formatter<intfloat::value> {};
template <>
struct std::formatter<intfloat::signed_value, char>
    : intfloat::detail::std_number_formatter<intfloat::signed_value> {};
template <>
struct std::formatter<intfloat::total, char>
    : intfloat::detail::std_number_formatter<intfloat::total> {};
template <>
struct std::formatter<intfloat::rate, char>
    : intfloat::detail::std_number_formatter<intfloat::rate> {};
#endif

#ifdef INTFLOAT_HAS_FMT
template <>
struct fmt::formatter<intfloat::value, char>
    : intfloat::detail::fmt_number_formatter<intfloat::value> {};
template <>
struct fmt::formatter<intfloat::signed_value, char>
    : intfloat::detail::fmt_number_formatter<intfloat::signed_value> {};
template <>
struct fmt::formatter<intfloat::total, char>
    : intfloat::detail::fmt_number_formatter<intfloat::total> {};
template <>
struct fmt::formatter<intfloat::rate, char>
    : intfloat::detail::fmt_number_formatter<intfloat::rate> {};
#endif

#endif  // INTFLOAT_FORMAT_H
