#pragma once
// The network's money operations: receipts, transfers between its own accounts, refunds,
// adjustments, reversals, expenses and incomes, filtered by type, status, category and scope.
// Pending ones are posted or cancelled here, expenses and adjustments get their category,
// posted ones are reversed, and each row reaches the editing and version actions. New
// operations are recorded through a chooser and four forms (transactions_forms.cpp).
//
// The list is unpaged and can be long, so its rows are painted (TransactionList): a table with
// headings from a medium page and one card per row on a narrow one. Each button painted in a row
// has the key its control would have ("post-t1", "more-t2"), by which tests find it.

#include "state/finance/money_account_records.h"
#include "state/finance/money_transaction_records.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroSpinner;
class TransactionsScreen;

// One row as painted, made once per load.
struct TransactionRowValues {
    QString id;
    // Date, type, status, amount, from, to, category, counterparty or document.
    static constexpr int kCells = 8;
    QString cells[kCells];
    bool negative = false;
    bool deleted = false;
    enum class Kind { button, more, process };
    struct Action {
        QString key;
        QString label;
        Kind kind = Kind::button;
        QString hint{};
    };
    std::vector<Action> actions;
};

class TransactionList : public TabroPaintedList {
    Q_OBJECT
public:
    // press: a row's action by its key, with where the press landed on the screen.
    explicit TransactionList(std::function<void(const QString& key, const QRect& global)> press,
                             QWidget* parent = nullptr);
    void setRows(std::vector<TransactionRowValues> rows, QStringList headings, QString empty);
    // Rows made when first measured, painted or read, and kept: of thousands, the first frame
    // makes only those in view and the few the list's height is told from.
    void setRows(int count, std::function<TransactionRowValues(int index)> make, QStringList headings,
                 QString empty);
    // Every row, those not made yet made now.
    const std::vector<TransactionRowValues>& rows() const;
    // Cards on a narrow page, a table from a medium one.
    bool cards() const;
    // A painted part under its key ("post-t1", "deleted-t2"): its text and where it stands
    // in this widget (empty: not shown).
    QRect partRect(const QString& key) const;
    QString partText(const QString& key) const;
    // The texts a row shows, by transaction id (cells and actions).
    QStringList rowTexts(const QString& id) const;

    struct Piece;

protected:
    int rowCount() const override;
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override;
    int cellUnder(int row, const QPoint& at) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Piece> _pieces(int row, int width, int* height = nullptr) const;
    int _dataRow(int row) const;
    const TransactionRowValues& _row(int index) const;

    std::function<void(const QString&, const QRect&)> _press;
    mutable std::vector<TransactionRowValues> _rows;
    mutable std::vector<bool> _madeRows; // with a maker; empty: every row is made
    std::function<TransactionRowValues(int)> _make;
    QStringList _headings;
    QString _empty;
};

class TransactionsScreen : public AppScreen {
    Q_OBJECT
public:
    TransactionsScreen(BusinessController& controller, bool transfersOnly = false, QWidget* parent = nullptr);

    bool transfersOnly() const { return _transfersOnly; }
    const std::optional<QList<MoneyTransaction>>& transactions() const { return _transactions; }
    const QList<MoneyAccount>& accounts() const { return _accounts; }
    TransactionList* list() const { return _list; }

    // Filters, as the bar sets them; each starts a load.
    void setNetwork(bool network);
    void setType(std::optional<QString> type);
    void setStatus(std::optional<QString> status);
    void setUnclassified(bool on);
    void setShowDeleted(bool on);
    std::optional<QString> _typeFilter();

    void _load();
    QCoro::Task<void> _reload();
    QList<MoneyCategory> _expenseCategories() const;
    QString _account(const QString& id) const;
    // A row's texts and actions.
    TransactionRowValues rowOf(const MoneyTransaction& t) const;
    struct RowContext;

    void _newOperation();
    void _expense();
    void _transfer();
    void _adjust();
    void _settlement();
    void _classify(MoneyTransaction t);

Q_SIGNALS:
    // The three lists were replaced.
    void loaded();

protected:
    void retranslate() override;

private:
    // Runs a server action for a row; reloads after a result.
    template <typename Make> void _act(const QString& key, Make make);
    void _withReason(const QString& key, QString title,
                     std::function<QCoro::Task<MoneyTransaction>(QString)> action);
    void _changed(const QString& key, std::function<QCoro::Task<std::optional<MoneyTransaction>>()> action);
    void _press(const QString& key, const QRect& global);
    void _rebuildBar();
    void _retextBar();
    void _refresh();
    PageRefresh _refresher();
    RowContext _rowContext() const;
    static TransactionRowValues _rowOf(const MoneyTransaction& record, const RowContext& context);

    bool _transfersOnly;
    bool _network = false;
    std::optional<QString> _type;
    bool _typeTaken = false;
    std::optional<QString> _status;
    bool _unclassified = false;
    bool _showDeleted = false;
    std::optional<QList<MoneyTransaction>> _transactions;
    QList<MoneyAccount> _accounts;
    QList<MoneyCategory> _categories;

    QVBoxLayout* _column;
    QWidget* _bar = nullptr;
    QLabel* _note = nullptr;
    TabroButton* _newButton = nullptr;
    TabroSpinner* _spinner;
    TransactionList* _list;
};
