#pragma once
// The payment calendar's objects: the cash forecast (GET /cash-forecast, and the what-if answer
// of the same shape), the calendar of a period (GET /payment-calendar), payment obligations and
// expected receipts, and the documents an obligation can be planned from. Read once; a member of
// another type reads as none, codes stay as they came, amounts are the exact decimal text the
// server sent (a number by its shortest digits), dates stay the texts the server wrote.

#include "state/common/record_info.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The first day the forecast runs short of money.
struct CashGap {
    std::optional<QString> date;
    std::optional<QString> deficit;
    std::optional<QString> minBalance;
    std::optional<QString> minBalanceDate;

    RECORD_FIELDS(CashGap)
    bool operator==(const CashGap&) const = default;
};

struct CashHorizon {
    // A whole number kept within -100 000 to 100 000; 0 when absent or no whole number.
    int days = 0;
    std::optional<QString> expectedInflow;
    std::optional<QString> requiredOutflow;
    std::optional<QString> projectedClosingCash;
    // Present when "gap" is an object: money runs short within the horizon.
    std::optional<CashGap> gap;

    RECORD_FIELDS(CashHorizon)
    bool operator==(const CashHorizon&) const = default;
};

struct CashForecast {
    std::optional<QString> openingCash;
    QList<CashHorizon> horizons;
    std::optional<CashGap> gap;
    QString formula;
    // The scenario's name, in a what-if answer.
    QString scenario;

    RECORD_FIELDS(CashForecast)
    bool operator==(const CashForecast&) const = default;
};

// A payment or a receipt planned within a calendar bucket.
struct CalendarItem {
    // "RECEIPT" or anything else (a payment), as it came.
    QString type;
    QString title;
    std::optional<QString> amount;

    bool receipt() const { return type == QLatin1String("RECEIPT"); }
    RECORD_FIELDS(CalendarItem)
    bool operator==(const CalendarItem&) const = default;
};

struct CalendarBucket {
    // A day (yyyy-mm-dd), the first day of a week, or a month (yyyy-mm).
    QString period;
    std::optional<QString> openingCash;
    std::optional<QString> expectedInflow;
    std::optional<QString> requiredOutflow;
    std::optional<QString> projectedClosingCash;
    QList<CalendarItem> items;

    RECORD_FIELDS(CalendarBucket)
    bool operator==(const CalendarBucket&) const = default;
};

// A payment past its date.
struct CalendarOverdue {
    QString title;
    std::optional<QString> amount;
    std::optional<QString> date;
    // The obligation kind code as it came.
    QString kind;

    RECORD_FIELDS(CalendarOverdue)
    bool operator==(const CalendarOverdue&) const = default;
};

struct PaymentCalendar {
    QList<CalendarBucket> buckets;
    QList<CalendarOverdue> overdue;

    RECORD_FIELDS(PaymentCalendar)
    bool operator==(const PaymentCalendar&) const = default;
};

struct PaymentObligation {
    // A text, or a whole number's digits; "" for anything else.
    QString id;
    QString title;
    // Codes as they came.
    QString kind;
    QString status;
    QString counterparty;
    std::optional<QString> dueDate;
    // True only for a JSON true.
    bool overdue = false;
    std::optional<QString> amount;
    std::optional<QString> remainingAmount;
    QString categoryName;

    // Neither paid nor cancelled: it can still be moved or cancelled.
    bool open() const;
    RECORD_FIELDS(PaymentObligation)
    bool operator==(const PaymentObligation&) const = default;
};

struct ExpectedReceipt {
    // A text, or a whole number's digits; "" for anything else.
    QString id;
    QString title;
    QString kind;
    QString status;
    std::optional<QString> expectedDate;
    std::optional<QString> amount;
    // A number of percent (or its text) as it came; none for anything else.
    std::optional<QString> probability;
    std::optional<QString> weightedAmount;

    bool expected() const { return status == QLatin1String("EXPECTED"); }
    RECORD_FIELDS(ExpectedReceipt)
    bool operator==(const ExpectedReceipt&) const = default;
};

// A supplier invoice an obligation can be planned from.
struct SupplierInvoiceToPay {
    QString id;
    QString invoiceNo;
    std::optional<QString> invoiceDate;
    std::optional<QString> totalAmount;
    QString status;

    RECORD_FIELDS(SupplierInvoiceToPay)
    bool operator==(const SupplierInvoiceToPay&) const = default;
};

// A purchase order an obligation can be planned from.
struct PurchaseOrderToPay {
    QString id;
    QString number;
    QString supplierName;
    std::optional<QString> total;
    QString status;

    RECORD_FIELDS(PurchaseOrderToPay)
    bool operator==(const PurchaseOrderToPay&) const = default;
};

// A what-if scenario as it is sent to POST /cash-forecast/what-if; parts not given are left out.
struct WhatIfScenario {
    QString name;
    // Receipts or obligations by id, each with the days it moves; a given list goes even when empty.
    std::optional<QList<std::pair<QString, int>>> delayReceipts;
    std::optional<QList<std::pair<QString, int>>> moveObligations;
    std::optional<QString> receiptsChangePct;
    struct Outflow {
        QDate date;
        QString amount;
        QString title;
        bool operator==(const Outflow&) const = default;
    RECORD_FIELDS(Outflow)
    };
    QList<Outflow> extraOutflows;

    QJsonObject toJson() const { return recordBody(*this); }
    bool operator==(const WhatIfScenario&) const = default;
    RECORD_FIELDS(WhatIfScenario)
};
