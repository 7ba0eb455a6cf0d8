// SPDX-License-Identifier: BSL-1.0
// Fuzzes the arithmetic against the independent 64-bit model of
// tests/model.cpp. The input's bytes are, in order:
//
//   byte 0      the operation, an index into the table below (modulo its size)
//   byte 1      the rounding mode: 0 .. 6 the named modes, any other value an
//               unnamed one, which rounds as down
//   bytes 2..   four 32-bit arguments, little-endian: the words a and b, and
//               the plain integers n and d; missing bytes are zero
//
// Each operation gives a result and, for a checked form, its flag; the
// library's must be the model's. Any disagreement aborts, which libFuzzer
// reports with the input. A new operation is one more row of the table.
//
// An input longer than those 18 bytes is then read, from byte 2 on, as a
// column of words (up to 100 of them), and each column function of
// intfloat/columns.h, on one path the CPU runs, must give what a loop of
// the scalar operation gives, with n and d for the factors (and the rate)
// and b for the step. Shorter inputs, most of them, skip the columns and
// keep the fuzzer's pace on the operations.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <system_error>
#include <type_traits>
#include <vector>

#include "intfloat.h"
#include "intfloat/columns.h"
#include "intfloat/rate.h"
#include "intfloat/ratio.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "model.h"
#include "wide_reference.h"

namespace {

using intfloat::rate;
using intfloat::ratio;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;

// Turns one fuzzer input into four integers and a rounding mode, runs one table row's library call
// and reference call on them, and aborts when the two outcomes differ. LLVMFuzzerTestOneInput
// picks the row and decodes the bytes into Inputs; small helpers build words, 64-bit counts, rates
// and ratios from those same integers, and both sides come back as an Outcome. Long inputs go on
// to check_columns, which selects a column path, compares column results with scalar loops, and
// then puts the automatic path back. That path outlives the call that sets it, so it must be
// restored before the next input.
struct Inputs {
    int a;
    int b;
    int n;
    int d;
    // May hold a number that names no mode, since inputs_of casts the raw byte. It goes to library
    // calls; reference calls take model_mode instead.
    intfloat_rounding mode;        // as given to the library
    // For mode byte 7, mode is 7 and this is down, so the reference needs no rule of its own for
    // unnamed modes.
    intfloat_rounding model_mode;  // the named mode it rounds as
};

// A result, and the flag of a checked form (false for the plain ones).
struct Outcome {
    // Wide enough for what the rows compare: a 32-bit word, a total's 64-bit hundredths, a
    // quotient, or two ratio terms folded into 64 bits.
    long long result;
    bool flag;
};

// Plain function pointers suffice because the lambdas in the table capture nothing; that also lets
// the whole table be constexpr. The name serves the mismatch message and plays no part in the
// choice of a row.
struct Operation {
    const char* name;
    Outcome (*library)(const Inputs&);
    Outcome (*model)(const Inputs&);
};

// For rows that have no flag to compare. Both sides of a row have to use it together: a reference
// side that kept its flag would differ from the library's fixed false whenever the result
// overflows.
Outcome plain(long long result) { return {result, false}; }

// The overloads of this name bring the references' different result structs into the one shape
// that the fuzzer compares, with overflow as the flag.
Outcome of(const model::Checked& checked) { return {checked.result, checked.overflow}; }
Outcome of(const model::TotalChecked& checked) { return {checked.result, checked.overflow}; }

// Runs a checked free function on a result word of its own.
template <typename Checked, typename... Args>
Outcome checked(Checked check, Args... args) {
    // A recognisable filler: a checked function that returns without storing leaves it in place,
    // and it then shows up as a wrong result instead of passing by chance as a zero.
    int result = 0x5A5A5A5A;
    // The call is a statement of its own because a braced list is evaluated left to right: written
    // inside the return, it would run after result had been read, and the filler would be
    // compared.
    const bool flag = check(result, args...);
    return {result, flag};
}

// Runs a checked form of intfloat::value on a result value of its own.
template <typename Checked, typename... Args>
Outcome checked_value(Checked check, Args... args) {
    // The same filler as in checked, made through from_word because the result here is a value and
    // not a bare int.
    value result = value::from_word(0x5A5A5A5A);
    const bool flag = check(result, args...);
    return {result.word(), flag};
}

// The accessors take whatever 32 bits the input holds and filter nothing, so fractions above 99
// and words with the top bit set reach the operators too. The signed accessors below read the very
// same words.
value va(const Inputs& in) { return value::from_word(in.a); }
value vb(const Inputs& in) { return value::from_word(in.b); }
value vn(const Inputs& in) { return value::from_word(in.n); }
signed_value sa(const Inputs& in) { return signed_value::from_word(in.a); }
signed_value sb(const Inputs& in) { return signed_value::from_word(in.b); }
signed_value sn(const Inputs& in) { return signed_value::from_word(in.n); }

// A count of hundredths of 64 bits from the two plain integers.
long long count_of(const Inputs& in) {
    // n supplies the upper half and d the lower. Going through uint32_t first stops a negative d
    // from spreading sign bits over the upper half: n = 1 and d = -1 give 4294967296 + 4294967295
    // = 8589934591. The shift is done unsigned, so a negative n is no problem either.
    const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(in.n)) << 32U;
    const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(in.d));
    std::int64_t count = 0;
    const std::uint64_t bits = high | low;
    // Copies the bit pattern, so counts with the top bit set come out negative without relying on
    // an out-of-range conversion. With n = d = -1 the result is -1.
    std::memcpy(&count, &bits, sizeof count);
    return count;
}

// A count of 64 bits from the two words.
long long words_count(const Inputs& in) {
    // Places a and b in the n and d positions of a temporary Inputs, so a becomes the upper half
    // and b the lower. count_of ignores the modes, which are there just to fill the aggregate.
    return count_of({0, 0, in.a, in.b, in.mode, in.model_mode});
}

// The totals: ta from the words a and b, tb from the plain integers n and d.
total ta(const Inputs& in) { return total::from_hundredths(words_count(in)); }
// The whole 64-bit range is reachable, the ends included: n = -2147483648 with d = 0 gives the
// lowest long long, whose negation does not fit.
total tb(const Inputs& in) { return total::from_hundredths(count_of(in)); }

// The number a result stands for: a word, or a total's hundredths.
long long number_of(int word) { return word; }
// One overload per result type lets checked_as stay a single template: it calls number_of and the
// type of the result picks the conversion. A new result type needs an overload here and a branch
// in filled.
long long number_of(long long count) { return count; }
long long number_of(value v) { return v.word(); }
long long number_of(signed_value v) { return v.word(); }
long long number_of(total t) { return t.hundredths(); }

// What a checked form finds in its result before it stores there.
template <typename T>
T filled() {
    // The branches have to be if constexpr, because T::from_word does not exist for int and a
    // plain if would still have to compile it.
    if constexpr (std::is_same_v<T, total>) {
        // The filler covers all 64 bits, so a form that stored just half of the count would be
        // seen as well. The top bit is clear, so the literal fits a long long.
        return total::from_hundredths(0x5A5A5A5A5A5A5A5A);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Serves the int and long long results of the quotients; for long long the filler occupies
        // the low half.
        return 0x5A5A5A5A;
    } else {
        return T::from_word(0x5A5A5A5A);
    }
}

// Runs a checked form on a result of type T of its own.
template <typename T, typename Checked, typename... Args>
Outcome checked_as(Checked check, Args... args) {
    // T has to be named by the caller, as in checked_as<total>, since nothing in the argument list
    // fixes it: the callable's own type does not reveal the type of its first parameter to
    // deduction.
    T result = filled<T>();
    // The flag is taken first and result read afterwards, for the same reason as in checked.
    const bool flag = check(result, args...);
    return {number_of(result), flag};
}

Outcome of(const wide_reference::Wrapped& wrapped) { return {wrapped.count, wrapped.flag}; }

// The rate of n and d as one count of billionths, taken into its range, made
// by reading its text: "W.FFFFFFFFF".
constexpr std::uint64_t rate_counts = 2147483648ULL * 1000000000ULL;

std::uint64_t billionths_of(const Inputs& in) {
    // The count is read as unsigned before the modulo, so a negative one still gives a rate in 0
    // .. 2147483647.999999999. For n = 0 and d = 5 the rate is 0.000000005. The bound,
    // 2147483648000000000, is below 2^63, so the result also fits a signed long long.
    return static_cast<std::uint64_t>(count_of(in)) % rate_counts;
}

rate rate_of_billionths(std::uint64_t billionths) {
    // The longest text is ten digits, a point, nine digits and the terminator, 21 characters, so
    // snprintf cannot truncate as long as the count is below rate_counts.
    char text[32];
    // The fraction is padded to nine digits because its position carries its weight: 5 billionths
    // must print as 0.000000005, where an unpadded 0.5 would be half a unit.
    const int length = std::snprintf(text, sizeof text, "%llu.%09llu",
                                     static_cast<unsigned long long>(billionths / 1000000000),
                                     static_cast<unsigned long long>(billionths % 1000000000));
    rate r;
    // from_chars is found through the type of r, by argument-dependent lookup, and gets the range
    // without the terminating zero.
    const auto read = from_chars(text, text + length, r);
    // Three things must hold before the rate is used: no error, the whole text consumed, and the
    // same count read back. Otherwise a rate misread here would look like a fault of the scaling
    // that uses it.
    if (read.ec != std::errc{} || read.ptr != text + length ||
        static_cast<std::uint64_t>(r.billionths()) != billionths) {
        (void)std::fprintf(stderr, "the rate %s does not read back\n", text);
        std::abort();
    }
    return r;
}

// For library sides. The reference sides use billionths_of directly and so do not depend on the
// text being read correctly.
rate rate_of(const Inputs& in) { return rate_of_billionths(billionths_of(in)); }

// A ratio's terms and a flag as one outcome, the two terms folded into one
// number: two different ratios give one fold with a chance of 2^-64.
Outcome of_terms(long long numerator, long long denominator, bool flag) {
    // The sum is unsigned and wraps modulo 2^64. The multiplier is odd, so multiplying by it maps
    // different numerators to different products; two ratios that differ in one term alone
    // therefore never share a fold. With K for the multiplier, 1/2 folds to K + 2 and 2/1 to 2K +
    // 1.
    const std::uint64_t bits = static_cast<std::uint64_t>(numerator) * 0x9E3779B97F4A7C15ULL +
                               static_cast<std::uint64_t>(denominator);
    long long folded = 0;
    // The bits are moved into the signed result unchanged; the fold has no meaning as a number and
    // is good for equality alone.
    std::memcpy(&folded, &bits, sizeof folded);
    return {folded, flag};
}
// Compares terms, not the amount they stand for, so a ratio that the library failed to reduce,
// such as 2/4 for 1/2, is a mismatch.
Outcome of(ratio q, bool flag) { return of_terms(q.numerator(), q.denominator(), flag); }
Outcome of(const wide_reference::Terms& t) { return of_terms(t.numerator, t.denominator, t.flag); }

