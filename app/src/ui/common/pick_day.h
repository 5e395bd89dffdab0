#pragma once
// The supplier and money pages' date picker: one day from 1 January five years back up to
// today (the chosen branch's today).

#include <QCoro/QCoroTask>
#include <QDate>

#include <optional>

class QWidget;

// Starts at the day, or at today when the day is later or none; none when the user cancels.
QCoro::Task<std::optional<QDate>> pickDay(QWidget* context, QDate day);
// The days the picker offers as of a today.
QPair<QDate, QDate> pickableDays(const QDate& today);
