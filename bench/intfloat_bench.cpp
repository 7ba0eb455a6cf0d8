// SPDX-License-Identifier: BSL-1.0
// Time per call of the six intfloat operations, beside what a user would
// otherwise write on the same inputs: the operation in double, and on a plain
// int count of hundredths. For intfloat_div also one bare 32-bit division per
// element, the hardware floor that division cannot go below.
//
// The operations are inlined from the header, as a user's code gets them,
// and the baselines are written inline. Each runs over two sets of words:
// canonical (fractions 0..99, what the operations produce) and any
// (fractions 0..255).
//
// The text conversions are timed beside snprintf / strtod and the standard
// library's double conversions, over texts whose whole parts have every
// length from 1 to 8 digits, shuffled, and over texts of 8-digit whole parts;
// reading also over the same texts running on into more of a CSV line.
//
// The money work a till does (a line total, a tax at a fixed rate, a price
// times a whole number, a price as text) is also timed on intfloat::value
// beside the same work on int64_t cents written inline, the form a user who
// needs speed would otherwise pick.
//
// intfloat::signed_value is timed operation by operation and text by text
// beside intfloat::value on words of the same magnitudes, and a column of
// values summed into an intfloat::total beside int64_t cents summed by hand.
// Whole fields read by intfloat::parse with a style are timed beside
// from_chars of a total on the same amounts written plain.
//
// The work of a program that computes in intfloat::total (a ledger, a line
// total, a tax, a running mean, rates, a column sum and the text) is timed
// beside the same work on int64_t cents written by hand, rows total/NAME/
// intfloat and total/NAME/cents_by_hand, on the same data in the same run.
//
// The column functions (intfloat/columns.h) are timed over columns of 64 Mi
// elements, past every cache, and of 4096, inside it, beside int64_t cents
// by hand; the text of columns beside loops of the scalar calls, and the
// conversions beside memcpy of the bytes they write. --columns_elements=N
// sets the size of the large columns (CI runs them with a small one).
//
// allocate by largest remainder is timed at 3, 12, 50 and 200 parts beside
// the same split on int64_t cents by hand with std::nth_element.
//
// After the runs, the speed targets are printed as ratios of rows measured
// in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "intfloat.h"
#include "intfloat/allocate.h"
#include "intfloat/columns.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/text.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "sum_o2.h"

namespace {

constexpr std::size_t element_count = 4096;

// The same numbers in each representation, element for element.
struct Inputs {
    std::vector<int> words;            // intfloat values
    std::vector<double> doubles;       // the same values as double
    std::vector<int> hundredths;       // the same values as a count of hundredths
    std::vector<int> arguments;        // divisors, factors, amounts: +-1..1000, never 0
    std::vector<int> wholes;           // whole numbers for intfloat_set, either sign
    std::vector<int> next_words;       // words and hundredths rotated by one, the second
    std::vector<int> next_hundredths;  // operand of a sum or a difference
};

// Texts of canonical values, as intfloat_to_chars writes them, each in a
// slot of its own and NUL-terminated for strtod. A run-on text is followed,
// inside the range read, by more of a CSV line: run_on_tail, then the NUL.
constexpr std::size_t text_slot = 32;
constexpr std::string_view run_on_tail = ",98765";
struct Texts {
    std::vector<int> words;  // whole parts of the set's lengths, equally often, shuffled
    std::vector<unsigned> integers;
    std::vector<unsigned> fractions;
    std::vector<double> doubles;
    std::vector<std::array<char, text_slot>> slots;
    std::vector<std::size_t> lengths;  // of the range read, the tail included
};

// The sets of texts: the name ends each text row's name.
struct TextSet {
    const char* name;
    int shortest;  // whole parts have shortest..8 digits
    bool run_on;
};
constexpr std::array<TextSet, 4> text_sets = {{
    {"mixed", 1, false},
    {"8_digits", 8, false},
    {"mixed_run_on", 1, true},
    {"8_digits_run_on", 8, true},
}};

Inputs make_inputs(int max_fraction) {
    std::mt19937 generator(12345U);
    std::uniform_int_distribution<int> integer(0, 99999);
    std::uniform_int_distribution<int> fraction(0, max_fraction);
    std::uniform_int_distribution<int> magnitude(1, 1000);
    std::uniform_int_distribution<int> whole(-100000, 100000);
    Inputs in;
    for (std::size_t i = 0; i < element_count; ++i) {
        const int ip = integer(generator);
        const int fp = fraction(generator);
        in.words.push_back(intfloat_set(ip) | fp);
        in.doubles.push_back(ip + fp / 100.0);
        in.hundredths.push_back(ip * 100 + fp);
        in.arguments.push_back((generator() & 1U) != 0 ? magnitude(generator)
                                                       : -magnitude(generator));
        in.wholes.push_back(whole(generator));
    }
    in.next_words = in.words;
    std::rotate(in.next_words.begin(), in.next_words.begin() + 1, in.next_words.end());
    in.next_hundredths = in.hundredths;
    std::rotate(in.next_hundredths.begin(), in.next_hundredths.begin() + 1,
                in.next_hundredths.end());
    return in;
}

// Money: prices and quantities whose products, quotients and rates stay
// below 16777215.99, as a till's do, each also as a double.
struct MoneyInputs {
    std::vector<int> prices;      // 0.00 .. 9999.99
    std::vector<int> quantities;  // 0.01 .. 99.99, never zero
    std::vector<double> price_doubles;
    std::vector<double> quantity_doubles;
    std::vector<int> rates;  // per ten thousand: 0.00 % .. 99.99 %
};

MoneyInputs make_money_inputs() {
    std::mt19937 generator(24680U);
    std::uniform_int_distribution<int> price(0, 999999);
    std::uniform_int_distribution<int> quantity(1, 9999);
    std::uniform_int_distribution<int> rate(0, 9999);
    MoneyInputs in;
    for (std::size_t i = 0; i < element_count; ++i) {
        const int p = price(generator);
        const int q = quantity(generator);
        in.prices.push_back(intfloat_set(p / 100) | (p % 100));
        in.quantities.push_back(intfloat_set(q / 100) | (q % 100));
        in.price_doubles.push_back(p / 100.0);
        in.quantity_doubles.push_back(q / 100.0);
        in.rates.push_back(rate(generator));
    }
    return in;
}

const Inputs& canonical_inputs() {
    static const Inputs in = make_inputs(99);
    return in;
}

const Inputs& any_inputs() {
    static const Inputs in = make_inputs(255);
    return in;
}

Texts make_texts(const TextSet& set) {
    // The same seed for every set: the run-on texts are the texts of the set
    // of the same lengths.
    std::mt19937 generator(67890U);
    std::uniform_int_distribution<int> fraction(0, 99);
    Texts t;
    // The lowest whole number of each length, and one past the highest.
    constexpr std::array<int, 9> bounds = {0,      10,      100,      1000,    10000,
                                           100000, 1000000, 10000000, 16777216};
    const auto lengths = static_cast<std::size_t>(9 - set.shortest);
    for (std::size_t i = 0; i < element_count; ++i) {
        const std::size_t length = static_cast<std::size_t>(set.shortest - 1) + i % lengths;
        const int integer =
            std::uniform_int_distribution<int>(bounds[length], bounds[length + 1] - 1)(generator);
        t.words.push_back(intfloat_set(integer) | fraction(generator));
    }
    std::shuffle(t.words.begin(), t.words.end(), generator);
    for (const int word : t.words) {
        const unsigned integer = static_cast<unsigned>(word) >> 8;
        const unsigned fraction_field = static_cast<unsigned>(word) & 0xFFU;
        t.integers.push_back(integer);
        t.fractions.push_back(fraction_field);
        t.doubles.push_back(integer + fraction_field / 100.0);
        std::array<char, text_slot> slot{};
        char* end = intfloat_to_chars(slot.data(), slot.data() + intfloat_max_chars, word).ptr;
        if (set.run_on) {
            end = std::copy(run_on_tail.begin(), run_on_tail.end(), end);
        }
        t.lengths.push_back(static_cast<std::size_t>(end - slot.data()));
        t.slots.push_back(slot);
    }
    return t;
}

// Wrapping int arithmetic for the hundredths baselines, as intfloat wraps.
int wrap_mul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
int wrap_add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

void report_time_per_call(benchmark::State& state) {
    state.counters["per_call"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(element_count),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs operation(a[i], b[i]) over all elements, each result kept alive.
template <typename A, typename B, typename Operation>
void over_pairs(benchmark::State& state, const std::vector<A>& a, const std::vector<B>& b,
                Operation operation) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < element_count; ++i) {
            benchmark::DoNotOptimize(operation(a[i], b[i]));
        }
    }
    report_time_per_call(state);
}

template <typename A, typename Operation>
void over_values(benchmark::State& state, const std::vector<A>& a, Operation operation) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < element_count; ++i) {
            benchmark::DoNotOptimize(operation(a[i]));
        }
    }
    report_time_per_call(state);
}

// Writes element i into a buffer and keeps the end alive. Every writer is
// compiled apart from this loop, so its stores are never left out.
template <typename Write>
void over_texts_written(benchmark::State& state, Write write) {
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (std::size_t i = 0; i < element_count; ++i) {
            benchmark::DoNotOptimize(write(buffer.data(), buffer.data() + buffer.size(), i));
        }
    }
    report_time_per_call(state);
}

