// SPDX-License-Identifier: BSL-1.0
// intfloat::columns held against the scalar operations, element by element
// and bit for bit, on every path this machine runs: a table of edge words
// at every start offset and length from 0 to 70 (the heads and tails of
// vectors and blocks), with the output in place of an input too, and a
// million seeded random words per path. Then the text of columns, the
// switch of paths and the span overloads.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "intfloat.h"
#include "intfloat/columns.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "rounding.h"

namespace {

namespace columns = intfloat::columns;
using intfloat::rate;
using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using test::all_modes;
using namespace intfloat::literals;

constexpr int word(unsigned integer, unsigned fraction) {
    return intfloat_detail::to_int(integer << 8 | fraction);
}

// The edge words: the ends of each field and of each type's range, each
// with the fractions that carry, and the non-canonical fractions above 99
// where they change what a word counts.
constexpr std::array<int, 24> edge_words = {
    0,
    99,
    100,
    255,
    word(8388607, 99),   // 8388607.99, the largest signed amount
    word(16777215, 99),  // 16777215.99, the largest value; -0.01 signed
    INT_MIN,             // 8388608.00; -8388608.00 signed
    INT_MAX,             // 8388607 with fraction 255
    word(1, 0),
    word(19, 99),
    word(1, 50),
    word(3, 99),
    word(16777215, 0),  // -1.00 signed
    word(16777214, 50),
    word(8388608, 1),
    word(167772, 15),
    word(167772, 16),
    word(16777215, 100),  // counts 1677721600, the modulus
    word(16777215, 255),  // 16777217.55; 1.55 signed
    word(16777214, 255),
    word(8388607, 100),  // counts 838860800: -8388608.00 signed
    word(8388607, 255),
    word(2, 200),
    word(0, 101),
};

// The same without the words whose fraction is above 99: blocks of these
// take the vector formulas throughout.
std::vector<int> canonical_edge_words() {
    std::vector<int> words;
    std::copy_if(edge_words.begin(), edge_words.end(), std::back_inserter(words),
                 [](int w) { return (w & 0xFF) <= 99; });
    return words;
}

template <typename T, typename Words>
std::vector<T> as(const Words& words) {
    std::vector<T> out;
    out.reserve(words.size());
    for (const int w : words) {
        out.push_back(T::from_word(w));
    }
    return out;
}

// Every path of this machine, each set by use_path for one test and the
// automatic choice put back after it.
std::vector<columns::path> runnable_paths() {
    std::vector<columns::path> paths;
    for (const auto p : {columns::path::scalar, columns::path::portable, columns::path::avx2}) {
        if (columns::path_available(p)) {
            paths.push_back(p);
        }
    }
    return paths;
}

const char* path_name(columns::path p) {
    switch (p) {
        case columns::path::automatic:
            return "automatic";
        case columns::path::scalar:
            return "scalar";
        case columns::path::portable:
            return "portable";
        case columns::path::avx2:
            return "avx2";
    }
    return "?";
}

class OnEachPath : public ::testing::TestWithParam<columns::path> {
protected:
    void SetUp() override { ASSERT_TRUE(columns::use_path(GetParam())); }
    void TearDown() override { EXPECT_TRUE(columns::use_path(columns::path::automatic)); }
};

// Collects the first disagreement with the scalar operation, and counts them.
struct Differences {
    int count = 0;
    std::string first;

    // what() is built only for a difference.
    template <typename What>
    void note(bool differs, const What& what) {
        if (differs && count++ == 0) {
            first = what();
        }
    }
};

std::string hex(long long x) {
    std::array<char, 20> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(),
                                   static_cast<unsigned long long>(x) & 0xFFFFFFFFULL, 16)
                         .ptr;
    return "0x" + std::string(text.data(), end);
}

// A guard word after each output: a loop that writes past n overwrites it.
constexpr int guard = 0x5A5A5A5A;

