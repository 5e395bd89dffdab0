#pragma once
// One heap for all the program's threads. Each thread that allocates (the network's, the pool
// that paints large images in bands) otherwise gets an arena of its own in the C library, which
// keeps the pages freed in it; a program left open all day held more with every round of
// sections, languages and themes. The GUI thread does nearly all the allocating, so the threads
// rarely wait for one another. Header only: the host program calls it first thing in main,
// before any thread starts.

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline void tabroUseOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}
