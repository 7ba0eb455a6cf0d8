// SPDX-License-Identifier: BSL-1.0
#include "intfloat/detail/c_calls.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "intfloat.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

// The C++ side of the C forms: each function calls the C++ function it
// stands for and converts only the types, never a result.

namespace {

using intfloat::rate;
using intfloat::signed_value;
using intfloat::total;

// The C forms' error codes: INTFLOAT_OK, INTFLOAT_INVALID and
// INTFLOAT_OUT_OF_RANGE of intfloat/c.h.
constexpr int error_of(std::errc ec) noexcept {
    // A value-initialized std::errc is how the charconv functions report success. It is none of
    // the named errors, so it is tested apart from them.
    if (ec == std::errc{}) {
        return 0;
    }
    // Codes other than invalid_argument are folded into 2, result_out_of_range among them. The
    // numbers are written out because intfloat/c.h is not included here, so they have to be kept
    // equal to the constants there by hand.
    return ec == std::errc::invalid_argument ? 1 : 2;
}

// The cast takes the number over without testing that it names a mode, so the caller has to pass
// one of the enumerators.
constexpr intfloat_rounding mode_of(int mode) noexcept {
    return static_cast<intfloat_rounding>(mode);
}

// These three wrappers give a bare integer its C++ type, and that type then selects the overload
// of mul, div, quantize and the others. Both as_value and amount take an int, so exchanging them
// can still compile and have the word read as the wrong type.
constexpr intfloat::value as_value(int word) noexcept { return intfloat::value::from_word(word); }
constexpr signed_value amount(int word) noexcept { return signed_value::from_word(word); }
constexpr total count(std::int64_t t) noexcept { return total::from_hundredths(t); }

// On failure r.ptr is dropped, since std::to_chars sets it to last in that case and a C caller
// would take it for a text that exactly filled the buffer.
constexpr char* written(std::to_chars_result r) noexcept {
    return r.ec == std::errc{} ? r.ptr : nullptr;
}

// The from_chars of T, storing the word or the count only on success.
template <typename T, typename Store>
const char* read(std::from_chars_result r, int& error, const T& parsed, Store store) noexcept {
    // The code is stored on both paths and before the value, so a 0 left over from an earlier call
    // cannot be taken for the outcome of this one.
    error = error_of(r.ec);
    if (r.ec == std::errc{}) {
        store(parsed);
    }
    // The position goes back on failure as well. By the convention of std::from_chars it is first
    // when nothing matched, and past the matched text when the number was out of range.
    return r.ptr;
}

// Whether a count of billionths is a rate's.
constexpr bool is_rate(std::int64_t billionths) noexcept {
    // The sign is tested before the cast because -1 becomes 2^64 - 1 as an unsigned number, and
    // the upper bound is compared in that type. Both 0 and the maximum itself are accepted.
    return billionths >= 0 &&
           static_cast<std::uint64_t>(billionths) <= intfloat::detail::rate_max_billionths;
}

constexpr rate rate_of(std::int64_t billionths) noexcept {
    // The callers test is_rate first, and a new one has to do the same: the cast turns a negative
    // count into a huge positive one without a sign of it.
    return intfloat::detail::rate_maker::make(static_cast<std::uint64_t>(billionths));
}

// The checked forms of signed_value store a signed_value; its word is the
// C form's result.
template <typename Check>
bool signed_checked(int& result, Check check) noexcept {
    // The check needs a signed_value to write to, while the caller has an int, so a local stands
    // between them. It starts out default-constructed, and that amount becomes the result if the
    // check returns without writing.
    signed_value stored;
    const bool inexact = check(stored);
    // The word is copied whatever the flag says, so the caller receives the stored amount together
    // with the news that it is inexact.
    result = stored.word();
    return inexact;
}

// The checked forms of total store a total; its count is the C form's.
template <typename Check>
bool total_checked(std::int64_t& result, Check check) noexcept {
    // The steps are those of signed_checked with total as the type. Which of the two helpers a
    // checked form uses depends on the type of its result, not on that of its operands.
    total stored;
    const bool inexact = check(stored);
    result = stored.hundredths();
    return inexact;
}

}  // namespace