// Runs column(in, n, out) three ways (into a fresh array, in place, and on
// the inputs shifted by offset) and compares each element and the bool with
// twin(result, x), the scalar checked operation.
template <typename T, typename Column, typename Twin>
void check_unary(Differences& d, const char* name, const T* in, std::size_t n, Column column,
                 Twin twin) {
    std::vector<T> expected(n);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        any |= twin(expected[i], in[i]);
    }
    std::vector<T> out(n + 1, T::from_word(guard));
    const bool got = column(in, n, out.data());
    std::vector<T> same(in, in + n);
    const bool got_in_place = column(same.data(), n, same.data());
    const std::string where = std::string(name) + " n=" + std::to_string(n);
    d.note(got != any, [&] { return std::string(where + ": returned " + std::to_string(got)); });
    d.note(got_in_place != any, [&] {
        return std::string(where + " in place: returned " + std::to_string(got_in_place));
    });
    d.note(out[n].word() != guard, [&] { return std::string(where + ": wrote past the end"); });
    for (std::size_t i = 0; i < n; ++i) {
        const auto at = [&] {
            return where + " [" + std::to_string(i) + "] of " + hex(in[i].word()) + ": expected " +
                   hex(expected[i].word());
        };
        d.note(out[i].word() != expected[i].word(),
               [&] { return std::string(at() + ", got " + hex(out[i].word())); });
        d.note(same[i].word() != expected[i].word(),
               [&] { return std::string(at() + ", in place got " + hex(same[i].word())); });
    }
}

// As check_unary for column(a, b, n, out), with out also a and b.
template <typename T, typename Column, typename Twin>
void check_binary(Differences& d, const char* name, const T* a, const T* b, std::size_t n,
                  Column column, Twin twin) {
    std::vector<T> expected(n);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        any |= twin(expected[i], a[i], b[i]);
    }
    std::vector<T> out(n + 1, T::from_word(guard));
    const bool got = column(a, b, n, out.data());
    std::vector<T> as_a(a, a + n);
    const bool got_a = column(as_a.data(), b, n, as_a.data());
    std::vector<T> as_b(b, b + n);
    const bool got_b = column(a, as_b.data(), n, as_b.data());
    const std::string where = std::string(name) + " n=" + std::to_string(n);
    d.note(got != any || got_a != any || got_b != any,
           [&] { return std::string(where + ": returned another bool"); });
    d.note(out[n].word() != guard, [&] { return std::string(where + ": wrote past the end"); });
    for (std::size_t i = 0; i < n; ++i) {
        const auto at = [&] {
            return where + " [" + std::to_string(i) + "] of " + hex(a[i].word()) + ", " +
                   hex(b[i].word()) + ": expected " + hex(expected[i].word());
        };
        d.note(out[i].word() != expected[i].word(),
               [&] { return std::string(at() + ", got " + hex(out[i].word())); });
        d.note(as_a[i].word() != expected[i].word(),
               [&] { return std::string(at() + ", in a got " + hex(as_a[i].word())); });
        d.note(as_b[i].word() != expected[i].word(),
               [&] { return std::string(at() + ", in b got " + hex(as_b[i].word())); });
    }
}

// The arguments the table runs each function with: the rates of the
// benchmark, factors at the bounds of the vector formulas (numerators up to
// 127, denominators below 2^22, steps up to 2^28 hundredths) and past them,
// signs, zeros, and a mode outside the enumeration, which rounds as down.
struct Ratio {
    int numerator;
    int denominator;
};
constexpr std::array<Ratio, 16> ratios = {{
    {19, 100},
    {1, 3},
    {3, 8},
    {1, 1},
    {0, 7},
    {5, 0},
    {-3, 2},
    {7, -1000},
    {-1, -3},
    {127, 4194303},
    {128, 3},
    {100, 4194304},
    {INT_MAX, INT_MIN},
    {2, 1},
    {127, 1},
    {1, 2},
}};
constexpr std::array<rate, 10> rates = {
    0.375_rate, 1.0842_rate, 0_rate,   19_rate,  0.000000001_rate, 2147483647.999999999_rate,
    0.5_rate,   0.19_rate,   127_rate, 1.25_rate};
// Exact ratios: in the blocks' bounds and past them, of either sign, and
// with terms of 64 bits.
const std::array<intfloat::ratio, 10> exact_ratios = {
    intfloat::ratio(19, 100),      inverse(1.0842_rate),
    intfloat::ratio(-3, 2),        0.0325_rate / 12,
    intfloat::ratio(127, 4194303), intfloat::ratio(128, 3),
    intfloat::ratio(LLONG_MAX, 3), intfloat::ratio(-1, LLONG_MAX),
    intfloat::ratio(1, 1),         intfloat::ratio()};
constexpr std::array<int, 10> step_counts = {5, 1, 100,       0,         10,
                                             2, 3, 268435456, 268435457, 1677721599};
