// SPDX-License-Identifier: BSL-1.0
// parse (its short path for plain fields, the general reader for the rest)
// held against the general reader alone, on generated fields of each family
// of styles: the library's own writing, the same with a character changed,
// added or taken away, separators in right and wrong places, signs, too
// many decimals, amounts out of range, and junk. Each family's style is
// varied field by field in what could take a field off the short path
// (minus signs, currencies, digits, separators, groupings, the reading
// options). Value, error and position are compared for value, signed_value
// and total. Ten million fields per family with INTFLOAT_WHOLE_EQUIVALENCE
// (the equivalence preset), 200,000 in optimised builds, 50,000 in
// unoptimised ones and 20,000 on emulators (INTFLOAT_SHORT_TESTS).

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "intfloat/signed.h"
#include "intfloat/text.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace {

using intfloat::parse_result;
using intfloat::signed_value;
using intfloat::text_style;
using intfloat::total;
using intfloat::value;

#if defined(INTFLOAT_WHOLE_EQUIVALENCE)
constexpr long fields = 10000000;
#elif defined(INTFLOAT_SHORT_TESTS)
constexpr long fields = 20000;  // emulators
#elif defined(NDEBUG)
constexpr long fields = 200000;
#else
constexpr long fields = 50000;  // unoptimised builds, the sanitizers' among them
#endif

using Random = std::mt19937_64;

std::size_t below(Random& random, std::size_t bound) {
    return static_cast<std::size_t>(random() % bound);
}

template <typename T, std::size_t N>
const T& pick(Random& random, const std::array<T, N>& choices) {
    return choices[below(random, N)];
}

text_style punctuated(std::string point, std::string separator, std::string grouping) {
    text_style style;
    style.decimal_point = std::move(point);
    style.group_separator = std::move(separator);
    style.grouping = std::move(grouping);
    return style;
}

// A family's style, changed in one or two members one time in three.
text_style varied(Random& random, text_style style) {
    if (below(random, 3) != 0) {
        return style;
    }
    for (std::size_t changes = 1 + below(random, 2); changes != 0; --changes) {
        switch (below(random, 12)) {
            case 0:
                style.minus_sign =
                    pick(random, std::array<std::string, 8>{"-", "", "\u2212", "-1", "1", "--",
                                                            "\u200E-", "-\u200E"});
                break;
            case 1:
                style.currency =
                    pick(random, std::array<std::string, 5>{"", "\u20AC", "1X", "-", "9"});
                style.currency_after = below(random, 2) == 0;
                style.currency_space = pick(random, std::array<std::string, 3>{"", " ", "\u00A0"});
                break;
            case 2:
                style.currencies_before =
                    pick(random, std::array<std::vector<std::string>, 4>{
                                     std::vector<std::string>{}, {"EUR"}, {"9X"}, {"\u20AC", "2"}});
                style.currencies_after =
                    pick(random, std::array<std::vector<std::string>, 3>{
                                     std::vector<std::string>{}, {"\u20AC"}, {" CHF", "5"}});
                break;
            case 3:
                style.zero_digit =
                    pick(random, std::array<char32_t, 4>{U'0', U'\u0660', U'\u0966', U'x'});
                break;
            case 4:
                style.group_separators = pick(random, std::array<std::vector<std::string>, 5>{
                                                          std::vector<std::string>{},
                                                          {" "},
                                                          {"\u00A0", "\u202F"},
                                                          {style.group_separator},
                                                          {style.decimal_point, "'", "7"}});
                break;
            case 5:
                style.group_separator =
                    pick(random, std::array<std::string, 7>{"", "\u202F", "'", " ", "5", "-",
                                                            std::string(style.decimal_point)});
                break;
            case 6:
                style.grouping = pick(random, std::array<std::string, 9>{
                                                  "\3", "\3\2", "\2", "\1", std::string("\3\0", 2),
                                                  "", "\x7f", "\4\3\2", std::string(1, '\0')});
                break;
            case 7:
                style.decimal_point =
                    pick(random, std::array<std::string, 6>{".", ",", "", "\u066B", "5", "-"});
                break;
            case 8:
                style.plus_sign = !style.plus_sign;
                style.trailing_minus = !style.trailing_minus;
                break;
            case 9:
                style.trim_spaces = !style.trim_spaces;
                style.bare_point = !style.bare_point;
                break;
            case 10:
                style.accounting_negative = !style.accounting_negative;
                style.negative = below(random, 2) == 0 ? intfloat::negative_form::minus
                                                       : intfloat::negative_form::parentheses;
                break;
            default:
                style.minimum_grouping_digits = static_cast<int>(below(random, 4));
                style.minus_beside_currency = below(random, 2) == 0
                                                  ? intfloat::minus_place::before_currency
                                                  : intfloat::minus_place::after_currency;
                break;
        }
    }
    return style;
}

// An amount of about `digits` whole digits, either sign, near the ends of
// the types' ranges one time in eight.
total amount(Random& random) {
    if (below(random, 8) == 0) {
        constexpr std::array<long long, 12> edges = {0,          1,         1677721599, 1677721600,
                                                     838860799,  838860800, 838860801,  -838860800,
                                                     -838860801, -1,        LLONG_MAX,  LLONG_MIN};
        return total::from_hundredths(pick(random, edges));
    }
    std::uint64_t count = random() >> below(random, 64);
    const auto hundredths = static_cast<long long>(count >> 1);
    return total::from_hundredths(below(random, 2) == 0 ? hundredths : -hundredths);
}

