// SPDX-License-Identifier: BSL-1.0
#include "systick.h"

namespace systick {
namespace {

// The timer's registers in the core's system control space.
volatile std::uint32_t& control() noexcept {
    return *reinterpret_cast<volatile std::uint32_t*>(0xE000E010U);
}
volatile std::uint32_t& reload() noexcept {
    return *reinterpret_cast<volatile std::uint32_t*>(0xE000E014U);
}
volatile std::uint32_t& current() noexcept {
    return *reinterpret_cast<volatile std::uint32_t*>(0xE000E018U);
}

constexpr std::uint32_t enable = 1U << 0;
constexpr std::uint32_t core_clock = 1U << 2;

}  // namespace

void start() noexcept {
    reload() = 0xFFFFFFU;
    current() = 0;  // any write clears it; it reloads on the next tick
    control() = enable | core_clock;
}

std::uint32_t now() noexcept { return current(); }

}  // namespace systick
