// SPDX-License-Identifier: BSL-1.0
// intfloat::columns: the operations of value and signed_value over arrays of
// words, for files, memory maps and network buffers of millions of amounts.
//
// A word holds an amount in 4 bytes where int64_t cents take 8, so a column
// of words moves half the bytes. Each function here gives, element for
// element, exactly the word that the scalar operation of the same name gives
// (every word, stored fractions above 99 included), and a bool result is
// true when the checked twin (ckd_*) of any element would be:
//
//   std::vector<intfloat::value> prices = ...;
//   const intfloat::total sum = intfloat::columns::sum(prices.data(), prices.size());
//   const bool wrapped = intfloat::columns::scale(prices.data(), prices.size(), prices.data(),
//                                                 19, 100, intfloat::rounding::half_up);
//
// Pointers and a length, and under C++20 std::span overloads. An output may
// be the very array of an input (out == in, out == a or out == b), to work
// in place; it may not overlap an input otherwise. A length of 0 touches
// nothing. Every function is noexcept, allocates nothing and is safe to call
// from any number of threads.
//
// The loops run in blocks that the compiler vectorises, and on x86-64 a copy
// built for AVX2 is chosen at run time where the CPU has it, so a build
// without -march uses it; a word the fast formulas do not cover (a stored
// fraction above 99 where it matters, a result that wraps) sends its block
// to the scalar operations. x86-64 CPUs without AVX2 and AArch64 take the
// blocks as the build compiled them; other machines (Cortex-M, 32-bit ARM,
// s390x) take the scalar loop. use_path forces a path, for tests and
// measurements. This header needs C++17 or
// later and includes only standard headers; the functions live in the
// library.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_COLUMNS_H)
#define INTFLOAT_COLUMNS_H

#include <charconv>  // std::to_chars_result
#include <cstddef>
#include <system_error>  // std::errc

#include "intfloat/rate.h"
#include "intfloat/ratio.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) >= 202002L && __has_include(<span>)
#include <span>
#endif

