#pragma once
// The full report of one till shift, receipt by receipt: the payments of each payment type with
// what the server knows of each receipt, the refunds, the totals of each type and of the shift.
// It prints and saves as a spreadsheet. The server counts and sums; the page lays out.

#include "state/finance/till_receipts_records.h"
#include "ui/finance/till/till_window_parts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

class FinanceTexts;

class TillReceiptsPage : public TillWindowPage {
    Q_OBJECT
public:
    TillReceiptsPage(BusinessController& controller, QString id, QWidget* parent = nullptr);
    ~TillReceiptsPage() override;

    const std::optional<TillReceiptsReport>& data() const { return _data; }

    // The note lines of one receipt, the empty ones left out.
    static QStringList notes(const TillReceipt& receipt, const FinanceTexts& t);
    // "<n> чек." of a count; none without one.
    static std::optional<QString> countText(const std::optional<int>& count, const FinanceTexts& t);

    // What the print and the spreadsheet hold (with a report only).
    QString title() const;
    QStringList head() const;
    QList<std::pair<QString, QString>> facts() const;
    // Amounts as texts for print, as numbers (refunds negative) for the spreadsheet.
    QList<QVariantList> tableRows(bool forSpreadsheet) const;

protected:
    void rebuild() override;

private:
    void _load();
    void _print();
    void _excel();
    QString _day() const;
    QWidget* _section(const TillReceiptSection& section);

    QString _id;
    std::optional<TillReceiptsReport> _data;
};