// The library's ratio of two integers, 0 where they make none.
ratio made(long long numerator, long long denominator) {
    // Zero denominators do arrive here, for example from ratio_q when n is 0. The flag can be
    // dropped because the rows built on this ratio compare what is computed from it, while the row
    // "ratio made" compares the flag itself.
    ratio q;
    // A flagged ratio is 0, which the reference's terms are as well.
    static_cast<void>(ckd_ratio(q, numerator, denominator));
    return q;
}

// The ratios of the inputs, each made by the library and by the reference:
// p of the two 64-bit counts (words_count over count_of), q of a and n, and,
// for the scales, r of count_of over b and s of count_of over a.
ratio ratio_q(const Inputs& in) { return made(in.a, in.n); }
// Each terms_ function must take the same two numbers, in the same order, as the ratio_ function
// of its letter. Changing one side alone makes the rows that use the pair fail on correct
// arithmetic.
wide_reference::Terms terms_q(const Inputs& in) { return wide_reference::lowest_terms(in.a, in.n); }

// A second rate, from the words a and b.
std::uint64_t words_billionths(const Inputs& in) {
    // The same reduction as billionths_of with a and b in place of n and d, so a product of two
    // rates gets independent factors.
    return static_cast<std::uint64_t>(words_count(in)) % rate_counts;
}
rate words_rate(const Inputs& in) { return rate_of_billionths(words_billionths(in)); }
ratio ratio_p(const Inputs& in) { return made(words_count(in), count_of(in)); }
ratio ratio_r(const Inputs& in) { return made(count_of(in), in.b); }
// A total already takes both a and b, and n and d make the numerator, so the denominator has to
// reuse one of them. For values and signed values ratio_r can use b, which they leave free.
ratio ratio_s(const Inputs& in) { return made(count_of(in), in.a); }
wide_reference::Terms terms_p(const Inputs& in) {
    return wide_reference::lowest_terms(words_count(in), count_of(in));
}
wide_reference::Terms terms_r(const Inputs& in) {
    return wide_reference::lowest_terms(count_of(in), in.b);
}
wide_reference::Terms terms_s(const Inputs& in) {
    return wide_reference::lowest_terms(count_of(in), in.a);
}

// count scaled by the reference's terms, rounded by the named mode.
wide_reference::Wrapped ratio_scaled(long long count, const wide_reference::Terms& t,
                                     const Inputs& in) {
    // Passes the terms without their flag: an impossible ratio has terms that stand for 0, as the
    // library's flagged ratio does, and both sides then scale by 0. The returned flag tells
    // whether the scaled count fits 64 bits.
    return wide_reference::ratio_scale(count, t.numerator, t.denominator, in.model_mode);
}

// The model's signed word of any count: reduced first, so that no count
// overflows it.
int signed_word_of(long long count) { return model::signed_word(count % 1677721600); }

// What a value adds to a total: its count, canonical.
long long canonical_count(int word) { return model::hundredths(word) % 1677721600; }

// A value's count as a value's word and flag: outside 0 .. 16777215.99 is
// flagged.
Outcome value_of_count(long long count) {
    // 1677721600 is 2^24 times 100, one past the largest count: 1677721599 is unflagged, while
    // 1677721600 and -1 are flagged. The word is computed in either case, because an overflowing
    // checked form's result is compared too.
    return {model::from_hundredths(count), count < 0 || count >= 1677721600};
}

// A signed amount's word and flag.
Outcome signed_of_count(long long count) {
    // The range is lopsided, -8388608.00 .. 8388607.99, that is -2^23 times 100 up to 2^23 times
    // 100 less one. So -838860800 is unflagged and 838860800 is not.
    return {signed_word_of(count), count < -838860800 || count > 838860799};
}

// The comparisons of a and b as bits, from the operators or from a sign.
template <typename T>
int comparisons(T x, T y) {
    // Bits 0 to 5 hold ==, !=, <, <=, > and >=. A consistent type gives 14 for less (2 + 4 + 8),
    // 41 for equal (1 + 8 + 32) and 50 for greater (2 + 16 + 32); one wrong operator changes one
    // bit and so the number.
    return static_cast<int>(x == y) | static_cast<int>(x != y) << 1 | static_cast<int>(x < y) << 2 |
           static_cast<int>(x <= y) << 3 | static_cast<int>(x > y) << 4 |
           static_cast<int>(x >= y) << 5;
}

int comparisons(int order) {
    // The bit order must stay the same as in the template above, since one side of a row uses that
    // and the other this. Just the sign of order counts: -1 and -5 both give 14.
    return static_cast<int>(order == 0) | static_cast<int>(order != 0) << 1 |
           static_cast<int>(order < 0) << 2 | static_cast<int>(order <= 0) << 3 |
           static_cast<int>(order > 0) << 4 | static_cast<int>(order >= 0) << 5;
}

// h(a) / h(b) and h(a) % h(b) of the model's counts; a b that means zero
// has neither.
model::Checked model_quotient(const Inputs& in) {
    // Both counts are in hundredths, so the unit cancels and the quotient is a plain integer: 7.00
    // over 2.00 is 700 / 200 = 3.
    const int divisor = model::hundredths(in.b);
    // The zero test comes before the division, which would be undefined for an int. The outcome
    // for a zero divisor is the result 0 with the flag set.
    return divisor == 0 ? model::Checked{0, true}
                        : model::Checked{model::hundredths(in.a) / divisor, false};
}

model::Checked model_remainder(const Inputs& in) {
    const long long divisor = model::hundredths(in.b);
    if (divisor == 0) {
        return {0, true};
    }
    // The remainder stays in hundredths: 7.00 by 2.00 leaves 700 % 200 = 100, which is 1.00.
    const long long rest = model::hundredths(in.a) % divisor;
    // A word's count can pass 1677721599 when its fraction is above 99, so the rest can too,
    // provided the divisor is larger still. The flag marks such a rest, and from_hundredths still
    // supplies the word to compare.
    return {model::from_hundredths(rest), rest >= 1677721600};
}

// The same on the signed amounts: truncated toward zero, the remainder with
// the sign of a.
model::Checked model_signed_quotient(const Inputs& in) {
    // C++ division truncates and % takes the sign of the dividend, which is the rule wanted here:
    // -7.00 by 2.00 gives -700 / 200 = -3, and the rest is -100, or -1.00.
    const long long divisor = model::signed_amount(in.b);
    return divisor == 0
               ? model::Checked{0, true}
               : model::Checked{static_cast<int>(model::signed_amount(in.a) / divisor), false};
}

model::Checked model_signed_remainder(const Inputs& in) {
    const long long divisor = model::signed_amount(in.b);
    // Beyond a zero divisor there is nothing to flag, as the rest is no larger in magnitude than
    // the amount it came from.
    return divisor == 0
               ? model::Checked{0, true}
               : model::Checked{signed_word_of(model::signed_amount(in.a) % divisor), false};
}

// The order of the totals of a and b and of n and d, from their counts.
int total_order(const Inputs& in) {
    const long long x = words_count(in);
    const long long y = count_of(in);
    // Compares instead of subtracting: x - y can overflow when the two counts have opposite signs.
    return x < y ? -1 : x > y ? 1 : 0;
}

// count scaled by the rate of n and d, rounded by the named mode; it fits a
// long long for the count of every value and signed value.
long long rate_scaled(long long count, const Inputs& in) {
    // The flag of rate_scale can be dropped on the bound given above: a count below 1.7 thousand
    // million times a rate below 2^31 stays under 3.7e18, and a long long holds 9.2e18. A total's
    // count has no such bound, so the total rows call rate_scale themselves.
    return wide_reference::rate_scale(count, billionths_of(in), in.model_mode).count;
}

using I = const Inputs&;

