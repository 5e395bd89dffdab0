/*
 * Shows a branch's checklist runs for one day, or its templates, and starts the manager's actions
 * on them. The date, view, chosen run, width and the two loaded lists are the whole state: methods
 * change it and call _rebuild, which replaces the body with one made from it, while _load fetches
 * both lists and then rebuilds. The editing actions run as keyed coroutines and load again once a
 * change went through. A wide window keeps the chosen run's details beside the list and carries
 * that widget across rebuilds; otherwise a tap opens the run on a page of its own.
 */
#include "ui/staff/checklists_tab.h"

#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/checklists_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/staff/checklists_assign.h"
#include "ui/staff/checklists_editor.h"
#include "ui/staff/checklists_run.h"
#include "ui/staff/checklists_texts.h"
#include "ui/staff/staff_time.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Keys under which the tab's calls run. Assigning a template and issuing one both use kSheet; the
// other actions have a key each.
const QString kLoad = u"load"_s;
const QString kArchive = u"archive"_s;
const QString kEnd = u"end"_s;
const QString kSheet = u"sheet"_s;
const QString kEdit = u"edit"_s;
const QString kOpen = u"open"_s;
constexpr int kPanelWidth = 440;
// Side padding of a run row. Both measureRow and paintRow subtract it from the width, so a change
// reaches the two together.
constexpr int kPad = 16;

// Carries both lists out of one coroutine, so that _load can put them in place together.
struct Day {
    QList<ChecklistRun> runs;
    QList<ChecklistTemplate> templates;
};

// The day's runs, then the templates: both or neither.
QCoro::Task<Day> loadDay(BusinessController& c, QDate date) {
    // The templates are requested only after the runs have arrived; if the first request throws,
    // the second is not sent and the caller gets no half-filled Day.
    auto runsCall = ChecklistsApi(c).checklistRuns(date);
    QList<ChecklistRun> runs = co_await std::move(runsCall);
    auto templatesCall = ChecklistsApi(c).checklistTemplates();
    QList<ChecklistTemplate> templates = co_await std::move(templatesCall);
    co_return Day{.runs = std::move(runs), .templates = std::move(templates)};
}

// The page must already have its layout, as QScrollArea::setWidget requires; the scroll area then
// owns the page.
QScrollArea* scrolling(QWidget* parent, const QString& key, QWidget* page) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

// A full page with a back button and a title over the content.
QWidget* titledPage(QWidget* holder, const std::function<QString(const Strings&)>& title, QWidget* content) {
    auto* page = new QWidget(holder);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* back = new TabroRoundButton(TabroRoundButton::Glyph::back, Strings::of(holder).common().back(),
                                      [page] { closeWindowOf(page); });
    back->setObjectName(u"pageBack"_s);
    auto* bar = new TitledBar(title(Strings::of(holder)), {}, back, u"pageTitle"_s);
    // The title comes as a function rather than a string so that it can be asked again in the new
    // language.
    retextOnLanguage(bar, [bar, title] { bar->title()->setText(title(Strings::of(bar))); });
    column->addWidget(bar);
    column->addWidget(content, 1);
    return page;
}

// Measuring and painting take their fonts from these three functions; a font changed in only one
// of the two would make rows too tall or cut their text.
QFont titleFont() {
    return tabroKitFont(14, 600);
}
QFont lineFont() {
    return tabroKitFont(13);
}
QFont strongFont() {
    return tabroKitFont(13, 600);
}

} // namespace

// ---- the day's runs --------------------------------------------------------------------------

