// SPDX-License-Identifier: BSL-1.0
// The C++ side of the C test: each call of a C form, made again with the
// C++ function it stands for, on the host (c_check_main.cpp) and on the
// boards (tests/mcu/c_main.cpp).
#ifndef INTFLOAT_TEST_C_CHECK_H
#define INTFLOAT_TEST_C_CHECK_H

#include <cstddef>

#include "c_calls.h"

namespace c_check {

// The C forms the checker knows: form_count of them, each by its name
// without intfloat_.
extern const std::size_t form_count;
const char* form_name(std::size_t index) noexcept;

// The index of the form named, or form_count for a name it does not know.
std::size_t form_index(const char* name) noexcept;

// Whether the C++ function gives what the C form gave in call: the result,
// the checked form's bool or from_chars's error, where the text ends, and
// every char of to_chars's buffer. call.name must be known.
bool matches(const c_call& call) noexcept;

}  // namespace c_check

#endif  // INTFLOAT_TEST_C_CHECK_H
