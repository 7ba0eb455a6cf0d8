// Fuzzes the text conversions against a reading of the grammar written here
// on its own, with strings, and against the value's meaning:
//  - the input as text goes to intfloat_from_chars, whose ptr, errc and value
//    must agree with that reading, and whose value, written again, must give
//    the matched text normalised (leading zeros dropped, fraction padded or
//    cut to two digits);
//  - the first four bytes as a word go through intfloat_to_chars, into a
//    buffer of a size the fifth byte picks, and back through
//    intfloat_from_chars;
//  - the input as a stream goes to intfloat::value's operator>>, with and
//    without skipws, from a string stream and from a buffer that hands out
//    one character at a time, with and without putback. It must agree with
//    intfloat_from_chars on the text after the whitespace skipped: the same
//    value, the stream left where from_chars stops, failbit exactly when
//    from_chars fails, eofbit exactly when that stop is the end of the input,
//    and badbit exactly when a point after the digits cannot go back;
//  - the input as a literal's characters goes to the literal's reading,
//    which must find a value exactly when intfloat_from_chars reads the whole
//    text without an error, and the same word.
// Any disagreement aborts, which libFuzzer reports with the input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "intfloat.h"
#include "intfloat_value.h"

namespace {

constexpr int untouched = 0x13579BDF;

void require(bool condition, const char* what) {
    if (!condition) {
        (void)std::fprintf(stderr, "contract broken: %s\n", what);
        std::abort();
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct Reading {
    std::errc ec;
    std::size_t consumed;
    std::string normalised;  // on success, the text that writing gives
};

Reading read_by_grammar(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && is_digit(text[end])) {
        ++end;
    }
    if (end == 0) {
        return {std::errc::invalid_argument, 0, {}};
    }
    std::string whole(text.substr(0, end));
    std::string fraction;
    if (end + 1 < text.size() && text[end] == '.' && is_digit(text[end + 1])) {
        std::size_t fraction_end = end + 1;
        while (fraction_end < text.size() && is_digit(text[fraction_end])) {
            ++fraction_end;
        }
        fraction = text.substr(end + 1, fraction_end - end - 1);
        end = fraction_end;
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const bool whole_fits = whole.size() < 8 || (whole.size() == 8 && whole <= "16777215");
    const bool fraction_exact =
        fraction.size() <= 2 || fraction.find_first_not_of('0', 2) == std::string::npos;
    if (!whole_fits || !fraction_exact) {
        return {std::errc::result_out_of_range, end, {}};
    }
    fraction.resize(2, '0');  // pads or cuts to the hundredths
    return {std::errc{}, end, whole + "." + fraction};
}

std::string written(int value) {
    char buffer[intfloat_max_chars];
    const auto result = intfloat_to_chars(buffer, buffer + sizeof buffer, value);
    require(result.ec == std::errc{}, "a full-size buffer always fits");
    return {buffer, result.ptr};
}

void check_reading(const char* data, std::size_t size) {
    // A heap copy of exactly the input, so a read past last is caught.
    char* const text = new char[size == 0 ? 1 : size];
    std::memcpy(text, data, size);
    const Reading want = read_by_grammar({text, size});
    int value = untouched;
    const auto got = intfloat_from_chars(text, text + size, value);
    require(got.ptr >= text && got.ptr <= text + size, "ptr stays in the range");
    require(got.ec == want.ec, "errc agrees with the grammar");
    require(static_cast<std::size_t>(got.ptr - text) == want.consumed, "ptr ends the match");
    if (got.ec == std::errc{}) {
        require((static_cast<std::uint32_t>(value) & 0xFFU) <= 99, "the value read is canonical");
        require(written(value) == want.normalised, "the value read writes the matched text");
    } else {
        require(value == untouched, "value untouched on error");
    }
    delete[] text;
}

void check_writing(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return;
    }
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, 4);
    const int word = static_cast<int>(bits);
    const std::uint64_t hundredths = std::uint64_t{bits >> 8} * 100 + (bits & 0xFFU);

    char expected[32];
    const int length = std::snprintf(expected, sizeof expected, "%llu.%02llu",
                                     static_cast<unsigned long long>(hundredths / 100),
                                     static_cast<unsigned long long>(hundredths % 100));
    // The buffer is on the heap at exactly its size, so a store past last is
    // caught; its size is picked by the fifth byte.
    const std::size_t capacity = size > 4 ? data[4] % (intfloat_max_chars + 1) : intfloat_max_chars;
    char* const buffer = new char[capacity == 0 ? 1 : capacity];
    std::memset(buffer, '#', capacity);
    const auto result = intfloat_to_chars(buffer, buffer + capacity, word);
    if (capacity < static_cast<std::size_t>(length)) {
        require(result.ec == std::errc::value_too_large && result.ptr == buffer + capacity,
                "a short buffer gives value_too_large at last");
        require(std::string_view(buffer, capacity).find_first_not_of('#') == std::string_view::npos,
                "a short buffer is left as it was");
    } else {
        require(result.ec == std::errc{}, "the text fits");
        require(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)) == expected,
                "the text is the meaning with two decimals");
        int value = untouched;
        const auto read = intfloat_from_chars(buffer, result.ptr, value);
        require(read.ptr == result.ptr, "the whole text reads back");
        if (hundredths < std::uint64_t{16777216} * 100) {
            require(read.ec == std::errc{}, "a meaning in range reads back");
            require(value == static_cast<int>(((hundredths / 100) << 8) | (hundredths % 100)),
                    "it reads back as the canonical word of the same meaning");
        } else {
            require(read.ec == std::errc::result_out_of_range && value == untouched,
                    "a meaning above 16777215.99 reads back out of range");
        }
    }
    delete[] buffer;
}

