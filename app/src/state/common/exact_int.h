#pragma once
// Boost's exact integers. Their header includes <iostream> though it needs only the stream
// classes; with this compiler every file that includes <iostream> adds a start-up object that
// sets up the standard streams and their locales when the app library is loaded (some 0.4 MB of
// the C++ library's code and a millisecond at every start) for streams the program never uses.
// The stream classes are included here and <iostream> itself is skipped.

#include <istream>
#include <ostream>

#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define TABRO_EXACT_INT_SKIPS_IOSTREAM
#endif
#include <boost/multiprecision/cpp_int.hpp>
#ifdef TABRO_EXACT_INT_SKIPS_IOSTREAM
// A later <iostream> of the same file is included as usual.
#undef _GLIBCXX_IOSTREAM
#undef TABRO_EXACT_INT_SKIPS_IOSTREAM
#endif
