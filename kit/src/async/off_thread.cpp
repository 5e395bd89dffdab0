/*
 * The pool is built on first use; its destructor waits for running work.
 */
#include "async/off_thread.h"

QThreadPool& tabroWorkPool() {
    static QThreadPool pool;
    return pool;
}
