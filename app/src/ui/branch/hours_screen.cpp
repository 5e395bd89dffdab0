/*
 * Edits the weekly opening hours of the current branch, lists its special days and copies the
 * hours to other branches. _load() and _saveWeek() both end in _apply(), which builds the page for
 * the first record, fills the fields and calls apply() to set actions and states. Until a save,
 * typed times live only in the line edits and the day switches only in _open; _week() turns both
 * into records. The week's widgets are made once, and _layWeek() moves them between the wide and
 * the narrow layout. The time helpers serve the day dialog too.
 */
#include "ui/branch/hours_screen.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "ui/branch/calendar_marks.h"
#include "ui/branch/calendar_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys of the page's calls. Only kSave counts for busy(), so a load or an open copy dialog doesn't
// hold the form.
const QString kLoad = u"load"_s;
const QString kSave = u"save"_s;
const QString kCopy = u"copy"_s;
constexpr int kPageWidth = 920;
constexpr int kCopyWidth = 440;

// The chip of a special day: closed days stand out as a problem, short ones as attention.
TabroStatus specialTone(const QString& kind) {
    if (kind == u"CLOSED")
        return TabroStatus::problem;
    if (kind == u"SHORT")
        return TabroStatus::attention;
    // HOLIDAY lands here, and so does any kind not named above.
    return TabroStatus::info;
}

QLabel* mutedLine(QWidget* parent, const QString& key, double size) {
    return inkedLabel(parent, QString(), size, 400, LabelInk::muted, key);
}

} // namespace

// Brings loosely typed times into the form HH:MM: "930" and "9.30" become "09:30", "1200" becomes
// "12:00". Text that fits neither pattern comes back trimmed, with dots turned into colons, so
// "12" stays "12". The range isn't checked, "2575" gives "25:75", so callers ask validTime() next.
QString typedTime(const QString& text) {
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"(\\d{1,2})(\\d{2})"_s));
    static const QRegularExpression shortHour(QRegularExpression::anchoredPattern(u"(\\d):(\\d{2})"_s));
    QString typed = text.trimmed();
    typed.replace(u'.', u':');
    // With three digits the first group gives one back to the second: "930" splits into 9 and 30,
    // not 93 and 0.
    if (const QRegularExpressionMatch m = digits.match(typed); m.hasMatch())
        return m.captured(1).rightJustified(2, u'0') + u':' + m.captured(2);
    if (const QRegularExpressionMatch m = shortHour.match(typed); m.hasMatch())
        return u'0' + m.captured(1) + u':' + m.captured(2);
    return typed;
}

// Accepts 00:00 to 23:59 with both hour digits, so "9:30" has to pass typedTime() first and
// "24:00" is refused. Empty text is refused as well; callers for which a time is optional test for
// that before they ask.
bool validTime(const QString& time) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"([01]\\d|2[0-3]):[0-5]\\d"_s));
    return pattern.match(time).hasMatch();
}

// The validator limits the characters, not the form, so that half a time can be typed; whether it
// is a time is checked later by validTime(). Five characters are just enough for "12:00". The
// validator is a child of the field and goes with it.
void makeTimeField(QLineEdit* field) {
    field->setMaxLength(5);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9:.]*"_s), field));
    field->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhTime);
}

// ---- The copy dialog

QCoro::Task<std::optional<CopyDialog::Result>>
CopyDialog::open(QWidget* context, QList<std::pair<QString, QString>> branches, QString branchName) {
    const TabroOwnerWatch<QWidget> page(context);
    // Shared between this coroutine and the dialog, so the slot outlives whichever ends first.
    // Only the confirm button fills it; going back or closing the frame leaves it empty.
    auto result = std::make_shared<std::optional<Result>>();
    TabroRoute* route = showTabroDialog(
        context,
        [branches, branchName, result](TabroRoute* r) {
            return new CopyDialog(r, branches, branchName, result);
        },
        kCopyWidth + 48);
    auto endedCall = TabroRoute::result(route);
    co_await page.step(endedCall);
    co_return *result;
}

