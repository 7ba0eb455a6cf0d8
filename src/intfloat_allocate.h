// SPDX-License-Identifier: BSL-1.0
// allocate: an amount split by weights into parts that add up to it exactly.
//
// share splits an amount into equal parts. Rent of 1234.57 split 1:2:4, or a
// bill split 50/30/20 %, needs parts in proportion to weights, and the parts
// must still add up to the amount: rounding each part on its own loses or
// invents hundredths, and building the parts from share gives 0.05 split
// 50/30/20 as 0.05, 0.00, 0.00. allocate gives each part its exact share
// rounded down and hands out the hundredths left over one at a time:
//
//   using namespace intfloat::literals;
//   const int weights[] = {1, 2, 4};
//   intfloat::value parts[3];
//   allocate(1234.57_if, std::begin(weights), std::end(weights), parts);
//   // 176.37, 352.73, 705.47
//
// For a value, a signed_value or a total; the weights are integers of any
// type up to 64 bits, or values (33.33_if, 33.33_if, 33.34_if: percentages).
// Everything here is constexpr; it throws only what the iterators throw, and
// allocates no memory. This header needs C++17 or later and includes only
// standard headers; under C++20 there are std::span forms as well.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_ALLOCATE_H)
#define INTFLOAT_ALLOCATE_H

#include <cstddef>
#include <iterator>
#include <type_traits>
#if __has_include(<version>)
#include <version>
#endif
#ifdef __cpp_lib_span
#include <span>
#endif

#include "intfloat_signed.h"
#include "intfloat_total.h"
#include "intfloat_value.h"
#include "intfloat_wide.h"

