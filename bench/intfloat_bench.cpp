// Time per call of the six intfloat operations, beside what a user would
// otherwise write on the same inputs: the operation in double, and on a plain
// int count of hundredths. For intfloat_div also one bare 32-bit division per
// element, the hardware floor that division cannot go below.
//
// The operations are called through the linked library, as a user calls
// them; the baselines are written inline, as a user would write them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "intfloat.h"

namespace {

constexpr std::size_t element_count = 4096;

// The same numbers in each representation, element for element.
struct Inputs {
    std::vector<int> words;       // intfloat values, every fraction field 0..255
    std::vector<double> doubles;  // the same values as double
    std::vector<int> hundredths;  // the same values as a count of hundredths
    std::vector<int> arguments;   // divisors, factors, amounts: +-1..1000, never 0
    std::vector<int> wholes;      // whole numbers for intfloat_set, either sign
};

Inputs make_inputs() {
    std::mt19937 generator(12345U);
    std::uniform_int_distribution<int> integer(0, 99999);
    std::uniform_int_distribution<int> fraction(0, 255);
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
    return in;
}

const Inputs& inputs() {
    static const Inputs in = make_inputs();
    return in;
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

void register_all() {
    const Inputs& in = inputs();
    using benchmark::RegisterBenchmark;
    using State = benchmark::State;

    RegisterBenchmark("set/intfloat", [&](State& s) { over_values(s, in.wholes, intfloat_set); });
    RegisterBenchmark("set/double", [&](State& s) {
        over_values(s, in.wholes, [](int n) { return static_cast<double>(n); });
    });
    RegisterBenchmark("set/hundredths", [&](State& s) {
        over_values(s, in.wholes, [](int n) { return wrap_mul(n, 100); });
    });

    RegisterBenchmark("div/intfloat",
                      [&](State& s) { over_pairs(s, in.words, in.arguments, intfloat_div); });
    RegisterBenchmark("div/double", [&](State& s) {
        over_pairs(s, in.doubles, in.arguments, [](double x, int d) { return x / d; });
    });
    RegisterBenchmark("div/hundredths", [&](State& s) {
        over_pairs(s, in.hundredths, in.arguments, [](int h, int d) { return h / d; });
    });
    // The words are below 2^31 and the divisors never 0, so this is defined.
    RegisterBenchmark("div/bare_int_division", [&](State& s) {
        over_pairs(s, in.words, in.arguments, [](int w, int d) { return w / d; });
    });

    RegisterBenchmark("mul/intfloat",
                      [&](State& s) { over_pairs(s, in.words, in.arguments, intfloat_mul); });
    RegisterBenchmark("mul/double", [&](State& s) {
        over_pairs(s, in.doubles, in.arguments, [](double x, int f) { return x * f; });
    });
    RegisterBenchmark("mul/hundredths",
                      [&](State& s) { over_pairs(s, in.hundredths, in.arguments, wrap_mul); });

    RegisterBenchmark("inc/intfloat",
                      [&](State& s) { over_pairs(s, in.words, in.arguments, intfloat_inc); });
    RegisterBenchmark("inc/double", [&](State& s) {
        over_pairs(s, in.doubles, in.arguments, [](double x, int a) { return x + a; });
    });
    RegisterBenchmark("inc/hundredths", [&](State& s) {
        over_pairs(s, in.hundredths, in.arguments,
                   [](int h, int a) { return wrap_add(h, wrap_mul(a, 100)); });
    });

    RegisterBenchmark("dec/intfloat",
                      [&](State& s) { over_pairs(s, in.words, in.arguments, intfloat_dec); });
    RegisterBenchmark("dec/double", [&](State& s) {
        over_pairs(s, in.doubles, in.arguments, [](double x, int a) { return x - a; });
    });
    RegisterBenchmark("dec/hundredths", [&](State& s) {
        over_pairs(s, in.hundredths, in.arguments,
                   [](int h, int a) { return wrap_add(h, wrap_mul(-a, 100)); });
    });

    RegisterBenchmark("rnd/intfloat", [&](State& s) { over_values(s, in.words, intfloat_rnd); });
    RegisterBenchmark("rnd/double", [&](State& s) {
        over_values(s, in.doubles, [](double x) { return std::lround(x); });
    });
    RegisterBenchmark("rnd/hundredths", [&](State& s) {
        over_values(s, in.hundredths, [](int h) { return (h + 50) / 100; });
    });
}

}  // namespace

int main(int argc, char** argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
