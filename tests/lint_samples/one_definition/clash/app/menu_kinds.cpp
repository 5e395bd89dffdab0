// Another area's kind of the same name and another shape: one symbol for two readers.
struct Shown {
    static long read(long value) { return value + 1; }
};