// Reads text i and keeps what was read alive.
template <typename Read>
void over_texts_read(benchmark::State& state, const Texts& t, Read read) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < element_count; ++i) {
            const char* first = t.slots[i].data();
            benchmark::DoNotOptimize(read(first, first + t.lengths[i]));
        }
    }
    report_time_per_call(state);
}

// A value's hundredths and a count of hundredths below 100 * 2^24 packed
// as a value, as a user writes them by hand.
long long hand_hundredths(int word) {
    const auto bits = static_cast<std::uint32_t>(word);
    return static_cast<long long>(bits >> 8) * 100 + static_cast<long long>(bits & 0xFFU);
}
int pack_hundredths(long long count) {
    const auto c = static_cast<std::uint32_t>(count);
    return static_cast<int>(((c / 100) << 8) | (c % 100));
}

void register_money() {
    static const MoneyInputs in = make_money_inputs();
    using benchmark::RegisterBenchmark;
    using State = benchmark::State;
    using rounding = intfloat_rounding;

    RegisterBenchmark("mulv/intfloat/half_up", [](State& s) {
        over_pairs(s, in.prices, in.quantities,
                   [](int a, int b) { return intfloat_mulv(a, b, rounding::half_up); });
    });
    RegisterBenchmark("mulv/intfloat/half_even", [](State& s) {
        over_pairs(s, in.prices, in.quantities,
                   [](int a, int b) { return intfloat_mulv(a, b, rounding::half_even); });
    });
    RegisterBenchmark("mulv/hand_int64", [](State& s) {
        over_pairs(s, in.prices, in.quantities, [](int a, int b) {
            return pack_hundredths((hand_hundredths(a) * hand_hundredths(b) + 50) / 100);
        });
    });
    RegisterBenchmark("mulv/hand_double", [](State& s) {
        over_pairs(s, in.price_doubles, in.quantity_doubles,
                   [](double a, double b) { return pack_hundredths(std::llround(a * b * 100)); });
    });

    RegisterBenchmark("divv/intfloat/half_up", [](State& s) {
        over_pairs(s, in.prices, in.quantities,
                   [](int a, int b) { return intfloat_divv(a, b, rounding::half_up); });
    });
    RegisterBenchmark("divv/intfloat/half_even", [](State& s) {
        over_pairs(s, in.prices, in.quantities,
                   [](int a, int b) { return intfloat_divv(a, b, rounding::half_even); });
    });
    RegisterBenchmark("divv/bare_int64_division", [](State& s) {
        over_pairs(s, in.prices, in.quantities,
                   [](int a, int b) { return hand_hundredths(a) * 100 / hand_hundredths(b); });
    });
    RegisterBenchmark("divv/hand_double", [](State& s) {
        over_pairs(s, in.price_doubles, in.quantity_doubles,
                   [](double a, double b) { return pack_hundredths(std::llround(a / b * 100)); });
    });

    // A rate in ten-thousandths, the denominator a constant at the call.
    RegisterBenchmark("scale/intfloat/half_up", [](State& s) {
        over_pairs(s, in.prices, in.rates,
                   [](int v, int r) { return intfloat_scale(v, r, 10000, rounding::half_up); });
    });
    RegisterBenchmark("scale/intfloat/half_even", [](State& s) {
        over_pairs(s, in.prices, in.rates,
                   [](int v, int r) { return intfloat_scale(v, r, 10000, rounding::half_even); });
    });
    RegisterBenchmark("scale/hand_int64", [](State& s) {
        over_pairs(s, in.prices, in.rates, [](int v, int r) {
            return pack_hundredths((hand_hundredths(v) * r + 5000) / 10000);
        });
    });
    RegisterBenchmark("scale/hand_double", [](State& s) {
        over_pairs(s, in.price_doubles, in.rates,
                   [](double x, int r) { return pack_hundredths(std::llround(x * r / 100)); });
    });

    RegisterBenchmark("quantize/intfloat/half_up", [](State& s) {
        over_values(s, in.prices, [](int v) { return intfloat_quantize(v, 5, rounding::half_up); });
    });
    RegisterBenchmark("quantize/hand_int64", [](State& s) {
        over_values(s, in.prices,
                    [](int v) { return pack_hundredths((hand_hundredths(v) + 2) / 5 * 5); });
    });
    RegisterBenchmark("quantize/hand_double", [](State& s) {
        over_values(s, in.price_doubles,
                    [](double x) { return pack_hundredths(std::llround(x * 20) * 5); });
    });
}

// The same amounts as intfloat::value and as int64_t cents, which is what a
// user who writes money by hand keeps: prices and quantities as for the
// money rows, whole factors 1..50, and prices whose whole parts have 1 to 5
// digits equally often, shuffled, for writing.
struct CentsInputs {
    std::vector<intfloat::value> prices;
    std::vector<intfloat::value> quantities;
    std::vector<intfloat::value> text_prices;
    std::vector<std::int64_t> price_cents;
    std::vector<std::int64_t> quantity_cents;
    std::vector<std::int64_t> text_price_cents;
    std::vector<int> factors;
};

CentsInputs make_cents_inputs() {
    const MoneyInputs money = make_money_inputs();
    std::mt19937 generator(13579U);
    std::uniform_int_distribution<int> factor(1, 50);
    std::uniform_int_distribution<int> fraction(0, 99);
    CentsInputs in;
    for (std::size_t i = 0; i < element_count; ++i) {
        const auto price = intfloat::value::from_word(money.prices[i]);
        const auto quantity = intfloat::value::from_word(money.quantities[i]);
        in.prices.push_back(price);
        in.quantities.push_back(quantity);
        in.price_cents.push_back(price.hundredths());
        in.quantity_cents.push_back(quantity.hundredths());
        in.factors.push_back(factor(generator));
    }
    constexpr std::array<int, 6> bounds = {0, 10, 100, 1000, 10000, 100000};
    for (std::size_t i = 0; i < element_count; ++i) {
        const std::size_t length = i % 5;
        const int whole =
            std::uniform_int_distribution<int>(bounds[length], bounds[length + 1] - 1)(generator);
        in.text_prices.push_back(
            intfloat::value::from_hundredths(std::int64_t{whole} * 100 + fraction(generator)));
    }
    std::shuffle(in.text_prices.begin(), in.text_prices.end(), generator);
    for (const intfloat::value price : in.text_prices) {
        in.text_price_cents.push_back(price.hundredths());
    }
    return in;
}

// Cents rounded half to even by hand: the quotient, moved up past a
// remainder above half and past an exact half when it is odd.
std::int64_t hand_half_even(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    const std::int64_t twice_remainder = 2 * (numerator % denominator);
    const bool up =
        twice_remainder > denominator || (twice_remainder == denominator && quotient % 2 != 0);
    return quotient + static_cast<std::int64_t>(up);
}

// Cents as text by hand: the whole cents by std::to_chars, then the point
// and two digits.
char* hand_cents_text(char* first, char* last, std::int64_t cents) {
    const std::to_chars_result whole = std::to_chars(first, last, cents / 100);
    if (whole.ec != std::errc{} || last - whole.ptr < 3) {
        return last;
    }
    const auto hundredths = static_cast<int>(cents % 100);
    whole.ptr[0] = '.';
    whole.ptr[1] = static_cast<char>('0' + hundredths / 10);
    whole.ptr[2] = static_cast<char>('0' + hundredths % 10);
    return whole.ptr + 3;
}

// The operations on intfloat::value beside the same work on int64_t cents
// written inline, on the same amounts with the same rounding.
void register_cents_by_hand() {
    static const CentsInputs in = make_cents_inputs();
    using benchmark::RegisterBenchmark;
    using State = benchmark::State;
    using intfloat::value;
    constexpr auto half_even = intfloat::rounding::half_even;
    constexpr auto half_up = intfloat::rounding::half_up;

    RegisterBenchmark("line_total/intfloat", [](State& s) {
        over_pairs(s, in.prices, in.quantities,
                   [](value p, value q) { return mul(p, q, half_even).word(); });
    });
    RegisterBenchmark("line_total/cents_by_hand", [](State& s) {
        over_pairs(s, in.price_cents, in.quantity_cents,
                   [](std::int64_t p, std::int64_t q) { return hand_half_even(p * q, 100); });
    });

    RegisterBenchmark("tax/intfloat", [](State& s) {
        over_values(s, in.prices, [](value v) { return scale(v, 825, 10000, half_up).word(); });
    });
    RegisterBenchmark("tax/cents_by_hand", [](State& s) {
        over_values(s, in.price_cents, [](std::int64_t c) { return (c * 825 + 5000) / 10000; });
    });
    RegisterBenchmark("tax/intfloat/half_even", [](State& s) {
        over_values(s, in.prices, [](value v) { return scale(v, 825, 10000, half_even).word(); });
    });
    RegisterBenchmark("tax/cents_by_hand/half_even", [](State& s) {
        over_values(s, in.price_cents,
                    [](std::int64_t c) { return hand_half_even(c * 825, 10000); });
    });
    // A rate of whole percent: 19 %.
    RegisterBenchmark("tax/intfloat/19_100_half_up", [](State& s) {
        over_values(s, in.prices, [](value v) { return scale(v, 19, 100, half_up).word(); });
    });
    RegisterBenchmark("tax/cents_by_hand/19_100_half_up", [](State& s) {
        over_values(s, in.price_cents, [](std::int64_t c) { return (c * 19 + 50) / 100; });
    });
    RegisterBenchmark("tax/intfloat/19_100_half_even", [](State& s) {
        over_values(s, in.prices, [](value v) { return scale(v, 19, 100, half_even).word(); });
    });
    RegisterBenchmark("tax/cents_by_hand/19_100_half_even", [](State& s) {
        over_values(s, in.price_cents, [](std::int64_t c) { return hand_half_even(c * 19, 100); });
    });

    RegisterBenchmark("times/intfloat", [](State& s) {
        over_pairs(s, in.prices, in.factors, [](value v, int n) { return (v * n).word(); });
    });
    RegisterBenchmark("times/cents_by_hand", [](State& s) {
        over_pairs(s, in.price_cents, in.factors, [](std::int64_t c, int n) { return c * n; });
    });

    RegisterBenchmark("price_text/intfloat", [](State& s) {
        over_texts_written(s, [](char* first, char* last, std::size_t i) {
            return to_chars(first, last, in.text_prices[i]).ptr;
        });
    });
    RegisterBenchmark("price_text/cents_by_hand", [](State& s) {
        over_texts_written(s, [](char* first, char* last, std::size_t i) {
            return hand_cents_text(first, last, in.text_price_cents[i]);
        });
    });
}

