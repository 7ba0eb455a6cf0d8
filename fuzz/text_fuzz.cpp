// SPDX-License-Identifier: BSL-1.0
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
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <ios>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "intfloat.h"
#include "intfloat/rate.h"
#include "intfloat/signed.h"
#include "intfloat/text.h"
#include "intfloat/total.h"
#include "intfloat/value.h"
#include "utf8.h"

namespace {

constexpr int untouched = 0x13579BDF;

void require(bool condition, const char* what) {
    if (!condition) {
        (void)std::fprintf(stderr, "contract broken: %s\n", what);
        std::abort();
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The grammar of from_chars, as strings: the digits matched, and where the
// match ends. Leading zeros of the whole number are dropped; decimals holds
// every digit after the point.
struct Match {
    bool found;
    std::size_t consumed;
    std::string whole;
    std::string decimals;
};

Match match_number(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && is_digit(text[end])) {
        ++end;
    }
    if (end == 0) {
        return {false, 0, {}, {}};
    }
    std::string whole(text.substr(0, end));
    std::string decimals;
    if (end + 1 < text.size() && text[end] == '.' && is_digit(text[end + 1])) {
        std::size_t decimals_end = end + 1;
        while (decimals_end < text.size() && is_digit(text[decimals_end])) {
            ++decimals_end;
        }
        decimals = text.substr(end + 1, decimals_end - end - 1);
        end = decimals_end;
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return {true, end, whole, decimals};
}

// Whether the decimals past the first places are only zeros.
bool exact_to(const std::string& decimals, std::size_t places) {
    return decimals.size() <= places ||
           decimals.find_first_not_of('0', places) == std::string::npos;
}

struct Reading {
    std::errc ec;
    std::size_t consumed;
    std::string normalised;  // on success, the text that writing gives
};

Reading read_by_grammar(std::string_view text) {
    const Match match = match_number(text);
    if (!match.found) {
        return {std::errc::invalid_argument, 0, {}};
    }
    const bool whole_fits =
        match.whole.size() < 8 || (match.whole.size() == 8 && match.whole <= "16777215");
    if (!whole_fits || !exact_to(match.decimals, 2)) {
        return {std::errc::result_out_of_range, match.consumed, {}};
    }
    std::string fraction = match.decimals;
    fraction.resize(2, '0');  // pads or cuts to the hundredths
    return {std::errc{}, match.consumed, match.whole + "." + fraction};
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

// What a reader finds before it reads, and what it read as one number: a
// word, or a total's hundredths.
intfloat::rate rate_of(unsigned long long billionths);

template <typename T>
T untouched_of() {
    if constexpr (std::is_same_v<T, intfloat::total>) {
        return intfloat::total::from_hundredths(0x13579BDF2468ACE0);
    } else if constexpr (std::is_same_v<T, intfloat::rate>) {
        return rate_of(123456789012);
    } else {
        return T::from_word(untouched);
    }
}

long long number_of(intfloat::value v) { return v.word(); }
long long number_of(intfloat::signed_value v) { return v.word(); }
long long number_of(intfloat::total t) { return t.hundredths(); }

// Whether the type reads an optional '-' before the digits.
template <typename T>
constexpr bool takes_sign = !std::is_same_v<T, intfloat::value>;

// Reads a T from the stream and holds the outcome against from_chars on
// the text after the whitespace the stream skips. A stream that cannot take
// back a point read after the whole digits, where from_chars stops at it,
// keeps what from_chars reads but sets badbit and stays past the point; one
// that cannot take back a '-' with no digit after it fails, sets badbit
// and stays past the '-'.
template <typename T>
void check_stream(std::istream& in, std::string_view input, bool skip_whitespace, bool takes_back) {
    const std::size_t start = skipped(input, skip_whitespace);
    T read = untouched_of<T>();
    const auto want = from_chars(input.data() + start, input.data() + input.size(), read);
    auto stop = static_cast<std::size_t>(want.ptr - input.data());
    // The point after the whole digits only: one after the decimals is
    // never taken.
    const bool point_lost = !takes_back && want.ec != std::errc::invalid_argument &&
                            stop < input.size() && input[stop] == '.' &&
                            input.substr(start, stop - start).find('.') == std::string_view::npos;
    const bool sign_lost = takes_sign<T> && !takes_back && want.ec == std::errc::invalid_argument &&
                           start < input.size() && input[start] == '-';
    if (point_lost || sign_lost) {
        ++stop;
    }

    if (!skip_whitespace) {
        in >> std::noskipws;
    }
    const T before = untouched_of<T>();
    T v = before;
    in >> v;
    // fail() says badbit too: failbit alone is read from the state.
    const bool failbit = (in.rdstate() & std::ios_base::failbit) != 0;
    require(failbit == (want.ec != std::errc{}), "failbit exactly when from_chars fails");
    require(in.bad() == (point_lost || sign_lost),
            "badbit exactly when a point or a sign read cannot go back");
    require(in.eof() == (stop == input.size()), "eofbit exactly when the text ends the input");
    require(number_of(v) == number_of(want.ec == std::errc{} ? read : before),
            "the number from_chars reads, or untouched");
    require(rest_of(in) == input.substr(stop), "the stream stops where from_chars does");
}

template <typename T>
void check_streams(const char* data, std::size_t size) {
    const std::string input(data, size);
    for (const bool skip_whitespace : {true, false}) {
        std::istringstream string_stream(input);
        check_stream<T>(string_stream, input, skip_whitespace, true);
        for (const bool takes_back : {true, false}) {
            one_at_a_time buffer(input, takes_back);
            std::istream buffer_stream(&buffer);
            check_stream<T>(buffer_stream, input, skip_whitespace, takes_back);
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

// The first places decimals, padded with zeros, as a number.
unsigned long long decimals_of(std::string decimals, std::size_t places) {
    decimals.resize(places, '0');
    return std::stoull(decimals);
}

// A signed reading of the grammar: an optional '-', then the digits; the
// count of hundredths the text means when it is in range and exact.
struct SignedReading {
    std::errc ec;
    std::size_t consumed;
    bool negative;
    unsigned long long magnitude;  // hundredths
};

// The largest magnitudes, in hundredths, below zero and above it.
struct Limits {
    unsigned long long below;
    unsigned long long above;
};

// -8388608.00 .. 8388607.99, and -92233720368547758.08 .. 92233720368547758.07.
constexpr Limits signed_limits{838860800, 838860799};
constexpr Limits total_limits{9223372036854775808ULL, 9223372036854775807ULL};

SignedReading read_signed_by_grammar(std::string_view text, const Limits& limits) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t sign = negative ? 1 : 0;
    const Match match = match_number(text.substr(sign));
    if (!match.found) {
        return {std::errc::invalid_argument, 0, false, 0};
    }
    const std::size_t consumed = sign + match.consumed;
    // Seventeen whole digits and two decimals fit in 64 bits; more are past
    // every limit.
    bool in_range = match.whole.size() <= 17 && exact_to(match.decimals, 2);
    unsigned long long magnitude = 0;
    if (in_range) {
        magnitude = std::stoull(match.whole) * 100 + decimals_of(match.decimals, 2);
        in_range = magnitude <= (negative ? limits.below : limits.above);
    }
    if (!in_range) {
        return {std::errc::result_out_of_range, consumed, negative, 0};
    }
    return {std::errc{}, consumed, negative, magnitude};
}

template <typename T>
void check_signed_type_reading(const char* data, std::size_t size, const Limits& limits,
                               long long (*amount_of)(T)) {
    // A heap copy of exactly the input, so a read past last is caught.
    char* const text = new char[size == 0 ? 1 : size];
    std::memcpy(text, data, size);
    const SignedReading want = read_signed_by_grammar({text, size}, limits);
    T v = untouched_of<T>();
    const auto got = from_chars(text, text + size, v);
    require(got.ec == want.ec, "a signed reading's errc agrees with the grammar");
    require(static_cast<std::size_t>(got.ptr - text) == want.consumed,
            "a signed reading's ptr ends the match");
    if (got.ec == std::errc{}) {
        // In unsigned arithmetic: the magnitude below zero reaches 2^63.
        const auto amount =
            static_cast<long long>(want.negative ? 0 - want.magnitude : want.magnitude);
        require(amount_of(v) == amount, "a signed reading gives the amount of the text");
    } else {
        require(number_of(v) == number_of(untouched_of<T>()), "untouched on error");
    }
    delete[] text;
}

long long signed_amount(intfloat::signed_value v) {
    // The word must be canonical, so its fields say the amount.
    const auto bits = static_cast<std::uint32_t>(v.word());
    require((bits & 0xFFU) <= 99, "a signed reading is canonical");
    const long long integer = bits >> 8;
    return (integer >= 0x800000 ? integer - 0x1000000 : integer) * 100 + (bits & 0xFFU);
}

long long total_amount(intfloat::total t) { return t.hundredths(); }

void check_signed_reading(const char* data, std::size_t size) {
    check_signed_type_reading<intfloat::signed_value>(data, size, signed_limits, signed_amount);
}

void check_total_reading(const char* data, std::size_t size) {
    check_signed_type_reading<intfloat::total>(data, size, total_limits, total_amount);
}

// A rate's reading of the grammar: up to nine decimals, a whole part up to
// 2147483647, as a count of billionths.
struct RateReading {
    std::errc ec;
    std::size_t consumed;
    unsigned long long billionths;
};

RateReading read_rate_by_grammar(std::string_view text) {
    const Match match = match_number(text);
    if (!match.found) {
        return {std::errc::invalid_argument, 0, 0};
    }
    const bool in_range = match.whole.size() <= 10 && std::stoull(match.whole) <= 2147483647 &&
                          exact_to(match.decimals, 9);
    if (!in_range) {
        return {std::errc::result_out_of_range, match.consumed, 0};
    }
    return {std::errc{}, match.consumed,
            std::stoull(match.whole) * 1000000000 + decimals_of(match.decimals, 9)};
}

// Billionths in one, and the count of every rate.
constexpr unsigned long long billion = 1000000000;
constexpr unsigned long long rate_counts = 2147483648ULL * billion;

// The rate of a count of billionths below rate_counts, made by reading its
// text with every decimal: "W.FFFFFFFFF".
intfloat::rate rate_of(unsigned long long billionths) {
    char text[32];
    const int length =
        std::snprintf(text, sizeof text, "%llu.%09llu", billionths / billion, billionths % billion);
    intfloat::rate r;
    const auto read = from_chars(text, text + length, r);
    require(read.ec == std::errc{} && read.ptr == text + length &&
                static_cast<unsigned long long>(r.billionths()) == billionths,
            "a rate's full text reads as its billionths");
    return r;
}

void check_rate_reading(const char* data, std::size_t size) {
    char* const text = new char[size == 0 ? 1 : size];
    std::memcpy(text, data, size);
    const RateReading want = read_rate_by_grammar({text, size});
    const auto before = untouched_of<intfloat::rate>();
    intfloat::rate r = before;
    const auto got = from_chars(text, text + size, r);
    require(got.ec == want.ec, "a rate's errc agrees with the grammar");
    require(static_cast<std::size_t>(got.ptr - text) == want.consumed,
            "a rate's ptr ends the match");
    require(r == (got.ec == std::errc{} ? rate_of(want.billionths) : before),
            "a rate reads as the text's billionths, or is untouched");
    delete[] text;
}

// Writes v with to_chars into a heap buffer of exactly capacity characters,
// so that a store past last is caught, and holds it against the expected
// text; a text that fits must read back, through from_chars, as v.
template <typename T>
void check_written(T v, const std::string& expected, std::size_t capacity) {
    char* const buffer = new char[capacity == 0 ? 1 : capacity];
    std::memset(buffer, '#', capacity);
    const auto result = to_chars(buffer, buffer + capacity, v);
    if (capacity < expected.size()) {
        require(result.ec == std::errc::value_too_large && result.ptr == buffer + capacity,
                "a short buffer gives value_too_large at last");
        require(std::string_view(buffer, capacity).find_first_not_of('#') == std::string_view::npos,
                "a short buffer is left as it was");
    } else {
        require(result.ec == std::errc{}, "the text fits");
        require(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)) == expected,
                "the text is the expected one");
        T back = untouched_of<T>();
        const auto read = from_chars(buffer, result.ptr, back);
        require(read.ec == std::errc{} && read.ptr == result.ptr, "the whole text reads back");
        require(back == v, "it reads back as the same amount");
    }
    delete[] buffer;
}

std::uint64_t bytes_of(const std::uint8_t* data, std::size_t count) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, count);
    return bits;
}

// The text of a signed magnitude of hundredths: "-12.50", "0.00".
std::string amount_text(bool negative, unsigned long long magnitude) {
    char text[32];
    (void)std::snprintf(text, sizeof text, "%s%llu.%02llu", negative ? "-" : "", magnitude / 100,
                        magnitude % 100);
    return text;
}

void check_signed_writing(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return;
    }
    const auto bits = static_cast<std::uint32_t>(bytes_of(data, 4));
    // The word's count modulo 100 * 2^24, its upper half below zero.
    const long long count = (std::int64_t{bits >> 8} * 100 + (bits & 0xFFU)) % 1677721600;
    const long long amount = count >= 838860800 ? count - 1677721600 : count;
    const std::size_t capacity = size > 4 ? data[4] % (intfloat_max_chars + 1) : intfloat_max_chars;
    const auto magnitude = static_cast<unsigned long long>(amount < 0 ? -amount : amount);
    check_written(intfloat::signed_value::from_word(static_cast<int>(bits)),
                  amount_text(amount < 0, magnitude), capacity);
}

void check_total_writing(const std::uint8_t* data, std::size_t size) {
    if (size < 8) {
        return;
    }
    const std::uint64_t bits = bytes_of(data, 8);
    const auto count = static_cast<long long>(bits);
    const std::size_t capacity =
        size > 8 ? data[8] % (intfloat::total_max_chars + 1) : intfloat::total_max_chars;
    const std::uint64_t magnitude = count < 0 ? 0 - bits : bits;
    check_written(intfloat::total::from_hundredths(count), amount_text(count < 0, magnitude),
                  capacity);
}

void check_rate_writing(const std::uint8_t* data, std::size_t size) {
    if (size < 8) {
        return;
    }
    const std::uint64_t billionths = bytes_of(data, 8) % rate_counts;
    // The shortest exact text: the decimals without trailing zeros, and no
    // point for a whole factor.
    std::string expected = std::to_string(billionths / billion);
    if (billionths % billion != 0) {
        char decimals[16];
        (void)std::snprintf(decimals, sizeof decimals, "%09llu",
                            static_cast<unsigned long long>(billionths % billion));
        std::string fraction(decimals);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        expected += "." + fraction;
    }
    const std::size_t capacity =
        size > 8 ? data[8] % (intfloat::rate_max_chars + 1) : intfloat::rate_max_chars;
    check_written(rate_of(billionths), expected, capacity);
}

// parse, against a reading of its grammar written here on its own: every
// way of splitting the field into the affixes the style allows and a number
// is tried, and the number is checked by cutting it at its separators. The
// first three bytes pick a style from texts of real locales and exports; the
// rest is the field.

constexpr std::string_view points[] = {".", ",", "\u066B"};
constexpr std::string_view separators[] = {"",       ",",      ".",      " ",     "'",
                                           "\u202F", "\u00A0", "\u2019", "\u066C"};
constexpr std::string_view groupings[] = {"", "\3", "\3\2", "\4", "\1", "\2\3", "\3\177"};
constexpr std::string_view currencies[] = {"\u20AC", "EUR", "$", "US$", "CHF", "\u00A3"};
constexpr std::string_view currency_spaces[] = {"", " ", "\u00A0"};
constexpr std::string_view minus_signs[] = {"-", "\u2212", "\u200E-", "\u200E-\u200E"};
// Arabic-Indic, Devanagari and Adlam (four bytes in UTF-8), and one that
// starts no run of ten digits.
constexpr char32_t zero_digits[] = {U'0', U'\u0660', U'\u0966', U'\U0001E950', U'\u0661'};

intfloat::text_style style_of(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    intfloat::text_style style;
    style.minus_sign = minus_signs[c % 4];
    style.zero_digit = zero_digits[(c / 4) % 5];
    style.minimum_grouping_digits = 1 + (c / 20) % 3;
    if ((c & 64U) != 0) {
        style.group_separators = {" ", "\u00A0", "\u202F"};
    }
    style.minus_beside_currency = (c & 128U) == 0 ? intfloat::minus_place::before_currency
                                  : (a & 2U) == 0 ? intfloat::minus_place::after_currency
                                                  : intfloat::minus_place::in_place_of_space;
    style.decimal_point = points[a % 3];
    style.group_separator = separators[(a / 3) % 9];
    style.grouping = groupings[(a / 27) % 7];
    style.plus_sign = (b & 1U) != 0;
    style.trim_spaces = (b & 2U) != 0;
    style.accounting_negative = (b & 4U) != 0;
    style.trailing_minus = (b & 8U) != 0;
    style.bare_point = (b & 16U) != 0;
    if ((b & 32U) != 0) {
        style.currencies_before = {std::string(currencies[0]), std::string(currencies[3]),
                                   std::string(currencies[4])};
        style.currencies_after = {std::string(currencies[0]), std::string(currencies[1])};
    }
    style.negative =
        (b & 64U) != 0 ? intfloat::negative_form::parentheses : intfloat::negative_form::minus;
    if ((b & 128U) != 0) {
        style.currency = currencies[(a / 7) % 6];
        style.currency_after = (a & 1U) != 0;
        style.currency_space = currency_spaces[(a / 2) % 3];
    }
    return style;
}

// The sizes of the groups from the point leftwards, as the grouping gives
// them, for a number of `digits` whole digits: the last size repeats, and
// a size that ends the grouping leaves one group of the rest.
std::vector<std::size_t> group_sizes(std::string_view grouping, std::size_t digits) {
    std::vector<std::size_t> sizes;
    std::size_t placed = 0;
    for (std::size_t i = 0; placed < digits; i = std::min(i + 1, grouping.size() - 1)) {
        const char size = i < grouping.size() ? grouping[i] : '\0';
        if (size <= 0 || size == CHAR_MAX) {
            sizes.push_back(digits - placed);
            break;
        }
        sizes.push_back(std::min<std::size_t>(static_cast<std::size_t>(size), digits - placed));
        placed += static_cast<std::size_t>(size);
    }
    return sizes;
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

// The value of the style's own digit (from zero_digit, not ASCII) that text
// starts with, or -1.
int native_digit(std::string_view text, const intfloat::text_style& style) {
    if (style.zero_digit == U'0') {
        return -1;
    }
    for (int d = 0; d < 10; ++d) {
        const std::string digit = test::utf8(style.zero_digit + static_cast<char32_t>(d));
        if (text.substr(0, digit.size()) == digit) {
            return d;
        }
    }
    return -1;
}

bool has_any_digit(std::string_view text, const intfloat::text_style& style) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_digit(text[i]) || native_digit(text.substr(i), style) >= 0) {
            return true;
        }
    }
    return false;
}

