#pragma once
// The network's payment types: the list grouped by kind with a search, and the card of the
// chosen type beside it (or in its place on narrow windows), which also makes a new type.

#include "ui/app_screen.h"
#include "ui/common/list_choice.h"
#include "state/finance/payment_type_records.h"
#include "ui/finance/settings/payment_types_card.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

struct Branch;
class QLabel;
class QLineEdit;
class QScrollArea;
class SettingsTexts;
class FinanceTexts;
class TabroButton;
class TabroMasterDetail;
class TabroMasterRow;
class TabroSpinner;

// A type is listed when the query (trimmed, lower case) is empty or its name, a blank and its
// receipt name hold it.
bool paymentTypeShown(const PaymentType& type, const QString& query);

// The listed types as one painted widget: a heading per kind ("paymentTypeGroup-" and the kind),
// a master row per type ("paymentType-" and the id) with its till chip.
using PaymentTypeRow = ListChoiceRow;

class PaymentTypeRows : public ListChoiceRows {
    Q_OBJECT
public:
    explicit PaymentTypeRows(std::function<void(const QString&)> onTap, QWidget* parent = nullptr);
};

class PaymentTypesScreen : public AppScreen {
    Q_OBJECT
public:
    explicit PaymentTypesScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~PaymentTypesScreen() override;

    QCoro::Task<void> load();
    // A listed type (none: back to the list) or a new one; asks first about unsaved edits.
    QCoro::Task<void> select(std::optional<QString> id, bool creating = false) {
        return _select(std::move(id), creating);
    }
    PaymentTypeCard* card() const { return qobject_cast<PaymentTypeCard*>(_choice.card()); }
    bool loaded() const { return _types.has_value(); }
    // A load (the types, then the accounts and categories) is under way.
    bool loading() const { return calls().busy(QStringLiteral("load")); }
    bool dirty() const { return _choice.dirty(); }

Q_SIGNALS:
    // The types were loaded (or loaded again).
    void typesLoaded();

protected:
    void restyle() override;
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    QCoro::Task<void> _select(std::optional<QString> id, bool creating) {
        return _choice.select(std::move(id), creating);
    }
    void _saved(const PaymentType& type);
    void _rebuildRows();
    void _placeCard();
    std::optional<PaymentType> _type(const QString& id) const;
    QList<PaymentType> _listed() const;

    std::optional<QList<PaymentType>> _types;
    QList<MoneyAccount> _accounts;
    QList<MoneyCategory> _categories;
    QString _query;
    ListChoice _choice;

    QWidget* _master;
    QLabel* _intro;
    QLineEdit* _search;
    TabroButton* _newType;
    QScrollArea* _list;
    QWidget* _progress;
    QLabel* _empty;
    TabroMasterRow* _newRow = nullptr;
    QLabel* _notFound;
    PaymentTypeRows* _rows;
    // Held by the detail pane only while it shows.
    TabroMasterDetail* _body;
};
