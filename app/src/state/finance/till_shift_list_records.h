#pragma once
// What the till shift lists read beyond a shift's own record: the list entry of a shift
// (GET /till-sessions) with its table figures, the server's summary over chosen shifts
// (GET /till-sessions/summary) and the answer of printing a shift's report
// (POST /till-sessions/{id}/print). Amounts are the decimal texts the server sent (a JSON number
// by its shortest digits); a member of another type reads as none.

#include "state/common/record_info.h"
#include "state/finance/till_shift_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The server's figures of a shift for the shift table.
struct TillShiftTotals {
    std::optional<QString> salesCash;
    std::optional<QString> salesNonCash;
    std::optional<QString> noRevenue;
    std::optional<QString> cashIn;
    std::optional<QString> cashOut;
    std::optional<QString> handedOver;

    RECORD_FIELDS(TillShiftTotals)
    bool operator==(const TillShiftTotals&) const = default;
};

// A shift as the lists hold it: its record and what only the list form carries.
struct TillListedShift {
    TillShift shift;
    // The opening time as the server wrote it: the lists keep the newest first by it.
    QString openedAtText;
    // The shift names a closing time (also when that is unreadable); else it still runs.
    bool closed = false;
    std::optional<QString> cashierUserId;
    // None when the server has no totals for the shift ("totals" is no map).
    std::optional<TillShiftTotals> totals;

    RECORD_FIELDS(TillListedShift)
    bool operator==(const TillListedShift&) const = default;
};

// Each of the shifts of a list as the server sent them.
QList<TillListedShift> tillListedShifts(const QList<QJsonObject>& shifts);

struct TillShiftSummary {
    std::optional<QString> salesNet;
    std::optional<QString> salesCash;
    std::optional<QString> salesNonCash;
    std::optional<QString> noRevenue;
    std::optional<QString> cashIn;
    std::optional<QString> cashOut;
    std::optional<QString> handedOver;
    std::optional<QString> cashLeft;

    RECORD_FIELDS(TillShiftSummary)
    bool operator==(const TillShiftSummary&) const = default;
};

// The printers the report went to, else the lines for the program to print.
struct TillPrintout {
    // Texts (a number by its digits) or the "name" of maps; empty names are left out.
    QStringList printers;
    // Texts and numbers; other entries are left out.
    QStringList lines;

    RECORD_FIELDS(TillPrintout)
    bool operator==(const TillPrintout&) const = default;
};
