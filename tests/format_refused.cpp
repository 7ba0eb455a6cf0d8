// SPDX-License-Identifier: BSL-1.0
// A format string that the formatters must refuse at compile time, chosen by
// INTFLOAT_TEST_FORMAT (0 is one they take); with INTFLOAT_TEST_STD_FORMAT
// through std::format, otherwise through fmt.

#include <string>

#ifndef INTFLOAT_TEST_FORMAT
#define INTFLOAT_TEST_FORMAT 0
#endif

#include "intfloat_format.h"

namespace {

using namespace intfloat::literals;

constexpr const char* formats[] = {
    "{:*>12,} {:+L}",  // taken
    "{:.2} {}",        // a precision
    "{:x} {}",         // a type letter
    "{:08} {}",        // zero padding
    "{:,L} {}",        // a grouping and L
    "{:+} {}",         // a sign for a type without one
    "{} {:#}",         // an alternate form
};

}  // namespace

std::string formatted();

std::string formatted() {
#ifdef INTFLOAT_TEST_STD_FORMAT
    return std::format(formats[INTFLOAT_TEST_FORMAT], 1234.50_if, -1.00_sif);
#else
    return fmt::format(formats[INTFLOAT_TEST_FORMAT], 1234.50_if, -1.00_sif);
#endif
}