RunList::RunList(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroKeyedRows<ChecklistRunRow, std::vector<ChecklistRunRow>>(std::move(onTap), parent) {
    setObjectName(u"runList"_s);
}

// Turns the records into finished strings, so measuring, painting and speaking a row need neither
// the clock nor the translations. The price is that a language change calls for new rows, which
// _runsList arranges.
std::vector<ChecklistRunRow> RunList::rowsOf(const QList<ChecklistRun>& runs, const BranchClock& clock,
                                             const std::optional<QString>& highlighted,
                                             const Strings& strings) {
    const StaffTexts& t = strings.staff();
    std::vector<Row> rows;
    rows.reserve(size_t(runs.size()));
    for (const ChecklistRun& run : runs) {
        Row row;
        row.id = run.id;
        row.key = u"run-"_s + row.id;
        row.title = run.title + (run.manual ? t.manualSuffix() : QString());
        row.line = t.runLine(run.targetName, _hhmm(clock, run.dueAt), run.doneCount, run.itemCount);
        // Left empty for a run that is not completed. The empty string is the sign for measureRow
        // and paintRow to leave out both the line and its gap; the out-of-range line works the
        // same way.
        if (run.completedAt)
            row.completed = t.completedBy(run.completedByName, _hhmm(clock, run.completedAt));
        const int outOfRange = run.outOfRangeCount;
        if (outOfRange > 0)
            row.outOfRange = t.outOfRangeN(outOfRange);
        const auto [status, tone] = _status(run, clock, t);
        row.status = status;
        row.tone = tone;
        // Without a highlighted id no row is marked.
        row.highlighted = highlighted && *highlighted == row.id;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Decides where the status pill stands: at the right of the text, or under it in a narrow window.
// Measuring, its key and painting all ask here, so they cannot disagree.
bool RunList::pillBeside() const {
    return AppScreen::widthClassFor(this) != WidthClass::narrow;
}

// Covers everything measureRow reads apart from the width: the five texts and the place of the
// pill. A new text that affects the height has to be added here too. The separator keeps "ab" +
// "c" apart from "a" + "bc", and the ending differs between the two pill places.
QString RunList::measureKey(int index) const {
    const Row& row = _rows[size_t(index)];
    return row.title + u'\x1f' + row.line + u'\x1f' + row.completed + u'\x1f' + row.outOfRange + u'\x1f' +
           row.status + (pillBeside() ? u"\x1fb"_s : u"\x1fu"_s);
}

// Adds up the same gaps that paintRow steps through, and the two must change together. With a
// title of 18, a line of 17 and a pill of 24, the text ends at 12 + 18 + 4 + 17 = 51. Beside the
// text the pill ends at 36, so the row is 51 + 12 = 63; under it the row is 51 + 8 + 24 + 12 = 95.
int RunList::measureRow(int index, int width) const {
    const Row& row = _rows[size_t(index)];
    const QSize chip = TabroChip::chipSize(row.status);
    const bool beside = pillBeside();
    // In a row of 440 with a pill of 80 beside the text, 440 - 32 - 92 = 316 is left for it. The
    // floor of 40 keeps the wrapping width positive when the row is very small.
    const int textWidth = std::max(40, width - 2 * kPad - (beside ? chip.width() + 12 : 0));
    int height = 12 + tabroWrappedHeight(titleFont(), textWidth, row.title) + 4 +
                 tabroWrappedHeight(lineFont(), textWidth, row.line);
    if (!row.completed.isEmpty())
        height += 2 + tabroWrappedHeight(lineFont(), textWidth, row.completed);
    if (!row.outOfRange.isEmpty())
        height += 2 + tabroWrappedHeight(strongFont(), textWidth, row.outOfRange);
    // Beside the text the pill adds height only where it reaches lower than the text; under the
    // text it always adds its own height and a gap of 8.
    if (beside)
        height = std::max(height, 12 + chip.height());
    else
        height += 8 + chip.height();
    return height + 12;
}

void RunList::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const Row& row = _rows[size_t(index)];
    // Painted first, so that the texts and the pill stand on top of the tint.
    if (row.highlighted)
        p.fillRect(box, tabroAlpha(t.palette.color, 0.08));
    const QSize chip = TabroChip::chipSize(row.status);
    const bool beside = pillBeside();
    const int left = box.left() + kPad;
    const int textWidth = std::max(40, box.width() - 2 * kPad - (beside ? chip.width() + 12 : 0));
    int y = box.top() + 12;
    // Paints one wrapped text and moves y below it; the callers add the gaps between the texts
    // themselves.
    const auto text = [&](const QString& value, const QFont& font, const QColor& color) {
        const int h = tabroWrappedHeight(font, textWidth, value);
        p.setPen(color);
        tabroPaintText(p, QRect(left, y, textWidth, h), font, value);
        y += h;
    };
    text(row.title, titleFont(), t.neutrals.text);
    y += 4;
    text(row.line, lineFont(), t.neutrals.muted);
    if (!row.completed.isEmpty()) {
        y += 2;
        text(row.completed, lineFont(), t.neutrals.muted);
    }
    if (!row.outOfRange.isEmpty()) {
        y += 2;
        text(row.outOfRange, strongFont(), t.problem.foreground);
    }
    // QRect::right() is the last pixel inside the box, hence the + 1. In a box from 0 to 439 a
    // pill of 80 starts at 440 - 16 - 80 = 344. Under the text, y already stands at the end of the
    // last line.
    const QRectF chipBox =
        beside ? QRectF(box.right() + 1 - kPad - chip.width(), box.top() + 12, chip.width(), chip.height())
               : QRectF(left, y + 8, chip.width(), chip.height());
    TabroChip::paintChip(p, chipBox, row.status, t.status(row.tone));
    // A rule separates rows, so the last one has none.
    if (index + 1 < int(_rows.size()))
        tabroPaintRule(p, box.left(), box.right() + 1, box.bottom(), t.neutrals.divider);
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 0, t, state.hovered, state.focused);
}

QString RunList::spokenRow(int index) const {
    const Row& row = _rows[size_t(index)];
    // Speaks the same strings that are painted, with the status last even when its pill stands
    // beside the title.
    return tabroSpokenRow({row.title, row.line, row.completed, row.outOfRange, row.status});
}

// ---- one template ----------------------------------------------------------------------------

TemplateCard::TemplateCard(const ChecklistTemplate& templ, const QString& branchId, Actions actions,
                           QWidget* parent)
    : TabroControl(parent) {
    const QString id = templ.id;
    setObjectName(u"template-"_s + id);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    // The actions stand beside the name while they fit and wrap under it when they do not.
    auto* headBox = new QWidget(content);
    auto* head = new WrapLayout(headBox, 8, true);
    head->setContentsMargins(0, 0, 0, 0);
    QLabel* name = inkedLabel(headBox, templ.name, 16, 600, LabelInk::text, u"templateName"_s);
    name->setTextFormat(Qt::PlainText);
    // The name stays on one line, so lack of room moves the buttons instead of breaking the name.
    name->setWordWrap(false);
    head->addWidget(name);
    // Takes the wording as a function so that the button can ask for it again in another language.
    const auto button = [](const std::function<QString(const StaffTexts&)>& words, const QString& key,
                           std::function<void()> action) {
        return checklistButton(
            {.action = std::move(action), .kind = TabroButtonKind::secondary, .compact = true, .key = key},
            [words](const Strings& s) { return words(s.staff()); });
    };
    // Editing and archiving depend on the template's own flag; assigning is offered for every
    // template.
    if (templ.editable) {
        head->addWidget(button([](const StaffTexts& w) { return w.edit(); }, u"edit-"_s + id, actions.edit));
        head->addWidget(
            button([](const StaffTexts& w) { return w.toArchive(); }, u"archive-"_s + id, actions.archive));
    }
    head->addWidget(
        button([](const StaffTexts& w) { return w.assignAction(); }, u"assign-"_s + id, actions.assign));
    column->addWidget(headBox);

    for (const ChecklistItem& item : templ.items) {
        column->addWidget(checklistLine(
            content,
            [item](const Strings& s) -> QString {
                return item.position + u". "_s + item.title + u"  ·  "_s + itemHint(item, s.staff());
            },
            13, 400, LabelInk::text, u"templateItem"_s));
    }
    column->addSpacing(6);
    column->addWidget(checklistLine(
        content, [](const Strings& s) { return s.staff().inThisBranch(); }, 12, 600, LabelInk::muted,
        u"inThisBranch"_s));
    // Counts the rows actually made rather than the template's assignments: one that is assigned
    // only in other branches must still say that it is not assigned in this one.
    int shown = 0;
    for (const ChecklistAssignment& assignment : templ.assignments) {
        if (assignment.restaurantId != branchId)
            continue;
        ++shown;
        const QString assignmentId = assignment.id;
        auto* row = new QHBoxLayout;
        row->addWidget(checklistLine(
                           content,
                           [assignment](const Strings& s) {
                               return s.staff().assignment(assignment.targetName, daysText(assignment.days, s),
                                                           assignment.dueTime);
                           },
                           13, 400, LabelInk::text, u"assignment-"_s + assignmentId),
                       1);
        // The callback and the assignment are copied into the button's action, since the
        // constructor's arguments are gone by the time it is pressed. Without a callback the
        // button gets an empty action.
        const auto end = actions.end;
        row->addWidget(button([](const StaffTexts& w) { return w.unassign(); }, u"end-"_s + assignmentId,
                              end ? std::function<void()>([end, assignment] { end(assignment); }) : nullptr));
        column->addLayout(row);
    }
    if (shown == 0)
        column->addWidget(checklistLine(
            content, [](const Strings& s) { return s.staff().notAssigned(); }, 13, 400, LabelInk::muted,
            u"notAssigned"_s));

    // At most 960 wide, at the start of the row.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new TabroPanel({.child = content});
    panel->setMaximumWidth(960);
    layout->addWidget(panel, 1);
    layout->addStretch(0);
}

// ---- the tab ---------------------------------------------------------------------------------

ChecklistsTab::ChecklistsTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    // Only the empty frame is made here; the clock, the date and the content wait for firstShow.
    setObjectName(u"checklistsTab"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
}

// Makes the clock on first use and sets _date with it, because "today" depends on the branch's
// time zone. Until the first call _date holds no chosen day, so anything that reads it has to come
// after.
const BranchClock& ChecklistsTab::_branchClock() {
    if (!_clock) {
        const BusinessController& c = controller();
        _clock.emplace(c.currentBranch() ? c.currentBranch()->timezone : std::nullopt);
        _date = branchToday(*_clock);
    }
    return *_clock;
}

void ChecklistsTab::firstShow() {
    // The order matters: the clock sets the date that _load sends, and _wide selects the layout
    // that _rebuild makes. With no lists yet, that rebuild shows the loading page while the
    // request runs.
    _branchClock();
    _wide = _wideNow();
    _rebuild();
    _load();
}

bool ChecklistsTab::_wideNow() const {
    return wideWidth();
}

void ChecklistsTab::widthChanged(WidthClass) {
    // Before the first show there is nothing to lay out again, and firstShow reads the width
    // itself. Afterwards only crossing the wide limit rebuilds, so ordinary resizing keeps the
    // widgets and their scroll positions.
    if (!firstShown() || _wideNow() == _wide)
        return;
    _wide = _wideNow();
    _rebuild();
}


void ChecklistsTab::restyle() {
    // Every part re-colours itself in place; the padding follows the theme's density.
    auto* scroll = qobject_cast<QScrollArea*>(_body);
    // The templates and the narrow day are a page inside a scroll area, while the wide day is the
    // page itself. The loading page is left out below because its margins do not come from
    // pagePadding.
    QWidget* page = scroll ? scroll->widget() : _body;
    if (page && page->layout() && !qobject_cast<PageLoading*>(page))
        page->layout()->setContentsMargins(pagePadding(this));
}

void ChecklistsTab::setView(const QString& view) {
    // Choosing the current view again would rebuild the body for nothing and lose its scroll
    // position.
    if (view == _view)
        return;
    _view = view;
    _rebuild();
}

void ChecklistsTab::_load() {
    BusinessController* c = &controller();
    // Taken now, so that the request keeps its day even if _date moves on while it waits.
    const QDate date = _date;
    // A newer load (another day) overtakes this one: its answer is never shown.
    calls().run(kLoad, [this, c, date](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dayCall = guard(this, [c, date] { return loadDay(*c, date); });
        const std::optional<Day> day = co_await ticket.step(dayCall);
        // After a failure the lists keep what they held, and nothing is redrawn.
        if (!day)
            co_return;
        // Both lists are set before the rebuild, which shows the loading page unless it has the
        // two. The signal comes last, when the new widgets exist.
        _runs = day->runs;
        _templates = day->templates;
        _rebuild();
        Q_EMIT loaded();
    });
}

// Moves by whole days but not past the branch's today. If today is the 10th and the 10th is shown,
// +1 gives the 11th and is refused, while -1 gives the 9th and loads it.
void ChecklistsTab::_day(int delta) {
    const QDate today = branchToday(_branchClock());
    const QDate next = _date.addDays(delta);
    if (next > today)
        return;
    _date = next;
    // Dropping the runs makes the rebuild show the loading page instead of the old day's rows
    // under a new date. The chosen run goes too, as it belonged to that day. The templates do not
    // depend on the day and stay until the load replaces them.
    _runs.reset();
    _selected.reset();
    _rebuild();
    _load();
}

QString ChecklistsTab::_dateText() const {
    const Strings& strings = Strings::of(this);
    const QString day = strings.common().dayMonth(_date.day(), _date.month());
    // This method is const and cannot make the clock, so without one it gives the bare date.
    if (!_clock)
        return day;
    // Asked afresh on each call, so the words follow the calendar when the label is renewed: with
    // the 9th shown and today the 10th, the date gets the word for yesterday in front.
    const QDate today = branchToday(*_clock);
    if (_date == today)
        return strings.common().today() + u", "_s + day;
    if (_date == today.addDays(-1))
        return strings.staff().checklistYesterday() + u", "_s + day;
    return day;
}

// Without a template the editor starts a new one.
void ChecklistsTab::_edit(std::optional<ChecklistTemplate> templ) {
    BusinessController* c = &controller();
    calls().run(kEdit, [this, c, templ](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall =
            openFullPage(this, u"checklistEditorRoute"_s, [c, templ](QWidget* holder) -> QWidget* {
                return new ChecklistEditorPage(*c, templ, holder);
            });
        const std::optional<QVariant> saved = co_await ticket.step(pageCall);
        // The page gives back a valid value only when something was saved; leaving by the back
        // button needs no new load.
        if (saved && saved->isValid())
            _load();
    });
}

void ChecklistsTab::_archive(const ChecklistTemplate& templ) {
    // Checked here as well as by the editable flag that shows the button: the flag belongs to the
    // template, this right to the user.
    if (!ChecklistsApi::canManageChecklists(controller()))
        return;
    BusinessController* c = &controller();
    // The wording is fetched and copied before the coroutine starts, so the question and its
    // buttons are all in one language.
    const StaffTexts& t = Strings::of(this).staff();
    const QString title = t.archiveQuestion(templ.name);
    const QString note = t.archiveNote();
    const QString cancel = Strings::of(this).common().cancel();
    const QString confirm = t.toArchive();
    const QString id = templ.id;
    calls().run(
        kArchive, [this, c, id, title, note, cancel, confirm](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto askCall =
                confirmKeyed(this, u"archiveQuestion"_s, title, note, cancel, confirm, u"confirmArchive"_s);
            const bool yes = co_await ticket.step(askCall);
            // Nothing has been sent before this point, so declining leaves the template untouched.
            if (!yes)
                co_return;
            auto archiveCall =
                guard(this, [c, id] { return ChecklistsApi(*c).archiveChecklistTemplate(id); });
            const bool archived = co_await ticket.step(archiveCall);
            // The card disappears or changes through a new load rather than by editing _templates,
            // so the screen shows what the server holds.
            if (archived)
                _load();
        });
}

void ChecklistsTab::_assign(const ChecklistTemplate& templ) {
    BusinessController* c = &controller();
    // The template is captured by value: a load that ends while the sheet is open replaces the
    // list it came from.
    calls().run(kSheet, [this, c, templ](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sheetCall = openAssignSheet(this, *c, templ);
        const bool saved = co_await ticket.step(sheetCall);
        if (saved)
            _load();
    });
}

void ChecklistsTab::_issue() {
    const QList<ChecklistTemplate> templates = _templates.value_or(QList<ChecklistTemplate>());
    // Covers both lists that have not arrived and a branch with no templates; either way there is
    // nothing to choose from in the sheet.
    if (templates.isEmpty())
        return;
    BusinessController* c = &controller();
    // The sheet gets its own copy of the clock, as the coroutine outlives this call.
    const BranchClock clock = _branchClock();
    calls().run(kSheet, [this, c, templates, clock](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sheetCall = openIssueSheet(this, *c, templates, clock);
        const bool saved = co_await ticket.step(sheetCall);
        if (saved)
            _load();
    });
}

void ChecklistsTab::_end(const ChecklistAssignment& assignment) {
    // The button for ending an assignment appears on cards whatever their editable flag, so the
    // right is tested here before anything is sent.
    if (!ChecklistsApi::canManageChecklists(controller()))
        return;
    BusinessController* c = &controller();
    const QString id = assignment.id;
    calls().run(kEnd, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto endCall = guard(this, [c, id] { return ChecklistsApi(*c).endChecklistAssignment(id); });
        const bool ended = co_await ticket.step(endCall);
        if (ended)
            _load();
    });
}

