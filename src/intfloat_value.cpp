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
    std::array<char, 2 * intfloat_max_chars> punctuated{};
    const auto last =
        detail::write_punctuated(plain, detail::punctuation_of(out.getloc()), punctuated.data());
    // A string_view is written with the width, fill and adjustment of the
    // stream, and the width is reset, as for any formatted output.
    return out << std::string_view(punctuated.data(),
                                   static_cast<std::size_t>(last - punctuated.data()));
}

namespace {

// Reads v from the stream's buffer; the state the text leaves the stream in.
std::ios_base::iostate read_value(std::istream& in, value& v) {
    std::ios_base::iostate state = std::ios_base::goodbit;
    detail::text_reader reader(*in.rdbuf(), detail::punctuation_of(in.getloc()));
    reader.read();
    const std::string_view text = reader.text();
    if (reader.misplaced_separator() ||
        from_chars(text.data(), text.data() + text.size(), v).ec != std::errc{}) {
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
    std::ios_base::iostate state = std::ios_base::goodbit;
    const std::istream::sentry ready(in);
    if (ready) {
#ifdef __cpp_exceptions
        try {
            state = read_value(in, v);
        } catch (...) {
            // As the standard extractors do: badbit, and the exception again
            // only if the stream asks for exceptions on badbit.
            try {
                in.setstate(std::ios_base::badbit);
            } catch (const std::ios_base::failure&) {
            }
            if ((in.exceptions() & std::ios_base::badbit) != 0) {
                throw;
            }
        }
#else
        // Built without exceptions (as for a microcontroller), a stream
        // buffer cannot throw either.
        state = read_value(in, v);
#endif
    }
    in.setstate(state);
    return in;
}

}  // namespace intfloat