// The first lambda of a row is the library side, the second the reference side. Order matters to
// saved inputs: byte 0 picks a row by its index, so a row inserted in the middle makes old inputs
// run different operations. One byte can reach at most 256 rows.
constexpr Operation operations[] = {
    // The free functions.
    {"set", [](I in) { return plain(intfloat_set(in.n)); },
     [](I in) { return plain(model::set(in.n)); }},
    {"div", [](I in) { return plain(intfloat_div(in.a, in.n)); },
     [](I in) { return plain(model::div(in.a, in.n)); }},
    {"mul", [](I in) { return plain(intfloat_mul(in.a, in.n)); },
     [](I in) { return plain(model::mul(in.a, in.n)); }},
    {"inc", [](I in) { return plain(intfloat_inc(in.a, in.n)); },
     [](I in) { return plain(model::inc(in.a, in.n)); }},
    {"dec", [](I in) { return plain(intfloat_dec(in.a, in.n)); },
     [](I in) { return plain(model::dec(in.a, in.n)); }},
    {"rnd", [](I in) { return plain(intfloat_rnd(in.a)); },
     [](I in) { return plain(model::rnd(in.a)); }},
    {"add", [](I in) { return plain(intfloat_add(in.a, in.b)); },
     [](I in) { return plain(model::add(in.a, in.b)); }},
    {"sub", [](I in) { return plain(intfloat_sub(in.a, in.b)); },
     [](I in) { return plain(model::sub(in.a, in.b)); }},
    {"cmp", [](I in) { return plain(intfloat_cmp(in.a, in.b)); },
     [](I in) { return plain(model::cmp(in.a, in.b)); }},
    {"hundredths", [](I in) { return plain(intfloat_hundredths(in.a)); },
     [](I in) { return plain(model::hundredths(in.a)); }},
    {"from_hundredths", [](I in) { return plain(intfloat_from_hundredths(count_of(in))); },
     [](I in) { return plain(model::from_hundredths(count_of(in))); }},
    {"mulv", [](I in) { return plain(intfloat_mulv(in.a, in.b, in.mode)); },
     [](I in) { return plain(model::ckd_mulv(in.a, in.b, in.model_mode).result); }},
    {"divv", [](I in) { return plain(intfloat_divv(in.a, in.b, in.mode)); },
     [](I in) { return plain(model::ckd_divv(in.a, in.b, in.model_mode).result); }},
    {"scale", [](I in) { return plain(intfloat_scale(in.a, in.n, in.d, in.mode)); },
     [](I in) { return plain(model::ckd_scale(in.a, in.n, in.d, in.model_mode).result); }},
    {"quantize", [](I in) { return plain(intfloat_quantize(in.a, in.n, in.mode)); },
     [](I in) { return plain(model::ckd_quantize(in.a, in.n, in.model_mode).result); }},
    {"share", [](I in) { return plain(intfloat_share(in.a, in.n, in.d)); },
     [](I in) { return plain(model::share(in.a, in.n, in.d)); }},

    // Their checked twins.
    {"ckd_set", [](I in) { return checked(intfloat_ckd_set, in.n); },
     [](I in) { return of(model::ckd_set(in.n)); }},
    {"ckd_div", [](I in) { return checked(intfloat_ckd_div, in.a, in.n); },
     [](I in) { return of(model::ckd_div(in.a, in.n)); }},
    {"ckd_mul", [](I in) { return checked(intfloat_ckd_mul, in.a, in.n); },
     [](I in) { return of(model::ckd_mul(in.a, in.n)); }},
    {"ckd_inc", [](I in) { return checked(intfloat_ckd_inc, in.a, in.n); },
     [](I in) { return of(model::ckd_inc(in.a, in.n)); }},
    {"ckd_dec", [](I in) { return checked(intfloat_ckd_dec, in.a, in.n); },
     [](I in) { return of(model::ckd_dec(in.a, in.n)); }},
    {"ckd_add", [](I in) { return checked(intfloat_ckd_add, in.a, in.b); },
     [](I in) { return of(model::ckd_add(in.a, in.b)); }},
    {"ckd_sub", [](I in) { return checked(intfloat_ckd_sub, in.a, in.b); },
     [](I in) { return of(model::ckd_sub(in.a, in.b)); }},
    {"ckd_mulv", [](I in) { return checked(intfloat_ckd_mulv, in.a, in.b, in.mode); },
     [](I in) { return of(model::ckd_mulv(in.a, in.b, in.model_mode)); }},
    {"ckd_divv", [](I in) { return checked(intfloat_ckd_divv, in.a, in.b, in.mode); },
     [](I in) { return of(model::ckd_divv(in.a, in.b, in.model_mode)); }},
    {"ckd_scale", [](I in) { return checked(intfloat_ckd_scale, in.a, in.n, in.d, in.mode); },
     [](I in) { return of(model::ckd_scale(in.a, in.n, in.d, in.model_mode)); }},
    {"ckd_quantize", [](I in) { return checked(intfloat_ckd_quantize, in.a, in.n, in.mode); },
     [](I in) { return of(model::ckd_quantize(in.a, in.n, in.model_mode)); }},

    // intfloat::value: its factories, fields and operators.
    {"value::from_whole", [](I in) { return plain(value::from_whole(in.n).word()); },
     [](I in) { return plain(model::set(in.n)); }},
    {"value::from_hundredths",
     [](I in) { return plain(value::from_hundredths(count_of(in)).word()); },
     [](I in) { return plain(model::from_hundredths(count_of(in))); }},
    {"value fields",
     [](I in) {
         // Checks the two field accessors at once by putting the word together again from them.
         const value v = va(in);
         // The upper 24 bits are the integer and the low byte the fraction: 1.50 is 1 << 8 | 50 =
         // 306. The widening comes before the shift because 16777215 << 8 does not fit an int. For
         // the same reason the reference side reads a as unsigned.
         return plain(static_cast<long long>(v.integer()) << 8 | v.fraction());
     },
     [](I in) { return plain(static_cast<std::uint32_t>(in.a)); }},
    {"value.hundredths()", [](I in) { return plain(va(in).hundredths()); },
     [](I in) { return plain(model::hundredths(in.a)); }},
    {"value +", [](I in) { return plain((va(in) + vb(in)).word()); },
     [](I in) { return plain(model::add(in.a, in.b)); }},
    {"value -", [](I in) { return plain((va(in) - vb(in)).word()); },
     [](I in) { return plain(model::sub(in.a, in.b)); }},
    {"value +=",
     [](I in) {
         // The compound operators are judged by what they leave in v, and share their reference
         // call with the binary form, so the two forms are held to one result.
         value v = va(in);
         v += vb(in);
         return plain(v.word());
     },
     [](I in) { return plain(model::add(in.a, in.b)); }},
    {"value -=",
     [](I in) {
         value v = va(in);
         // The order of the operands shows here, unlike for +=: a is the left side and b is taken
         // from it.
         v -= vb(in);
         return plain(v.word());
     },
     [](I in) { return plain(model::sub(in.a, in.b)); }},
    {"value * int", [](I in) { return plain((va(in) * in.n).word()); },
     [](I in) { return plain(model::mul(in.a, in.n)); }},
    {"int * value", [](I in) { return plain((in.n * va(in)).word()); },
     [](I in) { return plain(model::mul(in.a, in.n)); }},
    {"value *=",
     [](I in) {
         value v = va(in);
         // n is an arbitrary int, so negative factors and products far outside the range of a
         // value are part of what is compared.
         v *= in.n;
         return plain(v.word());
     },
     [](I in) { return plain(model::mul(in.a, in.n)); }},
    {"value / int", [](I in) { return plain((va(in) / in.n).word()); },
     [](I in) { return plain(model::div(in.a, in.n)); }},
    {"value /=",
     [](I in) {
         value v = va(in);
         // n is passed as it comes, zero included; nothing in the row screens it, so division by
         // zero is compared like other cases.
         v /= in.n;
         return plain(v.word());
     },
     [](I in) { return plain(model::div(in.a, in.n)); }},
    {"value cmp", [](I in) { return plain(cmp(va(in), vb(in))); },
     [](I in) { return plain(model::cmp(in.a, in.b)); }},
    {"value == != < <= > >=", [](I in) { return plain(comparisons(va(in), vb(in))); },
     [](I in) { return plain(comparisons(model::cmp(in.a, in.b))); }},
    {"value round", [](I in) { return plain(round(va(in))); },
     [](I in) { return plain(model::rnd(in.a)); }},
    {"value mul", [](I in) { return plain(mul(va(in), vb(in), in.mode).word()); },
     [](I in) { return plain(model::ckd_mulv(in.a, in.b, in.model_mode).result); }},
    {"value div", [](I in) { return plain(div(va(in), vb(in), in.mode).word()); },
     [](I in) { return plain(model::ckd_divv(in.a, in.b, in.model_mode).result); }},
    {"value scale", [](I in) { return plain(scale(va(in), in.n, in.d, in.mode).word()); },
     [](I in) { return plain(model::ckd_scale(in.a, in.n, in.d, in.model_mode).result); }},
    {"value quantize", [](I in) { return plain(quantize(va(in), vb(in), in.mode).word()); },
     [](I in) {
         // The free quantize takes its step as a count, the one here as a value, so the reference
         // gets b converted to hundredths: a step of 0.05 is passed as 5.
         return plain(model::ckd_quantize(in.a, model::hundredths(in.b), in.model_mode).result);
     }},
    {"value share", [](I in) { return plain(share(va(in), in.n, in.d).word()); },
     [](I in) { return plain(model::share(in.a, in.n, in.d)); }},

    // intfloat::value's checked forms.
    {"value ckd_from_whole",
     [](I in) { return checked_value([](value& r, int n) { return ckd_from_whole(r, n); }, in.n); },
     [](I in) { return of(model::ckd_set(in.n)); }},
    {"value ckd_add",
     [](I in) {
         // The lambda is needed because ckd_add is an overloaded name and cannot be passed to a
         // template by itself. Its parameter types select the overload, and the call is found
         // through those types by argument-dependent lookup.
         return checked_value([](value& r, value a, value b) { return ckd_add(r, a, b); }, va(in),
                              vb(in));
     },
     [](I in) { return of(model::ckd_add(in.a, in.b)); }},
    {"value ckd_sub",
     [](I in) {
         return checked_value([](value& r, value a, value b) { return ckd_sub(r, a, b); }, va(in),
                              vb(in));
     },
     [](I in) { return of(model::ckd_sub(in.a, in.b)); }},
    {"value ckd_mul by int",
     [](I in) {
         // The int parameter selects the form that multiplies by a plain integer; the form that
         // takes two values and a rounding mode has a row further down.
         return checked_value([](value& r, value v, int n) { return ckd_mul(r, v, n); }, va(in),
                              in.n);
     },
     [](I in) { return of(model::ckd_mul(in.a, in.n)); }},
    {"value ckd_div by int",
     [](I in) {
         return checked_value([](value& r, value v, int n) { return ckd_div(r, v, n); }, va(in),
                              in.n);
     },
     [](I in) { return of(model::ckd_div(in.a, in.n)); }},
    {"value ckd_mul",
     [](I in) {
         // The fourth argument tells this overload from the integer one, and it is in.mode, so
         // unnamed modes go through the checked form as well.
         return checked_value(
             [](value& r, value a, value b, intfloat_rounding m) { return ckd_mul(r, a, b, m); },
             va(in), vb(in), in.mode);
     },
     [](I in) { return of(model::ckd_mulv(in.a, in.b, in.model_mode)); }},
    {"value ckd_div",
     [](I in) {
         return checked_value(
             [](value& r, value a, value b, intfloat_rounding m) { return ckd_div(r, a, b, m); },
             va(in), vb(in), in.mode);
     },
     [](I in) { return of(model::ckd_divv(in.a, in.b, in.model_mode)); }},
    {"value ckd_scale",
     [](I in) {
         // n over d is the factor as two plain integers, so negative factors and a zero d are
         // tried without a ratio having to be made first.
         return checked_value([](value& r, value v, int n, int d,
                                 intfloat_rounding m) { return ckd_scale(r, v, n, d, m); },
                              va(in), in.n, in.d, in.mode);
     },
     [](I in) { return of(model::ckd_scale(in.a, in.n, in.d, in.model_mode)); }},
    {"value ckd_quantize",
     [](I in) {
         return checked_value([](value& r, value v, value step,
                                 intfloat_rounding m) { return ckd_quantize(r, v, step, m); },
                              va(in), vb(in), in.mode);
     },
     [](I in) { return of(model::ckd_quantize(in.a, model::hundredths(in.b), in.model_mode)); }},

    // Percentages, quotients and remainders of values.
    {"percent", [](I in) { return plain(intfloat_percent(in.a, in.b, in.mode)); },
     [](I in) {
         // A percentage p counts hundredths of a percent, so its factor is its count over 10000:
         // 15.00 is 1500 / 10000 = 0.15, and 15.00 percent of 200.00 is 30.00.
         return plain(model::ckd_scale(in.a, model::hundredths(in.b), 10000, in.model_mode).result);
     }},
    {"quotient", [](I in) { return plain(intfloat_quotient(in.a, in.b)); },
     [](I in) { return plain(model_quotient(in).result); }},
    {"remainder", [](I in) { return plain(intfloat_remainder(in.a, in.b)); },
     [](I in) { return plain(model_remainder(in).result); }},
    {"ckd_percent", [](I in) { return checked(intfloat_ckd_percent, in.a, in.b, in.mode); },
     [](I in) {
         // The checked rows use the same reference call as the plain ones and compare its overflow
         // flag as well as its result.
         return of(model::ckd_scale(in.a, model::hundredths(in.b), 10000, in.model_mode));
     }},
    {"ckd_quotient", [](I in) { return checked(intfloat_ckd_quotient, in.a, in.b); },
     [](I in) { return of(model_quotient(in)); }},
    {"ckd_remainder", [](I in) { return checked(intfloat_ckd_remainder, in.a, in.b); },
     [](I in) { return of(model_remainder(in)); }},
    {"value percent", [](I in) { return plain(percent(va(in), vb(in), in.mode).word()); },
     [](I in) {
         return plain(model::ckd_scale(in.a, model::hundredths(in.b), 10000, in.model_mode).result);
     }},
    {"value quotient", [](I in) { return plain(quotient(va(in), vb(in))); },
     [](I in) { return plain(model_quotient(in).result); }},
    {"value remainder", [](I in) { return plain(remainder(va(in), vb(in)).word()); },
     [](I in) { return plain(model_remainder(in).result); }},
    {"value ckd_percent",
     [](I in) {
         // checked_as does the same job as checked_value, with the result type named, so that the
         // rows below can also have int, signed or total results.
         return checked_as<value>([](value& r, value v, value p,
                                     intfloat_rounding m) { return ckd_percent(r, v, p, m); },
                                  va(in), vb(in), in.mode);
     },
     [](I in) {
         return of(model::ckd_scale(in.a, model::hundredths(in.b), 10000, in.model_mode));
     }},
    {"value ckd_quotient",
     [](I in) {
         // The result is an int and not a value, because dividing one amount by another leaves a
         // plain number.
         return checked_as<int>([](int& r, value a, value b) { return ckd_quotient(r, a, b); },
                                va(in), vb(in));
     },
     [](I in) { return of(model_quotient(in)); }},
    {"value ckd_remainder",
     [](I in) {
         // A zero b has to come back with the flag set and the word 0 stored over the filler,
         // which is what model_remainder gives.
         return checked_as<value>([](value& r, value a, value b) { return ckd_remainder(r, a, b); },
                                  va(in), vb(in));
     },
     [](I in) { return of(model_remainder(in)); }},

    // intfloat::signed_value, against the model's signed reading.
    {"signed from_whole", [](I in) { return plain(signed_value::from_whole(in.n).word()); },
     [](I in) { return plain(model::signed_from_whole(in.n).result); }},
    {"signed from_hundredths",
     [](I in) { return plain(signed_value::from_hundredths(count_of(in)).word()); },
     [](I in) { return plain(signed_word_of(count_of(in))); }},
    {"signed hundredths()", [](I in) { return plain(sa(in).hundredths()); },
     [](I in) { return plain(model::signed_amount(in.a)); }},
    {"signed +", [](I in) { return plain((sa(in) + sb(in)).word()); },
     [](I in) { return plain(model::signed_add(in.a, in.b).result); }},
    {"signed -", [](I in) { return plain((sa(in) - sb(in)).word()); },
     [](I in) { return plain(model::signed_sub(in.a, in.b).result); }},
    {"signed +=",
     [](I in) {
         // The signed operators get the same words as the unsigned rows above; what changes is the
         // reading of the word, so the reference here is the signed model.
         signed_value v = sa(in);
         v += sb(in);
         return plain(v.word());
     },
     [](I in) { return plain(model::signed_add(in.a, in.b).result); }},
    {"signed -=",
     [](I in) {
         signed_value v = sa(in);
         v -= sb(in);
         return plain(v.word());
     },
     [](I in) { return plain(model::signed_sub(in.a, in.b).result); }},
    {"signed unary -", [](I in) { return plain((-sa(in)).word()); },
     [](I in) { return plain(model::signed_neg(in.a).result); }},
    {"signed * int", [](I in) { return plain((sa(in) * in.n).word()); },
     [](I in) { return plain(model::signed_mul(in.a, in.n).result); }},
    {"int * signed", [](I in) { return plain((in.n * sa(in)).word()); },
     [](I in) { return plain(model::signed_mul(in.a, in.n).result); }},
    {"signed *=",
     [](I in) {
         signed_value v = sa(in);
         // n can be negative, so a product's sign can flip as well as its size leave the signed
         // range.
         v *= in.n;
         return plain(v.word());
     },
     [](I in) { return plain(model::signed_mul(in.a, in.n).result); }},
    {"signed / int", [](I in) { return plain((sa(in) / in.n).word()); },
     [](I in) { return plain(model::signed_div(in.a, in.n).result); }},
    {"signed /=",
     [](I in) {
         signed_value v = sa(in);
         // As for values, n is not screened, so zero and -1 are tried as divisors along with the
         // rest.
         v /= in.n;
         return plain(v.word());
     },
     [](I in) { return plain(model::signed_div(in.a, in.n).result); }},
    {"signed cmp", [](I in) { return plain(cmp(sa(in), sb(in))); },
     [](I in) { return plain(model::signed_cmp(in.a, in.b)); }},
    {"signed == != < <= > >=", [](I in) { return plain(comparisons(sa(in), sb(in))); },
     [](I in) { return plain(comparisons(model::signed_cmp(in.a, in.b))); }},
    {"signed round", [](I in) { return plain(round(sa(in))); },
     [](I in) { return plain(model::signed_round(in.a)); }},
    {"signed abs", [](I in) { return plain(abs(sa(in)).word()); },
     [](I in) { return plain(model::signed_abs(in.a)); }},
    {"signed mul", [](I in) { return plain(mul(sa(in), sb(in), in.mode).word()); },
     [](I in) { return plain(model::signed_mulv(in.a, in.b, in.model_mode).result); }},
    {"signed div", [](I in) { return plain(div(sa(in), sb(in), in.mode).word()); },
     [](I in) { return plain(model::signed_divv(in.a, in.b, in.model_mode).result); }},
    {"signed scale", [](I in) { return plain(scale(sa(in), in.n, in.d, in.mode).word()); },
     [](I in) { return plain(model::signed_scale(in.a, in.n, in.d, in.model_mode).result); }},
    {"signed quantize", [](I in) { return plain(quantize(sa(in), vb(in), in.mode).word()); },
     [](I in) {
         // The amount is signed but the step is an unsigned value, hence hundredths for b and not
         // signed_amount.
         return plain(model::signed_quantize(in.a, model::hundredths(in.b), in.model_mode).result);
     }},
    {"signed share", [](I in) { return plain(share(sa(in), in.n, in.d).word()); },
     [](I in) { return plain(model::signed_share(in.a, in.n, in.d)); }},
    {"signed percent by signed",
     [](I in) { return plain(percent(sa(in), sb(in), in.mode).word()); },
     [](I in) {
         // The percentage itself may be negative: -5.00 is the factor -500 / 10000. The narrowing
         // to int loses nothing, as signed amounts lie in -838860800 .. 838860799.
         return plain(model::signed_scale(in.a, static_cast<int>(model::signed_amount(in.b)), 10000,
                                          in.model_mode)
                          .result);
     }},
    {"signed percent by value", [](I in) { return plain(percent(sa(in), vb(in), in.mode).word()); },
     [](I in) {
         // The same word b read as an unsigned percentage. It parts from the row above for words
         // whose two readings differ, so a mix-up of the two overloads is caught.
         return plain(
             model::signed_scale(in.a, model::hundredths(in.b), 10000, in.model_mode).result);
     }},
    {"signed quotient", [](I in) { return plain(quotient(sa(in), sb(in))); },
     [](I in) { return plain(model_signed_quotient(in).result); }},
    {"signed remainder", [](I in) { return plain(remainder(sa(in), sb(in)).word()); },
     [](I in) { return plain(model_signed_remainder(in).result); }},
    {"to_signed", [](I in) { return plain(to_signed(va(in)).word()); },
     [](I in) { return plain(in.a); }},
    {"to_unsigned", [](I in) { return plain(to_unsigned(sa(in)).word()); },
     [](I in) { return plain(in.a); }},

    // signed_value's checked forms.
    {"signed ckd_from_whole",
     [](I in) {
         // Both types have a ckd_from_whole with an int argument; the type of r alone decides that
         // the signed one is called.
         return checked_as<signed_value>(
             [](signed_value& r, int n) { return ckd_from_whole(r, n); }, in.n);
     },
     [](I in) { return of(model::signed_from_whole(in.n)); }},
    {"signed ckd_add",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value a, signed_value b) { return ckd_add(r, a, b); },
             sa(in), sb(in));
     },
     [](I in) { return of(model::signed_add(in.a, in.b)); }},
    {"signed ckd_sub",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value a, signed_value b) { return ckd_sub(r, a, b); },
             sa(in), sb(in));
     },
     [](I in) { return of(model::signed_sub(in.a, in.b)); }},
    {"signed ckd_neg",
     [](I in) {
         // The edge to think of is -838860800 hundredths: its negation is one more than the
         // largest signed amount, 838860799.
         return checked_as<signed_value>(
             [](signed_value& r, signed_value a) { return ckd_neg(r, a); }, sa(in));
     },
     [](I in) { return of(model::signed_neg(in.a)); }},
    {"signed ckd_mul by int",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value v, int n) { return ckd_mul(r, v, n); }, sa(in), in.n);
     },
     [](I in) { return of(model::signed_mul(in.a, in.n)); }},
    {"signed ckd_div by int",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value v, int n) { return ckd_div(r, v, n); }, sa(in), in.n);
     },
     [](I in) { return of(model::signed_div(in.a, in.n)); }},
    {"signed ckd_mul",
     [](I in) {
         return checked_as<signed_value>([](signed_value& r, signed_value a, signed_value b,
                                            intfloat_rounding m) { return ckd_mul(r, a, b, m); },
                                         sa(in), sb(in), in.mode);
     },
     [](I in) { return of(model::signed_mulv(in.a, in.b, in.model_mode)); }},
    {"signed ckd_div",
     [](I in) {
         return checked_as<signed_value>([](signed_value& r, signed_value a, signed_value b,
                                            intfloat_rounding m) { return ckd_div(r, a, b, m); },
                                         sa(in), sb(in), in.mode);
     },
     [](I in) { return of(model::signed_divv(in.a, in.b, in.model_mode)); }},
    {"signed ckd_scale",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value v, int n, int d, intfloat_rounding m) {
                 // Widening, multiplying and rounding are left to the library call; the lambda
                 // adds nothing, so that the flag and result compared are exactly what it gave.
                 return ckd_scale(r, v, n, d, m);
             },
             sa(in), in.n, in.d, in.mode);
     },
     [](I in) { return of(model::signed_scale(in.a, in.n, in.d, in.model_mode)); }},
    {"signed ckd_quantize",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value v, value step, intfloat_rounding m) {
                 // The parameter types mix on purpose: a signed amount with a value as its step,
                 // the pairing that the plain signed quantize row uses too.
                 return ckd_quantize(r, v, step, m);
             },
             sa(in), vb(in), in.mode);
     },
     [](I in) { return of(model::signed_quantize(in.a, model::hundredths(in.b), in.model_mode)); }},
    {"signed ckd_percent by signed",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value v, signed_value p, intfloat_rounding m) {
                 return ckd_percent(r, v, p, m);
             },
             sa(in), sb(in), in.mode);
     },
     [](I in) {
         return of(model::signed_scale(in.a, static_cast<int>(model::signed_amount(in.b)), 10000,
                                       in.model_mode));
     }},
    {"signed ckd_percent by value",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value v, value p, intfloat_rounding m) {
                 // This lambda differs from the one in the row above just in the type of p, which
                 // is what selects the other overload.
                 return ckd_percent(r, v, p, m);
             },
             sa(in), vb(in), in.mode);
     },
     [](I in) {
         return of(model::signed_scale(in.a, model::hundredths(in.b), 10000, in.model_mode));
     }},
    {"signed ckd_quotient",
     [](I in) {
         // Signed counterpart of the unsigned quotient row, with an int result that can be
         // negative.
         return checked_as<int>(
             [](int& r, signed_value a, signed_value b) { return ckd_quotient(r, a, b); }, sa(in),
             sb(in));
     },
     [](I in) { return of(model_signed_quotient(in)); }},
    {"signed ckd_remainder",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, signed_value a, signed_value b) { return ckd_remainder(r, a, b); },
             sa(in), sb(in));
     },
     [](I in) { return of(model_signed_remainder(in)); }},
    {"ckd_to_signed",
     [](I in) {
         return checked_as<signed_value>(
             [](signed_value& r, value v) { return ckd_to_signed(r, v); }, va(in));
     },
     [](I in) {
         // The word is kept whether or not the conversion is flagged. The flag is set when the
         // word's two readings give different amounts, as they must for a value of 8388608.00 or
         // more, which no signed amount can reach.
         return Outcome{in.a, model::signed_amount(in.a) != model::hundredths(in.a)};
     }},
    {"ckd_to_unsigned",
     [](I in) {
         return checked_as<value>([](value& r, signed_value v) { return ckd_to_unsigned(r, v); },
                                  sa(in));
     },
     [](I in) {
         // The test is the same in the other direction: a negative amount has no equal among
         // values, so its two readings differ and the conversion is flagged.
         return Outcome{in.a, model::signed_amount(in.a) != model::hundredths(in.a)};
     }},

    // intfloat::total, against 128-bit arithmetic: ta from a and b, tb from
    // n and d.
    {"total from_hundredths", [](I in) { return plain(tb(in).hundredths()); },
     [](I in) { return plain(count_of(in)); }},
    {"total + total", [](I in) { return plain((ta(in) + tb(in)).hundredths()); },
     [](I in) { return plain(wide_reference::sum(words_count(in), count_of(in)).count); }},
    {"total - total", [](I in) { return plain((ta(in) - tb(in)).hundredths()); },
     [](I in) { return plain(wide_reference::difference(words_count(in), count_of(in)).count); }},
    {"total +=, -= total",
     [](I in) {
         // Wraparound is part of the test: the sum may leave 64 bits, and the subtractions that
         // follow have to bring it back.
         total t = ta(in);
         t += tb(in);
         t -= tb(in);
         // The second subtraction makes the whole sequence equal to one difference: for 10 and 3
         // the steps are 13, 10 and 7, and 10 - 3 is 7.
         t -= tb(in);
         return plain(t.hundredths());
     },
     [](I in) { return plain(wide_reference::difference(words_count(in), count_of(in)).count); }},
    {"total + value", [](I in) { return plain((ta(in) + vn(in)).hundredths()); },
     [](I in) { return plain(wide_reference::sum(words_count(in), canonical_count(in.n)).count); }},
    {"value + total", [](I in) { return plain((vn(in) + ta(in)).hundredths()); },
     [](I in) { return plain(wide_reference::sum(words_count(in), canonical_count(in.n)).count); }},
    {"total - value", [](I in) { return plain((ta(in) - vn(in)).hundredths()); },
     [](I in) {
         // A value enters a sum with its canonical count, below 1677721600, even when its word's
         // own count is larger.
         return plain(wide_reference::difference(words_count(in), canonical_count(in.n)).count);
     }},
    {"value - total", [](I in) { return plain((vn(in) - ta(in)).hundredths()); },
     [](I in) {
         // The operands are swapped as well as the types, so a subtraction that is implemented by
         // reusing total - value without a negation would be caught.
         return plain(wide_reference::difference(canonical_count(in.n), words_count(in)).count);
     }},
    {"total += value, -= signed",
     [](I in) {
         total t = ta(in);
         t += vn(in);
         // The same word n is added as a value and taken away as a signed value. Where the two
         // readings agree the total is back at its start; elsewhere the gap between the readings
         // remains.
         t -= sn(in);
         return plain(t.hundredths());
     },
     [](I in) {
         // The reference follows the same two steps and carries on from the wrapped count of the
         // first, as the library's total does.
         const long long added = wide_reference::sum(words_count(in), canonical_count(in.n)).count;
         return plain(wide_reference::difference(added, model::signed_amount(in.n)).count);
     }},
    {"total + signed", [](I in) { return plain((ta(in) + sn(in)).hundredths()); },
     [](I in) {
         return plain(wide_reference::sum(words_count(in), model::signed_amount(in.n)).count);
     }},
    {"signed + total", [](I in) { return plain((sn(in) + ta(in)).hundredths()); },
     [](I in) {
         return plain(wide_reference::sum(words_count(in), model::signed_amount(in.n)).count);
     }},
    {"total - signed", [](I in) { return plain((ta(in) - sn(in)).hundredths()); },
     [](I in) {
         return plain(
             wide_reference::difference(words_count(in), model::signed_amount(in.n)).count);
     }},
    {"signed - total", [](I in) { return plain((sn(in) - ta(in)).hundredths()); },
     [](I in) {
         // The reference call gets its arguments in the order of the operands: the signed amount
         // first, the total's count second.
         return plain(
             wide_reference::difference(model::signed_amount(in.n), words_count(in)).count);
     }},
    {"total cmp", [](I in) { return plain(cmp(ta(in), tb(in))); },
     [](I in) { return plain(total_order(in)); }},
    {"total == != < <= > >=", [](I in) { return plain(comparisons(ta(in), tb(in))); },
     [](I in) { return plain(comparisons(total_order(in))); }},
    {"total scale", [](I in) { return plain(scale(ta(in), in.n, in.d, in.mode).hundredths()); },
     [](I in) {
         return plain(wide_reference::scale(words_count(in), in.n, in.d, in.model_mode).count);
     }},
    {"total percent by value",
     [](I in) { return plain(percent(ta(in), vn(in), in.mode).hundredths()); },
     [](I in) {
         // As a factor the value is taken at its full count, not reduced as it is by
         // canonical_count when it is added.
         return plain(
             wide_reference::scale(words_count(in), model::hundredths(in.n), 10000, in.model_mode)
                 .count);
     }},
    {"total percent by signed",
     [](I in) { return plain(percent(ta(in), sn(in), in.mode).hundredths()); },
     [](I in) {
         // The reference scale takes int terms, and a signed amount fits one. The sign is kept, so
         // a negative percentage turns the total's sign round.
         return plain(wide_reference::scale(words_count(in),
                                            static_cast<int>(model::signed_amount(in.n)), 10000,
                                            in.model_mode)
                          .count);
     }},
    {"total quotient", [](I in) { return plain(quotient(ta(in), tb(in))); },
     [](I in) { return plain(wide_reference::quotient(words_count(in), count_of(in)).count); }},
    {"total remainder", [](I in) { return plain(remainder(ta(in), tb(in)).hundredths()); },
     [](I in) { return plain(wide_reference::remainder(words_count(in), count_of(in)).count); }},

    // total's checked forms.
    {"total ckd_add",
     [](I in) {
         // Here, unlike for the plain sum above, leaving the 64-bit range must be reported as well
         // as wrapped.
         return checked_as<total>([](total& r, total a, total b) { return ckd_add(r, a, b); },
                                  ta(in), tb(in));
     },
     [](I in) { return of(wide_reference::sum(words_count(in), count_of(in))); }},
    {"total ckd_sub",
     [](I in) {
         return checked_as<total>([](total& r, total a, total b) { return ckd_sub(r, a, b); },
                                  ta(in), tb(in));
     },
     [](I in) { return of(wide_reference::difference(words_count(in), count_of(in))); }},
    {"total ckd_scale",
     [](I in) {
         // The factor is n over d as for values, but the count it meets has 64 bits, so the exact
         // product needs more than a long long; the reference is the 128-bit one.
         return checked_as<total>([](total& r, total t, int n, int d,
                                     intfloat_rounding m) { return ckd_scale(r, t, n, d, m); },
                                  ta(in), in.n, in.d, in.mode);
     },
     [](I in) { return of(wide_reference::scale(words_count(in), in.n, in.d, in.model_mode)); }},
    {"total ckd_percent by value",
     [](I in) {
         return checked_as<total>([](total& r, total t, value p,
                                     intfloat_rounding m) { return ckd_percent(r, t, p, m); },
                                  ta(in), vn(in), in.mode);
     },
     [](I in) {
         // The total row for percent and this one share the reference expression; here the flag it
         // returns is kept.
         return of(
             wide_reference::scale(words_count(in), model::hundredths(in.n), 10000, in.model_mode));
     }},
    {"total ckd_percent by signed",
     [](I in) {
         return checked_as<total>([](total& r, total t, signed_value p,
                                     intfloat_rounding m) { return ckd_percent(r, t, p, m); },
                                  ta(in), sn(in), in.mode);
     },
     [](I in) {
         return of(wide_reference::scale(
             words_count(in), static_cast<int>(model::signed_amount(in.n)), 10000, in.model_mode));
     }},
    {"total ckd_quotient",
     [](I in) {
         // A quotient of two totals can need the full 64 bits, as when dividing by a count of 1,
         // so the result is a long long. The lowest count over -1 does not fit even that.
         return checked_as<long long>(
             [](long long& r, total a, total b) { return ckd_quotient(r, a, b); }, ta(in), tb(in));
     },
     [](I in) { return of(wide_reference::quotient(words_count(in), count_of(in))); }},
    {"total ckd_remainder",
     [](I in) {
         return checked_as<total>([](total& r, total a, total b) { return ckd_remainder(r, a, b); },
                                  ta(in), tb(in));
     },
     [](I in) { return of(wide_reference::remainder(words_count(in), count_of(in))); }},
    {"total ckd_to_value",
     [](I in) {
         // Moves from 64 bits to a word. The range test and the wrapped word both come from
         // value_of_count.
         return checked_as<value>([](value& r, total t) { return ckd_to_value(r, t); }, ta(in));
     },
     [](I in) { return value_of_count(words_count(in)); }},
    {"total ckd_to_signed",
     [](I in) {
         // The same narrowing into the signed range, where negative totals can fit: a count of -1
         // is flagged for a value but not here.
         return checked_as<signed_value>(
             [](signed_value& r, total t) { return ckd_to_signed(r, t); }, ta(in));
     },
     [](I in) { return signed_of_count(words_count(in)); }},

    // Scale by a rate, the rate from n and d, against exact 128-bit products.
    {"value scale by rate", [](I in) { return plain(scale(va(in), rate_of(in), in.mode).word()); },
     [](I in) { return plain(value_of_count(rate_scaled(model::hundredths(in.a), in)).result); }},
    {"value ckd_scale by rate",
     [](I in) {
         // The rate comes ready-made from rate_of, so a failure to read it back aborts there and
         // is not reported as a scaling mismatch.
         return checked_as<value>(
             [](value& r, value v, rate f, intfloat_rounding m) { return ckd_scale(r, v, f, m); },
             va(in), rate_of(in), in.mode);
     },
     [](I in) { return value_of_count(rate_scaled(model::hundredths(in.a), in)); }},
    {"signed scale by rate", [](I in) { return plain(scale(sa(in), rate_of(in), in.mode).word()); },
     [](I in) {
         // Just the word is compared, though signed_of_count computes the flag too; the checked
         // row below uses both.
         return plain(signed_of_count(rate_scaled(model::signed_amount(in.a), in)).result);
     }},
    {"signed ckd_scale by rate",
     [](I in) {
         return checked_as<signed_value>([](signed_value& r, signed_value v, rate f,
                                            intfloat_rounding m) { return ckd_scale(r, v, f, m); },
                                         sa(in), rate_of(in), in.mode);
     },
     [](I in) { return signed_of_count(rate_scaled(model::signed_amount(in.a), in)); }},
    {"total scale by rate",
     [](I in) { return plain(scale(ta(in), rate_of(in), in.mode).hundredths()); },
     [](I in) {
         // Calls rate_scale directly, since a total's scaled count can leave 64 bits and the bound
         // behind rate_scaled does not hold.
         return plain(
             wide_reference::rate_scale(words_count(in), billionths_of(in), in.model_mode).count);
     }},
    {"total ckd_scale by rate",
     [](I in) {
         return checked_as<total>(
             [](total& r, total t, rate f, intfloat_rounding m) { return ckd_scale(r, t, f, m); },
             ta(in), rate_of(in), in.mode);
     },
     [](I in) {
         // The overflow flag has to come from the 128-bit product itself: once the count has
         // wrapped to 64 bits, nothing in it shows that it did.
         return of(wide_reference::rate_scale(words_count(in), billionths_of(in), in.model_mode));
     }},

    // The ratios, made, multiplied, divided and compared, against terms
    // reduced from their exact 128-bit products.
    {"ratio made",
     [](I in) {
         // 5/7 plays the part of the filler word in the other checked rows: if the call leaves q
         // alone, its terms are what gets compared.
         ratio q(5, 7);
         const bool flag = ckd_ratio(q, words_count(in), count_of(in));
         return of(q, flag);
     },
     [](I in) { return of(terms_p(in)); }},
    {"ratio made plain", [](I in) { return of(ratio(words_count(in), count_of(in)), false); },
     [](I in) {
         // A plain form has no way to report, so the reference's terms are kept and its flag is
         // replaced by false.
         const wide_reference::Terms t = terms_p(in);
         return of_terms(t.numerator, t.denominator, false);
     }},
    {"ratio ckd_mul",
     [](I in) {
         ratio q(5, 7);
         // Both factors may be 0, either by value or because made could not build them, and those
         // cases go through the multiplication like the rest.
         const bool flag = ckd_mul(q, ratio_p(in), ratio_q(in));
         return of(q, flag);
     },
     [](I in) { return of(wide_reference::product(terms_p(in), terms_q(in))); }},
    {"ratio *", [](I in) { return of(ratio_p(in) * ratio_q(in), false); },
     [](I in) {
         // The product is reduced from exact terms, so a result whose terms do not fit has to
         // agree with the reference in what it becomes, though the plain form gives no flag.
         const wide_reference::Terms t = wide_reference::product(terms_p(in), terms_q(in));
         return of_terms(t.numerator, t.denominator, false);
     }},
    {"ratio ckd_div",
     [](I in) {
         ratio q(5, 7);
         // ratio_q is 0 when a is 0, so division by a zero ratio is among the cases here.
         const bool flag = ckd_div(q, ratio_p(in), ratio_q(in));
         return of(q, flag);
     },
     [](I in) { return of(wide_reference::quotient(terms_p(in), terms_q(in))); }},
    {"ratio ckd_inverse",
     [](I in) {
         ratio q(5, 7);
         const bool flag = ckd_inverse(q, ratio_p(in));
         return of(q, flag);
     },
     [](I in) {
         // An inverse is 1/1 divided by the ratio, so the reference needs no function of its own
         // for it, and a zero ratio follows the rule for dividing by zero.
         return of(wide_reference::quotient({1, 1, false}, terms_p(in)));
     }},
    {"rate ckd_div by an integer",
     [](I in) {
         ratio q(5, 7);
         // A rate divided by an integer is in general no whole count of billionths, so the result
         // is a ratio. The divisor is 0 when a and b both are.
         const bool flag = ckd_div(q, rate_of(in), words_count(in));
         return of(q, flag);
     },
     [](I in) { return of(wide_reference::rate_over(billionths_of(in), words_count(in))); }},
    {"rate ckd_mul",
     [](I in) {
         ratio q(5, 7);
         // The second rate comes from a and b; using rate_of twice would test nothing but squares.
         const bool flag = ckd_mul(q, rate_of(in), words_rate(in));
         return of(q, flag);
     },
     [](I in) {
         // A rate as a ratio is its count over 1000000000, reduced: 0.5 is 500000000 / 1000000000
         // = 1/2. The casts to long long keep their value because rate counts stay below 2^63.
         return of(wide_reference::product(
             wide_reference::lowest_terms(static_cast<long long>(billionths_of(in)), 1000000000),
             wide_reference::lowest_terms(static_cast<long long>(words_billionths(in)),
                                          1000000000)));
     }},
    {"ratio comparisons", [](I in) { return plain(comparisons(ratio_p(in), ratio_q(in))); },
     [](I in) { return plain(comparisons(wide_reference::order(terms_p(in), terms_q(in)))); }},

    // Scale by a ratio, against exact 128-bit products.
    {"value scale by ratio", [](I in) { return plain(scale(va(in), ratio_r(in), in.mode).word()); },
     [](I in) {
         // The scaled count may wrap at 64 bits before it is turned into a word, and the plain
         // form ignores both kinds of overflow.
         return plain(
             value_of_count(ratio_scaled(model::hundredths(in.a), terms_r(in), in).count).result);
     }},
    {"value ckd_scale by ratio",
     [](I in) {
         return checked_as<value>(
             [](value& r, value v, ratio q, intfloat_rounding m) { return ckd_scale(r, v, q, m); },
             va(in), ratio_r(in), in.mode);
     },
     [](I in) {
         // Unlike a rate, a ratio can be as large as a 64-bit integer, so the scaled count of even
         // a small amount may overflow and its flag has to be kept.
         const wide_reference::Wrapped w = ratio_scaled(model::hundredths(in.a), terms_r(in), in);
         const Outcome o = value_of_count(w.count);
         // Either overflow counts. A count that left 64 bits may wrap to a number that happens to
         // lie inside a value's range, and value_of_count alone would then pass it as exact.
         return Outcome{o.result, o.flag || w.flag};
     }},
    {"signed scale by ratio",
     [](I in) { return plain(scale(sa(in), ratio_r(in), in.mode).word()); },
     [](I in) {
         return plain(
             signed_of_count(ratio_scaled(model::signed_amount(in.a), terms_r(in), in).count)
                 .result);
     }},
    {"signed ckd_scale by ratio",
     [](I in) {
         return checked_as<signed_value>([](signed_value& r, signed_value v, ratio q,
                                            intfloat_rounding m) { return ckd_scale(r, v, q, m); },
                                         sa(in), ratio_r(in), in.mode);
     },
     [](I in) {
         // Starts from the signed reading of a, so the ratio's sign and the amount's sign can each
         // be negative.
         const wide_reference::Wrapped w =
             ratio_scaled(model::signed_amount(in.a), terms_r(in), in);
         const Outcome o = signed_of_count(w.count);
         // The flags are joined for the same reason as in the value row: the range test sees just
         // the wrapped count.
         return Outcome{o.result, o.flag || w.flag};
     }},
    {"total scale by ratio",
     [](I in) { return plain(scale(ta(in), ratio_s(in), in.mode).hundredths()); },
     [](I in) { return plain(ratio_scaled(words_count(in), terms_s(in), in).count); }},
    {"total ckd_scale by ratio",
     [](I in) {
         // A total holds the scaled count itself, so there is no second range to test and the
         // reference's flag is enough.
         return checked_as<total>(
             [](total& r, total t, ratio q, intfloat_rounding m) { return ckd_scale(r, t, q, m); },
             ta(in), ratio_s(in), in.mode);
     },
     [](I in) { return of(ratio_scaled(words_count(in), terms_s(in), in)); }},

    // The rest of a total's arithmetic, against the 128-bit model of the
    // tests: ta from a and b, tb from n and d.
    {"total negate", [](I in) { return plain((-ta(in)).hundredths()); },
     [](I in) { return plain(model::total_of(-model::wide_count{words_count(in)}).result); }},
    {"total ckd_neg",
     [](I in) {
         // The negation that does not fit is that of the lowest count: its positive twin is one
         // past the largest long long.
         return checked_as<total>([](total& r, total t) { return ckd_neg(r, t); }, ta(in));
     },
     [](I in) { return of(model::total_of(-model::wide_count{words_count(in)})); }},
    {"total ckd_abs",
     [](I in) {
         return checked_as<total>([](total& r, total t) { return ckd_abs(r, t); }, ta(in));
     },
     [](I in) {
         // Widened before the sign is changed, so that the lowest long long has a positive
         // counterpart here; negating it as a long long would be undefined.
         const model::wide_count t = words_count(in);
         // total_of brings the wide number back to a total's count and a flag, the step that
         // decides whether the absolute value fits.
         return of(model::total_of(t < 0 ? -t : t));
     }},
    {"total times long long", [](I in) { return plain((ta(in) * count_of(in)).hundredths()); },
     [](I in) { return plain(model::total_times(words_count(in), count_of(in)).result); }},
    {"total ckd_mul by unsigned long long",
     [](I in) {
         // The cast turns a negative count into a large factor, -1 into 18446744073709551615,
         // which tries the upper half of the unsigned range that a signed factor cannot reach.
         return checked_as<total>(
             [](total& r, total t, unsigned long long n) { return ckd_mul(r, t, n); }, ta(in),
             static_cast<unsigned long long>(count_of(in)));
     },
     [](I in) {
         // The reference needs the same cast. Without it the factor would widen as a negative
         // number, and the row would fail for counts below zero.
         return of(
             model::total_times(words_count(in), static_cast<unsigned long long>(count_of(in))));
     }},
    {"total ckd_mul by int",
     [](I in) {
         // A narrower factor type gets a row of its own because the call is then made with an int,
         // not with the 64-bit types of the rows above.
         return checked_as<total>([](total& r, total t, int n) { return ckd_mul(r, t, n); }, ta(in),
                                  in.n);
     },
     [](I in) { return of(model::total_times(words_count(in), in.n)); }},
    {"total ckd_div by long long",
     [](I in) {
         // Both numbers have the full 64 bits, so a zero divisor and the lowest count over -1 are
         // both possible inputs.
         return checked_as<total>([](total& r, total t, long long n) { return ckd_div(r, t, n); },
                                  ta(in), count_of(in));
     },
     [](I in) { return of(model::total_divided(words_count(in), count_of(in))); }},
    {"total by unsigned",
     [](I in) { return plain((ta(in) / static_cast<unsigned>(in.d)).hundredths()); },
     [](I in) {
         // d is read as unsigned on both sides: -1 becomes the divisor 4294967295 and must not be
         // taken for a negative one.
         return plain(model::total_divided(words_count(in), static_cast<unsigned>(in.d)).result);
     }},
    {"total mul total", [](I in) { return plain(mul(ta(in), tb(in), in.mode).hundredths()); },
     [](I in) {
         return plain(model::total_mul(words_count(in), count_of(in), in.model_mode).result);
     }},
    {"total ckd_mul total",
     [](I in) {
         // Two amounts in hundredths multiply to ten-thousandths, so the product has to be brought
         // back to hundredths, and the rounding mode matters even though no fraction was passed
         // in.
         return checked_as<total>(
             [](total& r, total a, total b, intfloat_rounding m) { return ckd_mul(r, a, b, m); },
             ta(in), tb(in), in.mode);
     },
     [](I in) { return of(model::total_mul(words_count(in), count_of(in), in.model_mode)); }},
    {"value ckd_mul total",
     [](I in) {
         return checked_as<total>(
             [](total& r, value a, total b, intfloat_rounding m) { return ckd_mul(r, a, b, m); },
             vn(in), ta(in), in.mode);
     },
     [](I in) {
         // The value comes from n, since a and b are both taken by the total, and it counts with
         // its canonical amount.
         return of(model::total_mul(canonical_count(in.n), words_count(in), in.model_mode));
     }},
    {"total ckd_mul signed",
     [](I in) {
         return checked_as<total>([](total& r, total a, signed_value b,
                                     intfloat_rounding m) { return ckd_mul(r, a, b, m); },
                                  ta(in), sn(in), in.mode);
     },
     [](I in) {
         // The signed factor is used at its amount as it stands; it is in range already and needs
         // no reduction.
         return of(model::total_mul(words_count(in), model::signed_amount(in.n), in.model_mode));
     }},
    {"total div total", [](I in) { return plain(div(ta(in), tb(in), in.mode).hundredths()); },
     [](I in) {
         return plain(model::total_div(words_count(in), count_of(in), in.model_mode).result);
     }},
    {"total ckd_div total",
     [](I in) {
         // A zero divisor is possible here, when n and d are both 0, and its result and flag are
         // compared like those of other inputs.
         return checked_as<total>(
             [](total& r, total a, total b, intfloat_rounding m) { return ckd_div(r, a, b, m); },
             ta(in), tb(in), in.mode);
     },
     [](I in) { return of(model::total_div(words_count(in), count_of(in), in.model_mode)); }},
    {"signed ckd_div total",
     [](I in) {
         // The total is the divisor here, so the reference's arguments are swapped compared with
         // the rows around it.
         return checked_as<total>([](total& r, signed_value a, total b,
                                     intfloat_rounding m) { return ckd_div(r, a, b, m); },
                                  sn(in), ta(in), in.mode);
     },
     [](I in) {
         return of(model::total_div(model::signed_amount(in.n), words_count(in), in.model_mode));
     }},
    {"total ckd_div value",
     [](I in) {
         return checked_as<total>(
             [](total& r, total a, value b, intfloat_rounding m) { return ckd_div(r, a, b, m); },
             ta(in), vn(in), in.mode);
     },
     [](I in) {
         // The divisor is the canonical count, so a word whose count is exactly 1677721600 divides
         // as zero.
         return of(model::total_div(words_count(in), canonical_count(in.n), in.model_mode));
     }},
    {"total ckd_scale by long long",
     [](I in) {
         // Three 64-bit numbers are needed and the input has four 32-bit ones, so the denominator
         // reuses n and d with the halves swapped. For n = 0 and d = 2 the numerator is 2 and the
         // denominator 2 * 4294967296 = 8589934592; where n equals d the factor is 1.
         return checked_as<total>([](total& r, total t, long long n, long long d,
                                     intfloat_rounding m) { return ckd_scale(r, t, n, d, m); },
                                  ta(in), count_of(in),
                                  count_of({0, 0, in.d, in.n, in.mode, in.model_mode}), in.mode);
     },
     [](I in) {
         // The swapped count has to be spelled the same way here as on the library side.
         return of(model::total_scale(words_count(in), count_of(in),
                                      count_of({0, 0, in.d, in.n, in.mode, in.model_mode}),
                                      in.model_mode));
     }},
    {"total ckd_quantize by total",
     [](I in) {
         // The step is a whole total, so it can be zero, negative or larger than the amount that
         // is being rounded.
         return checked_as<total>([](total& r, total t, total s,
                                     intfloat_rounding m) { return ckd_quantize(r, t, s, m); },
                                  ta(in), tb(in), in.mode);
     },
     [](I in) { return of(model::total_quantize(words_count(in), count_of(in), in.model_mode)); }},
    {"total ckd_quantize by signed",
     [](I in) {
         return checked_as<total>([](total& r, total t, signed_value s,
                                     intfloat_rounding m) { return ckd_quantize(r, t, s, m); },
                                  ta(in), sn(in), in.mode);
     },
     [](I in) {
         // The step is read as a signed amount, so a negative n reaches the function as a negative
         // step and not as a large value.
         return of(
             model::total_quantize(words_count(in), model::signed_amount(in.n), in.model_mode));
     }},
    {"total share", [](I in) { return plain(share(ta(in), count_of(in), in.b).hundredths()); },
     [](I in) { return plain(model::total_share(words_count(in), count_of(in), in.b)); }},
    {"total round", [](I in) { return plain(round(ta(in), in.mode)); },
     [](I in) { return plain(model::total_round(words_count(in), in.model_mode)); }},
    {"rate round", [](I in) { return plain(round(rate_of(in), in.mode)); },
     [](I in) {
         // A rate rounded to a whole number is its count scaled by 1 / 1000000000: 2500000000 is
         // 2.5, which the mode takes to 2 or 3.
         return plain(model::total_scale(static_cast<long long>(billionths_of(in)), 1, 1000000000,
                                         in.model_mode)
                          .result);
     }},
    {"value and signed round",
     [](I in) { return plain(round(va(in), in.mode) * 3 + round(sa(in), in.mode)); },
     [](I in) {
         // Two results are packed into one number. The weight 3 keeps errors of one unit from
         // cancelling: one too many in the first and one too few in the second still changes the
         // sum by 3 - 1 = 2.
         return plain(model::total_round(model::hundredths(in.a), in.model_mode) * 3 +
                      model::total_round(model::signed_amount(in.a), in.model_mode));
     }},
};