namespace intfloat::columns {

// The sum of the amounts, as a total += each element: a value adds its
// canonical count (integer 16777215 with fraction 255 adds 1.55), a signed
// value its amount. Wraps modulo 2^64 as total does, which no column of
// fewer than 2^32 words reaches.
total sum(const value* in, std::size_t n) noexcept;
total sum(const signed_value* in, std::size_t n) noexcept;

// out[i] = in[i].hundredths(): 0 .. 1677721755 for a value (integer 1 with
// fraction 255 is 355), -838860800 .. 838860799 for a signed value. Every
// word's amount is a long long, so nothing changes meaning and the result is
// always false.
[[nodiscard]] bool to_hundredths(const value* in, std::size_t n, long long* out) noexcept;
[[nodiscard]] bool to_hundredths(const signed_value* in, std::size_t n, long long* out) noexcept;

// out[i] = T::from_hundredths(in[i]), the count taken modulo 100 * 2^24 into
// the type's range; true when any count lay outside it (0.00 .. 16777215.99,
// or -8388608.00 .. 8388607.99), as ckd_to_value and ckd_to_signed say.
[[nodiscard]] bool from_hundredths(const long long* in, std::size_t n, value* out) noexcept;
[[nodiscard]] bool from_hundredths(const long long* in, std::size_t n, signed_value* out) noexcept;

// out[i] = the same word read as the other type, as to_signed and
// to_unsigned; true when any word means a different number there
// (ckd_to_signed, ckd_to_unsigned): 8388608.00 and up as a value. out may
// not overlap in.
[[nodiscard]] bool to_signed(const value* in, std::size_t n, signed_value* out) noexcept;
[[nodiscard]] bool to_unsigned(const signed_value* in, std::size_t n, value* out) noexcept;

// out[i] = scale(in[i], numerator, denominator, mode); true when any rounded
// result is out of the type's range, or the denominator is 0 (every result
// is then 0.00), as ckd_scale.
[[nodiscard]] bool scale(const value* in, std::size_t n, value* out, int numerator, int denominator,
                         rounding mode) noexcept;
[[nodiscard]] bool scale(const signed_value* in, std::size_t n, signed_value* out, int numerator,
                         int denominator, rounding mode) noexcept;

// out[i] = scale(in[i], r, mode); true when any rounded result is out of the
// type's range, as ckd_scale.
[[nodiscard]] bool scale(const value* in, std::size_t n, value* out, rate r,
                         rounding mode) noexcept;
[[nodiscard]] bool scale(const signed_value* in, std::size_t n, signed_value* out, rate r,
                         rounding mode) noexcept;
// By an exact ratio: scale(in, n, out, 0.0325_rate / 12, mode).
[[nodiscard]] bool scale(const value* in, std::size_t n, value* out, ratio q,
                         rounding mode) noexcept;
[[nodiscard]] bool scale(const signed_value* in, std::size_t n, signed_value* out, ratio q,
                         rounding mode) noexcept;

// out[i] = mul(a[i], b[i], mode), prices times quantities; true when any
// rounded product is out of range, as ckd_mul.
[[nodiscard]] bool mul(const value* a, const value* b, std::size_t n, value* out,
                       rounding mode) noexcept;
[[nodiscard]] bool mul(const signed_value* a, const signed_value* b, std::size_t n,
                       signed_value* out, rounding mode) noexcept;

// out[i] = a[i] + b[i] and a[i] - b[i]; true when any exact sum or
// difference is out of range, as ckd_add and ckd_sub.
[[nodiscard]] bool add(const value* a, const value* b, std::size_t n, value* out) noexcept;
[[nodiscard]] bool add(const signed_value* a, const signed_value* b, std::size_t n,
                       signed_value* out) noexcept;
[[nodiscard]] bool sub(const value* a, const value* b, std::size_t n, value* out) noexcept;
[[nodiscard]] bool sub(const signed_value* a, const signed_value* b, std::size_t n,
                       signed_value* out) noexcept;

// out[i] = quantize(in[i], step, mode); true when any rounded result is out
// of range or the step is not above 0.00 (every result is then 0.00), as
// ckd_quantize. A signed step counts as its amount: a step of -0.05 is no
// step, as a step of 0.00 is none.
[[nodiscard]] bool quantize(const value* in, std::size_t n, value* out, value step,
                            rounding mode) noexcept;
[[nodiscard]] bool quantize(const signed_value* in, std::size_t n, signed_value* out,
                            signed_value step, rounding mode) noexcept;

// Writes each amount as to_chars writes it, followed by one separator byte:
// a CSV column with ',' or a line per amount with '\n'. On success returns
// {one past the last separator, std::errc{}}. When the texts do not all fit
// in [first, last), returns {last, std::errc::value_too_large}, and what
// [first, last) then holds is unspecified, as for std::to_chars. n times
// (intfloat_max_chars + 1) bytes always fit.
[[nodiscard]] std::to_chars_result to_chars(char* first, char* last, const value* in, std::size_t n,
                                            char separator) noexcept;
[[nodiscard]] std::to_chars_result to_chars(char* first, char* last, const signed_value* in,
                                            std::size_t n, char separator) noexcept;

// What from_chars read: count amounts stored in out[0 .. count), where it
// stopped, and why.
struct column_read {
    std::size_t count;
    const char* ptr;
    std::errc ec;
};

// Reads amounts from [first, last), each by the type's from_chars and each
// followed by the separator, into out, up to capacity of them. An amount
// may also end at last without a separator, as a file's last line may: a
// buffer cut inside a column must be cut just after a separator, or its last
// amount reads short. It stops
//  - at last, or after capacity amounts: {count, where the next amount
//    would begin, std::errc{}};
//  - at an amount that from_chars refuses: {count, the ptr from_chars gave,
//    its error} (so {count, the amount's first byte,
//    std::errc::invalid_argument} for an empty line or a letter, and
//    {count, one past the digits, std::errc::result_out_of_range} for
//    "16777216");
//  - at an amount followed by a byte that is neither the separator nor the
//    end ("12.50;", "1.5x"): {count, that byte, std::errc::invalid_argument}.
// An amount that does not read whole is not stored: out[count] and those
// after it are untouched.
column_read from_chars(const char* first, const char* last, value* out, std::size_t capacity,
                       char separator) noexcept;
column_read from_chars(const char* first, const char* last, signed_value* out, std::size_t capacity,
                       char separator) noexcept;

// The code paths, all of which give the same results:
//  - scalar: a loop of the scalar operations, element by element;
//  - portable: blocks of the vector formulas, as the compiler vectorises
//    them for the build's instruction set;
//  - avx2: the same blocks built for AVX2, on x86-64 with g++ or clang;
//  - automatic: avx2 where the CPU has it, else portable on x86-64 and
//    AArch64, else (Cortex-M, 32-bit ARM, s390x and others) scalar.
enum class path { automatic, scalar, portable, avx2 };

// Whether this build on this CPU can run p; automatic always can.
[[nodiscard]] bool path_available(path p) noexcept;

// Makes every column function of every thread take p from now on, and
// returns true; returns false and changes nothing when p is not available.
// For tests and measurements: automatic is what a program wants.
[[nodiscard]] bool use_path(path p) noexcept;

// The path the column functions take now: never automatic.
path active_path() noexcept;

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) >= 202002L && defined(__cpp_lib_span)
// The same over spans. Where the spans of one call differ in size, the
// functions work on as many elements as the shortest holds, as
// std::ranges::transform does with two inputs; from_chars fills at most
// out.size() amounts.
inline total sum(std::span<const value> in) noexcept { return sum(in.data(), in.size()); }
inline total sum(std::span<const signed_value> in) noexcept { return sum(in.data(), in.size()); }

