#pragma once
// The network's cash operation types, active and turned off: the kinds of cash deposits into
// and withdrawals from a till that cashiers choose, each leading to a management category, the
// branch safe or a company account. Holders of "finance.transaction.create" create and edit
// them in one dialog (types are turned off, never deleted), and see the accountant's category
// changes under the list.

#include "state/finance/cash_operation_type_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/till_shift_records.h"
#include "ui/app_screen.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CashTypeChanges;
class FinanceTexts;
class CashDeskTexts;
class PageLoading;
class QLabel;
class QVBoxLayout;
class TabroButton;

// What the edit dialog holds while it is open.
struct CashTypeForm {
    // The type edited; none for a new one.
    std::optional<CashOperationType> type;
    QString direction = QStringLiteral("OUT");
    QString counterparty = QStringLiteral("NONE");
    // "CATEGORY", "SAFE" or "ACCOUNT".
    QString target = QStringLiteral("CATEGORY");
    std::optional<QString> categoryId;
    std::optional<QString> accountId;
    QString name;
    QString limit;
    QString description;
    bool smallPurchase = false;
    bool sourceChoice = false;
    bool commentRequired = false;
    bool photoRequired = false;
    bool approvalRequired = false;
    bool active = true;
    // The chosen branches; empty: every branch.
    QStringList branches;

    bool isNew() const { return !type.has_value(); }
};

// The dialog's starting values for a type, or for a new one from a template (its name,
// direction and category).
CashTypeForm cashTypeForm(const std::optional<CashOperationType>& type,
                          const std::optional<CashOperationType>& templ);
// Whether the form may be sent: a name, the destination's choice, and no limit or one above zero.
bool cashTypeSavable(const CashTypeForm& form);
// What the save sends: the form's texts trimmed, its limit read.
CashOperationTypeChange cashTypeChange(const CashTypeForm& form);
// The categories, of those given in their order, that a type of the direction may point to.
QList<MoneyCategory> cashTypeCategories(const QList<MoneyCategory>& categories, const QString& direction,
                                        bool smallPurchase);

// A type's texts as the table and the cards show them.
struct CashTypeTexts {
    QString operation;
    QString counterparty;
    QString destination;
    QString limit;
    QString requirements;
    QString branches;
    QString status;
    bool active = false;
};
CashTypeTexts cashTypeTexts(const CashOperationType& type, const FinanceTexts& f, const CashDeskTexts& d);

class CashTypesScreen : public AppScreen {
    Q_OBJECT
public:

    explicit CashTypesScreen(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    // An existing type, or a new one (filled from the template when given).
    QCoro::Task<void> _edit(std::optional<CashOperationType> type = std::nullopt,
                            std::optional<CashOperationType> templ = std::nullopt);
    QList<MoneyCategory> _categoriesFor(const QString& direction, bool smallPurchase) const;

    const std::optional<QList<CashOperationType>>& types() const { return _types; }
    const QList<MoneyCategory>& categories() const { return _categories; }
    const QList<TillAccount>& accounts() const { return _accounts; }
    bool showsTable() const { return _table; }

protected:
    void restyle() override;
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    bool _creates() const;
    void _redraw();
    QWidget* _tableOf(const QList<CashOperationType>& types);
    TabroTable::Params _tableParams(const QList<CashOperationType>& types);
    QWidget* _cardsOf(const QList<CashOperationType>& types);

    std::optional<QList<CashOperationType>> _types;
    QList<MoneyCategory> _categories;
    QList<TillAccount> _accounts;
    bool _table = false;
    bool _shownCreates = false;
    TabroLabelStyles _styles;
    TabroButton* _newButton;
    PageLoading* _loading;
    QVBoxLayout* _column;
    QWidget* _list = nullptr;
    CashTypeChanges* _changes = nullptr;
};
