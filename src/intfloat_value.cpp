#include "intfloat_value.h"

#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

// The stream operators of intfloat::value: everything else is in the header.

namespace intfloat {

namespace {

using traits = std::istream::traits_type;

// The text of the grammar of from_chars, read from a stream one character at
// a time and shortened on the way so that it fits a small buffer without
// changing what from_chars makes of it: leading zeros of the whole number
// are dropped, digits past the ninth significant one are dropped (nine
// digits are already out of range), and past the hundredths only the first
// digit that is not zero is kept (it alone makes the text inexact).
class text_reader {
public:
    explicit text_reader(std::streambuf& buffer) : buffer_(buffer) {}

    // Reads the text; the stream is left on the first character after it.
    void read() {
        int_type c = buffer_.sgetc();
        for (; digit(c); c = buffer_.snextc()) {
            if (whole_digits_ == 1 && text_[0] == '0') {
                whole_digits_ = 0;  // a leading zero
            }
            if (whole_digits_ < max_whole_digits) {
                text_[whole_digits_++] = traits::to_char_type(c);
            }
        }
        length_ = whole_digits_;
        if (length_ != 0 && traits::eq_int_type(c, traits::to_int_type('.'))) {
            c = read_decimals();
        }
        at_end_ = traits::eq_int_type(c, traits::eof());
    }

    // The characters kept, for from_chars.
    std::string_view text() const { return {text_.data(), length_}; }
    // Whether the text ends where the input does.
    bool at_end() const { return at_end_; }
    // Whether a point read after the digits could not be put back.
    bool lost_point() const { return lost_point_; }

private:
    using int_type = traits::int_type;

    // Reads a point and the decimals after it, if a digit follows the point,
    // and returns the character the text ends before.
    int_type read_decimals() {
        // Whether the point belongs to the text is seen only once it has
        // been taken; if it does not, it goes back.
        int_type c = buffer_.snextc();
        if (!digit(c)) {
            if (!traits::eq_int_type(buffer_.sungetc(), traits::eof())) {
                return traits::to_int_type('.');
            }
            lost_point_ = true;
            return c;
        }
        text_[length_++] = '.';
        for (int decimals = 0; digit(c); c = buffer_.snextc(), ++decimals) {
            const char d = traits::to_char_type(c);
            if (decimals < 2) {
                text_[length_++] = d;
            } else if (d != '0' && !inexact_) {
                text_[length_++] = d;
                inexact_ = true;
            }
        }
        return c;
    }

    static bool digit(int_type c) {
        return !traits::eq_int_type(c, traits::eof()) && traits::to_char_type(c) >= '0' &&
               traits::to_char_type(c) <= '9';
    }

    static constexpr std::size_t max_whole_digits = 9;

    std::streambuf& buffer_;
    // Nine whole digits, the point, two decimals and one more.
    std::array<char, max_whole_digits + 4> text_{};
    std::size_t whole_digits_ = 0;
    std::size_t length_ = 0;
    bool inexact_ = false;
    bool at_end_ = false;
    bool lost_point_ = false;
};

}  // namespace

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
    text_reader reader(*in.rdbuf());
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