// What is left of the stream once its state is cleared.
std::string rest_of(std::istream& in) {
    in.clear();
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number of leading characters the stream's sentry skips: whitespace of
// the stream's locale, the classic one here, when skipws is set.
std::size_t skipped(std::string_view text, bool skip_whitespace) {
    if (!skip_whitespace) {
        return 0;
    }
    const auto& ctype = std::use_facet<std::ctype<char>>(std::locale::classic());
    std::size_t count = 0;
    while (count < text.size() && ctype.is(std::ctype_base::space, text[count])) {
        ++count;
    }
    return count;
}

// A stream buffer that hands out one character at a time, from a get area
// of that one character, and, if it takes back characters at all, takes
// back the one before: every read goes through underflow and every putback
// through pbackfail.
class one_at_a_time : public std::streambuf {
public:
    one_at_a_time(std::string_view text, bool takes_back) : text_(text), takes_back_(takes_back) {}

protected:
    int_type underflow() override {
        const std::size_t at = position();
        if (at == text_.size()) {
            next_ = at;
            setg(nullptr, nullptr, nullptr);
            return traits_type::eof();
        }
        current_ = text_[at];
        in_area_ = at;
        setg(&current_, &current_, &current_ + 1);
        return traits_type::to_int_type(current_);
    }
    int_type pbackfail(int_type c) override {
        const std::size_t at = position();
        // Only the character before, as it was, goes back.
        if (!takes_back_ || at == 0 ||
            (!traits_type::eq_int_type(c, traits_type::eof()) &&
             !traits_type::eq_int_type(c, traits_type::to_int_type(text_[at - 1])))) {
            return traits_type::eof();
        }
        next_ = at - 1;
        setg(nullptr, nullptr, nullptr);
        return traits_type::to_int_type(text_[next_]);
    }

private:
    // Where the next character to read is in the text.
    std::size_t position() const {
        if (eback() == nullptr) {
            return next_;
        }
        return gptr() == egptr() ? in_area_ + 1 : in_area_;
    }

    std::string_view text_;
    bool takes_back_;
    std::size_t next_ = 0;     // the position while the get area is empty
    std::size_t in_area_ = 0;  // the position of the character in the get area
    char current_ = '\0';
};

// Reads a value from the stream and holds the outcome against from_chars
// on the text after the whitespace the stream skips. A stream that cannot
// take back a point read after the whole digits, where from_chars stops at
// it, keeps what from_chars reads but sets badbit and stays past the point.
void check_stream(std::istream& in, std::string_view input, bool skip_whitespace, bool takes_back) {
    const std::size_t start = skipped(input, skip_whitespace);
    int word = untouched;
    const auto want = intfloat_from_chars(input.data() + start, input.data() + input.size(), word);
    auto stop = static_cast<std::size_t>(want.ptr - input.data());
    // The point after the whole digits only: one after the decimals is
    // never taken.
    const bool point_lost = !takes_back && want.ec != std::errc::invalid_argument &&
                            stop < input.size() && input[stop] == '.' &&
                            input.substr(start, stop - start).find('.') == std::string_view::npos;
    if (point_lost) {
        ++stop;
    }

    if (!skip_whitespace) {
        in >> std::noskipws;
    }
    const intfloat::value before = intfloat::value::from_word(untouched);
    intfloat::value v = before;
    in >> v;
    // fail() says badbit too: failbit alone is read from the state.
    const bool failbit = (in.rdstate() & std::ios_base::failbit) != 0;
    require(failbit == (want.ec != std::errc{}), "failbit exactly when from_chars fails");
    require(in.bad() == point_lost, "badbit exactly when a point read cannot go back");
    require(in.eof() == (stop == input.size()), "eofbit exactly when the text ends the input");
    require(v.word() == (want.ec == std::errc{} ? word : before.word()),
            "the value from_chars reads, or untouched");
    require(rest_of(in) == input.substr(stop), "the stream stops where from_chars does");
}

void check_streams(const char* data, std::size_t size) {
    const std::string input(data, size);
    for (const bool skip_whitespace : {true, false}) {
        std::istringstream string_stream(input);
        check_stream(string_stream, input, skip_whitespace, true);
        for (const bool takes_back : {true, false}) {
            one_at_a_time buffer(input, takes_back);
            std::istream buffer_stream(&buffer);
            check_stream(buffer_stream, input, skip_whitespace, takes_back);
        }
    }
}

void check_literal(const char* data, std::size_t size) {
    char* const text = new char[size == 0 ? 1 : size];
    std::memcpy(text, data, size);
    int word = untouched;
    const auto read = intfloat_from_chars(text, text + size, word);
    const bool whole_text_is_value = read.ec == std::errc{} && read.ptr == text + size;
    const auto reading = intfloat::detail::read_literal(text, text + size);
    require(reading.is_value == whole_text_is_value,
            "a literal is a value exactly when from_chars reads all of it");
    require(!reading.is_value || reading.word == word, "a literal reads as from_chars reads");
    delete[] text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* const text = reinterpret_cast<const char*>(data);
    check_reading(text, size);
    check_writing(data, size);
    check_streams(text, size);
    check_literal(text, size);
    return 0;
}