// The number's text with the style's own digits made ASCII, or false where
// it holds both kinds.
bool ascii_number(std::string_view text, const intfloat::text_style& style, std::string& out) {
    out.clear();
    bool ascii = false;
    bool native = false;
    for (std::size_t i = 0; i < text.size();) {
        const int d = native_digit(text.substr(i), style);
        if (d >= 0) {
            native = true;
            out += static_cast<char>('0' + d);
            i += test::utf8(style.zero_digit).size();
        } else {
            ascii = ascii || is_digit(text[i]);
            out += text[i++];
        }
    }
    return !(ascii && native);
}

// The separators the style reads: group_separator and group_separators,
// each where it is not empty, not the point and holds no digit.
std::vector<std::string_view> separators_read(const intfloat::text_style& style) {
    std::vector<std::string_view> read;
    if (style.grouping.empty() || style.grouping[0] <= 0 || style.grouping[0] == CHAR_MAX) {
        return read;
    }
    const auto usable = [&style](std::string_view separator) {
        return !separator.empty() && separator != style.decimal_point &&
               !has_any_digit(separator, style);
    };
    if (usable(style.group_separator)) {
        read.push_back(style.group_separator);
    }
    for (const std::string& separator : style.group_separators) {
        if (usable(separator)) {
            read.push_back(separator);
        }
    }
    return read;
}

