// SPDX-License-Identifier: BSL-1.0
// The 2.x name of <intfloat/value.h>, which new code includes instead.
#include "intfloat/value.h"
