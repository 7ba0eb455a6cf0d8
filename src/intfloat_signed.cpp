#include "intfloat_signed.h"

#include <array>
#include <cstddef>
#include <ios>
#include <istream>
#include <ostream>
#include <string_view>

#include "intfloat_stream_text.h"
#include "intfloat_stream_write.h"

// The stream operators of intfloat::signed_value, and the rare paths of
// to_chars: everything else is in the header.

namespace intfloat {

std::to_chars_result detail::to_chars_short_or_not_canonical(char* first, char* last,
                                                             int word) noexcept {
    using namespace intfloat_detail;
    if (first == last) {
        return {last, std::errc::value_too_large};
    }
    const int amount = signed_hundredths(word);
    const word_bits magnitude =
        bits(signed_word(amount < 0 ? -static_cast<long long>(amount) : amount));
    // The digits first, one place on for a '-': on a short buffer they
    // write nothing, and no '-' is left behind.
    const std::to_chars_result digits =
        intfloat_to_chars(first + (amount < 0 ? 1 : 0), last, to_int(magnitude));
    if (digits.ec == std::errc{} && amount < 0) {
        *first = '-';
    }
    return digits;
}

std::ostream& operator<<(std::ostream& out, signed_value v) {
    std::array<char, intfloat_max_chars> text{};
    const auto end = to_chars(text.data(), text.data() + text.size(), v).ptr;
    const bool plus = (out.flags() & std::ios_base::showpos) != 0 && v > signed_value{};
    return detail::insert_number<intfloat_max_chars>(
        out, std::string_view(text.data(), static_cast<std::size_t>(end - text.data())), plus);
}

std::istream& operator>>(std::istream& in, signed_value& v) {
    return detail::extract(in, [&in, &v](std::streambuf& buffer) {
        detail::text_reader reader(buffer, detail::punctuation_of(in.getloc()));
        reader.read_signed();
        const std::string_view text = reader.text();
        // Range is judged here: 8388608 is well-formed text, but from_chars returns
        // result_out_of_range, so state is passed false.
        return reader.state(from_chars(text.data(), text.data() + text.size(), v).ec ==
                            std::errc{});
    });
}

}  // namespace intfloat
