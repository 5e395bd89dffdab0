/*
 * Shows one calendar day in a dialog and returns what the user decided about it. open() shares a
 * result slot with the dialog, waits for the route to end and returns the slot; saving and taking
 * the mark off fill it, and any other way out leaves it empty. Every edit runs _refresh(), which
 * sends the raw input through _body() and gives the save button an action only while a mark comes
 * back. _body() and _lines() are static and get all they need as arguments, so neither needs an
 * open dialog.
 */
#include "ui/branch/day_dialog.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/answers.h"
#include "ui/branch/calendar_marks.h"
#include "ui/branch/hours_screen.h"
#include "ui/common/form_helpers.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDialogWidth = 460;
// The order here is the order of the choices in the select. The list also decides which stored
// kinds the dialog can edit: an own mark of a kind outside it opens as CLOSED.
const QStringList kKinds{u"REGULAR"_s, u"HOLIDAY"_s, u"SHORT"_s, u"CLOSED"_s};
const QString kCountry = u"COUNTRY"_s;

// The mark's time of one of the four fields, in their order.
QString timeOf(const CalendarMark& mark, int field) {
    // Pointers spare a copy of all four strings for the sake of one. The order has to match
    // kHourFields, by which the constructor captions the fields, and field must be 0 to 3, as the
    // index isn't checked.
    const std::array<const QString*, 4> times{&mark.opensAt, &mark.closesAt, &mark.lastPickupAt,
                                              &mark.lastDeliveryAt};
    return *times[size_t(field)];
}

// Tells the kinds whose times count. _body() drops the times of the other kinds and _refresh()
// hides their fields; both ask here, so a time that can't be seen is never saved.
bool withHours(const QString& kind) {
    return kind == u"HOLIDAY" || kind == u"SHORT";
}

} // namespace

QCoro::Task<std::optional<DayResult>> DayDialog::open(QWidget* context, DayDialogRequest request) {
    const TabroOwnerWatch<QWidget> watched(context);
    // The coroutine and the dialog both own the slot, so it stays valid whichever of them ends
    // first.
    auto result = std::make_shared<std::optional<DayResult>>();
    TabroRoute* route = showTabroDialog(
        context, [request, result](TabroRoute* r) { return new DayDialog(r, request, result); },
        kDialogWidth + 48);
    // A page that goes takes its day's dialog with it.
    QObject::connect(context, &QObject::destroyed, route, [route] { route->dismiss(); });
    auto endedCall = TabroRoute::result(route);
    co_await watched.step(endedCall);
    // Read only after the wait, as the dialog writes the slot just before it pops its route.
    co_return *result;
}

// Builds the lines in a fixed order: what applies now, one line for each mark the own one
// replaces, and the regular line if nothing applies. A missing day gives just the regular line.
QStringList DayDialog::_lines(const std::optional<CalendarDay>& day, const SettingsTexts& t) {
    QStringList lines;
    const bool own = day && day->own;
    if (day && day->effective) {
        const CalendarMark& effective = *day->effective;
        QString now = calendarKindOf(effective, t);
        // Only a country mark brings its note along; at any other level the note is left out.
        if (effective.level == kCountry && !effective.note.isEmpty())
            now += u", "_s + effective.note;
        // Without an own mark the level tells where the mark in force comes from.
        if (!own)
            now += u" ("_s + t.calendarLevel(effective.level) + u')';
        lines << t.nowIs(now);
    }
    if (own) {
        for (const CalendarMark& replaced : day->overridden) {
            QString what =
                calendarKindOf(replaced, t).toLower() + u" ("_s + t.calendarLevel(replaced.level) + u')';
            if (replaced.level == kCountry && !replaced.note.isEmpty())
                what += u", "_s + replaced.note;
            lines << t.replacesWhat(what);
        }
    }
    if (!day || !day->effective)
        lines << t.nowRegular();
    return lines;
}

