/*
 * With nothing to await, the coroutine has finished by the time its task is returned.
 */
#include "async/owner_watch.h"

QCoro::Task<void> tabro_async_detail::doneTask() {
    co_return;
}
