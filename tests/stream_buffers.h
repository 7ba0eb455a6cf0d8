// SPDX-License-Identifier: BSL-1.0
// Stream buffers that behave as some devices do, for the extractors' tests.

#ifndef INTFLOAT_TESTS_STREAM_BUFFERS_H
#define INTFLOAT_TESTS_STREAM_BUFFERS_H

#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>

// A stream buffer that hands out its text one character at a time and
// cannot take a character back, as some unbuffered devices.
class no_putback_buffer : public std::streambuf {
public:
    explicit no_putback_buffer(std::string text) : text_(std::move(text)) {}

protected:
    int_type underflow() override {
        if (next_ == text_.size()) {
            // The last character goes too: nothing is left to take back.
            setg(nullptr, nullptr, nullptr);
            return traits_type::eof();
        }
        current_ = text_[next_++];
        setg(&current_, &current_, &current_ + 1);
        return traits_type::to_int_type(current_);
    }

private:
    std::string text_;
    std::size_t next_ = 0;
    char current_ = '\0';
};

#endif  // INTFLOAT_TESTS_STREAM_BUFFERS_H
