// The pickers of one date and of one time: the span a date may lie in, the day they open on,
// and what they give back on done and cancel.
#include "async/spawn.h"
#include "test_main.h"
#include "widget_fixture.h"
#include "widgets/date_time_pickers.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTimeEdit>

#include <optional>

namespace {

// Keeps two levels of optional apart: the outer one stays empty while the picker is open, the
// inner one is empty when it ended without a choice. A cancel therefore reads as a filled outer
// optional holding nullopt.
template <typename T>
QCoro::Task<void> into(QCoro::Task<std::optional<T>> task,
                       std::shared_ptr<std::optional<std::optional<T>>> out) {
    *out = co_await std::move(task);
}

} // namespace

class DateTimePickersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theInitialDayStaysInTheSpan() {
        const QDate first(2024, 3, 10);
        const QDate last(2025, 3, 10);
        // A day before the span moves to its first day and one after it to its last. The invalid
        // QDate() also gives the last day, not the first.
        struct Row {
            QDate initial;
            QDate shown;
        };
        for (const Row& row : {Row{QDate(2023, 6, 1), first}, Row{QDate(2026, 1, 1), last},
                               Row{QDate(2024, 12, 31), QDate(2024, 12, 31)}, Row{QDate(), last}})
            QCOMPARE(TabroDatePicker::within(row.initial, first, last), row.shown);
    }

    void aDateIsPickedOrCancelled() {
        KitScope scope;
        KitWindow window(900, 700);
        // Both turns open with 2020-01-01, four years before the span, so the calendar must start
        // on its first day.
        for (const bool done : {true, false}) {
            auto result = std::make_shared<std::optional<std::optional<QDate>>>();
            spawn(into(showTabroDatePicker(window.get(), {.title = QStringLiteral("Когда"),
                                                          .first = QDate(2024, 3, 10),
                                                          .last = QDate(2025, 3, 10),
                                                          .initial = QDate(2020, 1, 1)}),
                       result));
            // Polling runs the event loop, so the test does not rely on the calendar existing as
            // soon as spawn returns.
            QTRY_VERIFY(window->findChild<QCalendarWidget*>(QStringLiteral("datePickerCalendar")));
            auto* calendar = window->findChild<QCalendarWidget*>(QStringLiteral("datePickerCalendar"));
            QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 10));
            // A day outside the span cannot be taken.
            calendar->setSelectedDate(QDate(2025, 5, 1));
            // The calendar moves 2025-05-01 back to the last day of the span instead of ignoring
            // the call.
            QCOMPARE(calendar->selectedDate(), QDate(2025, 3, 10));
            calendar->setSelectedDate(QDate(2024, 11, 2));
            window
                ->findChild<QPushButton*>(done ? QStringLiteral("datePickerDone")
                                               : QStringLiteral("datePickerCancel"))
                ->click();
            QTRY_VERIFY(result->has_value());
            // The cancel turn had 2024-11-02 selected as well, so nullopt shows that the selection
            // is dropped.
            QCOMPARE(**result, done ? std::optional(QDate(2024, 11, 2)) : std::nullopt);
            // The first calendar must be gone before the next turn, or findChild could return it
            // under the same name.
            QTRY_VERIFY(!window->findChild<QCalendarWidget*>(QStringLiteral("datePickerCalendar")));
        }
    }

    void aTimeIsPickedInHoursAndMinutes() {
        KitScope scope;
        KitWindow window(900, 700);
        auto result = std::make_shared<std::optional<std::optional<QTime>>>();
        spawn(into(showTabroTimePicker(window.get(), {.initial = QTime(9, 30, 45)}), result));
        QTRY_VERIFY(window->findChild<QTimeEdit*>(QStringLiteral("timePickerEdit")));
        auto* edit = window->findChild<QTimeEdit*>(QStringLiteral("timePickerEdit"));
        // The 45 seconds of the initial time are cut off: 9:30:45 opens as 9:30:00.
        QCOMPARE(edit->time(), QTime(9, 30));
        edit->setTime(QTime(23, 5));
        window->findChild<QPushButton*>(QStringLiteral("timePickerDone"))->click();
        QTRY_VERIFY(result->has_value());
        QCOMPARE(**result, std::optional(QTime(23, 5)));
    }
};

TABRO_TEST(DateTimePickersTest)
#include "date_time_pickers_test.moc"
