// SPDX-License-Identifier: BSL-1.0
// The 2.x name of <intfloat/allocate.h>, which new code includes instead.
#include "intfloat/allocate.h"
