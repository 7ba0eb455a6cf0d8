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

#include "intfloat/detail/wide.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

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

// Which shares get one of the hundredths left over by largest remainder:
// those whose remainder is above threshold, and the first ties of those
// equal to it. The threshold is the left-th largest remainder, counted with
// repeats, so that exactly left shares get one; the sum of the remainders is
// left * sum and each is below sum, so more than left of them are 1 or more:
// the threshold is never 0, and a zero weight, whose remainder is 0, never
// gets a hundredth.
struct remainder_cut {
    unsigned long long threshold;
    std::size_t ties;
};

// The parts that one pass keeps, with each one's share rounded down and its
// remainder, so that the cut is selected among them and no share is divided
// again: 4 KiB, on the stack. Beyond them, the same space counts remainders.
inline constexpr std::size_t kept_parts = 256;
struct kept_shares {
    unsigned long long whole[kept_parts];
    unsigned long long remainder[kept_parts];
};

constexpr void swap_words(unsigned long long& a, unsigned long long& b) noexcept {
    const unsigned long long t = a;
    a = b;
    b = t;
}

// The cut among the remainders r[0, n), left of them at most n: Hoare's
// selection puts the left-th largest at r[left - 1], the larger or equal
// before it, each round partitioning around the median of three (kept in
// the middle, so that the partition ends inside the range); then the ties
// are those that the remainders above it leave. Linear on average, and n is
// at most kept_parts. r is reordered.
constexpr remainder_cut select_cut(unsigned long long* r, std::size_t n,
                                   std::size_t left) noexcept {
    const std::size_t k = left - 1;
    std::size_t low = 0;
    std::size_t high = n - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        // r[low] >= r[middle] >= r[high].
        if (r[middle] > r[low]) {
            swap_words(r[middle], r[low]);
        }
        if (r[high] > r[middle]) {
            swap_words(r[high], r[middle]);
            if (r[middle] > r[low]) {
                swap_words(r[middle], r[low]);
            }
        }
        const unsigned long long pivot = r[middle];
        std::size_t i = low - 1;  // wraps when low is 0, and is moved up first
        std::size_t j = high + 1;
        while (true) {
            do {
                ++i;
            } while (r[i] > pivot);
            do {
                --j;
            } while (r[j] < pivot);
            if (i >= j) {
                break;
            }
            swap_words(r[i], r[j]);
        }
        // r[low, j] >= pivot >= r[j + 1, high], low <= j < high.
        if (k <= j) {
            high = j;
        } else {
            low = j + 1;
        }
    }
    const unsigned long long threshold = r[k];
    std::size_t above = 0;
    for (std::size_t i = 0; i < k; ++i) {
        above += r[i] > threshold ? 1 : 0;
    }
    return {threshold, left - above};
}

// The cut when the parts are more than kept_parts, from the weights read
// again in each pass: a pass counts the remainders in a window of values by
// the next eight bits, in counts[256], and narrows the window to the bits
// that hold the left-th largest; at most eight passes for remainders of 64
// bits, and as many as largest has bytes.
template <typename WeightIt>
constexpr remainder_cut count_cut(unsigned long long* counts, WeightIt first, WeightIt last,
                                  unsigned long long amount, unsigned long long sum,
                                  std::size_t left, unsigned long long largest) {
    int bits = 8;  // the window is [low, low + 2^bits)
    while (bits < 64 && largest >> bits != 0) {
        bits += 8;
    }
    unsigned long long low = 0;
    std::size_t above = 0;  // remainders above the window
    while (bits != 0) {
        const int shift = bits - 8;
        for (std::size_t b = 0; b < 256; ++b) {
            counts[b] = 0;
        }
        for (WeightIt it = first; it != last; ++it) {
            const unsigned long long r =
                share_of(amount, read_weight(*it).magnitude, sum).remainder;
            const unsigned long long offset = r - low;  // 2^bits or more outside
            if (bits == 64 || offset >> bits == 0) {
                ++counts[offset >> shift];
            }
        }
        std::size_t b = 255;
        while (above + counts[b] < left) {
            above += static_cast<std::size_t>(counts[b]);
            --b;
        }
        low += static_cast<unsigned long long>(b) << shift;
        bits = shift;
    }
    return {low, left - above};
}

