// A shared library that is not the app: it lacks the entry points.
extern "C" int somethingElse() {
    return 7;
}