constexpr std::array<rounding, 8> modes_and_one_outside = {
    rounding::down,      rounding::up,    rounding::half_up, rounding::half_down,
    rounding::half_even, rounding::floor, rounding::ceiling, static_cast<rounding>(7)};

// Every function on n words from in and b (a second operand, another order
// of the words), with the mode and the arguments that choice picks: the
// choices 0, 1, 2 ... go through every mode with each argument in turn.
template <typename T>
void check_all(Differences& d, const T* in, const T* b, std::size_t n, std::size_t choice) {
    check_unary(
        d, "to_signed/to_unsigned", in, n,
        [](const T* x, std::size_t count, T* out) {
            // There and back: the bool of the first, the words of both.
            if constexpr (std::is_same_v<T, value>) {
                std::vector<signed_value> middle(count);
                const bool changed = columns::to_signed(x, count, middle.data());
                // The words of the way back are compared; its flag is the first's.
                static_cast<void>(columns::to_unsigned(middle.data(), count, out));
                return changed;
            } else {
                std::vector<value> middle(count);
                const bool changed = columns::to_unsigned(x, count, middle.data());
                // The words of the way back are compared; its flag is the first's.
                static_cast<void>(columns::to_signed(middle.data(), count, out));
                return changed;
            }
        },
        [](T& result, T x) {
            if constexpr (std::is_same_v<T, value>) {
                signed_value s;
                const bool changed = ckd_to_signed(s, x);
                result = to_unsigned(s);
                return changed;
            } else {
                value v;
                const bool changed = ckd_to_unsigned(v, x);
                result = to_signed(v);
                return changed;
            }
        });
    check_binary(
        d, "add", in, b, n, [](auto... args) { return columns::add(args...); },
        [](T& r, T x, T y) { return ckd_add(r, x, y); });
    check_binary(
        d, "sub", in, b, n, [](auto... args) { return columns::sub(args...); },
        [](T& r, T x, T y) { return ckd_sub(r, x, y); });
    const std::size_t modes = modes_and_one_outside.size();
    const rounding mode = modes_and_one_outside[choice % modes];
    const std::size_t argument = choice / modes;
    check_binary(
        d, "mul", in, b, n,
        [mode](const T* x, const T* y, std::size_t count, T* out) {
            return columns::mul(x, y, count, out, mode);
        },
        [mode](T& r, T x, T y) { return ckd_mul(r, x, y, mode); });
    const Ratio q = ratios[argument % ratios.size()];
    check_unary(
        d, "scale", in, n,
        [&](const T* x, std::size_t count, T* out) {
            return columns::scale(x, count, out, q.numerator, q.denominator, mode);
        },
        [&](T& r, T x) { return ckd_scale(r, x, q.numerator, q.denominator, mode); });
    const rate factor = rates[argument % rates.size()];
    check_unary(
        d, "scale by rate", in, n,
        [&](const T* x, std::size_t count, T* out) {
            return columns::scale(x, count, out, factor, mode);
        },
        [&](T& result, T x) { return ckd_scale(result, x, factor, mode); });
    const intfloat::ratio exact = exact_ratios[argument % exact_ratios.size()];
    check_unary(
        d, "scale by ratio", in, n,
        [&](const T* x, std::size_t count, T* out) {
            return columns::scale(x, count, out, exact, mode);
        },
        [&](T& result, T x) { return ckd_scale(result, x, exact, mode); });
    const int steps = step_counts[argument % step_counts.size()];
    const int sign = std::is_same_v<T, value> || argument / step_counts.size() % 2 == 0 ? 1 : -1;
    const T step = T::from_hundredths(static_cast<long long>(steps) * sign);
    // The scalar quantize of a signed amount takes a value step: its
    // amount, where it is above 0.00.
    const value twin_step =
        step.hundredths() > 0 ? value::from_hundredths(step.hundredths()) : value{};
    check_unary(
        d, "quantize", in, n,
        [&](const T* x, std::size_t count, T* out) {
            return columns::quantize(x, count, out, step, mode);
        },
        [&](T& result, T x) { return ckd_quantize(result, x, twin_step, mode); });
    // sum and the two directions of hundredths.
    total expected_sum;
    std::vector<long long> expected_counts(n);
    for (std::size_t i = 0; i < n; ++i) {
        expected_sum += in[i];
        expected_counts[i] = in[i].hundredths();
    }
    const std::string where = "n=" + std::to_string(n);
    d.note(columns::sum(in, n) != expected_sum, [&] { return std::string(where + ": sum"); });
    std::vector<long long> counts(n + 1, guard);
    d.note(columns::to_hundredths(in, n, counts.data()),
           [&] { return std::string(where + ": to_hundredths returned true"); });
    d.note(!std::equal(expected_counts.begin(), expected_counts.end(), counts.begin()) ||
               counts[n] != guard,
           [&] { return std::string(where + ": to_hundredths"); });
}