void ChecklistsTab::_openRun(const QString& id) {
    // Uses the stored width rather than the current one, so the tap acts on the layout that is on
    // screen. In the wide layout the rebuild moves the highlight and exchanges the details panel.
    if (_wide) {
        _selected = id;
        _rebuild();
        return;
    }
    BusinessController* c = &controller();
    const BranchClock clock = _branchClock();
    // Coming back from the page does not reload the list.
    calls().run(kOpen, [this, c, id, clock](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall =
            openFullPage(this, u"checklistRunRoute"_s, [c, id, clock](QWidget* holder) -> QWidget* {
                // RunDetails is made without a parent; the column in titledPage adopts it, and it
                // then lives as long as the page.
                return titledPage(
                    holder, [](const Strings& s) { return s.staff().checklist(); },
                    new RunDetails(*c, id, clock));
            });
        co_await ticket.step(pageCall);
    });
}

// Null unless the wide day layout is showing a run.
RunDetails* ChecklistsTab::details() const {
    return _details.data();
}

// Gives the chosen run while the list still contains it, otherwise the first. With runs a, b, c
// and b chosen it gives b; if a reload brings only a and c it gives a. _selected itself is not
// changed, so b is shown again if it returns.
std::optional<QString> ChecklistsTab::shownRun() const {
    if (!_runs || _runs->isEmpty())
        return std::nullopt;
    if (_selected)
        for (const ChecklistRun& run : *_runs)
            if (run.id == *_selected)
                return _selected;
    return _runs->first().id;
}

