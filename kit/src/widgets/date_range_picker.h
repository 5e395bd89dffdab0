#pragma once
// The kit's date-range picker around QCalendarWidget: the first click picks the first day, the
// next the last (in either order), days outside the allowed span cannot be picked. It opens on
// the overlay as a dialog and closes with the range, or none when cancelled.

#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPair>

#include <optional>

class QCalendarWidget;
class QLabel;
class QPushButton;
class TabroRoute;

struct TabroDateRangeParams {
    QString title{};
    QDate first{};
    QDate last{};
    std::optional<QPair<QDate, QDate>> initial{};
};

class TabroDateRangePicker : public TabroControl {
    Q_OBJECT
public:
    explicit TabroDateRangePicker(TabroDateRangeParams params, QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return _calendar; }
    // The range picked so far: none until both ends are picked.
    std::optional<QPair<QDate, QDate>> range() const;
    // As a click on the day does.
    void pick(const QDate& day);

Q_SIGNALS:
    void done(const QDate& from, const QDate& to);
    void cancelled();

protected:
    void restyle() override;
    void retranslate() override;

private:
    void paintRange();
    TabroDateRangeParams _params;
    QCalendarWidget* _calendar;
    QLabel* _title;
    QLabel* _chosen;
    QPushButton* _cancel;
    QPushButton* _done;
    std::optional<QDate> _from;
    std::optional<QDate> _to;
};

// framed: a dialog at most 420 x 640 with rounded corners; else the whole window (narrow windows).
QCoro::Task<std::optional<QPair<QDate, QDate>>>
showTabroDateRangePicker(QWidget* context, TabroDateRangeParams params, bool framed = true);
