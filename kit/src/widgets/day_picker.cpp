/*
 * Shows a calendar in a dialog and hands the clicked day to the awaiting caller, or nullopt when
 * there was no pick. The builder passed to showTabroDialog makes the calendar and a footer with a
 * Back button; a click within the limits pops the route with that day, and Back dismisses it. No
 * button confirms the choice, so a single click decides. Colours, locale and texts are set once,
 * while the dialog is being built.
 */
#include "widgets/day_picker.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

QCoro::Task<std::optional<QDate>> showTabroDayPicker(QWidget* context, TabroDayParams params) {
    // Read here and captured by value, because the builder receives only the route and not the
    // context.
    const QString back = TabroStrings::of(context).back();
    TabroRoute* route = showTabroDialog(
        context,
        [params, back](TabroRoute* r) {
            const TabroTheme& t = TabroTheme::of();
            auto* content = new QWidget;
            content->setObjectName(QStringLiteral("dayPicker"));
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            auto* calendar = new QCalendarWidget(content);
            calendar->setObjectName(QStringLiteral("dayCalendar"));
            calendar->setGridVisible(false);
            calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
            calendar->setFirstDayOfWeek(Qt::Monday);
            calendar->setLocale(
                QLocale(tabroStringsLanguage() == u"kk" ? QLocale::Kazakh : QLocale::Russian));
            // The limits go in before the selection, so an initial day outside them is moved to
            // the nearest limit. An invalid limit leaves that side open.
            if (params.first.isValid())
                calendar->setMinimumDate(params.first);
            if (params.last.isValid())
                calendar->setMaximumDate(params.last);
            if (params.initial.isValid())
                calendar->setSelectedDate(params.initial);
            calendar->setStyleSheet(
                QStringLiteral("#qt_calendar_navigationbar { background: %1; }"
                               "QCalendarWidget QToolButton { color: %2; background: transparent; }"
                               "QCalendarWidget QAbstractItemView { background: %1; color: %2;"
                               " selection-background-color: %3; selection-color: %4; }")
                    .arg(tabroCss(t.neutrals.surface), tabroCss(t.neutrals.text), tabroCss(t.action()),
                         tabroCss(t.onAction())));
            column->addWidget(calendar, 1);
            // The handler runs long after the builder has returned, so it holds its own copy of
            // params. With a first date of 5 May, a click on 4 May returns early and the dialog
            // stays open.
            QObject::connect(calendar, &QCalendarWidget::clicked, r, [r, params](const QDate& day) {
                if ((params.first.isValid() && day < params.first) ||
                    (params.last.isValid() && day > params.last))
                    return;
                r->pop(day);
            });
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            // Created without a parent: adding it to the row, which is the footer's layout, makes
            // the footer its owner.
            auto* backButton = new QPushButton(back);
            backButton->setObjectName(QStringLiteral("dayBack"));
            backButton->setProperty("kind", QStringLiteral("text"));
            QObject::connect(backButton, &QPushButton::clicked, r, [r] { r->dismiss(); });
            row->addWidget(backButton);
            return new TabroDialogFrame(TabroDialogFrameParams{
                .title = params.help, .titleSize = 18, .content = content, .footer = footer});
        },
        420);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await std::move(answerCall);
    // No answer means that the dialog closed without a pick; otherwise the variant holds the day
    // popped by the click handler.
    if (!answer)
        co_return std::nullopt;
    co_return answer->toDate();
}
