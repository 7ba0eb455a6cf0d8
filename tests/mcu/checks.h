// SPDX-License-Identifier: BSL-1.0
// The groups of checks the board program runs; each counts its checks
// through report::expect.
#ifndef INTFLOAT_MCU_CHECKS_H
#define INTFLOAT_MCU_CHECKS_H

#include <cstdint>

namespace checks {

// x, hidden from the optimiser, so that a call on it is compiled as a call
// on a number read at run time.
inline int opaque(int x) noexcept {
    asm volatile("" : "+r"(x));
    return x;
}

// The word with these fields.
constexpr int word(std::uint32_t integer, std::uint32_t fraction) noexcept {
    return static_cast<int>(integer << 8 | fraction);
}

void operations() noexcept;
void money() noexcept;
void text() noexcept;
void round_trip() noexcept;
void signed_values() noexcept;
void totals() noexcept;
void total_operations() noexcept;
void rates() noexcept;
void columns_of_words() noexcept;

}  // namespace checks

#endif  // INTFLOAT_MCU_CHECKS_H
