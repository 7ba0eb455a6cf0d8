// SPDX-License-Identifier: BSL-1.0
// What must not compile, by the detection idiom: can_add<A, B> is true when
// a + b compiles for an A and a B, and so on. Each test shows a check true
// for the form that is meant to compile, so a broken detector cannot pass.

#ifndef INTFLOAT_TESTS_DETECTION_H
#define INTFLOAT_TESTS_DETECTION_H

#include <type_traits>
#include <utility>

template <typename A, typename B, typename = void>
struct can_add : std::false_type {};
template <typename A, typename B>
struct can_add<A, B, std::void_t<decltype(std::declval<A>() + std::declval<B>())>>
    : std::true_type {};

template <typename A, typename B, typename = void>
struct can_subtract : std::false_type {};
template <typename A, typename B>
struct can_subtract<A, B, std::void_t<decltype(std::declval<A>() - std::declval<B>())>>
    : std::true_type {};

template <typename A, typename B, typename = void>
struct can_multiply : std::false_type {};
template <typename A, typename B>
struct can_multiply<A, B, std::void_t<decltype(std::declval<A>() * std::declval<B>())>>
    : std::true_type {};

template <typename A, typename B, typename = void>
struct can_divide : std::false_type {};
template <typename A, typename B>
struct can_divide<A, B, std::void_t<decltype(std::declval<A>() / std::declval<B>())>>
    : std::true_type {};

// a == b.
template <typename A, typename B, typename = void>
struct can_equal : std::false_type {};
template <typename A, typename B>
struct can_equal<A, B, std::void_t<decltype(std::declval<A>() == std::declval<B>())>>
    : std::true_type {};

// a < b.
template <typename A, typename B, typename = void>
struct can_order : std::false_type {};
template <typename A, typename B>
struct can_order<A, B, std::void_t<decltype(std::declval<A>() < std::declval<B>())>>
    : std::true_type {};

#endif  // INTFLOAT_TESTS_DETECTION_H
