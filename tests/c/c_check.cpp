// SPDX-License-Identifier: BSL-1.0
#include "c_check.h"

#include <intfloat.h>
#include <intfloat/rate.h>
#include <intfloat/signed.h>
#include <intfloat/total.h>
#include <intfloat/value.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace c_check {
namespace {

using intfloat::rate;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;

// The accessors here turn a raw 64-bit argument into the type the C++ function takes, and the one
// an entry picks also says in which unit in[k] is read. This one narrows to int, so it suits just
// those arguments whose C parameter is an int; a wider count must be read from in[k] directly.
int i(const c_call& c, int k) noexcept { return static_cast<int>(c.in[k]); }
// The number is cast without a range check, so the C side's mode numbers have to equal the
// enumerators' values. The "constant" form below compares them one by one.
intfloat_rounding m(const c_call& c, int k) noexcept {
    return static_cast<intfloat_rounding>(c.in[k]);
}
// value and signed_value travel as their word, the encoded form, and not as a count of hundredths.
// Reading a word with t(), or a count with v(), would hand the C++ function another number than
// the C form had.
value v(const c_call& c, int k) noexcept { return value::from_word(i(c, k)); }
signed_value s(const c_call& c, int k) noexcept { return signed_value::from_word(i(c, k)); }
// A total travels as its hundredths in the full 64 bits, with no cast: in[k] = 150 is 1.50.
total t(const c_call& c, int k) noexcept { return total::from_hundredths(c.in[k]); }
// Whether in[k] is a count of billionths that a rate holds: any other is no
// rate, which the C forms scale to 0.
bool is_rate(const c_call& c, int k) noexcept {
    // Both ends count as rates, 0 and rate_max_billionths itself. The sign is tested before the
    // cast, since -1 as an unsigned 64-bit number is 18446744073709551615.
    return c.in[k] >= 0 &&
           static_cast<std::uint64_t>(c.in[k]) <= intfloat::detail::rate_max_billionths;
}
// Precondition: is_rate(c, k). The cast would turn a negative count into a huge one, so the rate
// forms test first, and ?: or || then keeps this from being called at all.
rate r(const c_call& c, int k) noexcept {
    return intfloat::detail::rate_maker::make(static_cast<std::uint64_t>(c.in[k]));
}

// The C forms' error codes.
constexpr int error_of(std::errc ec) noexcept {
    // Success is 0 and invalid_argument 1; result_out_of_range gives 2, and so would any further
    // code. The "constant" form checks these three numbers against the C header's, so a change
    // here shows up there too.
    return ec == std::errc{} ? 0 : ec == std::errc::invalid_argument ? 1 : 2;
}

// A checked call: out[0] what it stored, out[1] what it returned.
template <typename Result, typename Call>
void checked(c_call& e, Result stored, Call call) noexcept {
    // The call has to come before stored is read, as it takes stored by reference and writes the
    // result there. The bool becomes 1 or 0. If the function stored nothing, out[0] would stay at
    // the marker, 0x5A5A5A5A or 1515870810.
    e.out[1] = call(stored);
    e.out[0] = stored;
}
template <typename Call>
void checked_signed(c_call& e, Call call) noexcept {
    // The same steps as checked(), but the marker goes in and the result comes out as a word, so
    // that out[0] has the unit the C side reports for a signed result.
    signed_value stored = signed_value::from_word(C_CALLS_UNTOUCHED);
    e.out[1] = call(stored);
    e.out[0] = stored.word();
}
template <typename Call>
void checked_total(c_call& e, Call call) noexcept {
    // Here the marker is a count of hundredths, so an untouched total reads 1515870810 again,
    // which is 15158708.10 as a number.
    total stored = total::from_hundredths(C_CALLS_UNTOUCHED);
    e.out[1] = call(stored);
    e.out[0] = stored.hundredths();
}

// to_chars into the first in[1] chars of a buffer of '#', as the C side.
template <typename Write>
void written(c_call& e, Write write) noexcept {
    // e is a copy of the C call, so its text already holds what the C form wrote. Filling the
    // whole buffer first wipes that out; otherwise a char that the C++ function failed to write
    // would be compared with itself and pass.
    std::memset(e.text, '#', sizeof e.text);
    // in[1] is the buffer size offered to the function and must lie in 0 to C_CALLS_TEXT_MAX, or
    // last would point outside e.text. Sizes too small for the text are how the failure path is
    // reached.
    char* const last = e.text + e.in[1];
    const std::to_chars_result r = write(e.text, last);
    // On success r.ptr is one past the last char written, so the difference is the length; on an
    // error it is dropped for -1, the C side's mark for NULL.
    e.out[2] = r.ec == std::errc{} ? r.ptr - e.text : -1;
    // The length is the buffer size and not the number of chars written, so the unused tail is
    // compared as well. With in[1] = 10 and a text of 4 chars, out[2] is 4 and the 6 '#' after it
    // must still be there on both sides.
    e.text_length = static_cast<int>(e.in[1]);
}

// from_chars of the text, as the C side.
template <typename T, typename Read, typename Count>
void read(c_call& e, T parsed, Read read_text, Count count) noexcept {
    // parsed arrives holding the marker and is passed by reference, so on an error out[0] shows
    // whether the function left it alone. The text is read by its length and needs no terminating
    // zero. Neither text nor text_length is changed, so both still equal the C call's afterwards.
    const std::from_chars_result r = read_text(e.text, e.text + e.text_length, parsed);
    e.out[0] = count(parsed);
    e.out[1] = error_of(r.ec);
    // The stop position is an offset from the start of the text, because the C side's pointers
    // mean nothing in this process. It is set on errors too, so where a failed parse stopped is
    // compared as well.
    e.out[2] = r.ptr - e.text;
}

using form = void (*)(c_call&);

// One row of the table: the name to look up and the function that recomputes the outputs. The
// latter is a plain function pointer, so the lambda in a row must capture nothing and gets all it
// needs from e. Names have to be unique, as the lookup stops at the first match.
struct named_form {
    const char* name;
    form expected;
};

// Each sets the outputs of e, a copy of the C call, to the C++ function's.
constexpr named_form forms[] = {
    // The C header's constants, by index: the modes, the error codes and
    // the text lengths.
    {"constant",
     [](c_call& e) {
         // The order is the contract: in[0] is the index, so the C side must list its constants in
         // this same order, and a new one has to be added at the same place in both. Indexes 0 to
         // 6 are the modes, 7 to 9 the error codes and 10 to 12 the text lengths; in[0] = 8, for
         // example, gives 1, the code of invalid_argument.
         constexpr long long constants[] = {static_cast<int>(intfloat_rounding::down),
                                            static_cast<int>(intfloat_rounding::up),
                                            static_cast<int>(intfloat_rounding::half_up),
                                            static_cast<int>(intfloat_rounding::half_down),
                                            static_cast<int>(intfloat_rounding::half_even),
                                            static_cast<int>(intfloat_rounding::floor),
                                            static_cast<int>(intfloat_rounding::ceiling),
                                            error_of(std::errc{}),
                                            error_of(std::errc::invalid_argument),
                                            error_of(std::errc::result_out_of_range),
                                            intfloat_max_chars,
                                            intfloat::total_max_chars,
                                            intfloat::rate_max_chars};
         // Nothing bounds the index, so in[0] must be 0 to 12. out[1] and out[2] are not set: as
         // in every entry, an output left alone keeps the C call's own value and so compares
         // equal. An entry must therefore set each output that is to be checked.
         e.out[0] = constants[e.in[0]];
     }},
    {"set", [](c_call& e) { e.out[0] = intfloat_set(i(e, 0)); }},
    {"div", [](c_call& e) { e.out[0] = intfloat_div(i(e, 0), i(e, 1)); }},
    {"mul", [](c_call& e) { e.out[0] = intfloat_mul(i(e, 0), i(e, 1)); }},
    {"inc", [](c_call& e) { e.out[0] = intfloat_inc(i(e, 0), i(e, 1)); }},
    {"dec", [](c_call& e) { e.out[0] = intfloat_dec(i(e, 0), i(e, 1)); }},
    {"rnd", [](c_call& e) { e.out[0] = intfloat_rnd(i(e, 0)); }},
    {"add", [](c_call& e) { e.out[0] = intfloat_add(i(e, 0), i(e, 1)); }},
    {"sub", [](c_call& e) { e.out[0] = intfloat_sub(i(e, 0), i(e, 1)); }},
    {"cmp", [](c_call& e) { e.out[0] = intfloat_cmp(i(e, 0), i(e, 1)); }},
    {"hundredths", [](c_call& e) { e.out[0] = intfloat_hundredths(i(e, 0)); }},
    {"from_hundredths", [](c_call& e) { e.out[0] = intfloat_from_hundredths(e.in[0]); }},
    {"mulv", [](c_call& e) { e.out[0] = intfloat_mulv(i(e, 0), i(e, 1), m(e, 2)); }},
    {"divv", [](c_call& e) { e.out[0] = intfloat_divv(i(e, 0), i(e, 1), m(e, 2)); }},
    {"scale", [](c_call& e) { e.out[0] = intfloat_scale(i(e, 0), i(e, 1), i(e, 2), m(e, 3)); }},
    {"quantize", [](c_call& e) { e.out[0] = intfloat_quantize(i(e, 0), i(e, 1), m(e, 2)); }},
    {"share", [](c_call& e) { e.out[0] = intfloat_share(i(e, 0), i(e, 1), i(e, 2)); }},
    {"percent", [](c_call& e) { e.out[0] = intfloat_percent(i(e, 0), i(e, 1), m(e, 2)); }},
    {"quotient", [](c_call& e) { e.out[0] = intfloat_quotient(i(e, 0), i(e, 1)); }},
    {"remainder", [](c_call& e) { e.out[0] = intfloat_remainder(i(e, 0), i(e, 1)); }},
    {"round_mode", [](c_call& e) { e.out[0] = round(v(e, 0), m(e, 1)); }},
    {"ckd_set",
     [](c_call& e) {
         // The braces in int{...} refuse a narrowing conversion, so a marker that does not fit an
         // int fails to compile. The inner lambda may capture e by reference, since it runs before
         // checked() returns and reads only e.in, while checked() writes only e.out.
         checked(e, int{C_CALLS_UNTOUCHED}, [&e](int& r) { return intfloat_ckd_set(r, i(e, 0)); });
     }},
    {"ckd_inc",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_inc(r, i(e, 0), i(e, 1)); });
     }},
    {"ckd_dec",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_dec(r, i(e, 0), i(e, 1)); });
     }},
    {"ckd_add",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_add(r, i(e, 0), i(e, 1)); });
     }},
    {"ckd_sub",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_sub(r, i(e, 0), i(e, 1)); });
     }},
    {"ckd_mul",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_mul(r, i(e, 0), i(e, 1)); });
     }},
    {"ckd_div",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_div(r, i(e, 0), i(e, 1)); });
     }},
    {"ckd_mulv",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_mulv(r, i(e, 0), i(e, 1), m(e, 2)); });
     }},
    {"ckd_divv",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_divv(r, i(e, 0), i(e, 1), m(e, 2)); });
     }},
    {"ckd_scale",
     [](c_call& e) {
         // With three numbers before it, the mode is in[3] here and not in[2]. The positions
         // follow the order of the C form's arguments.
         checked(e, int{C_CALLS_UNTOUCHED}, [&e](int& r) {
             return intfloat_ckd_scale(r, i(e, 0), i(e, 1), i(e, 2), m(e, 3));
         });
     }},
    {"ckd_quantize",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_quantize(r, i(e, 0), i(e, 1), m(e, 2)); });
     }},
    {"ckd_percent",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_percent(r, i(e, 0), i(e, 1), m(e, 2)); });
     }},
    {"ckd_quotient",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_quotient(r, i(e, 0), i(e, 1)); });
     }},
    {"ckd_remainder",
     [](c_call& e) {
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return intfloat_ckd_remainder(r, i(e, 0), i(e, 1)); });
     }},
    {"to_chars",
     [](c_call& e) {
         // f and l are the bounds that written() passes in, so the function writes into e.text
         // itself. in[0] is the number to write, and in[1] is left to written() as the buffer
         // size.
         written(e, [&e](char* f, char* l) { return intfloat_to_chars(f, l, i(e, 0)); });
     }},
    {"from_chars",
     [](c_call& e) {
         // The last lambda turns the parsed result into the number for out[0]. For an int it is
         // the identity; the class types below give their word, hundredths or billionths.
         read(
             e, int{C_CALLS_UNTOUCHED},
             [](const char* f, const char* l, int& w) { return intfloat_from_chars(f, l, w); },
             [](int w) { return w; });
     }},

    {"signed_from_hundredths",
     [](c_call& e) { e.out[0] = signed_value::from_hundredths(e.in[0]).word(); }},
    {"signed_from_whole", [](c_call& e) { e.out[0] = signed_value::from_whole(i(e, 0)).word(); }},
    {"signed_hundredths", [](c_call& e) { e.out[0] = s(e, 0).hundredths(); }},
    {"signed_add", [](c_call& e) { e.out[0] = (s(e, 0) + s(e, 1)).word(); }},
    {"signed_sub", [](c_call& e) { e.out[0] = (s(e, 0) - s(e, 1)).word(); }},
    {"signed_neg", [](c_call& e) { e.out[0] = (-s(e, 0)).word(); }},
    {"signed_mul", [](c_call& e) { e.out[0] = (s(e, 0) * i(e, 1)).word(); }},
    {"signed_div", [](c_call& e) { e.out[0] = (s(e, 0) / i(e, 1)).word(); }},
    {"signed_cmp", [](c_call& e) { e.out[0] = cmp(s(e, 0), s(e, 1)); }},
    {"signed_round", [](c_call& e) { e.out[0] = round(s(e, 0)); }},
    {"signed_abs", [](c_call& e) { e.out[0] = abs(s(e, 0)).word(); }},
    {"signed_round_mode", [](c_call& e) { e.out[0] = round(s(e, 0), m(e, 1)); }},
    {"signed_mulv", [](c_call& e) { e.out[0] = mul(s(e, 0), s(e, 1), m(e, 2)).word(); }},
    {"signed_divv", [](c_call& e) { e.out[0] = div(s(e, 0), s(e, 1), m(e, 2)).word(); }},
    {"signed_scale",
     [](c_call& e) { e.out[0] = scale(s(e, 0), i(e, 1), i(e, 2), m(e, 3)).word(); }},
    {"signed_quantize", [](c_call& e) { e.out[0] = quantize(s(e, 0), v(e, 1), m(e, 2)).word(); }},
    {"signed_share", [](c_call& e) { e.out[0] = share(s(e, 0), i(e, 1), i(e, 2)).word(); }},
    {"signed_percent", [](c_call& e) { e.out[0] = percent(s(e, 0), s(e, 1), m(e, 2)).word(); }},
    {"signed_quotient", [](c_call& e) { e.out[0] = quotient(s(e, 0), s(e, 1)); }},
    {"signed_remainder", [](c_call& e) { e.out[0] = remainder(s(e, 0), s(e, 1)).word(); }},
    {"signed_ckd_from_whole",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_from_whole(r, i(e, 0)); });
     }},
    {"signed_ckd_add",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_add(r, s(e, 0), s(e, 1)); });
     }},
    {"signed_ckd_sub",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_sub(r, s(e, 0), s(e, 1)); });
     }},
    {"signed_ckd_neg",
     [](c_call& e) { checked_signed(e, [&e](signed_value& r) { return ckd_neg(r, s(e, 0)); }); }},
    {"signed_ckd_mul",
     [](c_call& e) {
         // The accessors choose the overload: i() for the second operand calls ckd_mul with a
         // plain int factor, while s() and a mode, as in signed_ckd_mulv, call the one that
         // multiplies two signed values. Swapping an accessor may still compile and check another
         // function.
         checked_signed(e, [&e](signed_value& r) { return ckd_mul(r, s(e, 0), i(e, 1)); });
     }},
    {"signed_ckd_div",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_div(r, s(e, 0), i(e, 1)); });
     }},
    {"signed_ckd_mulv",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_mul(r, s(e, 0), s(e, 1), m(e, 2)); });
     }},
    {"signed_ckd_divv",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_div(r, s(e, 0), s(e, 1), m(e, 2)); });
     }},
    {"signed_ckd_scale",
     [](c_call& e) {
         checked_signed(
             e, [&e](signed_value& r) { return ckd_scale(r, s(e, 0), i(e, 1), i(e, 2), m(e, 3)); });
     }},
    {"signed_ckd_quantize",
     [](c_call& e) {
         checked_signed(
             e, [&e](signed_value& r) { return ckd_quantize(r, s(e, 0), v(e, 1), m(e, 2)); });
     }},
    {"signed_ckd_percent",
     [](c_call& e) {
         checked_signed(
             e, [&e](signed_value& r) { return ckd_percent(r, s(e, 0), s(e, 1), m(e, 2)); });
     }},
    {"signed_ckd_quotient",
     [](c_call& e) {
         // A quotient of two signed values is a plain int and not a signed_value, so this takes
         // checked() where the entries around it take checked_signed().
         checked(e, int{C_CALLS_UNTOUCHED},
                 [&e](int& r) { return ckd_quotient(r, s(e, 0), s(e, 1)); });
     }},
    {"signed_ckd_remainder",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_remainder(r, s(e, 0), s(e, 1)); });
     }},
    {"signed_ckd_from_value",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_to_signed(r, v(e, 0)); });
     }},
    {"signed_ckd_to_value",
     [](c_call& e) {
         // The result is a value, for which there is no helper, so the steps are written out:
         // marker in as a word, the call, then the word out. The order matters as it does in
         // checked().
         value stored = value::from_word(C_CALLS_UNTOUCHED);
         e.out[1] = ckd_to_unsigned(stored, s(e, 0));
         e.out[0] = stored.word();
     }},
    {"signed_to_chars",
     [](c_call& e) { written(e, [&e](char* f, char* l) { return to_chars(f, l, s(e, 0)); }); }},
    {"signed_from_chars",
     [](c_call& e) {
         read(
             e, signed_value::from_word(C_CALLS_UNTOUCHED),
             [](const char* f, const char* l, signed_value& p) { return from_chars(f, l, p); },
             [](signed_value p) { return p.word(); });
     }},

    {"total_from_value", [](c_call& e) { e.out[0] = total::from_value(v(e, 0)).hundredths(); }},
    {"total_from_signed", [](c_call& e) { e.out[0] = total::from_signed(s(e, 0)).hundredths(); }},
    {"total_add", [](c_call& e) { e.out[0] = (t(e, 0) + t(e, 1)).hundredths(); }},
    {"total_sub", [](c_call& e) { e.out[0] = (t(e, 0) - t(e, 1)).hundredths(); }},
    {"total_add_value", [](c_call& e) { e.out[0] = (t(e, 0) + v(e, 1)).hundredths(); }},
    {"total_sub_value", [](c_call& e) { e.out[0] = (t(e, 0) - v(e, 1)).hundredths(); }},
    {"total_add_signed", [](c_call& e) { e.out[0] = (t(e, 0) + s(e, 1)).hundredths(); }},
    {"total_sub_signed", [](c_call& e) { e.out[0] = (t(e, 0) - s(e, 1)).hundredths(); }},
    {"total_neg", [](c_call& e) { e.out[0] = (-t(e, 0)).hundredths(); }},
    {"total_abs", [](c_call& e) { e.out[0] = abs(t(e, 0)).hundredths(); }},
    {"total_mul", [](c_call& e) { e.out[0] = (t(e, 0) * e.in[1]).hundredths(); }},
    {"total_div", [](c_call& e) { e.out[0] = (t(e, 0) / e.in[1]).hundredths(); }},
    {"total_cmp", [](c_call& e) { e.out[0] = cmp(t(e, 0), t(e, 1)); }},
    {"total_round_mode", [](c_call& e) { e.out[0] = round(t(e, 0), m(e, 1)); }},
    {"total_scale",
     [](c_call& e) { e.out[0] = scale(t(e, 0), e.in[1], e.in[2], m(e, 3)).hundredths(); }},
    {"total_mulv", [](c_call& e) { e.out[0] = mul(t(e, 0), t(e, 1), m(e, 2)).hundredths(); }},
    {"total_mulv_value",
     [](c_call& e) { e.out[0] = mul(t(e, 0), v(e, 1), m(e, 2)).hundredths(); }},
    {"total_mulv_signed",
     [](c_call& e) { e.out[0] = mul(t(e, 0), s(e, 1), m(e, 2)).hundredths(); }},
    {"total_value_mulv",
     [](c_call& e) { e.out[0] = mul(v(e, 0), t(e, 1), m(e, 2)).hundredths(); }},
    {"total_signed_mulv",
     [](c_call& e) { e.out[0] = mul(s(e, 0), t(e, 1), m(e, 2)).hundredths(); }},
    {"total_divv", [](c_call& e) { e.out[0] = div(t(e, 0), t(e, 1), m(e, 2)).hundredths(); }},
    {"total_divv_value",
     [](c_call& e) { e.out[0] = div(t(e, 0), v(e, 1), m(e, 2)).hundredths(); }},
    {"total_divv_signed",
     [](c_call& e) { e.out[0] = div(t(e, 0), s(e, 1), m(e, 2)).hundredths(); }},
    {"total_value_divv",
     [](c_call& e) { e.out[0] = div(v(e, 0), t(e, 1), m(e, 2)).hundredths(); }},
    {"total_signed_divv",
     [](c_call& e) { e.out[0] = div(s(e, 0), t(e, 1), m(e, 2)).hundredths(); }},
    {"total_quantize",
     [](c_call& e) { e.out[0] = quantize(t(e, 0), t(e, 1), m(e, 2)).hundredths(); }},
    {"total_quantize_value",
     [](c_call& e) { e.out[0] = quantize(t(e, 0), v(e, 1), m(e, 2)).hundredths(); }},
    {"total_quantize_signed",
     [](c_call& e) { e.out[0] = quantize(t(e, 0), s(e, 1), m(e, 2)).hundredths(); }},
    {"total_share", [](c_call& e) { e.out[0] = share(t(e, 0), e.in[1], e.in[2]).hundredths(); }},
    {"total_percent",
     [](c_call& e) { e.out[0] = percent(t(e, 0), s(e, 1), m(e, 2)).hundredths(); }},
    {"total_quotient", [](c_call& e) { e.out[0] = quotient(t(e, 0), t(e, 1)); }},
    {"total_remainder", [](c_call& e) { e.out[0] = remainder(t(e, 0), t(e, 1)).hundredths(); }},
    {"total_ckd_add",
     [](c_call& e) { checked_total(e, [&e](total& r) { return ckd_add(r, t(e, 0), t(e, 1)); }); }},
    {"total_ckd_sub",
     [](c_call& e) { checked_total(e, [&e](total& r) { return ckd_sub(r, t(e, 0), t(e, 1)); }); }},
    {"total_ckd_neg",
     [](c_call& e) { checked_total(e, [&e](total& r) { return ckd_neg(r, t(e, 0)); }); }},
    {"total_ckd_abs",
     [](c_call& e) { checked_total(e, [&e](total& r) { return ckd_abs(r, t(e, 0)); }); }},
    {"total_ckd_mul",
     [](c_call& e) { checked_total(e, [&e](total& r) { return ckd_mul(r, t(e, 0), e.in[1]); }); }},
    {"total_ckd_div",
     [](c_call& e) { checked_total(e, [&e](total& r) { return ckd_div(r, t(e, 0), e.in[1]); }); }},
    {"total_ckd_scale",
     [](c_call& e) {
         // The factors go in as full 64-bit numbers. Read through i() they would lose their upper
         // half: with a 32-bit int, 4294967296 would become 0, and the two sides would scale by
         // different numbers.
         checked_total(
             e, [&e](total& r) { return ckd_scale(r, t(e, 0), e.in[1], e.in[2], m(e, 3)); });
     }},
    {"total_ckd_mulv",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_mul(r, t(e, 0), t(e, 1), m(e, 2)); });
     }},
    {"total_ckd_mulv_value",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_mul(r, t(e, 0), v(e, 1), m(e, 2)); });
     }},
    {"total_ckd_mulv_signed",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_mul(r, t(e, 0), s(e, 1), m(e, 2)); });
     }},
    {"total_ckd_value_mulv",
     [](c_call& e) {
         // The operand types follow the form's name: in[0] is the word of a value and in[1] the
         // hundredths of a total, the reverse of total_ckd_mulv_value.
         checked_total(e, [&e](total& r) { return ckd_mul(r, v(e, 0), t(e, 1), m(e, 2)); });
     }},
    {"total_ckd_signed_mulv",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_mul(r, s(e, 0), t(e, 1), m(e, 2)); });
     }},
    {"total_ckd_divv",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_div(r, t(e, 0), t(e, 1), m(e, 2)); });
     }},
    {"total_ckd_divv_value",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_div(r, t(e, 0), v(e, 1), m(e, 2)); });
     }},
    {"total_ckd_divv_signed",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_div(r, t(e, 0), s(e, 1), m(e, 2)); });
     }},
    {"total_ckd_value_divv",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_div(r, v(e, 0), t(e, 1), m(e, 2)); });
     }},
    {"total_ckd_signed_divv",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_div(r, s(e, 0), t(e, 1), m(e, 2)); });
     }},
    {"total_ckd_quantize",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_quantize(r, t(e, 0), t(e, 1), m(e, 2)); });
     }},
    {"total_ckd_quantize_value",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_quantize(r, t(e, 0), v(e, 1), m(e, 2)); });
     }},
    {"total_ckd_quantize_signed",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_quantize(r, t(e, 0), s(e, 1), m(e, 2)); });
     }},
    {"total_ckd_percent",
     [](c_call& e) {
         // The percentage is a signed_value even for a total, so in[1] is a word while in[0] is a
         // count of hundredths.
         checked_total(e, [&e](total& r) { return ckd_percent(r, t(e, 0), s(e, 1), m(e, 2)); });
     }},
    {"total_ckd_quotient",
     [](c_call& e) {
         // The quotient of two totals is a long long, so the marker is widened to make checked()
         // deduce that type; an int could not bind to the long long& that the lambda takes.
         checked(e, static_cast<long long>(C_CALLS_UNTOUCHED),
                 [&e](long long& r) { return ckd_quotient(r, t(e, 0), t(e, 1)); });
     }},
    {"total_ckd_remainder",
     [](c_call& e) {
         checked_total(e, [&e](total& r) { return ckd_remainder(r, t(e, 0), t(e, 1)); });
     }},
    {"total_ckd_to_value",
     [](c_call& e) {
         // The result narrows from a total to a value, so the input is in hundredths while out[0]
         // is a word.
         value stored = value::from_word(C_CALLS_UNTOUCHED);
         e.out[1] = ckd_to_value(stored, t(e, 0));
         e.out[0] = stored.word();
     }},
    {"total_ckd_to_signed",
     [](c_call& e) {
         checked_signed(e, [&e](signed_value& r) { return ckd_to_signed(r, t(e, 0)); });
     }},
    {"total_to_chars",
     [](c_call& e) { written(e, [&e](char* f, char* l) { return to_chars(f, l, t(e, 0)); }); }},
    {"total_from_chars",
     [](c_call& e) {
         read(
             e, total::from_hundredths(C_CALLS_UNTOUCHED),
             [](const char* f, const char* l, total& p) { return from_chars(f, l, p); },
             [](total p) { return p.hundredths(); });
     }},

    // A count of billionths that is no rate gives 0, and true from a
    // checked form: the C forms' own rule.
    {"rate_scale",
     [](c_call& e) { e.out[0] = is_rate(e, 1) ? scale(v(e, 0), r(e, 1), m(e, 2)).word() : 0; }},
    {"rate_scale_signed",
     [](c_call& e) { e.out[0] = is_rate(e, 1) ? scale(s(e, 0), r(e, 1), m(e, 2)).word() : 0; }},
    {"rate_scale_total",
     [](c_call& e) {
         // Only the chosen branch of ?: is evaluated, so r() never sees a count that is no rate.
         e.out[0] = is_rate(e, 1) ? scale(t(e, 0), r(e, 1), m(e, 2)).hundredths() : 0;
     }},
    {"rate_ckd_scale",
     [](c_call& e) {
         // The start is 0 and not the marker, because for a count that is no rate this start is
         // also the answer. With in[1] = -1, || stops at its left side: ckd_scale is not called,
         // out[1] is 1 and out[0] is the word stored here.
         value stored = value::from_word(0);
         e.out[1] = !is_rate(e, 1) || ckd_scale(stored, v(e, 0), r(e, 1), m(e, 2));
         e.out[0] = stored.word();
     }},
    {"rate_ckd_scale_signed",
     [](c_call& e) {
         signed_value stored;
         e.out[1] = !is_rate(e, 1) || ckd_scale(stored, s(e, 0), r(e, 1), m(e, 2));
         e.out[0] = stored.word();
     }},
    {"rate_ckd_scale_total",
     [](c_call& e) {
         // The default-constructed total plays the part of that 0: it is what gets reported when
         // || skips the call.
         total stored;
         e.out[1] = !is_rate(e, 1) || ckd_scale(stored, t(e, 0), r(e, 1), m(e, 2));
         e.out[0] = stored.hundredths();
     }},
    {"rate_round_mode", [](c_call& e) { e.out[0] = is_rate(e, 0) ? round(r(e, 0), m(e, 1)) : 0; }},
    {"rate_to_chars",
     [](c_call& e) {
         // For a count that is no rate the lambda makes up a failed result, which written() turns
         // into -1. Nothing is written in that case, so the C form must leave its whole buffer as
         // '#' to match.
         written(e, [&e](char* f, char* l) {
             return is_rate(e, 0) ? to_chars(f, l, r(e, 0))
                                  : std::to_chars_result{l, std::errc::invalid_argument};
         });
     }},
    {"rate_from_chars",
     [](c_call& e) {
         // The marker is a count of billionths here, about 1.516 as a rate, and it is read back in
         // the same unit.
         read(
             e, intfloat::detail::rate_maker::make(C_CALLS_UNTOUCHED),
             [](const char* f, const char* l, rate& p) { return from_chars(f, l, p); },
             [](rate p) { return p.billionths(); });
     }},
};

