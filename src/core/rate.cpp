// SPDX-License-Identifier: BSL-1.0
#include "intfloat/rate.h"

#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

#include "intfloat/detail/stream_text.h"
#include "intfloat/detail/stream_write.h"

// The stream operators of intfloat::rate and intfloat::ratio: everything
// else is in the headers.

namespace intfloat {

std::ostream& operator<<(std::ostream& out, rate r) {
    std::array<char, rate_max_chars> text{};
    const auto end = to_chars(text.data(), text.data() + text.size(), r).ptr;
    return detail::insert_number<rate_max_chars>(
        out, std::string_view(text.data(), static_cast<std::size_t>(end - text.data())), false);
}

std::ostream& operator<<(std::ostream& out, ratio q) {
    std::array<char, ratio_max_chars> text{};
    const auto end = to_chars(text.data(), text.data() + text.size(), q).ptr;
    // A string_view is written with the stream's width, fill and adjustment.
    return out << std::string_view(text.data(), static_cast<std::size_t>(end - text.data()));
}

std::istream& operator>>(std::istream& in, rate& r) {
    return detail::extract(in, [&in, &r](std::streambuf& buffer) {
        detail::text_reader reader(buffer, detail::punctuation_of(in.getloc()), 9);
        reader.read();
        const std::string_view text = reader.text();
        return reader.state(from_chars(text.data(), text.data() + text.size(), r).ec ==
                            std::errc{});
    });
}

}  // namespace intfloat
