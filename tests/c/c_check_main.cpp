// SPDX-License-Identifier: BSL-1.0
// Reads the calls that the C test program printed, one a line, makes each
// again with the C++ function and fails on the first few that differ.
// Fails as well when a C form that intfloat/c.h declares is not known here,
// or when a known one was called fewer than MIN_CALLS times.
//   usage: intfloat-c-check HEADER MIN_CALLS < CALLS
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "c_check.h"

namespace {

int hex_digit(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

// One line of the C program, or false when it is no call.
bool parse(const std::string& line, c_call& call, std::string& name) {
    std::istringstream in(line);
    std::string text;
    in >> name;
    for (auto& x : call.in) {
        in >> x;
    }
    for (auto& x : call.out) {
        in >> x;
    }
    in >> text;
    if (!in || text.empty() || (text != "-" && text.size() % 2 != 0) ||
        text.size() / 2 > sizeof call.text) {
        return false;
    }
    call.name = name.c_str();
    call.text_length = 0;
    if (text != "-") {
        for (std::size_t k = 0; k < text.size(); k += 2) {
            call.text[call.text_length++] =
                static_cast<char>(hex_digit(text[k]) * 16 + hex_digit(text[k + 1]));
        }
    }
    return true;
}

int run(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: intfloat-c-check HEADER MIN_CALLS < CALLS\n";
        return 2;
    }
    int failures = 0;
    const auto fail = [&failures](const std::string& what) {
        if (++failures <= 20) {
            std::cout << "FAILED: " << what << '\n';
        }
    };

    // Every function the header declares.
    std::ifstream header(argv[1]);
    const std::string declarations((std::istreambuf_iterator<char>(header)),
                                   std::istreambuf_iterator<char>());
    const std::regex declared(R"(\bintfloat_(\w+)\()");
    std::size_t declared_count = 0;
    for (std::sregex_iterator it(declarations.begin(), declarations.end(), declared), end;
         it != end; ++it) {
        ++declared_count;
        if (c_check::form_index((*it)[1].str().c_str()) == c_check::form_count) {
            fail("intfloat_" + (*it)[1].str() + " is declared and never checked");
        }
    }
    if (declared_count == 0) {
        fail(std::string("no function declared in ") + argv[1]);
    }

    std::vector<long> calls(c_check::form_count);
    std::string line;
    std::string name;
    long lines = 0;
    while (std::getline(std::cin, line)) {
        ++lines;
        c_call call{};
        if (!parse(line, call, name)) {
            fail("line " + std::to_string(lines) + " is no call: " + line);
            continue;
        }
        const std::size_t index = c_check::form_index(call.name);
        if (index == c_check::form_count) {
            fail("line " + std::to_string(lines) +
                 " calls a form the checker does not know: " + line);
            continue;
        }
        ++calls[index];
        if (!c_check::matches(call)) {
            fail("the C++ function gives otherwise: " + line);
        }
    }
    const long min_calls = std::strtol(argv[2], nullptr, 10);
    for (std::size_t k = 0; k < c_check::form_count; ++k) {
        if (calls[k] < min_calls) {
            fail(std::string("intfloat_") + c_check::form_name(k) + " was called " +
                 std::to_string(calls[k]) + " times, fewer than " + std::to_string(min_calls));
        }
    }
    std::cout << lines << " calls of " << c_check::form_count << " C forms (" << declared_count
              << " declared) checked, " << failures << " failed\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "intfloat-c-check: " << e.what() << '\n';
        return EXIT_FAILURE;
    }
}
