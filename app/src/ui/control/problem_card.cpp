/*
 * Shows one problem record as a card of facts, a question, rows with a picker and work actions,
 * and sends the user's work back. A load puts its answer into _problem and lets _reword choose:
 * when the new shape equals the drawn one the bound texts are worded again in place, otherwise
 * _rebuild makes a new body. An action's answer takes the same place but rebuilds at once, as it
 * also closes the picker. Actions share one call key and so run one at a time, while loads and
 * actions both take a record ticket, so an answer overtaken by a later request is not shown.
 * Widgets read the record through its address, which is why it is assigned over and not replaced
 * by another object. ProblemScreen decides on its first show whether the card stands as a page or
 * inside a scrolling holder.
 */
#include "ui/control/problem_card.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "state/common/page_ref.h"
#include "state/common/record_changes.h"
#include "state/control/control_api.h"
#include "state/staff/staff_api.h"
#include "ui/common/offered_action.h"
#include "theme/tabro_style.h"
#include "ui/common/announcers.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/windows/window_area.h"
#include "ui/common/wrap_layout.h"
#include "ui/control/control_common.h"
#include "ui/control/core_object.h"
#include "ui/control/problem_card_kit.h"
#include "ui/control/problem_facts.h"
#include "ui/control/resolve_screens.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/workspace.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using problem_kit::inkText;
using problem_kit::column;
using problem_kit::label;
using problem_kit::toneBox;
using problem_kit::wrapRow;

namespace {

// The keys under which the card's calls run. kAct is also what apply() asks to see if the actions
// must wait. kRecord is begun by loads and actions alike, so that of two overlapping requests the
// one started later decides what is shown. kOptions belongs to the picker.
const QString kLoad = u"load"_s;
const QString kAct = u"act"_s;
const QString kRecord = u"record"_s;
const QString kOptions = u"options"_s;

// A modal dialog with an optional single choice and text field, as the card's dialogs ask.
struct TextAsk {
    QString title;
    std::optional<QString> body{};
    std::optional<QString> fieldLabel{};
    QString start{};
    // The limit when the caller gives none, as for an answer's reason; comments, tasks and
    // resolutions ask for 1000.
    int maxLength = 500;
    bool counter = false;
    std::optional<QString> note{};
    // Codes to choose from, one radio button each; result is the code checked at the start. With
    // an empty list the dialog has no choice and its answer carries an empty result.
    QStringList results{};
    QString result{};
    QString confirm;
    TabroButtonKind confirmKind = TabroButtonKind::main;
    // Shown on the confirm button while the trimmed text is shorter than 3.
    std::optional<QString> missing{};
};

// What the dialog gives back: the code of the checked choice, empty when there was none, and the
// field's text already trimmed, empty when there was no field.
struct TextAnswer {
    QString result;
    QString text;
};

// Opens the dialog and waits until it closes. Confirm pops a list of two strings, the result code
// and the text, which is turned into a TextAnswer; leaving by the back button or the close button
// gives no answer, so callers treat nullopt as "send nothing". The ask comes by value because the
// coroutine and the dialog builder both need it after the caller's temporary is gone.
QCoro::Task<std::optional<TextAnswer>> askText(QWidget* context, TextAsk ask) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [ask](TabroRoute* route) -> QWidget* {
            const Strings& s = Strings::of(route);
            auto* content = new QWidget;
            auto* l = new QVBoxLayout(content);
            l->setContentsMargins(0, 0, 0, 0);
            auto* group = new QButtonGroup(content);
            for (const QString& code : ask.results) {
                // A code the current language has no words for is shown as the code itself.
                auto* choice = new QRadioButton(s.control().result(code).value_or(code));
                choice->setObjectName(u"problemResult-"_s + code);
                // The code travels on the button, because the label is in the user's language and
                // can't be sent back.
                choice->setProperty("code", code);
                choice->setChecked(code == ask.result);
                group->addButton(choice);
                l->addWidget(choice);
            }
            if (ask.body)
                l->addWidget(label(*ask.body));
            QLineEdit* field = nullptr;
            QLabel* counter = nullptr;
            if (ask.fieldLabel) {
                l->addWidget(label(*ask.fieldLabel, 13, 600, true));
                field = new QLineEdit(ask.start);
                field->setObjectName(u"problemTextField"_s);
                // Qt cuts the text already in the field to this length too, so a longer start text
                // is shortened here.
                field->setMaxLength(ask.maxLength);
                l->addWidget(field);
                if (ask.counter) {
                    counter = label(QString(), 12, 400, true);
                    counter->setObjectName(u"problemTextCounter"_s);
                    counter->setAlignment(Qt::AlignRight);
                    l->addWidget(counter);
                }
                // Put off to the next turn of the event loop, since the field is not yet in a
                // shown window while the dialog is being built. With the field as context, the
                // call is dropped if the field is gone by then.
                QTimer::singleShot(0, field, [field] { field->setFocus(); });
            }
            if (ask.note)
                l->addWidget(label(*ask.note, 12, 400, true));
            auto* footer = new QWidget;
            auto* f = new QHBoxLayout(footer);
            f->setContentsMargins(0, 0, 0, 0);
            f->addStretch();
            auto* back = new TabroButton({.label = s.common().back(),
                                          .action = [route] { route->dismiss(); },
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"problemTextBack"_s});
            back->setObjectName(u"problemTextBack"_s);
            f->addWidget(back);
            // Made without an action; the first refresh() below gives it one.
            auto* confirm = new TabroButton({.label = ask.confirm, .kind = ask.confirmKind});
            confirm->setObjectName(u"problemTextConfirm"_s);
            f->addWidget(confirm);
            // Sets the confirm button anew after each edit. The text is captured by value, so a
            // press sends what the last edit left, while the choice is read at the press, because
            // changing a radio button does not run this.
            const auto refresh = [ask, route, field, counter, group, confirm] {
                const QString text = field ? field->text().trimmed() : QString();
                // The counter tells the raw length, the same one the field's limit works on, while
                // the check for missing text uses the trimmed one. With a limit of 1000, "  ab "
                // reads "5 / 1000" and still counts as 2 characters, so the missing words stay.
                if (counter)
                    counter->setText(u"%1 / %2"_s.arg(field->text().size()).arg(ask.maxLength));
                TabroButtonParams p = confirm->params();
                p.missing = ask.missing && text.size() < 3 ? ask.missing : std::nullopt;
                p.action = [route, text, group] {
                    QAbstractButton* chosen = group->checkedButton();
                    route->pop(QStringList{chosen ? chosen->property("code").toString() : QString(), text});
                };
                confirm->setParams(p);
            };
            if (field)
                QObject::connect(field, &QLineEdit::textChanged, confirm, refresh);
            // Needed even for a dialog without a field: without this run confirm would have no
            // action.
            refresh();
            auto* frame = new TabroDialogFrame({.title = ask.title,
                                                .titleSize = 20,
                                                .content = content,
                                                .footer = footer,
                                                .onClose = [route] { route->dismiss(); }});
            frame->setObjectName(u"problemDialog"_s);
            return frame;
        },
        520);
    auto resultCall = TabroRoute::result(route);
    const std::optional<QVariant> value = co_await page.step(resultCall);
    if (!value)
        co_return std::nullopt;
    const QStringList parts = value->toStringList();
    // Both strings are read by position, so a value of another length counts as no answer.
    if (parts.size() != 2)
        co_return std::nullopt;
    co_return TextAnswer{.result = parts[0], .text = parts[1]};
}