// Counts of hundredths around each end of each range, to read back.
std::vector<long long> edge_counts() {
    std::vector<long long> counts = {LLONG_MIN, LLONG_MAX, 0, -1, 1};
    for (const long long end : {0LL, 838860800LL, -838860800LL, 1677721600LL, -1677721600LL,
                                3355443200LL, -3355443200LL, 4294967296LL}) {
        for (long long delta = -2; delta <= 2; ++delta) {
            counts.push_back(end + delta);
        }
    }
    counts.push_back(1999);
    counts.push_back(-1999);
    return counts;
}

template <typename T>
void check_from_hundredths(Differences& d, const long long* in, std::size_t n) {
    std::vector<T> expected(n);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        expected[i] = T::from_hundredths(in[i]);
        any |= std::is_same_v<T, value> ? !test::is_value_count(in[i])
                                        : in[i] < -838860800 || in[i] >= 838860800;
    }
    std::vector<T> out(n + 1, T::from_word(guard));
    const std::string where =
        "from_hundredths n=" + std::to_string(n) + (n == 1 ? " of " + std::to_string(in[0]) : "");
    d.note(columns::from_hundredths(in, n, out.data()) != any,
           [&] { return std::string(where + ": returned another bool"); });
    d.note(out[n].word() != guard, [&] { return std::string(where + ": wrote past the end"); });
    for (std::size_t i = 0; i < n; ++i) {
        d.note(out[i].word() != expected[i].word(), [&] {
            return std::string(where + " [" + std::to_string(i) + "] of " + std::to_string(in[i]));
        });
    }
}

// The words cycled into an array with room for every offset, and a second
// operand: the same words in another order.
template <typename T>
struct Cycled {
    std::vector<T> a;
    std::vector<T> b;

    Cycled(const std::vector<int>& words, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            a.push_back(T::from_word(words[i % words.size()]));
            b.push_back(T::from_word(words[(i * 7 + 3) % words.size()]));
        }
    }
};

constexpr std::size_t longest = 70;
constexpr std::size_t offsets = 8;  // a 32-byte vector of words

template <typename T>
void check_edges(Differences& d) {
    for (const auto& words :
         {std::vector<int>(edge_words.begin(), edge_words.end()), canonical_edge_words()}) {
        const Cycled<T> cycled(words, longest + offsets);
        std::size_t choice = 0;
        for (std::size_t offset = 0; offset < offsets; ++offset) {
            for (std::size_t n = 0; n <= longest; ++n) {
                check_all(d, cycled.a.data() + offset, cycled.b.data() + offset, n, choice++);
            }
        }
    }
    const std::vector<long long> counts = edge_counts();
    for (std::size_t offset = 0; offset < offsets; ++offset) {
        for (std::size_t n = 0; n + offset <= counts.size(); ++n) {
            check_from_hundredths<T>(d, counts.data() + offset, n);
        }
    }
    // Each count alone, so that no other count of its block is rare and its
    // flag is the block's.
    for (const long long& count : counts) {
        check_from_hundredths<T>(d, &count, 1);
    }
}

TEST_P(OnEachPath, EdgeWordsAtEveryOffsetAndLength) {
    Differences d;
    check_edges<value>(d);
    check_edges<signed_value>(d);
    EXPECT_EQ(d.count, 0) << d.first;
}

