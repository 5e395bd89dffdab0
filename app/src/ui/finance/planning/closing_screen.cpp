/*
 * Draws and runs the page for closing accounting periods: a month's blocking checks, steps and
 * table, the switches for the close periods and, when weeks are switched on, the same for a week.
 * State is held in optionals, where an unset one means not loaded yet and is drawn as a spinner.
 * The loads replace these members and call _redraw, which rebuilds the body from them. A step on a
 * month or week is sent first and followed by a fresh read, so the status shown comes from the
 * server's answer. The week part depends on the units from _load, so it is read after them.
 */
#include "ui/finance/planning/closing_screen.h"

#include "api/api_exception.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/detail_sheet.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/plain_table.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/finance_screen.h"
#include "ui/finance/planning/budget_screen.h"
#include "ui/finance/planning/planning_page_frame.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Keys for the page's flows in calls(). The nested flows need keys of their own: _act awaits
// _load, _load and _weekStep await _loadWeeks, and each of these runs under a different key from
// its caller.
const QString kLoad = u"load"_s;
const QString kWeeks = u"weeks"_s;
const QString kWeekStep = u"weekStep"_s;
const QString kAct = u"act"_s;
const QString kUnits = u"units"_s;

// A missing answer reads as OPEN, which gives _monthStatusText a status to name before the first
// load has come back.
QString statusOf(const std::optional<PeriodChecks>& answer) {
    return answer ? answer->status : u"OPEN"_s;
}

// A missing answer gives the same empty list as an answer without checks, so a caller that must
// tell the two apart has to test the optional itself.
QList<PeriodCheck> checksOf(const std::optional<PeriodChecks>& answer) {
    return answer ? answer->checks : QList<PeriodCheck>();
}

// A time the server wrote, as dd.mm.yyyy; "" for none.
QString dayText(const std::optional<QString>& at) {
    return at ? dmy(QVariant(*at)) : QString();
}

// A code the map does not hold gives an empty text, so an unknown status leaves its cell blank and
// does not show the raw code.
QString label(const TextMap& map, const QString& code) {
    return map.value(code).value_or(QString());
}

QWidget* spinner(const QString& key) {
    auto* spin = new TabroSpinner(28);
    spin->setObjectName(key);
    return spin;
}

// The pixmap is painted inside the theme callback from the theme handed to it. The ink is moved
// into that callback because it has to outlive this call.
QLabel* iconLabel(const TabroIcon& glyph, ThemeInk ink) {
    auto* icon = new QLabel;
    followTheme(icon, [icon, glyph, ink = std::move(ink)](const TabroTheme& th) {
        icon->setPixmap(glyph.toIcon(ink(th)).pixmap(20, 20));
    });
    icon->setFixedSize(20, 20);
    return icon;
}

// A check: its texts beside a rule icon with the button at the end from a medium page; on a
// narrow one, the texts above the button.
class CheckRow : public QWidget {
public:
    // The first arrange puts the parts into the layout and so makes them children of the row. The
    // button may be null, for a check that has no place to go to.
    CheckRow(QLabel* icon, QWidget* texts, QWidget* button) : _icon(icon), _texts(texts), _button(button) {
        _layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        _layout->setContentsMargins(0, 4, 0, 4);
        arrange(true);
    }
    bool wide() const { return _wide; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The parts are laid out again only when the width crosses the narrow limit; a resize
        // within the same class leaves them alone, so arranging does not repeat on each pixel of a
        // drag.
        const bool wide = AppScreen::widthClassFor(this) != WidthClass::narrow;
        if (wide != _wide)
            arrange(wide);
    }

private:
    void arrange(bool wide) {
        _wide = wide;
        // takeAt hands over the layout item, not the widget in it. Deleting the item frees the
        // slot while the icon, texts and button stay children of the row, ready to be added again
        // below.
        while (_layout->count() > 0)
            delete _layout->takeAt(0);
        // On a narrow row the icon is not added to the layout but is still a child, so it must be
        // hidden or it would be painted over the texts.
        _icon->setVisible(wide);
        if (wide) {
            _layout->setDirection(QBoxLayout::LeftToRight);
            _layout->setSpacing(12);
            _layout->addWidget(_icon, 0, Qt::AlignTop);
            _layout->addWidget(_texts, 1);
            if (_button)
                _layout->addWidget(_button, 0, Qt::AlignVCenter);
        } else {
            _layout->setDirection(QBoxLayout::TopToBottom);
            _layout->setSpacing(8);
            _layout->addWidget(_texts);
            if (_button)
                _layout->addWidget(_button, 0, Qt::AlignLeft);
        }
    }
    QBoxLayout* _layout;
    QLabel* _icon;
    QWidget* _texts;
    QWidget* _button;
    bool _wide = true;
};

