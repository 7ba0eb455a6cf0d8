// SPDX-License-Identifier: BSL-1.0
// The 2.x name of <intfloat/signed.h>, which new code includes instead.
#include "intfloat/signed.h"