// Writing is timed on the sets that end at the number (what is written does
// not depend on the tail), reading on all of them.
void register_text(const TextSet& set) {
    static std::map<std::string, Texts> made;
    const Texts& t = made.emplace(set.name, make_texts(set)).first->second;
    const auto add = [&set](const std::string& name, auto run) {
        benchmark::RegisterBenchmark((name + "/" + set.name).c_str(), run);
    };
    using State = benchmark::State;

    if (!set.run_on) {
        add("to_chars/intfloat", [&t](State& s) {
            over_texts_written(s, [&t](char* first, char* last, std::size_t i) {
                return intfloat_to_chars(first, last, t.words[i]).ptr;
            });
        });
        add("to_chars/snprintf", [&t](State& s) {
            over_texts_written(s, [&t](char* first, char* last, std::size_t i) {
                return std::snprintf(first, static_cast<std::size_t>(last - first), "%u.%02u",
                                     t.integers[i], t.fractions[i]);
            });
        });
        add("to_chars/double", [&t](State& s) {
            over_texts_written(s, [&t](char* first, char* last, std::size_t i) {
                return std::to_chars(first, last, t.doubles[i], std::chars_format::fixed, 2).ptr;
            });
        });
    }

    add("from_chars/intfloat", [&t](State& s) {
        over_texts_read(s, t, [](const char* first, const char* last) {
            int value = 0;
            // Every text is a value: the read is what is timed.
            static_cast<void>(intfloat_from_chars(first, last, value));
            return value;
        });
    });
    add("from_chars/strtod", [&t](State& s) {
        over_texts_read(s, t,
                        [](const char* first, const char*) { return std::strtod(first, nullptr); });
    });
    add("from_chars/double", [&t](State& s) {
        over_texts_read(s, t, [](const char* first, const char* last) {
            double value = 0;
            std::from_chars(first, last, value);
            return value;
        });
    });
}

// The operations on one set of words; every row's name ends in "/" + set.
void register_operations(const Inputs& in, const std::string& set) {
    using State = benchmark::State;
    const auto add = [&set](const std::string& name, auto run) {
        benchmark::RegisterBenchmark((name + "/" + set).c_str(), run);
    };

    add("div/intfloat", [&](State& s) {
        over_pairs(s, in.words, in.arguments, [](int v, int d) { return intfloat_div(v, d); });
    });
    add("div/double", [&](State& s) {
        over_pairs(s, in.doubles, in.arguments, [](double x, int d) { return x / d; });
    });
    add("div/hundredths", [&](State& s) {
        over_pairs(s, in.hundredths, in.arguments, [](int h, int d) { return h / d; });
    });
    // The words are below 2^31 and the divisors never 0, so this is defined.
    add("div/bare_int_division", [&](State& s) {
        over_pairs(s, in.words, in.arguments, [](int w, int d) { return w / d; });
    });

    add("mul/intfloat", [&](State& s) {
        over_pairs(s, in.words, in.arguments, [](int v, int f) { return intfloat_mul(v, f); });
    });
    add("mul/double", [&](State& s) {
        over_pairs(s, in.doubles, in.arguments, [](double x, int f) { return x * f; });
    });
    add("mul/hundredths", [&](State& s) { over_pairs(s, in.hundredths, in.arguments, wrap_mul); });

    add("inc/intfloat", [&](State& s) {
        over_pairs(s, in.words, in.arguments, [](int v, int a) { return intfloat_inc(v, a); });
    });
    add("inc/double", [&](State& s) {
        over_pairs(s, in.doubles, in.arguments, [](double x, int a) { return x + a; });
    });
    add("inc/hundredths", [&](State& s) {
        over_pairs(s, in.hundredths, in.arguments,
                   [](int h, int a) { return wrap_add(h, wrap_mul(a, 100)); });
    });

    add("dec/intfloat", [&](State& s) {
        over_pairs(s, in.words, in.arguments, [](int v, int a) { return intfloat_dec(v, a); });
    });
    add("dec/double", [&](State& s) {
        over_pairs(s, in.doubles, in.arguments, [](double x, int a) { return x - a; });
    });
    add("dec/hundredths", [&](State& s) {
        over_pairs(s, in.hundredths, in.arguments,
                   [](int h, int a) { return wrap_add(h, wrap_mul(-a, 100)); });
    });

    add("add/intfloat", [&](State& s) {
        over_pairs(s, in.words, in.next_words, [](int a, int b) { return intfloat_add(a, b); });
    });
    add("add/hundredths",
        [&](State& s) { over_pairs(s, in.hundredths, in.next_hundredths, wrap_add); });

    add("sub/intfloat", [&](State& s) {
        over_pairs(s, in.words, in.next_words, [](int a, int b) { return intfloat_sub(a, b); });
    });
    add("sub/hundredths", [&](State& s) {
        over_pairs(s, in.hundredths, in.next_hundredths,
                   [](int a, int b) { return wrap_add(a, wrap_mul(b, -1)); });
    });

    add("rnd/intfloat",
        [&](State& s) { over_values(s, in.words, [](int v) { return intfloat_rnd(v); }); });
    add("rnd/double",
        [&](State& s) { over_values(s, in.doubles, [](double x) { return std::lround(x); }); });
    add("rnd/hundredths",
        [&](State& s) { over_values(s, in.hundredths, [](int h) { return (h + 50) / 100; }); });
}

// Signed amounts with whole parts of 1 to 7 digits, equally often, and a
// sign on every other one, and quantities 0.01 .. 99.99 of either sign; the
// operations of a value are timed on the same words. The texts are those of
// the magnitudes as values and of the amounts, so that both write and read
// the same digits, and the column summed is the magnitudes: prices.
struct SignedInputs {
    std::vector<intfloat::value> values;  // the words of the amounts
    std::vector<intfloat::signed_value> amounts;
    std::vector<intfloat::value> magnitudes;
    std::vector<intfloat::value> value_quantities;
    std::vector<intfloat::signed_value> quantities;
    std::vector<int> arguments;
    std::vector<int> rates;  // per ten thousand
    std::vector<std::array<char, text_slot>> value_texts;
    std::vector<std::array<char, text_slot>> amount_texts;
    std::vector<std::size_t> value_lengths;
    std::vector<std::size_t> amount_lengths;
    std::vector<std::int64_t> cents;  // the magnitudes as int64_t cents
};

SignedInputs make_signed_inputs() {
    std::mt19937 generator(13579U);
    constexpr std::array<int, 8> bounds = {0, 10, 100, 1000, 10000, 100000, 1000000, 8388608};
    std::uniform_int_distribution<int> fraction(0, 99);
    std::uniform_int_distribution<int> quantity(1, 9999);
    std::uniform_int_distribution<int> magnitude(1, 1000);
    std::uniform_int_distribution<int> rate(0, 9999);
    SignedInputs in;
    for (std::size_t i = 0; i < element_count; ++i) {
        const std::size_t length = i % 7;
        const int integer =
            std::uniform_int_distribution<int>(bounds[length], bounds[length + 1] - 1)(generator);
        const long long count = integer * 100LL + fraction(generator);
        const bool negative = (generator() & 1U) != 0;
        in.amounts.push_back(intfloat::signed_value::from_hundredths(negative ? -count : count));
        in.values.push_back(to_unsigned(in.amounts.back()));
        in.magnitudes.push_back(intfloat::value::from_hundredths(count));
        const int q = quantity(generator);
        in.quantities.push_back(intfloat::signed_value::from_hundredths(negative ? q : -q));
        in.value_quantities.push_back(to_unsigned(in.quantities.back()));
        in.arguments.push_back((generator() & 1U) != 0 ? magnitude(generator)
                                                       : -magnitude(generator));
        in.rates.push_back(rate(generator));
        in.cents.push_back(count);
    }
    // Both shuffled alike, so that the lengths come in no pattern.
    std::vector<std::size_t> order(element_count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), generator);
    for (const std::size_t i : order) {
        std::array<char, text_slot> slot{};
        const char* end =
            to_chars(slot.data(), slot.data() + intfloat_max_chars, in.magnitudes[i]).ptr;
        in.value_lengths.push_back(static_cast<std::size_t>(end - slot.data()));
        in.value_texts.push_back(slot);
        end = to_chars(slot.data(), slot.data() + intfloat_max_chars, in.amounts[i]).ptr;
        in.amount_lengths.push_back(static_cast<std::size_t>(end - slot.data()));
        in.amount_texts.push_back(slot);
    }
    return in;
}

