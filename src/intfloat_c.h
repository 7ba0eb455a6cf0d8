// SPDX-License-Identifier: BSL-1.0
// The 2.x name of <intfloat/c.h>, which new code includes instead.
#include "intfloat/c.h"
