#pragma once
// The items whose balance went below zero in any warehouse of the current branch over a
// period: how often and when last, and on demand the movements that took each below zero.

#include "state/stock/stock_negatives_records.h"
#include "ui/app_screen.h"
#include "ui/stock/stock_reports.h"

#include <QCoro/QCoroTask>
#include <QSet>

#include <optional>

class QVBoxLayout;
class Strings;

class NegativesReport : public AppScreen {
    Q_OBJECT
public:
    explicit NegativesReport(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void setPeriod(const StockPeriod& period);
    // A tap on an item: shows or hides its movements.
    void toggle(const QString& itemId);

    const std::optional<StockNegatives>& answer() const { return _answer; }
    const StockPeriod& period() const { return _period; }
    const QSet<QString>& expanded() const { return _expanded; }

private:
    void _rebuild();
    std::vector<StockListRow> _rows();
    QString _periodNote(const Strings& s) const;
    void _item(std::vector<StockListRow>& rows, const NegativeItem& item, bool last);
    void _document(const QString& documentId);

    BranchClock _clock;
    StockPeriod _period;
    std::optional<StockNegatives> _answer;
    QSet<QString> _expanded;
    StockReportScroll* _scroll;
    StockPeriodBar* _bar;
    QLabel* _note;
};