// Reads text i of texts and keeps what was read alive.
template <typename Read>
void over_slots(benchmark::State& state, const std::vector<std::array<char, text_slot>>& texts,
                const std::vector<std::size_t>& lengths, Read read) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < element_count; ++i) {
            const char* first = texts[i].data();
            benchmark::DoNotOptimize(read(first, first + lengths[i]));
        }
    }
    report_time_per_call(state);
}

// Sums the column into an accumulator of type Sum, as a loop of +=.
template <typename Sum, typename Element>
void over_column(benchmark::State& state, const std::vector<Element>& column) {
    for (auto _ : state) {
        Sum sum{};
        for (const Element& e : column) {
            sum += e;
        }
        benchmark::DoNotOptimize(sum);
    }
    report_time_per_call(state);
}

// The style of the US: a '.' point and ',' in groups of three. Strings of
// one char, not assigned from literals: g++ 12 warns falsely of an
// overlapping copy there at -O3.
intfloat::text_style us_style() {
    intfloat::text_style us;
    us.group_separator = std::string(1, ',');
    us.grouping = std::string(1, '\3');
    return us;
}

// Totals of 1 to 7 whole digits, equally often, shuffled, as text grouped
// in the style of the US and plain.
struct ParseInputs {
    std::vector<std::array<char, text_slot>> grouped;
    std::vector<std::size_t> grouped_lengths;
    std::vector<std::array<char, text_slot>> plain;
    std::vector<std::size_t> plain_lengths;
};

ParseInputs make_parse_inputs() {
    std::mt19937 generator(4242U);
    constexpr std::array<long long, 8> bounds = {0,     10,     100,     1000,
                                                 10000, 100000, 1000000, 10000000};
    std::vector<intfloat::total> amounts;
    for (std::size_t i = 0; i < element_count; ++i) {
        const std::size_t length = i % 7;
        const long long whole = std::uniform_int_distribution<long long>(
            bounds[length], bounds[length + 1] - 1)(generator);
        const long long fraction = std::uniform_int_distribution<long long>(0, 99)(generator);
        amounts.push_back(intfloat::total::from_hundredths(whole * 100 + fraction));
    }
    std::shuffle(amounts.begin(), amounts.end(), generator);
    const intfloat::text_style us = us_style();
    ParseInputs in;
    for (const intfloat::total t : amounts) {
        std::array<char, text_slot> slot{};
        const char* end = to_chars(slot.data(), slot.data() + slot.size(), t, us).ptr;
        in.grouped_lengths.push_back(static_cast<std::size_t>(end - slot.data()));
        in.grouped.push_back(slot);
        slot = {};
        end = to_chars(slot.data(), slot.data() + slot.size(), t).ptr;
        in.plain_lengths.push_back(static_cast<std::size_t>(end - slot.data()));
        in.plain.push_back(slot);
    }
    return in;
}

// Each row of a value operation beside the same for a signed amount: the
// row names are value/NAME and signed/NAME.
void register_signed() {
    static const SignedInputs in = make_signed_inputs();
    using State = benchmark::State;
    using intfloat::rounding;
    using intfloat::signed_value;
    using intfloat::value;
    using namespace intfloat::literals;
    const auto both = [](const std::string& name, auto value_run, auto signed_run) {
        benchmark::RegisterBenchmark(("value/" + name).c_str(), value_run);
        benchmark::RegisterBenchmark(("signed/" + name).c_str(), signed_run);
    };

    both(
        "add", [](State& s) { over_pairs(s, in.values, in.value_quantities, std::plus<>{}); },
        [](State& s) { over_pairs(s, in.amounts, in.quantities, std::plus<>{}); });
    both(
        "sub", [](State& s) { over_pairs(s, in.values, in.value_quantities, std::minus<>{}); },
        [](State& s) { over_pairs(s, in.amounts, in.quantities, std::minus<>{}); });
    both(
        "mul", [](State& s) { over_pairs(s, in.values, in.arguments, std::multiplies<>{}); },
        [](State& s) { over_pairs(s, in.amounts, in.arguments, std::multiplies<>{}); });
    both(
        "div", [](State& s) { over_pairs(s, in.values, in.arguments, std::divides<>{}); },
        [](State& s) { over_pairs(s, in.amounts, in.arguments, std::divides<>{}); });
    both(
        "less", [](State& s) { over_pairs(s, in.values, in.value_quantities, std::less<>{}); },
        [](State& s) { over_pairs(s, in.amounts, in.quantities, std::less<>{}); });
    both(
        "round", [](State& s) { over_values(s, in.values, [](value v) { return round(v); }); },
        [](State& s) { over_values(s, in.amounts, [](signed_value v) { return round(v); }); });
    both(
        "mulv",
        [](State& s) {
            over_pairs(s, in.values, in.value_quantities,
                       [](value a, value b) { return mul(a, b, rounding::half_up); });
        },
        [](State& s) {
            over_pairs(s, in.amounts, in.quantities,
                       [](signed_value a, signed_value b) { return mul(a, b, rounding::half_up); });
        });
    both(
        "divv",
        [](State& s) {
            over_pairs(s, in.values, in.value_quantities,
                       [](value a, value b) { return div(a, b, rounding::half_up); });
        },
        [](State& s) {
            over_pairs(s, in.amounts, in.quantities,
                       [](signed_value a, signed_value b) { return div(a, b, rounding::half_up); });
        });
    both(
        "scale",
        [](State& s) {
            over_pairs(s, in.values, in.rates,
                       [](value v, int r) { return scale(v, r, 10000, rounding::half_up); });
        },
        [](State& s) {
            over_pairs(s, in.amounts, in.rates,
                       [](signed_value v, int r) { return scale(v, r, 10000, rounding::half_up); });
        });
    both(
        "quantize",
        [](State& s) {
            over_values(s, in.values,
                        [](value v) { return quantize(v, 0.05_if, rounding::half_up); });
        },
        [](State& s) {
            over_values(s, in.amounts,
                        [](signed_value v) { return quantize(v, 0.05_if, rounding::half_up); });
        });

    benchmark::RegisterBenchmark("to_chars/value", [](State& s) {
        over_texts_written(s, [](char* first, char* last, std::size_t i) {
            return to_chars(first, last, in.magnitudes[i]).ptr;
        });
    });
    benchmark::RegisterBenchmark("to_chars/signed", [](State& s) {
        over_texts_written(s, [](char* first, char* last, std::size_t i) {
            return to_chars(first, last, in.amounts[i]).ptr;
        });
    });
    benchmark::RegisterBenchmark("from_chars/value", [](State& s) {
        over_slots(s, in.value_texts, in.value_lengths, [](const char* first, const char* last) {
            value v;
            // Every text is a value: the read is what is timed.
            static_cast<void>(from_chars(first, last, v));
            return v;
        });
    });
    benchmark::RegisterBenchmark("from_chars/signed", [](State& s) {
        over_slots(s, in.amount_texts, in.amount_lengths, [](const char* first, const char* last) {
            signed_value v;
            // Every text is an amount: the read is what is timed.
            static_cast<void>(from_chars(first, last, v));
            return v;
        });
    });

    // A whole field read with a style: the C locale's, and a German one of
    // one-byte separators.
    benchmark::RegisterBenchmark("parse/c", [](State& s) {
        const intfloat::text_style c = intfloat::text_style::c();
        std::string_view text = "12345.67";
        for (auto _ : s) {
            for (std::size_t i = 0; i < element_count; ++i) {
                benchmark::DoNotOptimize(text);
                benchmark::DoNotOptimize(intfloat::parse<intfloat::total>(text, c));
            }
        }
        report_time_per_call(s);
    });
    benchmark::RegisterBenchmark("parse/german", [](State& s) {
        // Strings of one char, not assigned from literals: g++ 12 warns
        // falsely of an overlapping copy there at -O3.
        intfloat::text_style german;
        german.decimal_point = std::string(1, ',');
        german.group_separator = std::string(1, '.');
        german.grouping = std::string(1, '\3');
        std::string_view text = "12.345,67";
        for (auto _ : s) {
            for (std::size_t i = 0; i < element_count; ++i) {
                benchmark::DoNotOptimize(text);
                benchmark::DoNotOptimize(intfloat::parse<intfloat::total>(text, german));
            }
        }
        report_time_per_call(s);
    });
    // Beside them, the same amounts read plain by from_chars of a total, in
    // loops of the same form; a negative amount grouped in the style of the
    // US; and amounts of 1 to 7 whole digits, equally often, shuffled,
    // grouped so, beside the same amounts plain.
    benchmark::RegisterBenchmark("parse/from_chars/plain", [](State& s) {
        std::string_view text = "12345.67";
        for (auto _ : s) {
            for (std::size_t i = 0; i < element_count; ++i) {
                benchmark::DoNotOptimize(text);
                intfloat::total t;
                benchmark::DoNotOptimize(from_chars(text.data(), text.data() + text.size(), t));
                benchmark::DoNotOptimize(t);
            }
        }
        report_time_per_call(s);
    });
    benchmark::RegisterBenchmark("parse/negative_grouped", [](State& s) {
        const intfloat::text_style us = us_style();
        std::string_view text = "-1,234,567.89";
        for (auto _ : s) {
            for (std::size_t i = 0; i < element_count; ++i) {
                benchmark::DoNotOptimize(text);
                benchmark::DoNotOptimize(intfloat::parse<intfloat::total>(text, us));
            }
        }
        report_time_per_call(s);
    });
    benchmark::RegisterBenchmark("parse/from_chars/negative", [](State& s) {
        std::string_view text = "-1234567.89";
        for (auto _ : s) {
            for (std::size_t i = 0; i < element_count; ++i) {
                benchmark::DoNotOptimize(text);
                intfloat::total t;
                benchmark::DoNotOptimize(from_chars(text.data(), text.data() + text.size(), t));
                benchmark::DoNotOptimize(t);
            }
        }
        report_time_per_call(s);
    });
    benchmark::RegisterBenchmark("parse/grouped_mix", [](State& s) {
        static const ParseInputs texts = make_parse_inputs();
        const intfloat::text_style us = us_style();
        over_slots(s, texts.grouped, texts.grouped_lengths,
                   [&us](const char* first, const char* last) {
                       return intfloat::parse<intfloat::total>(
                           std::string_view(first, static_cast<std::size_t>(last - first)), us);
                   });
    });
    benchmark::RegisterBenchmark("parse/from_chars/mix", [](State& s) {
        static const ParseInputs texts = make_parse_inputs();
        over_slots(s, texts.plain, texts.plain_lengths, [](const char* first, const char* last) {
            intfloat::total t;
            // As parse gives, the amount or 0.00 on an error.
            if (from_chars(first, last, t).ec != std::errc{}) {
                t = intfloat::total{};
            }
            return t;
        });
    });

    benchmark::RegisterBenchmark("sum/total",
                                 [](State& s) { over_column<intfloat::total>(s, in.magnitudes); });
    benchmark::RegisterBenchmark("sum/hand_int64_cents",
                                 [](State& s) { over_column<std::int64_t>(s, in.cents); });
    benchmark::RegisterBenchmark("sum/value",
                                 [](State& s) { over_column<value>(s, in.magnitudes); });
    // The same sums compiled at -O2, where they stay one word at a time.
    benchmark::RegisterBenchmark("sum/total_o2", [](State& s) {
        for (auto _ : s) {
            benchmark::DoNotOptimize(
                sum_at_o2(in.magnitudes.data(), in.magnitudes.data() + in.magnitudes.size()));
        }
        report_time_per_call(s);
    });
    benchmark::RegisterBenchmark("sum/hand_int64_cents_o2", [](State& s) {
        for (auto _ : s) {
            benchmark::DoNotOptimize(sum_at_o2(in.cents.data(), in.cents.data() + in.cents.size()));
        }
        report_time_per_call(s);
    });
}

