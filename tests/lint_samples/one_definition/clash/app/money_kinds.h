#pragma once
// A kind of one area.
struct Shown {
    static int read(int value) { return value; }
};
