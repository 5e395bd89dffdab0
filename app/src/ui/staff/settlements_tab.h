#pragma once
// The staff section's settlements: on a chosen day, what the network still owes each employee or
// each employee owes it, as the server computed it. Total tiles, a table (wide) or rows, one
// employee's balance line by line in a sheet, the document behind a line, and the whole table
// for a spreadsheet through the clipboard. Only the newest load gives its data.

#include "state/finance/settlement_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class FinanceTexts;
class PageLoading;
class QScrollArea;
class QVBoxLayout;
class StaffTexts;

class SettlementsTab : public AppScreen {
    Q_OBJECT
public:
    explicit SettlementsTab(BusinessController& controller, QWidget* parent = nullptr);

    // A money text holds a digit 1 to 9.
    static bool nonZero(const QString& value);
    // "−" and the money text of the rest for a value that starts with "-", else the money text.
    static QString signedMoney(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);
    // A total tile's value by its code.
    static QString tileValue(const QString& code, const std::optional<QString>& value,
                             const FinanceTexts* texts = nullptr);
    // What is left to pay, in words.
    static QString balanceWords(const StaffTexts& texts, const std::optional<QString>& balance);
    // pendingMeals + pendingShortages, exactly.
    static QString pendingOf(const SettlementFigures& figures);
    // A money figure by its code ("accrued", "withheld", "paidOut", "received", "balance").
    static std::optional<QString> figureOf(const SettlementFigures& figures, const QString& code);
    // Whether the answer shows money received from employees at all.
    static bool showsReceived(const Settlements& answer);
    // A balance row's label made to break well: the group's replacements, then "№ " kept together.
    static QString rowLabel(const StaffTexts& texts, const QString& label);
    // The period of a payroll line's path: the segment after the first name, with or without a
    // leading "/"; none when there is none.
    static std::optional<QString> periodOfPath(const QString& path);
    // The last segment of a path.
    static QString idOfPath(const QString& path);

    QCoro::Task<void> _load();
    void setDate(const QString& day);
    const QString& date() const { return _date; }
    const std::optional<Settlements>& answer() const { return _answer; }

    // One employee's sheet; a row's drill-down; a money operation's sheet.
    void _openEmployee(QString employeeId);
    void _drill(SettlementRow row);
    void _openOperation(QString id);

Q_SIGNALS:
    void loadedData();

protected:
    void restyle() override;
    void firstShow() override;
    void widthChanged(WidthClass now) override;

private:
    bool _wide() const;
    void _redraw();
    void _drawBody(QVBoxLayout* column);
    void _copyCsv();
    QWidget* _tiles(bool wide, bool received);
    QWidget* _employees(bool wide, bool received);

    QString _date;
    std::optional<Settlements> _answer;
    std::optional<bool> _drawnWide;
    PageLoading* _loading;
    QScrollArea* _scroll;
    QVBoxLayout* _column;
    QWidget* _body = nullptr;
};
