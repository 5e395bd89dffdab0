/*
 * Completes at once with false and leaves the page unused.
 */
#include "ui/reports/print_page_stub.h"

QCoro::Task<bool> printPage(QString) {
    co_return false;
}