// scale by n / d for each d that divides 100, the form that divides only
// the fraction's product, with every numerator from 0 to 127 (and below 0
// for signed amounts) in every mode: the edge words, and canonical words of
// every size and fraction, so that whole blocks take the vector formula,
// each beside the scalar operation.
TEST_P(OnEachPath, ScaleByEachDivisorOfAHundred) {
    std::mt19937 generator(100U);
    std::vector<int> words = canonical_edge_words();
    std::uniform_int_distribution<unsigned> fraction(0, 99);
    for (unsigned bits = 0; bits <= 24; ++bits) {
        for (int k = 0; k < 8; ++k) {
            words.push_back(word(static_cast<unsigned>(generator()) & ((1U << bits) - 1U),
                                 fraction(generator)));
        }
    }
    const std::vector<int> all(edge_words.begin(), edge_words.end());
    Differences d;
    for (const int denominator : {1, 2, 4, 5, 10, 20, 25, 50, 100}) {
        for (int numerator = -127; numerator <= 127; ++numerator) {
            for (const rounding mode : modes_and_one_outside) {
                const auto check = [&](const auto* in, std::size_t n) {
                    using T = std::remove_cv_t<std::remove_pointer_t<decltype(in)>>;
                    check_unary(
                        d, "scale", in, n,
                        [&](const T* x, std::size_t count, T* out) {
                            return columns::scale(x, count, out, numerator, denominator, mode);
                        },
                        [&](T& r, T x) { return ckd_scale(r, x, numerator, denominator, mode); });
                };
                for (const std::vector<int>* source :
                     {static_cast<const std::vector<int>*>(&words), &all}) {
                    if (numerator >= 0) {
                        check(as<value>(*source).data(), source->size());
                    }
                    check(as<signed_value>(*source).data(), source->size());
                }
            }
        }
    }
    EXPECT_EQ(d.count, 0) << d.first;
}

// Random words: mostly canonical, so that most blocks take the vector
// formulas, with a word of any fraction now and then, which sends its block
// to the scalar loop, and small amounts beside large ones. A million per
// path in an optimised build; unoptimised builds (debug, sanitizers) and
// emulators (INTFLOAT_SHORT_TESTS) take fewer, in seconds.
#if defined(NDEBUG) && !defined(INTFLOAT_SHORT_TESTS)
constexpr std::size_t random_words = 1'000'000;
#else
constexpr std::size_t random_words = 50'000;
#endif

std::vector<int> random_column(std::mt19937& generator) {
    std::vector<int> words(random_words);
    std::uniform_int_distribution<unsigned> fraction(0, 99);
    std::uniform_int_distribution<unsigned> small(0, 2000);
    std::uniform_int_distribution<int> kind(0, 999);
    for (int& w : words) {
        const int k = kind(generator);
        const auto any = static_cast<unsigned>(generator());
        if (k == 0) {
            w = intfloat_detail::to_int(any);  // any fraction, 0 .. 255
        } else if (k < 500) {
            w = word(small(generator), fraction(generator));
        } else {
            w = word(any >> 8, fraction(generator));
        }
    }
    return words;
}

TEST_P(OnEachPath, SeededRandomWords) {
    std::mt19937 generator(20261225U);
    const std::vector<int> a = random_column(generator);
    const std::vector<int> b = random_column(generator);
    Differences d;
    // half_even with 19/100, 0.375 and steps of 0.05; floor with -3/2, 0.5
    // and steps of 0.03.
    for (const std::size_t choice : {std::size_t{4}, std::size_t{5 + 6 * 8}}) {
        check_all(d, as<value>(a).data(), as<value>(b).data(), a.size(), choice);
        check_all(d, as<signed_value>(a).data(), as<signed_value>(b).data(), a.size(), choice);
    }
    std::vector<long long> counts(random_words);
    std::uniform_int_distribution<long long> wide(-4000000000LL, 4000000000LL);
    std::uniform_int_distribution<long long> in_range(-838860800LL, 838860799LL);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        counts[i] = i % 1000 == 0 ? wide(generator) : in_range(generator);
    }
    check_from_hundredths<value>(d, counts.data(), counts.size());
    check_from_hundredths<signed_value>(d, counts.data(), counts.size());
    EXPECT_EQ(d.count, 0) << d.first;
}

// Columns longer than a run of the sum's 32-bit lanes, of the largest
// integer fields: the same word throughout and the words cycled, each summed
// as a total adds them one by one.
template <typename T>
void check_long_sums(Differences& d, const std::vector<int>& words) {
    for (const std::size_t n : {std::size_t{255}, std::size_t{256}, std::size_t{257},
                                std::size_t{300}, std::size_t{1000}, std::size_t{4096}}) {
        std::vector<std::vector<T>> columns_of_words;
        columns_of_words.reserve(words.size() + 1);
        for (const int w : words) {
            columns_of_words.emplace_back(n, T::from_word(w));
        }
        columns_of_words.push_back(Cycled<T>(words, n).a);
        for (const std::vector<T>& column : columns_of_words) {
            total expected;
            for (const T x : column) {
                expected += x;
            }
            const total got = columns::sum(column.data(), n);
            d.note(got != expected, [&] {
                return "sum n=" + std::to_string(n) + " from " + hex(column[0].word()) +
                       ": expected " + std::to_string(expected.hundredths()) + ", got " +
                       std::to_string(got.hundredths());
            });
        }
    }
}

