#pragma once
// The kitchen phone block of the branch card: per kitchen employee, whether the kitchen
// section of the staff phone app is on, with the shift state and the last switch.

#include "ui/app_screen.h"

#include <QJsonObject>
#include <QList>
#include <QSet>

#include <optional>

class QLabel;
class QVBoxLayout;

class KitchenPhoneBlock : public AppScreen {
    Q_OBJECT
public:
    explicit KitchenPhoneBlock(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<QList<QJsonObject>>& employees() const { return _employees; }
    // An ISO date and time as day.month hour:minute in the computer's local time.
    static QString _when(const QString& iso);
    void _switch(const QJsonObject& employee, bool on);
    void _load();

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;

private:
    void _showCount();
    std::optional<QList<QJsonObject>> _employees;
    QSet<QString> _saving;

    QWidget* _content;
    QLabel* _title;
    QLabel* _hint;
    QLabel* _count;
    QVBoxLayout* _rowsLayout;
    QWidget* _rows = nullptr;
};
