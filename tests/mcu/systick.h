// SPDX-License-Identifier: BSL-1.0
// The core's SysTick timer as a free-running 24-bit down-counter. Under
// QEMU with -icount shift=0 every instruction advances the board's clock by
// one nanosecond, so the ticks between two reads count instructions, at the
// rate of the board's clock (calibrated by the counting program).
#ifndef INTFLOAT_MCU_SYSTICK_H
#define INTFLOAT_MCU_SYSTICK_H

#include <cstdint>

namespace systick {

// Starts the counter from its top, clocked by the core.
void start() noexcept;

// The counter now.
std::uint32_t now() noexcept;

// Ticks from an earlier reading to a later one, across one wrap at most.
constexpr std::uint32_t elapsed(std::uint32_t earlier, std::uint32_t later) noexcept {
    return (earlier - later) & 0xFFFFFFU;
}

}  // namespace systick

#endif  // INTFLOAT_MCU_SYSTICK_H