// Taken from the array itself, so a new row is counted without any other edit.
constexpr std::size_t count = sizeof forms / sizeof forms[0];

}  // namespace

// A const at namespace scope is local to its file by default; the extern declaration in c_check.h,
// included above, is what lets other files link to it. Its initializer is a constant, so it is set
// before any code runs.
const std::size_t form_count = count;

// index must be below form_count, as nothing checks it. The name is a string literal and stays
// valid for the whole run.
const char* form_name(std::size_t index) noexcept { return forms[index].name; }

// A linear search for the whole name, case included: "add" does not find "ckd_add". name must be a
// zero-terminated string.
std::size_t form_index(const char* name) noexcept {
    for (std::size_t k = 0; k < count; ++k) {
        if (std::strcmp(forms[k].name, name) == 0) {
            return k;
        }
    }
    // One past the last row, so it is no index into the table. A caller has to compare it with
    // form_count before using it, as c_check_main.cpp does.
    return count;
}

// Recomputes the call in a copy and compares the copy with the original. A name that is not in the
// table would index past its end, so the caller looks the name up first.
bool matches(const c_call& call) noexcept {
    // The copy carries the arguments and the text to be parsed, and the entry overwrites its
    // outputs in place. call itself stays as the C side reported it, ready for the comparison.
    c_call expected = call;
    forms[form_index(call.name)].expected(expected);
    // && makes the order count: memcmp runs only once both lengths are known to be equal, so one
    // length serves for both texts. It must not be negative, as the cast to size_t would make it
    // huge; at 0 no char is compared and the texts are equal. Chars past text_length are ignored.
    return expected.out[0] == call.out[0] && expected.out[1] == call.out[1] &&
           expected.out[2] == call.out[2] && expected.text_length == call.text_length &&
           std::memcmp(expected.text, call.text, static_cast<std::size_t>(call.text_length)) == 0;
}

}  // namespace c_check