// Offers one tick box per branch and collects the ticked ids in _ticked. The caller leaves out the
// branch being copied from, as the list is shown here as given.
CopyDialog::CopyDialog(TabroRoute* route, QList<std::pair<QString, QString>> branches,
                       const QString& branchName, std::shared_ptr<std::optional<Result>> result)
    : _route(route), _result(std::move(result)) {
    const Strings& strings = Strings::of(route);
    const SettingsTexts& t = strings.settings();
    setObjectName(u"copyDialog"_s);
    auto* content = new QWidget;
    content->setFixedWidth(kCopyWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    QLabel* text = tabroMakeLabel(content, t.copyText(branchName));
    text->setObjectName(u"copyText"_s);
    text->setTextFormat(Qt::PlainText);
    tabroStyleLabel(text, 14, 400, theme().neutrals.muted);
    column->addWidget(text);
    for (const auto& [id, name] : branches) {
        auto* tick = new QCheckBox(name, content);
        tick->setObjectName(u"copyTo-"_s + id);
        // The id is copied into the handler, which runs long after the loop variable is gone.
        connect(tick, &QCheckBox::toggled, this, [this, id = id](bool on) {
            // Removing the id first keeps it in the list at most once, whatever the order of the
            // signals. The list ends up in the order of ticking.
            _ticked.removeAll(id);
            if (on)
                _ticked.append(id);
            _refresh();
        });
        column->addWidget(tick);
    }
    column->addWidget(new TabroDivider(Qt::Horizontal, content));
    _special = new QCheckBox(t.andSpecialDays(), content);
    _special->setObjectName(u"copySpecialDays"_s);
    // Special days are copied unless unticked. No signal is connected, because the confirm action
    // reads the box at the click.
    _special->setChecked(true);
    column->addWidget(_special);

    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(new TabroButton({.label = strings.common().back(),
                                    .action =
                                        [this] {
                                            if (_route)
                                                _route->dismiss();
                                        },
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = u"copyBack"_s}));
    _confirm = new TabroButton({.label = t.copy(), .compact = true, .key = u"copyConfirm"_s});
    row->addWidget(_confirm);
    auto* frame = new TabroDialogFrame(
        {.title = t.copyTitle(), .titleSize = 20, .content = content, .footer = footer, .onClose = [this] {
             if (_route)
                 _route->dismiss();
         }});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    // Nothing is ticked at the start, so this leaves the confirm button without an action.
    _refresh();
}

void CopyDialog::_refresh() {
    // The action reads _ticked and _special when it runs, not when it is set, so it needs no
    // renewal for the special days. The second look at _ticked guards against a click that comes
    // after the last tick was taken away.
    _confirm->setAction(_ticked.isEmpty() ? std::function<void()>() : std::function<void()>([this] {
        if (!_route || _route->isClosed() || _ticked.isEmpty())
            return;
        *_result = Result{.restaurantIds = _ticked, .specialDays = _special->isChecked()};
        // Comes after the slot is filled, since open() reads the slot as soon as the route has
        // ended.
        _route->pop(true);
    }));
}

// ---- The page

HoursScreen::HoursScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"hoursScreen"_s);
    _outer = new QVBoxLayout(this);
    _outer->setContentsMargins(0, 0, 0, 0);
    // Read once, when the screen is made. Without a branch the screen is just the hint: nothing is
    // loaded and apply() returns at once.
    _hasBranch = controller.currentBranch().has_value();
    if (!_hasBranch) {
        QLabel* empty = boundTexts(this).text(tabroMakeLabel(this, QString()), &SettingsTexts::chooseBranch);
        empty->setObjectName(u"chooseBranch"_s);
        empty->setAlignment(Qt::AlignCenter);
        inkLabel(empty, 14, 400, LabelInk::muted);
        _outer->addWidget(empty, 1);
        return;
    }
    _loading = new PageLoading(this);
    _loading->setObjectName(u"hoursLoading"_s);
    _outer->addWidget(_loading, 1);
    _load();
}

