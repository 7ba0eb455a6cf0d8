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

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "intfloat.h"
#include "intfloat_value.h"
#include "model.h"

namespace {

using intfloat::value;

struct Inputs {
    int a;
    int b;
    int n;
    int d;
    intfloat_rounding mode;        // as given to the library
    intfloat_rounding model_mode;  // the named mode it rounds as
};

// A result, and the flag of a checked form (false for the plain ones).
struct Outcome {
    long long result;
    bool flag;
};

struct Operation {
    const char* name;
    Outcome (*library)(const Inputs&);
    Outcome (*model)(const Inputs&);
};

Outcome plain(long long result) { return {result, false}; }

Outcome of(const model::Checked& checked) { return {checked.result, checked.overflow}; }

// Runs a checked free function on a result word of its own.
template <typename Checked, typename... Args>
Outcome checked(Checked check, Args... args) {
    int result = 0x5A5A5A5A;
    const bool flag = check(result, args...);
    return {result, flag};
}

// Runs a checked form of intfloat::value on a result value of its own.
template <typename Checked, typename... Args>
Outcome checked_value(Checked check, Args... args) {
    value result = value::from_word(0x5A5A5A5A);
    const bool flag = check(result, args...);
    return {result.word(), flag};
}

value va(const Inputs& in) { return value::from_word(in.a); }
value vb(const Inputs& in) { return value::from_word(in.b); }

// A count of hundredths of 64 bits from the two plain integers.
long long count_of(const Inputs& in) {
    const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(in.n)) << 32U;
    const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(in.d));
    std::int64_t count = 0;
    const std::uint64_t bits = high | low;
    std::memcpy(&count, &bits, sizeof count);
    return count;
}

// The comparisons of a and b as bits, from the operators or from a sign.
int comparisons(value x, value y) {
    return static_cast<int>(x == y) | static_cast<int>(x != y) << 1 | static_cast<int>(x < y) << 2 |
           static_cast<int>(x <= y) << 3 | static_cast<int>(x > y) << 4 |
           static_cast<int>(x >= y) << 5;
}

int comparisons(int order) {
    return static_cast<int>(order == 0) | static_cast<int>(order != 0) << 1 |
           static_cast<int>(order < 0) << 2 | static_cast<int>(order <= 0) << 3 |
           static_cast<int>(order > 0) << 4 | static_cast<int>(order >= 0) << 5;
}

using I = const Inputs&;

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
         const value v = va(in);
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
         value v = va(in);
         v += vb(in);
         return plain(v.word());
     },
     [](I in) { return plain(model::add(in.a, in.b)); }},
    {"value -=",
     [](I in) {
         value v = va(in);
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
         v *= in.n;
         return plain(v.word());
     },
     [](I in) { return plain(model::mul(in.a, in.n)); }},
    {"value / int", [](I in) { return plain((va(in) / in.n).word()); },
     [](I in) { return plain(model::div(in.a, in.n)); }},
    {"value /=",
     [](I in) {
         value v = va(in);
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
};

constexpr std::size_t operation_count = std::size(operations);

int argument(const std::uint8_t* data, std::size_t size, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4 && at + i < size; ++i) {
        bits |= static_cast<std::uint32_t>(data[at + i]) << (8 * i);
    }
    int word = 0;
    std::memcpy(&word, &bits, sizeof word);
    return word;
}

Inputs inputs_of(const std::uint8_t* data, std::size_t size) {
    const int mode_byte = size > 1 ? data[1] : 0;
    const auto mode = static_cast<intfloat_rounding>(mode_byte);
    return {
        argument(data, size, 2),
        argument(data, size, 6),
        argument(data, size, 10),
        argument(data, size, 14),
        mode,
        mode_byte <= static_cast<int>(intfloat_rounding::ceiling) ? mode : intfloat_rounding::down};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Operation& operation = operations[data[0] % operation_count];
    const Inputs in = inputs_of(data, size);
    const Outcome got = operation.library(in);
    const Outcome want = operation.model(in);
    if (got.result != want.result || got.flag != want.flag) {
        (void)std::fprintf(stderr,
                           "%s(a %d, b %d, n %d, d %d, mode %d) gave %lld flag %d, "
                           "the model %lld flag %d\n",
                           operation.name, in.a, in.b, in.n, in.d, static_cast<int>(in.mode),
                           got.result, static_cast<int>(got.flag), want.result,
                           static_cast<int>(want.flag));
        std::abort();
    }
    return 0;
}
