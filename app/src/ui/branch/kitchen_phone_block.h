#pragma once
// The kitchen phone block of the branch card: per kitchen employee, whether the kitchen
// section of the staff phone app is on, with the shift state and the last switch.

#include "state/settings/kitchen_records.h"
#include "ui/app_screen.h"

#include <QList>
#include <QSet>

#include <optional>

class QLabel;
class QVBoxLayout;

class KitchenPhoneBlock : public AppScreen {
    Q_OBJECT
public:
    explicit KitchenPhoneBlock(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<QList<KitchenPhoneEmployee>>& employees() const { return _employees; }
    // An instant as day.month hour:minute in the computer's local time.
    static QString _when(const QDateTime& at);
    void _switch(const KitchenPhoneEmployee& employee, bool on);
    void _load();

protected:
    // The count and the rows' notes are worded from the list.
    void retranslate() override;
    void apply() override;

private:
    void _showCount();
    // The employees' rows: in place while the list holds the same people.
    void _showRows();
    std::optional<QList<KitchenPhoneEmployee>> _employees;
    QSet<QString> _saving;

    QWidget* _content;
    QLabel* _count;
    QVBoxLayout* _rowsLayout;
    QWidget* _rows = nullptr;
};
