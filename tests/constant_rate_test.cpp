// SPDX-License-Identifier: BSL-1.0
// The forms intfloat_scale takes when its rate and mode are constants at
// the call, held against the plain rounding of the exact ratio over every
// one of the 2^32 words, and the line total's single division by 10^4 at
// the products where its rounding is decided.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "constant_scale_rows.h"
#include "fields.h"
#include "intfloat.h"
#include "round_trip.h"
#include "rounding.h"

namespace {

using mode = intfloat_rounding;
using test::make_value;

constexpr std::uint32_t fields = std::uint32_t{1} << 24;

// Optimised builds take every integer field. Unoptimised ones, short
// tests (emulated machines) and the ARMv6-M forms, whose division goes a
// bit at a time, take every 1009th: a prime, so every fraction and every
// length of the whole still turns up, about as many words as the round
// trip takes there.
#if INTFLOAT_ARMV6M_FORMS
constexpr std::uint32_t field_stride = 1009;
#else
constexpr std::uint32_t field_stride = round_trip_stride == 1 ? 1 : 1009;
#endif

// What the word of count hundredths scaled by numerator / denominator is by
// the plain rounding of the exact ratio, the form every call takes when its
// arguments are not constants.
template <int numerator, int denominator, mode rounding>
int plain_scaled(std::uint32_t count) {
    return intfloat_from_hundredths(intfloat_detail::round_ratio(
        static_cast<long long>(count) * numerator, denominator, rounding));
}

// intfloat_scale with the rate and the mode written at the call, so that
// the compiler sees them as constants and takes the form made for them.
template <int numerator, int denominator, mode rounding>
int constant_scaled(std::uint32_t word) {
    return intfloat_scale(intfloat_detail::to_int(word), numerator, denominator, rounding);
}

struct Mismatches {
    std::uint64_t count;
    std::uint32_t first_word;  // one of them, when there are any
};

// Every word (every field_stride-th integer field, all 256 fractions
// of each) through constant_scaled, against plain_scaled of its count, the
// integer fields shared among every hardware thread in runs. A word whose
// fraction is 100 or more counts hundredths that the next two fields count
// too, so each run keeps the plain results of three fields and works out
// each count once.
template <int numerator, int denominator, mode rounding>
Mismatches scaled_over_every_word() {
    const auto threads =
        static_cast<std::uint32_t>(std::max(1U, std::thread::hardware_concurrency()));
    const std::uint32_t stride = field_stride;
    const std::uint32_t taken = (fields + stride - 1) / stride;
    std::atomic<std::uint64_t> mismatches{0};
    std::atomic<std::uint32_t> first_word{0};
    std::vector<std::thread> workers;
    for (std::uint32_t t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const std::uint32_t begin = taken / threads * t + std::min(t, taken % threads);
            const std::uint32_t end = begin + taken / threads + (t < taken % threads ? 1 : 0);
            std::array<int, 300> plain{};  // counts 100 * field .. 100 * field + 299
            std::uint64_t bad = 0;
            for (std::uint32_t k = begin; k < end; ++k) {
                const std::uint32_t field = k * stride;
                const std::uint32_t base = field * 100;
                const bool follows = stride == 1 && k != begin;
                std::copy(plain.begin() + 100, plain.end(), plain.begin());
                for (std::uint32_t f = follows ? 200 : 0; f < 300; ++f) {
                    plain[f] = plain_scaled<numerator, denominator, rounding>(base + f);
                }
                for (std::uint32_t f = 0; f < 256; ++f) {
                    const std::uint32_t word = field << 8 | f;
                    if (constant_scaled<numerator, denominator, rounding>(word) != plain[f] &&
                        bad++ == 0) {
                        first_word = word;
                    }
                }
            }
            mismatches += bad;
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return {mismatches.load(), first_word.load()};
}

// The taxes of the benchmark: 8.25 % and 19 %, halves up and to even. The
// half_even forms mend ties (10000 and 100 are even), the half_up ones
// take none.
TEST(ConstantRateScale, EveryWordAsThePlainRoundingOfTheExactRatio) {
    const Mismatches results[] = {
        scaled_over_every_word<825, 10000, mode::half_up>(),
        scaled_over_every_word<825, 10000, mode::half_even>(),
        scaled_over_every_word<19, 100, mode::half_up>(),
        scaled_over_every_word<19, 100, mode::half_even>(),
    };
    const char* names[] = {"825 / 10000 half_up", "825 / 10000 half_even", "19 / 100 half_up",
                           "19 / 100 half_even"};
    for (std::size_t i = 0; i < std::size(results); ++i) {
        EXPECT_EQ(results[i].count, 0U)
            << names[i] << ": e.g. word 0x" << std::hex << results[i].first_word;
    }
}

// The other modes and rates at the edges of the form: an odd denominator,
// whose halves never tie; a numerator of 0 and one just below the
// denominator; and the largest denominator, on the counts where the
// reciprocal's error is largest (the top of the range) and on the first
// ones.
TEST(ConstantRateScale, EdgeRatesAndModesAsThePlainRounding) {
    std::vector<std::uint32_t> words;
    for (std::uint32_t field : {0U, 1U, 2U, 99U, 12345U, fields - 3, fields - 2, fields - 1}) {
        for (std::uint32_t f = 0; f < 256; ++f) {
            words.push_back(field << 8 | f);
        }
    }
    for (const std::uint32_t word : words) {
        SCOPED_TRACE(word);
        const std::uint32_t count = word - (word >> 8) * 156;
        EXPECT_EQ((constant_scaled<1, 3, mode::half_even>(word)),
                  (plain_scaled<1, 3, mode::half_even>(count)));
        EXPECT_EQ((constant_scaled<2, 3, mode::half_down>(word)),
                  (plain_scaled<2, 3, mode::half_down>(count)));
        EXPECT_EQ((constant_scaled<0, 7, mode::up>(word)), (plain_scaled<0, 7, mode::up>(count)));
        EXPECT_EQ((constant_scaled<99, 100, mode::ceiling>(word)),
                  (plain_scaled<99, 100, mode::ceiling>(count)));
        EXPECT_EQ((constant_scaled<99, 100, mode::floor>(word)),
                  (plain_scaled<99, 100, mode::floor>(count)));
        EXPECT_EQ((constant_scaled<2147483646, 2147483647, mode::half_up>(word)),
                  (plain_scaled<2147483646, 2147483647, mode::half_up>(count)));
        EXPECT_EQ((constant_scaled<1, 2147483646, mode::half_even>(word)),
                  (plain_scaled<1, 2147483646, mode::half_even>(count)));
        EXPECT_EQ((constant_scaled<5, 2, mode::half_up>(word)),
                  (plain_scaled<5, 2, mode::half_up>(count)));
    }
}

// The word of a count of hundredths up to 1677721755: past 16777215.99 the
// largest integer field with a stored fraction above 99. Read through a
// volatile, so that the count is not a constant at the call and only the
// ratio and the mode are.
int word_of_count(unsigned count) {
    volatile unsigned hidden = count;
    const unsigned c = hidden;
    return c < 1677721600U ? intfloat_from_hundredths(c)
                           : make_value(16777215, static_cast<int>(c - 1677721500U));
}

template <int numerator, int denominator, mode rounding>
void expect_scaled(const test::ScaledCount& c) {
    EXPECT_EQ((constant_scaled<numerator, denominator, rounding>(
                  static_cast<std::uint32_t>(word_of_count(c.count)))),
              intfloat_from_hundredths(c.rounded))
        << numerator << " / " << denominator << " " << test::mode_name(rounding) << " of count "
        << c.count;
}

template <std::size_t row>
void expect_reach_row() {
    constexpr test::ReachRow r = test::reach_rows[row];
    expect_scaled<r.numerator, r.denominator, r.mode>(r.inside);
    expect_scaled<r.numerator, r.denominator, r.mode>(r.past);
}

template <std::size_t... rows>
void expect_reach_rows(std::index_sequence<rows...>) {
    (expect_reach_row<rows>(), ...);
}

// The 64-bit form at the last count it serves and the first past it, which
// the 128-bit form takes: for ratios whose reach ends where the sum of the
// product and the addend would pass 2^64 (999 / 1000 at 1343520.80), where
// the reciprocal's error would reach the quotient, and at the largest counts
// where it covers every word.
TEST(ConstantRateScale, EachSideOfTheNarrowFormsReach) {
    expect_reach_rows(std::make_index_sequence<std::size(test::reach_rows)>());
}

template <std::size_t row>
void expect_tie_threshold_row() {
    constexpr test::TieThresholdRow r = test::tie_threshold_rows[row];
    for (int i = 0; i < r.counts; ++i) {
        expect_scaled<r.numerator, r.denominator, mode::half_even>(
            r.at[static_cast<std::size_t>(i)]);
    }
}

template <std::size_t... rows>
void expect_tie_threshold_rows(std::index_sequence<rows...>) {
    (expect_tie_threshold_row<rows>(), ...);
}

// half_even's tie test at the counts where the low word of the product is
// the threshold itself: count * numerator leaves a remainder of
// denominator / 2 + 1, no tie, and rounds up (0.03 by 1 / 4 is 0.01).
TEST(ConstantRateScale, HalfEvenAtTheTieTestsThreshold) {
    expect_tie_threshold_rows(std::make_index_sequence<std::size(test::tie_threshold_rows)>());
}

// mul(a, b, half_even) divides h(a) * h(b) + 50 once by 10^4 and reads the
// hundredths and a tie from the remainder: each row is a product whose last
// two digits of hundredths of a hundredth (the part rounded away) are the
// ones that decide, in every hundredths digit of the result, and one that
// carries into the integer field, wraps, or comes from stored fractions
// above 99.
TEST(IntfloatMulv, HalfEvenRoundsEachRemainderOfTheSingleDivision) {
    struct Case {
        int a;
        int b;
        int expected;
    };
    const Case cases[] = {
        // 0.25 * 0.02 = 0.0050: a tie, to the even 0.00.
        {make_value(0, 25), make_value(0, 2), make_value(0, 0)},
        // 0.75 * 0.02 = 0.0150: to 0.02; 0.05 * 0.03 = 0.0015 rounds down.
        {make_value(0, 75), make_value(0, 2), make_value(0, 2)},
        {make_value(0, 5), make_value(0, 3), make_value(0, 0)},
        // 9.95 * 0.10 = 0.9950: a tie whose hundredths digit (99) is odd.
        {make_value(9, 95), make_value(0, 10), make_value(1, 0)},
        // 9.85 * 0.10 = 0.9850: to the even 0.98; 0.9851 goes up to 0.99.
        {make_value(9, 85), make_value(0, 10), make_value(0, 98)},
        {make_value(0, 1), make_value(98, 51), make_value(0, 99)},
        // 99.99 * 99.99 = 9998.0001; 50.50 * 1.01 = 51.0050, a tie to 51.00.
        {make_value(99, 99), make_value(99, 99), make_value(9998, 0)},
        {make_value(50, 50), make_value(1, 1), make_value(51, 0)},
        // 0.01 * 86.50 = 0.8650: a tie at a hundredths digit of 86, even.
        {make_value(0, 1), make_value(86, 50), make_value(0, 86)},
        // 0.01 * 87.50 = 0.8750: odd, up to 0.88; 0.01 * 99.50 to 1.00.
        {make_value(0, 1), make_value(87, 50), make_value(0, 88)},
        {make_value(0, 1), make_value(99, 50), make_value(1, 0)},
        // 4096.00 * 4096.00 = 16777216.00 wraps to 0.00; 16777215.99 * 1.00
        // stays; 16777215.99 * 16777215.99 wraps as its count does.
        {make_value(4096, 0), make_value(4096, 0), make_value(0, 0)},
        {make_value(16777215, 99), make_value(1, 0), make_value(16777215, 99)},
        {make_value(16777215, 99), make_value(16777215, 99),
         intfloat_from_hundredths(
             static_cast<long long>((1677721599ULL * 1677721599ULL + 50) / 100 % 1677721600))},
        // Stored fractions of 255: 3.55 * 3.55 = 12.6025, and the largest
        // counts.
        {make_value(1, 255), make_value(1, 255), make_value(12, 60)},
        {make_value(16777215, 255), make_value(16777215, 255),
         intfloat_from_hundredths(intfloat_detail::mulv_count(
             make_value(16777215, 255), make_value(16777215, 255), mode::half_even))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.a << " * " << c.b);
        EXPECT_EQ(intfloat_mulv(c.a, c.b, mode::half_even), c.expected);
        EXPECT_EQ(intfloat_from_hundredths(intfloat_detail::mulv_count(c.a, c.b, mode::half_even)),
                  c.expected);
    }
}

// Every remainder of the division by 10^4 (a times 0.01 for every a of up
// to 100.00, with each stored fraction) and every hundredths digit of the
// result, against the rounding of the exact product.
TEST(IntfloatMulv, HalfEvenOverEveryRemainderAsTheExactProduct) {
    for (int integer = 0; integer <= 100; ++integer) {
        for (int fraction = 0; fraction <= 255; ++fraction) {
            const int a = make_value(integer, fraction);
            for (const int b : {make_value(0, 1), make_value(0, 3), make_value(1, 1),
                                make_value(123, 45), make_value(16777215, 99)}) {
                const int expected =
                    intfloat_from_hundredths(intfloat_detail::mulv_count(a, b, mode::half_even));
                ASSERT_EQ(intfloat_mulv(a, b, mode::half_even), expected)
                    << std::hex << a << " * " << b;
            }
        }
    }
}

}  // namespace
