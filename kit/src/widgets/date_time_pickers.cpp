/*
 * Provides the dialogs for one date and for one time of day, along with the calendar set-up and
 * colours that the range picker shares. Each show function opens a route through openPicker; its
 * builder creates the picker and ties done to the route's pop and cancelled to its dismiss. The
 * popped value comes back as a QVariant, and an empty or invalid one becomes nullopt. The
 * constructors call retranslate and restyle last, because both touch the child widgets.
 */
#include "widgets/date_time_pickers.h"

#include "async/owner_watch.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"
#include "widgets/overlay.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

QPushButton* pickerButton(QWidget* parent, const QString& key, bool text) {
    auto* button = new QPushButton(parent);
    button->setObjectName(key);
    button->setCursor(Qt::PointingHandCursor);
    if (text)
        button->setProperty("kind", QStringLiteral("text"));
    return button;
}

// The stretch in front pushes both buttons to the end of the row. The row has no parent until the
// caller adds it to its column, which then owns it.
QHBoxLayout* buttonRow(QPushButton* cancel, QPushButton* done) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(done);
    return row;
}

// The width is the dialog's upper limit. The barrier's label is in the language of the context,
// while its colour comes from the general theme.
TabroRoute* openPicker(QWidget* context, int width, const std::function<QWidget*(TabroRoute*)>& builder) {
    TabroRoute::Params route;
    route.kind = TabroRoute::Kind::dialog;
    route.maxWidth = width;
    route.barrier = TabroTheme::of().scrim();
    route.barrierLabel = TabroStrings::of(context).close();
    return TabroRoute::open(context, route, builder);
}

// Sets the language of month and weekday names; every language other than "kk" gets the Russian
// ones.
QLocale pickerLocale() {
    return QLocale(tabroStringsLanguage() == u"kk" ? QLocale::Kazakh : QLocale::Russian);
}

} // namespace

// An invalid end leaves the calendar's own limit on that side. Call this before selecting a day: a
// later change of limits moves a selection that falls outside them.
void tabroSetUpCalendar(QCalendarWidget* calendar, const QDate& first, const QDate& last) {
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setFirstDayOfWeek(Qt::Monday);
    if (first.isValid())
        calendar->setMinimumDate(first);
    if (last.isValid())
        calendar->setMaximumDate(last);
}

// May be called again on every theme change, since the weekday formats and the sheet replace the
// earlier ones. The weekend format also overrides the red that Qt gives those days.
void tabroStyleCalendar(QCalendarWidget* calendar, const TabroTheme& t) {
    QTextCharFormat weekend;
    weekend.setForeground(t.neutrals.muted);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    // Qt's calendar resets its navigation buttons' palette on every paint; only a sheet reaches them.
    calendar->setStyleSheet(
        QStringLiteral("#qt_calendar_navigationbar { background: %1; }"
                       "QCalendarWidget QToolButton { color: %2; background: transparent; }"
                       "QCalendarWidget QAbstractItemView { background: %1; color: %2;"
                       " selection-background-color: %3; selection-color: %4; }"
                       "QCalendarWidget QAbstractItemView:disabled { color: %5; }")
            .arg(tabroCss(t.neutrals.surface), tabroCss(t.neutrals.text), tabroCss(t.action()),
                 tabroCss(t.onAction()), tabroCss(t.neutrals.muted)));
}

// ---- Date --------------------------------------------------------------------------------------

QDate TabroDatePicker::within(const QDate& day, const QDate& first, const QDate& last) {
    // An invalid day falls back to the last date, or to the first when there is no last; with all
    // three invalid the result is invalid too. For a span of 5 to 20 May, 2 May gives 5 May, while
    // 25 May and an invalid day both give 20 May.
    QDate out = day.isValid() ? day : (last.isValid() ? last : first);
    if (first.isValid() && out < first)
        out = first;
    // Checked after the first date, so the last one wins if the two are in the wrong order.
    if (last.isValid() && out > last)
        out = last;
    return out;
}

TabroDatePicker::TabroDatePicker(TabroDateParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _calendar(new QCalendarWidget(this)),
      _title(tabroMakeLabel(this, _params.title)),
      _cancel(pickerButton(this, QStringLiteral("datePickerCancel"), true)),
      _done(pickerButton(this, QStringLiteral("datePickerDone"), false)) {
    setObjectName(QStringLiteral("datePicker"));
    // A hidden label takes no room in the column, so a picker without a title starts with the
    // calendar.
    _title->setVisible(!_params.title.isEmpty());
    _calendar->setObjectName(QStringLiteral("datePickerCalendar"));
    tabroSetUpCalendar(_calendar, _params.first, _params.last);
    const QDate start = within(_params.initial, _params.first, _params.last);
    // Without a valid start the calendar keeps its default selection, today.
    if (start.isValid())
        _calendar->setSelectedDate(start);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);
    column->addWidget(_title);
    column->addWidget(_calendar, 1);
    column->addLayout(buttonRow(_cancel, _done));

    // A double click or Enter on a day finishes at once; a single click only selects it, and Done
    // confirms.
    connect(_calendar, &QCalendarWidget::activated, this, [this](const QDate& day) { Q_EMIT done(day); });
    connect(_cancel, &QPushButton::clicked, this, &TabroDatePicker::cancelled);
    connect(_done, &QPushButton::clicked, this, [this] { Q_EMIT done(picked()); });
    retranslate();
    restyle();
}