QWidget* ChecklistsTab::_header() {
    auto* header = new QWidget;
    header->setObjectName(u"checklistHeader"_s);
    auto* wrap = new WrapLayout(header, 12, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    // Built by a function because the language change needs the same parameters with new labels;
    // it reads _view at that moment, so the chosen segment is kept.
    const auto viewParams = [this] {
        const StaffTexts& t = Strings::of(this).staff();
        return TabroSegmented::Params{
            .segments = {{.value = u"day"_s, .label = t.viewRuns(), .key = u"view-day"_s},
                         {.value = u"templates"_s, .label = t.viewTemplates(), .key = u"view-templates"_s}},
            .selected = _view,
            .onChanged = [this](const QVariant& value) { setView(value.toString()); }};
    };
    auto* views = new TabroSegmented(viewParams());
    views->setObjectName(u"checklistView"_s);
    retextOnLanguage(views, [views, viewParams] { views->setParams(viewParams()); });
    wrap->addWidget(views);
    if (_view == u"day") {
        auto* day = new QWidget;
        auto* row = new QHBoxLayout(day);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(checklistIconButton(TabroIcon::named(u"chevron_left"),
                                           [](const Strings& s) { return s.staff().dayEarlier(); }, u"dayBack"_s,
                                           [this] { _day(-1); }));
        row->addWidget(checklistLine(
            day, [this](const Strings&) { return _dateText(); }, 15, 600, LabelInk::text,
            u"checklistDate"_s));
        // On the last allowed day the forward button gets an empty action. _day refuses the step
        // as well, which covers a header drawn before the date changed.
        const bool today = _clock && _date >= branchToday(*_clock);
        row->addWidget(checklistIconButton(TabroIcon::named(u"chevron_right"),
                                           [](const Strings& s) { return s.staff().dayLater(); }, u"dayNext"_s,
                                           today ? std::function<void()>()
                                                 : std::function<void()>([this] { _day(1); })));
        wrap->addWidget(day);
        // One-off issuing needs a template to issue, so the button waits until there is at least
        // one.
        if (_templates && !_templates->isEmpty())
            wrap->addWidget(checklistButton({.action = [this] { _issue(); },
                                         .kind = TabroButtonKind::secondary,
                                         .key = u"issueChecklist"_s},
                                        [](const Strings& s) { return s.staff().issueOnce(); }));
    } else {
        wrap->addWidget(checklistButton(
            {.action = [this] { _edit(); }, .kind = TabroButtonKind::main, .key = u"newChecklist"_s},
            [](const Strings& s) { return s.staff().newChecklist(); }));
    }
    return header;
}

QWidget* ChecklistsTab::_templatesBody() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // The same padding that restyle sets again when the density changes.
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);
    column->addWidget(_header());
    const QString branchId = controller().currentBranch() ? controller().currentBranch()->id : QString();
    if (_templates->isEmpty())
        column->addWidget(checklistLine(
            page, [](const Strings& s) { return s.staff().noTemplates(); }, 14, 400, LabelInk::muted,
            u"noTemplates"_s));
    // as_const keeps the loop from detaching the shared list, which would copy it. Each card's
    // actions hold their own copy of the template, because a later load replaces the list while an
    // old card may still await deletion.
    for (const ChecklistTemplate& templ : std::as_const(*_templates)) {
        column->addWidget(
            new TemplateCard(templ, branchId,
                             {.edit = [this, templ] { _edit(templ); },
                              .assign = [this, templ] { _assign(templ); },
                              .archive = [this, templ] { _archive(templ); },
                              .end = [this](const ChecklistAssignment& assignment) { _end(assignment); }}));
    }
    column->addStretch(1);
    return scrolling(this, u"checklistTemplates"_s, page);
}