namespace intfloat {

// Where the hundredths go that rounding each part down leaves over. There
// are fewer of them than parts with a weight above zero, and each part gets
// at most one.
enum class allocation {
    // One each to the parts whose exact shares lost the most in rounding
    // down; between equal losses, to the earlier part.
    largest_remainder,
    // One each to the first parts with a weight above zero, as the
    // allocation by ratios of money libraries does.
    in_order,
};

namespace detail {

// The amounts that allocate splits.
template <typename T>
inline constexpr bool is_allocated =
    std::is_same_v<T, value> || std::is_same_v<T, signed_value> || std::is_same_v<T, total>;

// A weight is a value (its canonical count of hundredths) or an integer of
// at most 64 bits; a floating-point number, a bool or a character is refused
// by a deleted overload, as a count is (is_no_count).
template <typename W>
inline constexpr bool is_weight = std::is_same_v<W, value> ||
                                  (std::is_integral_v<W> && !is_no_count<W> &&
                                   sizeof(W) <= sizeof(unsigned long long));

template <typename It>
using weight_of = typename std::iterator_traits<It>::value_type;

// The weights are read more than once, so an input iterator will not do.
template <typename It>
inline constexpr bool is_multipass =
#ifdef __cpp_lib_concepts
    std::forward_iterator<It>;
#else
    std::is_base_of_v<std::forward_iterator_tag,
                      typename std::iterator_traits<It>::iterator_category>;
#endif

template <typename T, typename It>
using if_allocation =
    std::enable_if_t<is_allocated<T> && is_multipass<It> && is_weight<weight_of<It>>, int>;
template <typename It>
using if_no_weight = std::enable_if_t<is_no_count<weight_of<It>>, int>;

#ifdef __cpp_lib_span
// The parts of the std::span form: a std::span<T> that T is not deduced
// from, so that a std::vector<T> or an array of T converts to it.
template <typename T>
using span_of = std::type_identity_t<std::span<T>>;

// Chooses the deleted std::span form for weights that are no weights.
template <typename S>
struct span_weight {
    using type = void;
};
template <typename W, std::size_t Extent>
struct span_weight<std::span<W, Extent>> {
    using type = std::remove_cv_t<W>;
};
template <typename S>
using if_no_weight_span = std::enable_if_t<is_no_count<typename span_weight<S>::type>, int>;
#endif

// A weight's magnitude, and whether it is below zero.
struct weight_reading {
    unsigned long long magnitude;
    bool negative;
};

template <typename W>
constexpr weight_reading read_weight(const W& w) noexcept {
    if constexpr (std::is_same_v<W, value>) {
        return {total_count(w), false};
    } else if constexpr (std::is_signed_v<W>) {
        return {w < 0 ? 0 : static_cast<unsigned long long>(w), w < 0};
    } else {
        return {static_cast<unsigned long long>(w), false};
    }
}

// What is split: the canonical count of a value, the magnitude of the amount
// of a signed_value or a total (up to 2^63), with its sign.
struct split_amount {
    unsigned long long magnitude;
    bool negative;
};

constexpr split_amount split_of(value v) noexcept { return {total_count(v), false}; }
constexpr split_amount split_of(signed_value v) noexcept {
    return {intfloat_detail::magnitude(v.hundredths()), v.hundredths() < 0};
}
constexpr split_amount split_of(total t) noexcept {
    return {intfloat_detail::magnitude(t.hundredths()), t.hundredths() < 0};
}

// A part of magnitude hundredths, with the amount's sign. A part is never
// larger than the amount, so it is exact in the amount's type: a value's
// part is below 100 * 2^24, a signed_value's at most 838860800 below zero,
// and a total's at most 2^63 below zero, which the wrap of 0 - magnitude
// gives as LLONG_MIN.
template <typename T>
constexpr T part_of(unsigned long long magnitude, bool negative) noexcept {
    return T::from_hundredths(to_long_long(negative ? 0 - magnitude : magnitude));
}

// amount * weight / sum, rounded down, and what that leaves over sum, for
// weight <= sum: the quotient is at most amount, and the product of an
// amount up to 2^63 by a weight up to 2^64 - 1 is exact in 127 bits.
struct exact_share {
    unsigned long long whole;
    unsigned long long remainder;
};

constexpr exact_share share_of(unsigned long long amount, unsigned long long weight,
                               unsigned long long sum) noexcept {
    const wide_division d = wide_divide(wide_multiply(amount, weight), sum);
    return {d.quotient.low, d.remainder};
}

// How many of the weights' shares have a remainder of at least floor.
template <typename WeightIt>
constexpr std::size_t count_remainders_from(WeightIt first, WeightIt last,
                                            unsigned long long amount, unsigned long long sum,
                                            unsigned long long floor) {
    std::size_t count = 0;
    for (; first != last; ++first) {
        count += share_of(amount, read_weight(*first).magnitude, sum).remainder >= floor ? 1U : 0U;
    }
    return count;
}

// Which shares get one of the hundredths left over by largest remainder:
// those whose remainder is above threshold, and the first ties of those
// equal to it.
struct remainder_cut {
    unsigned long long threshold;
    std::size_t ties;
};

// The cut that hands out left hundredths, 0 < left, by largest remainder,
// with largest the largest remainder: the cut is the greatest floor that at
// least left remainders reach. It is found by bisection between a floor
// that at least left reach and one that fewer reach, each step one more
// reading of the weights, so that no remainder is stored. The sum of the
// remainders is left * sum and each is below sum, so more than left of them
// are 1 or more: the cut is never 0, and a zero weight, whose remainder is
// 0, never gets a hundredth.
template <typename WeightIt>
constexpr remainder_cut find_cut(WeightIt first, WeightIt last, unsigned long long amount,
                                 unsigned long long sum, std::size_t left,
                                 unsigned long long largest) {
    unsigned long long reached = 1;  // at least left remainders reach it
    unsigned long long missed = largest + 1;
    std::size_t above = 0;  // how many reach missed
    while (missed - reached > 1) {
        const unsigned long long middle = reached + (missed - reached) / 2;
        const std::size_t count = count_remainders_from(first, last, amount, sum, middle);
        if (count == left) {
            // Exactly the remainders from middle up: no tie to break.
            return {middle - 1, 0};
        }
        if (count > left) {
            reached = middle;
        } else {
            missed = middle;
            above = count;
        }
    }
    return {reached, left - above};
}

// Writes one 0.00 per weight.
template <typename T, typename WeightIt, typename OutIt>
constexpr void write_zeros(WeightIt first, WeightIt last, OutIt out) {
    for (; first != last; ++first) {
        *out = T{};
        ++out;
    }
}

}  // namespace detail

// Splits amount into one part per weight of [first, last), in order, and
// writes them through out, one per weight; returns false. Each part is
// amount * weight / (the sum of the weights), exactly, rounded down in
// magnitude, and the hundredths that leaves over go one each to parts as
// method says (see allocation). So the parts add up to the amount exactly:
// for a value, to its canonical count (integer 16777215 with fraction 255
// splits 1.55); for a signed_value or a total, to the signed amount. A
// negative amount is split as its magnitude, each part with the sign:
// -100.00 split 1:1:1 is -33.34, -33.33, -33.33. A weight of zero always
// gets 0.00.
//  - 100.01 split 50:30:20 is 50.01, 30.00, 20.00, by either method.
//  - 1234.57 split 1:2:4 is 176.37, 352.73, 705.47 by largest_remainder
//    and 176.37, 352.74, 705.46 in_order.
//  - 0.05 split 50:30:20 is 0.03, 0.01, 0.01 by largest_remainder.
// Returns true, in the style of ckd_add, and writes 0.00 for every weight
// when there is no weight above zero (no weights at all included), a weight
// is below zero, or the weights add up to more than 2^64 - 1.
//
// Weights are integers of any type up to 64 bits, or values, which count as
// their canonical hundredths (33.33_if weighs 3333). A floating-point
// number, a bool or a character does not compile. WeightIt must be a
// forward iterator: the weights are read two or three times, and with
// largest_remainder, when hundredths are left over, up to 64 more times
// (log2 of the largest remainder at most, often fewer) to find which parts
// get them, so that no remainder is stored and no memory allocated. The
// products are exact, in up to 127 bits, with no overflow for any amount
// and weights. A method outside the enumeration is taken as
// largest_remainder.
template <typename T, typename WeightIt, typename OutIt, detail::if_allocation<T, WeightIt> = 0>
[[nodiscard]] constexpr bool allocate(T amount, WeightIt first, WeightIt last, OutIt out,
                                      allocation method = allocation::largest_remainder) {
    unsigned long long sum = 0;
    bool refused = false;
    for (WeightIt it = first; it != last; ++it) {
        const detail::weight_reading w = detail::read_weight(*it);
        if (w.negative || w.magnitude > ~0ULL - sum) {
            refused = true;
            break;
        }
        sum += w.magnitude;
    }
    if (refused || sum == 0) {
        detail::write_zeros<T>(first, last, out);
        return true;
    }

    const detail::split_amount split = detail::split_of(amount);
    unsigned long long rounded_down = 0;
    unsigned long long largest = 0;
    for (WeightIt it = first; it != last; ++it) {
        const detail::exact_share s =
            detail::share_of(split.magnitude, detail::read_weight(*it).magnitude, sum);
        rounded_down += s.whole;
        largest = s.remainder > largest ? s.remainder : largest;
    }
    // Fewer than there are weights above zero.
    const auto left = static_cast<std::size_t>(split.magnitude - rounded_down);

    const bool by_remainder = method != allocation::in_order && left != 0;
    const detail::remainder_cut cut =
        by_remainder ? detail::find_cut(first, last, split.magnitude, sum, left, largest)
                     : detail::remainder_cut{0, 0};
    std::size_t given = 0;  // in order: hundredths given; by remainder: ties given
    for (WeightIt it = first; it != last; ++it) {
        const unsigned long long weight = detail::read_weight(*it).magnitude;
        const detail::exact_share s = detail::share_of(split.magnitude, weight, sum);
        bool extra = false;
        if (by_remainder) {
            const bool tie = s.remainder == cut.threshold && given < cut.ties;
            given += tie ? 1 : 0;
            extra = s.remainder > cut.threshold || tie;
        } else {
            extra = weight != 0 && given < left;
            given += extra ? 1 : 0;
        }
        *out = detail::part_of<T>(s.whole + (extra ? 1 : 0), split.negative);
        ++out;
    }
    return false;
}

// A floating-point number, a bool or a character is no weight.
template <typename T, typename It, typename Out, detail::if_no_weight<It> = 0>
bool allocate(T, It, It, Out, allocation = {}) = delete;  // weights: integers or values

#ifdef __cpp_lib_span
// The same over std::span: the weights as a std::span of any extent, the
// parts as a std::span<T>, to which a std::vector<T>, a std::array or an
// array of T converts. When parts is not as long as weights, every part is
// 0.00 and the return is true.
template <typename T, typename W, std::size_t Extent,
          detail::if_allocation<T, typename std::span<W, Extent>::iterator> = 0>
[[nodiscard]] constexpr bool allocate(T amount, std::span<W, Extent> weights,
                                      detail::span_of<T> parts,
                                      allocation method = allocation::largest_remainder) {
    if (weights.size() != parts.size()) {
        detail::write_zeros<T>(parts.begin(), parts.end(), parts.begin());
        return true;
    }
    return allocate(amount, weights.begin(), weights.end(), parts.begin(), method);
}

template <typename T, typename S, detail::if_no_weight_span<S> = 0>
bool allocate(T, S, detail::span_of<T>, allocation = {}) = delete;  // weights: integers or values
#endif

}  // namespace intfloat

#endif  // INTFLOAT_ALLOCATE_H
