// SPDX-License-Identifier: BSL-1.0
// The counting program: instructions per call of the text conversions and
// the money arithmetic, measured on the board (QEMU with -icount shift=0)
// through SysTick, and a table of them against their bounds. Exits 1 when a
// count is above its bound.
//
// Each function is called through a pointer from one timing loop, over a
// table of inputs; the same loop calling a function of the same signature
// that returns at once is the baseline. A count is the difference per call:
// the instructions the function runs beyond that empty call, with every
// runtime helper it calls. The counts are of instructions, not cycles, and
// for a given compiler they are the same on every run.

#include <intfloat.h>

#include <cstdint>

#include "report.h"
#include "systick.h"

namespace {

using mode = intfloat_rounding;

constexpr int inputs = 256;
constexpr int rounds = 8;
constexpr int calls = inputs * rounds;
constexpr std::uint32_t slot = 16;  // bytes of each text, at offset i % 4

int values[inputs];
int others[inputs];
char texts[inputs * slot];
unsigned char lengths[inputs];

volatile std::uint32_t sink;

// Instructions per tick, in thousandths.
std::uint32_t instructions_per_tick = 0;

// Counts per call, in tenths of an instruction.
std::uint32_t tenths_per_call(std::uint32_t ticks, std::uint32_t baseline_ticks) noexcept {
    const std::uint64_t difference = ticks > baseline_ticks ? ticks - baseline_ticks : 0;
    return static_cast<std::uint32_t>((difference * instructions_per_tick / 100 + calls / 2) /
                                      calls);
}

// A subtraction that sets the flags, as GCC's inline assembly spells it:
// Thumb-1 code is in the divided syntax, where sub sets them, Thumb-2 code
// in the unified one.
#ifdef __ARM_ARCH_6M__
#define INTFLOAT_MCU_SUBS "sub %0, #1\n"
#else
#define INTFLOAT_MCU_SUBS "subs %0, %0, #1\n"
#endif

// count loop iterations of two instructions each.
[[gnu::noipa]] std::uint32_t time_loop(std::uint32_t count) noexcept {
    const std::uint32_t started = systick::now();
    asm volatile("1: " INTFLOAT_MCU_SUBS "   bne 1b" : "+l"(count) : : "cc");
    return systick::elapsed(started, systick::now());
}

void calibrate() noexcept {
    constexpr std::uint32_t shorter = 100000;
    constexpr std::uint32_t longer = 600000;
    const std::uint32_t ticks = time_loop(longer) - time_loop(shorter);
    instructions_per_tick =
        static_cast<std::uint32_t>(std::uint64_t{2} * (longer - shorter) * 1000 / ticks);
}

using ToChars = std::to_chars_result (*)(char*, char*, int);
using FromChars = std::from_chars_result (*)(const char*, const char*, int&);
using OfTwo = int (*)(int, int);

[[gnu::noipa]] std::to_chars_result no_to_chars(char* first, char* /*last*/,
                                                int /*value*/) noexcept {
    return {first, std::errc{}};
}
[[gnu::noipa]] std::from_chars_result no_from_chars(const char* first, const char* /*last*/,
                                                    int& /*value*/) noexcept {
    return {first, std::errc{}};
}
[[gnu::noipa]] int no_of_two(int /*a*/, int /*b*/) noexcept { return 0; }

[[gnu::noipa]] int mulv_half_up(int a, int b) noexcept {
    return intfloat_mulv(a, b, mode::half_up);
}
[[gnu::noipa]] int mulv_half_even(int a, int b) noexcept {
    return intfloat_mulv(a, b, mode::half_even);
}
[[gnu::noipa]] int scale_per_10000(int value, int numerator) noexcept {
    return intfloat_scale(value, numerator, 10000, mode::half_even);
}
[[gnu::noipa]] int divv_half_up(int a, int b) noexcept {
    return intfloat_divv(a, b, mode::half_up);
}

[[gnu::noipa]] std::uint32_t time_to_chars(ToChars function) noexcept {
    char buffer[intfloat_max_chars];
    std::uint32_t seen = 0;
    const std::uint32_t started = systick::now();
    for (int r = 0; r < rounds; ++r) {
        for (const int value : values) {
            seen += static_cast<std::uint32_t>(function(buffer, buffer + sizeof buffer, value).ptr -
                                               buffer);
        }
    }
    const std::uint32_t ticks = systick::elapsed(started, systick::now());
    sink = seen;
    return ticks;
}

[[gnu::noipa]] std::uint32_t time_from_chars(FromChars function) noexcept {
    std::uint32_t seen = 0;
    const std::uint32_t started = systick::now();
    for (int r = 0; r < rounds; ++r) {
        for (std::uint32_t i = 0; i < inputs; ++i) {
            const char* const first = texts + i * slot + i % 4;
            int value = 0;
            function(first, first + lengths[i], value);
            seen += static_cast<std::uint32_t>(value);
        }
    }
    const std::uint32_t ticks = systick::elapsed(started, systick::now());
    sink = seen;
    return ticks;
}

[[gnu::noipa]] std::uint32_t time_of_two(OfTwo function) noexcept {
    std::uint32_t seen = 0;
    const std::uint32_t started = systick::now();
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < inputs; ++i) {
            seen += static_cast<std::uint32_t>(function(values[i], others[i]));
        }
    }
    const std::uint32_t ticks = systick::elapsed(started, systick::now());
    sink = seen;
    return ticks;
}