// Needs both lists to be loaded, which _rebuild checks before it calls this.
QWidget* ChecklistsTab::_runsList(bool highlight) {
    if (_runs->isEmpty()) {
        // An empty day reads differently when there are no templates at all. The answer is
        // captured as a plain bool, so the label does not read _templates again after a reload.
        const bool noTemplates = _templates->isEmpty();
        return checklistLine(
            nullptr,
            [noTemplates](const Strings& s) {
                return noTemplates ? s.staff().noTemplatesRuns() : s.staff().noRunsDay();
            },
            14, 400, LabelInk::muted, u"noRuns"_s);
    }
    auto* list = new RunList([this](const QString& id) { _openRun(id); });
    // Only the wide layout marks a row, since only there do the details of a run stand beside the
    // list.
    const std::optional<QString> highlighted = highlight ? shownRun() : std::nullopt;
    // A list dropped by a day switch waits for its deletion without the runs it showed.
    const auto fill = [this, list, highlighted] {
        if (_runs)
            list->setRows(RunList::rowsOf(*_runs, _branchClock(), highlighted, Strings::of(list)));
    };
    fill();
    // The rows hold finished strings, so a new language has to make them again.
    retextOnLanguage(list, fill);
    return new TabroPanel({.child = list, .padding = QMargins(0, 0, 0, 0)});
}

