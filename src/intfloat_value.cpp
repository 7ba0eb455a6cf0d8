#include "intfloat_value.h"

#include <array>
#include <cstddef>
#include <istream>
#include <locale>
#include <ostream>
#include <string_view>

#include "intfloat_grouping.h"
#include "intfloat_stream_text.h"

// The stream operators of intfloat::value: everything else is in the header.

namespace intfloat {

std::ostream& operator<<(std::ostream& out, value v) {
    std::array<char, intfloat_max_chars> text{};
    const auto end = to_chars(text.data(), text.data() + text.size(), v).ptr;
    const std::string_view plain(text.data(), static_cast<std::size_t>(end - text.data()));
    // At most 8 whole digits, so at most 7 separators.
    std::array<char, std::size_t{2} * intfloat_max_chars> punctuated{};
    const auto last =
        detail::write_punctuated(plain, detail::punctuation_of(out.getloc()), punctuated.data());
    // A string_view is written with the width, fill and adjustment of the
    // stream, and the width is reset, as for any formatted output.
    return out << std::string_view(punctuated.data(),
                                   static_cast<std::size_t>(last - punctuated.data()));
}

std::istream& operator>>(std::istream& in, value& v) {
    return detail::extract(in, [&in, &v](std::streambuf& buffer) {
        detail::text_reader reader(buffer, detail::punctuation_of(in.getloc()));
        reader.read();
        const std::string_view text = reader.text();
        return reader.state(from_chars(text.data(), text.data() + text.size(), v).ec ==
                            std::errc{});
    });
}

}  // namespace intfloat