// Periods newest first, as the tables read: the server's order is not the calendar's. A period
// whose text is no date keeps its place after the dated ones.
template <typename Row>
QList<Row> newestFirst(QList<Row> rows, QString Row::*period, const QString& format) {
    // Two undated rows compare as equal, and the stable sort then leaves them in the order
    // received. With the format yyyy-MM, the list 2025-02, abc, 2025-03 becomes 2025-03, 2025-02,
    // abc. Testing validity first keeps the comparison consistent, which the sort requires.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const QDate x = QDate::fromString(a.*period, format);
        const QDate y = QDate::fromString(b.*period, format);
        if (x.isValid() != y.isValid())
            return x.isValid();
        return x.isValid() && x > y;
    });
    return rows;
}

// What one successful month load brings. The fields are plain values, not optionals, because
// loadClosing either returns the three together or throws.
struct ClosingAnswers {
    QList<FinancialPeriodRow> months;
    PeriodChecks checks;
    QList<ClosePeriodUnit> units;
};

// The month part's three reads, one after the other, so that one failure fails the load.
QCoro::Task<ClosingAnswers> loadClosing(BusinessController* c, QString month) {
    const FinanceApi api(*c);
    auto monthsCall = api.financialPeriods();
    const QList<FinancialPeriodRow> months = co_await std::move(monthsCall);
    auto checksCall = api.periodChecks(month);
    const PeriodChecks checks = co_await std::move(checksCall);
    auto unitsCall = api.closePeriods();
    const QList<ClosePeriodUnit> units = co_await std::move(unitsCall);
    co_return ClosingAnswers{.months = months, .checks = checks, .units = units};
}

// Unlike the month's answers, the two reads here fail separately: either optional may be empty
// while the other is filled, and failure then holds the first exception.
struct WeekAnswers {
    std::optional<QList<FinancialWeekRow>> rows;
    std::optional<PeriodChecks> checks;
    std::exception_ptr failure;
};

// Runs one read; none on failure, the first failure kept.
template <typename Make>
auto readQuietly(Make make, std::exception_ptr& failure)
    -> QCoro::Task<std::optional<typename std::invoke_result_t<Make&>::value_type>> {
    try {
        auto call = make();
        co_return co_await std::move(call);
    } catch (...) {
        // Keeps the earlier exception when both reads fail: if the rows and then the checks throw,
        // the page words the error of the rows.
        if (!failure)
            failure = std::current_exception();
    }
    co_return std::nullopt;
}

// The second read runs even when the first has failed, so the checks can still be shown without
// fresh rows. Each read is awaited before out is returned, which keeps the reference to
// out.failure valid.
QCoro::Task<WeekAnswers> loadWeekAnswers(BusinessController* c, QString week) {
    WeekAnswers out;
    auto rowsCall = readQuietly([c] { return FinanceApi(*c).financialWeeks(); }, out.failure);
    out.rows = co_await std::move(rowsCall);
    auto checksCall = readQuietly([c, week] { return FinanceApi(*c).weekChecks(week); }, out.failure);
    out.checks = co_await std::move(checksCall);
    co_return out;
}

// A plain table whose headings and empty text follow the language; its cells word themselves.
QWidget* wordedTable(QWidget* owner, const QList<QList<QWidget*>>& rows, const QString& key,
                     std::function<std::pair<QStringList, QString>(const FinanceTexts&)> words) {
    const auto [headings, empty] = words(Strings::of(owner).finance());
    auto* table = new PlainTable({.headings = headings, .rows = rows, .empty = empty, .key = key});
    retextOnLanguage(table, [owner, table, words] {
        const auto [again, none] = words(Strings::of(owner).finance());
        table->setWords(again, none);
    });
    return table;
}

} // namespace

// Draws the page at once with spinners, as nothing is loaded, and then starts the first load from
// the event loop. The timer is bound to the page, so it does not fire if the page is destroyed
// before that.
ClosingScreen::ClosingScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"closingScreen"_s);
    const QDate today = financeNow().date();
    _month = ym(firstOfPreviousMonths(today, 1).date());
    // Index 1 is the week before the current one: on 2025-03-06 the list begins 2025-03-03,
    // 2025-02-24, and the second is taken.
    _week = _weekCodes(today).value(1);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(pagePadding(this));
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"closing"_s); });
    _redraw();
    // Once the page stands in its window, so that a failure of the first load shows in its place.
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"closing"_s); });
}

