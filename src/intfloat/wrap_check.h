// SPDX-License-Identifier: BSL-1.0
// Wrap checks for debug builds: with INTFLOAT_WRAP_CHECKS defined as 1, each
// operator and named function of intfloat::value, intfloat::signed_value and
// intfloat::total whose checked twin (ckd_sub for -, ckd_mul for mul, ...)
// would return true calls the wrap handler before it gives its result.
//
//   c++ -DINTFLOAT_WRAP_CHECKS=1 ...
//   const intfloat::value change = 10.00_if - 17.45_if;
//   // stderr: intfloat: value 10.00 - 17.45 wraps below 0.00; use signed_value
//   // then std::abort()
//
//  - Off by default (INTFLOAT_WRAP_CHECKS undefined or 0): the operations
//    are the same code as without this header, bit for bit, and wrap
//    silently, as the format does.
//  - The default handler writes the message and a newline to stderr, then
//    calls std::abort(). set_wrap_handler installs another, such as one that
//    logs on firmware without stderr; if it returns, the operation gives
//    the result it gives without the check (the wrapped one).
//  - In a constant expression, a wrap under the check does not compile: the
//    handler is reached through a function that is not constexpr,
//    intfloat::detail::operation_wraps.
//  - A zero divisor, denominator or step, which gives 0.00, is reported as
//    well ("... divides by zero, giving 0.00"): the checked twins say so too.
//    A total's quantize by a step below zero, which gives 0.00 as well, is
//    reported by the same line.
//  - The free functions intfloat_* are never checked: they wrap, as the
//    format says, in every build. So are the ckd_* functions, which report
//    a wrap by their return.
//
// Every file of a program that uses the types must be compiled with the
// same INTFLOAT_WRAP_CHECKS: the operations are inline, and two definitions
// of one would break the one-definition rule. The library is built without
// the checks, and may be: its own files use none of the operations checked.
//
// This header needs C++17 or later and includes only standard headers; the
// handler and the message live in the library.

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "intfloat needs C++17 or later (for example -std=c++17)"
#elif !defined(INTFLOAT_WRAP_CHECK_H)
#define INTFLOAT_WRAP_CHECK_H

#ifndef INTFLOAT_WRAP_CHECKS
#define INTFLOAT_WRAP_CHECKS 0
#endif

#include <type_traits>

#include "intfloat.h"

namespace intfloat {

// What a wrap calls: message is one line without its newline, such as
// "intfloat: value 10.00 - 17.45 wraps below 0.00; use signed_value", valid
// until the handler returns. A handler must not throw: the operations are
// noexcept.
using wrap_handler = void (*)(const char* message);

// Installs handler and returns the one it replaces; nullptr installs the
// default again (and the default is what is returned while it is
// installed). Safe to call from any thread: the handler is held in an
// atomic word.
wrap_handler set_wrap_handler(wrap_handler handler) noexcept;

class value;
class signed_value;
class total;
class rate;
class ratio;

namespace detail {

// Which way the exact result left the range of its type.
// past_terms: a ratio whose lowest terms do not fit in 64 bits.
enum class wrap_direction : unsigned char { below, above, zero_divisor, past_terms };

// below for a result below zero, above otherwise.
constexpr wrap_direction wraps_toward(bool negative) noexcept {
    return negative ? wrap_direction::below : wrap_direction::above;
}

// zero_divisor for a divisor of 0, else as wraps_toward.
constexpr wrap_direction wrap_of_quotient(long long divisor, bool negative) noexcept {
    return divisor == 0 ? wrap_direction::zero_divisor : wraps_toward(negative);
}

// One operand of a reported operation, as its kind and its bits: a word, an
// amount of hundredths, a count or a mode.
struct wrap_operand {
    enum class kind : unsigned char { value, signed_value, total, count, rate, ratio, mode };
    kind what;
    long long bits;
    long long denominator = 1;  // a ratio's; bits is its numerator
};

wrap_operand wrap_operand_of(value v) noexcept;
wrap_operand wrap_operand_of(signed_value v) noexcept;
wrap_operand wrap_operand_of(total t) noexcept;
wrap_operand wrap_operand_of(rate r) noexcept;
wrap_operand wrap_operand_of(ratio q) noexcept;
// A count, factor or divisor of any integer type.
template <typename N, std::enable_if_t<std::is_integral_v<N>, int> = 0>
wrap_operand wrap_operand_of(N n) noexcept {
    return {wrap_operand::kind::count, static_cast<long long>(n)};
}
wrap_operand wrap_operand_of(intfloat_rounding mode) noexcept;

// Builds the message and calls the handler. type is the result's type, form
// the operation: an operator ("-") between two operands or before one, or a
// function's name ("mul") before all of them in parentheses.
void report_wrap(const char* type, const char* form, wrap_direction direction,
                 const wrap_operand* operands, int count) noexcept;

// Not constexpr, so that a wrap under the check in a constant expression
// does not compile, with this name in the compiler's message.
template <typename... Operands>
void operation_wraps(const char* type, const char* form, wrap_direction direction,
                     Operands... operands) noexcept {
    const wrap_operand list[] = {wrap_operand_of(operands)...};
    report_wrap(type, form, direction, list, static_cast<int>(sizeof...(Operands)));
}

}  // namespace detail

}  // namespace intfloat

