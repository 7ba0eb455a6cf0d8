// SPDX-License-Identifier: BSL-1.0
#include "intfloat/total.h"

#include <array>
#include <cstddef>
#include <ios>
#include <istream>
#include <ostream>
#include <string_view>

#include "intfloat/detail/stream_text.h"
#include "intfloat/detail/stream_write.h"

// The stream operators of intfloat::total: everything else is in the header.

namespace intfloat {

// The text is built whole in an array of total_max_chars, which must hold the longest total
// because the error code of to_chars goes unread.
std::ostream& operator<<(std::ostream& out, total t) {
    std::array<char, total_max_chars> text{};
    const auto end = to_chars(text.data(), text.data() + text.size(), t).ptr;
    // A total equal to total{} is not less than it, so with showpos set it gets a plus.
    const bool plus = (out.flags() & std::ios_base::showpos) != 0 && !(t < total{});
    return detail::insert_number<total_max_chars>(
        out, std::string_view(text.data(), static_cast<std::size_t>(end - text.data())), plus);
}

std::istream& operator>>(std::istream& in, total& t) {
    return detail::extract(in, [&in, &t](std::streambuf& buffer) {
        // The punctuation comes from the locale of the stream being read, so the same characters
        // can be taken differently under another locale.
        detail::text_reader reader(buffer, detail::punctuation_of(in.getloc()));
        reader.read_signed();
        const std::string_view text = reader.text();
        return reader.state(from_chars(text.data(), text.data() + text.size(), t).ec ==
                            std::errc{});
    });
}

}  // namespace intfloat