// The record without its words, each only marked where it is: what decides which parts the card
// has, so a re-read that differs in words alone (another language) words the parts again.
Problem skeletonOf(Problem p) {
    // Works on the copy taken as the parameter, so the record shown is untouched. What is not
    // marked here, such as status, codes, ids and dates, stays as it is and makes two shapes
    // differ when it changes. A new field of words has to be marked here as well, or a change of
    // language would rebuild the card instead of wording it again.
    for (QString* text : {&p.typeName, &p.title, &p.restaurantName, &p.ownerName, &p.resolution, &p.resolvedByName})
        markWords(*text);
    markWords(p.summary);
    for (ProblemEvent& e : p.events) {
        markWords(e.actorName);
        markWords(e.comment);
    }
    for (ProblemRef& ref : p.primary)
        markWords(ref.label);
    for (ProblemTask& t : p.tasks) {
        markWords(t.title);
        markWords(t.assigneeName);
    }
    if (p.ask) {
        markWords(p.ask->question);
        markWords(p.ask->text);
        for (ProblemDetailLine& d : p.ask->details) {
            markWords(d.label);
            markWords(d.value);
        }
        for (ProblemAnswer& a : p.ask->answers) {
            markWords(a.label);
            markWords(a.reason);
            if (a.confirm) {
                markWords(a.confirm->title);
                markWords(a.confirm->body);
            }
        }
    }
    if (p.rows) {
        markWords(p.rows->title);
        for (ProblemActionRow& row : p.rows->items) {
            markWords(row.label);
            for (QString& line : row.lines)
                markWords(line);
            // Kind, code and phone stay unmarked on purpose of the comparison: the row's buttons
            // hold them by value, so a change in them must lead to new buttons.
            for (ProblemRowAction& a : row.actions)
                markWords(a.label);
        }
    }
    for (QString& step : p.recommendation)
        markWords(step);
    if (p.resolveBy) {
        for (QString& name : p.resolveBy->people)
            markWords(name);
        for (QString& role : p.resolveBy->roles)
            markWords(role);
    }
    return p;
}

} // namespace

// Gives the clock itself by reference, so assigning to it changes the time for all that ask
// through here, problemsBranchNow() included.
std::function<QDateTime()>& problemsNow() {
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

// The moment comes from problemsNow() and is then told by the chosen branch's clock, so days and
// hours on the card are the branch's.
QDateTime problemsBranchNow() {
    return chosenBranchClock().of(problemsNow()());
}

// Like the clock, replaceable through the reference. The result says whether the link was opened;
// on false _call() shows the number in a dialog instead.
std::function<bool(const QUrl& link)>& callPhone() {
    static std::function<bool(const QUrl&)> dial = [](const QUrl& link) {
        return QDesktopServices::openUrl(link);
    };
    return dial;
}

// Drops spaces, hyphens and round brackets, then accepts an optional plus with 1 to 20 digits and
// nothing else. "+1 (202) 555-0143" becomes "tel:+12025550143"; "12 ext 3" keeps its letters and
// gives no link.
std::optional<QUrl> phoneLink(const QString& phone) {
    QString digits = phone;
    digits.remove(QRegularExpression(u"[\\s\\-()]"_s));
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(u"\\+?[0-9]{1,20}"_s));
    if (!plain.match(digits).hasMatch())
        return std::nullopt;
    return QUrl(u"tel:"_s + digits);
}

// Words a time relative to now: the hour alone for today, a "yesterday" phrase for the day before,
// day and month with the hour for the rest, coming days included. The calendar day counts, not the
// hours passed: at 00:10 a time of 23:50 is already yesterday's. No time gives an empty string.
QString problemTimeLabel(const QWidget* context, const std::optional<QDateTime>& t, const QDateTime& now) {
    if (!t)
        return {};
    const ControlTexts& s = Strings::of(context).control();
    // In the zone now is told in: the branch's, never the machine's.
    const QDateTime when = t->toTimeZone(now.timeZone());
    // Taken after the change of zone, since the day depends on it: 22:30 UTC is already 01:30 of
    // the next day for a branch at UTC+3.
    const QDate day = when.date();
    const QDate today = now.date();
    if (day == today)
        return hhmm(when);
    if (day == today.addDays(-1))
        return s.yesterdayAt(hhmm(when));
    return s.dayShort(day.day(), day.month()) + u" · "_s + hhmm(when);
}

// ---- The card ----------------------------------------------------------------------------------

ProblemDetail::ProblemDetail(BusinessController& controller, ProblemDetailParams params, QWidget* parent)
    : AppScreen(controller, parent), _c(controller), _params(std::move(params)), _redraw(new QTimer(this)),
      _layout(new QVBoxLayout(this)), _search(new QLineEdit), _reason(new QLineEdit) {
    setObjectName(u"problemDetail"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    // The picker's fields live with the card, so typing survives every rebuild.
    _search->setParent(this);
    _search->hide();
    _search->setObjectName(u"pickerSearch"_s);
    _search->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    _reason->setParent(this);
    _reason->hide();
    _reason->setObjectName(u"pickerReason"_s);
    _reason->setMaxLength(500);
    boundTexts(this).placeholder(_search, [](const Strings& s) { return s.control().find(); });
    boundTexts(this).placeholder(_reason, [](const Strings& s) { return s.control().reasonLabel(); });
    // textEdited comes from typing alone, not from clear() or setText(), so _pick() has to reset
    // _filter itself when it empties the field.
    connect(_search, &QLineEdit::textEdited, this, [this](const QString& text) {
        _filter = text.trimmed();
        _filterOptions();
    });
    auto* bar = new QProgressBar;
    // A range of 0 to 0 makes Qt show a busy bar with no share done.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumHeight(3);
    // Stands in for the card until the first record arrives; the first _rebuild() takes it away.
    _loading = new PageLoading(this, column({bar, new QWidget}, 0));
    _layout->addWidget(_loading);
    // Asks for the text scale at each call, so widths follow a changed scale. The action layout
    // uses it to decide which buttons fit on a line; setTextMeasure() can put another measure in
    // its place.
    _measure = [this](const QString& text) {
        QFont font = tabroKitFont(14 * tabroTextScale(this), 600);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    // The record brings its own words along, so a new language means reading it again, not just
    // wording the card's fixed texts anew.
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    connect(&controller.problemsRevision(), &ProblemsRevision::changed, this, [this] { _load(); });
    // Besides the times, a tick also notices a due time that has passed: overdue is part of the
    // shape, so the card is rebuilt at the next tick after it.
    _redraw->setInterval(30'000);
    // A tick tells the times again where they stand.
    connect(_redraw, &QTimer::timeout, this, [this] { _reword(); });
    _redraw->start();
    // Calls that begin or end change what is busy, and apply() turns the actions off or on to
    // match.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    _load();
}

ProblemDetail::~ProblemDetail() {
    _redraw->stop();
}

// Another measure may move buttons between line and menu, so the body is built again; before the
// first record this only stores the measure.
void ProblemDetail::setTextMeasure(ProblemTextMeasure measure) {
    _measure = std::move(measure);
    _rebuild();
}

void ProblemDetail::reload() {
    _load();
}

// A hidden card needs no ticks; showEvent() starts them again.
void ProblemDetail::hideEvent(QHideEvent* event) {
    AppScreen::hideEvent(event);
    _redraw->stop();
}

void ProblemDetail::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // The timer already runs from the constructor at the first show, and starting it again would
    // begin its 30 seconds anew.
    if (!_redraw->isActive())
        _redraw->start();
}

// Finds the groups of work buttons by the object name "problemActions", which the answers, the row
// buttons and the picker's choose buttons carry. A new group needs that name too, or it stays
// pressable while an action is sent. The bottom bar lies outside the body and is handled on its
// own. New widgets start enabled, so this runs after each rebuild and after the picker is filled.
void ProblemDetail::apply() {
    // While something is sent the actions wait, so a second press sends nothing.
    const bool busy = calls().busy(kAct);
    if (_body)
        for (QWidget* w : _body->findChildren<QWidget*>(u"problemActions"_s))
            w->setEnabled(!busy);
    if (_barHolder)
        _barHolder->setEnabled(!busy);
}

// Reads the record and shows it if nothing newer was asked meanwhile. It runs under its own key,
// so a load in progress does not turn the actions off.
void ProblemDetail::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Taken before the request goes out, so age is judged by the start and not by the answer.
        // If a load begins, the user then takes the problem and the load answers last, its older
        // record is dropped.
        TabroCallTicket asked = calls().begin(kRecord);
        BusinessController* c = &_c;
        const QString id = _params.id;
        // Before the first answer a failure shows in the loading frame with its retry; later
        // as a message over the record that stays.
        auto loadCall = guard(this, [c, id] { return ControlApi(*c).problemRecord(id); });
        const std::optional<Problem> answer = co_await ticket.step(loadCall);
        // With no answer, or one overtaken, the record on show stays as it is.
        if (!answer || !asked.newest())
            co_return;
        asked.finish();
        // Assigned in place: the bound texts read the record where it stays.
        _problem = *answer;
        _reword();
    });
}

