// SPDX-License-Identifier: BSL-1.0
// The 2.x name of a helper of <intfloat/format.h> and <intfloat/text.h>,
// kept for code that included it; it is no part of the interface.
#include "intfloat/detail/grouping.h"