// Twelve months with the current one first: for a day in March 2025 the list runs from that month
// back to April 2024.
QStringList ClosingScreen::_months(const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    QStringList out;
    for (int i = 0; i < 12; ++i)
        out << ym(first.addMonths(-i));
    return out;
}

// Qt counts Monday as day 1 and Sunday as day 7, so going back dayOfWeek minus 1 days lands on the
// week's Monday. Thursday 2025-03-06 is day 4, goes back 3 days and gives 2025-03-03. Month and
// day are padded to two digits, because _weekLabel parses the code as yyyy-MM-dd.
QString ClosingScreen::_monday(const QDate& date) {
    const QDate monday = date.addDays(-(date.dayOfWeek() - 1));
    return QString::number(monday.year()) + u'-' +
           QStringLiteral("%1").arg(monday.month(), 2, 10, QChar(u'0')) + u'-' +
           QStringLiteral("%1").arg(monday.day(), 2, 10, QChar(u'0'));
}

// Steps of seven days keep the weekday, so the twelve codes are twelve different Mondays, newest
// first.
QStringList ClosingScreen::_weekCodes(const QDate& today) {
    QStringList out;
    for (int i = 0; i < 12; ++i)
        out << _monday(today.addDays(-7 * i));
    return out;
}

// The code is the Monday, and the label spans it and the six days after: 2025-03-03 covers the 3rd
// to the 9th of March. A code that is no date is shown as it stands.
QString ClosingScreen::_weekLabel(const QString& code, const FinanceTexts& texts, const TabroStrings&) {
    const QDate monday = QDate::fromString(code, u"yyyy-MM-dd"_s);
    if (!monday.isValid())
        return code;
    return texts.weekText(texts.periodText(monday, monday.addDays(6)));
}

// False until the units are loaded, so the week block is neither drawn nor read before the server
// has said that weeks are closed separately.
bool ClosingScreen::_weekOn() const {
    if (!_units)
        return false;
    for (const ClosePeriodUnit& unit : *_units)
        if (unit.unit == u"WEEK"_s && unit.enabled)
            return true;
    return false;
}

// The failure as the page would word it. _loadWeeks compares these texts and not the exception
// pointers, since the same error caught twice gives two different pointers.
QString ClosingScreen::_weekErrorText() const {
    return _weekFailure ? errorMessage(_weekFailure, Strings::of(this)) : QString();
}

// One right governs the month's buttons, the week's buttons and the switches of the units. Without
// it the statuses, checks and tables are still drawn.
bool ClosingScreen::_closes() const {
    return RightsTable::allowsAction(controller(), u"period/close"_s);
}

// Reads the month part and, when weeks are on, the week part after it. If the guarded read gives
// no answer, the method stops and the records already on the page stay as they were.
QCoro::Task<void> ClosingScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Copied before the first suspension, because _month can be changed by the picker while
        // the request is on its way.
        const QString month = _month;
        auto loadCall = guard(this, [c, month] { return loadClosing(c, month); });
        const std::optional<ClosingAnswers> answers = co_await ticket.step(loadCall);
        if (!answers)
            co_return;
        // Sorted before the comparison below, as _monthRows holds a sorted list; the rows in the
        // server's own order could differ from it although nothing has changed.
        const QList<FinancialPeriodRow> months = newestFirst(answers->months, &FinancialPeriodRow::month, u"yyyy-MM"_s);
        // The same records again (a re-read in a new language): the page stands as drawn and
        // words itself.
        const bool same = _monthRows == months && _monthChecks == answers->checks && _units == answers->units;
        _monthRows = months;
        _monthChecks = answers->checks;
        _units = answers->units;
        if (!same)
            _redraw();
        // Sent before the weeks are read, and also when nothing was redrawn. A listener that needs
        // the week's records has to wait for weeksLoaded.
        Q_EMIT loaded();
        if (_weekOn()) {
            auto weeksCall = _loadWeeks();
            co_await ticket.step(weeksCall);
        }
    });
}

// Reads the rows and the checks of the chosen week, merges them into the page's state and redraws
// when something visible has changed. Failures do not leave this method as exceptions from the
// reads; they are kept in _weekFailure for the week block to word.
QCoro::Task<void> ClosingScreen::_loadWeeks() {
    return calls().runAwaited(kWeeks, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto answersCall = loadWeekAnswers(&controller(), _week);
        const WeekAnswers answers = co_await ticket.step(answersCall);
        const auto rowsBefore = _weekRows;
        const auto checksBefore = _weekChecks;
        const QString errorBefore = _weekErrorText();
        // Rows that could not be read leave the earlier ones in place. If there were none, an
        // empty list is set, so that the block draws its table with the empty text.
        if (answers.rows)
            _weekRows = newestFirst(*answers.rows, &FinancialWeekRow::week, u"yyyy-MM-dd"_s);
        else if (!_weekRows)
            _weekRows = QList<FinancialWeekRow>();
        // The checks are replaced even by nothing, unlike the rows: they belong to one week and
        // carry its status, so old ones must not stay beside a failed read.
        _weekChecks = answers.checks;
        if (answers.failure)
            _weekFailure = answers.failure;
        if (_weekRows != rowsBefore || _weekChecks != checksBefore || _weekErrorText() != errorBefore)
            _redraw();
        Q_EMIT weeksLoaded();
    });
}

