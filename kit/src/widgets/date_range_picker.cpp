/*
 * Collects two days on one calendar as the ends of a range and shows that widget on the overlay
 * for a caller that awaits the answer. Clicks reach pick, which fills _from and then _to;
 * paintRange derives the highlight, the text line and the Done button from those two fields. They
 * keep the order of the clicks, and range sorts them when it is read. Done and Cancel leave the
 * widget as signals, which the show function turns into the route's pop or dismiss.
 */
#include "widgets/date_range_picker.h"

#include "async/owner_watch.h"
#include "widgets/date_time_pickers.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"
#include "widgets/overlay.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

TabroDateRangePicker::TabroDateRangePicker(TabroDateRangeParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _calendar(new QCalendarWidget(this)),
      _title(tabroMakeLabel(this, _params.title)), _chosen(tabroMakeLabel(this, {})),
      _cancel(new QPushButton(this)), _done(new QPushButton(this)) {
    setObjectName(QStringLiteral("dateRangePicker"));
    _calendar->setObjectName(QStringLiteral("dateRangeCalendar"));
    tabroSetUpCalendar(_calendar, _params.first, _params.last);
    // An initial range sets both ends, so Done is enabled from the start and the first click
    // begins a new range.
    if (_params.initial) {
        _from = _params.initial->first;
        _to = _params.initial->second;
        _calendar->setSelectedDate(_params.initial->second);
    }
    _chosen->setObjectName(QStringLiteral("dateRangeChosen"));
    _cancel->setObjectName(QStringLiteral("dateRangeCancel"));
    _cancel->setProperty("kind", QStringLiteral("text"));
    _done->setObjectName(QStringLiteral("dateRangeDone"));
    for (QPushButton* b : {_cancel, _done})
        b->setCursor(Qt::PointingHandCursor);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);
    column->addWidget(_title);
    column->addWidget(_chosen);
    column->addWidget(_calendar, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_done);
    column->addLayout(buttons);

    // clicked comes from the mouse only: moving the selection with the arrow keys sets no end.
    connect(_calendar, &QCalendarWidget::clicked, this, &TabroDateRangePicker::pick);
    connect(_cancel, &QPushButton::clicked, this, &TabroDateRangePicker::cancelled);
    connect(_done, &QPushButton::clicked, this, [this] {
        if (const auto picked = range())
            Q_EMIT done(picked->first, picked->second);
    });
    // TabroControl calls these only on later theme and language changes, so the first texts and
    // colours are set here, once the children exist.
    retranslate();
    restyle();
    paintRange();
}

std::optional<QPair<QDate, QDate>> TabroDateRangePicker::range() const {
    if (!_from || !_to)
        return std::nullopt;
    // Clicks on the 20th and then the 12th give 12 to 20; two clicks on one day give a range of
    // that single day.
    return qMakePair(std::min(*_from, *_to), std::max(*_from, *_to));
}

void TabroDateRangePicker::pick(const QDate& day) {
    if ((_params.first.isValid() && day < _params.first) || (_params.last.isValid() && day > _params.last))
        return;
    // With no end or both ends set, the click starts anew; with only _from set, it completes the
    // range. After 3 to 9, a click on 15 leaves 15 alone, and a click on 10 then gives 10 to 15.
    if (!_from || _to) {
        _from = day;
        _to.reset();
    } else {
        _to = day;
    }
    paintRange();
}

void TabroDateRangePicker::paintRange() {
    const TabroTheme& t = theme();
    // A null date clears the formats of all days; without this the days of the previous range
    // would stay highlighted.
    _calendar->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat inside;
    inside.setBackground(t.palette.soft);
    inside.setForeground(t.palette.onSoft);
    const QDate from = _from.value_or(QDate());
    const QDate to = _to.value_or(from);
    // The check also keeps the loop finite: a null date plus a day is still null. With only _from
    // set, both bounds are that day and it alone is painted.
    if (from.isValid())
        for (QDate d = std::min(from, to); d <= std::max(from, to); d = d.addDays(1))
            _calendar->setDateTextFormat(d, inside);
    const TabroStrings& s = TabroStrings::of(this);
    if (const auto picked = range())
        _chosen->setText(s.period(picked->first, picked->second));
    else if (_from)
        _chosen->setText(s.dayMonth(_from->day(), _from->month()) + QStringLiteral(" – …"));
    else
        _chosen->setText(QString());
    _done->setEnabled(range().has_value());
}

void TabroDateRangePicker::restyle() {
    const TabroTheme& t = theme();
    tabroStyleCalendar(_calendar, t);
    tabroStyleLabel(_title, 20, 700, t.neutrals.text);
    tabroStyleLabel(_chosen, 15, 600, t.neutrals.text);
    // The highlight's colours are stored in the day formats, not in the style sheet, so a new
    // theme needs them painted again.
    paintRange();
}

void TabroDateRangePicker::retranslate() {
    const TabroStrings& s = TabroStrings::of(this);
    _calendar->setLocale(QLocale(tabroStringsLanguage() == u"kk" ? QLocale::Kazakh : QLocale::Russian));
    _cancel->setText(s.cancel());
    _done->setText(s.done());
    // The chosen period is worded by the strings of the current language, so it is built again
    // too.
    paintRange();
}

QCoro::Task<std::optional<QPair<QDate, QDate>>>
showTabroDateRangePicker(QWidget* context, TabroDateRangeParams params, bool framed) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute::Params route;
    route.kind = framed ? TabroRoute::Kind::dialog : TabroRoute::Kind::bottomSheet;
    route.maxWidth = framed ? 420 : 0;
    route.maxHeightShare = 1.0;
    route.barrier = TabroTheme::of().scrim();
    route.barrierLabel = TabroStrings::of(context).close();
    TabroRoute* opened = TabroRoute::open(context, route, [params, framed](TabroRoute* r) {
        auto* picker = new TabroDateRangePicker(params);
        if (framed)
            picker->setMaximumHeight(640);
        QObject::connect(picker, &TabroDateRangePicker::done, r, [r](const QDate& from, const QDate& to) {
            // The ends travel as one list, first day before last, and are unpacked by position
            // after the await.
            r->pop(QVariant::fromValue(QVariantList{from, to}));
        });
        QObject::connect(picker, &TabroDateRangePicker::cancelled, r, [r] { r->dismiss(); });
        return picker;
    });
    auto resultCall = TabroRoute::result(opened);
    const std::optional<QVariant> answer = co_await page.step(resultCall);
    if (!answer)
        co_return std::nullopt;
    const QVariantList ends = answer->toList();
    co_return qMakePair(ends.value(0).toDate(), ends.value(1).toDate());
}

#include "moc_date_range_picker.cpp"
