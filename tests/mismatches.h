// SPDX-License-Identifier: BSL-1.0
// Counts disagreements with a reference and describes the first, so that a
// broken function reports one readable case rather than millions of lines.
#ifndef INTFLOAT_TESTS_MISMATCHES_H
#define INTFLOAT_TESTS_MISMATCHES_H

#include <initializer_list>
#include <sstream>
#include <string>

namespace test {

class Mismatches {
public:
    void check(const std::string& function, std::initializer_list<long long> arguments,
               long long got, long long want) {
        if (got == want) {
            return;
        }
        if (count_++ == 0) {
            std::ostringstream out;
            out << function << "(";
            const char* separator = "";
            for (const long long argument : arguments) {
                out << separator << argument;
                separator = ", ";
            }
            out << ") gave " << got << ", the model " << want;
            first_ = out.str();
        }
    }
    void check(const char* function, int value, int argument, int got, int want) {
        check(function, {value, argument}, got, want);
    }
    long count() const { return count_; }
    const std::string& first() const { return first_; }

private:
    long count_ = 0;
    std::string first_;
};

}  // namespace test

#endif  // INTFLOAT_TESTS_MISMATCHES_H
