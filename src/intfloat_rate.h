// SPDX-License-Identifier: BSL-1.0
// The 2.x name of <intfloat/rate.h>, which new code includes instead.
#include "intfloat/rate.h"
