#pragma once
// The kit's picker of one day around QCalendarWidget: a click on an allowed day closes it with
// that day; days outside the allowed span cannot be picked. It opens on the overlay as a dialog
// and gives none when closed without a pick.

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>

class QWidget;

struct TabroDayParams {
    QString help{};
    QDate first{};
    QDate last{};
    QDate initial{};
};

QCoro::Task<std::optional<QDate>> showTabroDayPicker(QWidget* context, TabroDayParams params);
