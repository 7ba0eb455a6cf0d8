// SPDX-License-Identifier: BSL-1.0
#include "intfloat/signed.h"

#include <array>
#include <cstddef>
#include <ios>
#include <istream>
#include <ostream>
#include <string_view>

#include "intfloat/detail/stream_text.h"
#include "intfloat/detail/stream_write.h"

// The stream operators of intfloat::signed_value: everything else is in the
// header and in core/signed_text.cpp.

namespace intfloat {

// Formats into a local array first, then hands the finished text to insert_number, together with
// whether a plus is wanted.
std::ostream& operator<<(std::ostream& out, signed_value v) {
    std::array<char, intfloat_max_chars> text{};
    // Only the end pointer is used, not the error code, so intfloat_max_chars has to cover the
    // longest text a signed_value can have.
    const auto end = to_chars(text.data(), text.data() + text.size(), v).ptr;
    // Not below zero rather than above it: under showpos a zero takes the plus too.
    const bool plus = (out.flags() & std::ios_base::showpos) != 0 && !(v < signed_value{});
    return detail::insert_number<intfloat_max_chars>(
        out, std::string_view(text.data(), static_cast<std::size_t>(end - text.data())), plus);
}

std::istream& operator>>(std::istream& in, signed_value& v) {
    return detail::extract(in, [&in, &v](std::streambuf& buffer) {
        detail::text_reader reader(buffer, detail::punctuation_of(in.getloc()));
        reader.read_signed();
        const std::string_view text = reader.text();
        // The stream's outcome is decided by state, which is told whether from_chars accepted the
        // collected text.
        return reader.state(from_chars(text.data(), text.data() + text.size(), v).ec ==
                            std::errc{});
    });
}

}  // namespace intfloat