// Picking the month already chosen does nothing, which saves a redraw and a load. Otherwise the
// page is drawn with the new month's name first and then read.
void ClosingScreen::_setMonth(const QString& month) {
    if (month == _month)
        return;
    _month = month;
    _redraw();
    spawn(_load(), u"closing"_s);
}

// The checks and the error belong to the week left behind, so both are cleared; with neither set,
// _weekBlock shows its spinner. The rows list the weeks in general and stay on the page during the
// read.
void ClosingScreen::_setWeek(const QString& week) {
    if (week == _week)
        return;
    _week = week;
    _weekChecks.reset();
    _weekFailure = nullptr;
    _redraw();
    spawn(_loadWeeks(), u"closing weeks"_s);
}

// Runs one step on the chosen month: a reason for a reopening, the request, a notice, then a full
// reload that brings the new status and buttons.
void ClosingScreen::_act(MonthStep step) {
    calls().run(kAct, [this, step](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        std::optional<QString> reason;
        if (step == MonthStep::reopen) {
            auto reasonCall = askReason(this, ReasonAsk{.title = t.reopenMonthTitle(), .hint = t.reason()});
            reason = co_await ticket.step(reasonCall);
            // Without a reason the flow ends here, before anything has been sent.
            if (!reason)
                co_return;
        }
        BusinessController* c = &controller();
        // Read after the question of the reason, so the request carries the month chosen when the
        // step is sent.
        const QString month = _month;
        auto stepCall = guard(this, [c, month, step, reason]() -> QCoro::Task<void> {
            const FinanceApi api(*c);
            if (step == MonthStep::startClosing)
                return api.startClosing(month);
            if (step == MonthStep::close)
                return api.closePeriod(month);
            return api.reopenPeriod(month, reason.value_or(QString()));
        });
        const bool done = co_await ticket.step(stepCall);
        // A step that failed under the guard gives false: no success notice and no reload follow.
        if (!done)
            co_return;
        if (step == MonthStep::startClosing)
            showInfo(this, t.closingStarted());
        else if (step == MonthStep::close)
            showInfo(this, t.monthClosed());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// The week's counterpart of _act, with the steps named start-closing, close and reopen. It catches
// errors itself instead of using the guard, because they are shown inside the week block and
// because a step already recorded on the server needs a different ending.
void ClosingScreen::_weekStep(const QString& step) {
    calls().run(kWeekStep, [this, step](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        std::optional<QString> reason;
        if (step == u"reopen"_s) {
            auto reasonCall = askReason(this, ReasonAsk{.title = t.reopenWeekTitle(), .hint = t.reason()});
            reason = co_await ticket.step(reasonCall);
            if (!reason)
                co_return;
        }
        // Reopening has no success text, so the optional stays empty for it and no notice is
        // shown.
        const std::optional<QString> message = step == u"start-closing"_s ? std::optional(t.closingStarted())
                                               : step == u"close"_s       ? std::optional(t.weekClosed())
                                                                          : std::nullopt;
        // Set before the redraw, which takes the actions off the step buttons and disables the
        // week picker while the request runs.
        _weekStepping = true;
        _weekFailure = nullptr;
        _redraw();
        std::exception_ptr stepError;
        std::exception_ptr failure;
        try {
            auto sendCall = FinanceApi(controller()).weekStep(_week, step, reason);
            co_await ticket.step(sendCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        bool recorded = false;
        const std::optional<OperationRecorded> done =
            failure ? page_frame_detail::recordedOf(failure) : std::nullopt;
        if (done) {
            // The step is on the server already: the weeks as the server has them, then its notice
            // with the action that frees the name; no success message may cover that notice.
            recorded = true;
            // A guarded pointer, as the page may be gone by the time the frame asks for the weeks;
            // in that case a finished task is returned instead.
            QPointer<ClosingScreen> page(this);
            auto recordedCall = page_frame_detail::afterRecorded(
                QPointer<QWidget>(this), *done,
                [page]() -> QCoro::Task<void> { return page ? page->_loadWeeks() : doneTask(); });
            co_await ticket.step(recordedCall);
        } else if (failure) {
            stepError = failure;
        }
        if (!recorded) {
            if (!stepError && message)
                showInfo(this, *message);
            // The weeks are read again after a failed step too, so the block shows the status the
            // server now has next to the error.
            auto weeksCall = _loadWeeks();
            co_await ticket.step(weeksCall);
        }
        _weekStepping = false;
        // Put in place after the read, so that the step's own error wins over one from _loadWeeks
        // and is what the user sees.
        if (stepError)
            _weekFailure = stepError;
        // Needed even if the read has just redrawn the block: that drawing was made while
        // _weekStepping was still true, with the buttons and the picker disabled.
        _redraw();
        Q_EMIT weekStepDone();
    });
}

// The request carries a list of unit codes worked out from the loaded units and the switch just
// moved, not the single change. The units in the answer then replace the page's own.
void ClosingScreen::_setClosePeriod(const QString& unit, bool on) {
    const QStringList codes = closePeriodCodes(_units.value_or(QList<ClosePeriodUnit>()), unit, on);
    calls().run(kUnits, [this, codes](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto setCall = guard(this, [c, codes] { return FinanceApi(*c).setClosePeriods(codes); });
        const std::optional<QList<ClosePeriodUnit>> units = co_await ticket.step(setCall);
        if (!units) {
            // The switch shows the unit as it still is.
            _redraw();
            co_return;
        }
        _units = *units;
        _redraw();
        // When this change has switched weeks on, the redraw has just added the week block, and
        // its records still have to be read.
        if (_weekOn()) {
            auto weeksCall = _loadWeeks();
            co_await ticket.step(weeksCall);
        }
    });
}

// Handles the same two codes for which _check makes a button, and the two lists must agree: a code
// added only there would give a button that does nothing. Payroll is opened through the page
// scope, and nothing happens where there is none or it has no open function.
void ClosingScreen::_place(const QString& code) {
    if (code == u"EXPENSES_PENDING"_s) {
        FinanceScreen::open(this, u"transactions"_s);
    } else if (code == u"PAYROLL_NOT_APPROVED"_s) {
        if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
            scope->data().open(u"payroll"_s);
    }
}

// The prefix goes into the object names, so the month's and the week's rows for the same code can
// be told apart: checkGo-EXPENSES_PENDING and weekCheckGo-EXPENSES_PENDING.
QWidget* ClosingScreen::_check(const PeriodCheck& check, const QString& prefix) {
    const QString code = check.code;
    auto* texts = new QWidget;
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(
        themedLabel(check.message, 14, 600, textInk, prefix + u"Message-"_s + code));
    column->addWidget(themedLabel(check.count, 13, 400, mutedInk, prefix + u"Count-"_s + code));
    TabroButton* button = nullptr;
    if (code == u"EXPENSES_PENDING"_s || code == u"PAYROLL_NOT_APPROVED"_s)
        button = boundTexts(this).text(new TabroButton({.action = [this, code] { _place(code); },
                                                        .kind = TabroButtonKind::secondary,
                                                        .compact = true,
                                                        .key = prefix + u"Go-"_s + code}),
                                       &FinanceTexts::fix);
    QLabel* icon = iconLabel(TabroIcon::named(u"rule"), inkOf(LabelInk::attention));
    icon->setObjectName(u"checkIcon"_s);
    auto* row = new CheckRow(icon, texts, button);
    row->setObjectName(prefix + u'-' + code);
    return row;
}

// Must be called with an answer: an unset one has no checks either and would be drawn as nothing
// blocking the close. Both callers test the optional first.
QWidget* ClosingScreen::_checks(const std::optional<PeriodChecks>& answer, const QString& prefix) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const QList<PeriodCheck> checks = checksOf(answer);
    if (checks.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(iconLabel(TabroIcon::named(u"check_circle"), statusInk(TabroStatus::success)));
        row->addWidget(wordedLabel(this, &FinanceTexts::nothingBlocks, 14, 400, textInk, prefix + u"Nothing"_s), 1);
        column->addLayout(row);
    }
    for (const PeriodCheck& check : checks)
        column->addWidget(_check(check, prefix));
    return box;
}

TabroSelectParams ClosingScreen::_monthChoice() {
    const TabroStrings& kit = Strings::of(this).common();
    const QStringList months = _months(financeNow().date());
    std::vector<std::pair<QVariant, QString>> options;
    for (const QString& m : months)
        options.push_back({m, budgetMonth(m, kit)});
    // The select needs a value that is among its options, so the newest month stands in when
    // _month is not one of the twelve.
    return {.value = QVariant(months.contains(_month) ? _month : months.first()),
            .options = options,
            .onChanged = [this](const QVariant& value) { _setMonth(value.toString()); }};
}

QString ClosingScreen::_monthStatusText() {
    const Strings& strings = Strings::of(this);
    return strings.finance().monthStatus(budgetMonth(_month, strings.common()),
                                         label(strings.finance().periodStatuses(), statusOf(_monthChecks)));
}

QWidget* ClosingScreen::_monthRow() {
    // The row outlives a redraw of the body around it: its month choice keeps the focus.
    if (_monthBox) {
        // The kept widgets still show the state of the last drawing, so the chosen month and its
        // status are written into them again.
        _monthPicker->setParams(_monthChoice());
        _monthStatus->setText(_monthStatusText());
        return _monthBox;
    }
    const FinanceTexts& t = Strings::of(this).finance();
    auto* picker = new TabroSelect(_monthChoice());
    picker->setObjectName(u"monthPicker"_s);
    picker->setMinimumWidth(200);
    picker->setMaximumWidth(280);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(picker);
    QLabel* status = themedLabel(_monthStatusText(), 15, 600, textInk, u"monthStatus"_s);
    row->addWidget(status, 1);
    auto* refresh = new TabroRoundButton(TabroIcon::named(u"refresh").toIcon(),
                                         t.refresh(), [this] { spawn(_load(), u"closing"_s); });
    refresh->setObjectName(u"refresh"_s);
    row->addWidget(refresh);
    // The captured widgets are parts of the box, so the callback that rewords them is tied to the
    // box.
    retextOnLanguage(box, [this, picker, status, refresh] {
        picker->setParams(_monthChoice());
        status->setText(_monthStatusText());
        refresh->setToolTip(Strings::of(this).finance().refresh());
    });
    // The three pointers are set together; the test at the top looks at _monthBox alone and relies
    // on the other two being set with it.
    _monthBox = box;
    _monthPicker = picker;
    _monthStatus = status;
    return box;
}

// The status picks the buttons: OPEN offers the start of closing, CLOSING the close and the
// reopening, CLOSED a note without a button. Another status gives an empty row. _redraw adds the
// row only for a user with the closing right.
QWidget* ClosingScreen::_monthButtons() {
    BoundTexts& texts = boundTexts(this);
    const QString status = statusOf(_monthChecks);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    if (status == u"OPEN"_s) {
        row->addWidget(texts.text(new TabroButton({.action = [this] { _act(MonthStep::startClosing); },
                                                   .kind = TabroButtonKind::secondary,
                                                   .key = u"startClosing"_s}),
                                  &FinanceTexts::startClosing));
    } else if (status == u"CLOSING"_s) {
        // The action stays empty while a check remains, and a button without an action cannot be
        // pressed. With two checks left, the month can be reopened but not closed.
        std::function<void()> close;
        if (checksOf(_monthChecks).isEmpty())
            close = [this] { _act(MonthStep::close); };
        row->addWidget(
            texts.text(new TabroButton({.action = close, .key = u"closeMonth"_s}), &FinanceTexts::closeMonth));
        row->addWidget(texts.text(new TabroButton({.action = [this] { _act(MonthStep::reopen); },
                                                   .kind = TabroButtonKind::secondary,
                                                   .key = u"reopenMonth"_s}),
                                  &FinanceTexts::reopenMonth));
    } else if (status == u"CLOSED"_s) {
        row->addWidget(wordedLabel(this, &FinanceTexts::closedNote, 14, 400, mutedInk, u"closedNote"_s), 1);
    }
    row->addStretch(1);
    return box;
}

// Reads _monthRows without a test, so it may be called only once they are loaded; _redraw shows a
// spinner until then. The status is captured by value, because the label words itself again long
// after the loop's row is gone.
QWidget* ClosingScreen::_periodsTable() {
    QList<QList<QWidget*>> rows;
    for (const FinancialPeriodRow& m : *_monthRows)
        rows << QList<QWidget*>{
            themedLabel(m.month, 14, 500, textInk),
            wordedLabel(this, [status = m.status](const Strings& s) { return label(s.finance().periodStatuses(), status); },
                        14, 400, textInk),
            themedLabel(dayText(m.closingStartedAt), 14, 400, textInk),
            themedLabel(dayText(m.closedAt), 14, 400, textInk)};
    return wordedTable(this, rows, u"periodsTable"_s, [](const FinanceTexts& t) {
        return std::pair{QStringList{t.month(), t.status(), t.closingStartedColumn(), t.closedColumn()},
                         t.noClosedMonths()};
    });
}

// Requires loaded units, which _redraw makes sure of. A system unit gets a fixed text in place of
// a switch, as it cannot be turned off here.
QWidget* ClosingScreen::_unitRows() {
    const bool closes = _closes();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (const ClosePeriodUnit& unit : *_units) {
        const QString code = unit.unit;
        // A unit the texts know is named in the language, another as the server names it.
        const auto title = [unit](const Strings& s) -> QString {
            const std::optional<TextPairMap::Texts> known = s.finance().closePeriodUnits().value(unit.unit);
            return known ? known->title : unit.name;
        };
        const auto description = [unit](const Strings& s) -> QString {
            const std::optional<TextPairMap::Texts> known = s.finance().closePeriodUnits().value(unit.unit);
            return known ? known->description : unit.description;
        };
        QWidget* row = nullptr;
        if (unit.system) {
            row = new QWidget;
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 6, 0, 6);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            texts->addWidget(wordedLabel(this, title, 14, 500, textInk, u"unitTitle-"_s + code));
            texts->addWidget(wordedLabel(this, description, 13, 400, mutedInk, u"unitNote-"_s + code));
            line->addLayout(texts, 1);
            line->addWidget(
                wordedLabel(this, &FinanceTexts::closePeriodAlways, 13, 500, mutedInk, u"unitAlways-"_s + code));
        } else {
            // Left empty without the closing right, so the row still shows whether the unit is on
            // but has no handler for a change.
            std::function<void(bool)> changed;
            if (closes)
                changed = [this, code](bool on) { _setClosePeriod(code, on); };
            const auto params = [title, description, value = unit.enabled, changed](const Strings& s) {
                return TabroSwitchRowParams{
                    .title = title(s), .note = description(s), .value = value, .onChanged = changed};
            };
            auto* switchRow = new TabroSwitchRow(params(Strings::of(this)));
            // The switch shows the value it was made with until the page is drawn anew.
            retextOnLanguage(switchRow, [this, switchRow, params] { switchRow->setParams(params(Strings::of(this))); });
            row = switchRow;
        }
        row->setObjectName(u"closePeriod-"_s + code);
        column->addWidget(row);
    }
    return box;
}

// Picker, checks, error and table are drawn independently, each from its own member. A failed read
// of the checks can therefore show an error above a full table, and a failed step its error below
// the checks.
QWidget* ClosingScreen::_weekBlock() {
    auto* box = new QWidget;
    box->setObjectName(u"weekBlock"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(wordedSectionTitle(this, &FinanceTexts::weeksTitle));
    const QStringList weeks = _weekCodes(financeNow().date());
    const auto choice = [this, weeks](const Strings& s) {
        std::vector<std::pair<QVariant, QString>> options;
        for (const QString& w : weeks)
            options.push_back({w, _weekLabel(w, s.finance(), s.common())});
        return TabroSelectParams{.value = QVariant(weeks.contains(_week) ? _week : weeks.first()),
                                 .options = options,
                                 .onChanged = [this](const QVariant& value) { _setWeek(value.toString()); }};
    };
    auto* picker = new TabroSelect(choice(Strings::of(this)));
    retextOnLanguage(picker, [this, picker, choice] { picker->setParams(choice(Strings::of(this))); });
    picker->setObjectName(u"weekPicker"_s);
    picker->setMinimumWidth(240);
    picker->setMaximumWidth(340);
    // _weekStep reads _week again when it reloads after the request, so the week must not be
    // changed in between.
    picker->setEnabled(!_weekStepping);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(picker);
    if (_weekChecks)
        top->addWidget(wordedLabel(
            this, [status = statusOf(_weekChecks)](const Strings& s) { return label(s.finance().weekStatuses(), status); },
            15, 600, textInk, u"weekStatus"_s));
    top->addStretch(1);
    column->addLayout(top);
    // A failure without checks also ends the waiting: the error text further down takes the
    // spinner's place.
    if (!_weekChecks && !_weekFailure)
        column->addWidget(spinner(u"weekLoading"_s), 0, Qt::AlignLeft);
    if (_weekChecks) {
        column->addWidget(_checks(_weekChecks, u"weekCheck"_s));
        if (_closes()) {
            const QString status = statusOf(_weekChecks);
            const bool free = !_weekStepping;
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(8);
            // A step's button, pressable while no step runs.
            const auto stepButton = [this, free](const QString& key, TextOf text, std::function<void()> action,
                                                 TabroButtonKind kind = TabroButtonParams{}.kind) {
                return boundTexts(this).text(
                    new TabroButton({.action = free ? std::move(action) : std::function<void()>(), .kind = kind, .key = key}),
                    std::move(text));
            };
            if (status == u"OPEN"_s) {
                buttons->addWidget(stepButton(u"startClosingWeek"_s, &FinanceTexts::startClosing,
                                              [this] { _weekStep(u"start-closing"_s); }, TabroButtonKind::secondary));
            } else if (status == u"CLOSING"_s) {
                std::function<void()> close;
                // As with the month, the week can be closed only when its list of checks is empty.
                if (checksOf(_weekChecks).isEmpty())
                    close = [this] { _weekStep(u"close"_s); };
                buttons->addWidget(stepButton(u"closeWeek"_s, &FinanceTexts::closeWeek, close));
                buttons->addWidget(stepButton(u"reopenWeek"_s, &FinanceTexts::reopenMonth,
                                              [this] { _weekStep(u"reopen"_s); }, TabroButtonKind::secondary));
            } else if (status == u"CLOSED"_s) {
                buttons->addWidget(
                    wordedLabel(this, &FinanceTexts::weekClosedNote, 14, 400, mutedInk, u"weekClosedNote"_s), 1);
            }
            buttons->addStretch(1);
            column->addLayout(buttons);
        }
    }
    // The lambda keeps the exception itself and not its text, so the error can be worded again in
    // a new language.
    if (_weekFailure)
        column->addWidget(wordedLabel(
            this, [failure = _weekFailure](const Strings& s) { return errorMessage(failure, s); }, 14, 400,
            inkOf(LabelInk::problem), u"weekError"_s));
    if (_weekRows) {
        QList<QList<QWidget*>> rows;
        for (const FinancialWeekRow& w : *_weekRows)
            rows << QList<QWidget*>{
                wordedLabel(this, [week = w.week](const Strings& s) { return _weekLabel(week, s.finance(), s.common()); },
                            14, 500, textInk),
                wordedLabel(this, [status = w.status](const Strings& s) { return label(s.finance().weekStatuses(), status); },
                            14, 400, textInk),
                themedLabel(dayText(w.closingStartedAt), 14, 400, textInk),
                themedLabel(dayText(w.closedAt), 14, 400, textInk)};
        column->addWidget(wordedTable(this, rows, u"weeksTable"_s, [](const FinanceTexts& t) {
            return std::pair{QStringList{t.week(), t.status(), t.closingStartedColumn(), t.closedColumn()},
                             t.noClosedWeeks()};
        }));
    }
    return box;
}

// Builds the whole body anew from the members and swaps it for the old one, keeping focus, scroll
// position and the month row. It reads nothing from the server, so it can be called after each
// change of state.
void ClosingScreen::_redraw() {
    // Created first and so destroyed last, when the new content is already in its place.
    const KeepFocus keep(this);
    _root->setContentsMargins(pagePadding(this));
    int scrolled = 0;
    // The content is the scroll area itself.
    if (auto* before = qobject_cast<QScrollArea*>(_content))
        scrolled = before->verticalScrollBar()->value();
    if (_monthBox)
        parkPart(_monthBox, this);
    dropLater(_content);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(_monthRow());
    column->addWidget(wordedSectionTitle(this, &FinanceTexts::whatBlocksClosing));
    // The spinner is held to the left at its own size, while the real content gets no alignment
    // and fills the width. The periods and the units below follow the same pattern.
    column->addWidget(_monthChecks ? _checks(_monthChecks, u"check"_s) : spinner(u"checksLoading"_s), 0,
                      _monthChecks ? Qt::Alignment() : Qt::AlignLeft);
    if (_closes())
        column->addWidget(_monthButtons());
    column->addWidget(wordedSectionTitle(this, &FinanceTexts::periods));
    column->addWidget(_monthRows ? _periodsTable() : spinner(u"periodsLoading"_s), 0,
                      _monthRows ? Qt::Alignment() : Qt::AlignLeft);
    column->addWidget(wordedSectionTitle(this, &FinanceTexts::closePeriods));
    column->addWidget(wordedLabel(this, &FinanceTexts::closePeriodsNote, 13, 400, mutedInk, u"closePeriodsNote"_s));
    column->addWidget(_units ? _unitRows() : spinner(u"unitsLoading"_s), 0,
                      _units ? Qt::Alignment() : Qt::AlignLeft);
    if (_weekOn())
        column->addWidget(_weekBlock());
    column->addStretch(1);
    QScrollArea* scroll = detailScroll(body, u"closingList"_s);
    _content = scroll;
    _root->addWidget(_content, 1);
    // The position is set from the event loop, because a scroll area just added has no range yet
    // and would cut the value down to 0. The timer is bound to this scroll area, so it lapses if
    // the area is deleted before it fires.
    if (scrolled > 0)
        QTimer::singleShot(0, scroll,
                           [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}

#include "moc_closing_screen.cpp"
