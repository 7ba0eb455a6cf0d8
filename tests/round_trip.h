// SPDX-License-Identifier: BSL-1.0
// The exhaustive round trips of the text conversions: every count of
// hundredths of a range, shared among every hardware thread.

#ifndef INTFLOAT_TESTS_ROUND_TRIP_H
#define INTFLOAT_TESTS_ROUND_TRIP_H

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "intfloat.h"

// Unoptimised builds (debug, sanitizers) check every 101st count: a prime
// stride, so every fraction and every length of the whole still turns up.
#if defined(NDEBUG) && !defined(INTFLOAT_SHORT_TESTS)
inline constexpr long long round_trip_stride = 1;
#else
inline constexpr long long round_trip_stride = 101;
#endif

struct RoundTrip {
    std::uint64_t mismatches;
    long long first_bad;  // one of them, when there are any
};

// Calls reads_back(h, buffer, last) for the counts h of [low, high] (every
// round_trip_stride-th), with a buffer of intfloat_max_chars characters
// ending at last; reads_back says whether h's text read back as itself.
template <typename ReadsBack>
RoundTrip round_trip_over(long long low, long long high, ReadsBack reads_back) {
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> mismatches{0};
    std::atomic<long long> first_bad{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::uint64_t bad = 0;
            std::array<char, intfloat_max_chars> buffer{};
            char* const last = buffer.data() + buffer.size();
            for (long long h = low + t * round_trip_stride; h <= high;
                 h += threads * round_trip_stride) {
                if (!reads_back(h, buffer.data(), last) && bad++ == 0) {
                    first_bad = h;
                }
            }
            mismatches += bad;
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return {mismatches.load(), first_bad.load()};
}

#endif  // INTFLOAT_TESTS_ROUND_TRIP_H
