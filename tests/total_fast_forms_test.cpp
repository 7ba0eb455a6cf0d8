// SPDX-License-Identifier: BSL-1.0
// The short form of a total's line total held against the general form:
// the readings of a value's and a signed value's word over every 2^32 word
// (every 101st with INTFLOAT_WHOLE_EQUIVALENCE off), the division by 100,
// and the products on random totals of every size and sign, with their
// ends, in every mode, results and checked flags alike.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace {

using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
namespace detail = intfloat::detail;

#if defined(INTFLOAT_WHOLE_EQUIVALENCE)
constexpr std::uint64_t word_stride = 1;
constexpr int random_cases = 2000000;
#else
constexpr std::uint64_t word_stride = 101;
constexpr int random_cases = 40000;
#endif

constexpr std::array<rounding, 7> modes = {
    rounding::down,      rounding::up,    rounding::half_up, rounding::half_down,
    rounding::half_even, rounding::floor, rounding::ceiling};

// The general reading of a value's count and of a signed value's amount.
long long general_count(value v) { return static_cast<long long>(v.hundredths()) % 1677721600; }
long long general_amount(signed_value v) {
    const long long count = value::from_word(v.word()).hundredths();
    return count < 838860800 ? count : count - 1677721600;
}

TEST(TotalFastForms, EveryWordIsReadAsTheGeneralReadingReadsIt) {
    std::uint64_t value_mismatches = 0;
    std::uint64_t signed_mismatches = 0;
    const auto check = [&](std::uint32_t w) {
        const int word = static_cast<int>(w);
        const value v = value::from_word(word);
        const signed_value s = signed_value::from_word(word);
        value_mismatches += detail::factor_of(v) != general_count(v) ? 1U : 0U;
        signed_mismatches +=
            static_cast<long long>(detail::total_count(s)) != general_amount(s) ? 1U : 0U;
    };
    // The words where the short readings change, each taken whatever the
    // stride: the ends of the range and the integer fields 8388606,
    // 8388607, 16777214 and 16777215 with every fraction.
    for (std::uint32_t f = 0; f < 256; ++f) {
        for (const std::uint32_t field :
             {0x7FFFFE00U, 0x7FFFFF00U, 0xFFFFFE00U, 0xFFFFFF00U, 0x80000000U, 0U}) {
            check(field + f);
        }
    }
    for (std::uint64_t w = 0; w < (std::uint64_t{1} << 32); w += word_stride) {
        check(static_cast<std::uint32_t>(w));
    }
    EXPECT_EQ(value_mismatches, 0U);
    EXPECT_EQ(signed_mismatches, 0U);
}

// The general product: both magnitudes multiplied in 128 bits.
detail::scaled_total general_product(long long a, long long b, rounding mode) {
    using intfloat_detail::magnitude;
    return detail::scale_magnitudes(magnitude(a), magnitude(b), 100, mode, (a < 0) != (b < 0));
}

// Amounts of every size: mostly below 2^32 in magnitude, where the short
// forms run, and often near that bound, the ends of the range or zero.
long long random_amount(std::mt19937_64& random) {
    const auto pick = random() % 16;
    const auto bits = random();
    const long long sign = (bits & 1U) != 0 ? -1 : 1;
    switch (pick) {
        case 0:
            return LLONG_MIN + static_cast<long long>(bits % 4);
        case 1:
            return LLONG_MAX - static_cast<long long>(bits % 4);
        case 2:
            return sign * ((1LL << 32) - 2 + static_cast<long long>(bits % 4));
        case 3:
            return sign * ((1LL << 31) - 2 + static_cast<long long>(bits % 4));
        case 4:
            return 0;
        case 5:
            return static_cast<long long>(bits);
        case 6:
            return sign * static_cast<long long>(bits >> (1 + random() % 63));
        default:
            return sign * static_cast<long long>((bits >> 1) % 1000000000000LL);
    }
}

TEST(TotalFastForms, MulMatchesTheGeneralProduct) {
    std::mt19937_64 random(3838);
    int mismatches = 0;
    for (int i = 0; i < random_cases; ++i) {
        const long long a = random_amount(random);
        const long long b = random_amount(random);
        const int word = static_cast<int>(static_cast<std::uint32_t>(random()));
        const total ta = total::from_hundredths(a);
        const total tb = total::from_hundredths(b);
        const value v = value::from_word(word);
        const signed_value s = signed_value::from_word(word);
        for (const rounding mode : modes) {
            const auto expect = [&](total got, bool flag, long long x, long long y) {
                const detail::scaled_total want = general_product(x, y, mode);
                if (static_cast<detail::total_bits>(got.hundredths()) != want.bits ||
                    flag != !want.exact) {
                    ++mismatches;
                }
            };
            total r;
            const bool f1 = ckd_mul(r, ta, tb, mode);
            expect(mul(ta, tb, mode), f1, a, b);
            expect(r, f1, a, b);
            const bool f2 = ckd_mul(r, ta, v, mode);
            expect(mul(ta, v, mode), f2, a, general_count(v));
            expect(r, f2, a, general_count(v));
            const bool f3 = ckd_mul(r, s, ta, mode);
            expect(mul(s, ta, mode), f3, general_amount(s), a);
            expect(r, f3, general_amount(s), a);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The division by 100 from one multiply-high, against / and %: at the
// multiples of 100 and beside them, near 0 and near 2^64, and at random.
TEST(TotalFastForms, DivisionByAHundredMatchesDivisionAndRemainder) {
    std::mt19937_64 random(100);
    std::vector<detail::total_bits> xs;
    constexpr detail::total_bits top = ~detail::total_bits{0};
    for (detail::total_bits m = 0; m < 1000; ++m) {
        for (const detail::total_bits x : {m, top - m, m * 100, top / 100 * 100 - m * 100}) {
            xs.push_back(x);
            xs.push_back(x + 1);
            xs.push_back(x - 1);
        }
    }
    for (int i = 0; i < random_cases; ++i) {
        const detail::total_bits x = random();
        xs.push_back(x);
        xs.push_back(x / 100 * 100);
    }
    int mismatches = 0;
    for (const detail::total_bits x : xs) {
        const detail::division q = detail::divide(x, 100);
        mismatches += q.quotient != x / 100 || q.exact != (x % 100 == 0) ? 1 : 0;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
