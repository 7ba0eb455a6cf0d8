// SPDX-License-Identifier: BSL-1.0
// Locales of the tests' own, made from a std::numpunct<char> facet, so that
// no test depends on the locales a machine happens to have.

#ifndef INTFLOAT_TEST_PUNCTUATION_H
#define INTFLOAT_TEST_PUNCTUATION_H

#include <climits>
#include <locale>
#include <string>
#include <utility>

namespace test {

class numpunct : public std::numpunct<char> {
public:
    numpunct(char point, char separator, std::string grouping)
        : point_(point), separator_(separator), grouping_(std::move(grouping)) {}

protected:
    char do_decimal_point() const override { return point_; }
    char do_thousands_sep() const override { return separator_; }
    std::string do_grouping() const override { return grouping_; }

private:
    char point_;
    char separator_;
    std::string grouping_;
};

// The classic locale with the given punctuation.
inline std::locale punctuated(char point, char separator, std::string grouping) {
    // The locale owns the facet and deletes it with its last copy.
    return {std::locale::classic(), new numpunct(point, separator, std::move(grouping))};
}

// ',' point, '.' separator, groups of 3: 1.234.567,89.
inline std::locale comma_point() { return punctuated(',', '.', "\3"); }
// '.' point, ',' separator, groups of 3 then 2: 1,23,45,678.90.
inline std::locale lakh() { return punctuated('.', ',', "\3\2"); }
// '.' point, ',' between every two digits: 1,2,3,4,5,6,7.89.
inline std::locale one_digit_groups() { return punctuated('.', ',', "\1"); }
// A ',' separator that groups nothing: a first size of 0, and of CHAR_MAX.
inline std::locale zero_grouping() { return punctuated('.', ',', std::string(1, '\0')); }
inline std::locale char_max_grouping() { return punctuated('.', ',', std::string(1, CHAR_MAX)); }
// '.' as the point and as the separator between groups of 3, as some locale
// data has it: written as a double is, 1.234.567.89, and read with the '.'
// as the decimal point only.
inline std::locale point_as_separator() { return punctuated('.', '.', "\3"); }

}  // namespace test

#endif  // INTFLOAT_TEST_PUNCTUATION_H
