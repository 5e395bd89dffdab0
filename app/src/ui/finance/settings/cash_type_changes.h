#pragma once
// How often the accountant moved the operations of each cash operation type to another
// category over the last 7 or 30 days, with a one-press offer of a type of its own for the
// category most often chosen.

#include "state/finance/cash_operation_type_records.h"
#include "state/finance/cash_type_change_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QDate>

#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class TabroSegmented;
class TabroSpinner;

class CashTypeChanges : public AppScreen {
    Q_OBJECT
public:
    // onCreate: the host's form for a new type, filled with a name, the direction and a category.
    CashTypeChanges(BusinessController& controller, std::function<void(const CashOperationType&)> onCreate,
                    QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    int days() const { return _days; }
    void setDays(int days);
    const std::optional<CashTypeChangeList>& data() const { return _data; }
    bool failed() const { return bool(_error); }

protected:
    void restyle() override;

private:
    void _redraw();
    QWidget* _item(const CashTypeChange& item);

    std::function<void(const CashOperationType&)> _onCreate;
    int _days = 30;
    std::optional<CashTypeChangeList> _data;
    // Why the last load brought no answer; none after an answer.
    std::exception_ptr _error;
    TabroLabelStyles _styles;
    TabroSegmented* _period;
    TabroSpinner* _spinner;
    QWidget* _items = nullptr;
    QVBoxLayout* _column;
};