TEST_P(OnEachPath, SumsLongColumnsOfTheLargestWords) {
    Differences d;
    check_long_sums<value>(d, {word(16777215, 99), word(16777215, 98), word(16777214, 99),
                               word(16777215, 0), word(16777215, 255), word(16777215, 100)});
    check_long_sums<signed_value>(
        d, {word(8388607, 99), INT_MIN, word(8388608, 1), word(16777215, 99), word(8388607, 255),
            word(8388607, 100), INT_MAX});
    EXPECT_EQ(d.count, 0) << d.first;
}

// Ratios whose numerator is above what the vector formulas take, on large
// amounts whose results are in range: the largest such amount for each and
// amounts below it, each sign of a signed one. 184 / 189 of 16777190.00
// multiplies the integer field past 2^31, where the formulas' division by a
// reciprocal would give a quotient one too high.
TEST_P(OnEachPath, ScalesByNumeratorsAbove127) {
    constexpr Ratio large_numerators[] = {
        {1000, 999},  {128, 129},     {129, 1000},     {255, 256}, {256, 257}, {999, 1000},
        {1001, 1000}, {65535, 65536}, {12345, 100000}, {200, 3},   {184, 189}};
    Differences d;
    for (const Ratio q : large_numerators) {
        for (const rounding mode : modes_and_one_outside) {
            const auto check = [&](auto type, long long largest) {
                using T = decltype(type);
                std::vector<T> in;
                for (const long long below :
                     {0LL, 1LL, 99LL, 2599LL, 12345LL, 1000000LL, largest / 3}) {
                    in.push_back(T::from_hundredths(largest - below));
                    if constexpr (std::is_same_v<T, signed_value>) {
                        in.push_back(T::from_hundredths(below - largest));
                    }
                }
                if constexpr (std::is_same_v<T, value>) {
                    in.push_back(T::from_hundredths(1000000000));  // 10000000.00
                }
                check_unary(
                    d, "scale", in.data(), in.size(),
                    [&](const T* x, std::size_t count, T* out) {
                        return columns::scale(x, count, out, q.numerator, q.denominator, mode);
                    },
                    [&](T& r, T x) { return ckd_scale(r, x, q.numerator, q.denominator, mode); });
            };
            // The largest count whose result, rounded up, is still in range.
            const auto largest = [&](long long top) {
                return std::min(top, (top - 1) * q.denominator / q.numerator);
            };
            check(value{}, largest(1677721599));
            check(signed_value{}, largest(838860799));
        }
    }
    EXPECT_EQ(d.count, 0) << d.first;
}

INSTANTIATE_TEST_SUITE_P(Columns, OnEachPath, ::testing::ValuesIn(runnable_paths()),
                         [](const ::testing::TestParamInfo<columns::path>& p) {
                             return std::string(path_name(p.param));
                         });

TEST(ColumnPaths, TheSwitchSetsAndRefuses) {
    EXPECT_TRUE(columns::path_available(columns::path::automatic));
    EXPECT_TRUE(columns::path_available(columns::path::scalar));
    EXPECT_TRUE(columns::path_available(columns::path::portable));
    EXPECT_NE(columns::active_path(), columns::path::automatic);
    for (const auto p : {columns::path::scalar, columns::path::portable, columns::path::avx2}) {
        const columns::path before = columns::active_path();
        EXPECT_EQ(columns::use_path(p), columns::path_available(p)) << path_name(p);
        EXPECT_EQ(columns::active_path(), columns::path_available(p) ? p : before) << path_name(p);
    }
    ASSERT_TRUE(columns::use_path(columns::path::automatic));
    // The automatic choice: AVX2 where the CPU has it, the portable blocks
    // on x86-64 and AArch64, the scalar loop elsewhere.
#if defined(__x86_64__) || defined(__aarch64__)
    EXPECT_EQ(columns::active_path(), columns::path_available(columns::path::avx2)
                                          ? columns::path::avx2
                                          : columns::path::portable);
#else
    EXPECT_EQ(columns::active_path(), columns::path::scalar);
#endif
}

// ------------------------------------------------------------------ text