namespace intfloat_c_calls {

// The intfloat_ functions called here are the C++ ones of intfloat.h, which take and return words
// as int, so no wrapper is needed. The functions of this namespace are noexcept: an exception that
// reached their edge would end the program through std::terminate and not unwind into a C caller.
int set(int n) noexcept { return intfloat_set(n); }
int div(int value, int divisor) noexcept { return intfloat_div(value, divisor); }
int mul(int value, int factor) noexcept { return intfloat_mul(value, factor); }
int inc(int value, int amount) noexcept { return intfloat_inc(value, amount); }
int dec(int value, int amount) noexcept { return intfloat_dec(value, amount); }
int rnd(int value) noexcept { return intfloat_rnd(value); }
int add(int a, int b) noexcept { return intfloat_add(a, b); }
int sub(int a, int b) noexcept { return intfloat_sub(a, b); }
int cmp(int a, int b) noexcept { return intfloat_cmp(a, b); }
int hundredths(int value) noexcept { return intfloat_hundredths(value); }
int from_hundredths(long long count) noexcept { return intfloat_from_hundredths(count); }
// C++ has no implicit conversion from int to an enumeration, so each mode has to pass through
// mode_of on its way to the library.
int mulv(int a, int b, int mode) noexcept { return intfloat_mulv(a, b, mode_of(mode)); }
int divv(int a, int b, int mode) noexcept { return intfloat_divv(a, b, mode_of(mode)); }
int scale(int value, int numerator, int denominator, int mode) noexcept {
    return intfloat_scale(value, numerator, denominator, mode_of(mode));
}
int quantize(int value, int step, int mode) noexcept {
    return intfloat_quantize(value, step, mode_of(mode));
}
int share(int total, int count, int index) noexcept { return intfloat_share(total, count, index); }
int percent(int value, int rate, int mode) noexcept {
    return intfloat_percent(value, rate, mode_of(mode));
}
int quotient(int a, int b) noexcept { return intfloat_quotient(a, b); }
int remainder(int a, int b) noexcept { return intfloat_remainder(a, b); }
// The value overload of round gives an integer and not a value, so no word() follows, although the
// operand had to be wrapped.
long long round_mode(int value, int mode) noexcept {
    return intfloat::round(as_value(value), mode_of(mode));
}

bool ckd_set(int& result, int n) noexcept { return intfloat_ckd_set(result, n); }
bool ckd_inc(int& result, int value, int amount) noexcept {
    return intfloat_ckd_inc(result, value, amount);
}
bool ckd_dec(int& result, int value, int amount) noexcept {
    return intfloat_ckd_dec(result, value, amount);
}
bool ckd_add(int& result, int a, int b) noexcept { return intfloat_ckd_add(result, a, b); }
bool ckd_sub(int& result, int a, int b) noexcept { return intfloat_ckd_sub(result, a, b); }
bool ckd_mul(int& result, int value, int factor) noexcept {
    return intfloat_ckd_mul(result, value, factor);
}
bool ckd_div(int& result, int value, int divisor) noexcept {
    return intfloat_ckd_div(result, value, divisor);
}
bool ckd_mulv(int& result, int a, int b, int mode) noexcept {
    return intfloat_ckd_mulv(result, a, b, mode_of(mode));
}
bool ckd_divv(int& result, int a, int b, int mode) noexcept {
    return intfloat_ckd_divv(result, a, b, mode_of(mode));
}
bool ckd_scale(int& result, int value, int numerator, int denominator, int mode) noexcept {
    return intfloat_ckd_scale(result, value, numerator, denominator, mode_of(mode));
}
bool ckd_quantize(int& result, int value, int step, int mode) noexcept {
    return intfloat_ckd_quantize(result, value, step, mode_of(mode));
}
bool ckd_percent(int& result, int value, int rate, int mode) noexcept {
    return intfloat_ckd_percent(result, value, rate, mode_of(mode));
}
bool ckd_quotient(int& result, int a, int b) noexcept {
    return intfloat_ckd_quotient(result, a, b);
}
bool ckd_remainder(int& result, int a, int b) noexcept {
    return intfloat_ckd_remainder(result, a, b);
}
char* to_chars(char* first, char* last, int value) noexcept {
    return written(intfloat_to_chars(first, last, value));
}
const char* from_chars(const char* first, const char* last, int& value, int& error) noexcept {
    // The parse goes into a local, so whatever the C++ function does to it on failure stays out of
    // the caller's value.
    int word = 0;
    // The order in which the arguments are evaluated is not fixed, so word may be bound before the
    // parse has run. That works because read takes it by reference and looks at it in its body,
    // after the parse; a by-value parameter could hold the 0 from before.
    return read(intfloat_from_chars(first, last, word), error, word,
                [&value](int w) { value = w; });
}

int signed_from_hundredths(long long count) noexcept {
    return signed_value::from_hundredths(count).word();
}
int signed_from_whole(int n) noexcept { return signed_value::from_whole(n).word(); }
int signed_hundredths(int v) noexcept { return amount(v).hundredths(); }
// A sum outside the range is settled by operator+, and the word it leaves is returned without a
// flag. The form that reports the case is signed_ckd_add.
int signed_add(int a, int b) noexcept { return (amount(a) + amount(b)).word(); }
int signed_sub(int a, int b) noexcept { return (amount(a) - amount(b)).word(); }
int signed_neg(int a) noexcept { return (-amount(a)).word(); }
// The factor is left bare on purpose: 2 has to mean two times, whereas amount(2) would be the
// amount whose word is 2.
int signed_mul(int v, int factor) noexcept { return (amount(v) * factor).word(); }
int signed_div(int v, int divisor) noexcept { return (amount(v) / divisor).word(); }
// The words are wrapped before they are compared, so the order is that of the amounts and does not
// depend on how the ints themselves would compare.
int signed_cmp(int a, int b) noexcept { return intfloat::cmp(amount(a), amount(b)); }
int signed_round(int v) noexcept { return intfloat::round(amount(v)); }
int signed_abs(int v) noexcept { return intfloat::abs(amount(v)).word(); }
long long signed_round_mode(int v, int mode) noexcept {
    return intfloat::round(amount(v), mode_of(mode));
}
// A product of two counts of hundredths is in ten-thousandths, which is why a mode is needed. For
// 1.05 times 1.05, 105 * 105 is 11025, or 1.1025, and the mode decides between 1.10 and 1.11.
int signed_mulv(int a, int b, int mode) noexcept {
    return intfloat::mul(amount(a), amount(b), mode_of(mode)).word();
}
int signed_divv(int a, int b, int mode) noexcept {
    return intfloat::div(amount(a), amount(b), mode_of(mode)).word();
}
int signed_scale(int v, int numerator, int denominator, int mode) noexcept {
    return intfloat::scale(amount(v), numerator, denominator, mode_of(mode)).word();
}
// The step is wrapped by as_value and not by amount, which makes it an unsigned value beside a
// signed v. The checked form has to wrap it the same way, or the two would read one step
// differently.
int signed_quantize(int v, int step, int mode) noexcept {
    return intfloat::quantize(amount(v), as_value(step), mode_of(mode)).word();
}
int signed_share(int total, int count, int index) noexcept {
    return intfloat::share(amount(total), count, index).word();
}
int signed_percent(int v, int rate, int mode) noexcept {
    return intfloat::percent(amount(v), amount(rate), mode_of(mode)).word();
}
// The quotient of two amounts is a plain int and goes back as it is; the remainder is an amount
// again and needs word().
int signed_quotient(int a, int b) noexcept { return intfloat::quotient(amount(a), amount(b)); }
int signed_remainder(int a, int b) noexcept {
    return intfloat::remainder(amount(a), amount(b)).word();
}

bool signed_ckd_from_whole(int& result, int n) noexcept {
    // The parameter r is the local inside signed_checked and not the caller's int. The lambda is
    // run before that helper returns, and its operands are captured by copy.
    return signed_checked(result, [n](signed_value& r) { return intfloat::ckd_from_whole(r, n); });
}
bool signed_ckd_add(int& result, int a, int b) noexcept {
    return signed_checked(
        result, [a, b](signed_value& r) { return intfloat::ckd_add(r, amount(a), amount(b)); });
}
bool signed_ckd_sub(int& result, int a, int b) noexcept {
    return signed_checked(
        result, [a, b](signed_value& r) { return intfloat::ckd_sub(r, amount(a), amount(b)); });
}
bool signed_ckd_neg(int& result, int a) noexcept {
    return signed_checked(result, [a](signed_value& r) { return intfloat::ckd_neg(r, amount(a)); });
}
bool signed_ckd_mul(int& result, int v, int factor) noexcept {
    return signed_checked(
        result, [v, factor](signed_value& r) { return intfloat::ckd_mul(r, amount(v), factor); });
}
bool signed_ckd_div(int& result, int v, int divisor) noexcept {
    return signed_checked(
        result, [v, divisor](signed_value& r) { return intfloat::ckd_div(r, amount(v), divisor); });
}
bool signed_ckd_mulv(int& result, int a, int b, int mode) noexcept {
    // Two amounts and a mode select another overload of ckd_mul than the plain factor in
    // signed_ckd_mul does.
    return signed_checked(result, [a, b, mode](signed_value& r) {
        return intfloat::ckd_mul(r, amount(a), amount(b), mode_of(mode));
    });
}
bool signed_ckd_divv(int& result, int a, int b, int mode) noexcept {
    return signed_checked(result, [a, b, mode](signed_value& r) {
        return intfloat::ckd_div(r, amount(a), amount(b), mode_of(mode));
    });
}
bool signed_ckd_scale(int& result, int v, int numerator, int denominator, int mode) noexcept {
    return signed_checked(result, [=](signed_value& r) {
        return intfloat::ckd_scale(r, amount(v), numerator, denominator, mode_of(mode));
    });
}
bool signed_ckd_quantize(int& result, int v, int step, int mode) noexcept {
    return signed_checked(result, [=](signed_value& r) {
        return intfloat::ckd_quantize(r, amount(v), as_value(step), mode_of(mode));
    });
}
bool signed_ckd_percent(int& result, int v, int rate, int mode) noexcept {
    return signed_checked(result, [=](signed_value& r) {
        return intfloat::ckd_percent(r, amount(v), amount(rate), mode_of(mode));
    });
}
bool signed_ckd_quotient(int& result, int a, int b) noexcept {
    // The quotient is stored straight into the caller's int. There is no signed_value to unwrap,
    // so signed_checked has no part in it.
    return intfloat::ckd_quotient(result, amount(a), amount(b));
}
bool signed_ckd_remainder(int& result, int a, int b) noexcept {
    return signed_checked(result, [a, b](signed_value& r) {
        return intfloat::ckd_remainder(r, amount(a), amount(b));
    });
}
bool signed_ckd_from_value(int& result, int value) noexcept {
    return signed_checked(
        result, [value](signed_value& r) { return intfloat::ckd_to_signed(r, as_value(value)); });
}
bool signed_ckd_to_value(int& result, int v) noexcept {
    // The result is an intfloat::value, which neither checked helper handles, so their steps are
    // written out: a typed local, the call, then the word copied whether or not the amount
    // changed.
    intfloat::value stored;
    const bool changed = intfloat::ckd_to_unsigned(stored, amount(v));
    result = stored.word();
    return changed;
}
char* signed_to_chars(char* first, char* last, int v) noexcept {
    return written(intfloat::to_chars(first, last, amount(v)));
}
const char* signed_from_chars(const char* first, const char* last, int& v, int& error) noexcept {
    signed_value parsed;
    return read(intfloat::from_chars(first, last, parsed), error, parsed,
                [&v](signed_value p) { v = p.word(); });
}

std::int64_t total_from_value(int value) noexcept {
    // The word is decoded first and becomes a 64-bit count afterwards. Passing the int straight to
    // count() would take the word itself for a number of hundredths.
    return total::from_value(as_value(value)).hundredths();
}
std::int64_t total_from_signed(int v) noexcept {
    return total::from_signed(amount(v)).hundredths();
}
std::int64_t total_add(std::int64_t a, std::int64_t b) noexcept {
    return (count(a) + count(b)).hundredths();
}
std::int64_t total_sub(std::int64_t a, std::int64_t b) noexcept {
    return (count(a) - count(b)).hundredths();
}
std::int64_t total_add_value(std::int64_t t, int value) noexcept {
    return (count(t) + as_value(value)).hundredths();
}
std::int64_t total_sub_value(std::int64_t t, int value) noexcept {
    return (count(t) - as_value(value)).hundredths();
}
std::int64_t total_add_signed(std::int64_t t, int v) noexcept {
    return (count(t) + amount(v)).hundredths();
}
std::int64_t total_sub_signed(std::int64_t t, int v) noexcept {
    return (count(t) - amount(v)).hundredths();
}
std::int64_t total_neg(std::int64_t t) noexcept { return (-count(t)).hundredths(); }
std::int64_t total_abs(std::int64_t t) noexcept { return intfloat::abs(count(t)).hundredths(); }
std::int64_t total_mul(std::int64_t t, std::int64_t n) noexcept {
    return (count(t) * n).hundredths();
}
std::int64_t total_div(std::int64_t t, std::int64_t n) noexcept {
    return (count(t) / n).hundredths();
}
int total_cmp(std::int64_t a, std::int64_t b) noexcept { return intfloat::cmp(count(a), count(b)); }
std::int64_t total_round_mode(std::int64_t t, int mode) noexcept {
    return intfloat::round(count(t), mode_of(mode));
}
std::int64_t total_scale(std::int64_t t, std::int64_t numerator, std::int64_t denominator,
                         int mode) noexcept {
    // The numerator and denominator go down in one call so that rounding happens once. A count of
    // 1000 times 2/3 is 666.67, which rounds to 667 to nearest; taking a third first would give
    // 333, and doubling that 666.
    return intfloat::scale(count(t), numerator, denominator, mode_of(mode)).hundredths();
}
std::int64_t total_mulv(std::int64_t a, std::int64_t b, int mode) noexcept {
    return intfloat::mul(count(a), count(b), mode_of(mode)).hundredths();
}
std::int64_t total_mulv_value(std::int64_t t, int value, int mode) noexcept {
    return intfloat::mul(count(t), as_value(value), mode_of(mode)).hundredths();
}
std::int64_t total_mulv_signed(std::int64_t t, int v, int mode) noexcept {
    return intfloat::mul(count(t), amount(v), mode_of(mode)).hundredths();
}
std::int64_t total_value_mulv(int value, std::int64_t t, int mode) noexcept {
    return intfloat::mul(as_value(value), count(t), mode_of(mode)).hundredths();
}
std::int64_t total_signed_mulv(int v, std::int64_t t, int mode) noexcept {
    return intfloat::mul(amount(v), count(t), mode_of(mode)).hundredths();
}
std::int64_t total_divv(std::int64_t a, std::int64_t b, int mode) noexcept {
    // The hundredths cancel in a quotient of two totals, so an exact result often falls between
    // two counts. For 1.00 by 3.00 it is 0.333..., and the mode picks the count 33 or 34.
    return intfloat::div(count(a), count(b), mode_of(mode)).hundredths();
}
std::int64_t total_divv_value(std::int64_t t, int value, int mode) noexcept {
    return intfloat::div(count(t), as_value(value), mode_of(mode)).hundredths();
}
std::int64_t total_divv_signed(std::int64_t t, int v, int mode) noexcept {
    return intfloat::div(count(t), amount(v), mode_of(mode)).hundredths();
}
std::int64_t total_value_divv(int value, std::int64_t t, int mode) noexcept {
    // The operands keep the order of the parameters, value first, since exchanging them would give
    // the reciprocal and still compile.
    return intfloat::div(as_value(value), count(t), mode_of(mode)).hundredths();
}
std::int64_t total_signed_divv(int v, std::int64_t t, int mode) noexcept {
    return intfloat::div(amount(v), count(t), mode_of(mode)).hundredths();
}
std::int64_t total_quantize(std::int64_t t, std::int64_t step, int mode) noexcept {
    return intfloat::quantize(count(t), count(step), mode_of(mode)).hundredths();
}
std::int64_t total_quantize_value(std::int64_t t, int step, int mode) noexcept {
    return intfloat::quantize(count(t), as_value(step), mode_of(mode)).hundredths();
}
std::int64_t total_quantize_signed(std::int64_t t, int step, int mode) noexcept {
    return intfloat::quantize(count(t), amount(step), mode_of(mode)).hundredths();
}
// The second parameter is named shares because a parameter called count would hide the helper
// count(), which the body needs for t. In signed_share the parameters do hide total and count, but
// that body uses neither the type nor the helper.
std::int64_t total_share(std::int64_t t, std::int64_t shares, std::int64_t index) noexcept {
    return intfloat::share(count(t), shares, index).hundredths();
}
std::int64_t total_percent(std::int64_t t, int rate, int mode) noexcept {
    return intfloat::percent(count(t), amount(rate), mode_of(mode)).hundredths();
}
std::int64_t total_quotient(std::int64_t a, std::int64_t b) noexcept {
    // What comes back is a whole number and not a total, so hundredths() is absent here, while the
    // remainder needs it.
    return intfloat::quotient(count(a), count(b));
}
std::int64_t total_remainder(std::int64_t a, std::int64_t b) noexcept {
    return intfloat::remainder(count(a), count(b)).hundredths();
}
bool total_ckd_add(std::int64_t& result, std::int64_t a, std::int64_t b) noexcept {
    return total_checked(result,
                         [a, b](total& r) { return intfloat::ckd_add(r, count(a), count(b)); });
}
bool total_ckd_sub(std::int64_t& result, std::int64_t a, std::int64_t b) noexcept {
    return total_checked(result,
                         [a, b](total& r) { return intfloat::ckd_sub(r, count(a), count(b)); });
}
bool total_ckd_neg(std::int64_t& result, std::int64_t t) noexcept {
    return total_checked(result, [t](total& r) { return intfloat::ckd_neg(r, count(t)); });
}
bool total_ckd_abs(std::int64_t& result, std::int64_t t) noexcept {
    return total_checked(result, [t](total& r) { return intfloat::ckd_abs(r, count(t)); });
}
bool total_ckd_mul(std::int64_t& result, std::int64_t t, std::int64_t n) noexcept {
    return total_checked(result, [t, n](total& r) { return intfloat::ckd_mul(r, count(t), n); });
}
bool total_ckd_div(std::int64_t& result, std::int64_t t, std::int64_t n) noexcept {
    return total_checked(result, [t, n](total& r) { return intfloat::ckd_div(r, count(t), n); });
}
bool total_ckd_scale(std::int64_t& result, std::int64_t t, std::int64_t numerator,
                     std::int64_t denominator, int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_scale(r, count(t), numerator, denominator, mode_of(mode));
    });
}
bool total_ckd_mulv(std::int64_t& result, std::int64_t a, std::int64_t b, int mode) noexcept {
    return total_checked(
        result, [=](total& r) { return intfloat::ckd_mul(r, count(a), count(b), mode_of(mode)); });
}
bool total_ckd_mulv_value(std::int64_t& result, std::int64_t t, int value, int mode) noexcept {
    // The int operand is captured as a bare word and wrapped only inside the lambda. That wrapping
    // is the whole difference between this form and total_ckd_mulv_signed.
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_mul(r, count(t), as_value(value), mode_of(mode));
    });
}
bool total_ckd_mulv_signed(std::int64_t& result, std::int64_t t, int v, int mode) noexcept {
    return total_checked(
        result, [=](total& r) { return intfloat::ckd_mul(r, count(t), amount(v), mode_of(mode)); });
}
bool total_ckd_value_mulv(std::int64_t& result, int value, std::int64_t t, int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_mul(r, as_value(value), count(t), mode_of(mode));
    });
}
bool total_ckd_signed_mulv(std::int64_t& result, int v, std::int64_t t, int mode) noexcept {
    return total_checked(
        result, [=](total& r) { return intfloat::ckd_mul(r, amount(v), count(t), mode_of(mode)); });
}
bool total_ckd_divv(std::int64_t& result, std::int64_t a, std::int64_t b, int mode) noexcept {
    return total_checked(
        result, [=](total& r) { return intfloat::ckd_div(r, count(a), count(b), mode_of(mode)); });
}
bool total_ckd_divv_value(std::int64_t& result, std::int64_t t, int value, int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_div(r, count(t), as_value(value), mode_of(mode));
    });
}
bool total_ckd_divv_signed(std::int64_t& result, std::int64_t t, int v, int mode) noexcept {
    return total_checked(
        result, [=](total& r) { return intfloat::ckd_div(r, count(t), amount(v), mode_of(mode)); });
}
bool total_ckd_value_divv(std::int64_t& result, int value, std::int64_t t, int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_div(r, as_value(value), count(t), mode_of(mode));
    });
}
bool total_ckd_signed_divv(std::int64_t& result, int v, std::int64_t t, int mode) noexcept {
    return total_checked(
        result, [=](total& r) { return intfloat::ckd_div(r, amount(v), count(t), mode_of(mode)); });
}
bool total_ckd_quantize(std::int64_t& result, std::int64_t t, std::int64_t step,
                        int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_quantize(r, count(t), count(step), mode_of(mode));
    });
}
bool total_ckd_quantize_value(std::int64_t& result, std::int64_t t, int step, int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_quantize(r, count(t), as_value(step), mode_of(mode));
    });
}
bool total_ckd_quantize_signed(std::int64_t& result, std::int64_t t, int step, int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_quantize(r, count(t), amount(step), mode_of(mode));
    });
}
bool total_ckd_percent(std::int64_t& result, std::int64_t t, int rate, int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return intfloat::ckd_percent(r, count(t), amount(rate), mode_of(mode));
    });
}
bool total_ckd_quotient(std::int64_t& result, std::int64_t a, std::int64_t b) noexcept {
    // The local is a long long because std::int64_t is plain long on some platforms, 64-bit Linux
    // among them. The two have the same width there but are distinct types, and a long long
    // reference does not bind to a long.
    long long stored = 0;
    const bool inexact = intfloat::ckd_quotient(stored, count(a), count(b));
    result = stored;
    return inexact;
}
bool total_ckd_remainder(std::int64_t& result, std::int64_t a, std::int64_t b) noexcept {
    return total_checked(
        result, [a, b](total& r) { return intfloat::ckd_remainder(r, count(a), count(b)); });
}
bool total_ckd_to_value(int& result, std::int64_t t) noexcept {
    intfloat::value stored;
    const bool changed = intfloat::ckd_to_value(stored, count(t));
    result = stored.word();
    return changed;
}
bool total_ckd_to_signed(int& result, std::int64_t t) noexcept {
    // The operand is a total but the result is a signed_value, so signed_checked is the helper
    // that fits.
    return signed_checked(result,
                          [t](signed_value& r) { return intfloat::ckd_to_signed(r, count(t)); });
}
char* total_to_chars(char* first, char* last, std::int64_t t) noexcept {
    return written(intfloat::to_chars(first, last, count(t)));
}
const char* total_from_chars(const char* first, const char* last, std::int64_t& t,
                             int& error) noexcept {
    total parsed;
    return read(intfloat::from_chars(first, last, parsed), error, parsed,
                [&t](total p) { t = p.hundredths(); });
}

