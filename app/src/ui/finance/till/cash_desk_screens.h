#pragma once
// The cash book of a branch: for each day of a period with cash movements, a sheet with the
// balance at the start, every receipt and payment of cash, the day's totals and the balance at
// the end, as the server compiled it; exported as a spreadsheet and printed as an HTML page. A
// line opens what stands behind it: its till shift's report or its transaction's postings.

#include "state/finance/cash_book_records.h"
#include "ui/app_screen.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <optional>

class AccountantTexts;
class CashDeskTexts;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroSelect;

// The operation text of a book line, the same on the screen, in the file and in the print: a
// shift line's kind, shift and payments; else the cash operation type or the kind's label, with
// ", сторно" on a reversing line.
QString cashBookOperation(const CashBookLine& line, const CashDeskTexts& cd, const AccountantTexts& at);

// The whole printable page of a book; every text from the server written as text.
QString cashBookHtml(const CashBook& book, const CashDeskTexts& cd, const AccountantTexts& at);

// The spreadsheet rows of a book under its seven headings: per day an opening row, the line
// rows and a closing row, the balances in an eighth column without a heading.
QStringList cashBookHead(const CashDeskTexts& cd);
QList<QVariantList> cashBookRows(const CashBook& book, const CashDeskTexts& cd, const AccountantTexts& at);

// One painted master row of a narrow sheet. Its texts are made when the row is first measured,
// painted or read (CashBookRows::made): a month holds thousands of lines, of which a frame
// shows a few.
struct CashBookRow {
    // "cbLine-<day>-<index>"; the id is the index within the day.
    QString key;
    QString id;
    mutable QString title{};
    mutable QString subtitle{};
    mutable QString amount{};
    // The day's lines, until the texts are made from the row's line among them.
    mutable std::optional<CashBookLines> source{};
    qsizetype index = 0;
};

// A narrow sheet's lines: title and subtitle of a master row, the signed amount at the right.
class CashBookRows : public TabroShapedRows<CashBookRow, QList<CashBookRow>> {
    Q_OBJECT
public:
    using Row = CashBookRow;
    explicit CashBookRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    // As wide as the list stands, so the layout asks for the height at the width measured.
    QSize sizeHint() const override;
    // The rows with the one width their amounts take at the right, so that a sheet's amounts
    // stand in a column.
    void setLines(QList<CashBookRow> rows, int trailing);
    // The row with its texts made; none for an unknown key.
    const CashBookRow* made(const QString& key) const;

private:
    int _trailing = 0;
};

class CashBookScreen : public AppScreen {
    Q_OBJECT
public:
    explicit CashBookScreen(BusinessController& controller, QWidget* parent = nullptr);

    // Loads the book of the branch and period in force; the newest load wins. Without a branch
    // nothing is asked.
    QCoro::Task<void> _load();
    // The date range picker; a confirmed range reloads.
    QCoro::Task<void> _period();
    QCoro::Task<void> _excel();
    QCoro::Task<void> _print();
    // Opens what stands behind a line: the shift's report (with the right to see it) or the
    // transaction's postings.
    QCoro::Task<void> _open(CashBookLine line);

    const QDate& from() const { return _from; }
    const QDate& to() const { return _to; }
    const std::optional<QString>& branch() const { return _branch; }
    const std::optional<CashBook>& book() const { return _book; }
    bool failed() const { return bool(_error); }
    bool wide() const { return _wide; }

    // The user's choices.
    void setPeriod(const QDate& from, const QDate& to);
    void setBranch(const QString& id);

Q_SIGNALS:
    // A load ended, with a book or a failure.
    void loaded();

protected:
    void widthChanged(WidthClass now) override;
    QCoro::Task<void> fetchBody(TabroCallTicket& ticket) override;

private:
    void _redraw();
    void _refreshBar();
    void _fillBranches(const CashDeskTexts& cd);
    QWidget* _totals(const CashBook& book);
    QWidget* _sheet(const CashBookDay& day);
    QWidget* _table(const QString& day, const CashBookLines& lines);
    QWidget* _rows(const QString& day, const CashBookLines& lines);
    QString _branchName() const;

    QDate _to;
    QDate _from;
    std::optional<QString> _branch;
    std::optional<CashBook> _book;
    std::exception_ptr _error;
    bool _wide = false;

    TabroSelect* _branchField;
    TabroButton* _excelButton;
    TabroButton* _printButton;
    QVBoxLayout* _column;
    // What the branch field was last filled with.
    QString _branchesShown;
};