// Gathers what decides which parts are drawn: the record without its words, and the things outside
// it, such as width, rights, the clock and the length of labels. A new condition that adds or
// drops a part belongs here, or its change stays undrawn until something else differs. The open
// picker, the open details and the full history are not in here, so the code that changes them
// calls _rebuild() itself.
ProblemDetail::Shape ProblemDetail::_shape(const Problem& p) {
    const ProblemActionsShown shown = _shown(p);
    QStringList keys;
    for (const ProblemButton& b : shown.buttons)
        keys << b.key;
    QString opens;
    // One digit per reference, in order: "101" means the first and third can be opened. A changed
    // right then shows up although the record is the same.
    for (const ProblemRef& ref : p.primary)
        opens += refOpens(_c, ref) ? u'1' : u'0';
    const bool works = offersAction(_c, u"problem/work"_s, p.restaurantId);
    // A problem without a due time is never overdue.
    const bool overdue = p.dueAt && problemsBranchNow() > *p.dueAt;
    const bool domain = !Strings::of(this).control().domain(p.domain).isEmpty();
    // Label widths enter through the plan: a longer word in another language that pushes a button
    // into the menu changes this string and so asks for a rebuild.
    const QString plan = ProblemActionLayout(this, _measure).plan(shown, p.status, _mainWidth());
    return Shape{.skeleton = skeletonOf(p),
                 .rest = QStringList{_layoutKey(), keys.join(u','), shown.main.value_or(QString()),
                                     QString::number(shown.assignNote), opens, QString::number(works),
                                     QString::number(overdue), QString::number(domain), plan}
                             .join(u'/')};
}

// The gentle way to refresh: as long as the shape is the same the widgets stay, and with them
// focus, typed text and scroll place. Does nothing before the first record.
void ProblemDetail::_reword() {
    if (!_problem)
        return;
    if (_shape(*_problem) != _shownShape) {
        _rebuild();
        return;
    }
    boundTexts(this).applyAll();
    _sayTitle();
}

// Needs a record; both callers have checked for one. The title object is made at the first call
// and then kept, later calls just set it. With a restaurant the title reads "type · restaurant",
// without one the type alone and no second part.
void ProblemDetail::_sayTitle() {
    const QString& typeName = _problem->typeName;
    const QString& place = _problem->restaurantName;
    const QString windowTitle = place.isEmpty() ? typeName : typeName + u" · "_s + place;
    const std::optional<QString> second = place.isEmpty() ? std::nullopt : std::optional<QString>(place);
    if (!_title)
        _title = new SayWindowTitle(this, windowTitle, second);
    else
        _title->set(windowTitle, second);
}

// The width left for the main column's content. Two columns need 720 at scale 1 and are not used
// on a page; then 250 for the side column and a 16 gap go off, and the 32 of both outer margins in
// either case. At scale 1 a width of 800 leaves 800 - 250 - 16 - 32 = 502, and 700 leaves 668 in
// one column.
int ProblemDetail::_mainWidth() const {
    const double scale = tabroTextScale(this);
    const bool two = !_params.page && width() >= 720 * scale;
    return (two ? width() - int(250 * scale) - 16 : width()) - 32;
}

// Names the layout a width leads to, coarsely enough that dragging an edge does not rebuild at
// each pixel. At scale 1 a width of 800 has a main column of 534 and gives "1/1/1/33"; 33 stands
// for 528 to 543, so widths from 794 to 809 share the key. On a page the step is 8 instead of 16.
// The column rule must stay the same as in _mainWidth() and _rebuild().
QString ProblemDetail::_layoutKey() const {
    const double scale = tabroTextScale(this);
    const bool two = !_params.page && width() >= 720 * scale;
    const int main = two ? width() - int(250 * scale) - 16 : width();
    return u"%1/%2/%3/%4"_s.arg(two)
        .arg(main - 32 >= 360 * scale + 8)
        .arg(main - 32 >= 480 * scale)
        .arg(_params.page ? width() / 8 : main / 16);
}

void ProblemDetail::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // The rebuild waits for the event loop, because here the body's widgets are still in the
    // middle of being laid out.
    if (_problem && _layoutKey() != _shownLayout)
        QTimer::singleShot(0, this, [this] {
            // Several resizes can queue up before the first of these runs; once one has rebuilt,
            // the key matches and the others do nothing.
            if (_layoutKey() != _shownLayout)
                _rebuild();
        });
}

// Draws the whole card anew from _problem: the kept fields are taken out, the new parts are made,
// the new body takes the old one's place, and last the shape is noted for _reword(). Open details,
// the full history and the picker come back because their state lives in the card and not in the
// widgets.
void ProblemDetail::_rebuild() {
    if (!_problem)
        return;
    if (_loading) {
        _loading->deleteLater();
        // Hidden at once, since deleteLater() leaves it standing until the event loop gets to it.
        _loading->hide();
        _loading = nullptr;
    }
    _shownLayout = _layoutKey();
    const Problem& p = *_problem;
    const double scale = tabroTextScale(this);
    const bool two = !_params.page && width() >= 720 * scale;
    const int mainWidth = _mainWidth();

    // The kept fields leave the old body before it goes.
    _search->hide();
    _search->setParent(this);
    _reason->hide();
    _reason->setParent(this);
    const bool searchFocused = _search->hasFocus();
    delete _barHolder;
    // Cleared along with the delete, because the new card may have no bar and apply() looks at
    // this pointer.
    _barHolder = nullptr;

    // The callbacks hold the card, not this local object, which is gone once the parts are built.
    // close is an empty function when nobody handles closing; a wrapper around an empty onClose
    // would throw when called.
    const ProblemFacts facts(this, _c,
                             {.allHistory = _allHistory,
                              .close = _params.onClose ? std::function<void()>([this] { _params.onClose(); })
                                                       : std::function<void()>(),
                              .showAllHistory =
                                  [this] {
                                      _allHistory = true;
                                      _rebuild();
                                  },
                              .open = [this](const ProblemRef& ref) { _openRef(ref); }});
    const ProblemActionLayout actions(this, _measure);
    const ProblemActionsShown shown = _shown(p);
    // _ask() and _rows() return null for a part the record does not have, and it is handed to
    // column() as it is.
    QWidget* mainCol =
        column({facts.head(p, width() - 32), _ask(p), _rows(p), actions.box(p, shown, mainWidth)}, 16);
    QWidget* sideCol = column({facts.tasks(p), facts.related(p), facts.history(p)}, 16);
    // On its page the card scrolls in one area kept across rebuilds, which drops the old body
    // itself and keeps the place read; elsewhere its holder scrolls it.
    int scrolled = 0;
    if (_params.page) {
        if (!_scroll) {
            _scroll = new QScrollArea;
            _scroll->setObjectName(u"problemScroll"_s);
            _scroll->setWidgetResizable(true);
            _scroll->setFrameShape(QFrame::NoFrame);
            _layout->addWidget(_scroll, 1);
        }
        // Read before the new body is set, because setWidget() deletes the old one and the place
        // with it; put back right after.
        scrolled = _scroll->verticalScrollBar()->value();
    } else {
        delete _body;
    }
    _body = new QWidget;
    _body->setObjectName(u"problemBody"_s);
    if (two) {
        auto* row = new QHBoxLayout(_body);
        row->setContentsMargins(16, 16, 16, 16);
        row->setSpacing(16);
        row->addWidget(mainCol, 1, Qt::AlignTop);
        // The same 250 that _mainWidth() and _layoutKey() take off; change all three together, or
        // buttons are measured for a width they do not get.
        sideCol->setFixedWidth(int(250 * scale));
        row->addWidget(sideCol, 0, Qt::AlignTop);
    } else {
        auto* col = new QVBoxLayout(_body);
        col->setContentsMargins(16, 16, 16, 16);
        col->setSpacing(16);
        col->addWidget(mainCol);
        col->addWidget(sideCol);
        col->addStretch();
    }
    if (_params.page) {
        _scroll->setWidget(_body);
        _scroll->verticalScrollBar()->setValue(scrolled);
        // Added to the card's own layout below the scroll area, so it stays in view while the body
        // scrolls. May be null, and then the page has no bar.
        if (QWidget* bar = actions.bar(shown, p.status)) {
            _barHolder = bar;
            _layout->addWidget(bar);
            bar->show();
        }
        _scroll->show();
    } else {
        _layout->addWidget(_body);
    }
    _body->show();
    if (searchFocused || (_open && !_options && !_optionsFailed))
        _search->setFocus();
    _sayTitle();
    // Taken from the very record just drawn, so the next _reword() compares with what stands on
    // the screen.
    _shownShape = _shape(p);
    // After an action this runs while that action is still busy, so the fresh buttons wait until
    // it ends.
    apply();
}

