// SPDX-License-Identifier: BSL-1.0
// The 128-bit products and quotients of intfloat/detail/wide.h: the portable split
// and the form the build uses, against unsigned __int128 written here, at
// the carries of each 32-bit digit and on seeded random operands.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "intfloat/detail/wide.h"

#ifdef __SIZEOF_INT128__
namespace {

using intfloat::detail::wide_bits;
using intfloat::detail::wide_division;
__extension__ typedef unsigned __int128 reference;

reference join(wide_bits x) { return (static_cast<reference>(x.high) << 64) | x.low; }

void expect_both_forms(std::uint64_t a, std::uint64_t b, std::uint64_t d) {
    SCOPED_TRACE(testing::Message() << std::hex << a << " * " << b << " / " << d);
    const reference product = static_cast<reference>(a) * b;
    EXPECT_TRUE(join(intfloat::detail::wide_multiply_split(a, b)) == product);
    EXPECT_TRUE(join(intfloat::detail::wide_multiply(a, b)) == product);
    // The product and, so the high half is not always below d, the product
    // plus a high half of its own.
    for (const wide_bits n : {intfloat::detail::wide_multiply_split(a, b), wide_bits{a, b}}) {
        const wide_division split = intfloat::detail::wide_divide_split(n, d);
        const wide_division used = intfloat::detail::wide_divide(n, d);
        const reference quotient = d == 0 ? 0 : join(n) / d;
        const auto remainder = static_cast<std::uint64_t>(d == 0 ? 0 : join(n) % d);
        EXPECT_TRUE(join(split.quotient) == quotient);
        EXPECT_EQ(split.remainder, remainder);
        EXPECT_TRUE(join(used.quotient) == quotient);
        EXPECT_EQ(used.remainder, remainder);
    }
}

TEST(Wide, TheSplitAgreesWithInt128AtEveryDigitCarry) {
    std::vector<std::uint64_t> edges = {0, 1, 2, 3, 99, 100, 10000, 1000000000, 100000000000};
    for (int bit = 31; bit < 64; bit += 32) {
        const std::uint64_t at = std::uint64_t{1} << bit;
        edges.insert(edges.end(), {at - 1, at, at + 1, ~std::uint64_t{0} - at + 1});
    }
    edges.insert(edges.end(), {0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFEULL, 0x7FFFFFFFFFFFFFFFULL,
                               0x8000000000000000ULL, 0xFFFFFFFF00000000ULL, 0x00000001FFFFFFFFULL,
                               0x8000000080000000ULL, 0x7FFFFFFF80000001ULL});
    for (const std::uint64_t a : edges) {
        for (const std::uint64_t b : edges) {
            for (const std::uint64_t d : edges) {
                expect_both_forms(a, b, d);
            }
        }
        if (testing::Test::HasFailure()) {
            return;
        }
    }
    // Divisors whose top digit is small make the estimate of each quotient
    // digit too large, and the correction steps run.
    std::mt19937_64 random(128);
    for (int i = 0; i < 200000 && !testing::Test::HasFailure(); ++i) {
        const std::uint64_t a = random() >> (random() % 64);
        const std::uint64_t b = random() >> (random() % 64);
        const std::uint64_t d = random() >> (random() % 64);
        expect_both_forms(a, b, d);
    }
}

}  // namespace
#endif
