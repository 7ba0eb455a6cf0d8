// SPDX-License-Identifier: BSL-1.0
#include "intfloat/columns.h"

#include <atomic>

#include "intfloat/detail/columns_kernels.h"

// The column functions and the choice of their path. Each function runs the
// loop of the path chosen: the scalar loop, the blocks as built for the
// build's instruction set, or the same blocks built for AVX2. The AVX2 copy
// is the blocks inlined, whole, into a function compiled for AVX2
// (flatten), so that no function compiled for AVX2 is left out of line for
// another caller to share: the rest of the program never runs an AVX2
// instruction on a CPU without it.

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define INTFLOAT_COLUMNS_AVX2 1
#else
#define INTFLOAT_COLUMNS_AVX2 0
#endif

// Where the portable blocks are what the automatic choice takes: machines
// whose baseline has vector registers that the compiler fills. Elsewhere the
// scalar loop is as fast and smaller.
#if defined(__x86_64__) || defined(__aarch64__)
#define INTFLOAT_COLUMNS_PORTABLE_FIRST 1
#else
#define INTFLOAT_COLUMNS_PORTABLE_FIRST 0
#endif

namespace intfloat::columns {

namespace {

bool cpu_has_avx2() noexcept {
#if INTFLOAT_COLUMNS_AVX2
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

path automatic_path() noexcept {
    if (cpu_has_avx2()) {
        return path::avx2;
    }
    return INTFLOAT_COLUMNS_PORTABLE_FIRST ? path::portable : path::scalar;
}

// The path set by use_path; automatic until one is set. Relaxed: each call
// reads it once, and any path gives the same results.
std::atomic<path> chosen{path::automatic};

path current() noexcept {
    const path p = chosen.load(std::memory_order_relaxed);
    return p == path::automatic ? automatic_path() : p;
}

#if INTFLOAT_COLUMNS_AVX2
// Runs work, with everything it calls inlined, compiled for AVX2.
template <typename Work>
[[gnu::target("avx2"), gnu::flatten]] auto on_avx2(const Work& work) noexcept {
    return work();
}
#endif

// Runs the work of the path taken: scalar, or the blocks for the portable
// path and for AVX2.
template <typename Scalar, typename Blocks>
auto run(const Scalar& scalar, const Blocks& blocks) noexcept {
    switch (current()) {
        case path::scalar:
            return scalar();
#if INTFLOAT_COLUMNS_AVX2
        case path::avx2:
            return on_avx2(blocks);
#endif
        default:
            return blocks();
    }
}

// A ratio, in its lowest terms, as the blocks take it, for a T: a value
// takes no factor below zero (every result would wrap). A rate is the ratio
// it equals.
template <typename T>
bool ratio_of(intfloat::ratio q, kernels::ratio& result) noexcept {
    const kernels::count_bits numerator = intfloat_detail::magnitude(q.numerator());
    const auto denominator = static_cast<kernels::count_bits>(q.denominator());
    const bool negative = q.numerator() < 0;
    if (!kernels::ratio::fits(numerator, denominator) || (negative && std::is_same_v<T, value>)) {
        return false;
    }
    result = {static_cast<kernels::word_bits>(numerator),
              static_cast<kernels::word_bits>(denominator), negative ? ~0U : 0U};
    return true;
}

// numerator / denominator as the blocks take it, for a T: a value takes no
// factor below zero (every result would wrap).
template <typename T>
bool ratio_of(int numerator, int denominator, kernels::ratio& result) noexcept {
    const kernels::count_bits n = intfloat_detail::magnitude(numerator);
    const kernels::count_bits d = intfloat_detail::magnitude(denominator);
    const bool negative = (numerator < 0) != (denominator < 0);
    if (!kernels::ratio::fits(n, d) || (negative && std::is_same_v<T, value>)) {
        return false;
    }
    result = {static_cast<kernels::word_bits>(n), static_cast<kernels::word_bits>(d),
              negative ? ~0U : 0U};
    return true;
}

template <typename T>
bool scale_column(const T* in, std::size_t n, T* out, int numerator, int denominator,
                  rounding mode) noexcept {
    const auto scalar = [=] {
        return kernels::scale_scalar(in, n, out, numerator, denominator, mode);
    };
    kernels::ratio r{};
    if (!ratio_of<T>(numerator, denominator, r)) {
        return scalar();
    }
    return run(scalar, [=] {
        return kernels::scale_blocks(
            in, n, out, r, mode, [=](std::size_t start, std::size_t length) {
                return kernels::scale_scalar(in + start, length, out + start, numerator,
                                             denominator, mode);
            });
    });
}

// By a rate or a ratio.
template <typename T, typename Factor>
bool scale_column(const T* in, std::size_t n, T* out, Factor r, rounding mode) noexcept {
    const auto scalar = [=] { return kernels::scale_rate_scalar(in, n, out, r, mode); };
    kernels::ratio terms{};
    if (!ratio_of<T>(intfloat::ratio(r), terms)) {
        return scalar();
    }
    return run(scalar, [=] {
        return kernels::scale_blocks(
            in, n, out, terms, mode, [=](std::size_t start, std::size_t length) {
                return kernels::scale_rate_scalar(in + start, length, out + start, r, mode);
            });
    });
}

template <typename T>
bool quantize_column(const T* in, std::size_t n, T* out, T step, rounding mode) noexcept {
    const auto scalar = [=] { return kernels::quantize_scalar(in, n, out, step, mode); };
    const int steps = kernels::step_of(step).hundredths();
    if (steps < 1 || steps > (1 << 28)) {
        return scalar();
    }
    return run(scalar, [=] { return kernels::quantize_blocks(in, n, out, step, mode); });
}

}  // namespace

bool path_available(path p) noexcept {
    switch (p) {
        case path::automatic:
        case path::scalar:
        case path::portable:
            return true;
        case path::avx2:
            return cpu_has_avx2();
    }
    return false;
}

bool use_path(path p) noexcept {
    if (!path_available(p)) {
        return false;
    }
    chosen.store(p, std::memory_order_relaxed);
    return true;
}

path active_path() noexcept { return current(); }

total sum(const value* in, std::size_t n) noexcept {
    return run([=] { return kernels::sum_scalar(in, n); },
               [=] { return kernels::sum_blocks(in, n); });
}
total sum(const signed_value* in, std::size_t n) noexcept {
    return run([=] { return kernels::sum_scalar(in, n); },
               [=] { return kernels::sum_blocks(in, n); });
}

bool to_hundredths(const value* in, std::size_t n, long long* out) noexcept {
    return run([=] { return kernels::to_hundredths_scalar(in, n, out); },
               [=] { return kernels::to_hundredths_blocks(in, n, out); });
}
bool to_hundredths(const signed_value* in, std::size_t n, long long* out) noexcept {
    return run([=] { return kernels::to_hundredths_scalar(in, n, out); },
               [=] { return kernels::to_hundredths_blocks(in, n, out); });
}

bool from_hundredths(const long long* in, std::size_t n, value* out) noexcept {
    return run([=] { return kernels::from_hundredths_scalar(in, n, out); },
               [=] { return kernels::from_hundredths_blocks(in, n, out); });
}
bool from_hundredths(const long long* in, std::size_t n, signed_value* out) noexcept {
    return run([=] { return kernels::from_hundredths_scalar(in, n, out); },
               [=] { return kernels::from_hundredths_blocks(in, n, out); });
}

bool to_signed(const value* in, std::size_t n, signed_value* out) noexcept {
    return run([=] { return kernels::convert_scalar(in, n, out); },
               [=] { return kernels::convert_blocks(in, n, out); });
}
bool to_unsigned(const signed_value* in, std::size_t n, value* out) noexcept {
    return run([=] { return kernels::convert_scalar(in, n, out); },
               [=] { return kernels::convert_blocks(in, n, out); });
}

bool scale(const value* in, std::size_t n, value* out, int numerator, int denominator,
           rounding mode) noexcept {
    return scale_column(in, n, out, numerator, denominator, mode);
}
bool scale(const signed_value* in, std::size_t n, signed_value* out, int numerator, int denominator,
           rounding mode) noexcept {
    return scale_column(in, n, out, numerator, denominator, mode);
}
bool scale(const value* in, std::size_t n, value* out, rate r, rounding mode) noexcept {
    return scale_column(in, n, out, r, mode);
}
bool scale(const signed_value* in, std::size_t n, signed_value* out, rate r,
           rounding mode) noexcept {
    return scale_column(in, n, out, r, mode);
}
bool scale(const value* in, std::size_t n, value* out, intfloat::ratio q, rounding mode) noexcept {
    return scale_column(in, n, out, q, mode);
}
bool scale(const signed_value* in, std::size_t n, signed_value* out, intfloat::ratio q,
           rounding mode) noexcept {
    return scale_column(in, n, out, q, mode);
}

bool mul(const value* a, const value* b, std::size_t n, value* out, rounding mode) noexcept {
    return run([=] { return kernels::mul_scalar(a, b, n, out, mode); },
               [=] { return kernels::mul_blocks(a, b, n, out, mode); });
}
bool mul(const signed_value* a, const signed_value* b, std::size_t n, signed_value* out,
         rounding mode) noexcept {
    return run([=] { return kernels::mul_scalar(a, b, n, out, mode); },
               [=] { return kernels::mul_blocks(a, b, n, out, mode); });
}

bool add(const value* a, const value* b, std::size_t n, value* out) noexcept {
    return run([=] { return kernels::add_scalar(a, b, n, out); },
               [=] { return kernels::add_blocks(a, b, n, out); });
}
bool add(const signed_value* a, const signed_value* b, std::size_t n, signed_value* out) noexcept {
    return run([=] { return kernels::add_scalar(a, b, n, out); },
               [=] { return kernels::add_blocks(a, b, n, out); });
}
bool sub(const value* a, const value* b, std::size_t n, value* out) noexcept {
    return run([=] { return kernels::sub_scalar(a, b, n, out); },
               [=] { return kernels::sub_blocks(a, b, n, out); });
}
bool sub(const signed_value* a, const signed_value* b, std::size_t n, signed_value* out) noexcept {
    return run([=] { return kernels::sub_scalar(a, b, n, out); },
               [=] { return kernels::sub_blocks(a, b, n, out); });
}

bool quantize(const value* in, std::size_t n, value* out, value step, rounding mode) noexcept {
    return quantize_column(in, n, out, step, mode);
}
bool quantize(const signed_value* in, std::size_t n, signed_value* out, signed_value step,
              rounding mode) noexcept {
    return quantize_column(in, n, out, step, mode);
}

}  // namespace intfloat::columns
