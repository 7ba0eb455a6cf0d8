// SPDX-License-Identifier: BSL-1.0
// The 2.x name of <intfloat/columns.h>, which new code includes instead.
#include "intfloat/columns.h"