// Values spread over counts of hundredths below limit, by a stride prime to
// it, and their texts.
void spread_values(std::uint32_t limit) noexcept {
    constexpr std::uint32_t stride = 6553601;  // prime, above 2^22
    std::uint32_t count = 12345;
    for (std::uint32_t i = 0; i < inputs; ++i) {
        count = static_cast<std::uint32_t>((std::uint64_t{count} + stride) % limit);
        values[i] = static_cast<int>((count / 100) << 8 | count % 100);
        char* const first = texts + i * slot + i % 4;
        lengths[i] = static_cast<unsigned char>(
            intfloat_to_chars(first, first + intfloat_max_chars, values[i]).ptr - first);
    }
}

// Second operands, values of 0.01 and up below limit hundredths.
void spread_others(std::uint32_t limit) noexcept {
    for (std::uint32_t i = 0; i < inputs; ++i) {
        const std::uint32_t count = i * 7919 % (limit - 1) + 1;
        others[i] = static_cast<int>((count / 100) << 8 | count % 100);
    }
}

// Numerators from -10000 to 10000, for scale.
void spread_numerators() noexcept {
    for (int i = 0; i < inputs; ++i) {
        others[i] = (i * 7919) % 20001 - 10000;
    }
}

// The bound of each call on each core. Where none was set as a goal, the
// bound is the count when this program was written plus about a tenth, so
// that a rise fails as well.
struct Bound {
    std::uint32_t armv6m;
    std::uint32_t armv7em;
};

#ifdef __ARM_ARCH_6M__
constexpr const char* core = "ARMv6-M (Cortex-M0+)";
constexpr std::uint32_t Bound::*bound_of_core = &Bound::armv6m;
#else
constexpr const char* core = "ARMv7E-M (Cortex-M4)";
constexpr std::uint32_t Bound::*bound_of_core = &Bound::armv7em;
#endif

int above_bound = 0;

void row(const char* name, std::uint32_t ticks, std::uint32_t baseline_ticks,
         Bound bound) noexcept {
    const std::uint32_t tenths = tenths_per_call(ticks, baseline_ticks);
    const std::uint32_t limit = bound.*bound_of_core;
    report::text(name);
    report::text(" | ");
    report::number(tenths / 10);
    report::text(".");
    report::number(tenths % 10);
    report::text(" | ");
    report::number(limit);
    if (tenths > limit * 10) {
        ++above_bound;
        report::text(" | ABOVE ITS BOUND");
    }
    report::text("\n");
}

constexpr std::uint32_t whole_range = 1677721600;
constexpr std::uint32_t below_1000 = 100000;

}  // namespace

int main() {
    systick::start();
    calibrate();
    report::text("instructions per call on ");
    report::text(core);
    report::text(", beyond an empty call (a SysTick tick is ");
    report::number(instructions_per_tick / 1000);
    report::text(".");
    report::number(instructions_per_tick % 1000 / 100);
    report::text(" instructions)\n");
    report::text("call | instructions | bound\n");

    spread_values(whole_range);
    const std::uint32_t no_write = time_to_chars(no_to_chars);
    const std::uint32_t no_read = time_from_chars(no_from_chars);
    row("intfloat_to_chars, the whole range", time_to_chars(intfloat_to_chars), no_write,
        {160, 72});
    row("intfloat_from_chars, the whole range", time_from_chars(intfloat_from_chars), no_read,
        {160, 100});
    spread_values(below_1000);
    row("intfloat_to_chars, 0.00 to 999.99", time_to_chars(intfloat_to_chars), no_write, {160, 72});
    row("intfloat_from_chars, 0.00 to 999.99", time_from_chars(intfloat_from_chars), no_read,
        {160, 100});

    // Prices of 0.00 to 999.99 times quantities of 0.01 to 99.99, and
    // amounts of the whole range scaled by a rate.
    spread_values(below_1000);
    spread_others(10000);
    const std::uint32_t no_call = time_of_two(no_of_two);
    row("intfloat_mulv, half_up", time_of_two(mulv_half_up), no_call, {300, 40});
    row("intfloat_mulv, half_even", time_of_two(mulv_half_even), no_call, {300, 40});
    row("intfloat_divv, half_up", time_of_two(divv_half_up), no_call, {540, 86});
    spread_values(whole_range);
    spread_numerators();
    row("intfloat_scale(v, n, 10000, half_even)", time_of_two(scale_per_10000), no_call,
        {700, 156});
    return above_bound == 0 ? 0 : 1;
}