// The texts that a change puts in or adds: the style's own, others, and
// junk.
std::string piece(Random& random, const text_style& style) {
    switch (below(random, 10)) {
        case 0:
        case 1:
        case 2:
            return std::string(1, static_cast<char>('0' + below(random, 10)));
        case 3:
            return style.decimal_point;
        case 4:
            return style.group_separator.empty() ? std::string(",") : style.group_separator;
        case 5:
            return pick(random, std::array<std::string, 6>{"-", "+", "(", ")", " ", "\t"});
        case 6:
            return pick(random,
                        std::array<std::string, 6>{".", ",", "'", "\u202F", "\u2212", "\u20AC"});
        case 7:
            return style.minus_sign;
        case 8:
            return "\u0663";  // an Arabic-Indic 3
        default:
            return std::string(1, static_cast<char>(below(random, 256)));
    }
}

// One field: the style's writing of an amount, changed or not, or made of
// digits and separators, or of pieces alone.
std::string field(Random& random, const text_style& style) {
    std::string text;
    const std::size_t kind = below(random, 10);
    if (kind < 6) {
        char buffer[256];
        const auto written = to_chars(buffer, buffer + sizeof buffer, amount(random), style);
        text.assign(buffer, written.ec == std::errc{} ? written.ptr : buffer);
    } else if (kind < 9) {
        // Whole digits with separators every few, right or not, and a
        // fraction of 0 to 4 digits.
        const std::size_t whole = 1 + below(random, 20);
        const std::size_t every = 1 + below(random, 4);
        const bool shifted = below(random, 2) == 0;
        if (below(random, 4) == 0) {
            text += "-";
        }
        for (std::size_t i = 0; i < whole; ++i) {
            text += static_cast<char>('0' + below(random, 10));
            const std::size_t right = whole - 1 - i;
            if (right != 0 && (right + (shifted && i == 0 ? 1 : 0)) % every == 0 &&
                below(random, 8) != 0) {
                text += style.group_separator.empty() ? std::string(",") : style.group_separator;
            }
        }
        const std::size_t decimals = below(random, 5);
        if (decimals != 0 || below(random, 8) == 0) {
            text += style.decimal_point;
        }
        for (std::size_t i = 0; i < decimals; ++i) {
            text += static_cast<char>('0' + (below(random, 2) == 0 ? 0 : below(random, 10)));
        }
    } else {
        for (std::size_t n = below(random, 12); n != 0; --n) {
            text += piece(random, style);
        }
    }
    // Changes: a piece put in, one in place of a character, a character
    // taken away.
    for (std::size_t changes = below(random, 4) == 0 ? 1 + below(random, 2) : 0; changes != 0;
         --changes) {
        const std::size_t at = below(random, text.size() + 1);
        switch (below(random, 3)) {
            case 0:
                text.insert(at, piece(random, style));
                break;
            case 1:
                if (at < text.size()) {
                    text.replace(at, 1, piece(random, style));
                }
                break;
            default:
                if (at < text.size()) {
                    text.erase(at, 1);
                }
                break;
        }
    }
    return text;
}

template <typename T>
std::string describe(const parse_result<T>& r) {
    std::string text = "{";
    if constexpr (std::is_same_v<T, total>) {
        text += std::to_string(r.value.hundredths());
    } else {
        text += std::to_string(r.value.word());
    }
    return text + ", " + std::to_string(static_cast<int>(r.ec)) + ", " +
           std::to_string(r.position) + "}";
}

template <typename T>
bool same(const parse_result<T>& a, const parse_result<T>& b) {
    if constexpr (std::is_same_v<T, total>) {
        if (a.value.hundredths() != b.value.hundredths()) {
            return false;
        }
    } else if (a.value.word() != b.value.word()) {
        return false;
    }
    return a.ec == b.ec && a.position == b.position;
}

// Holds parse against the general reader for one field and type; the
// first few disagreements are reported with the field and the style's
// punctuation.
template <typename T>
void hold(const std::string& text, const text_style& style, parse_result<T> general,
          int& reported) {
    const parse_result<T> read = intfloat::parse<T>(text, style);
    if (!same(read, general) && reported < 10) {
        ++reported;
        ADD_FAILURE() << "field \"" << text << "\", point \"" << style.decimal_point
                      << "\", separator \"" << style.group_separator << "\", minus \""
                      << style.minus_sign << "\": parse " << describe(read) << ", general "
                      << describe(general);
    }
}

struct Family {
    const char* name;
    text_style style;
};

void hold_family(const Family& family, std::uint64_t seed) {
    Random random(seed);
    int reported = 0;
    long plain = 0;  // fields that parse read, which the short path takes
    for (long i = 0; i < fields; ++i) {
        const text_style style = varied(random, family.style);
        const std::string text = field(random, style);
        const auto as_total = intfloat::detail::parse_total_general(text, style);
        plain += as_total.ec == std::errc{} ? 1 : 0;
        hold(text, style, as_total, reported);
        hold(text, style, intfloat::detail::parse_signed_general(text, style), reported);
        hold(text, style, intfloat::detail::parse_value_general(text, style), reported);
    }
    // Read fields are a good part of the whole, and so are the others.
    EXPECT_GT(plain, fields / 5) << family.name;
    EXPECT_LT(plain, fields - fields / 5) << family.name;
}

TEST(ParseEquivalence, EachFamilyOfStyles) {
    const std::array<Family, 6> families = {{
        {"c", text_style::c()},
        {"german", punctuated(",", ".", "\3")},
        {"us", punctuated(".", ",", "\3")},
        {"lakh", punctuated(".", ",", "\3\2")},
        {"swiss", punctuated(".", "'", "\3")},
        {"space", punctuated(",", " ", "\3")},
    }};
    std::uint64_t seed = 38;
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        hold_family(family, seed++);
    }
}

}  // namespace
