#include "intfloat_value.h"

#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

#include "intfloat_stream_extract.h"
#include "intfloat_stream_text.h"

// The stream operators of intfloat::value: everything else is in the header.

namespace intfloat {

std::ostream& operator<<(std::ostream& out, value v) {
    std::array<char, intfloat_max_chars> text{};
    const auto end = to_chars(text.data(), text.data() + text.size(), v).ptr;
    // A string_view is written with the width, fill and adjustment of the
    // stream, and the width is reset, as for any formatted output.
    return out << std::string_view(text.data(), static_cast<std::size_t>(end - text.data()));
}

namespace {

// Reads v from the stream's buffer; the state the text leaves the stream in.
std::ios_base::iostate read_value(std::istream& in, value& v) {
    std::ios_base::iostate state = std::ios_base::goodbit;
    detail::text_reader reader(*in.rdbuf());
    reader.read();
    const std::string_view text = reader.text();
    if (from_chars(text.data(), text.data() + text.size(), v).ec != std::errc{}) {
        state |= std::ios_base::failbit;
    }
    if (reader.at_end()) {
        state |= std::ios_base::eofbit;
    }
    if (reader.lost_point()) {
        state |= std::ios_base::badbit;
    }
    return state;
}

}  // namespace

std::istream& operator>>(std::istream& in, value& v) {
    return detail::extract(in, [&in, &v] { return read_value(in, v); });
}

}  // namespace intfloat