// Totals and their cents-by-hand twins: postings of either sign held as
// signed words (and the same cents in an int64_t column), prices as totals
// and as value words, quantities as value words, factors and texts of
// totals with 1 to 7 whole digits.
struct TotalInputs {
    std::vector<intfloat::signed_value> postings;  // -9999.99 .. 9999.99
    std::vector<std::int64_t> posting_cents;
    std::vector<intfloat::total> prices;  // 0.00 .. 9999.99
    std::vector<intfloat::value> price_words;
    std::vector<std::int64_t> price_cents;
    std::vector<intfloat::value> quantities;  // 0.01 .. 99.99
    std::vector<std::int64_t> quantity_hundredths;
    std::vector<long long> factors;  // 1 .. 1000
    std::vector<intfloat::total> text_totals;
    std::vector<std::int64_t> text_cents;
    std::vector<std::array<char, text_slot>> texts;
    std::vector<std::size_t> text_lengths;
};

TotalInputs make_total_inputs() {
    std::mt19937 generator(2828U);
    std::uniform_int_distribution<std::int64_t> posting(1, 999999);
    std::uniform_int_distribution<std::int64_t> price(0, 999999);
    std::uniform_int_distribution<std::int64_t> quantity(1, 9999);
    std::uniform_int_distribution<long long> factor(1, 1000);
    std::uniform_int_distribution<std::int64_t> fraction(0, 99);
    constexpr std::array<std::int64_t, 8> bounds = {0,     10,     100,     1000,
                                                    10000, 100000, 1000000, 10000000};
    TotalInputs in;
    for (std::size_t i = 0; i < element_count; ++i) {
        const std::int64_t p = (generator() & 1U) != 0 ? posting(generator) : -posting(generator);
        in.postings.push_back(intfloat::signed_value::from_hundredths(static_cast<int>(p)));
        in.posting_cents.push_back(p);
        const std::int64_t c = price(generator);
        in.prices.push_back(intfloat::total::from_hundredths(c));
        in.price_words.push_back(intfloat::value::from_hundredths(static_cast<int>(c)));
        in.price_cents.push_back(c);
        const std::int64_t q = quantity(generator);
        in.quantities.push_back(intfloat::value::from_hundredths(static_cast<int>(q)));
        in.quantity_hundredths.push_back(q);
        in.factors.push_back(factor(generator));
        const std::size_t length = i % 7;
        const std::int64_t whole = std::uniform_int_distribution<std::int64_t>(
            bounds[length], bounds[length + 1] - 1)(generator);
        const std::int64_t cents = whole * 100 + fraction(generator);
        in.text_totals.push_back(intfloat::total::from_hundredths(cents));
        in.text_cents.push_back(cents);
    }
    std::shuffle(in.text_cents.begin(), in.text_cents.end(), generator);
    for (std::size_t i = 0; i < element_count; ++i) {
        in.text_totals[i] = intfloat::total::from_hundredths(in.text_cents[i]);
        std::array<char, text_slot> slot{};
        const char* end =
            to_chars(slot.data(), slot.data() + intfloat::total_max_chars, in.text_totals[i]).ptr;
        in.text_lengths.push_back(static_cast<std::size_t>(end - slot.data()));
        in.texts.push_back(slot);
    }
    return in;
}

// n / d rounded half to even, then half up, by magnitude, for either sign
// of n and d > 0, as cents code writes them.
std::int64_t hand_signed_half_even(std::int64_t n, std::int64_t d) {
    const std::int64_t magnitude = n < 0 ? -n : n;
    const std::int64_t q = hand_half_even(magnitude, d);
    return n < 0 ? -q : q;
}

// Cents read by hand: std::from_chars of the units, then the point and two
// digits.
std::int64_t hand_cents_read(const char* first, const char* last) {
    std::int64_t units = 0;
    const std::from_chars_result whole = std::from_chars(first, last, units);
    if (whole.ec != std::errc{} || last - whole.ptr < 3 || *whole.ptr != '.') {
        return -1;
    }
    return units * 100 + static_cast<std::int64_t>(whole.ptr[1] - '0') * 10 + (whole.ptr[2] - '0');
}

