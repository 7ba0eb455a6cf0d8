// The frame of the stream extractors of the library's types: the sentry and
// what an exception from the stream buffer does. Internal to the library:
// not installed.

#ifndef INTFLOAT_STREAM_EXTRACT_H
#define INTFLOAT_STREAM_EXTRACT_H

#include <ios>
#include <istream>

namespace intfloat::detail {

// Runs read(), which reads a number from in's buffer and returns the state
// its text leaves the stream in, once the sentry has skipped whitespace, and
// sets that state, as the standard extractors do.
template <typename Read>
std::istream& extract(std::istream& in, Read read) {
    std::ios_base::iostate state = std::ios_base::goodbit;
    const std::istream::sentry ready(in);
    if (ready) {
#ifdef __cpp_exceptions
        try {
            state = read();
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
        state = read();
#endif
    }
    in.setstate(state);
    return in;
}

}  // namespace intfloat::detail

#endif  // INTFLOAT_STREAM_EXTRACT_H
