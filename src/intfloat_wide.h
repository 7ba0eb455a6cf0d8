// SPDX-License-Identifier: BSL-1.0
// The 2.x name of the 128-bit helpers of <intfloat/total.h>, kept for code
// that included it; it is no part of the interface.
#include "intfloat/detail/wide.h"
