#pragma once
// The dialog of one day of the work calendar: what applies on the day and what the shown level's
// own mark replaces, and for a manager the mark itself: its kind, its hours and a note.

#include "ui/branch/calendar_screen.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class SettingsTexts;
class TabroButton;
class TabroRoute;
class TabroSelect;

class DayDialog : public TabroControl {
    Q_OBJECT
public:
    // The calendar's day dialog: a removal, a body to save, or none when closed otherwise.
    static QCoro::Task<std::optional<DayResult>> open(QWidget* context, DayDialogRequest request);

    DayDialog(TabroRoute* route, DayDialogRequest request, std::shared_ptr<std::optional<DayResult>> result);

    // The mark of the input, or the first problem of it.
    struct Checked {
        std::optional<CalendarMark> mark;
        QString problem;
    };
    static Checked _body(const QString& kind, const std::array<QString, 4>& times, const QString& note,
                         const SettingsTexts& texts);
    // The muted lines about the day, in their order.
    static QStringList _lines(const std::optional<CalendarDay>& day, const SettingsTexts& texts);

    const QString& kind() const { return _kind; }

private:
    void _refresh();
    QPointer<TabroRoute> _route;
    DayDialogRequest _request;
    std::shared_ptr<std::optional<DayResult>> _result;
    QString _kind;
    std::array<QLineEdit*, 4> _times{};
    QLineEdit* _note = nullptr;
    QWidget* _timesBox = nullptr;
    QLabel* _kindText = nullptr;
    QLabel* _problem = nullptr;
    TabroButton* _save = nullptr;
};