QDate TabroDatePicker::picked() const {
    // The calendar has a selection from the start, so Done works without any click, unlike in the
    // range picker.
    return within(_calendar->selectedDate(), _params.first, _params.last);
}

void TabroDatePicker::restyle() {
    const TabroTheme& t = theme();
    tabroStyleCalendar(_calendar, t);
    tabroStyleLabel(_title, 20, 700, t.neutrals.text);
}

void TabroDatePicker::retranslate() {
    const TabroStrings& s = TabroStrings::of(this);
    _calendar->setLocale(pickerLocale());
    _cancel->setText(s.cancel());
    _done->setText(s.done());
}

QCoro::Task<std::optional<QDate>> showTabroDatePicker(QWidget* context, TabroDateParams params) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* opened = openPicker(context, 420, [params](TabroRoute* r) {
        auto* picker = new TabroDatePicker(params);
        picker->setMaximumHeight(520);
        QObject::connect(picker, &TabroDatePicker::done, r, [r](const QDate& day) { r->pop(day); });
        QObject::connect(picker, &TabroDatePicker::cancelled, r, [r] { r->dismiss(); });
        return picker;
    });
    // A local of the coroutine lives in its frame, so the call outlasts the suspension in the next
    // line.
    auto resultCall = TabroRoute::result(opened);
    const std::optional<QVariant> answer = co_await page.step(resultCall);
    if (!answer || !answer->toDate().isValid())
        co_return std::nullopt;
    co_return answer->toDate();
}

// ---- Time --------------------------------------------------------------------------------------

TabroTimePicker::TabroTimePicker(TabroTimeParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _edit(new QTimeEdit(this)),
      _title(tabroMakeLabel(this, _params.title)),
      _cancel(pickerButton(this, QStringLiteral("timePickerCancel"), true)),
      _done(pickerButton(this, QStringLiteral("timePickerDone"), false)) {
    setObjectName(QStringLiteral("timePicker"));
    _title->setVisible(!_params.title.isEmpty());
    _edit->setObjectName(QStringLiteral("timePickerEdit"));
    _edit->setDisplayFormat(QStringLiteral("HH:mm"));
    // Stepping up from hour 23 goes on to 00 instead of stopping there.
    _edit->setWrapping(true);
    // Seconds are cut off, so 14:35:50 opens as 14:35; an invalid initial time opens as 00:00.
    _edit->setTime(_params.initial.isValid() ? QTime(_params.initial.hour(), _params.initial.minute())
                                             : QTime(0, 0));
    _edit->setAlignment(Qt::AlignCenter);
    _edit->setMinimumHeight(48);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);
    column->addWidget(_title);
    column->addWidget(_edit);
    column->addLayout(buttonRow(_cancel, _done));

    connect(_cancel, &QPushButton::clicked, this, &TabroTimePicker::cancelled);
    connect(_done, &QPushButton::clicked, this, [this] {
        const QTime t = _edit->time();
        // Rebuilt from hour and minute, so the result carries no seconds or milliseconds, which
        // the field does not show.
        Q_EMIT done(QTime(t.hour(), t.minute()));
    });
    retranslate();
    restyle();
}

void TabroTimePicker::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 20, 700, t.neutrals.text);
    // Starts from the field's current font, so only the size changes and the family and weight
    // stay.
    QFont big = _edit->font();
    big.setPixelSize(28);
    _edit->setFont(big);
}

void TabroTimePicker::retranslate() {
    const TabroStrings& s = TabroStrings::of(this);
    _edit->setLocale(pickerLocale());
    _cancel->setText(s.cancel());
    _done->setText(s.done());
}

QCoro::Task<std::optional<QTime>> showTabroTimePicker(QWidget* context, TabroTimeParams params) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* opened = openPicker(context, 320, [params](TabroRoute* r) {
        auto* picker = new TabroTimePicker(params);
        // The handlers have the route as their context object, so Qt drops the connections when
        // the route is destroyed.
        QObject::connect(picker, &TabroTimePicker::done, r, [r](const QTime& time) { r->pop(time); });
        QObject::connect(picker, &TabroTimePicker::cancelled, r, [r] { r->dismiss(); });
        return picker;
    });
    auto resultCall = TabroRoute::result(opened);
    const std::optional<QVariant> answer = co_await page.step(resultCall);
    // Midnight is a valid QTime and is returned as a pick; only a null time counts as no answer.
    if (!answer || !answer->toTime().isValid())
        co_return std::nullopt;
    co_return answer->toTime();
}

#include "moc_date_time_pickers.cpp"