// Whether the whole part is digits, or groups of digits cut by separators
// at exactly the sizes of the grouping; the digits go to digits.
bool whole_by_grammar(std::string_view whole, const intfloat::text_style& style,
                      std::string& digits) {
    digits.clear();
    const std::vector<std::string_view> read = separators_read(style);
    if (all_digits(whole)) {
        digits = whole;
        return true;
    }
    if (read.empty()) {
        return false;
    }
    // Cut at the longest separator that starts at each place.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at < whole.size();) {
        std::size_t longest = 0;
        for (const std::string_view separator : read) {
            if (separator.size() > longest && whole.substr(at, separator.size()) == separator) {
                longest = separator.size();
            }
        }
        if (longest == 0) {
            ++at;
            continue;
        }
        pieces.push_back(whole.substr(start, at - start));
        at += longest;
        start = at;
    }
    pieces.push_back(whole.substr(start));
    for (const std::string_view piece : pieces) {
        if (!all_digits(piece)) {
            return false;
        }
        digits += piece;
    }
    const std::vector<std::size_t> sizes = group_sizes(style.grouping, digits.size());
    if (sizes.size() != pieces.size()) {
        return false;
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (pieces[pieces.size() - 1 - i].size() != sizes[i]) {
            return false;
        }
    }
    return true;
}