// ---- Work actions -------------------------------------------------------------------------------

ProblemActionsShown ProblemDetail::_shown(const Problem& p) const {
    // Puts together what the action layout needs. p has to be the card's own _problem, because
    // _buttons() reads the member. assignNote is set when the record allows assigning but the user
    // can't see staff, the very case in which _buttons() leaves the assign button out.
    ProblemActionsShown shown{.buttons = _buttons(),
                              .main = _mainOf(p, _screenOf(p).has_value(), _c.userId()),
                              .page = _params.page,
                              .assignNote = p.actions.contains(u"ASSIGN") && !StaffApi::canSeeStaff(_c)};
    // The place is told just for the action that opens a screen. whereToNow looks the record up at
    // each call, so after a re-read it speaks of the new words; with no record it gives an empty
    // string.
    if (shown.main == u"resolveAction") {
        shown.whereTo = _whereTo(p);
        auto* self = const_cast<ProblemDetail*>(this);
        shown.whereToNow = [self] { return self->_problem ? self->_whereTo(*self->_problem) : QString(); };
    }
    return shown;
}

// A reference can lead to a screen and to a path. The screen goes first if it resolves to a place,
// the path is the way out otherwise, and refOpens() stops those that can't be opened.
void ProblemDetail::_openRef(const ProblemRef& ref) {
    if (!refOpens(_c, ref))
        return;
    if (ref.screen && resolvePlace(_c, ref.screen->screen))
        _openScreen(*ref.screen);
    else if (!ref.path.isEmpty())
        spawn(openCoreObject(this, _c, ref.label, ref.path), u"problem reference"_s);
}

// Gives the link to the resolving screen only if that screen resolves to a place here. _shown()
// and _buttons() both ask this method, so the main action and its button come and go together.
std::optional<ProblemScreenLink> ProblemDetail::_screenOf(const Problem& p) const {
    if (!p.resolveAction || !resolvePlace(_c, p.resolveAction->screen))
        return std::nullopt;
    return p.resolveAction;
}

// The order of adding is the order handed to the layout: open the screen, take, assign, resolve,
// comment, task. Each action needs its code in the record's list; assigning also needs the right
// to see staff. The list is empty without a record or without the right to work it. Each button
// gets its label for now and a function that words it again in another language.
QList<ProblemButton> ProblemDetail::_buttons() const {
    QList<ProblemButton> out;
    if (!_problem)
        return out;
    const ControlTexts& s = Strings::of(this).control();
    // Working a problem is the problem's right, on a problem of a branch the user reaches.
    if (!offersAction(_c, u"problem/work"_s, _problem->restaurantId))
        return out;
    const QStringList& actions = _problem->actions;
    auto* self = const_cast<ProblemDetail*>(this);
    if (const std::optional<ProblemScreenLink> screen = _screenOf(*_problem))
        out << ProblemButton{TabroIcon::named(u"open_in_new"), u"resolveAction"_s, s.resolveButton(),
                             [self, screen = *screen] { self->_openScreen(screen); },
                             [](const Strings& s) { return s.control().resolveButton(); }};
    if (actions.contains(u"TAKE"))
        out << ProblemButton{TabroIcon::named(u"back_hand"), u"take"_s, s.take(), [self] { self->_take(); },
                             [](const Strings& s) { return s.control().take(); }};
    if (actions.contains(u"ASSIGN") && StaffApi::canSeeStaff(_c))
        out << ProblemButton{TabroIcon::named(u"person_add"), u"assign"_s, s.choose(),
                             [self] { self->_assign(); },
                             [](const Strings& s) { return s.control().choose(); }};
    if (actions.contains(u"RESOLVE"))
        out << ProblemButton{TabroIcon::named(u"check"), u"resolve"_s, s.resolveWithResult(),
                             [self] { self->_resolve(); },
                             [](const Strings& s) { return s.control().resolveWithResult(); }};
    if (actions.contains(u"COMMENT"))
        out << ProblemButton{TabroIcon::named(u"chat_bubble_outline"), u"comment"_s, s.commentButton(),
                             [self] { self->_text(false); },
                             [](const Strings& s) { return s.control().commentButton(); }};
    if (actions.contains(u"TASK"))
        out << ProblemButton{TabroIcon::named(u"task_alt"), u"task"_s, s.task(),
                             [self] { self->_text(true); },
                             [](const Strings& s) { return s.control().task(); }};
    return out;
}

// For actions that need no dialog first. A press while another action runs is dropped, not queued.
void ProblemDetail::_act(Call call) {
    if (calls().busy(kAct))
        return;
    calls().run(kAct, [this, call](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actCall = _actIn(ticket, call);
        co_await ticket.step(actCall);
    });
}

// Sends one piece of work and takes in the updated record; true means an answer came, and callers
// use that to drop their drafts. It has to run inside a kAct call already begun, whose ticket it
// steps on. On failure it returns before anything is changed, so an open picker and the drafts
// stay.
QCoro::Task<bool> ProblemDetail::_actIn(TabroCallTicket& ticket, Call call) {
    TabroCallTicket asked = calls().begin(kRecord);
    auto sendCall = guard(this, call);
    const std::optional<Problem> answer = co_await ticket.step(sendCall);
    if (!answer)
        co_return false;
    // Told before the card redraws, and also when the answer has been overtaken, since the record
    // has changed in either case.
    RecordChanges::of(_c).announce(RecordKind::problem, _params.id, this);
    // An answer overtaken by a later load or action shows nothing; the follow-up still runs.
    if (asked.newest()) {
        asked.finish();
        _problem = *answer;
        // The open pick and its options belong to the record as it was before the action, so the
        // picker closes.
        _open.reset();
        _options.reset();
        _optionsFailed = false;
        // A full rebuild, not _reword(): the picker just closed is no part of the shape, so an
        // otherwise equal record would leave it standing.
        _rebuild();
    }
    if (_params.onChanged) {
        auto changedCall = _params.onChanged();
        co_await ticket.step(changedCall);
    }
    // Runs after onChanged has finished, and whether or not this answer was the newest.
    if (answer->resolved() && _params.onResolved)
        _params.onResolved();
    co_return true;
}

