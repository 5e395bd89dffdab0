#pragma once
// Hands the heap's free pages back to the system once the deletions pending now are done. After
// whole pages, or every page's texts and colours, were made anew, the old ones' memory is free but
// stays resident: the allocator keeps it, in holes between what lives on, for later requests.
#include <QCoreApplication>
#include <QMetaObject>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline void tabroReleaseFreedMemory() {
#if defined(__GLIBC__)
    // Once per pass of the event loop however many ask, queued behind the deletions already posted.
    static bool queued = false;
    if (queued || !QCoreApplication::instance())
        return;
    queued = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            queued = false;
            malloc_trim(0);
        },
        Qt::QueuedConnection);
#endif
}
