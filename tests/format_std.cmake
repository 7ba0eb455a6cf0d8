# The std::formatter test (format_std_test.cpp, the table of format_cases.h
# that the fmt formatters pass too), built by clang 16 with libc++ 16, whose
# <format> needs -fexperimental-library (libstdc++ 12 has none): the test and
# the library's sources are compiled with that compiler, warnings as errors,
# and AddressSanitizer and UBSan where its runtime is installed. Where
# clang++-16 or libc++ is missing, the test is left out with a message.

find_program(INTFLOAT_CLANGXX_16 clang++-16)
set(intfloat_std_format_flags -stdlib=libc++ -fexperimental-library -std=c++20)
set(intfloat_std_format_checks -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Werror)
set(intfloat_std_format_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)

# intfloat_libcxx_16_links(RESULT FLAG...): whether a program of libc++ 16 or
# later, whose <format> is usable, builds and links with the flags given: a
# small one, as including <format> would take seconds. Asked once for each
# compiler and set of flags, and kept in the cache.
function(intfloat_libcxx_16_links result)
    string(MD5 key "${INTFLOAT_CLANGXX_16};${ARGN}")
    if(DEFINED CACHE{INTFLOAT_STD_FORMAT_LINKS_${key}})
        set(${result} ${INTFLOAT_STD_FORMAT_LINKS_${key}} PARENT_SCOPE)
        return()
    endif()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/std-format-check)
    file(WRITE ${dir}/check.cpp [=[
#include <version>
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION < 160000
#error "libc++ 16 or later is needed"
#endif
#include <string>
int main() { return std::string("1").size() == 1 ? 0 : 1; }
]=])
    execute_process(
        COMMAND ${INTFLOAT_CLANGXX_16} ${ARGN} ${dir}/check.cpp -o ${dir}/check
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
        set(links ON)
    else()
        set(links OFF)
    endif()
    set(INTFLOAT_STD_FORMAT_LINKS_${key} ${links} CACHE INTERNAL "")
    set(${result} ${links} PARENT_SCOPE)
endfunction()

if(NOT INTFLOAT_CLANGXX_16)
    message(STATUS "clang++-16 not found: the std::format formatters are not tested")
    return()
endif()
intfloat_libcxx_16_links(intfloat_sanitized ${intfloat_std_format_flags}
    ${intfloat_std_format_sanitizers})
if(intfloat_sanitized)
    list(APPEND intfloat_std_format_checks ${intfloat_std_format_sanitizers})
else()
    intfloat_libcxx_16_links(intfloat_plain ${intfloat_std_format_flags})
    if(NOT intfloat_plain)
        message(STATUS "${INTFLOAT_CLANGXX_16} has no libc++ 16 to link: the std::format formatters are not tested")
        return()
    endif()
    message(STATUS "clang 16's sanitizer runtime not found: the std::format formatters are tested without it")
endif()

set(intfloat_std_format_options ${intfloat_std_format_flags} ${intfloat_std_format_checks}
    -I${PROJECT_SOURCE_DIR}/src -I${CMAKE_CURRENT_SOURCE_DIR})
if(INTFLOAT_ARMV6M_FORMS)
    list(APPEND intfloat_std_format_options -DINTFLOAT_ARMV6M_FORMS=1)
endif()

# One object for each source, so that the build compiles them side by side and
# again only when a source or a header it includes changes.
# The library's objects go to library/, where the documentation's examples
# that need std::format find them.
set(intfloat_std_format_dir ${CMAKE_CURRENT_BINARY_DIR}/std-format)
file(MAKE_DIRECTORY ${intfloat_std_format_dir}/library)
set(intfloat_std_format_objects)
foreach(source IN LISTS intfloat_library_sources ITEMS ${CMAKE_CURRENT_SOURCE_DIR}/format_std_test.cpp)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    cmake_path(GET source STEM name)
    if(source IN_LIST intfloat_library_sources)
        set(object ${intfloat_std_format_dir}/library/${name}.o)
    else()
        set(object ${intfloat_std_format_dir}/${name}.o)
    endif()
    add_custom_command(OUTPUT ${object}
        COMMAND ${INTFLOAT_CLANGXX_16} ${intfloat_std_format_options} -MD -MF ${object}.d
            -c ${source} -o ${object}
        DEPENDS ${source}
        DEPFILE ${object}.d
        COMMENT "Building ${name}.o with clang 16 and libc++"
        VERBATIM)
    list(APPEND intfloat_std_format_objects ${object})
endforeach()
set(intfloat_std_format_test ${intfloat_std_format_dir}/intfloat-format-std-tests)
add_custom_command(OUTPUT ${intfloat_std_format_test}
    COMMAND ${INTFLOAT_CLANGXX_16} ${intfloat_std_format_options} ${intfloat_std_format_objects}
        -o ${intfloat_std_format_test}
    DEPENDS ${intfloat_std_format_objects}
    COMMENT "Linking intfloat-format-std-tests with clang 16 and libc++"
    VERBATIM)
add_custom_target(intfloat-format-std-tests ALL DEPENDS ${intfloat_std_format_test})
add_test(NAME format.std COMMAND ${intfloat_std_format_test})