HoursScreen::~HoursScreen() = default;

// True only while the week is being saved. During that time the switches, fields and week buttons
// are held, so the form can't drift away from what was sent.
bool HoursScreen::busy() const {
    return calls().busy(kSave);
}

void HoursScreen::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Copied before the wait, so the request stays with this branch even if the current one
        // changes meanwhile. The screen must have a branch here, as the optional is read
        // unchecked; the constructor makes sure of it.
        const QString id = c->currentBranch()->id;
        auto hoursCall = guard(this, [c, id] { return GuestCareApi(*c).branchHours(id); });
        const std::optional<BranchHours> hours = co_await ticket.step(hoursCall);
        // Without an answer nothing is applied, and what is on the screen stays.
        if (!hours)
            co_return;
        _apply(*hours);
    });
}

// Takes in a record from a load or a save. The order matters: _record is set first because
// _fillSpecialDays() and apply() read it, the page must exist before its fields are filled, and
// apply() comes last because it words the days from _open.
void HoursScreen::_apply(const BranchHours& record) {
    _record = record;
    const bool configured = record.configured;
    // Only the first record builds the page; later ones fill the same widgets again.
    if (!_page)
        _build();
    for (const HoursWeekday& entry : record.week) {
        // Weekdays count from 1 to 7 and the arrays from 0, so weekday 1 is index 0. A number
        // outside that range would reach past the arrays.
        const size_t day = size_t(entry.weekday - 1);
        const CalendarMark& h = entry.hours;
        // An empty opening time marks a day off. While the hours were never set, each day starts
        // as open instead, so its fields can be typed in right away.
        _open[day] = !h.opensAt.isEmpty() || !configured;
        // In the order of kHourFields.
        const QString times[]{h.opensAt, h.closesAt, h.lastPickupAt, h.lastDeliveryAt};
        for (size_t f = 0; f < 4; ++f)
            _fields[day][f]->setText(times[f]);
    }
    _notice->setVisible(!configured);
    _fillSpecialDays();
    apply();
}