void register_totals() {
    static const TotalInputs in = make_total_inputs();
    using benchmark::RegisterBenchmark;
    using State = benchmark::State;
    using intfloat::rate;
    using intfloat::signed_value;
    using intfloat::total;
    using intfloat::value;
    using namespace intfloat::literals;
    constexpr auto half_even = intfloat::rounding::half_even;
    constexpr auto half_up = intfloat::rounding::half_up;

    // A running balance over the postings, interest added every 8th.
    RegisterBenchmark("total/ledger/intfloat", [](State& s) {
        for (auto _ : s) {
            total balance;
            for (std::size_t i = 0; i < element_count; ++i) {
                balance += in.postings[i];
                if ((i & 7U) == 7U) {
                    balance += scale(balance, 125, 10000, half_even);
                }
            }
            benchmark::DoNotOptimize(balance);
        }
        report_time_per_call(s);
    });
    RegisterBenchmark("total/ledger/cents_by_hand", [](State& s) {
        for (auto _ : s) {
            std::int64_t balance = 0;
            for (std::size_t i = 0; i < element_count; ++i) {
                balance += in.posting_cents[i];
                if ((i & 7U) == 7U) {
                    balance += hand_signed_half_even(balance * 125, 10000);
                }
            }
            benchmark::DoNotOptimize(balance);
        }
        report_time_per_call(s);
    });

    RegisterBenchmark("total/times/intfloat", [](State& s) {
        over_pairs(s, in.prices, in.factors, [](total t, long long n) { return t * n; });
    });
    RegisterBenchmark("total/times/cents_by_hand", [](State& s) {
        over_pairs(s, in.price_cents, in.factors,
                   [](std::int64_t c, long long n) { return c * n; });
    });

    RegisterBenchmark("total/line_total/intfloat", [](State& s) {
        over_pairs(s, in.prices, in.quantities,
                   [](total p, value q) { return mul(p, q, half_even); });
    });
    RegisterBenchmark("total/line_total/cents_by_hand", [](State& s) {
        over_pairs(s, in.price_cents, in.quantity_hundredths,
                   [](std::int64_t p, std::int64_t q) { return hand_half_even(p * q, 100); });
    });

    RegisterBenchmark("total/tax/intfloat", [](State& s) {
        over_values(s, in.prices, [](total t) {
            return scale(t, 19, 100, half_up) + percent(t, 8.25_if, half_up);
        });
    });
    RegisterBenchmark("total/tax/cents_by_hand", [](State& s) {
        over_values(s, in.price_cents,
                    [](std::int64_t c) { return (c * 19 + 50) / 100 + (c * 825 + 5000) / 10000; });
    });

    // The mean of the postings so far, after each one.
    RegisterBenchmark("total/mean/intfloat", [](State& s) {
        for (auto _ : s) {
            total sum;
            for (std::size_t i = 0; i < element_count; ++i) {
                sum += in.postings[i];
                benchmark::DoNotOptimize(scale(sum, 1, static_cast<long long>(i) + 1, half_even));
            }
        }
        report_time_per_call(s);
    });
    RegisterBenchmark("total/mean/cents_by_hand", [](State& s) {
        for (auto _ : s) {
            std::int64_t sum = 0;
            for (std::size_t i = 0; i < element_count; ++i) {
                sum += in.posting_cents[i];
                benchmark::DoNotOptimize(
                    hand_signed_half_even(sum, static_cast<std::int64_t>(i) + 1));
            }
        }
        report_time_per_call(s);
    });

    RegisterBenchmark("total/rate_literal/intfloat", [](State& s) {
        over_values(s, in.prices, [](total t) { return scale(t, 0.375_rate, half_even); });
    });
    RegisterBenchmark("total/rate_literal/cents_by_hand", [](State& s) {
        over_values(s, in.price_cents,
                    [](std::int64_t c) { return hand_half_even(c * 375, 1000); });
    });

    // The rate read at run time, once per run; the factor by hand too.
    RegisterBenchmark("total/rate_text/intfloat", [](State& s) {
        const std::string_view text = "1.0842";
        rate r;
        // The text is a rate: only the scale is timed.
        static_cast<void>(from_chars(text.data(), text.data() + text.size(), r));
        benchmark::DoNotOptimize(r);
        over_values(s, in.prices, [r](total t) { return scale(t, r, half_even); });
    });
    RegisterBenchmark("total/rate_text/cents_by_hand", [](State& s) {
        const std::string_view text = "1.0842";
        std::int64_t units = 0;
        const char* point = std::from_chars(text.data(), text.data() + text.size(), units).ptr;
        std::int64_t numerator = units;
        std::int64_t denominator = 1;
        for (const char* p = point + 1; p < text.data() + text.size(); ++p) {
            numerator = numerator * 10 + (*p - '0');
            denominator *= 10;
        }
        benchmark::DoNotOptimize(numerator);
        benchmark::DoNotOptimize(denominator);
        over_values(s, in.price_cents, [numerator, denominator](std::int64_t c) {
            return hand_half_even(c * numerator, denominator);
        });
    });

    RegisterBenchmark("total/rate_word/intfloat", [](State& s) {
        over_values(s, in.price_words,
                    [](value v) { return scale(v, 0.375_rate, half_even).word(); });
    });
    RegisterBenchmark("total/rate_word/cents_by_hand", [](State& s) {
        over_values(s, in.price_cents,
                    [](std::int64_t c) { return hand_half_even(c * 375, 1000); });
    });

    RegisterBenchmark("total/column_sum/intfloat",
                      [](State& s) { over_column<total>(s, in.price_words); });
    RegisterBenchmark("total/column_sum/cents_by_hand",
                      [](State& s) { over_column<std::int64_t>(s, in.price_cents); });

    RegisterBenchmark("total/to_chars/intfloat", [](State& s) {
        over_texts_written(s, [](char* first, char* last, std::size_t i) {
            return to_chars(first, last, in.text_totals[i]).ptr;
        });
    });
    RegisterBenchmark("total/to_chars/cents_by_hand", [](State& s) {
        over_texts_written(s, [](char* first, char* last, std::size_t i) {
            return hand_cents_text(first, last, in.text_cents[i]);
        });
    });
    RegisterBenchmark("total/from_chars/intfloat", [](State& s) {
        over_slots(s, in.texts, in.text_lengths, [](const char* first, const char* last) {
            total t;
            // Every text is a total: the read is what is timed.
            static_cast<void>(from_chars(first, last, t));
            return t;
        });
    });
    RegisterBenchmark("total/from_chars/cents_by_hand",
                      [](State& s) { over_slots(s, in.texts, in.text_lengths, hand_cents_read); });
}

// The size of the large columns: 64 Mi elements unless --columns_elements
// says otherwise, and the text columns a sixteenth of it.
std::size_t large_columns = std::size_t{64} << 20;

// Per element of the column, in the row's per_call, and the bytes each
// iteration reads and writes, as bytes per second.
void report_column(benchmark::State& state, std::size_t elements, std::size_t bytes) {
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(elements),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}

// Prices with whole parts of 1 to 7 digits, equally often, and quantities
// of 0.01 .. 99.99 that keep each product in range, as words and as
// int64_t cents, made once on first use.
struct Columns {
    std::vector<intfloat::value> prices;
    std::vector<intfloat::value> quantities;
    std::vector<intfloat::value> out;
    std::vector<long long> price_cents;
    std::vector<long long> quantity_cents;
    std::vector<long long> out_cents;
};

Columns make_columns(std::size_t n) {
    std::mt19937 generator(24680U);
    constexpr std::array<int, 8> bounds = {0, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    std::uniform_int_distribution<int> fraction(0, 99);
    std::uniform_int_distribution<int> quantity(1, 9999);
    Columns c;
    c.prices.resize(n);
    c.quantities.resize(n);
    c.out.resize(n);
    c.price_cents.resize(n);
    c.quantity_cents.resize(n);
    c.out_cents.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t length = i % 7;
        const long long count =
            std::uniform_int_distribution<int>(bounds[length], bounds[length + 1] - 1)(generator) *
                100LL +
            fraction(generator);
        // Quantities whose product with the price is in range, as a till's
        // are: a whole part of 7 digits takes a quantity below 1.68.
        const int q = static_cast<int>(
            std::min<long long>(quantity(generator), 167772159999LL / std::max(count, 1LL)));
        c.prices[i] = intfloat::value::from_hundredths(count);
        c.quantities[i] = intfloat::value::from_hundredths(q);
        c.price_cents[i] = count;
        c.quantity_cents[i] = q;
    }
    return c;
}

const Columns& large() {
    static const Columns c = make_columns(large_columns);
    return c;
}
const Columns& small() {
    static const Columns c = make_columns(element_count);
    return c;
}

// Writable outputs of the shared columns, never read by the rows that time
// them.
template <typename T>
T* writable(const std::vector<T>& v) {
    return const_cast<T*>(v.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

long long sum_cents(const long long* c, std::size_t n) {
    long long sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += c[i];
    }
    return sum;
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// The same loop as a build with -mavx2 makes it.
[[gnu::target("avx2")]] long long sum_cents_avx2(const long long* c, std::size_t n) {
    long long sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += c[i];
    }
    return sum;
}
#else
long long sum_cents_avx2(const long long* c, std::size_t n) { return sum_cents(c, n); }
#endif

// Cents by hand: c * 19 / 100 half up, c * 375 / 1000 half even, and the
// product of two counts of cents over 100 half even, each a plain loop the
// compiler sees the constants of.
void scale_cents_19(const long long* c, std::size_t n, long long* out) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = (c[i] * 19 + 50) / 100;
    }
}
// c * numerator / denominator half up, the two read at run time.
void scale_cents_by(const long long* c, std::size_t n, long long* out, long long numerator,
                    long long denominator) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = (c[i] * numerator + denominator / 2) / denominator;
    }
}
// x, which the compiler cannot see through.
int benchmark_argument(int x) {
    benchmark::DoNotOptimize(x);
    return x;
}
long long half_even(long long numerator, long long denominator) {
    const long long q = numerator / denominator;
    const long long twice_rest = 2 * (numerator % denominator);
    return q + (twice_rest > denominator || (twice_rest == denominator && q % 2 != 0) ? 1 : 0);
}
void scale_cents_375(const long long* c, std::size_t n, long long* out) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = half_even(c[i] * 375, 1000);
    }
}
void mul_cents(const long long* a, const long long* b, std::size_t n, long long* out) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = half_even(a[i] * b[i], 100);
    }
}

// A column of prices as text, a line each, and the loops of scalar calls
// that read and write it.
struct TextColumn {
    std::vector<intfloat::value> prices;
    std::string text;
    std::vector<intfloat::value> out;
};

const TextColumn& text_column() {
    static const TextColumn t = [] {
        TextColumn column;
        const Columns c = make_columns(large_columns / 16);
        column.prices = c.prices;
        column.out.resize(c.prices.size());
        column.text.resize(c.prices.size() * (intfloat_max_chars + 1));
        const auto written =
            intfloat::columns::to_chars(column.text.data(), column.text.data() + column.text.size(),
                                        column.prices.data(), column.prices.size(), '\n');
        column.text.resize(static_cast<std::size_t>(written.ptr - column.text.data()));
        return column;
    }();
    return t;
}

