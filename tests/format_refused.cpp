// SPDX-License-Identifier: BSL-1.0
// A format string that the formatters must refuse at compile time, chosen by
// INTFLOAT_TEST_FORMAT (0 is one they take); with INTFLOAT_TEST_STD_FORMAT
// through std::format, otherwise through fmt.

#include <string>

#ifndef INTFLOAT_TEST_FORMAT
#define INTFLOAT_TEST_FORMAT 0
#endif

#include "intfloat/format.h"

namespace {

using namespace intfloat::literals;

// Each with the name of the function that its compile error must show.
constexpr const char* formats[] = {
    "{:*>12,} {:+L}",     // taken
    "{:.2} {}",           // intfloat_format_has_no_precision
    "{:x} {}",            // intfloat_format_has_no_type_letter
    "{:08} {}",           // intfloat_format_has_no_zero_padding_write_0_as_the_fill
    "{:,L} {}",           // intfloat_format_takes_a_grouping_or_L_not_both
    "{:+} {}",            // intfloat_format_unsigned_type_has_no_sign
    "{} {:#}",            // intfloat_format_has_no_alternate_form
    "{:>10.2f} {}",       // intfloat_format_has_no_precision
    "{:{>} {}",           // intfloat_format_fill_cannot_be_a_brace
    "{:99999999999} {}",  // intfloat_format_width_is_too_large
    "{:<<<} {}",          // intfloat_format_options_are_fill_align_sign_width_grouping_L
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
