// SPDX-License-Identifier: BSL-1.0
// The column functions on the board, which take the scalar path there: each
// over a column of edge words (and in place) against a loop of the scalar
// operation, in every rounding mode, and the text of a column written and
// read back.

#include <intfloat/columns.h>

#include <climits>
#include <cstddef>
#include <type_traits>

#include "checks.h"
#include "report.h"

namespace checks {
namespace {

namespace columns = intfloat::columns;
using intfloat::signed_value;
using intfloat::total;
using intfloat::value;
using mode = intfloat::rounding;
using namespace intfloat::literals;

// The mode's number goes into the failure detail below, with ten added for each further operation,
// so the details stay distinct as long as the mode numbers are below ten.
constexpr mode modes[] = {mode::down,      mode::up,    mode::half_up, mode::half_down,
                          mode::half_even, mode::floor, mode::ceiling};

// Raw words at the seams of the two fields. A fraction of 100 or more still counts as hundredths,
// so word(2, 200) amounts to 4.00. Order matters: the text check in of_type takes the first eight
// entries, so a word whose text cannot be read back as either type belongs after them.
constexpr int edge_words[] = {
    0,
    99,
    100,
    255,
    word(8388607, 99),
    word(16777215, 99),
    INT_MIN,
    INT_MAX,
    word(19, 99),
    word(16777215, 0),
    word(16777215, 255),
    word(8388607, 100),
    word(2, 200),
    word(167772, 16),
};
constexpr std::size_t n = sizeof edge_words / sizeof edge_words[0];

template <typename T>
struct Column {
    T a[n];
    T b[n];
    T got[n];
    T want[n];

    Column() noexcept {
        for (std::size_t i = 0; i < n; ++i) {
            a[i] = T::from_word(opaque(edge_words[i]));
            // Pairs each word with its mirror in the table: a[0] holds 0 and b[0] holds
            // word(167772, 16). With 14 entries, an even count, no entry meets itself.
            b[i] = T::from_word(opaque(edge_words[n - 1 - i]));
        }
    }

    // Compares words rather than amounts, so two encodings of one amount, such as word(0, 100) and
    // word(1, 0), count as different. Results flagged as overflowing have to match too.
    bool same() const noexcept {
        for (std::size_t i = 0; i < n; ++i) {
            if (got[i].word() != want[i].word()) {
                return false;
            }
        }
        return true;
    }
};

template <typename T>
void of_type(const char* name) noexcept {
    Column<T> c;
    for (const mode m : modes) {
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            // The call also stores want[i], so it has to run for every element. A short-circuiting
            // || would leave the rest of want stale after the first flag.
            any |= ckd_scale(c.want[i], c.a[i], 19, 100, m);
        }
        // The column call stands left of &&, so got is filled before same() reads it. One flag
        // covers the whole column: it must equal the OR of the scalar flags.
        report::expect(columns::scale(c.a, n, c.got, 19, 100, m) == any && c.same(), name,
                       static_cast<long long>(m));
        any = false;
        for (std::size_t i = 0; i < n; ++i) {
            any |= ckd_scale(c.want[i], c.a[i], 0.375_rate, m);
        }
        report::expect(columns::scale(c.a, n, c.got, 0.375_rate, m) == any && c.same(), name,
                       10 + static_cast<long long>(m));
        any = false;
        for (std::size_t i = 0; i < n; ++i) {
            any |= ckd_mul(c.want[i], c.a[i], c.b[i], m);
        }
        report::expect(columns::mul(c.a, c.b, n, c.got, m) == any && c.same(), name,
                       20 + static_cast<long long>(m));
        any = false;
        for (std::size_t i = 0; i < n; ++i) {
            any |= ckd_quantize(c.want[i], c.a[i], 0.05_if, m);
        }
        report::expect(
            columns::quantize(c.a, n, c.got, T::from_hundredths(5), m) == any && c.same(), name,
            30 + static_cast<long long>(m));
    }
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        any |= ckd_add(c.want[i], c.a[i], c.b[i]);
    }
    report::expect(columns::add(c.a, c.b, n, c.got) == any && c.same(), name, 40);
    any = false;
    for (std::size_t i = 0; i < n; ++i) {
        any |= ckd_sub(c.want[i], c.a[i], c.b[i]);
    }
    // In place: the output is the first input.
    for (std::size_t i = 0; i < n; ++i) {
        // want was computed from a before this copy, and a itself stays intact for the checks that
        // follow.
        c.got[i] = c.a[i];
    }
    report::expect(columns::sub(c.got, c.b, n, c.got) == any && c.same(), name, 41);
    total sum;
    long long counts[n] = {};
    bool counts_right = !columns::to_hundredths(c.a, n, counts);
    for (std::size_t i = 0; i < n; ++i) {
        sum += c.a[i];
        counts_right = counts_right && counts[i] == c.a[i].hundredths();
    }
    report::expect(columns::sum(c.a, n) == sum && counts_right, name, 42);
    bool any_out = false;
    for (std::size_t i = 0; i < n; ++i) {
        // The words serve here as plain integers, widened before the multiplication because
        // INT_MIN * 3 is -6442450944. The counts thus run from small ones such as 297 to ones far
        // outside both types.
        counts[i] = static_cast<long long>(edge_words[i]) * 3;
        c.want[i] = T::from_hundredths(counts[i]);
        any_out =
            any_out || (std::is_same_v<T, value> ? !intfloat_detail::is_exact_count(counts[i])
                                                 : !intfloat::detail::is_signed_amount(counts[i]));
    }
    report::expect(columns::from_hundredths(counts, n, c.got) == any_out && c.same(), name, 43);
    // The text, a line each, read back: the first eight words, whose texts
    // are all amounts of the type (16777217.55 is no value's text).
    constexpr std::size_t texts = 8;
    char text[texts * (intfloat_max_chars + 1)];
    const auto written = columns::to_chars(text, text + sizeof text, c.a, texts, '\n');
    // The capacity passed is n, not texts, so a count of 8 shows that reading stopped at the end
    // of the text and not at a full output.
    const columns::column_read read = columns::from_chars(text, written.ptr, c.got, n, '\n');
    bool equal = read.count == texts && read.ec == std::errc{} && read.ptr == written.ptr;
    for (std::size_t i = 0; i < texts && equal; ++i) {
        // Compares amounts, since text does not preserve the encoding: word(0, 100) is written as
        // 1.00, which word(1, 0) also holds.
        equal = c.got[i] == c.a[i];
    }
    report::expect(written.ec == std::errc{} && equal, name, 44);
}

}  // namespace

void columns_of_words() noexcept {
    report::expect(columns::active_path() == columns::path::scalar, "columns take the scalar path");
    of_type<value>("columns of values");
    of_type<signed_value>("columns of signed values");
}

}  // namespace checks