// Stops at the first problem, so the user sees one at a time: bad times in the order of the
// fields, then missing hours. The mark is set only when no check has failed.
DayDialog::Checked DayDialog::_body(const QString& kind, const std::array<QString, 4>& times,
                                    const QString& note, const SettingsTexts& t) {
    std::array<std::optional<QString>, 4> given;
    // For REGULAR and CLOSED this is skipped, so text left in the hidden fields neither blocks the
    // save nor reaches the mark.
    if (withHours(kind)) {
        for (size_t f = 0; f < 4; ++f) {
            // "930" becomes "09:30" here, and this form, not the typed text, goes into the mark.
            // An empty field just stays unset.
            const QString time = typedTime(times[f]);
            if (time.isEmpty())
                continue;
            if (!validTime(time))
                return {.problem = t.badTime(t.timeLabel(kHourFields[qsizetype(f)]))};
            given[f] = time;
        }
        // SHORT needs both the opening and the closing time, while HOLIDAY may leave out both. For
        // HOLIDAY four empty fields pass, an opening time of 10:00 alone gives bothOrNone(), and a
        // last pickup of 21:00 alone gives byWeekWithoutHours().
        if (!given[0] || !given[1]) {
            if (kind == u"SHORT")
                return {.problem = t.shortDayNeedsHours()};
            if (given[0] || given[1])
                return {.problem = t.bothOrNone()};
            if (given[2] || given[3])
                return {.problem = t.byWeekWithoutHours()};
        }
    }
    // Unset times become empty strings, and a note of blanks alone becomes an empty one. The level
    // is not filled in here.
    return {.mark = CalendarMark{.kind = kind,
                                 .note = note.trimmed(),
                                 .opensAt = given[0].value_or(QString()),
                                 .closesAt = given[1].value_or(QString()),
                                 .lastPickupAt = given[2].value_or(QString()),
                                 .lastDeliveryAt = given[3].value_or(QString())}};
}

