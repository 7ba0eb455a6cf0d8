// SPDX-License-Identifier: BSL-1.0
// The text of a number with a chosen decimal point and thousands
// separators, placed as a std::numpunct grouping places them: the one rule
// behind the formatters of intfloat/format.h and the stream operators, both
// when they write and when they read.
//
// This header needs C++17 or later and includes only standard headers.
// Everything here is an implementation detail of the library's types.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_GROUPING_H)
#define INTFLOAT_GROUPING_H

#include <algorithm>
#include <array>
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
    using numpunct = std::numpunct<char>;
    const auto& facet = std::use_facet<numpunct>(locale);
    return {facet.decimal_point(), facet.thousands_sep(), facet.grouping()};
}

// The group boundaries of a grouping, nearest the decimal point first, each
// as the number of whole digits between it and the point: with groups of 3
// then 2 ("\3\2"), 3, 5, 7 ... Each step costs the same, however far out it
// is.
class group_boundaries {
public:
    explicit group_boundaries(std::string_view grouping) noexcept : grouping_(grouping) {}

    // The next boundary out, or 0 once the grouping places no more.
    std::size_t next() noexcept {
        if (group_ >= grouping_.size()) {
            return 0;
        }
        const char size = grouping_[group_];
        if (size <= 0 || size == CHAR_MAX) {
            group_ = grouping_.size();
            return 0;
        }
        boundary_ += static_cast<std::size_t>(size);
        if (group_ + 1 < grouping_.size()) {
            ++group_;
        }
        return boundary_;
    }

private:
    std::string_view grouping_;
    std::size_t group_ = 0;
    std::size_t boundary_ = 0;
};

// Whether the grouping puts a separator where `right` whole digits (at least
// one) lie between it and the decimal point: with groups of 3 then 2
// ("\3\2"), after 3, 5, 7 ... digits, as in 1,23,45,678.
inline bool is_group_boundary(std::string_view grouping, std::size_t right) noexcept {
    group_boundaries boundaries(grouping);
    std::size_t boundary = boundaries.next();
    while (boundary != 0 && boundary < right) {
        boundary = boundaries.next();
    }
    return boundary == right && right != 0;
}

// The number of separators the grouping puts among `digits` whole digits.
inline std::size_t separator_count(std::string_view grouping, std::size_t digits) noexcept {
    std::size_t count = 0;
    group_boundaries boundaries(grouping);
    for (std::size_t boundary = boundaries.next(); boundary != 0 && boundary < digits;
         boundary = boundaries.next()) {
        ++count;
    }
    return count;
}

// Whether the grouping places any separator: a std::num_get reading a
// number accepts a separator only then.
inline bool groups_digits(std::string_view grouping) noexcept {
    return !grouping.empty() && grouping.front() > 0 && grouping.front() != CHAR_MAX;
}

// Checks thousands separators as they are read among whole digits, as
// std::num_get checks them: either there are none, or there is one at every
// group boundary and nowhere else. It keeps the places of the last few
// separators only, so that no number of them needs memory: a separator
// pushed out by newer ones has at least `kept` groups between it and the
// decimal point, where every group has the size the grouping repeats, and
// the group it closes is checked against that size as it is pushed out. (A
// grouping of more than `kept` sizes that gives a group that far out is
// taken as placing no separator there: no locale groups so.)
class separator_check {
public:
    // A separator read after `digits_before` whole digits.
    void add(std::string_view grouping, std::size_t digits_before) noexcept {
        if (digits_before == 0 || (count_ != 0 && digits_before <= last())) {
            placed_ = false;  // no digit before it, or none since the last
        }
        if (count_ >= kept) {
            const std::size_t oldest = recent_[count_ % kept];
            const std::size_t next = recent_[(count_ + 1) % kept];
            if (!repeats(grouping) || next - oldest != static_cast<std::size_t>(grouping.back())) {
                placed_ = false;
            }
        }
        recent_[count_ % kept] = digits_before;
        ++count_;
    }

    // Whether the separators read are where the grouping puts them among
    // `digits` whole digits, all that were read.
    bool placed(std::string_view grouping, std::size_t digits) const noexcept {
        if (count_ == 0) {
            return true;
        }
        if (!placed_ || count_ != separator_count(grouping, digits)) {
            return false;
        }
        for (std::size_t i = 0; i < count_ && i < kept; ++i) {
            // None is read after the last digit read, and one read there,
            // with no digit after it, is on no boundary.
            if (!is_group_boundary(grouping, digits - recent_[i])) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr std::size_t kept = 16;

    std::size_t last() const noexcept { return recent_[(count_ - 1) % kept]; }

    // Whether every group at least `kept` groups from the decimal point has
    // the grouping's last size.
    static bool repeats(std::string_view grouping) noexcept {
        return !grouping.empty() && grouping.size() <= kept &&
               std::all_of(grouping.begin(), grouping.end(),
                           [](char size) { return size > 0 && size != CHAR_MAX; });
    }

    // The digits read before each of the last `kept` separators, the n-th
    // read at n % kept.
    std::array<std::size_t, kept> recent_{};
    std::size_t count_ = 0;
    bool placed_ = true;
};

// Writes one character, or a text of any length, to out.
template <typename Out>
Out put_text(char c, Out out) {
    *out++ = c;
    return out;
}
template <typename Out>
Out put_text(std::string_view text, Out out) {
    for (const char c : text) {
        *out++ = c;
    }
    return out;
}

// The length of `text` as write_grouped writes it with a decimal point and
// a separator of the sizes given. text is digits, then optionally '.' and
// more digits, as the to_chars of the library's types write a number
// without its sign.
inline std::size_t grouped_size(std::string_view text, std::string_view grouping,
                                std::size_t point_size, std::size_t separator_size) noexcept {
    const std::size_t whole = std::min(text.find('.'), text.size());
    return text.size() + separator_count(grouping, whole) * separator_size +
           (whole < text.size() ? point_size - 1 : 0);
}

// Writes `text` (as for grouped_size) to out with the decimal point given and
// the separator at each of the grouping's boundaries among the whole digits;
// the fraction is never grouped. Point and separator are each a char or a
// std::string_view; each digit is written by digit(c, out), which returns
// the new out.
template <typename Out, typename Point, typename Separator, typename Digit>
Out write_grouped(std::string_view text, const Point& point, const Separator& separator,
                  std::string_view grouping, const Digit& digit, Out out) {
    const std::size_t whole = std::min(text.find('.'), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == whole) {
            out = put_text(point, out);
            continue;
        }
        if (i != 0 && i < whole && is_group_boundary(grouping, whole - i)) {
            out = put_text(separator, out);
        }
        out = digit(text[i], out);
    }
    return out;
}

// The same with the digits as they are in text.
template <typename Out, typename Point, typename Separator>
Out write_grouped(std::string_view text, const Point& point, const Separator& separator,
                  std::string_view grouping, Out out) {
    return write_grouped(
        text, point, separator, grouping, [](char c, Out to) { return put_text(c, to); }, out);
}

// The length of `text` as write_punctuated writes it.
inline std::size_t punctuated_size(std::string_view text, const punctuation& punct) noexcept {
    return grouped_size(text, punct.grouping, 1, 1);
}

// Writes `text` (as for grouped_size) to out with the decimal point and the
// grouped whole digits of punct.
template <typename Out>
Out write_punctuated(std::string_view text, const punctuation& punct, Out out) {
    return write_grouped(text, punct.decimal_point, punct.thousands_sep, punct.grouping, out);
}

}  // namespace intfloat::detail

#endif  // INTFLOAT_GROUPING_H