// A number of the grammar: its whole digits and decimals.
bool number_by_grammar(std::string_view field, const intfloat::text_style& style,
                       std::string& whole, std::string& decimals) {
    std::string ascii;
    if (!ascii_number(field, style, ascii)) {
        return false;
    }
    const std::string_view text = ascii;
    const std::string_view point = style.decimal_point;
    if (whole_by_grammar(text, style, whole)) {
        decimals.clear();
        return true;
    }
    for (std::size_t at = text.find(point); at != std::string_view::npos;
         at = text.find(point, at + 1)) {
        const std::string_view left = text.substr(0, at);
        const std::string_view right = text.substr(at + point.size());
        const bool left_ok = left.empty() ? style.bare_point : whole_by_grammar(left, style, whole);
        const bool right_ok = right.empty() ? style.bare_point && !left.empty() : all_digits(right);
        if (left_ok && right_ok) {
            if (left.empty()) {
                whole = "0";
            }
            decimals = right;
            return true;
        }
    }
    return false;
}

// One way the field splits: whether it is negative, and the number.
struct Split {
    bool negative;
    std::string whole;
    std::string decimals;
};

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Every split of the field in the grammar; negatives says whether a minus
// or parentheses may be read.
std::vector<Split> splits_by_grammar(std::string_view field, const intfloat::text_style& style,
                                     bool negatives) {
    const auto trim = [&style](std::string_view& text) {
        if (style.trim_spaces) {
            while (!text.empty() && is_c_space(text.front())) {
                text.remove_prefix(1);
            }
            while (!text.empty() && is_c_space(text.back())) {
                text.remove_suffix(1);
            }
        }
    };
    trim(field);
    std::vector<std::string> before{""};
    std::vector<std::string> after{""};
    for (const std::string& c : style.currencies_before) {
        before.push_back(c);
    }
    for (const std::string& c : style.currencies_after) {
        after.push_back(c);
    }
    if (!style.currency.empty()) {
        (style.currency_after ? after : before).push_back(style.currency);
    }
    std::vector<std::string> spaces{"", " ", "\u00A0", "\u202F"};
    if (!style.currency_space.empty()) {
        spaces.push_back(style.currency_space);
    }
    const bool parentheses_read =
        negatives &&
        (style.accounting_negative || style.negative == intfloat::negative_form::parentheses);
    std::vector<Split> found;
    const auto starts = [](std::string_view text, std::string_view start) {
        return text.substr(0, start.size()) == start;
    };
    const auto ends = [](std::string_view text, std::string_view end) {
        return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
    };
    // Signs: none, '-' or '+' before the currency or after it, and a
    // trailing '-' after the number or after the currency.
    std::vector<std::string> signs{""};
    std::vector<std::string> minuses{"-"};
    if (style.minus_sign != "-" && !style.minus_sign.empty()) {
        minuses.push_back(style.minus_sign);
    }
    if (negatives) {
        signs.insert(signs.end(), minuses.begin(), minuses.end());
    }
    if (style.plus_sign) {
        signs.emplace_back("+");
    }
    for (int parentheses = 0; parentheses < (parentheses_read ? 2 : 1); ++parentheses) {
        std::string_view inner = field;
        if (parentheses != 0) {
            if (!starts(inner, "(") || !ends(inner, ")") || inner.size() < 2) {
                continue;
            }
            inner = inner.substr(1, inner.size() - 2);
            trim(inner);
        }
        for (const std::string& sign : signs) {
            for (int sign_after_currency = 0; sign_after_currency < 2; ++sign_after_currency) {
                if (parentheses != 0 && !sign.empty()) {
                    continue;
                }
                for (const std::string& b : before) {
                    for (const std::string& bs : spaces) {
                        if (b.empty() && !bs.empty()) {
                            continue;
                        }
                        const std::string prefix = sign_after_currency != 0 ? joined({b, bs, sign})
                                                                            : joined({sign, b, bs});
                        if (!starts(inner, prefix)) {
                            continue;
                        }
                        for (int trailing = 0; trailing < 1 + 2 * static_cast<int>(minuses.size());
                             ++trailing) {
                            // 0: none; odd: right after the number; even: at
                            // the end; each with each minus.
                            if (trailing != 0 && (!negatives || !style.trailing_minus ||
                                                  !sign.empty() || parentheses != 0)) {
                                continue;
                            }
                            const std::string_view trailing_minus =
                                trailing == 0
                                    ? std::string_view()
                                    : std::string_view(
                                          minuses[static_cast<std::size_t>((trailing - 1) / 2)]);
                            const bool right_after = trailing % 2 == 1;
                            for (const std::string& a : after) {
                                for (const std::string& as : spaces) {
                                    if (a.empty() && !as.empty()) {
                                        continue;
                                    }
                                    const std::string suffix =
                                        joined({right_after ? trailing_minus : "", as, a,
                                                right_after ? "" : trailing_minus});
                                    if (inner.size() < prefix.size() + suffix.size() ||
                                        !ends(inner, suffix)) {
                                        continue;
                                    }
                                    const std::string_view number =
                                        inner.substr(prefix.size(),
                                                     inner.size() - prefix.size() - suffix.size());
                                    Split split{parentheses != 0 ||
                                                    (!sign.empty() && sign != "+") || trailing != 0,
                                                {},
                                                {}};
                                    if (number_by_grammar(number, style, split.whole,
                                                          split.decimals)) {
                                        found.push_back(split);
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return found;
}

// What a split means for a type with these limits: an error, or the amount.
struct Amount {
    std::errc ec;
    long long hundredths;
};

Amount amount_of_split(const Split& split, const Limits& limits) {
    std::string whole = split.whole;
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    if (whole.size() > 17 || !exact_to(split.decimals, 2)) {
        return {std::errc::result_out_of_range, 0};
    }
    const unsigned long long magnitude = std::stoull(whole) * 100 + decimals_of(split.decimals, 2);
    if (magnitude > (split.negative ? limits.below : limits.above)) {
        return {std::errc::result_out_of_range, 0};
    }
    return {std::errc{}, static_cast<long long>(split.negative ? 0 - magnitude : magnitude)};
}

constexpr Limits value_limits{0, 1677721599};

// Whether the style's zero digit is one that the fuzzer's styles take as
// starting a run of ten.
bool valid_zero(const intfloat::text_style& style) { return style.zero_digit != U'\u0661'; }

template <typename T>
void check_parse_of(std::string_view field, const intfloat::text_style& style,
                    const std::vector<Split>& splits, const Limits& limits,
                    long long (*amount_of)(T)) {
    const intfloat::parse_result<T> got = intfloat::parse<T>(field, style);
    if (!valid_zero(style)) {
        require(got.ec == std::errc::invalid_argument && got.position == 0 && got.value == T{},
                "parse refuses a zero digit that starts no run of ten");
        return;
    }
    const bool negatives = !std::is_same_v<T, intfloat::value>;
    bool agrees = false;
    bool any = false;
    for (const Split& split : splits) {
        if (split.negative && !negatives) {
            continue;
        }
        any = true;
        const Amount want = amount_of_split(split, limits);
        agrees = agrees || (got.ec == want.ec &&
                            (got.ec != std::errc{} || amount_of(got.value) == want.hundredths));
    }
    require(any ? agrees : got.ec == std::errc::invalid_argument,
            "parse agrees with the grammar's splits of the field");
    require(got.ec == std::errc{} ? got.position == field.size() : got.position <= field.size(),
            "parse's position is in the field, and its end on success");
    if (got.ec != std::errc{}) {
        require(got.value == T{}, "parse leaves zero on an error");
    }
}

long long value_amount(intfloat::value v) { return v.hundredths(); }

template <typename T>
void check_styled_round_trip(T x, const intfloat::text_style& style) {
    if (!valid_zero(style)) {
        char buffer[64];
        require(
            to_chars(buffer, buffer + sizeof buffer, x, style).ec == std::errc::invalid_argument,
            "to_chars refuses a zero digit that starts no run of ten");
        return;
    }
    const std::string text = to_string(x, style);
    const intfloat::parse_result<T> back = intfloat::parse<T>(text, style);
    require(back.ec == std::errc{} && back.value == x, "what a style writes reads back");
    char* const buffer = new char[text.size()];
    require(
        to_chars(buffer, buffer + text.size(), x, style).ec == std::errc{} &&
            to_chars(buffer, buffer + text.size() - 1, x, style).ec == std::errc::value_too_large,
        "to_chars with a style needs exactly the text's size");
    delete[] buffer;
}

void check_parse(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return;
    }
    const intfloat::text_style style = style_of(data[0], data[1], data[2]);
    const std::string_view field(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::vector<Split> splits = splits_by_grammar(field, style, true);
    check_parse_of<intfloat::value>(field, style, splits, value_limits, value_amount);
    check_parse_of<intfloat::signed_value>(field, style, splits, signed_limits, signed_amount);
    check_parse_of<intfloat::total>(field, style, splits, total_limits, total_amount);
    if (size >= 11) {
        const std::uint64_t bits = bytes_of(data + 3, 8);
        check_styled_round_trip(
            intfloat::value::from_hundredths(static_cast<long long>(bits % 1677721600)), style);
        check_styled_round_trip(intfloat::signed_value::from_hundredths(
                                    static_cast<long long>(bits % 1677721600) - 838860800),
                                style);
        check_styled_round_trip(intfloat::total::from_hundredths(static_cast<long long>(bits)),
                                style);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* const text = reinterpret_cast<const char*>(data);
    check_reading(text, size);
    check_writing(data, size);
    check_streams<intfloat::value>(text, size);
    check_literal(text, size);
    check_signed_reading(text, size);
    check_total_reading(text, size);
    check_rate_reading(text, size);
    check_signed_writing(data, size);
    check_total_writing(data, size);
    check_rate_writing(data, size);
    check_streams<intfloat::signed_value>(text, size);
    check_streams<intfloat::total>(text, size);
    check_parse(data, size);
    return 0;
}
