#pragma once
// The card of one payment type: how the till names it, where its money goes by default, when
// the bank pays it out, where the till offers it and how the till treats it. The same card makes
// a new type. It tells its page of the first edit and of the saved type; the page alone holds
// the leave guard. Also the rule other money pages share: who may change payment types.

#include "state/finance/money_account_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_type_records.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_errors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class FieldGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SaveBar;
class TabroSegmented;
class TabroSelect;
class TabroSwitchRow;

// The network right to change payment types (and the online payment connections).
bool canManagePaymentTypes(BusinessController& controller);

struct PaymentTypeCardParams {
    // None: a new type.
    std::optional<PaymentType> type{};
    QList<MoneyAccount> accounts{};
    // The active management categories.
    QList<MoneyCategory> categories{};
    std::function<void(bool)> onDirty{};
    std::function<void(const PaymentType&)> onSaved{};
};

class PaymentTypeCard : public AppScreen {
    Q_OBJECT
public:
    PaymentTypeCard(BusinessController& controller, PaymentTypeCardParams params, QWidget* parent = nullptr);

    // The page's lists came again: the choices follow, what the user chose stays.
    void setLists(QList<MoneyAccount> accounts, QList<MoneyCategory> categories);
    bool valid() const;
    bool dirty() const { return _dirty; }
    bool saving() const { return calls().busy(QStringLiteral("save")); }

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;

private:
    // A caption over a control, its note under it, then its error line.
    struct Field {
        QWidget* box = nullptr;
        QLabel* error = nullptr;
    };
    Field _field(QWidget* control, const QString& key, TextOf caption, TextOf note = {});
    void _setError(const Field& field, const std::optional<QString>& error);
    // Every change of a control: apply it, drop the server's marks, show the card again.
    void _edit(const std::function<void()>& change);
    void _save();
    PaymentTypeDraft::Send _send() const;
    bool _isNew() const { return !_params.type.has_value(); }
    bool _editable() const;
    // The card always holds the reach.
    PaymentTypeReach& _reach() { return *_draft.reach; }
    std::optional<QString> _serverError(const QString& key);
    void _placeGrids();

    PaymentTypeCardParams _params;
    PaymentTypeDraft _draft;
    bool _dirty = false;
    std::optional<QString> _saveError;
    FormErrors _errors;
    // What the main grids hold now: rebuilt only when the kind changes what they show.
    QString _gridsFor;

    TabroLabelStyles _styles;
    QVBoxLayout* _mainColumn = nullptr;
    QVBoxLayout* _accountColumn = nullptr;
    FieldGrid* _mainGrid = nullptr;
    FieldGrid* _limitGrid = nullptr;
    TabroSelect* _kindSelect = nullptr;
    Field _kindField;
    QLabel* _kindText = nullptr;
    QLabel* _kindHint = nullptr;
    TabroSelect* _terminalSelect = nullptr;
    Field _terminalField;
    QLineEdit* _name = nullptr;
    Field _nameField;
    QLineEdit* _receipt = nullptr;
    Field _receiptField;
    QLabel* _cashText = nullptr;
    TabroSelect* _categorySelect = nullptr;
    Field _categoryField;
    QLineEdit* _limit = nullptr;
    Field _limitField;
    TabroSelect* _accountSelect = nullptr;
    Field _accountField;
    QWidget* _arrivalSection = nullptr;
    TabroSegmented* _arrivalChoice = nullptr;
    QLineEdit* _daysEdit = nullptr;
    Field _daysField;
    TabroSelect* _weekdaySelect = nullptr;
    Field _weekdayField;
    TabroSegmented* _everywhere = nullptr;
    QLabel* _whereHint = nullptr;
    QWidget* _branchChips = nullptr;
    std::vector<QPushButton*> _chips;
    QLabel* _whereError = nullptr;
    QWidget* _tillSection = nullptr;
    TabroSwitchRow* _combinableRow = nullptr;
    TabroSwitchRow* _activeRow = nullptr;
    TabroSwitchRow* _tillManualRow = nullptr;
    QLabel* _tillManualError = nullptr;
    TabroSwitchRow* _approvalRow = nullptr;
    SaveBar* _saveBar = nullptr;
};