// Builds the whole page under the loading sign's place and runs once. All that apply() touches is
// made here, which is why apply() waits for _page.
void HoursScreen::_build() {
    if (_loading) {
        tabroDropLater(_loading);
        _loading = nullptr;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"hoursScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _outer->addWidget(scroll, 1);
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(pagePadding(this));
    _page = new QWidget(holder);
    _page->setMaximumWidth(kPageWidth);
    row->addWidget(_page, 1, Qt::AlignTop);
    row->addStretch(0);
    scroll->setWidget(holder);
    auto* column = new QVBoxLayout(_page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    BoundTexts& texts = boundTexts(this);

    QLabel* intro = texts.text(tabroMakeLabel(_page, QString()), &SettingsTexts::hoursIntro);
    intro->setObjectName(u"hoursIntro"_s);
    inkLabel(intro, 14, 400, LabelInk::muted);
    column->addWidget(intro);
    _notice = new QWidget(_page);
    auto* noticeColumn = new QVBoxLayout(_notice);
    noticeColumn->setContentsMargins(0, 0, 0, 0);
    auto* notSet = new TabroNotice(
        {.tone = TabroStatus::attention, .text = QString(), .key = u"hoursNotSet"_s}, _notice);
    texts.bind(notSet, [notSet](const Strings& s) {
        notSet->setTexts(s.settings().hoursNotSet(), s.settings().hoursNotSetText());
    });
    noticeColumn->addWidget(notSet);
    column->addWidget(_notice);

    // The week: one field per day and time, made here once and moved between the two layouts.
    for (int d = 0; d < 7; ++d) {
        // Labels, switches and fields have no parent yet; they get one when _layWeek() puts them
        // into a layout at the end of this method. Indexes run from 0 here, while object names and
        // weekdayLong() use 1 to 7: index 0 is "hoursDay-1".
        _names[size_t(d)] = texts.text(tabroMakeLabel(nullptr, QString(), false),
                                       [d](const Strings& s) { return s.common().weekdayLong(d + 1); });
        _names[size_t(d)]->setObjectName(u"hoursDay-"_s + QString::number(d + 1));
        inkLabel(_names[size_t(d)], 15, 500, LabelInk::text);
        _switches[size_t(d)] = new TabroSwitchRow({});
        _switches[size_t(d)]->setObjectName(u"hoursOpen-"_s + QString::number(d + 1));
        for (int f = 0; f < 4; ++f) {
            auto* field = new QLineEdit;
            field->setObjectName(u"hours-"_s + QString::number(d + 1) + u'-' + kHourFields[f]);
            makeTimeField(field);
            _fields[size_t(d)][size_t(f)] = field;
        }
    }
    auto* actions = new QWidget;
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(8);
    _likeMondayButton = new TabroButton({.glyph = TabroIcon::named(u"content_copy"),
                                         .kind = TabroButtonKind::secondary,
                                         .compact = true,
                                         .key = u"likeMonday"_s},
                                        actions);
    texts.text(_likeMondayButton, &SettingsTexts::likeMonday);
    actionRow->addWidget(_likeMondayButton);
    // With a single branch there is nowhere to copy to and _copyButton stays unset, so apply()
    // tests it before use.
    if (controller().branches().size() > 1) {
        _copyButton = new TabroButton({.glyph = TabroIcon::named(u"storefront"),
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"toOtherBranches"_s},
                                      actions);
        texts.text(_copyButton, &SettingsTexts::toOtherBranches);
        actionRow->addWidget(_copyButton);
    }
    auto* weekBody = new QWidget;
    auto* weekColumn = new QVBoxLayout(weekBody);
    weekColumn->setContentsMargins(0, 0, 0, 0);
    weekColumn->setSpacing(16);
    _weekBox = new QWidget(weekBody);
    _weekBox->setObjectName(u"hoursWeekRows"_s);
    auto* boxLayout = new QVBoxLayout(_weekBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    weekColumn->addWidget(_weekBox);
    _saveButton = texts.text(new TabroButton({.key = u"saveWeek"_s}, weekBody), &SettingsTexts::saveWeek);
    weekColumn->addWidget(_saveButton, 0, Qt::AlignLeft);
    auto* weekPanel = texts.text(new TabroPanel({.title = u" "_s, .trailing = actions, .child = weekBody}, _page),
                                 &SettingsTexts::week);
    weekPanel->setObjectName(u"hoursWeek"_s);
    column->addWidget(weekPanel);

    _calendarButton =
        new TabroButton({.action =
                             [this] {
                                 // The scope is looked up at the click. apply() hides the button
                                 // while there is no scope, or one that can't open pages.
                                 if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
                                     scope->data().open(u"calendar"_s);
                             },
                         .glyph = TabroIcon::named(u"calendar_month"),
                         .kind = TabroButtonKind::secondary,
                         .compact = true,
                         .key = u"openCalendar"_s});
    texts.text(_calendarButton, &SettingsTexts::openCalendar);
    auto* specialBody = new QWidget;
    _specialColumn = new QVBoxLayout(specialBody);
    _specialColumn->setContentsMargins(0, 0, 0, 0);
    _specialColumn->setSpacing(8);
    QLabel* specialIntro =
        texts.text(mutedLine(specialBody, u"specialDaysIntro"_s, 13), &SettingsTexts::specialDaysIntro);
    _specialColumn->addWidget(specialIntro);
    auto* specialPanel = texts.text(
        new TabroPanel({.title = u" "_s, .trailing = _calendarButton, .child = specialBody}, _page),
        &SettingsTexts::specialDays);
    specialPanel->setObjectName(u"hoursSpecialDays"_s);
    column->addWidget(specialPanel);
    column->addStretch(1);
    // Has to be set before _layWeek(), which picks the layout by it.
    _wide = wideWidth();
    _layWeek();
}

// A wide page holds the week in one row per day; a narrower one in a block per day.
void HoursScreen::widthChanged(WidthClass now) {
    const bool wide = now == WidthClass::wide;
    // Only the step into or out of the wide class changes the layout; all other classes share the
    // narrow one, so a change between them costs nothing.
    if (wide == _wide)
        return;
    _wide = wide;
    // The rows laid out again for the new width; the fields move into them.
    if (_weekRows)
        _layWeek();
    // Needed after the move, because the switch titles and the hiding of a closed day's times
    // depend on the layout.
    apply();
}

// Builds a new set of rows for the current width, moves the names, switches and fields into it and
// then drops the old set. The captions are not moved but made anew each time, as children of the
// rows, so they go with them.
void HoursScreen::_layWeek() {
    const Strings& strings = Strings::of(this);
    const SettingsTexts& t = strings.settings();
    // The fields move into the new rows before the old rows go, so nothing typed is lost.
    QPointer<QWidget> old = _weekRows;
    // A field moved between parents loses the focus; it gets it back once moved.
    QPointer<QWidget> focused = QApplication::focusWidget();
    // Only a focus inside the old rows is put back later; one elsewhere on the page isn't lost by
    // the move. On the first run there are no old rows, so nothing is remembered.
    if (focused && (!old || !old->isAncestorOf(focused)))
        focused = nullptr;
    auto* rows = new QWidget(_weekBox);
    rows->setObjectName(_wide ? u"hoursWide"_s : u"hoursNarrow"_s);
    // A caption re-words itself: the week's fields and the focus stay over a change of language.
    const auto caption = [&](std::function<QString(const SettingsTexts&)> textOf) {
        QLabel* label = tabroMakeLabel(rows, textOf(t), false);
        inkLabel(label, 13, 500, LabelInk::muted);
        retextOnLanguage(label,
                         [this, label, textOf] { label->setText(textOf(Strings::of(this).settings())); });
        return label;
    };
    const auto fieldCaption = [&](int f) {
        // The field's name is captured by value, since the caption asks for its text again at a
        // change of language, when f no longer exists.
        return caption([field = kHourFields[f]](const SettingsTexts& now) { return now.timeLabel(field); });
    };
    if (_wide) {
        auto* grid = new QGridLayout(rows);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(8);
        grid->addWidget(caption([](const SettingsTexts& now) { return now.day(); }), 0, 0);
        grid->addWidget(caption([](const SettingsTexts& now) { return now.works(); }), 0, 1);
        for (int f = 0; f < 4; ++f)
            grid->addWidget(fieldCaption(f), 0, 2 + f);
        // Row 0 holds the captions, so day d goes into row d + 1. Its times start at column 2,
        // after the name and the switch.
        for (int d = 0; d < 7; ++d) {
            grid->addWidget(_names[size_t(d)], d + 1, 0);
            grid->addWidget(_switches[size_t(d)], d + 1, 1);
            for (int f = 0; f < 4; ++f) {
                _fields[size_t(d)][size_t(f)]->show();
                grid->addWidget(_fields[size_t(d)][size_t(f)], d + 1, 2 + f);
            }
        }
        grid->setColumnStretch(0, 2);
        for (int f = 0; f < 4; ++f)
            grid->setColumnStretch(2 + f, 1);
    } else {
        auto* column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        for (int d = 0; d < 7; ++d) {
            auto* head = new QHBoxLayout;
            head->addWidget(_names[size_t(d)], 1);
            head->addWidget(_switches[size_t(d)]);
            column->addLayout(head);
            auto* times = new QWidget(rows);
            // _refreshDay() finds the box by this name to hide the times of a day off, so both
            // places must build the name alike.
            times->setObjectName(u"hoursTimes-"_s + QString::number(d + 1));
            auto* grid = new QGridLayout(times);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setHorizontalSpacing(12);
            grid->setVerticalSpacing(4);
            for (int f = 0; f < 4; ++f) {
                // Each caption sits right above its field, in pairs: f = 0 and 1 take rows 0 and
                // 1, f = 2 and 3 take rows 2 and 3. For f = 3 the place is 2, so its caption is in
                // row 2 and its field in row 3, column 1.
                const int place = (f / 2) * 2;
                grid->addWidget(fieldCaption(f), place, f % 2);
                grid->addWidget(_fields[size_t(d)][size_t(f)], place + 1, f % 2);
            }
            column->addWidget(times);
        }
    }
    _weekBox->layout()->addWidget(rows);
    _weekRows = rows;
    if (old) {
        // Losing its parent takes the old set out of the box at once, while the deletion waits for
        // the event loop. By now it holds no field or switch any more, so none is deleted with it.
        old->setParent(nullptr);
        old->deleteLater();
    }
    // The layout shows the moved widgets once idle; the focus follows after that.
    if (focused)
        QTimer::singleShot(0, focused, [focused] {
            // Asked again when the timer fires: the field may have been deleted since, or hidden
            // with the times of a day off.
            if (focused && focused->isVisible())
                focused->setFocus();
        });
    if (_saveButton) {
        // Narrow, the save takes the whole width.
        auto* weekColumn = static_cast<QVBoxLayout*>(_saveButton->parentWidget()->layout());
        // An empty alignment lets the button fill the width of its cell; with AlignLeft it would
        // keep its own width even when fullWidth is set.
        weekColumn->setAlignment(_saveButton, _wide ? Qt::AlignLeft : Qt::Alignment());
        // Starts from the button's present params and changes one of them, so the action set by
        // apply() isn't lost.
        TabroButtonParams params = _saveButton->params();
        params.fullWidth = !_wide;
        _saveButton->setParams(params);
    }
}

void HoursScreen::_setOpen(int weekday, bool on) {
    // The days of a running save are already taken, so a flip now would show something that wasn't
    // sent.
    if (busy())
        return;
    _open[size_t(weekday - 1)] = on;
    _refreshDay(weekday);
}

// Brings one day's switch and fields in line with _open, busy() and the layout. It changes no text
// in the fields, so it can run at any time without touching what was typed.
void HoursScreen::_refreshDay(int weekday) {
    const SettingsTexts& t = Strings::of(this).settings();
    const size_t d = size_t(weekday - 1);
    const bool on = _open[d];
    const bool held = busy();
    const QString state = on ? t.works() : t.dayOff();
    // In the wide layout a column caption stands over the switches, so the title stays empty; in
    // the narrow one the title says whether the day is worked. During a save the handler is left
    // out.
    _switches[d]->setParams({.title = _wide ? QString() : state,
                             .value = on,
                             .onChanged = held ? std::function<void(bool)>()
                                               : std::function<void(bool)>([this, weekday](bool value) {
                                                     _setOpen(weekday, value);
                                                 })});
    // Carries the day and its state in both layouts, as the visible title never names the day.
    _switches[d]->setAccessibleName(_names[d]->text() + u", "_s + state);
    for (int f = 0; f < 4; ++f) {
        QLineEdit* field = _fields[d][size_t(f)];
        // A day off only locks its fields. Their text stays, so switching the day on again brings
        // the times back.
        field->setEnabled(on && !held);
        field->setPlaceholderText(on ? (f < 2 ? u"12:00"_s : t.closingHint()) : QString());
        field->setAccessibleName(_names[d]->text() + u", "_s + t.timeLabel(kHourFields[f]));
    }
    // Narrow, the times of a day off are hidden to shorten the page; wide, they stay in place to
    // keep the grid even.
    if (_weekRows && !_wide)
        if (auto* times = _weekRows->findChild<QWidget*>(u"hoursTimes-"_s + QString::number(weekday)))
            times->setVisible(on);
}

// The texts are bound; the days' switches and fields are worded from their state.
void HoursScreen::retranslate() {
    apply();
}

namespace {
// Turns the days into rows, in the order of the record. The subtitle joins hours, note and level
// with a full stop between them.
std::vector<CalendarRow> specialDayRows(const QList<HoursSpecialDay>& days, const Strings& strings) {
    const SettingsTexts& t = strings.settings();
    std::vector<CalendarRow> rows;
    for (const HoursSpecialDay& day : days) {
        const QString& kind = day.mark.kind;
        QStringList parts{hoursText(day.mark, strings), day.mark.note, t.hoursLevel(day.mark.level)};
        // Empty parts are taken out before the join; otherwise a day without a note would show two
        // separators in a row.
        parts.removeAll(QString());
        const QString& date = day.date;
        rows.push_back({.key = u"special-"_s + date,
                        .title = dayTitle(date, strings),
                        .chip = t.dayKind(kind),
                        .chipTone = specialTone(kind),
                        .subtitle = parts.join(u". "_s)});
    }
    return rows;
}
} // namespace

// The days' rows are made when the days come or go, and filled with each record; their words
// are bound.
void HoursScreen::_fillSpecialDays() {
    // Kept as a member because the binding below reads it again whenever the language changes.
    _specialDays = _record ? _record->specialDays : QList<HoursSpecialDay>();
    // Null when the shown widget is the line for no special days, and also before the first fill.
    auto* list = qobject_cast<CalendarRows*>(_specialRows.data());
    // True when the widget in place still suits the days: a list with three days is filled again,
    // the empty line with no days is left alone. A list with no days, or the empty line with
    // three, falls through and is replaced.
    if (_specialRows && bool(list) != _specialDays.isEmpty()) {
        if (list)
            list->setRows(specialDayRows(_specialDays, Strings::of(this)));
        return;
    }
    BoundTexts& texts = boundTexts(this);
    if (_specialRows)
        tabroDropLater(_specialRows);
    if (_specialDays.isEmpty()) {
        _specialRows = texts.text(mutedLine(nullptr, u"noSpecialDays"_s, 14), &SettingsTexts::noSpecialDays);
    } else {
        list = new CalendarRows({});
        list->setObjectName(u"specialDayRows"_s);
        // Reads _specialDays each time it runs instead of a captured copy, so a change of language
        // rewords the latest days even after the list was filled again in place.
        texts.bind(list, [this, list](const Strings& strings) { list->setRows(specialDayRows(_specialDays, strings)); });
        _specialRows = list;
    }
    _specialColumn->addWidget(_specialRows);
}

// Derives all actions and states from busy() and the record, so it can be called after any change
// and as often as needed. An empty function takes a button's action away.
void HoursScreen::apply() {
    if (!_hasBranch || !_page)
        return;
    const bool held = busy();
    const bool configured = _record && _record->configured;
    _likeMondayButton->setAction(held ? std::function<void()>()
                                      : std::function<void()>([this] { _likeMonday(); }));
    // Copying needs hours that were set. _copy() sends only branch ids and the choice about
    // special days, so unsaved text in the fields isn't part of a copy.
    if (_copyButton)
        _copyButton->setAction(held || !configured ? std::function<void()>()
                                                   : std::function<void()>([this] { _copy(); }));
    _saveButton->setAction(held ? std::function<void()>() : std::function<void()>([this] { _saveWeek(); }));
    const PageScope* scope = PageScope::maybeOf(this);
    _calendarButton->setVisible(scope && scope->data().open);
    for (int d = 1; d <= 7; ++d)
        _refreshDay(d);
}

// Returns either the whole week or the text of the first problem, going day by day and field by
// field. An open Monday with "9" as its opening time gives hoursBadTime(), since "9" is no full
// time; with an empty one it gives hoursMissing().
std::variant<QList<HoursWeekday>, QString> HoursScreen::_week() const {
    const Strings& strings = Strings::of(this);
    const SettingsTexts& t = strings.settings();
    QList<HoursWeekday> week;
    for (int d = 1; d <= 7; ++d) {
        HoursWeekday entry{.weekday = d};
        // A day off goes into the week with empty times, whatever its locked fields still hold.
        if (_open[size_t(d - 1)]) {
            const QString name = strings.common().weekdayLong(d);
            // In the order of kHourFields.
            QString* times[] = {&entry.hours.opensAt, &entry.hours.closesAt, &entry.hours.lastPickupAt,
                                &entry.hours.lastDeliveryAt};
            for (int f = 0; f < 4; ++f) {
                const QString time = typedTime(_fields[size_t(d - 1)][size_t(f)]->text());
                if (!time.isEmpty() && !validTime(time))
                    return t.hoursBadTime(name, t.timeLabel(kHourFields[f]));
                // Only opening and closing times are required; the two last times may stay empty.
                if (time.isEmpty() && f < 2)
                    return t.hoursMissing(name, kHourFields[f]);
                *times[f] = time;
            }
        }
        week.append(entry);
    }
    return week;
}

// Copies Monday's switch and its four texts over the other six days, replacing what they held. The
// texts are taken as typed, unchecked, and nothing is sent until the week is saved.
void HoursScreen::_likeMonday() {
    if (busy() || !_page)
        return;
    for (int d = 1; d < 7; ++d) {
        _open[size_t(d)] = _open[0];
        for (int f = 0; f < 4; ++f)
            _fields[size_t(d)][size_t(f)]->setText(_fields[0][size_t(f)]->text());
    }
    // _open was changed directly, so the switches and fields have to follow it here.
    apply();
}

// Checks the week before any call is made, so a bad time shows its problem and sends nothing.
void HoursScreen::_saveWeek() {
    if (!controller().currentBranch() || busy())
        return;
    const std::variant<QList<HoursWeekday>, QString> week = _week();
    if (const QString* problem = std::get_if<QString>(&week)) {
        showError(this, std::make_exception_ptr(UserTextException(*problem)));
        return;
    }
    const QList<HoursWeekday> days = std::get<QList<HoursWeekday>>(week);
    // The days are captured as a copy, so the request holds the week as it was at the click.
    calls().run(kSave, [this, days](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = c->currentBranch()->id;
        auto saveCall = guard(this, [c, id, days] { return GuestCareApi(*c).saveWeekHours(id, days); });
        const std::optional<BranchHours> saved = co_await ticket.step(saveCall);
        // Free before the fields are filled again, so they are filled enabled.
        (void)ticket.finish();
        // After a failed save the typed times stay, and apply() frees the form for another try.
        if (!saved) {
            apply();
            co_return;
        }
        // The fields are filled from the answer, not from what was typed.
        _apply(*saved);
        showInfo(this, Strings::of(this).settings().hoursSaved());
    });
}

void HoursScreen::_copy() {
    const std::optional<Branch>& current = controller().currentBranch();
    if (!current)
        return;
    QList<std::pair<QString, QString>> offered;
    for (const Branch& branch : controller().branches())
        if (branch.id != current->id)
            offered.append({branch.id, branch.name});
    // Copied out because current refers to the controller's own state, which can change while the
    // dialog is open. The hours are then still taken from the branch the user started from.
    const QString id = current->id;
    const QString name = current->name;
    calls().run(kCopy, [this, offered, id, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = CopyDialog::open(this, offered, name);
        const std::optional<CopyDialog::Result> chosen = co_await ticket.step(dialogCall);
        // Nothing was confirmed, so no copy is made and no message shown.
        if (!chosen)
            co_return;
        BusinessController* c = &controller();
        auto copyCall = guard(this, [c, id, chosen] {
            return GuestCareApi(*c).copyHours(id, chosen->restaurantIds, chosen->specialDays);
        });
        const std::optional<QStringList> copied = co_await ticket.step(copyCall);
        if (!copied)
            co_return;
        // The number comes from the answer, not from the count of ticked branches.
        showInfo(this, Strings::of(this).settings().hoursCopied(int(copied->size())));
    });
}

#include "moc_hours_screen.cpp"
