// Lines ending in "// bad" must be reported by scripts/check-reserved-names, no others.
// A _Reserved name in a comment is not read.
/* Nor _InBlock
   comments _Spanning lines. */
#define _GUARD 1 // bad
#ifdef _WIN32
#endif

namespace {

struct _Row { // bad
    int _count = 0;
    int value_ = 1'000'000;
};

enum class _Kind { plain }; // bad
using _Rows = int; // bad

class Card {
    struct _Section {}; // bad
    _Section _section; // bad
    int _width = 0;
};

void _Refresh() {} // bad
int use = 0x1F'FFu;

const char* texts[] = {"_Quoted", u8"_Utf8", R"x(_Raw " still raw)x", "esc\"_Esc"};
const auto literal = u"text"_L1;
const char c = '\'';
const auto after = _Row{}; // bad

}  // namespace