void register_columns() {
    using State = benchmark::State;
    using intfloat::rounding;
    using namespace intfloat::literals;
    namespace columns = intfloat::columns;
    const auto row = [](const std::string& name, auto run) {
        benchmark::RegisterBenchmark(("columns/" + name).c_str(), run)
            ->Unit(benchmark::kMillisecond);
    };
    const auto words = sizeof(intfloat::value);
    const auto cents = sizeof(long long);  // int64_t cents

    for (const bool is_large : {true, false}) {
        const std::string size = is_large ? "/large" : "/4096";
        const auto data = [is_large]() -> const Columns& { return is_large ? large() : small(); };
        row("sum/words" + size, [=](State& s) {
            const Columns& c = data();
            for (auto _ : s) {
                benchmark::DoNotOptimize(columns::sum(c.prices.data(), c.prices.size()));
            }
            report_column(s, c.prices.size(), c.prices.size() * words);
        });
        row("sum/cents" + size, [=](State& s) {
            const Columns& c = data();
            for (auto _ : s) {
                benchmark::DoNotOptimize(sum_cents(c.price_cents.data(), c.price_cents.size()));
            }
            report_column(s, c.prices.size(), c.prices.size() * cents);
        });
    }
    row("sum/cents_avx2/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            benchmark::DoNotOptimize(sum_cents_avx2(c.price_cents.data(), c.price_cents.size()));
        }
        report_column(s, c.prices.size(), c.prices.size() * cents);
    });
    row("scale_19_100/words/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            benchmark::DoNotOptimize(columns::scale(c.prices.data(), c.prices.size(),
                                                    writable(c.out), 19, 100, rounding::half_up));
        }
        report_column(s, c.prices.size(), c.prices.size() * 2 * words);
    });
    row("scale_19_100/cents/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            scale_cents_19(c.price_cents.data(), c.price_cents.size(), writable(c.out_cents));
            benchmark::ClobberMemory();
        }
        report_column(s, c.prices.size(), c.prices.size() * 2 * cents);
    });
    // A denominator known only at run time, that divides no hundred.
    row("scale_7_13/words/large", [=](State& s) {
        const Columns& c = large();
        const int numerator = benchmark_argument(7);
        const int denominator = benchmark_argument(13);
        for (auto _ : s) {
            benchmark::DoNotOptimize(columns::scale(c.prices.data(), c.prices.size(),
                                                    writable(c.out), numerator, denominator,
                                                    rounding::half_up));
        }
        report_column(s, c.prices.size(), c.prices.size() * 2 * words);
    });
    row("scale_7_13/cents/large", [=](State& s) {
        const Columns& c = large();
        const long long numerator = benchmark_argument(7);
        const long long denominator = benchmark_argument(13);
        for (auto _ : s) {
            scale_cents_by(c.price_cents.data(), c.price_cents.size(), writable(c.out_cents),
                           numerator, denominator);
            benchmark::ClobberMemory();
        }
        report_column(s, c.prices.size(), c.prices.size() * 2 * cents);
    });
    row("scale_rate/words/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            benchmark::DoNotOptimize(columns::scale(c.prices.data(), c.prices.size(),
                                                    writable(c.out), 0.375_rate,
                                                    rounding::half_even));
        }
        report_column(s, c.prices.size(), c.prices.size() * 2 * words);
    });
    row("scale_rate/cents/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            scale_cents_375(c.price_cents.data(), c.price_cents.size(), writable(c.out_cents));
            benchmark::ClobberMemory();
        }
        report_column(s, c.prices.size(), c.prices.size() * 2 * cents);
    });
    row("mul/words/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            benchmark::DoNotOptimize(columns::mul(c.prices.data(), c.quantities.data(),
                                                  c.prices.size(), writable(c.out),
                                                  rounding::half_even));
        }
        report_column(s, c.prices.size(), c.prices.size() * 3 * words);
    });
    row("mul/cents/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            mul_cents(c.price_cents.data(), c.quantity_cents.data(), c.prices.size(),
                      writable(c.out_cents));
            benchmark::ClobberMemory();
        }
        report_column(s, c.prices.size(), c.prices.size() * 3 * cents);
    });
    row("to_hundredths/words/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            benchmark::DoNotOptimize(
                columns::to_hundredths(c.prices.data(), c.prices.size(), writable(c.out_cents)));
        }
        report_column(s, c.prices.size(), c.prices.size() * (words + cents));
    });
    row("to_hundredths/memcpy/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            std::memcpy(writable(c.out_cents), c.price_cents.data(), c.prices.size() * cents);
            benchmark::ClobberMemory();
        }
        report_column(s, c.prices.size(), c.prices.size() * 2 * cents);
    });
    row("from_hundredths/words/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            benchmark::DoNotOptimize(
                columns::from_hundredths(c.price_cents.data(), c.prices.size(), writable(c.out)));
        }
        report_column(s, c.prices.size(), c.prices.size() * (words + cents));
    });
    row("from_hundredths/memcpy/large", [=](State& s) {
        const Columns& c = large();
        for (auto _ : s) {
            std::memcpy(writable(c.out), c.prices.data(), c.prices.size() * words);
            benchmark::ClobberMemory();
        }
        report_column(s, c.prices.size(), c.prices.size() * 2 * words);
    });
    row("from_chars/column/large", [=](State& s) {
        const TextColumn& t = text_column();
        for (auto _ : s) {
            benchmark::DoNotOptimize(columns::from_chars(
                t.text.data(), t.text.data() + t.text.size(), writable(t.out), t.out.size(), '\n'));
        }
        report_column(s, t.out.size(), t.text.size() + t.out.size() * words);
    });
    row("from_chars/scalar_loop/large", [=](State& s) {
        const TextColumn& t = text_column();
        for (auto _ : s) {
            const char* p = t.text.data();
            const char* const last = p + t.text.size();
            intfloat::value* out = writable(t.out);
            for (std::size_t i = 0; i < t.out.size() && p != last; ++i) {
                int w = 0;
                p = intfloat_from_chars(p, last, w).ptr + 1;
                out[i] = intfloat::value::from_word(w);
            }
            benchmark::ClobberMemory();
        }
        report_column(s, t.out.size(), t.text.size() + t.out.size() * words);
    });
    row("to_chars/column/large", [=](State& s) {
        const TextColumn& t = text_column();
        std::string buffer(t.text.size(), ' ');
        for (auto _ : s) {
            benchmark::DoNotOptimize(columns::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                       t.prices.data(), t.prices.size(), '\n'));
        }
        report_column(s, t.prices.size(), t.text.size() + t.prices.size() * words);
    });
    row("to_chars/scalar_loop/large", [=](State& s) {
        const TextColumn& t = text_column();
        std::string buffer(t.text.size(), ' ');
        for (auto _ : s) {
            char* p = buffer.data();
            char* const last = p + buffer.size();
            for (const intfloat::value v : t.prices) {
                p = intfloat_to_chars(p, last, v.word()).ptr;
                *p++ = '\n';
            }
            benchmark::DoNotOptimize(p);
        }
        report_column(s, t.prices.size(), t.text.size() + t.prices.size() * words);
    });
}

// allocate by largest remainder beside the same split on int64 cents by
// hand: each share and remainder in one pass, the parts with the largest
// remainders (the earlier between equal ones) chosen by std::nth_element.
// Rows allocate/intfloat/N and allocate/cents_by_hand/N, per split of N
// parts, over 64 splits of amounts up to 1000000.00 by weights 1..1000.
constexpr std::size_t allocation_splits = 64;
struct AllocationInputs {
    std::vector<intfloat::value> amounts;
    std::vector<std::int64_t> amount_cents;
    std::vector<std::vector<long long>> weights;
};

AllocationInputs make_allocation_inputs(std::size_t parts) {
    std::mt19937 generator(static_cast<unsigned>(parts));
    std::uniform_int_distribution<long long> amount(0, 100000000);
    std::uniform_int_distribution<long long> weight(1, 1000);
    AllocationInputs in;
    for (std::size_t i = 0; i < allocation_splits; ++i) {
        const long long cents = amount(generator);
        in.amounts.push_back(intfloat::value::from_hundredths(cents));
        in.amount_cents.push_back(cents);
        std::vector<long long> w(parts);
        for (long long& x : w) {
            x = weight(generator);
        }
        in.weights.push_back(std::move(w));
    }
    return in;
}

struct CentsRemainder {
    std::int64_t remainder;
    std::size_t index;
};

void allocate_cents_by_hand(std::int64_t amount, const std::vector<long long>& weights,
                            std::int64_t* parts, std::vector<CentsRemainder>& scratch) {
    std::int64_t sum = 0;
    for (const long long w : weights) {
        sum += w;
    }
    std::int64_t left = amount;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const std::int64_t product = amount * weights[i];
        parts[i] = product / sum;
        scratch[i] = {product % sum, i};
        left -= parts[i];
    }
    if (left > 0) {
        const auto cut = scratch.begin() + static_cast<std::ptrdiff_t>(left);
        std::nth_element(scratch.begin(), cut - 1, scratch.end(),
                         [](const CentsRemainder& a, const CentsRemainder& b) {
                             return a.remainder != b.remainder ? a.remainder > b.remainder
                                                               : a.index < b.index;
                         });
        for (auto it = scratch.begin(); it != cut; ++it) {
            ++parts[it->index];
        }
    }
}

