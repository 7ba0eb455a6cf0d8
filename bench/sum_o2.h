// SPDX-License-Identifier: BSL-1.0
// A column summed one word at a time, compiled at -O2 (sum_o2.cpp), where
// g++ does not vectorise the loop: values into a total, and the same
// amounts as int64_t cents by hand.
#pragma once

#include <cstdint>

#include "intfloat/total.h"
#include "intfloat/value.h"

intfloat::total sum_at_o2(const intfloat::value* first, const intfloat::value* last);
std::int64_t sum_at_o2(const std::int64_t* first, const std::int64_t* last);