// Builds the editor for a manager, and only the lines with a close button for anyone else. In the
// second case the control pointers stay null, and _refresh() returns early on canManage to keep
// off them.
DayDialog::DayDialog(TabroRoute* route, DayDialogRequest request,
                     std::shared_ptr<std::optional<DayResult>> result)
    : _route(route), _request(std::move(request)), _result(std::move(result)) {
    const Strings& strings = Strings::of(route);
    const SettingsTexts& t = strings.settings();
    const TabroTheme& th = theme();
    setObjectName(u"dayDialog"_s);
    const std::optional<CalendarMark> own = _request.day ? _request.day->own : std::nullopt;
    // A day without an own mark starts as CLOSED, which needs no hours, so it can be saved without
    // further input.
    _kind = own && kKinds.contains(own->kind) ? own->kind : u"CLOSED"_s;

    auto* content = new QWidget;
    content->setFixedWidth(kDialogWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const QStringList lines = _lines(_request.day, t);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QLabel* label = tabroMakeLabel(content, lines[i]);
        label->setObjectName(u"dayLine-"_s + QString::number(i));
        // A line can hold a note, and a label that detects the format by itself could show its
        // text as markup.
        label->setTextFormat(Qt::PlainText);
        tabroStyleLabel(label, 14, 400, th.neutrals.muted);
        column->addWidget(label);
    }

    auto* footer = new QWidget;
    auto* buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    // Leaves the slot empty, so open() returns nothing. The route is held weakly and may be gone
    // by the time of the click.
    const auto dismiss = [this] {
        if (_route)
            _route->dismiss();
    };
    if (_request.canManage) {
        // The value is the kind's code and the label its translation, so onChanged hands back a
        // code that withHours() and _body() can compare.
        std::vector<std::pair<QVariant, QString>> options;
        for (const QString& kind : kKinds)
            options.emplace_back(kind, t.dayKind(kind));
        const QString caption = t.dayOf(_request.levelLabel);
        QLabel* kindCaption = tabroMakeLabel(content, caption);
        kindCaption->setTextFormat(Qt::PlainText);
        tabroStyleLabel(kindCaption, 13, 500, th.neutrals.muted);
        column->addWidget(kindCaption);
        auto* choice = new TabroSelect({.value = _kind,
                                        .options = options,
                                        .onChanged =
                                            [this](const QVariant& v) {
                                                _kind = v.toString();
                                                _refresh();
                                            },
                                        .label = caption},
                                       content);
        choice->setObjectName(u"dayKind"_s);
        column->addWidget(choice);
        _kindText = tabroMakeLabel(content, QString());
        _kindText->setObjectName(u"dayKindText"_s);
        tabroStyleLabel(_kindText, 13, 400, th.neutrals.muted);
        column->addWidget(_kindText);

        // Hidden by a kind without hours, the times keep their text for the next kind with hours.
        _timesBox = new QWidget(content);
        _timesBox->setObjectName(u"dayTimes"_s);
        auto* grid = new QGridLayout(_timesBox);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(8);
        for (int f = 0; f < 4; ++f) {
            auto* field = new QLineEdit(own ? timeOf(*own, f) : QString());
            field->setObjectName(u"day-"_s + kHourFields[f]);
            makeTimeField(field);
            field->setPlaceholderText(f < 2 ? u"12:00"_s : t.closingHint());
            field->setAccessibleName(t.timeLabel(kHourFields[f]));
            // Connected only after the field has its text, because _refresh() uses _note, _problem
            // and _save, which are still null at this point.
            connect(field, &QLineEdit::textChanged, this, [this] { _refresh(); });
            _times[size_t(f)] = field;
            // The opening and closing times fill the first row and the two last times the second:
            // f = 2 goes to row 1, column 0.
            grid->addWidget(new LabeledField(t.timeLabel(kHourFields[f]), field), f / 2, f % 2);
        }
        column->addWidget(_timesBox);

        _note = new QLineEdit(own ? own->note : QString());
        _note->setObjectName(u"dayNote"_s);
        _note->setMaxLength(200);
        _note->setPlaceholderText(t.reasonExample());
        _note->setAccessibleName(t.reasonOptional());
        connect(_note, &QLineEdit::textChanged, this, [this] { _refresh(); });
        column->addWidget(new LabeledField(t.reasonOptional(), _note));

        _problem = tabroMakeLabel(content, QString());
        _problem->setObjectName(u"dayProblem"_s);
        tabroStyleLabel(_problem, 13, 500, th.problem.foreground);
        column->addWidget(_problem);

        // Only a mark of the shown level can be taken off; a mark that comes from another level
        // gets no such button.
        if (own) {
            column->addWidget(new TabroButton({.label = t.takeDayOff(),
                                               .action =
                                                   [this] {
                                                       if (!_route || _route->isClosed())
                                                           return;
                                                       *_result = DayResult{.remove = true};
                                                       // The slot is filled before the pop, since open()
                                                       // reads it once the route has ended.
                                                       _route->pop(true);
                                                   },
                                               .glyph = TabroIcon::named(u"delete"),
                                               .kind = TabroButtonKind::danger,
                                               .compact = true,
                                               .key = u"dayTakeOff"_s},
                                              content),
                              0, Qt::AlignLeft);
        }
        buttons->addWidget(new TabroButton({.label = strings.common().cancel(),
                                            .action = dismiss,
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = u"dayCancel"_s}));
        // Made without an action; the _refresh() at the end of the constructor decides whether it
        // gets one.
        _save = new TabroButton({.label = strings.common().save(), .compact = true, .key = u"daySave"_s});
        buttons->addWidget(_save);
    } else {
        buttons->addWidget(new TabroButton({.label = strings.common().close(),
                                            .action = dismiss,
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = u"dayClose"_s}));
    }
    auto* frame = new TabroDialogFrame({.title = dayTitle(_request.date, strings),
                                        .titleSize = 20,
                                        .content = content,
                                        .footer = footer,
                                        .onClose = dismiss});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    _refresh();
}

void DayDialog::_refresh() {
    if (!_request.canManage)
        return;
    const SettingsTexts& t = Strings::of(this).settings();
    _timesBox->setVisible(withHours(_kind));
    // SHORT and CLOSED have no hint, and the empty text hides the label.
    const QString kindText = _kind == u"REGULAR"   ? t.byWeekAnyway()
                             : _kind == u"HOLIDAY" ? t.emptyHoursByWeek()
                                                   : QString();
    _kindText->setText(kindText);
    _kindText->setVisible(!kindText.isEmpty());
    std::array<QString, 4> times;
    for (size_t f = 0; f < 4; ++f)
        times[f] = _times[f]->text();
    const Checked checked = _body(_kind, times, _note->text(), t);
    _problem->setText(checked.problem);
    _problem->setVisible(!checked.problem.isEmpty());
    // The action carries a copy of the mark just checked, so a click saves exactly the input that
    // passed. Each edit replaces it, and a problem puts an empty function in its place.
    _save->setAction(!checked.mark ? std::function<void()>()
                                   : std::function<void()>([this, mark = *checked.mark] {
                                         if (!_route || _route->isClosed())
                                             return;
                                         *_result = DayResult{.mark = mark};
                                         _route->pop(true);
                                     }));
}

#include "moc_day_dialog.cpp"