// Taken from the table itself, so a new row is reachable without a second number to update.
constexpr std::size_t operation_count = std::size(operations);

// Reads up to four bytes from position at, lowest first, whatever the length of the input. The
// column reader uses it as well, for a last word that the input cuts short.
int argument(const std::uint8_t* data, std::size_t size, std::size_t at) {
    std::uint32_t bits = 0;
    // The test on size stops the read at the end of the input and leaves the remaining bits zero.
    // With size 4 and at 2 just two bytes are read: 01 02 gives 0x0201 = 513.
    for (std::size_t i = 0; i < 4 && at + i < size; ++i) {
        // The byte is widened to uint32_t before the shift; as an int, 255 << 24 would overflow.
        bits |= static_cast<std::uint32_t>(data[at + i]) << (8 * i);
    }
    int word = 0;
    std::memcpy(&word, &bits, sizeof word);
    return word;
}

Inputs inputs_of(const std::uint8_t* data, std::size_t size) {
    // A one-byte input has no mode byte and gets mode 0, in line with the zeros that argument
    // supplies for missing bytes.
    const int mode_byte = size > 1 ? data[1] : 0;
    const auto mode = static_cast<intfloat_rounding>(mode_byte);
    // The arguments sit at offsets 2, 6, 10 and 14 and end at byte 18, the length that
    // LLVMFuzzerTestOneInput compares with. The last test relies on ceiling being the highest
    // named mode: a mode added after it would be treated as unnamed.
    return {
        argument(data, size, 2),
        argument(data, size, 6),
        argument(data, size, 10),
        argument(data, size, 14),
        mode,
        mode_byte <= static_cast<int>(intfloat_rounding::ceiling) ? mode : intfloat_rounding::down};
}