void ProblemDetail::_take() {
    BusinessController* c = &_c;
    const QString id = _params.id;
    _act([c, id] { return ControlApi(*c).work(id, ProblemWork::take()); });
}

// Reads the people, lets the user choose one in a sheet and sends the choice, all within one kAct
// call, so the other actions wait while the sheet is open. For the same reason it goes on with
// _actIn(): _act() would find kAct busy and do nothing.
void ProblemDetail::_assign() {
    if (calls().busy(kAct) || !_problem)
        return;
    // The problem's own branch comes first, the current one stands in when it has none; with
    // neither there is nobody to list and nothing happens.
    QString branch = _problem->restaurantId.value_or(QString());
    if (branch.isEmpty() && _c.currentBranch())
        branch = _c.currentBranch()->id;
    if (branch.isEmpty())
        return;
    calls().run(kAct, [this, branch](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_c;
        auto peopleCall = guard(this, [c, branch] { return ControlApi(*c).assignees(branch); });
        const std::optional<QList<ProblemAssignee>> people = co_await ticket.step(peopleCall);
        if (!people)
            co_return;
        const QList<ProblemAssignee> list = *people;
        TabroRoute* sheet = showTabroSheet(this, [this, list](TabroRoute* route) -> QWidget* {
            const ControlTexts& s = Strings::of(this).control();
            QList<QWidget*> parts;
            QLabel* head = label(s.assignTitle(), 18, 700);
            parts << head;
            // The sheet opens for an empty list too and says so; leaving it then sends nothing.
            if (list.isEmpty()) {
                QLabel* none = label(s.noAssignees(), 14, 400, true);
                none->setObjectName(u"noAssignees"_s);
                parts << none;
            }
            for (const ProblemAssignee& person : list) {
                const QString userId = person.userId;
                const QString position = person.position.value_or(QString());
                auto* row = new TabroListRow(
                    {.title = person.fullName,
                     .subtitle = position.isEmpty() ? std::nullopt : std::optional<QString>(position),
                     .onTap = [route, userId] { route->pop(userId); }});
                row->setObjectName(u"assignee-"_s + userId);
                parts << row;
            }
            QWidget* body = column(parts, 4);
            body->setObjectName(u"assigneeSheet"_s);
            body->setContentsMargins(16, 16, 16, 16);
            return body;
        });
        auto pickCall = TabroRoute::result(sheet);
        const std::optional<QVariant> chosen = co_await ticket.step(pickCall);
        // Closed without a choice: nothing is sent.
        if (!chosen)
            co_return;
        const QString userId = chosen->toString();
        const QString id = _params.id;
        auto actCall =
            _actIn(ticket, [c, id, userId] { return ControlApi(*c).work(id, ProblemWork::assign(userId)); });
        co_await ticket.step(actCall);
    });
}

// One way for two kinds of work, a task or a comment, each with its own draft. The dialog starts
// from the draft, an empty text ends it without sending, and the draft is let go only after the
// send succeeded. A failed send therefore brings the same text back the next time.
void ProblemDetail::_text(bool task) {
    if (calls().busy(kAct))
        return;
    calls().run(kAct, [this, task](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ControlTexts& s = Strings::of(this).control();
        std::optional<Draft>& draft = task ? _task : _comment;
        auto askCall = askText(this, {.title = task ? s.taskFromProblem() : s.commentButton(),
                                      .fieldLabel = task ? s.whatToDo() : s.whatFound(),
                                      .start = draft ? draft->text : QString(),
                                      .maxLength = 1000,
                                      .confirm = Strings::of(this).common().done()});
        const std::optional<TextAnswer> given = co_await ticket.step(askCall);
        if (!given || given->text.isEmpty())
            co_return;
        BusinessController* c = &_c;
        const QString id = _params.id;
        const QString text = given->text;
        (task ? _task : _comment) = Draft{.text = text};
        const ProblemWork work = task ? ProblemWork::task(text) : ProblemWork::comment(text);
        Call call = [c, id, work] { return ControlApi(*c).work(id, work); };
        auto actCall = _actIn(ticket, call);
        const bool sent = co_await ticket.step(actCall);
        if (sent)
            (task ? _task : _comment).reset();
    });
}

// Asks how the problem ended and what was done. The choice starts at FIXED, or at the draft's code
// if an earlier send failed, and the code goes out with the text.
void ProblemDetail::_resolve() {
    if (calls().busy(kAct))
        return;
    calls().run(kAct, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ControlTexts& s = Strings::of(this).control();
        auto askCall = askText(this, {.title = s.resolveWithResult(),
                                      .fieldLabel = s.whatDone(),
                                      .start = _resolution ? _resolution->text : QString(),
                                      .maxLength = 1000,
                                      .counter = true,
                                      .note = s.resolveNote(),
                                      .results = {u"FIXED"_s, u"EXPLAINED"_s, u"FALSE_ALARM"_s},
                                      .result = _resolution ? _resolution->result : u"FIXED"_s,
                                      .confirm = Strings::of(this).common().close(),
                                      .missing = s.whatDoneMissing()});
        const std::optional<TextAnswer> given = co_await ticket.step(askCall);
        if (!given)
            co_return;
        // Kept before sending and reset after success, so a failed send loses neither the choice
        // nor the text.
        _resolution = Draft{.result = given->result, .text = given->text};
        BusinessController* c = &_c;
        const QString id = _params.id;
        const TextAnswer answer = *given;
        auto actCall = _actIn(ticket, [c, id, answer] {
            return ControlApi(*c).work(id, ProblemWork::resolve(answer.result, answer.text));
        });
        const bool sent = co_await ticket.step(actCall);
        if (sent)
            _resolution.reset();
    });
}

// Opens the screen where the problem is resolved. The focus request is set first, so that it is
// there when the screen comes up. The coroutine lambda captures nothing and gets all it needs as
// parameters: those are copied into its frame, whereas captures would go with the lambda object
// once the call that made it is over.
void ProblemDetail::_openScreen(ProblemScreenLink screen) {
    BusinessController* c = &_c;
    const QString id = _params.id;
    c->focusRequest = qMakePair(u"problem"_s, id);
    // The switch may rebuild this card: the follow-up runs on the central state alone.
    spawn(
        [](QWidget* context, BusinessController* c, ProblemScreenLink screen) -> QCoro::Task<void> {
            // The card may be gone by then: what follows touches the central state alone.
            const TabroOwnerWatch<QWidget> card(context);
            auto openCall = openResolveScreen(context, *c, std::move(screen));
            const bool opened = co_await card.through(openCall);
            // Called whether or not the screen opened, so the request does not linger for a later
            // screen.
            c->takeFocus(u"problem"_s);
            // Just a screen that opened is a reason to read problems again; cards listen to this
            // revision and load anew.
            if (opened)
                c->problemsRevision().raise();
        }(this, c, std::move(screen)),
        u"problem resolve screen"_s);
}

// ---- Question, rows, picker ---------------------------------------------------------------------

