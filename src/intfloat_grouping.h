// The text of a number with a chosen decimal point and thousands
// separators, placed as a std::numpunct grouping places them: the one rule
// behind the formatters of intfloat_format.h and the stream operators, both
// when they write and when they read.
//
// This header needs C++17 or later and includes only standard headers.
// Everything here is an implementation detail of the library's types.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_GROUPING_H)
#define INTFLOAT_GROUPING_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <locale>
#include <string>
#include <string_view>

namespace intfloat::detail {

// How a number's text is punctuated. A grouping as std::numpunct::grouping
// gives it: each char is the size of one group of whole digits, counted from
// the decimal point leftwards, the last repeating; a size of 0, below 0 or
// CHAR_MAX ends the grouping, and an empty grouping groups nothing.
struct punctuation {
    char decimal_point = '.';
    char thousands_sep = ',';
    std::string grouping;
};

// The punctuation of the locale's std::numpunct<char>, as a double in fixed
// notation is written with it.
inline punctuation punctuation_of(const std::locale& locale) {
    const auto& facet = std::use_facet<std::numpunct<char>>(locale);
    return {facet.decimal_point(), facet.thousands_sep(), facet.grouping()};
}

// Whether the grouping puts a separator where `right` whole digits (at least
// one) lie between it and the decimal point: with groups of 3 then 2
// ("\3\2"), after 3, 5, 7 ... digits, as in 1,23,45,678.
inline bool is_group_boundary(std::string_view grouping, std::size_t right) noexcept {
    std::size_t boundary = 0;
    std::size_t group = 0;
    while (group < grouping.size() && boundary < right) {
        const char size = grouping[group];
        if (size <= 0 || size == CHAR_MAX) {
            return false;
        }
        boundary += static_cast<std::size_t>(size);
        if (group + 1 < grouping.size()) {
            ++group;
        }
    }
    return boundary == right && right != 0;
}

// The number of separators the grouping puts among `digits` whole digits.
inline std::size_t separator_count(std::string_view grouping, std::size_t digits) noexcept {
    std::size_t count = 0;
    for (std::size_t right = 1; right < digits; ++right) {
        if (is_group_boundary(grouping, right)) {
            ++count;
        }
    }
    return count;
}

// Whether the grouping places any separator: a std::num_get reading a
// number accepts a separator only then.
inline bool groups_digits(std::string_view grouping) noexcept {
    return !grouping.empty() && grouping.front() > 0 && grouping.front() != CHAR_MAX;
}

// Whether separators read among `digits` whole digits are where the grouping
// puts them, as std::num_get checks them: each of [first, last), in the
// order read, is the number of digits read before it, and either there are
// none or there is one at every group boundary and nowhere else.
inline bool separators_placed(std::string_view grouping, const std::size_t* first,
                              const std::size_t* last, std::size_t digits) noexcept {
    if (first == last) {
        return true;
    }
    std::size_t count = 0;
    std::size_t previous = 0;
    for (const std::size_t* p = first; p != last; ++p, ++count) {
        // Each has digits on both sides, and none repeats the one before.
        if (*p == 0 || *p <= previous || *p >= digits ||
            !is_group_boundary(grouping, digits - *p)) {
            return false;
        }
        previous = *p;
    }
    return count == separator_count(grouping, digits);
}

// The length of `text` as write_punctuated writes it. text is digits, then
// optionally '.' and more digits, as the to_chars of the library's types
// write a number without its sign.
inline std::size_t punctuated_size(std::string_view text, const punctuation& punct) noexcept {
    const std::size_t whole = std::min(text.find('.'), text.size());
    return text.size() + separator_count(punct.grouping, whole);
}

// Writes `text` (as for punctuated_size) to out with the decimal point and
// the grouped whole digits of punct; the fraction is never grouped.
template <typename Out>
Out write_punctuated(std::string_view text, const punctuation& punct, Out out) {
    const std::size_t whole = std::min(text.find('.'), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == whole) {
            *out++ = punct.decimal_point;
            continue;
        }
        if (i != 0 && i < whole && is_group_boundary(punct.grouping, whole - i)) {
            *out++ = punct.thousands_sep;
        }
        *out++ = text[i];
    }
    return out;
}

}  // namespace intfloat::detail

#endif  // INTFLOAT_GROUPING_H