namespace detail {
constexpr std::size_t shortest(std::size_t a, std::size_t b) noexcept { return a < b ? a : b; }
constexpr std::size_t shortest(std::size_t a, std::size_t b, std::size_t c) noexcept {
    return shortest(shortest(a, b), c);
}
}  // namespace detail

[[nodiscard]] inline bool to_hundredths(std::span<const value> in,
                                        std::span<long long> out) noexcept {
    return to_hundredths(in.data(), detail::shortest(in.size(), out.size()), out.data());
}
[[nodiscard]] inline bool to_hundredths(std::span<const signed_value> in,
                                        std::span<long long> out) noexcept {
    return to_hundredths(in.data(), detail::shortest(in.size(), out.size()), out.data());
}
[[nodiscard]] inline bool from_hundredths(std::span<const long long> in,
                                          std::span<value> out) noexcept {
    return from_hundredths(in.data(), detail::shortest(in.size(), out.size()), out.data());
}
[[nodiscard]] inline bool from_hundredths(std::span<const long long> in,
                                          std::span<signed_value> out) noexcept {
    return from_hundredths(in.data(), detail::shortest(in.size(), out.size()), out.data());
}
[[nodiscard]] inline bool to_signed(std::span<const value> in,
                                    std::span<signed_value> out) noexcept {
    return to_signed(in.data(), detail::shortest(in.size(), out.size()), out.data());
}
[[nodiscard]] inline bool to_unsigned(std::span<const signed_value> in,
                                      std::span<value> out) noexcept {
    return to_unsigned(in.data(), detail::shortest(in.size(), out.size()), out.data());
}
[[nodiscard]] inline bool scale(std::span<const value> in, std::span<value> out, int numerator,
                                int denominator, rounding mode) noexcept {
    return scale(in.data(), detail::shortest(in.size(), out.size()), out.data(), numerator,
                 denominator, mode);
}
[[nodiscard]] inline bool scale(std::span<const signed_value> in, std::span<signed_value> out,
                                int numerator, int denominator, rounding mode) noexcept {
    return scale(in.data(), detail::shortest(in.size(), out.size()), out.data(), numerator,
                 denominator, mode);
}
[[nodiscard]] inline bool scale(std::span<const value> in, std::span<value> out, rate r,
                                rounding mode) noexcept {
    return scale(in.data(), detail::shortest(in.size(), out.size()), out.data(), r, mode);
}
[[nodiscard]] inline bool scale(std::span<const signed_value> in, std::span<signed_value> out,
                                rate r, rounding mode) noexcept {
    return scale(in.data(), detail::shortest(in.size(), out.size()), out.data(), r, mode);
}
[[nodiscard]] inline bool scale(std::span<const value> in, std::span<value> out, ratio q,
                                rounding mode) noexcept {
    return scale(in.data(), detail::shortest(in.size(), out.size()), out.data(), q, mode);
}
[[nodiscard]] inline bool scale(std::span<const signed_value> in, std::span<signed_value> out,
                                ratio q, rounding mode) noexcept {
    return scale(in.data(), detail::shortest(in.size(), out.size()), out.data(), q, mode);
}
[[nodiscard]] inline bool mul(std::span<const value> a, std::span<const value> b,
                              std::span<value> out, rounding mode) noexcept {
    return mul(a.data(), b.data(), detail::shortest(a.size(), b.size(), out.size()), out.data(),
               mode);
}
[[nodiscard]] inline bool mul(std::span<const signed_value> a, std::span<const signed_value> b,
                              std::span<signed_value> out, rounding mode) noexcept {
    return mul(a.data(), b.data(), detail::shortest(a.size(), b.size(), out.size()), out.data(),
               mode);
}
[[nodiscard]] inline bool add(std::span<const value> a, std::span<const value> b,
                              std::span<value> out) noexcept {
    return add(a.data(), b.data(), detail::shortest(a.size(), b.size(), out.size()), out.data());
}
[[nodiscard]] inline bool add(std::span<const signed_value> a, std::span<const signed_value> b,
                              std::span<signed_value> out) noexcept {
    return add(a.data(), b.data(), detail::shortest(a.size(), b.size(), out.size()), out.data());
}
[[nodiscard]] inline bool sub(std::span<const value> a, std::span<const value> b,
                              std::span<value> out) noexcept {
    return sub(a.data(), b.data(), detail::shortest(a.size(), b.size(), out.size()), out.data());
}
[[nodiscard]] inline bool sub(std::span<const signed_value> a, std::span<const signed_value> b,
                              std::span<signed_value> out) noexcept {
    return sub(a.data(), b.data(), detail::shortest(a.size(), b.size(), out.size()), out.data());
}
[[nodiscard]] inline bool quantize(std::span<const value> in, std::span<value> out, value step,
                                   rounding mode) noexcept {
    return quantize(in.data(), detail::shortest(in.size(), out.size()), out.data(), step, mode);
}
[[nodiscard]] inline bool quantize(std::span<const signed_value> in, std::span<signed_value> out,
                                   signed_value step, rounding mode) noexcept {
    return quantize(in.data(), detail::shortest(in.size(), out.size()), out.data(), step, mode);
}
[[nodiscard]] inline std::to_chars_result to_chars(char* first, char* last,
                                                   std::span<const value> in,
                                                   char separator) noexcept {
    return to_chars(first, last, in.data(), in.size(), separator);
}
[[nodiscard]] inline std::to_chars_result to_chars(char* first, char* last,
                                                   std::span<const signed_value> in,
                                                   char separator) noexcept {
    return to_chars(first, last, in.data(), in.size(), separator);
}
inline column_read from_chars(const char* first, const char* last, std::span<value> out,
                              char separator) noexcept {
    return from_chars(first, last, out.data(), out.size(), separator);
}
inline column_read from_chars(const char* first, const char* last, std::span<signed_value> out,
                              char separator) noexcept {
    return from_chars(first, last, out.data(), out.size(), separator);
}
#endif

}  // namespace intfloat::columns

#endif  // INTFLOAT_COLUMNS_H
