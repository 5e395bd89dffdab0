#pragma once
// The second sides of an account register's entries: the other money accounts, the petty-cash
// holders, the categories quick entry may use and the suppliers; the sides posted last; the
// picker that chooses one; and the readers that take an entry apart by its second side.

#include "state/finance/account_register_records.h"
#include "state/finance/money_account_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "widgets/kit_control.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class AccountantTexts;
class BusinessController;
class QLabel;
class QLineEdit;
class QScrollArea;
class TabroButton;
class TabroRoute;

// One second side; made only by registerSides.
struct RegisterSide {
    QString type; // "ACCOUNT", "PETTY", "CATEGORY" or "SUPPLIER"
    QString id;
    QString name;
    std::optional<QString> kind; // the category's kind; none for the other types
    bool operator==(const RegisterSide&) const = default;
};

// Accounts (in the server's order, the register's own and inactive ones left out), then the
// categories (the output of quickCategories), then the suppliers not merged into another.
QList<RegisterSide> registerSides(const QList<MoneyAccount>& accounts, const QList<MoneyCategory>& categories,
                                  const QList<SupplierRecord>& suppliers, const QString& ownAccountId);
// The categories quick entry and a category change may use: switched on, and of no kind that
// only sales may carry.
QList<MoneyCategory> quickCategories(const QList<MoneyCategory>& categories);
QString sideNote(const AccountantTexts& texts, const RegisterSide& side);

// The ids of the sides posted last, newest first, at most 8; kept in memory for the signed-in
// session only.
QStringList recentRegisterSides(BusinessController& c);
// A side was posted: it goes first, once.
void noteRegisterSide(BusinessController& c, const QString& id);
// Forgets them (tests).
void resetRecentRegisterSides();

// The display name of an entry's second side: its category, its other account, and its other
// party when it has no category or the party is a supplier; repeats once, joined by ", ".
QString sideName(const AccountRegisterLine& entry);
// The loaded side an entry's second side is, by id (other account, category, then party).
std::optional<RegisterSide> sideOfEntry(const QList<RegisterSide>& sides, const AccountRegisterLine& entry);
// The entry's second side as a reference that can be opened: its other account, else its
// supplier.
std::optional<RegisterRef> sideRefOf(const AccountRegisterLine& entry);

// The rows of the picker's list: the side's name over its note.
struct SideRow {
    QString key;
    QString id;
    QString name;
    QString note;
};

class SideRows : public TabroShapedRows<SideRow> {
    Q_OBJECT
public:
    explicit SideRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    // Every row's height: a name over one note.
    int rowHeight() const;
};

// The picker: a search focused on opening, four kind chips, then the sides (recent ones first)
// in a list at most 380 high. A tap on a row picks that side.
class RegisterSidePicker : public TabroControl {
    Q_OBJECT
public:
    static constexpr int kListHeight = 380;
    static constexpr int kWidth = 520;
    RegisterSidePicker(QList<RegisterSide> sides, QStringList recent, std::function<void(const RegisterSide&)> picked,
                       QWidget* parent = nullptr);
    // "ALL", "ACCOUNT", "CATEGORY" or "SUPPLIER".
    void setFilter(const QString& filter);
    const QString& filter() const { return _filter; }
    // The sides shown now, in their order.
    const std::vector<int>& shown() const { return _shown; }
    SideRows* list() const { return _rows; }

protected:
    // The rows' notes are worded from the sides.
    void retranslate() override { _rebuild(); }
    void restyle() override;

private:
    void _rebuild();

    QList<RegisterSide> _sides;
    std::vector<QString> _folded; // the names lower-cased, once
    QStringList _recent;
    std::function<void(const RegisterSide&)> _picked;
    QString _filter = QStringLiteral("ALL");
    std::vector<int> _shown;
    QLineEdit* _search;
    QList<QPair<QString, TabroButton*>> _chips;
    TabroLabelStyles _styles;
    QScrollArea* _scroll;
    SideRows* _rows;
    QLabel* _none;
};

// Opens the picker in a kit dialog; none when it was dismissed.
QCoro::Task<std::optional<RegisterSide>> pickRegisterSide(QWidget* context, BusinessController& c,
                                                          QList<RegisterSide> sides);