template <typename T>
std::string scalar_text(const std::vector<T>& amounts, char separator) {
    std::string text;
    for (const T v : amounts) {
        text += to_string(v);
        text += separator;
    }
    return text;
}

TEST(ColumnText, WritesEachAmountAndItsSeparator) {
    for (const char separator : {'\n', ',', '\0'}) {
        const auto values = as<value>(edge_words);
        const auto signed_values = as<signed_value>(edge_words);
        for (std::size_t n = 0; n <= values.size(); ++n) {
            const std::vector<value> v(values.begin(), values.begin() + static_cast<long>(n));
            const std::vector<signed_value> s(signed_values.begin(),
                                              signed_values.begin() + static_cast<long>(n));
            for (const auto& [expected, write] :
                 {std::pair{
                      scalar_text(v, separator),
                      std::function<std::to_chars_result(char*, char*)>([&](char*first, char*last) {
                          return columns::to_chars(first, last, v.data(), n, separator);
                      })},
                  std::pair{
                      scalar_text(s, separator),
                      std::function<std::to_chars_result(char*, char*)>([&](char*first, char*last) {
                          return columns::to_chars(first, last, s.data(), n, separator);
                      })}}) {
                // Room to spare, room exactly, and one byte short.
                std::string buffer(expected.size() + 8, '#');
                auto r = write(buffer.data(), buffer.data() + buffer.size());
                ASSERT_EQ(r.ec, std::errc{});
                EXPECT_EQ(std::string_view(buffer.data(),
                                           static_cast<std::size_t>(r.ptr - buffer.data())),
                          expected);
                EXPECT_EQ(buffer.substr(expected.size()), std::string(8, '#'));
                r = write(buffer.data(), buffer.data() + expected.size());
                EXPECT_EQ(r.ec, std::errc{});
                EXPECT_EQ(r.ptr, buffer.data() + expected.size());
                if (!expected.empty()) {
                    r = write(buffer.data(), buffer.data() + expected.size() - 1);
                    EXPECT_EQ(r.ec, std::errc::value_too_large) << n;
                    EXPECT_EQ(r.ptr, buffer.data() + expected.size() - 1);
                    EXPECT_EQ(buffer[expected.size() - 1], expected.back()) << "wrote past last";
                }
            }
        }
    }
}

TEST(ColumnText, ReadsBackWhatItWrote) {
    std::mt19937 generator(20261226U);
    const std::vector<int> words = random_column(generator);
    std::vector<value> values = as<value>(words);
    values.resize(20000);
    std::string text(values.size() * (intfloat_max_chars + 1), ' ');
    const auto written = columns::to_chars(text.data(), text.data() + text.size(), values.data(),
                                           values.size(), '\n');
    ASSERT_EQ(written.ec, std::errc{});
    std::vector<value> back(values.size() + 1, value::from_word(guard));
    const columns::column_read read =
        columns::from_chars(text.data(), written.ptr, back.data(), back.size(), '\n');
    EXPECT_EQ(read.ec, std::errc{});
    EXPECT_EQ(read.count, values.size());
    EXPECT_EQ(read.ptr, written.ptr);
    EXPECT_EQ(back.back().word(), guard);
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(back[i], values[i]) << i;
        ASSERT_LE(back[i].fraction(), 99) << i;
    }
}

// A text, the separator, the capacity, and what from_chars must give: the
// amounts read (their words), where it stopped and why.
struct ReadCase {
    std::string_view text;
    std::size_t capacity;
    std::size_t count;
    std::array<int, 2> words;
    std::size_t stop;  // the offset of ptr
    std::errc ec;
    char separator;
};

