#pragma once
// A register answer as a printable page (A4 landscape) and as a spreadsheet: the opening row,
// one row per entry with its money in or out and running balance, and the closing row.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct AccountRegister;
class Strings;

// The page of a register answer; every text from the data or the catalogue is escaped.
QString registerPrintHtml(const Strings& strings, const QString& accountName, const AccountRegister& answer);
// The spreadsheet's heading row and rows; amounts are number cells, an absent value is empty.
QStringList registerExcelHeader(const Strings& strings);
QList<QVariantList> registerExcelRows(const Strings& strings, const AccountRegister& answer);
