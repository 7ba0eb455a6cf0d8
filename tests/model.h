// A reference for the intfloat operations, written from what a value
// means (integer + fraction / 100) in 64-bit arithmetic, where nothing
// overflows; the 32-bit wrap is applied once, explicitly, where the library's
// results are defined to wrap.
#ifndef INTFLOAT_TESTS_MODEL_H
#define INTFLOAT_TESTS_MODEL_H

namespace model {

int set(int n);
int div(int value, int divisor);
int mul(int value, int factor);
int inc(int value, int amount);
int dec(int value, int amount);
int rnd(int value);
int add(int a, int b);
int sub(int a, int b);
int cmp(int a, int b);

}  // namespace model

#endif  // INTFLOAT_TESTS_MODEL_H
