#include "intfloat_total.h"

#include <array>
#include <cstddef>
#include <ios>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "intfloat_grouping.h"
#include "intfloat_stream_text.h"

// The stream operators of intfloat::total: everything else is in the header.

namespace intfloat {

std::ostream& operator<<(std::ostream& out, total t) {
    // A '+' and the longest text.
    std::array<char, total_max_chars + 1> text{};
    char* first = text.data();
    if ((out.flags() & std::ios_base::showpos) != 0 && t > total{}) {
        *first++ = '+';
    }
    const char* const end = to_chars(first, text.data() + text.size(), t).ptr;
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    const std::streamsize width = out.width();
    const auto size = static_cast<std::streamsize>(written.size());
    const bool has_sign = written.front() == '-' || written.front() == '+';
    if ((out.flags() & std::ios_base::adjustfield) == std::ios_base::internal && has_sign &&
        width > size) {
        std::string padded(written.substr(0, 1));
        padded.append(static_cast<std::size_t>(width - size), out.fill());
        padded.append(written.substr(1));
        out.width(0);
        return out << padded;
    }
    // A string_view is written with the width, fill and adjustment of the
    // stream (internal as right), and the width is reset, as for any
    // formatted output.
    return out << written;
}

std::istream& operator>>(std::istream& in, total& t) {
    return detail::extract(in, [&in, &t](std::streambuf& buffer) {
        detail::text_reader reader(buffer, detail::punctuation_of(in.getloc()));
        reader.read_signed();
        const std::string_view text = reader.text();
        // Parses straight into the caller's t, with no temporary, because from_chars assigns only
        // on success: "1.234" gives result_out_of_range, so the comparison is false and t keeps
        // its old amount.
        return reader.state(from_chars(text.data(), text.data() + text.size(), t).ec ==
                            std::errc{});
    });
}

}  // namespace intfloat
