#pragma once
// Direct printing of a ready HTML page: the place where a platform's print service connects.
// This build has none, so every page is saved for printing in a browser instead.

#include <QString>

#include <QCoro/QCoroTask>

// True when the page was printed; always false here.
QCoro::Task<bool> printPage(QString html);
