// SPDX-License-Identifier: BSL-1.0
// The UTF-8 of a code point, written by the tests and the text fuzzer apart
// from the library's own writing, so that each checks the library's.

#ifndef INTFLOAT_TEST_UTF8_H
#define INTFLOAT_TEST_UTF8_H

#include <cstdint>
#include <string>

namespace test {

inline std::string utf8(char32_t c) {
    const auto bits = static_cast<std::uint32_t>(c);
    const auto byte = [](std::uint32_t b) { return static_cast<char>(b); };
    if (bits < 0x80) {
        return {byte(bits)};
    }
    if (bits < 0x800) {
        return {byte(0xC0 | (bits >> 6)), byte(0x80 | (bits & 0x3F))};
    }
    if (bits < 0x10000) {
        return {byte(0xE0 | (bits >> 12)), byte(0x80 | ((bits >> 6) & 0x3F)),
                byte(0x80 | (bits & 0x3F))};
    }
    return {byte(0xF0 | (bits >> 18)), byte(0x80 | ((bits >> 12) & 0x3F)),
            byte(0x80 | ((bits >> 6) & 0x3F)), byte(0x80 | (bits & 0x3F))};
}

}  // namespace test

#endif  // INTFLOAT_TEST_UTF8_H