constexpr ReadCase read_cases[] = {
    {"", 4, 0, {}, 0, {}, '\n'},
    {"1.50\n2\n", 4, 2, {word(1, 50), word(2, 0)}, 7, {}, '\n'},
    {"1.50\n2", 4, 2, {word(1, 50), word(2, 0)}, 6, {}, '\n'},  // the last line unended
    {"1.50,2,3", 2, 2, {word(1, 50), word(2, 0)}, 7, {}, ','},  // capacity: stops before 3
    {"1.50\n2\n", 0, 0, {}, 0, {}, '\n'},
    {"1.50\n\n2\n", 4, 1, {word(1, 50)}, 5, std::errc::invalid_argument, '\n'},  // an empty line
    {"1.50\nx\n", 4, 1, {word(1, 50)}, 5, std::errc::invalid_argument, '\n'},
    {"1.50\n16777216\n3\n", 4, 1, {word(1, 50)}, 13, std::errc::result_out_of_range, '\n'},
    {"1.50\n1.234\n", 4, 1, {word(1, 50)}, 10, std::errc::result_out_of_range, '\n'},
    {"1.50;2\n", 4, 0, {}, 4, std::errc::invalid_argument, '\n'},  // another separator
    {"7.\n", 4, 0, {}, 1, std::errc::invalid_argument, '\n'},      // the point is not the end
    {"1.50\r\n", 4, 0, {}, 4, std::errc::invalid_argument, '\n'},
    {"-1.50\n", 4, 0, {}, 0, std::errc::invalid_argument, '\n'},  // no sign on a value
    {"0012.5\n0.05\n", 4, 2, {word(12, 50), word(0, 5)}, 12, {}, '\n'},
};

TEST(ColumnText, ReadsUntilTheFirstAmountThatIsNotWhole) {
    for (const ReadCase& c : read_cases) {
        std::vector<value> out(c.capacity + 1, value::from_word(guard));
        const columns::column_read r = columns::from_chars(
            c.text.data(), c.text.data() + c.text.size(), out.data(), c.capacity, c.separator);
        EXPECT_EQ(r.count, c.count) << c.text;
        EXPECT_EQ(r.ptr - c.text.data(), static_cast<std::ptrdiff_t>(c.stop)) << c.text;
        EXPECT_EQ(r.ec, c.ec) << c.text;
        for (std::size_t i = 0; i < c.count && i < r.count; ++i) {
            EXPECT_EQ(out[i].word(), c.words[i]) << c.text << " [" << i << "]";
        }
        // Nothing past what was read.
        for (std::size_t i = c.count; i < out.size(); ++i) {
            EXPECT_EQ(out[i].word(), guard) << c.text << " [" << i << "]";
        }
    }
}

TEST(ColumnText, ReadsSignedAmounts) {
    const std::string_view text = "-1.50\n8388607.99\n-8388608\n0\n-0.00\n8388608\n";
    std::vector<signed_value> out(8, signed_value::from_word(guard));
    const auto r =
        columns::from_chars(text.data(), text.data() + text.size(), out.data(), out.size(), '\n');
    EXPECT_EQ(r.count, 5U);
    EXPECT_EQ(r.ec, std::errc::result_out_of_range);
    EXPECT_EQ(std::string_view(r.ptr), "\n");
    EXPECT_EQ(out[0], -1.50_sif);
    EXPECT_EQ(out[1], 8388607.99_sif);
    EXPECT_EQ(out[2], std::numeric_limits<signed_value>::min());
    EXPECT_EQ(out[3].word(), 0);
    EXPECT_EQ(out[4].word(), 0);
    EXPECT_EQ(out[5].word(), guard);
}

// ----------------------------------------------------------------- spans

TEST(ColumnSpans, TakeTheShortestSpan) {
    std::vector<value> prices = {1.50_if, 2.25_if, 19.99_if};
    std::vector<value> quantities = {2_if, 3_if};
    std::vector<value> out(3, value::from_word(guard));
    EXPECT_FALSE(columns::mul(std::span<const value>(prices), std::span<const value>(quantities),
                              std::span<value>(out), rounding::half_even));
    EXPECT_EQ(out[0], 3_if);
    EXPECT_EQ(out[1], 6.75_if);
    EXPECT_EQ(out[2].word(), guard);
    EXPECT_EQ(columns::sum(std::span<const value>(prices)).hundredths(), 2374);
    std::vector<long long> counts(2);
    EXPECT_FALSE(
        columns::to_hundredths(std::span<const value>(prices), std::span<long long>(counts)));
    EXPECT_EQ(counts, (std::vector<long long>{150, 225}));
    EXPECT_TRUE(
        columns::scale(std::span<const value>(prices), std::span<value>(out), 1, 0, rounding::up));
    EXPECT_EQ(out, (std::vector<value>{0_if, 0_if, 0_if}));
    std::array<value, 2> read{};
    const std::string_view text = "1.50\n2\n3\n";
    const auto r =
        columns::from_chars(text.data(), text.data() + text.size(), std::span<value>(read), '\n');
    EXPECT_EQ(r.count, 2U);
    EXPECT_EQ(r.ptr, text.data() + 7);
}

}  // namespace
