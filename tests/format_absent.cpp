// SPDX-License-Identifier: BSL-1.0
// Compiled by format_absent.sh where neither std::format nor fmt is usable,
// with INTFLOAT_TEST_ABSENT defined: the header still compiles, and declares
// no formatter.

#include "intfloat/format.h"

#if defined(INTFLOAT_TEST_ABSENT) && (defined(INTFLOAT_HAS_FMT) || defined(INTFLOAT_HAS_STD_FORMAT))
#error "a formatting library was taken for usable"
#endif

int main() { return intfloat::to_string(intfloat::value::from_whole(1)) == "1.00" ? 0 : 1; }
