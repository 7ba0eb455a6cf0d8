#include "intfloat_signed.h"

#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "intfloat_grouping.h"
#include "intfloat_stream_text.h"

// The stream operators of intfloat::signed_value: everything else is in the
// header.

namespace intfloat {

std::ostream& operator<<(std::ostream& out, signed_value v) {
    // A '+' and the longest text.
    std::array<char, 1 + intfloat_max_chars> text{};
    const bool plus = (out.flags() & std::ios_base::showpos) != 0 && v > signed_value{};
    text[0] = '+';
    char* const digits = text.data() + (plus ? 1 : 0);
    const auto end = to_chars(digits, text.data() + text.size(), v).ptr;
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    const bool has_sign = plus || *digits == '-';
    const auto width = out.width();
    const auto length = static_cast<std::streamsize>(written.size());
    if ((out.flags() & std::ios_base::adjustfield) != std::ios_base::internal || !has_sign ||
        width <= length) {
        // A string_view is written with the width, fill and adjustment of
        // the stream, and the width is reset, as for any formatted output;
        // internal adjustment puts the fill before it, as for a text.
        return out << written;
    }
    // The fill goes between the sign and the digits.
    std::string padded(static_cast<std::size_t>(width), out.fill());
    padded.front() = written.front();
    written.substr(1).copy(&padded[static_cast<std::size_t>(width - length + 1)],
                           written.size() - 1);
    out.width(0);
    return out << padded;
}

std::istream& operator>>(std::istream& in, signed_value& v) {
    return detail::extract(in, [&in, &v](std::streambuf& buffer) {
        detail::text_reader reader(buffer, detail::punctuation_of(in.getloc()));
        reader.read_signed();
        const std::string_view text = reader.text();
        return reader.state(from_chars(text.data(), text.data() + text.size(), v).ec ==
                            std::errc{});
    });
}

}  // namespace intfloat
