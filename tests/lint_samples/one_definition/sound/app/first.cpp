// A file's own class in an anonymous namespace, a nested class defined out of line, a
// specialisation, a class in a named namespace, and a name only in comments and texts.
namespace {
struct Shown {
    int read() const { return 1; }
};
} // namespace

struct Holder {
    struct Part;
};
struct Holder::Part {
    int n = 0;
};

template <class T> struct Members;
template <> struct Members<Holder> {
    static int count() { return 1; }
};

namespace pivot {
class FilterSheet {
    int rows = 0;
};
} // namespace pivot

/* struct Kept { }; */
const char* text = "struct Kept { };";