QWidget* ProblemDetail::_ask(const Problem& p) {
    // Builds the question box: the question, its text, the details behind a toggle and the
    // answers. Without a question there is no box.
    if (!p.ask)
        return nullptr;
    // The words read the card's record when they are worded, and a press reads the answer
    // as it is then: a re-read in another language words them again where they stand.
    const Problem* rec = &p;
    // For use while building. The functions bound to widgets go through rec and look their part up
    // again, because assigning a new record can replace the lists this refers to.
    const ProblemAsk& ask = *p.ask;
    BoundTexts& texts = boundTexts(this);
    QFrame* box = toneBox(TabroStatus::attention, u"problemAsk"_s);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(14, 12, 14, 12);
    QLabel* q = label(this, [rec](const Strings&) { return rec->ask ? rec->ask->question : QString(); }, 15, 700);
    q->setObjectName(u"askQuestion"_s);
    l->addWidget(q);
    if (ask.text)
        l->addWidget(label(this, [rec](const Strings&) {
            return rec->ask && rec->ask->text ? *rec->ask->text : QString();
        }));
    if (!ask.details.isEmpty()) {
        // Whether the details are open is kept in the card and is no part of the shape, so the
        // toggle asks for the rebuild itself; the arrow is chosen anew there.
        auto* toggle = new TabroButton(
            {.action =
                 [this] {
                     _detailsOpen = !_detailsOpen;
                     _rebuild();
                 },
             .glyph = _detailsOpen ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"),
             .kind = TabroButtonKind::row,
             .compact = true});
        texts.text(toggle, [](const Strings& s) { return s.control().detailsButton(); });
        toggle->setObjectName(u"askDetails"_s);
        l->addWidget(toggle, 0, Qt::AlignLeft);
        if (_detailsOpen)
            for (qsizetype i = 0; i < ask.details.size(); ++i) {
                QLabel* line = label(this, [rec, i](const Strings&) -> QString {
                    // Looked up by position with a check, since a newly read record may have fewer
                    // details, or no question, before the card is rebuilt.
                    const ProblemDetailLine* d = rec->ask ? problem_kit::nth(rec->ask->details, i) : nullptr;
                    return d ? d->label + u": "_s + d->value : QString();
                }, 13, 400, true);
                line->setObjectName(u"askDetail"_s);
                l->addWidget(line);
            }
    }
    QList<QWidget*> answers;
    // The answers work the problem: only for the one who may.
    const bool works = offersAction(_c, u"problem/work"_s, p.restaurantId);
    // Without the right to work the loop makes no buttons; the question and its details can still
    // be read.
    for (qsizetype i = 0; works && i < ask.answers.size(); ++i) {
        const ProblemAnswer& a = ask.answers[i];
        auto* b = new TabroButton({.action =
                                       [this, i] {
                                           if (const ProblemAnswer* now =
                                                   _problem && _problem->ask ? problem_kit::nth(_problem->ask->answers, i)
                                                                             : nullptr)
                                               _answer(*now);
                                       },
                                   .kind = a.danger ? TabroButtonKind::danger : TabroButtonKind::secondary,
                                   .compact = true});
        texts.text(b, [rec, i](const Strings&) -> QString {
            const ProblemAnswer* now = rec->ask ? problem_kit::nth(rec->ask->answers, i) : nullptr;
            return now ? now->label : QString();
        });
        b->setObjectName(u"answer-"_s + a.code);
        answers << b;
    }
    QWidget* row = wrapRow(answers);
    row->setObjectName(u"problemActions"_s);
    l->addWidget(row);
    return box;
}

// Three ways to send. An answer with a reason asks for it first, starting from the suggested text;
// one with a confirmation asks yes or no; the rest go out at once. If both are set the reason wins
// and no confirmation is shown. The answer is copied into the call, because the record it comes
// from may be replaced while the dialog is open.
void ProblemDetail::_answer(const ProblemAnswer& answer) {
    if (calls().busy(kAct))
        return;
    calls().run(kAct, [this, answer](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ControlTexts& s = Strings::of(this).control();
        const QString code = answer.code;
        const QString name = answer.label;
        // Stays unset when no reason was asked for, which the request can tell from an empty one.
        std::optional<QString> reason;
        if (answer.reason) {
            auto askCall = askText(this, {.title = name,
                                          .fieldLabel = s.reasonLabel(),
                                          .start = *answer.reason,
                                          .confirm = s.resolveWithResult(),
                                          .missing = s.reasonNeeded()});
            const std::optional<TextAnswer> given = co_await ticket.step(askCall);
            if (!given)
                co_return;
            reason = given->text;
        } else if (answer.confirm) {
            // With neither field nor choices the same dialog is a plain confirmation: its text is
            // empty and not looked at, what counts is that an answer came back.
            auto askCall = askText(this, {.title = answer.confirm->title,
                                          .body = answer.confirm->body,
                                          .confirm = name,
                                          .confirmKind = TabroButtonKind::danger});
            const std::optional<TextAnswer> given = co_await ticket.step(askCall);
            if (!given)
                co_return;
        }
        const ProblemWork work = ProblemWork::answer(code, reason);
        BusinessController* c = &_c;
        const QString id = _params.id;
        auto actCall = _actIn(ticket, [c, id, work] { return ControlApi(*c).work(id, work); });
        co_await ticket.step(actCall);
    });
}

// Builds the titled list of rows, or nothing when there are none. The heading holds the title and
// the number of rows in one rich text.
QWidget* ProblemDetail::_rows(const Problem& p) {
    if (!p.rows || p.rows->items.isEmpty())
        return nullptr;
    const Problem* rec = &p;
    auto* head = new QLabel;
    head->setTextFormat(Qt::RichText);
    // In the colours of the theme and the words of the record, each told again where it stands.
    const auto tell = [head, rec](const TabroTheme& theme) {
        // A new record may have lost its rows before the rebuild takes this heading away.
        if (!rec->rows)
            return;
        // Escaped because the label reads its text as HTML: a "<" in the title would otherwise
        // start a tag.
        head->setText(u"<b>%1</b>&nbsp;&nbsp;<span style=\"color:%2\">%3</span>"_s
                          .arg(rec->rows->title.toHtmlEscaped(), theme.neutrals.muted.name())
                          .arg(rec->rows->items.size()));
    };
    // The muted colour is written into the text itself, so a change of theme has to tell it again,
    // just as a change of words does.
    followTheme(head, tell);
    boundTexts(this).bind(head, [tell](const Strings&) { tell(TabroTheme::of()); });
    head->setObjectName(u"rowsTitle"_s);
    QFrame* box = toneBox(
        [](const TabroTheme& theme) {
            return StatusColors{.foreground = theme.neutrals.border, .background = theme.neutrals.surface};
        },
        u"problemRows"_s);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (qsizetype i = 0; i < p.rows->items.size(); ++i) {
        // Dividers go between rows: three rows get two.
        if (i > 0)
            l->addWidget(new TabroDivider);
        l->addWidget(_row(p, i));
    }
    return column({head, box}, 6);
}