// Whether the call is evaluated as a constant, where the space of
// kept_shares must be initialised; where that cannot be told, it always is.
constexpr bool constant_evaluated() noexcept {
#ifdef __cpp_lib_is_constant_evaluated
    return std::is_constant_evaluated();
#elif defined(__has_builtin)
#if __has_builtin(__builtin_is_constant_evaluated)
    return __builtin_is_constant_evaluated();
#else
    return true;
#endif
#else
    return true;
#endif
}

// allocate's work once the weights are read and add up to sum > 0: one pass
// of the shares, keeping them in kept; the cut; one pass writing the parts.
template <typename T, typename WeightIt, typename OutIt>
constexpr void write_parts(kept_shares& kept, WeightIt first, WeightIt last, OutIt out,
                           split_amount split, unsigned long long sum, allocation method) {
    std::size_t count = 0;
    unsigned long long rounded_down = 0;
    unsigned long long largest = 0;
    for (WeightIt it = first; it != last; ++it) {
        const exact_share s = share_of(split.magnitude, read_weight(*it).magnitude, sum);
        rounded_down += s.whole;
        largest = s.remainder > largest ? s.remainder : largest;
        if (count < kept_parts) {
            kept.whole[count] = s.whole;
            kept.remainder[count] = s.remainder;
        }
        ++count;
    }
    const bool all_kept = count <= kept_parts;
    // Fewer than there are weights above zero.
    const auto left = static_cast<std::size_t>(split.magnitude - rounded_down);

    const bool by_remainder = method != allocation::in_order && left != 0;
    remainder_cut cut{0, 0};
    if (by_remainder) {
        cut = all_kept
                  ? select_cut(kept.remainder, count, left)
                  : count_cut(kept.remainder, first, last, split.magnitude, sum, left, largest);
    }
    std::size_t given = 0;  // in order: hundredths given; by remainder: ties given
    // As many parts as the first pass counted: a forward iterator reads the
    // same weights again.
    WeightIt it = first;
    for (std::size_t i = 0; i < count; ++i, ++it) {
        const unsigned long long weight = read_weight(*it).magnitude;
        exact_share s{0, 0};
        if (all_kept) {
            // The remainder again from the share, as the kept ones are
            // reordered: amount * weight - whole * sum is below sum, so
            // its low 64 bits are all of it.
            s = {kept.whole[i], split.magnitude * weight - kept.whole[i] * sum};
        } else {
            s = share_of(split.magnitude, weight, sum);
        }
        bool extra = false;
        if (by_remainder) {
            const bool tie = s.remainder == cut.threshold && given < cut.ties;
            given += tie ? 1 : 0;
            extra = s.remainder > cut.threshold || tie;
        } else {
            extra = weight != 0 && given < left;
            given += extra ? 1 : 0;
        }
        *out = part_of<T>(s.whole + (extra ? 1 : 0), split.negative);
        ++out;
    }
}

// The same at run time, where the space is left as it is until written.
template <typename T, typename WeightIt, typename OutIt>
void write_parts_at_run_time(WeightIt first, WeightIt last, OutIt out, split_amount split,
                             unsigned long long sum, allocation method) {
    kept_shares kept;  // written before it is read
    write_parts<T>(kept, first, last, out, split, sum, method);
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
// forward iterator: the weights are read three times, the time is linear in
// their number, and no memory is allocated. Up to 256 weights, each share is
// divided once and kept on the stack (4 KiB), and the parts that get the
// hundredths left over by largest_remainder are selected among them; with
// more, the weights are read again, up to eight more times (as many as the
// largest remainder has bytes), to count the remainders instead. The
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
    if (detail::constant_evaluated()) {
        detail::kept_shares kept{};
        detail::write_parts<T>(kept, first, last, out, split, sum, method);
    } else {
        detail::write_parts_at_run_time<T>(first, last, out, split, sum, method);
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