// Stops the fuzzer on a column function that disagrees with the loop of the
// scalar operation.
void column_differs(const char* name, intfloat::columns::path p, std::size_t n) {
    (void)std::fprintf(stderr, "columns::%s on path %d over %zu words differs from the scalar\n",
                       name, static_cast<int>(p), n);
    // The abort leaves the selected path in place, which does no harm since the process ends here.
    std::abort();
}

template <typename T>
bool same_words(const std::vector<T>& a, const std::vector<T>& b) {
    // Walks the length of a, so b must be at least as long; the callers give both vectors the size
    // of the column.
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compares the raw words and not the amounts through operator==, so the column has to
        // produce the same encoding as the scalar form.
        if (a[i].word() != b[i].word()) {
            return false;
        }
    }
    return true;
}

// Each unary column function of T against its scalar twin, in place too.
template <typename T>
void check_columns_of(const std::vector<int>& words, const Inputs& in, intfloat::columns::path p) {
    namespace columns = intfloat::columns;
    // Not zero when called from the fuzzer: more than 18 bytes give at least five words, the fifth
    // perhaps from a single byte.
    const std::size_t n = words.size();
    std::vector<T> a(n);
    std::vector<T> b(n);
    for (std::size_t i = 0; i < n; ++i) {
        a[i] = T::from_word(words[i]);
        // The second operand is the same column read backwards, which gives varied pairs at no
        // cost in input; with an odd n the middle word meets itself.
        b[i] = T::from_word(words[n - 1 - i]);
    }
    // column runs the whole column and returns its joined flag; twin does one element and returns
    // that element's flag. Both capture by reference, which is sound because unary calls them
    // before it returns.
    const auto unary = [&](const char* name, auto column, auto twin) {
        std::vector<T> want(n);
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            // |= evaluates the twin for each element. A short-circuiting || would stop calling it
            // after the first flag and leave the rest of want unfilled.
            any |= twin(want[i], a[i]);
        }
        std::vector<T> got(n);
        // A copy for the run in place, so that a stays intact for the checks that follow.
        std::vector<T> same = a;
        // The order of the operands matters: || goes left to right, so the column call has filled
        // its output before same_words reads it. The joined flag must equal the scalar flags ORed
        // together, not merely be set when one of them is.
        if (column(a.data(), got.data()) != any || !same_words(got, want) ||
            column(same.data(), same.data()) != any || !same_words(same, want)) {
            column_differs(name, p, n);
        }
    };
    // The same check for two input columns, here with a separate output column.
    const auto binary = [&](const char* name, auto column, auto twin) {
        std::vector<T> want(n);
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            any |= twin(want[i], a[i], b[i]);
        }
        std::vector<T> got(n);
        // As in unary, the call comes first in the condition because it writes the words compared
        // after it.
        if (column(a.data(), b.data(), got.data()) != any || !same_words(got, want)) {
            column_differs(name, p, n);
        }
    };
    const rate r = rate_of(in);
    // The column quantize takes a step of the column's own type, so for signed columns b may give
    // a negative step.
    const T step = T::from_word(in.b);
    // The scalar quantize takes a value step: a value's own, a signed
    // step's amount where it is above 0.00.
    value twin_step = value::from_word(in.b);
    if constexpr (std::is_same_v<T, signed_value>) {
        // A step of zero or less becomes value{}, so that a negative count never goes through
        // from_hundredths, where it could turn into an ordinary positive step. A step of 0.05
        // passes through as the count 5.
        twin_step = step.hundredths() > 0 ? value::from_hundredths(step.hundredths()) : value{};
    }
    // n and d are the plain integers of the input, shared by the whole column; a zero d therefore
    // concerns all of its elements at once.
    unary(
        "scale", [&](const T* x, T* out) { return columns::scale(x, n, out, in.n, in.d, in.mode); },
        [&](T& result, T x) { return ckd_scale(result, x, in.n, in.d, in.mode); });
    unary(
        "scale by rate", [&](const T* x, T* out) { return columns::scale(x, n, out, r, in.mode); },
        [&](T& result, T x) { return ckd_scale(result, x, r, in.mode); });
    // Made from a and n, which also feed the scalar rows; a is the column's first word too, since
    // the column starts at byte 2.
    const ratio q = ratio_q(in);
    unary(
        "scale by ratio", [&](const T* x, T* out) { return columns::scale(x, n, out, q, in.mode); },
        [&](T& result, T x) { return ckd_scale(result, x, q, in.mode); });
    // The two sides take different steps on purpose: the column gets step in its own type, the
    // scalar form the value derived from it above.
    unary(
        "quantize", [&](const T* x, T* out) { return columns::quantize(x, n, out, step, in.mode); },
        [&](T& result, T x) { return ckd_quantize(result, x, twin_step, in.mode); });
    // Pairs the column with its reverse, so a lane that is swapped or shifted on a vector path
    // gives products in the wrong places.
    binary(
        "mul", [&](const T* x, const T* y, T* out) { return columns::mul(x, y, n, out, in.mode); },
        [&](T& result, T x, T y) { return ckd_mul(result, x, y, in.mode); });
    binary(
        "add", [&](const T* x, const T* y, T* out) { return columns::add(x, y, n, out); },
        [&](T& result, T x, T y) { return ckd_add(result, x, y); });
    // Subtraction shows a mix-up of the two inputs, which the sums and products above would hide.
    binary(
        "sub", [&](const T* x, const T* y, T* out) { return columns::sub(x, y, n, out); },
        [&](T& result, T x, T y) { return ckd_sub(result, x, y); });
    total sum;
    std::vector<long long> counts(n);
    std::vector<long long> got_counts(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The expected sum comes from the scalar total += T, which the table's own rows compare
        // with the 128-bit reference for single operands.
        sum += a[i];
        counts[i] = a[i].hundredths();
    }
    // Here a true return of to_hundredths is itself a failure, since the count of a word fits a
    // long long and there is nothing to flag.
    if (columns::sum(a.data(), n) != sum ||
        columns::to_hundredths(a.data(), n, got_counts.data()) || got_counts != counts) {
        column_differs("sum or to_hundredths", p, n);
    }
    // The words as counts of hundredths, spread over the whole long long.
    std::vector<long long> wide(n);
    std::vector<T> want(n);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        // Elements 0, 3, 6 and so on keep the word as the count; the others are multiplied by n,
        // which can carry them far outside both types' ranges. The product of two 32-bit integers
        // is at most 2^62 in magnitude, so it fits.
        wide[i] = static_cast<long long>(words[i]) * (i % 3 == 0 ? 1 : in.n);
        want[i] = T::from_hundredths(wide[i]);
        // The scalar from_hundredths returns a word and no flag, so the expected flag is worked
        // out apart from it, with the range test that belongs to T.
        any |= std::is_same_v<T, value> ? !intfloat_detail::is_exact_count(wide[i])
                                        : !intfloat::detail::is_signed_amount(wide[i]);
    }
    std::vector<T> got(n);
    // The one column function here whose input and output elements have different sizes, 64 bits
    // in and 32 out, so it does not go through unary.
    if (columns::from_hundredths(wide.data(), n, got.data()) != any || !same_words(got, want)) {
        column_differs("from_hundredths", p, n);
    }
}

