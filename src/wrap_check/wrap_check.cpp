// SPDX-License-Identifier: BSL-1.0
#include "intfloat/wrap_check.h"

#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "intfloat/rate.h"
#include "intfloat/ratio.h"
#include "intfloat/signed.h"
#include "intfloat/total.h"
#include "intfloat/value.h"

// The handler of the wrap checks and the message it is given. Only a program
// compiled with INTFLOAT_WRAP_CHECKS set to 1 links this file: the message is
// built in a buffer on the stack, with no allocation and no stream, so that
// firmware can install a handler of its own.

namespace intfloat {

namespace {

// The default handler: set_wrap_handler and report_wrap both turn a null installed_handler into
// this function. It never returns, so with no other handler installed a wrap ends the program.
void write_and_abort(const char* message) {
    // Nothing is left to do if stderr fails: the program stops either way.
    static_cast<void>(std::fputs(message, stderr));
    // The message carries no line end of its own, so a handler that prints it has to add one.
    static_cast<void>(std::fputs("\n", stderr));
    std::abort();
}

// Plain loads and stores of a word: lock-free on every target, ARMv6-M
// included, which has no atomic exchange.
std::atomic<wrap_handler> installed_handler{nullptr};

// A line of text in a fixed buffer; what does not fit is cut off.
class line {
public:
    void append(const char* text) { append(text, text + std::strlen(text)); }
    // The bound keeps one byte back for the terminator: with 192 bytes, length_ stops at 191 and
    // text_[191] takes the '\0'. Once the line is full, further calls add nothing and the text
    // stays terminated.
    void append(const char* first, const char* last) {
        for (; first != last && length_ + 1 < sizeof text_; ++first) {
            text_[length_++] = *first;
        }
        text_[length_] = '\0';
    }
    // Runs write(first, last) on the free space and keeps what it wrote.
    template <typename Write>
    void append_with(Write write) {
        char* const first = text_ + length_;
        char* const last = text_ + sizeof text_ - 1;
        const std::to_chars_result written = write(first, last);
        if (written.ec == std::errc{}) {
            length_ += static_cast<std::size_t>(written.ptr - first);
            text_[length_] = '\0';
        }
    }
    const char* c_str() const { return text_; }

private:
    char text_[192] = {};
    std::size_t length_ = 0;
};

const char* mode_name(long long mode) {
    switch (static_cast<intfloat_rounding>(mode)) {
        case intfloat_rounding::down:
            return "down";
        case intfloat_rounding::up:
            return "up";
        case intfloat_rounding::half_up:
            return "half_up";
        case intfloat_rounding::half_down:
            return "half_down";
        case intfloat_rounding::half_even:
            return "half_even";
        case intfloat_rounding::floor:
            return "floor";
        case intfloat_rounding::ceiling:
            return "ceiling";
    }
    return "down";  // what any other value of the type rounds as
}

// Tells whether the printed operand starts with '-'. The kinds that end in false are printed
// without a sign.
bool is_negative(const detail::wrap_operand& operand) {
    using kind = detail::wrap_operand::kind;
    switch (operand.what) {
        case kind::signed_value:
            // The comparison is made on signed_value itself, so nothing here depends on how a word
            // encodes its sign.
            return signed_value::from_word(static_cast<int>(operand.bits)) < signed_value{};
        case kind::total:
        case kind::count:
        case kind::ratio:
            // For a ratio only the numerator is tested, so this relies on the denominator not
            // being negative.
            return operand.bits < 0;
        case kind::value:
        case kind::rate:
        case kind::mode:
            break;
    }
    return false;
}

// Turns the bits back into the type named by the tag, undoing wrap_operand_of, and lets that
// type's to_chars do the formatting. The lambdas may capture the operand by reference because
// append_with calls them before it returns.
void append_operand(line& out, const detail::wrap_operand& operand) {
    using kind = detail::wrap_operand::kind;
    // Only the value and signed_value cases use the narrowed word; the others need all of bits.
    const auto word = static_cast<int>(operand.bits);
    switch (operand.what) {
        case kind::value:
            out.append_with([word](char* first, char* last) {
                return to_chars(first, last, value::from_word(word));
            });
            return;
        case kind::signed_value:
            out.append_with([word](char* first, char* last) {
                return to_chars(first, last, signed_value::from_word(word));
            });
            return;
        case kind::total:
            out.append_with([&operand](char* first, char* last) {
                // The bits count hundredths, so 1234 stands for a total of 12.34.
                return to_chars(first, last, total::from_hundredths(operand.bits));
            });
            return;
        case kind::rate:
            out.append_with([&operand](char* first, char* last) {
                return to_chars(first, last,
                                detail::rate_maker::make(static_cast<std::uint64_t>(operand.bits)));
            });
            return;
        case kind::ratio:
            out.append_with([&operand](char* first, char* last) {
                return to_chars(first, last,
                                detail::ratio_maker::make(operand.bits, operand.denominator));
            });
            return;
        case kind::count:
            out.append_with([&operand](char* first, char* last) {
                return std::to_chars(first, last, operand.bits);
            });
            return;
        case kind::mode:
            out.append(mode_name(operand.bits));
            return;
    }
}

// The operand, in parentheses where its '-' would follow an operator.
void append_after_operator(line& out, const detail::wrap_operand& operand) {
    // With '-' as the form, a second operand of -1.50 gives "- (-1.50)" rather than "- -1.50".
    if (is_negative(operand)) {
        out.append("(");
        append_operand(out, operand);
        out.append(")");
    } else {
        append_operand(out, operand);
    }
}

// The advice is appended straight after the limit, so each non-empty text brings its own "; ".
struct limits {
    const char* lowest;
    const char* highest;
    const char* below_advice;
    const char* above_advice;
};

// The bounds are text, not computed, and must be kept in step with the ranges of the types.
limits limits_of(const char* type, const char* form) {
    if (std::strcmp(type, "signed_value") == 0) {
        return {"-8388608.00", "8388607.99", "; use total", "; use total"};
    }
    if (std::strcmp(type, "total") == 0) {
        // The one quotient of totals that wraps is a count of a long long.
        if (std::strcmp(form, "quotient") == 0) {
            return {"-9223372036854775808", "9223372036854775807", "", ""};
        }
        return {"-92233720368547758.08", "92233720368547758.07", "", ""};
    }
    // Any type name not matched above gets this range. The advice differs by side: a result below
    // zero needs a sign, one above the top needs more room.
    return {"0.00", "16777215.99", "; use signed_value", "; use total"};
}

}  // namespace

// The previous handler is never returned as null, so a caller can call it or pass it back later to
// restore it. Passing nullptr selects the default again.
wrap_handler set_wrap_handler(wrap_handler handler) noexcept {
    // The load and the store are separate steps, so threads that install handlers at the same time
    // must be ordered by their callers if each is to get the other's handler back.
    const wrap_handler previous = installed_handler.load();
    installed_handler.store(handler);
    return previous == nullptr ? write_and_abort : previous;
}

namespace detail {

// These overloads flatten each type to a tag and an integer, so report_wrap can take mixed
// operands in one array. A new kind also needs a case in append_operand and is_negative.
wrap_operand wrap_operand_of(value v) noexcept { return {wrap_operand::kind::value, v.word()}; }
wrap_operand wrap_operand_of(signed_value v) noexcept {
    return {wrap_operand::kind::signed_value, v.word()};
}
wrap_operand wrap_operand_of(total t) noexcept {
    return {wrap_operand::kind::total, t.hundredths()};
}
wrap_operand wrap_operand_of(rate r) noexcept { return {wrap_operand::kind::rate, r.billionths()}; }
wrap_operand wrap_operand_of(ratio q) noexcept {
    return {wrap_operand::kind::ratio, q.numerator(), q.denominator()};
}
wrap_operand wrap_operand_of(intfloat_rounding mode) noexcept {
    return {wrap_operand::kind::mode, static_cast<long long>(mode)};
}

// If the handler returns, so does this function, and the caller carries on. Being noexcept, it
// ends the program if a handler throws.
void report_wrap(const char* type, const char* form, wrap_direction direction,
                 const wrap_operand* operands, int count) noexcept {
    line message;
    message.append("intfloat: ");
    message.append(type);
    message.append(" ");
    // A form that starts with a letter is printed as a call, "quotient(a, b)"; anything else is
    // taken as an operator, "a - b".
    const bool is_function =
        (form[0] >= 'a' && form[0] <= 'z') || (form[0] >= 'A' && form[0] <= 'Z');
    if (is_function) {
        message.append(form);
        message.append("(");
        for (int i = 0; i < count; ++i) {
            if (i != 0) {
                message.append(", ");
            }
            append_operand(message, operands[i]);
        }
        message.append(")");
    } else if (count == 1) {
        // A unary operator stands directly before its operand, with no space.
        message.append(form);
        append_after_operator(message, operands[0]);
    } else {
        // This branch reads operands[0] without a test, so an operator form needs at least one
        // operand. The first one follows no operator and goes without parentheses.
        append_operand(message, operands[0]);
        for (int i = 1; i < count; ++i) {
            message.append(" ");
            message.append(form);
            message.append(" ");
            append_after_operator(message, operands[i]);
        }
    }
    const limits range = limits_of(type, form);
    switch (direction) {
        case wrap_direction::below:
            message.append(" wraps below ");
            message.append(range.lowest);
            message.append(range.below_advice);
            break;
        case wrap_direction::above:
            message.append(" wraps above ");
            message.append(range.highest);
            message.append(range.above_advice);
            break;
        case wrap_direction::zero_divisor:
            // A ratio's zero is written without decimals, unlike that of the other types.
            message.append(std::strcmp(type, "ratio") == 0 ? " divides by zero, giving 0"
                                                           : " divides by zero, giving 0.00");
            break;
        case wrap_direction::past_terms:
            message.append(" does not fit 64-bit terms, giving 0");
            break;
    }
    // One load serves both the null test and the call, so a handler installed meanwhile cannot
    // come between them. The text lives in this stack frame: a handler that wants to keep it must
    // copy it.
    const wrap_handler handler = installed_handler.load();
    (handler == nullptr ? write_and_abort : handler)(message.c_str());
}

}  // namespace detail

}  // namespace intfloat
