// SPDX-License-Identifier: BSL-1.0
// The 2.x name of <intfloat/wrap_check.h>, which new code includes instead.
#include "intfloat/wrap_check.h"
