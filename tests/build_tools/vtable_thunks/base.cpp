// Stands in for Qt: a class with virtual functions and a plain function, all with a version.
#include "base.h"

Base::~Base() = default;
int Base::kept() const {
    return 1;
}
int Base::replaced() const {
    return 2;
}
int plainFunction() {
    return 3;
}
