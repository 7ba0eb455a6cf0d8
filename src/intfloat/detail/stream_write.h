// SPDX-License-Identifier: BSL-1.0
// The text of a number written to a stream, for the stream inserters of the
// library's types. Internal to the library: not installed.

#ifndef INTFLOAT_STREAM_WRITE_H
#define INTFLOAT_STREAM_WRITE_H

#include <array>
#include <cstddef>
#include <ios>
#include <ostream>
#include <string>
#include <string_view>

#include "intfloat/detail/grouping.h"

namespace intfloat::detail {

// Writes `text`, what to_chars wrote for a number of at most max_chars
// characters, as the standard writes a double in fixed notation: a '-' from
// the text, or a '+' when plus is true; the whole digits grouped and the
// decimal point as the stream's locale's std::numpunct<char> says; padded to
// out.width() with out.fill(), after the text when std::ios_base::left is
// set, between the sign and the digits when std::ios_base::internal is set
// and there is a sign ("-***12.50"), before the text otherwise. Resets the
// width, as any formatted output does. With the classic locale the text is
// written as it is.
template <std::size_t max_chars>
std::ostream& insert_number(std::ostream& out, std::string_view text, bool plus) {
    // A sign, and at most one separator after each whole digit but the last.
    std::array<char, 2 * max_chars + 1> punctuated{};
    char* last = punctuated.data();
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') {
        *last++ = '-';
        digits.remove_prefix(1);
    } else if (plus) {
        *last++ = '+';
    }
    const auto sign_size = static_cast<std::size_t>(last - punctuated.data());
    last = write_punctuated(digits, punctuation_of(out.getloc()), last);
    const std::string_view written(punctuated.data(),
                                   static_cast<std::size_t>(last - punctuated.data()));
    const std::streamsize width = out.width();
    const auto size = static_cast<std::streamsize>(written.size());
    if ((out.flags() & std::ios_base::adjustfield) == std::ios_base::internal && sign_size != 0 &&
        width > size) {
        std::string padded(written.substr(0, sign_size));
        padded.append(static_cast<std::size_t>(width - size), out.fill());
        padded.append(written.substr(sign_size));
        out.width(0);
        return out << padded;
    }
    // A string_view is written with the width, fill and adjustment of the
    // stream (internal as right), and the width is reset.
    return out << written;
}

}  // namespace intfloat::detail

#endif  // INTFLOAT_STREAM_WRITE_H