// Draws one row with its lines and buttons, and the picker under it when a pick is open for its
// target. p must have rows and index must be within them. The texts find the row again by that
// index each time they are worded, and become empty if it is gone.
QWidget* ProblemDetail::_row(const Problem& p, qsizetype index) {
    const Problem* rec = &p;
    const ProblemActionRow& row = p.rows->items[index];
    // The row's words as the record has them when they are worded.
    const auto rowOf = [rec, index] { return rec->rows ? problem_kit::nth(rec->rows->items, index) : nullptr; };
    BoundTexts& texts = boundTexts(this);
    const QString target = row.targetId;
    const bool picked = _open && _open->target == target;
    auto* w = new QFrame;
    w->setObjectName(u"row-"_s + target);
    if (picked)
        followTheme(w, [w](const TabroTheme& theme) { tabroSetFill(w, theme.palette.soft); });
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 10, 12, 10);
    const QStringList& lines = row.lines;
    auto* top = new QWidget;
    auto* tl = new QHBoxLayout(top);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    tl->addWidget(label(this, [rowOf](const Strings&) {
        const ProblemActionRow* now = rowOf();
        return now ? now->label : QString();
    }, 14, 700));
    const auto lineOf = [rowOf](qsizetype i) -> QString {
        const ProblemActionRow* now = rowOf();
        const QString* line = now ? problem_kit::nth(now->lines, i) : nullptr;
        return line ? *line : QString();
    };
    // The first line stands beside the label, the rest below it. Label "Fridge" with the lines "8
    // °C" and "since noon" reads "Fridge · 8 °C" with "since noon" underneath. Without lines a
    // stretch keeps the label at the left.
    if (!lines.isEmpty()) {
        QLabel* firstLine = label(this, [lineOf](const Strings&) -> QString { return u" · "_s + lineOf(0); }, 14, 600);
        firstLine->setObjectName(u"rowFirstLine"_s);
        // Urgency colours the first line alone; label and further lines keep their ink.
        if (row.urgent)
            inkText(firstLine, statusInk(TabroStatus::problem));
        tl->addWidget(firstLine, 1);
    } else {
        tl->addStretch();
    }
    l->addWidget(top);
    for (qsizetype i = 1; i < lines.size(); ++i)
        l->addWidget(label(this, [lineOf, i](const Strings&) { return lineOf(i); }, 13, 400, true));
    QList<QWidget*> buttons;
    const bool works = offersAction(_c, u"problem/work"_s, _problem ? _problem->restaurantId : std::nullopt);
    for (qsizetype j = 0; j < row.actions.size(); ++j) {
        const ProblemRowAction& a = row.actions[j];
        const QString& kind = a.kind;
        const QString code = a.code;
        // A call is anyone's; the rest work the problem.
        if (kind != u"CALL" && !works)
            continue;
        // The kind decides what a press does: CALL dials or shows the number, PICK opens the
        // picker, and whatever else comes is sent at once as the action's code with the row's
        // target.
        std::function<void()> press;
        if (kind == u"CALL")
            press = [this, phone = a.phone] { _call(phone); };
        else if (kind == u"PICK")
            press = [this, target, a] { _pick(target, a); };
        else
            press = [this, code, target] {
                BusinessController* c = &_c;
                const QString id = _params.id;
                _act([c, id, code, target] { return ControlApi(*c).work(id, ProblemWork::action(code, target)); });
            };
        auto* b = new TabroButton({.action = press,
                                   .glyph = kind == u"CALL"   ? TabroIcon::named(u"phone")
                                            : kind == u"PICK" ? TabroIcon::named(u"arrow_drop_down")
                                                              : TabroIcon{},
                                   .kind = TabroButtonKind::row,
                                   .compact = true});
        texts.text(b, [rowOf, j](const Strings&) -> QString {
            const ProblemActionRow* now = rowOf();
            const ProblemRowAction* action = now ? problem_kit::nth(now->actions, j) : nullptr;
            return action ? action->label : QString();
        });
        b->setObjectName(u"rowAction-%1-%2"_s.arg(target, code));
        buttons << b;
    }
    QWidget* actions = wrapRow(buttons, 6);
    if (!buttons.isEmpty())
        actions->setObjectName(u"problemActions"_s);
    l->addWidget(actions);
    if (picked)
        l->addWidget(_picker());
    return w;
}

// Opens the picker for one action of one row. Pressing the same action again closes it, pressing
// another moves it there. The picker is drawn first, with a progress bar, and the options fill it
// when they arrive, so the search can be used in the meantime.
void ProblemDetail::_pick(const QString& target, const ProblemRowAction& action) {
    const QString code = action.code;
    if (_open && _open->target == target && _open->code == code) {
        _open.reset();
        _options.reset();
        // Beginning a newer call under this key overtakes a read still on its way, and finishing
        // it at once leaves nothing busy.
        calls().begin(kOptions).finish();
        _rebuild();
        return;
    }
    // Search, filter and reason start empty, so nothing typed for an earlier pick is carried into
    // this one.
    _open = Pick{.code = code, .needsReason = action.needsReason, .target = target};
    _options.reset();
    _optionsFailed = false;
    _filter.clear();
    _search->clear();
    _reason->clear();
    _rebuild();
    _search->setFocus();
    // A newer pick drops the options of the one before.
    calls().run(kOptions, [this, code, target](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_c;
        const QString id = _params.id;
        auto optionsCall =
            guard(this, [c, id, code, target] { return ControlApi(*c).actionOptions(id, code, target); });
        const std::optional<QList<ProblemOption>> options = co_await ticket.step(optionsCall);
        // While the options were read the picker may have been closed, moved to another row or
        // ended by an action's answer; options for another pick must not be shown.
        if (!_open || _open->code != code || _open->target != target)
            co_return;
        if (options)
            _options = *options;
        else
            _optionsFailed = true;
        // Only the picker takes them: the card and the search typed meanwhile stay.
        _fillPicker();
        // The rows just made start enabled, though an action may be running.
        apply();
    });
}

// Makes the picker's frame; an open pick is required. The search and, if the action needs one, the
// reason field move in from the card, and _rebuild() takes them out again before the old body
// goes. The box for the options is remembered, so that _fillPicker() can change it without
// touching the rest.
QWidget* ProblemDetail::_picker() {
    auto* w = new QWidget;
    w->setObjectName(u"problemPicker"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 6, 0, 0);
    l->addWidget(_search);
    // _rebuild() has hidden the kept fields, so they are shown again here.
    _search->show();
    if (_open->needsReason) {
        l->addWidget(_reason);
        _reason->show();
    }
    auto* options = new QWidget;
    options->setObjectName(u"pickerOptions"_s);
    auto* ol = new QVBoxLayout(options);
    ol->setContentsMargins(0, 0, 0, 0);
    l->addWidget(options);
    _pickerOptions = options;
    _fillPicker();
    return w;
}

// Shows one of three states: a message with a retry when reading failed, a progress bar while
// there are no options yet, or the options themselves. It empties the box first, so it can be
// called again at any time; without a box or an open pick it does nothing.
void ProblemDetail::_fillPicker() {
    QWidget* box = _pickerOptions;
    if (!box || !_open)
        return;
    // Just the direct children, because each takes its own children along; asking for all would
    // delete the inner ones twice.
    qDeleteAll(box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    _optionRows.clear();
    QLayout* l = box->layout();
    BoundTexts& texts = boundTexts(this);
    if (_optionsFailed) {
        QLabel* failed = label(this, [](const Strings& s) { return s.control().unknownCode(); }, 13, 400, true);
        failed->setObjectName(u"pickerFailed"_s);
        auto* retry =
            new TabroButton({.action =
                                 [this] {
                                     // Copied out before the reset. With _open still set, _pick()
                                     // would take the call for a second press on the same action
                                     // and close the picker instead of reading again.
                                     const Pick open = *_open;
                                     _open.reset();
                                     _pick(open.target, ProblemRowAction{.code = open.code,
                                                                         .needsReason = open.needsReason});
                                 },
                             .kind = TabroButtonKind::row,
                             .compact = true});
        texts.text(retry, [](const Strings& s) { return s.common().retry(); });
        retry->setObjectName(u"pickerRetry"_s);
        l->addWidget(wrapRow({failed, retry}));
        return;
    }
    if (!_options) {
        auto* bar = new QProgressBar;
        bar->setObjectName(u"pickerProgress"_s);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setMaximumHeight(4);
        l->addWidget(bar);
        return;
    }
    for (const ProblemOption& o : *_options) {
        const bool enabled = o.enabled;
        auto* row = new QWidget;
        row->setObjectName(u"option-"_s + o.id);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 2, 0, 2);
        QList<QWidget*> text{label(o.label, 14, 600)};
        if (o.note)
            text << label(*o.note, 13, 400, true);
        QWidget* words = column(text, 0);
        // An option that can't be chosen stays visible with its note, but faded and without a
        // button.
        if (!enabled) {
            auto* fade = new QGraphicsOpacityEffect(words);
            fade->setOpacity(0.55);
            words->setGraphicsEffect(fade);
        }
        rl->addWidget(words, 1);
        if (enabled) {
            auto* choose = new TabroButton(
                {.action = [this, o] { _choose(o); }, .kind = TabroButtonKind::row, .compact = true});
            texts.text(choose, [](const Strings& s) { return s.control().choose(); });
            choose->setObjectName(u"choose-"_s + o.id);
            // The holder carries the name apply() looks for, so the button waits with the other
            // actions while something is sent.
            auto* holder = new QWidget;
            auto* hl = new QHBoxLayout(holder);
            hl->setContentsMargins(0, 0, 0, 0);
            hl->addWidget(choose);
            holder->setMinimumHeight(choose->sizeHint().height());
            holder->setObjectName(u"problemActions"_s);
            rl->addWidget(holder);
        }
        l->addWidget(row);
        // Added for disabled options too: _filterOptions() takes row i for option i, and a row
        // left out would shift the ones after it.
        _optionRows << row;
    }
    // The user may have typed before the options came, so what was typed is applied to the new
    // rows.
    _filterOptions();
}

