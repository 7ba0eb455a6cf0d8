// SPDX-License-Identifier: BSL-1.0
// The calls that the C forms of intfloat/c.h make: one C++ function here for
// each, defined in c/c_calls.cpp by a call of the C++ function it
// stands for. Not installed: c/c.cpp, which defines the C forms and
// sees only intfloat/c.h, reaches the C++ headers through it alone.
//
// Each takes what its C form takes, with a reference for a pointer to the
// result, int for a rounding mode (as intfloat_rounding_t's enumerators have
// intfloat_rounding's values) and std::int64_t for a total or a rate's count.
// A text function returns nullptr where its C form returns NULL.
//
// A new C form is a declaration in intfloat/c.h, its definition in
// c/c.cpp, a declaration here and its call in c/c_calls.cpp,
// and a row in each of tests/c/c_calls.c and tests/c/c_check.cpp: the test
// c.calls fails while intfloat/c.h declares a form that it does not check.
#ifndef INTFLOAT_C_CALLS_H
#define INTFLOAT_C_CALLS_H

#include <cstdint>

namespace intfloat_c_calls {

// Value words, signed words and plain integers all travel as int here, so the compiler cannot tell
// them apart: add and signed_add have the same signature, and a word passed to the wrong one
// compiles silently. Only the function name and the argument's position say how an int is read.
int set(int n) noexcept;
int div(int value, int divisor) noexcept;
int mul(int value, int factor) noexcept;
int inc(int value, int amount) noexcept;
int dec(int value, int amount) noexcept;
int rnd(int value) noexcept;
int add(int a, int b) noexcept;
int sub(int a, int b) noexcept;
int cmp(int a, int b) noexcept;
// The count fits in a 32-bit int even for the largest word: it runs from 0 to 1677721755. A stored
// fraction above 99 counts in full, so integer 1 with fraction 255 gives 355.
int hundredths(int value) noexcept;
// The count is long long because it may lie outside the type; it is then taken modulo 100 * 2^24 =
// 1677721600. So 1677721600 gives 0.00 and -1 gives 16777215.99.
int from_hundredths(long long count) noexcept;
// Here b is an amount, where mul takes a plain integer factor; both are int, so mixing the two
// forms up compiles. 2.50 by an amount of 1.50 is 3.75.
int mulv(int a, int b, int mode) noexcept;
int divv(int a, int b, int mode) noexcept;
// The numerator and denominator are plain integers, not words: 10.00 scaled by 19 over 100 is
// 1.90. A denominator of 0 gives 0.00, which looks like a real result; ckd_scale tells the two
// apart.
int scale(int value, int numerator, int denominator, int mode) noexcept;
int quantize(int value, int step, int mode) noexcept;
int share(int total, int count, int index) noexcept;
// This rate is an int, not the 64-bit count of billionths that the rate_ functions take, so the
// two cannot be interchanged.
int percent(int value, int rate, int mode) noexcept;
int quotient(int a, int b) noexcept;
int remainder(int a, int b) noexcept;
long long round_mode(int value, int mode) noexcept;
// In the ckd_ functions true means trouble, not success: ckd_add of 16777215.99 and 0.01 returns
// true because the exact sum is past the type's range. The result is the first argument, ahead of
// the operands.
bool ckd_set(int& result, int n) noexcept;
bool ckd_inc(int& result, int value, int amount) noexcept;
bool ckd_dec(int& result, int value, int amount) noexcept;
bool ckd_add(int& result, int a, int b) noexcept;
bool ckd_sub(int& result, int a, int b) noexcept;
bool ckd_mul(int& result, int value, int factor) noexcept;
bool ckd_div(int& result, int value, int divisor) noexcept;
bool ckd_mulv(int& result, int a, int b, int mode) noexcept;
bool ckd_divv(int& result, int a, int b, int mode) noexcept;
// True has two causes here: a rounded result out of range, or a denominator of 0.
bool ckd_scale(int& result, int value, int numerator, int denominator, int mode) noexcept;
// Also true when the step is not above 0.00, as no multiple can then be chosen.
bool ckd_quantize(int& result, int value, int step, int mode) noexcept;
bool ckd_percent(int& result, int value, int rate, int mode) noexcept;
bool ckd_quotient(int& result, int a, int b) noexcept;
bool ckd_remainder(int& result, int a, int b) noexcept;
// One pointer carries what std::to_chars_result splits into ptr and ec, so a caller must test it
// for null before using it as the end of the text.
char* to_chars(char* first, char* last, int value) noexcept;
// The error needs its own output because the returned pointer can move on failure too: "16777216"
// stops one past its digits and is still out of range. Test error, not whether the pointer
// advanced.
const char* from_chars(const char* first, const char* last, int& value, int& error) noexcept;

// Wraps with the same modulus as from_hundredths, but into -838860800 .. 838860799: a count of
// 838860800 becomes -8388608.00.
int signed_from_hundredths(long long count) noexcept;
int signed_from_whole(int n) noexcept;
int signed_hundredths(int v) noexcept;
int signed_add(int a, int b) noexcept;
int signed_sub(int a, int b) noexcept;
int signed_neg(int a) noexcept;
int signed_mul(int v, int factor) noexcept;
int signed_div(int v, int divisor) noexcept;
int signed_cmp(int a, int b) noexcept;
int signed_round(int v) noexcept;
int signed_abs(int v) noexcept;
long long signed_round_mode(int v, int mode) noexcept;
int signed_mulv(int a, int b, int mode) noexcept;
int signed_divv(int a, int b, int mode) noexcept;
int signed_scale(int v, int numerator, int denominator, int mode) noexcept;
int signed_quantize(int v, int step, int mode) noexcept;
int signed_share(int total, int count, int index) noexcept;
int signed_percent(int v, int rate, int mode) noexcept;
int signed_quotient(int a, int b) noexcept;
int signed_remainder(int a, int b) noexcept;
bool signed_ckd_from_whole(int& result, int n) noexcept;
bool signed_ckd_add(int& result, int a, int b) noexcept;
bool signed_ckd_sub(int& result, int a, int b) noexcept;
// The range is lopsided, -8388608.00 to 8388607.99, so negating the lowest amount gives
// 8388608.00, which does not fit.
bool signed_ckd_neg(int& result, int a) noexcept;
bool signed_ckd_mul(int& result, int v, int factor) noexcept;
bool signed_ckd_div(int& result, int v, int divisor) noexcept;
bool signed_ckd_mulv(int& result, int a, int b, int mode) noexcept;
bool signed_ckd_divv(int& result, int a, int b, int mode) noexcept;
bool signed_ckd_scale(int& result, int v, int numerator, int denominator, int mode) noexcept;
bool signed_ckd_quantize(int& result, int v, int step, int mode) noexcept;
bool signed_ckd_percent(int& result, int v, int rate, int mode) noexcept;
bool signed_ckd_quotient(int& result, int a, int b) noexcept;
bool signed_ckd_remainder(int& result, int a, int b) noexcept;
// Amounts from 8388608.00 up have no signed equal; the same word would read as a negative amount
// there.
bool signed_ckd_from_value(int& result, int value) noexcept;
// A negative amount has no equal among values, whose range starts at 0.00.
bool signed_ckd_to_value(int& result, int v) noexcept;
char* signed_to_chars(char* first, char* last, int v) noexcept;
const char* signed_from_chars(const char* first, const char* last, int& v, int& error) noexcept;

// A value adds its canonical count: integer 16777215 with fraction 255 is 16777217.55, which less
// 16777216.00 counts as 1.55.
std::int64_t total_from_value(int value) noexcept;
std::int64_t total_from_signed(int v) noexcept;
std::int64_t total_add(std::int64_t a, std::int64_t b) noexcept;
std::int64_t total_sub(std::int64_t a, std::int64_t b) noexcept;
std::int64_t total_add_value(std::int64_t t, int value) noexcept;
std::int64_t total_sub_value(std::int64_t t, int value) noexcept;
std::int64_t total_add_signed(std::int64_t t, int v) noexcept;
std::int64_t total_sub_signed(std::int64_t t, int v) noexcept;
std::int64_t total_neg(std::int64_t t) noexcept;
std::int64_t total_abs(std::int64_t t) noexcept;
// Here n is a plain integer, while total_mulv takes a second total, and both are std::int64_t. For
// a total of 2.50 (count 250), n = 3 gives 7.50; passing 300 to mean 3.00 would give 750.00.
std::int64_t total_mul(std::int64_t t, std::int64_t n) noexcept;
std::int64_t total_div(std::int64_t t, std::int64_t n) noexcept;
int total_cmp(std::int64_t a, std::int64_t b) noexcept;
std::int64_t total_round_mode(std::int64_t t, int mode) noexcept;
std::int64_t total_scale(std::int64_t t, std::int64_t numerator, std::int64_t denominator,
                         int mode) noexcept;
std::int64_t total_mulv(std::int64_t a, std::int64_t b, int mode) noexcept;
std::int64_t total_mulv_value(std::int64_t t, int value, int mode) noexcept;
std::int64_t total_mulv_signed(std::int64_t t, int v, int mode) noexcept;
std::int64_t total_value_mulv(int value, std::int64_t t, int mode) noexcept;
std::int64_t total_signed_mulv(int v, std::int64_t t, int mode) noexcept;
std::int64_t total_divv(std::int64_t a, std::int64_t b, int mode) noexcept;
std::int64_t total_divv_value(std::int64_t t, int value, int mode) noexcept;
std::int64_t total_divv_signed(std::int64_t t, int v, int mode) noexcept;
// The name gives the operand order, and it matters: 2.00 divided by 10.00 is 0.20, while
// total_divv_value of 10.00 by 2.00 is 5.00. Swapped arguments still compile, since int widens and
// std::int64_t narrows implicitly.
std::int64_t total_value_divv(int value, std::int64_t t, int mode) noexcept;
std::int64_t total_signed_divv(int v, std::int64_t t, int mode) noexcept;
std::int64_t total_quantize(std::int64_t t, std::int64_t step, int mode) noexcept;
std::int64_t total_quantize_value(std::int64_t t, int step, int mode) noexcept;
std::int64_t total_quantize_signed(std::int64_t t, int step, int mode) noexcept;
std::int64_t total_share(std::int64_t t, std::int64_t count, std::int64_t index) noexcept;
std::int64_t total_percent(std::int64_t t, int rate, int mode) noexcept;
std::int64_t total_quotient(std::int64_t a, std::int64_t b) noexcept;
std::int64_t total_remainder(std::int64_t a, std::int64_t b) noexcept;
bool total_ckd_add(std::int64_t& result, std::int64_t a, std::int64_t b) noexcept;
bool total_ckd_sub(std::int64_t& result, std::int64_t a, std::int64_t b) noexcept;
bool total_ckd_neg(std::int64_t& result, std::int64_t t) noexcept;
// The lowest std::int64_t has no positive counterpart, so its absolute value, like its negation,
// does not fit.
bool total_ckd_abs(std::int64_t& result, std::int64_t t) noexcept;
bool total_ckd_mul(std::int64_t& result, std::int64_t t, std::int64_t n) noexcept;
// A quotient can leave the range as well: the lowest count divided by -1 is 2^63, one above the
// std::int64_t maximum.
bool total_ckd_div(std::int64_t& result, std::int64_t t, std::int64_t n) noexcept;
bool total_ckd_scale(std::int64_t& result, std::int64_t t, std::int64_t numerator,
                     std::int64_t denominator, int mode) noexcept;
bool total_ckd_mulv(std::int64_t& result, std::int64_t a, std::int64_t b, int mode) noexcept;
bool total_ckd_mulv_value(std::int64_t& result, std::int64_t t, int value, int mode) noexcept;
bool total_ckd_mulv_signed(std::int64_t& result, std::int64_t t, int v, int mode) noexcept;
bool total_ckd_value_mulv(std::int64_t& result, int value, std::int64_t t, int mode) noexcept;
bool total_ckd_signed_mulv(std::int64_t& result, int v, std::int64_t t, int mode) noexcept;
bool total_ckd_divv(std::int64_t& result, std::int64_t a, std::int64_t b, int mode) noexcept;
bool total_ckd_divv_value(std::int64_t& result, std::int64_t t, int value, int mode) noexcept;
bool total_ckd_divv_signed(std::int64_t& result, std::int64_t t, int v, int mode) noexcept;
bool total_ckd_value_divv(std::int64_t& result, int value, std::int64_t t, int mode) noexcept;
bool total_ckd_signed_divv(std::int64_t& result, int v, std::int64_t t, int mode) noexcept;
bool total_ckd_quantize(std::int64_t& result, std::int64_t t, std::int64_t step, int mode) noexcept;
bool total_ckd_quantize_value(std::int64_t& result, std::int64_t t, int step, int mode) noexcept;
bool total_ckd_quantize_signed(std::int64_t& result, std::int64_t t, int step, int mode) noexcept;
bool total_ckd_percent(std::int64_t& result, std::int64_t t, int rate, int mode) noexcept;
bool total_ckd_quotient(std::int64_t& result, std::int64_t a, std::int64_t b) noexcept;
bool total_ckd_remainder(std::int64_t& result, std::int64_t a, std::int64_t b) noexcept;
// Fits only counts from 0 to 1677721599, that is 0.00 to 16777215.99; a count of 1677721600
// returns true.
bool total_ckd_to_value(int& result, std::int64_t t) noexcept;
bool total_ckd_to_signed(int& result, std::int64_t t) noexcept;
char* total_to_chars(char* first, char* last, std::int64_t t) noexcept;
const char* total_from_chars(const char* first, const char* last, std::int64_t& t,
                             int& error) noexcept;

// The rate arrives as a count of billionths, so 0.0325 is 32500000, and 100.00 scaled by it is
// 3.25.
int rate_scale(int value, std::int64_t billionths, int mode) noexcept;
int rate_scale_signed(int v, std::int64_t billionths, int mode) noexcept;
std::int64_t rate_scale_total(std::int64_t t, std::int64_t billionths, int mode) noexcept;
// With no caller-supplied denominator, true means only that the rounded result is out of range,
// unlike ckd_scale.
bool rate_ckd_scale(int& result, int value, std::int64_t billionths, int mode) noexcept;
bool rate_ckd_scale_signed(int& result, int v, std::int64_t billionths, int mode) noexcept;
bool rate_ckd_scale_total(std::int64_t& result, std::int64_t t, std::int64_t billionths,
                          int mode) noexcept;
std::int64_t rate_round_mode(std::int64_t billionths, int mode) noexcept;
char* rate_to_chars(char* first, char* last, std::int64_t billionths) noexcept;
// A non-const reference binds only to an object of exactly this type, so where std::int64_t is
// long, a caller holding a long long must read into a local and copy it.
const char* rate_from_chars(const char* first, const char* last, std::int64_t& billionths,
                            int& error) noexcept;

}  // namespace intfloat_c_calls

#endif  // INTFLOAT_C_CALLS_H
