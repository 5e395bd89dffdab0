#pragma once
// Every supplier with whom the network has a debt or an advance on one day, with the network's
// totals. The server computes the amounts; the page only filters them by the search and the
// with-zero flag, and leads to a supplier's operations and reconciliation act.

#include "ui/app_screen.h"
#include "ui/suppliers/supplier_ledger.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QDate>
#include <QPoint>
#include <QPointer>

#include <optional>
#include <vector>

class QLineEdit;
class QVBoxLayout;
class SupplierCards;
class TabroButton;
class TabroNotice;
struct SupplierCard;

class SupplierBalanceScreen : public SupplierPeriodPage {
    Q_OBJECT
public:
    explicit SupplierBalanceScreen(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<SupplierBalances>& balances() const { return _answer; }
    const std::optional<QDate>& day() const { return _day; }
    bool withZero() const { return _withZero; }
    bool loading() const;
    // The rows the filters leave, in the server's order.
    QList<SupplierBalanceRow> shownRows() const;
    // The answer's day as dd.mm.yyyy; before any answer, today.
    QString dayLabel() const;

    void pickBalanceDay();
    void setSearch(const QString& text);
    void toggleZero();
    void exportExcel();
    void print();
    void openOperations(const SupplierBalanceRow& row);
    void openAct(const SupplierBalanceRow& row);
    void menu(const SupplierBalanceRow& row, const QPoint& globalPos);

    static QList<QVariantList> excelRows(const SupplierBalances& balances, const QList<SupplierBalanceRow>& rows,
                                         const SupplierTexts& t);

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void showAnew() override;
    void redraw() override;
    void load() override;

private:
    void _showBar();
    QString _nameDetail(const SupplierBalanceRow& row) const;
    QWidget* _totals();
    // The places in the answer of the rows the filters leave.
    std::vector<int> _shownIndexes() const;
    QWidget* _table();
    QWidget* _cards();
    TabroTable::Params _tableParams(std::vector<int> shown);
    std::vector<SupplierCard> _cardList(const QList<SupplierBalanceRow>& rows);
    // The rows the filters leave shown anew in the list that stands; the rest of the page stays.
    void _showRows();

    std::optional<SupplierBalances> _answer;
    std::optional<QDate> _day;
    bool _withZero = false;
    QString _search;
    TabroRowSearch _texts;
    // The places of the rows with a balance, found once per answer.
    std::vector<int> _unsettled;
    TabroButton* _dayButton;
    QLineEdit* _searchField;
    TabroButton* _zeroButton;
    TabroButton* _excelButton;
    TabroButton* _printButton;
    TabroNotice* _unlinked = nullptr;
    QPointer<TabroTable> _balanceTable;
    QPointer<SupplierCards> _balanceCards;
    QVBoxLayout* _page;
};