void report_time_per_split(benchmark::State& state) {
    state.counters["per_call"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(allocation_splits),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void register_allocation() {
    constexpr std::array<std::size_t, 4> part_counts = {3, 12, 50, 200};
    for (const std::size_t parts : part_counts) {
        const auto in = std::make_shared<AllocationInputs>(make_allocation_inputs(parts));
        const std::string size = std::to_string(parts);
        benchmark::RegisterBenchmark(
            ("allocate/intfloat/" + size).c_str(), [in, parts](benchmark::State& s) {
                std::vector<intfloat::value> out(parts);
                for (auto _ : s) {
                    for (std::size_t i = 0; i < allocation_splits; ++i) {
                        const std::vector<long long>& w = in->weights[i];
                        benchmark::DoNotOptimize(
                            intfloat::allocate(in->amounts[i], w.begin(), w.end(), out.begin()));
                        benchmark::DoNotOptimize(out.data());
                        benchmark::ClobberMemory();
                    }
                }
                report_time_per_split(s);
            });
        benchmark::RegisterBenchmark(
            ("allocate/cents_by_hand/" + size).c_str(), [in, parts](benchmark::State& s) {
                std::vector<std::int64_t> out(parts);
                std::vector<CentsRemainder> scratch(parts);
                for (auto _ : s) {
                    for (std::size_t i = 0; i < allocation_splits; ++i) {
                        allocate_cents_by_hand(in->amount_cents[i], in->weights[i], out.data(),
                                               scratch);
                        benchmark::DoNotOptimize(out.data());
                        benchmark::ClobberMemory();
                    }
                }
                report_time_per_split(s);
            });
    }
}

void register_all() {
    using benchmark::RegisterBenchmark;
    using State = benchmark::State;
    // intfloat_set takes a whole number, not a word: one set of inputs.
    const Inputs& in = canonical_inputs();
    RegisterBenchmark("set/intfloat", [&](State& s) {
        over_values(s, in.wholes, [](int n) { return intfloat_set(n); });
    });
    RegisterBenchmark("set/double", [&](State& s) {
        over_values(s, in.wholes, [](int n) { return static_cast<double>(n); });
    });
    RegisterBenchmark("set/hundredths", [&](State& s) {
        over_values(s, in.wholes, [](int n) { return wrap_mul(n, 100); });
    });

    register_operations(canonical_inputs(), "canonical");
    register_operations(any_inputs(), "any");
    register_money();
    register_cents_by_hand();
    for (const TextSet& set : text_sets) {
        register_text(set);
    }
    register_signed();
    register_totals();
    register_columns();
    register_allocation();
}

// Prints as usual, without colour so that the rows stay plain text in a file,
// and keeps each row's per_call time: the median where the runs are
// repeated, else the run itself.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    TimesReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto per_call = run.counters.find("per_call");
            if (run.error_occurred || per_call == run.counters.end()) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || run.run_type == Run::RT_Iteration) {
                times_[run.run_name.function_name] = per_call->second.value;
            }
        }
    }
    const std::map<std::string, double>& times() const { return times_; }

private:
    std::map<std::string, double> times_;
};

// A speed target: the time of one row over another's, at most limit.
struct Target {
    const char* row;
    const char* against;
    double limit;
};

constexpr Target targets[] = {
    {"set/intfloat", "set/hundredths", 1.5},
    {"inc/intfloat/canonical", "inc/hundredths/canonical", 1.5},
    {"dec/intfloat/canonical", "dec/hundredths/canonical", 1.5},
    {"rnd/intfloat/canonical", "rnd/hundredths/canonical", 1.5},
    {"div/intfloat/canonical", "div/bare_int_division/canonical", 1.35},
    {"div/intfloat/any", "div/bare_int_division/any", 2.0},
    {"mulv/intfloat/half_up", "mulv/hand_int64", 1.5},
    {"mulv/intfloat/half_even", "mulv/hand_int64", 1.5},
    {"divv/intfloat/half_up", "divv/bare_int64_division", 1.5},
    {"divv/intfloat/half_even", "divv/bare_int64_division", 1.5},
    {"scale/intfloat/half_up", "scale/hand_int64", 1.5},
    {"scale/intfloat/half_even", "scale/hand_int64", 1.5},
    {"line_total/intfloat", "line_total/cents_by_hand", 1.45},
    {"tax/intfloat", "tax/cents_by_hand", 1.6},
    {"tax/intfloat/half_even", "tax/cents_by_hand/half_even", 1.2},
    {"tax/intfloat/19_100_half_up", "tax/cents_by_hand/19_100_half_up", 1.4},
    {"tax/intfloat/19_100_half_even", "tax/cents_by_hand/19_100_half_even", 1.0},
    {"times/intfloat", "times/cents_by_hand", 2.4},
    {"price_text/intfloat", "price_text/cents_by_hand", 1.0},
    {"to_chars/intfloat/mixed", "to_chars/snprintf/mixed", 1 / 15.0},
    {"to_chars/intfloat/mixed", "to_chars/double/mixed", 1 / 10.0},
    {"to_chars/intfloat/8_digits", "to_chars/snprintf/8_digits", 1 / 15.0},
    {"to_chars/intfloat/8_digits", "to_chars/double/8_digits", 1 / 10.0},
    {"from_chars/intfloat/mixed", "from_chars/strtod/mixed", 1 / 10.0},
    {"from_chars/intfloat/mixed", "from_chars/double/mixed", 1 / 3.5},
    {"from_chars/intfloat/8_digits", "from_chars/strtod/8_digits", 1 / 10.0},
    {"from_chars/intfloat/8_digits", "from_chars/double/8_digits", 1 / 3.5},
    {"from_chars/intfloat/mixed_run_on", "from_chars/double/mixed_run_on", 1 / 3.0},
    {"from_chars/intfloat/8_digits_run_on", "from_chars/double/8_digits_run_on", 1 / 3.0},
    {"signed/add", "value/add", 1.2},
    {"signed/sub", "value/sub", 1.2},
    {"signed/mul", "value/mul", 1.2},
    {"signed/div", "value/div", 1.2},
    {"signed/less", "value/less", 1.2},
    {"signed/round", "value/round", 1.2},
    {"signed/mulv", "value/mulv", 1.2},
    {"signed/divv", "value/divv", 1.2},
    {"signed/scale", "value/scale", 1.2},
    {"signed/quantize", "value/quantize", 1.2},
    {"to_chars/signed", "to_chars/value", 1.15},
    {"from_chars/signed", "from_chars/value", 1.15},
    {"parse/c", "parse/from_chars/plain", 1.25},
    {"parse/german", "parse/from_chars/plain", 1.6},
    {"parse/negative_grouped", "parse/from_chars/negative", 2.0},
    {"parse/grouped_mix", "parse/from_chars/mix", 1.9},
    {"sum/total", "sum/hand_int64_cents", 1.3},
    {"sum/total_o2", "sum/hand_int64_cents_o2", 2.0},
    {"total/ledger/intfloat", "total/ledger/cents_by_hand", 1.10},
    {"total/times/intfloat", "total/times/cents_by_hand", 1.05},
    {"total/line_total/intfloat", "total/line_total/cents_by_hand", 1.15},
    {"total/tax/intfloat", "total/tax/cents_by_hand", 1.15},
    {"total/mean/intfloat", "total/mean/cents_by_hand", 1.15},
    {"total/rate_literal/intfloat", "total/rate_literal/cents_by_hand", 1.30},
    {"total/rate_text/intfloat", "total/rate_text/cents_by_hand", 1.30},
    {"total/rate_word/intfloat", "total/rate_word/cents_by_hand", 2.0},
    {"total/column_sum/intfloat", "total/column_sum/cents_by_hand", 1.5},
    {"total/to_chars/intfloat", "total/to_chars/cents_by_hand", 1.0},
    {"total/from_chars/intfloat", "total/from_chars/cents_by_hand", 1.15},
    {"allocate/intfloat/3", "allocate/cents_by_hand/3", 2.0},
    {"allocate/intfloat/12", "allocate/cents_by_hand/12", 1.3},
    {"allocate/intfloat/50", "allocate/cents_by_hand/50", 1.3},
    {"allocate/intfloat/200", "allocate/cents_by_hand/200", 1.3},
    // At least 1.5 and 1.3 times as fast: at most 1 / 1.5 and 1 / 1.3 of the
    // time; the conversions at least 0.8 times the speed of memcpy.
    {"columns/sum/words/large", "columns/sum/cents/large", 1 / 1.5},
    {"columns/sum/words/large", "columns/sum/cents_avx2/large", 1 / 1.3},
    {"columns/sum/words/4096", "columns/sum/cents/4096", 1.3},
    {"columns/scale_19_100/words/large", "columns/scale_19_100/cents/large", 1 / 1.5},
    {"columns/scale_7_13/words/large", "columns/scale_7_13/cents/large", 1.45},
    {"columns/scale_rate/words/large", "columns/scale_rate/cents/large", 1 / 1.2},
    {"columns/mul/words/large", "columns/mul/cents/large", 1.0},
    {"columns/to_hundredths/words/large", "columns/to_hundredths/memcpy/large", 1 / 0.8},
    {"columns/from_hundredths/words/large", "columns/from_hundredths/memcpy/large", 1 / 0.8},
    {"columns/from_chars/column/large", "columns/from_chars/scalar_loop/large", 1 / 2.0},
    {"columns/to_chars/column/large", "columns/to_chars/scalar_loop/large", 1 / 1.5},
};

// One line a target whose rows both ran; the figures are for reading, not
// judged here, as times depend on the machine and its load.
void print_targets(const std::map<std::string, double>& times) {
    for (const Target& target : targets) {
        const auto row = times.find(target.row);
        const auto against = times.find(target.against);
        if (row == times.end() || against == times.end() || against->second <= 0) {
            continue;
        }
        const double ratio = row->second / against->second;
        std::printf("target: %s / %s = %.3f, at most %.3f: %s\n", target.row, target.against, ratio,
                    target.limit, ratio <= target.limit ? "met" : "MISSED");
    }
}

// Takes --columns_elements=N out of the arguments, before the benchmark
// library reads them.
void read_column_size(int& argc, char** argv) {
    constexpr std::string_view flag = "--columns_elements=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.substr(0, flag.size()) == flag) {
            large_columns =
                std::max<std::size_t>(16, std::strtoull(argv[i] + flag.size(), nullptr, 10));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
    read_column_size(argc, argv);
    register_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    print_targets(reporter.times());
    return 0;
}