// A count that is no rate scales to 0, and the checked forms say so.
int rate_scale(int value, std::int64_t billionths, int mode) noexcept {
    // The conditional evaluates rate_of for a valid count alone. As an example, 10.00 at 82500000
    // billionths is 1000 * 0.0825 = 82.5 hundredths, and the mode decides between 82 and 83.
    return is_rate(billionths)
               ? intfloat::scale(as_value(value), rate_of(billionths), mode_of(mode)).word()
               : 0;
}
int rate_scale_signed(int v, std::int64_t billionths, int mode) noexcept {
    return is_rate(billionths)
               ? intfloat::scale(amount(v), rate_of(billionths), mode_of(mode)).word()
               : 0;
}
std::int64_t rate_scale_total(std::int64_t t, std::int64_t billionths, int mode) noexcept {
    return is_rate(billionths)
               ? intfloat::scale(count(t), rate_of(billionths), mode_of(mode)).hundredths()
               : 0;
}
bool rate_ckd_scale(int& result, int value, std::int64_t billionths, int mode) noexcept {
    intfloat::value stored;
    // The || stops at a count that is no rate, so rate_of is not reached and stored keeps its
    // default. The unqualified ckd_scale is found in namespace intfloat through the types of its
    // arguments; the function of that name in this namespace takes five arguments and does not
    // match.
    const bool inexact = !is_rate(billionths) ||
                         ckd_scale(stored, as_value(value), rate_of(billionths), mode_of(mode));
    result = stored.word();
    return inexact;
}
bool rate_ckd_scale_signed(int& result, int v, std::int64_t billionths, int mode) noexcept {
    return signed_checked(result, [=](signed_value& r) {
        // A count that is no rate makes the lambda return true before r is written, so the caller
        // gets the flag with the default amount from signed_checked.
        return !is_rate(billionths) ||
               intfloat::ckd_scale(r, amount(v), rate_of(billionths), mode_of(mode));
    });
}
bool rate_ckd_scale_total(std::int64_t& result, std::int64_t t, std::int64_t billionths,
                          int mode) noexcept {
    return total_checked(result, [=](total& r) {
        return !is_rate(billionths) ||
               intfloat::ckd_scale(r, count(t), rate_of(billionths), mode_of(mode));
    });
}
std::int64_t rate_round_mode(std::int64_t billionths, int mode) noexcept {
    // A count that is no rate gives 0 here, and the return carries no flag, so a caller that has
    // to tell the cases apart must check the count itself.
    return is_rate(billionths) ? intfloat::round(rate_of(billionths), mode_of(mode)) : 0;
}
char* rate_to_chars(char* first, char* last, std::int64_t billionths) noexcept {
    // For a count that is no rate the C++ to_chars is not called, so the buffer is left as it was.
    return is_rate(billionths) ? written(intfloat::to_chars(first, last, rate_of(billionths)))
                               : nullptr;
}
const char* rate_from_chars(const char* first, const char* last, std::int64_t& billionths,
                            int& error) noexcept {
    rate parsed;
    // The lambda takes the count out of the parsed rate and runs on success alone, so a failed
    // parse does not replace a rate the caller already had.
    return read(intfloat::from_chars(first, last, parsed), error, parsed,
                [&billionths](rate p) { billionths = p.billionths(); });
}

}  // namespace intfloat_c_calls