// Hides the rows whose label does not contain the typed text, whatever the case; notes are not
// searched and an empty filter shows all. "fl" keeps "Rye Flour" and hides "Sugar". The rows stay
// in place, so clearing the search brings them back without a new read.
void ProblemDetail::_filterOptions() {
    if (!_options)
        return;
    const QString filter = _filter.toLower();
    for (qsizetype i = 0; i < _optionRows.size() && i < _options->size(); ++i)
        if (_optionRows[i])
            _optionRows[i]->setVisible(filter.isEmpty() || (*_options)[i].label.toLower().contains(filter));
}

// Sends the chosen option for the open pick. On success _actIn() closes the picker; on failure it
// stays open with the reason typed, so the choice can be tried again.
void ProblemDetail::_choose(const ProblemOption& option) {
    if (!_open)
        return;
    const QString reason = _reason->text().trimmed();
    // At least 3 characters after trimming: "ok" is turned back, " yes " passes as "yes". The
    // message leaves the picker as it is.
    if (_open->needsReason && reason.size() < 3) {
        showInfo(this, Strings::of(this).control().reasonNeeded());
        return;
    }
    // The option's value is what is sent, while its id serves to name the widgets. A reason goes
    // along just when the action asks for one. All is copied into the work before _act(), since
    // the pick is reset when the answer comes.
    const ProblemWork work = ProblemWork::action(_open->code, _open->target, option.value,
                                                 _open->needsReason ? std::optional(reason) : std::nullopt);
    BusinessController* c = &_c;
    const QString id = _params.id;
    _act([c, id, work] { return ControlApi(*c).work(id, work); });
}

// In a narrow window tries to dial; in a wide one, or when the number makes no link or the link
// does not open, shows the number in a dialog to select or copy. It sends nothing to the problem
// and so takes no kAct call.
void ProblemDetail::_call(const QString& phone) {
    if (window()->width() < 900)
        if (const std::optional<QUrl> link = phoneLink(phone); link && callPhone()(*link))
            return;
    const ControlTexts& s = Strings::of(this).control();
    // The dialog's copy button may be pressed after the card is gone, so the button asks this
    // watch before it shows a message over the card.
    const TabroOwnerWatch self(this);
    showTabroDialog(
        this,
        [self, phone, &s](TabroRoute* route) -> QWidget* {
            QLabel* number = label(phone, 20, 600);
            number->setObjectName(u"callNumber"_s);
            number->setTextInteractionFlags(Qt::TextSelectableByMouse);
            auto* footer = new QWidget;
            auto* f = new QHBoxLayout(footer);
            f->setContentsMargins(0, 0, 0, 0);
            f->addStretch();
            auto* back = new TabroButton({.label = Strings::of(route).common().back(),
                                          .action = [route] { route->dismiss(); },
                                          .kind = TabroButtonKind::secondary});
            back->setObjectName(u"callBack"_s);
            auto* copy = new TabroButton({.label = s.copy(), .action = [self, route, phone] {
                                              TabroClipboard::write(phone);
                                              route->dismiss();
                                              if (self.lives())
                                                  showInfo(self, Strings::of(self).control().numberCopied());
                                          }});
            copy->setObjectName(u"callCopy"_s);
            f->addWidget(back);
            f->addWidget(copy);
            auto* frame = new TabroDialogFrame(
                {.title = s.call(), .titleSize = 20, .content = number, .footer = footer, .onClose = [route] {
                     route->dismiss();
                 }});
            frame->setObjectName(u"callDialog"_s);
            return frame;
        },
        420);
}

// Names the place the main action leads to: the section's title, or the title of the page within
// it when the place names one, followed by the branch. Section "Stock" with page "Counts" and the
// restaurant "North" gives "Counts · North". Empty when the screen does not resolve to a place.
QString ProblemDetail::_whereTo(const Problem& p) const {
    const std::optional<ResolvedPlace> place =
        resolvePlace(_c, p.resolveAction ? p.resolveAction->screen : QString());
    if (!place)
        return {};
    QString name = place->section.title;
    // A page missing from the section's contents leaves the section's title standing.
    if (place->page && place->section.contents)
        for (const auto& page : place->section.contents(Strings::of(this)))
            if (page.first == *place->page)
                name = page.second;
    const QString& branch = p.restaurantName;
    return branch.isEmpty() ? name : name + u" · "_s + branch;
}

// ---- Window and page ----------------------------------------------------------------------------

ProblemScreen::ProblemScreen(BusinessController& controller, QString id, QWidget* parent)
    : AppScreen(controller, parent), _id(std::move(id)), _inWindow(parent && WindowArea::of(parent)) {
    setObjectName(u"problemScreen"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // Whether this is a window was decided from the parent given to the constructor, so the parent
    // has to be passed there and not set later. Outside a window area the screen brings its own
    // title bar. The card itself is made in showEvent().
    if (!_inWindow) {
        auto* bar = new TitledBar(Strings::of(this).control().problemTitle());
        boundTexts(this).text(bar->title(), [](const Strings& s) { return s.control().problemTitle(); });
        l->addWidget(bar);
    }
}

void ProblemScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // The card is made once, at the first show, and keeps the mode chosen then; later shows find
    // it here.
    if (_card)
        return;
    // Page mode needs the width of the application window, known once the page is shown.
    const bool page = !_inWindow && window()->width() < 900;
    _card = new ProblemDetail(controller(), {.id = _id, .page = page});
    if (page)
        layout()->addWidget(_card);
    else
        layout()->addWidget(new WindowFit(_card, 0));
    // The item added last is the card or its holder, and it takes all the height the title bar
    // leaves. The cast holds because the constructor made this layout a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->setStretch(layout()->count() - 1, 1);
}

// Describes a window for one problem without building anything yet: the screen is made when page
// is called. The function keeps a pointer to the controller, which therefore has to outlive the
// spec, and its own copy of the id.
WindowSpec problemWindow(BusinessController& controller, QString id, QString title,
                         std::optional<QString> place) {
    BusinessController* c = &controller;
    return WindowSpec{.kind = u"PROBLEM"_s,
                      .ref = PageRef{.id = id, .title = title},
                      .title = title,
                      .place = place,
                      .page = [c, id](QWidget* window) -> QWidget* {
                          // The window goes in as the parent, which is how the screen finds its
                          // window area and leaves out its own title bar.
                          auto* screen = new ProblemScreen(*c, id, window);
                          screen->setObjectName(u"problemWindow-"_s + id);
                          return screen;
                      }};
}

#include "moc_problem_card.cpp"
