#pragma once
// The receipt journal of chosen till shifts: every sale, refund, cash-in and cash-out as one
// line, by orders or by payment types, with the totals of the set. A wide page shows the lines
// as a table, a narrow one as cards; a line with an order opens it. The lines can be saved as a
// spreadsheet. Everything shown is the server's.

#include "state/finance/till_journal_records.h"
#include "ui/finance/till/till_window_parts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class FinanceTexts;
class QVBoxLayout;
class TabroTable;

class TillJournalPage : public TillWindowPage {
    Q_OBJECT
public:
    TillJournalPage(BusinessController& controller, QStringList ids, QWidget* parent = nullptr);
    ~TillJournalPage() override;

    const std::optional<TillJournal>& journal() const { return _journal; }
    bool byPaymentType() const { return _byPaymentType; }
    // The mode switch: the lines of the mode before stay until the new answer comes.
    void setByPaymentType(bool on);
    // The journal's lines (none while there is no journal).
    TillJournalLines rows() const;
    TabroTable* table() const { return _table; }
    TillLineList* cards() const { return _cards; }

    // "1 500 ₸ (15 %)": the amount and the percent without its ".00"; empty without an amount.
    static QString discountText(const TillJournalLine& line, const FinanceTexts& t);

protected:
    void rebuild() override;
    void retranslate() override;
    void widthChanged(WidthClass now) override;

private:
    void _load();
    void _open(const TillJournalLine& line);
    void _excel();
    // The lines for the width; retext: the shown ones take the words of a new language.
    void _showLines(bool retext = false);
    QWidget* _totals();

    QStringList _ids;
    std::optional<TillJournal> _journal;
    bool _byPaymentType = false;
    bool _wide = false;
    QVBoxLayout* _column = nullptr;
    QWidget* _head = nullptr;
    QWidget* _lines = nullptr;
    TabroTable* _table = nullptr;
    TillLineList* _cards = nullptr;
};
