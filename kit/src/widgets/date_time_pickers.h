#pragma once
// The kit's pickers of one date and of one time of day. Each opens on the overlay as a dialog
// and closes with the picked value, or none when cancelled. The date picker offers only the
// days between its first and last date and opens on the initial date moved into that span.

#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QTime>

#include <optional>

class QCalendarWidget;
class QLabel;
class TabroTheme;
class QPushButton;
class QTimeEdit;

// A kit calendar: weeks from Monday, no grid, no week numbers, only days in [first, last] (each
// end when valid).
void tabroSetUpCalendar(QCalendarWidget* calendar, const QDate& first, const QDate& last);
// The kit's colours on a calendar: weekends and days out of reach muted, the picked day in the
// action colour.
void tabroStyleCalendar(QCalendarWidget* calendar, const TabroTheme& theme);

struct TabroDateParams {
    QString title{};
    QDate first{};
    QDate last{};
    QDate initial{};
};

class TabroDatePicker : public TabroControl {
    Q_OBJECT
public:
    explicit TabroDatePicker(TabroDateParams params, QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return _calendar; }
    // The day shown as picked: the initial date within the span until a day is clicked.
    QDate picked() const;
    // The initial date moved into [first, last].
    static QDate within(const QDate& day, const QDate& first, const QDate& last);

Q_SIGNALS:
    void done(const QDate& day);
    void cancelled();

protected:
    void restyle() override;
    void retranslate() override;

private:
    TabroDateParams _params;
    QCalendarWidget* _calendar;
    QLabel* _title;
    QPushButton* _cancel;
    QPushButton* _done;
};

QCoro::Task<std::optional<QDate>> showTabroDatePicker(QWidget* context, TabroDateParams params);

struct TabroTimeParams {
    QString title{};
    QTime initial{};
};

// Hours and minutes, 24-hour clock.
class TabroTimePicker : public TabroControl {
    Q_OBJECT
public:
    explicit TabroTimePicker(TabroTimeParams params, QWidget* parent = nullptr);
    QTimeEdit* edit() const { return _edit; }

Q_SIGNALS:
    void done(const QTime& time);
    void cancelled();

protected:
    void restyle() override;
    void retranslate() override;

private:
    TabroTimeParams _params;
    QTimeEdit* _edit;
    QLabel* _title;
    QPushButton* _cancel;
    QPushButton* _done;
};

QCoro::Task<std::optional<QTime>> showTabroTimePicker(QWidget* context, TabroTimeParams params);
