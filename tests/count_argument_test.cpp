// SPDX-License-Identifier: BSL-1.0
// Where a count, factor, index, numerator or denominator is an int, a
// floating-point number, a bool or a character does not compile, for each of
// the three amount types, and every other integer type converts as it does
// to any int parameter; and a number never stands where an amount is meant,
// nor an amount where a number is. Checked by the detection idiom at compile
// time; each detector is shown true for the form meant to compile, so a
// broken detector cannot pass.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

namespace {

using intfloat::rounding;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;

// Turns the question "does this expression compile?" into a bool at compile time, then asserts the
// answer over whole lists of argument types. Each detector pairs a false primary template with a
// specialization that drops out by SFINAE when its expression is ill-formed, so a refused form
// reads as false instead of stopping the build. The fold helpers all_of and none_of run one
// detector over a type_list, and counts_only joins them into a single verdict per place and amount
// type. Nothing is evaluated and nothing runs: a failed rule shows up as a failed static_assert.
template <typename T, typename N, typename = void>
struct can_from_whole : std::false_type {};
template <typename T, typename N>
struct can_from_whole<T, N, std::void_t<decltype(T::from_whole(std::declval<N>()))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_from_hundredths : std::false_type {};
template <typename T, typename N>
struct can_from_hundredths<T, N, std::void_t<decltype(T::from_hundredths(std::declval<N>()))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_multiply : std::false_type {};
template <typename T, typename N>
struct can_multiply<T, N, std::void_t<decltype(std::declval<T>() * std::declval<N>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_multiply_from_left : std::false_type {};
// The count stands on the left here. 3 * amount and amount * 3 are looked up as different
// expressions, so one may compile while the other does not, and each order needs its own detector.
template <typename T, typename N>
struct can_multiply_from_left<T, N, std::void_t<decltype(std::declval<N>() * std::declval<T>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_divide : std::false_type {};
template <typename T, typename N>
struct can_divide<T, N, std::void_t<decltype(std::declval<T>() / std::declval<N>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_multiply_assign : std::false_type {};
// T& makes declval yield an lvalue, the form a variable has on the left of *=. With plain T the
// detector would ask about assigning to a temporary, which is a different question.
template <typename T, typename N>
struct can_multiply_assign<T, N, std::void_t<decltype(std::declval<T&>() *= std::declval<N>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_divide_assign : std::false_type {};
template <typename T, typename N>
struct can_divide_assign<T, N, std::void_t<decltype(std::declval<T&>() /= std::declval<N>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_scale_numerator : std::false_type {};
// scale is called unqualified and no using-declaration names it, so it is found by
// argument-dependent lookup through the amount's namespace when the detector is instantiated. The
// denominator is fixed at the int 1, which leaves N as the one type that can make the call fail.
template <typename T, typename N>
struct can_scale_numerator<
    T, N, std::void_t<decltype(scale(std::declval<T>(), std::declval<N>(), 1, rounding::up))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_scale_denominator : std::false_type {};
// The numerator is now the fixed int and N takes the denominator's place. One detector with N in
// both places could not tell which of the two parameters had refused it.
template <typename T, typename N>
struct can_scale_denominator<
    T, N, std::void_t<decltype(scale(std::declval<T>(), 1, std::declval<N>(), rounding::up))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_share_count : std::false_type {};
template <typename T, typename N>
struct can_share_count<T, N, std::void_t<decltype(share(std::declval<T>(), std::declval<N>(), 0))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_share_index : std::false_type {};
// The count is fixed at 3 and N is the index. The call is an unevaluated operand, so just the
// types of the arguments matter and no amount is ever split.
template <typename T, typename N>
struct can_share_index<T, N, std::void_t<decltype(share(std::declval<T>(), 3, std::declval<N>()))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_ckd_from_whole : std::false_type {};
// The first argument is an lvalue because a function that stores its result through a non-const
// reference cannot bind to a temporary. With declval<T>() such a call would be rejected for every
// N, and the detector would be false for the wrong reason.
template <typename T, typename N>
struct can_ckd_from_whole<
    T, N, std::void_t<decltype(ckd_from_whole(std::declval<T&>(), std::declval<N>()))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_ckd_multiply : std::false_type {};
template <typename T, typename N>
struct can_ckd_multiply<
    T, N, std::void_t<decltype(ckd_mul(std::declval<T&>(), std::declval<T>(), std::declval<N>()))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_ckd_divide : std::false_type {};
template <typename T, typename N>
struct can_ckd_divide<
    T, N, std::void_t<decltype(ckd_div(std::declval<T&>(), std::declval<T>(), std::declval<N>()))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_ckd_scale_numerator : std::false_type {};
template <typename T, typename N>
struct can_ckd_scale_numerator<T, N,
                               std::void_t<decltype(ckd_scale(std::declval<T&>(), std::declval<T>(),
                                                              std::declval<N>(), 1, rounding::up))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_ckd_scale_denominator : std::false_type {};
// As in the numerator's detector, the destination is an lvalue and the amount an rvalue. The int 1
// and N have changed places, so this one answers for the fifth parameter's neighbour, the
// denominator, alone.
template <typename T, typename N>
struct can_ckd_scale_denominator<
    T, N,
    std::void_t<decltype(ckd_scale(std::declval<T&>(), std::declval<T>(), 1, std::declval<N>(),
                                   rounding::up))>> : std::true_type {};

// percent and quotient take amounts, so no number of any type stands for one.
template <typename T, typename N, typename = void>
struct can_percent_of : std::false_type {};
template <typename T, typename N>
struct can_percent_of<
    T, N, std::void_t<decltype(percent(std::declval<T>(), std::declval<N>(), rounding::up))>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_quotient_by : std::false_type {};
template <typename T, typename N>
struct can_quotient_by<T, N, std::void_t<decltype(quotient(std::declval<T>(), std::declval<N>()))>>
    : std::true_type {};

// Carries a pack of types and nothing else. Being empty, it can be created with {} and passed as
// an ordinary argument, from which all_of and none_of deduce the pack.
template <typename... Types>
struct type_list {};

using integer_counts =
    type_list<int, short, long, long long, unsigned, unsigned short, unsigned long,
              unsigned long long, signed char, unsigned char, std::int8_t, std::uint64_t>;

using no_counts = type_list<double, float, long double, bool, char, wchar_t, char16_t, char32_t
#ifdef __cpp_char8_t
                            ,
                            char8_t
#endif
                            >;

// Can and T are named by the caller, while N... is deduced from the list argument. A template
// template parameter does not carry over the detector's default argument here, so the third
// argument has to be written out.
template <template <typename, typename, typename> class Can, typename T, typename... N>
constexpr bool all_of(type_list<N...>) {
    // The third argument must be void, since that is what void_t and enable_if_t produce in the
    // specializations; another type would select the primary template and read as false. An empty
    // list gives true.
    return (Can<T, N, void>::value && ...);
}

// A detector that is false for everything passes this check, so a none_of result means something
// only beside an assert that the same detector is true for some type.
template <template <typename, typename, typename> class Can, typename T, typename... N>
constexpr bool none_of(type_list<N...>) {
    // Negating the || fold demands that each type be refused. Negating all_of instead would
    // already pass when a single type out of the list was refused.
    return !(Can<T, N, void>::value || ...);
}

// What each place takes: every integer type, and nothing else.
template <template <typename, typename, typename> class Can, typename T>
constexpr bool counts_only = all_of<Can, T>(integer_counts{}) && none_of<Can, T>(no_counts{});

// Each of these asserts covers twelve accepted integer types and eight refused ones, or nine where
// char8_t exists. One wrong answer among them makes counts_only false.
static_assert(counts_only<can_from_whole, value>);
// The lists part signed char and unsigned char, which must be accepted, from plain char, which
// must be refused. The three are distinct types in C++, so the rule can tell them apart even
// though plain char has the same range as one of the others.
static_assert(counts_only<can_from_hundredths, value>);
static_assert(counts_only<can_multiply, value>);
static_assert(counts_only<can_multiply_from_left, value>);
static_assert(counts_only<can_divide, value>);
static_assert(counts_only<can_multiply_assign, value>);
static_assert(counts_only<can_divide_assign, value>);
static_assert(counts_only<can_scale_numerator, value>);
static_assert(counts_only<can_scale_denominator, value>);
static_assert(counts_only<can_share_count, value>);
static_assert(counts_only<can_share_index, value>);
static_assert(counts_only<can_ckd_from_whole, value>);
static_assert(counts_only<can_ckd_multiply, value>);
static_assert(counts_only<can_ckd_divide, value>);
static_assert(counts_only<can_ckd_scale_numerator, value>);
static_assert(counts_only<can_ckd_scale_denominator, value>);

// signed_value is held to the same sixteen places as value. A place added to one block belongs in
// the other too if both types offer it.
static_assert(counts_only<can_from_whole, signed_value>);
static_assert(counts_only<can_from_hundredths, signed_value>);
static_assert(counts_only<can_multiply, signed_value>);
static_assert(counts_only<can_multiply_from_left, signed_value>);
static_assert(counts_only<can_divide, signed_value>);
static_assert(counts_only<can_multiply_assign, signed_value>);
static_assert(counts_only<can_divide_assign, signed_value>);
static_assert(counts_only<can_scale_numerator, signed_value>);
static_assert(counts_only<can_scale_denominator, signed_value>);
static_assert(counts_only<can_share_count, signed_value>);
static_assert(counts_only<can_share_index, signed_value>);
static_assert(counts_only<can_ckd_from_whole, signed_value>);
static_assert(counts_only<can_ckd_multiply, signed_value>);
static_assert(counts_only<can_ckd_divide, signed_value>);
static_assert(counts_only<can_ckd_scale_numerator, signed_value>);
static_assert(counts_only<can_ckd_scale_denominator, signed_value>);

// total is asserted for five places: from_hundredths and the two ratio arguments of scale and of
// ckd_scale. These lines say nothing either way about a count in its other operations.
static_assert(counts_only<can_from_hundredths, total>);
static_assert(counts_only<can_scale_numerator, total>);
static_assert(counts_only<can_scale_denominator, total>);
static_assert(counts_only<can_ckd_scale_numerator, total>);
static_assert(counts_only<can_ckd_scale_denominator, total>);

// What percent and quotient take, and that no number is among it.
static_assert(can_percent_of<value, value>::value);
static_assert(can_percent_of<signed_value, signed_value>::value);
// The two amounts may differ in type: a signed_value is measured against a value here, and a total
// against either of the others below.
static_assert(can_percent_of<signed_value, value>::value);
static_assert(can_percent_of<total, value>::value);
static_assert(can_percent_of<total, signed_value>::value);
// These true cases give the none_of lines for quotient their weight, since without them a misspelt
// call in can_quotient_by would go unnoticed.
static_assert(can_quotient_by<value, value>::value);
static_assert(can_quotient_by<signed_value, signed_value>::value);
static_assert(can_quotient_by<total, total>::value);
// Integers are refused along with the other numbers here, unlike in counts_only, because this
// argument is an amount and not a count.
static_assert(none_of<can_percent_of, value>(integer_counts{}));
static_assert(none_of<can_percent_of, value>(no_counts{}));
static_assert(none_of<can_percent_of, signed_value>(integer_counts{}));
static_assert(none_of<can_percent_of, signed_value>(no_counts{}));
static_assert(none_of<can_percent_of, total>(integer_counts{}));
static_assert(none_of<can_percent_of, total>(no_counts{}));
static_assert(none_of<can_quotient_by, value>(integer_counts{}));
static_assert(none_of<can_quotient_by, value>(no_counts{}));
static_assert(none_of<can_quotient_by, signed_value>(integer_counts{}));
static_assert(none_of<can_quotient_by, signed_value>(no_counts{}));
static_assert(none_of<can_quotient_by, total>(integer_counts{}));
static_assert(none_of<can_quotient_by, total>(no_counts{}));

template <typename T, typename N, typename = void>
struct can_add : std::false_type {};
template <typename T, typename N>
struct can_add<T, N, std::void_t<decltype(std::declval<T>() + std::declval<N>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_add_from_left : std::false_type {};
// Needed beside can_add because a member operator+ serves just the amount on the left, while a
// free one can also convert its left operand.
template <typename T, typename N>
struct can_add_from_left<T, N, std::void_t<decltype(std::declval<N>() + std::declval<T>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_subtract : std::false_type {};
template <typename T, typename N>
struct can_subtract<T, N, std::void_t<decltype(std::declval<T>() - std::declval<N>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_add_assign : std::false_type {};
template <typename T, typename N>
struct can_add_assign<T, N, std::void_t<decltype(std::declval<T&>() += std::declval<N>())>>
    : std::true_type {};

template <typename T, typename N, typename = void>
struct can_construct : std::false_type {};
// is_constructible tests direct initialization, so explicit constructors count as well. A false
// answer therefore rules out T(n) and static_cast<T>(n), not just the implicit conversion.
template <typename T, typename N>
struct can_construct<T, N, std::enable_if_t<std::is_constructible_v<T, N>>> : std::true_type {};

template <typename T, typename N, typename = void>
struct can_convert_to : std::false_type {};
// The arguments of is_constructible are swapped: this asks whether a number can be made from the
// amount. That includes explicit conversion operators, so a false answer for bool also rules out
// if (amount).
template <typename T, typename N>
struct can_convert_to<T, N, std::enable_if_t<std::is_constructible_v<N, T>>> : std::true_type {};

using every_number = type_list<int, long long, unsigned, double, float, bool, char>;

// An amount with an amount: + and - only; * and / say the rounding.
static_assert(can_add<signed_value, signed_value>::value);
static_assert(can_subtract<signed_value, signed_value>::value);
static_assert(can_add_assign<signed_value, signed_value>::value);
// Shows can_multiply true for an int factor, so the false results for amount times amount come
// from the operand types and not from a detector that never matches.
static_assert(can_multiply<signed_value, int>::value);
static_assert(!can_multiply<signed_value, signed_value>::value);
static_assert(!can_divide<signed_value, signed_value>::value);
static_assert(!can_multiply_assign<signed_value, signed_value>::value);
static_assert(!can_divide_assign<signed_value, signed_value>::value);
static_assert(!can_multiply<value, value>::value);
static_assert(!can_divide<value, value>::value);

// An amount with a number: no + or -, no conversion either way.
static_assert(can_construct<signed_value, signed_value>::value);
static_assert(can_convert_to<signed_value, signed_value>::value);
static_assert(none_of<can_add, signed_value>(every_number{}));
static_assert(none_of<can_add_from_left, signed_value>(every_number{}));
static_assert(none_of<can_subtract, signed_value>(every_number{}));
static_assert(none_of<can_add_assign, signed_value>(every_number{}));
// This backs up the operator checks: an implicit constructor from a number could let amount + 1
// compile by converting the 1, without an overload for numbers being declared.
static_assert(none_of<can_construct, signed_value>(every_number{}));
static_assert(none_of<can_convert_to, signed_value>(every_number{}));
static_assert(none_of<can_add, value>(every_number{}));
static_assert(none_of<can_add_from_left, value>(every_number{}));
static_assert(none_of<can_subtract, value>(every_number{}));
static_assert(none_of<can_construct, value>(every_number{}));
static_assert(none_of<can_convert_to, value>(every_number{}));

}  // namespace
