// The same names again, each the file's own or another namespace's.
namespace {
struct Shown {
    long read() const { return 2; }
};
} // namespace

template <> struct Members<int> {
    static int count() { return 2; }
};

namespace journal {
class FilterSheet {
    long rows = 0;
};
} // namespace journal

struct Kept {
    int n = 0;
};
