#pragma once
// A file name suggested from a title, a branch, an account or an order name becomes a plain
// file name that every platform takes: reserved and control characters become "_", trailing
// dots and blanks go, and a device name (CON, NUL, COM1...) gets a leading "_".

#include <QString>

QString tabroPlainFileName(const QString& name);
