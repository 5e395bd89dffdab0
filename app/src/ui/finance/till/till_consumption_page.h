#pragma once
// What the stock of the orders of chosen till shifts consumed: per item, what the kitchen wrote
// off by the recipes and what went into the packaging of the orders paid in those shifts, with
// the number of orders and, for those who may see it, the cost (the server says whether). A row
// opens the write-off lines of its item; the list prints and saves as a spreadsheet.

#include "state/finance/till_consumption_records.h"
#include "ui/finance/till/till_window_parts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

class TillConsumptionPage : public TillWindowPage {
    Q_OBJECT
public:
    // shifts: the text naming the chosen shifts, the page's head.
    TillConsumptionPage(BusinessController& controller, QStringList ids, QString shifts, QWidget* parent = nullptr);
    ~TillConsumptionPage() override;

    const std::optional<TillConsumption>& data() const { return _data; }
    bool costVisible() const;

    // A text starting with "-" gets the minus sign U+2212 in its place.
    static QString minus(const QString& text);

    // What the print and the spreadsheet hold (with a report only).
    QStringList head() const;
    QList<QVariantList> tableRows(bool forSpreadsheet) const;
    QList<std::pair<QString, QString>> facts() const;

protected:
    void rebuild() override;

private:
    void _load();
    void _lines(const TillConsumptionRow& row);
    void _print();
    void _excel();
    QString _unit(const std::optional<QString>& code) const;
    QList<TillConsumptionRow> _rows() const;

    QStringList _ids;
    QString _shifts;
    std::optional<TillConsumption> _data;
};

// The write-off lines of one item in the chosen shifts, in a side panel or a bottom sheet.
class ConsumptionLinesSheet : public AppScreen {
    Q_OBJECT
public:
    // unit: the label of the item's base unit.
    ConsumptionLinesSheet(BusinessController& controller, QStringList ids, TillConsumptionRow item,
                          QString unit, QWidget* parent = nullptr);
    ~ConsumptionLinesSheet() override;
    const std::optional<TillConsumptionLines>& data() const { return _data; }

Q_SIGNALS:
    void loaded();

private:
    // No retranslate() nor restyle(): its parts take the words and colours of a new language or
    // theme themselves.
    void _load();
    void _show();

    QStringList _ids;
    TillConsumptionRow _item;
    QString _unit;
    std::optional<TillConsumptionLines> _data;
    class QScrollArea* _scroll;
    class PageLoading* _loading;
};