// The check of one operation, its first statement. Adding the check to a new
// operation is this one line:
//
//   INTFLOAT_WRAP_CHECK(Type, twin, form, direction, operands...);
//
// Type is the result's type, twin the checked function whose first argument
// is a Type& and whose others are the operands, form the operator or the
// function's name for the message, and direction an expression, evaluated
// only on a wrap, of detail::wrap_direction: detail::wraps_toward(negative)
// where negative says whether the exact result is below zero, or
// wrap_direction::zero_divisor when a zero divisor gave 0.00. So
//
//   INTFLOAT_WRAP_CHECK(value, ckd_sub, "-", detail::wrap_direction::below, *this, b);
//
// INTFLOAT_WRAP_CHECK_AS(Result, Type, ...) is the same for an operation
// whose result is of another type than the one it is an operation of (a
// quotient's int). The twin must be declared before the line (the checked
// types' headers declare theirs before the class where a member uses them),
// and must not itself use a checked operation: where it stores what the
// plain form gives by calling it, that call goes in INTFLOAT_WRAP_UNCHECKED
// below, beside the plain form's own expression.
//
// INTFLOAT_WRAP_CHECK_RESULT(Type, twin, form, direction, operands...) also
// returns the twin's result when the checks are on: for an operation that
// is another checked one applied (percent is a scale), which would report
// the wrap a second time, under the other's name.
#if INTFLOAT_WRAP_CHECKS
#define INTFLOAT_WRAP_CHECK_AS(Result, Type, twin, form, direction, ...)              \
    do {                                                                              \
        Result intfloat_wrap_result{};                                                \
        if (twin(intfloat_wrap_result, __VA_ARGS__)) {                                \
            ::intfloat::detail::operation_wraps(#Type, form, direction, __VA_ARGS__); \
        }                                                                             \
    } while (false)
#define INTFLOAT_WRAP_CHECK_RESULT(Type, twin, form, direction, ...)                  \
    do {                                                                              \
        Type intfloat_wrap_result{};                                                  \
        if (twin(intfloat_wrap_result, __VA_ARGS__)) {                                \
            ::intfloat::detail::operation_wraps(#Type, form, direction, __VA_ARGS__); \
        }                                                                             \
        return intfloat_wrap_result;                                                  \
    } while (false)
#else
#define INTFLOAT_WRAP_CHECK_AS(...) static_cast<void>(0)
#define INTFLOAT_WRAP_CHECK_RESULT(...) static_cast<void>(0)
#endif
#define INTFLOAT_WRAP_CHECK(Type, twin, form, direction, ...) \
    INTFLOAT_WRAP_CHECK_AS(Type, Type, twin, form, direction, __VA_ARGS__)

// In a checked twin that stores what the plain form gives by calling it:
// plain, the call, where the checks are off, so that the twin is the code
// it always was; unchecked, the plain form's own expression, where they are
// on, since the plain form would check the twin again. ckd_add of
// signed_value stores INTFLOAT_WRAP_UNCHECKED(a + b, signed_value::from_word(
// intfloat_add(a.word(), b.word()))).
#if INTFLOAT_WRAP_CHECKS
#define INTFLOAT_WRAP_UNCHECKED(plain, unchecked) (unchecked)
#else
#define INTFLOAT_WRAP_UNCHECKED(plain, unchecked) (plain)
#endif

#endif  // INTFLOAT_WRAP_CHECK_H