void check_columns(const std::uint8_t* data, std::size_t size, const Inputs& in) {
    namespace columns = intfloat::columns;
    std::vector<int> words;
    // Steps four bytes at a time from byte 2, so the first four words are a, b, n and d again. A
    // cut-off last word is filled up with zeros by argument, and bytes beyond the hundredth word
    // are ignored.
    for (std::size_t at = 2; at < size && words.size() < 100; at += 4) {
        words.push_back(argument(data, size, at));
    }
    // One path a run, by the length: the three take turns.
    constexpr columns::path paths[] = {columns::path::scalar, columns::path::portable,
                                       columns::path::avx2};
    // Lengths divisible by three take the scalar path: 19 bytes select portable, 20 avx2 and 21
    // scalar. The choice depends on the input alone, so a saved input runs on the same path again.
    const columns::path p = paths[size % std::size(paths)];
    // A false return means that the path cannot be used, and the column checks are then skipped
    // for this input. When it is true the choice stays in force after this function, hence the
    // reset at the end of the block.
    if (columns::use_path(p)) {
        // The same words are checked under both readings, so one input covers the unsigned and the
        // signed columns.
        check_columns_of<value>(words, in, p);
        check_columns_of<signed_value>(words, in, p);
        // The automatic path is always there.
        static_cast<void>(columns::use_path(columns::path::automatic));
    }
}

}  // namespace

