// Stands in for the app library: a vtable naming the base's functions, a call of one by name and
// a plain function's address kept in data, which the thunks must leave as the base's own.
#include "base.h"

namespace {
struct Derived : Base {
    int replaced() const override { return 10 * Base::kept() + Base::replaced(); }
};
// Volatile, so that the address stays in data as a relocation, not folded into the code.
int (*volatile plainPointer)() = &plainFunction;
} // namespace

extern "C" __attribute__((visibility("default"))) int derivedRun() {
    const Base* object = new Derived;
    const int result = 100 * object->kept() + object->replaced();
    delete object;
    return result;
}

extern "C" __attribute__((visibility("default"))) void* derivedPlainAddress() {
    return reinterpret_cast<void*>(plainPointer);
}