QWidget* ChecklistsTab::_detailsPanel() {
    const std::optional<QString> shown = shownRun();
    // The kept details are reused only for the same run. For another run, or when the day has
    // none, they are dropped, and a new widget is made below if there is something to show.
    if (_details && (!shown || _details->runId() != *shown)) {
        tabroDropLater(_details);
        _details.clear();
    }
    if (shown && !_details)
        _details = new RunDetails(controller(), *shown, _branchClock());
    auto* box = new QWidget;
    auto* holder = new QVBoxLayout(box);
    holder->setContentsMargins(0, 0, 0, 0);
    if (_details) {
        // The layout takes the widget back from the tab, where _rebuild had parked it. show is
        // needed because a widget hidden explicitly stays hidden when its new parent appears.
        holder->addWidget(_details);
        _details->show();
    }
    auto* panel = new TabroPanel({.child = box, .padding = QMargins(1, 1, 1, 1)});
    panel->setObjectName(u"runPanel"_s);
    panel->setFixedWidth(kPanelWidth);
    return panel;
}

void ChecklistsTab::_rebuild() {
    // The wide panel's run details outlive a redraw while the same run stays chosen.
    if (_details) {
        // Moved out of the body before that is dropped, as deleting the body would delete its
        // children too. Hidden first, so that it does not appear loose on the tab in between.
        _details->hide();
        _details->setParent(this);
    }
    if (_body) {
        _root->removeWidget(_body);
        // The deletion is put off because the rebuild is often reached from a widget inside this
        // very body: the view switch, a day button or a tapped row, whose handler is still
        // running.
        tabroDropLater(_body);
        _body = nullptr;
    }
    // Until both lists are there only the loading page is shown. The parked details are dropped
    // here, since after a day switch they would belong to the old day.
    if (!_runs || !_templates) {
        if (_details) {
            tabroDropLater(_details);
            _details.clear();
        }
        _body = new PageLoading(this);
        _body->setObjectName(u"checklistsLoading"_s);
        _root->addWidget(_body, 1);
        return;
    }
    if (_view == u"templates") {
        _body = _templatesBody();
    } else if (_wide) {
        // The wide page does not scroll as a whole: the list has a scroll area of its own and the
        // details bring theirs, so the header and the two columns stay in place.
        auto* page = new QWidget(this);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(pagePadding(this));
        column->setSpacing(12);
        column->addWidget(_header());
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        auto* listPage = new QWidget;
        auto* listColumn = new QVBoxLayout(listPage);
        listColumn->setContentsMargins(0, 0, 0, 0);
        listColumn->addWidget(_runsList(true));
        listColumn->addStretch(1);
        row->addWidget(scrolling(page, u"checklistRuns"_s, listPage), 1);
        row->addWidget(_detailsPanel());
        column->addLayout(row, 1);
        _body = page;
    } else {
        // Here the header scrolls away together with the list.
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(pagePadding(this));
        column->setSpacing(12);
        column->addWidget(_header());
        column->addWidget(_runsList(false));
        column->addStretch(1);
        _body = scrolling(this, u"checklistRuns"_s, page);
    }
    // Only the wide day layout has taken the parked details back. In the others they would remain
    // as a hidden child of the tab, so they are dropped.
    if (!_wide || _view != u"day") {
        if (_details) {
            tabroDropLater(_details);
            _details.clear();
        }
    }
    _root->addWidget(_body, 1);
}

#include "moc_checklists_tab.cpp"