// The entry point that libFuzzer calls by this unmangled name, hence the extern "C". The bytes
// belong to the fuzzer and are valid during the call alone; nothing here keeps a pointer to them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no operation to choose, and data[0] below must not be read.
    if (size == 0) {
        return 0;
    }
    // The modulo lets each byte value select a row: values past the end of the table start again
    // from the first one.
    const Operation& operation = operations[data[0] % operation_count];
    const Inputs in = inputs_of(data, size);
    // Both sides get the same decoded Inputs by const reference, so neither can change what the
    // other sees.
    const Outcome got = operation.library(in);
    const Outcome want = operation.model(in);
    // Result and flag are both compared, so a checked form that overflows has to store the
    // expected wrapped result as well as report the overflow.
    if (got.result != want.result || got.flag != want.flag) {
        (void)std::fprintf(stderr,
                           "%s(a %d, b %d, n %d, d %d, mode %d) gave %lld flag %d, "
                           "the model %lld flag %d\n",
                           operation.name, in.a, in.b, in.n, in.d, static_cast<int>(in.mode),
                           got.result, static_cast<int>(got.flag), want.result,
                           static_cast<int>(want.flag));
        std::abort();
    }
    // 18 is the two leading bytes plus four arguments of four bytes. The scalar operation has been
    // checked by now, so the columns add to that check and do not replace it.
    if (size > 18) {
        check_columns(data, size, in);
    }
    // libFuzzer expects 0 from a run that completed; a mismatch does not get here, as it aborts
    // above.
    return 0;
}
