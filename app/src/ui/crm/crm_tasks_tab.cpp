/*
 * Loads the CRM tasks, words each one as a painted row with the buttons this user may press, and
 * sends the presses to the server. A load stores the answer in _tasks, and _redraw turns that list
 * into CrmTaskRow values which the row widget measures, paints and hit-tests through one layout
 * function, _place. A press comes back as a task id and an action code; _onAction looks the task
 * up again and checks the code against crmTaskActions before a handler passes it to _act. That
 * flow asks for a reason where one is needed, sends the change and reloads after a success. The
 * load reads _onlyMine when it starts, so the switch sets that flag before it asks for a new list.
 */
#include "ui/crm/crm_tasks_tab.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "theme/tabro_pressable.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/first_load.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/crm/crm_labels.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The load runs under this key and loading() asks about the same key; with two different keys
// loading() would miss the running load.
const QString kLoad = u"load"_s;
// The reason a CRM change keeps: at least this many characters after trimming.
constexpr int kReasonMinimum = 6;

// In logical pixels, shared by measuring and painting. The texts of a row start 12 + 24 + 8 = 44
// px from its left edge.
constexpr int kIconSide = 24;
constexpr int kButtonHeight = 32;
constexpr int kPad = 12;
constexpr int kGap = 8;

// A user without an id owns nothing, so a task whose assignee is empty is not taken for theirs.
bool own(const CrmTask& task, const BusinessController& c) {
    return c.userId() && task.assigneeId == *c.userId();
}

// Made once and kept to the end of the process: every row is measured and painted with them,
// and fonts must not outlive the application's font database.
const QFont& titleFont() {
    static const QFont* font = new QFont(tabroKitFont(14, 600));
    return *font;
}
const QFont& lineFont() {
    static const QFont* font = new QFont(tabroKitFont(13));
    return *font;
}
const QFont& buttonFont() {
    static const QFont* font = new QFont(tabroKitFont(13, 600));
    return *font;
}

// The cancel icon gets a square of 32 px. A text button is its label plus 28 px, which leaves 14
// px on each side because the label is painted centred. The metrics must come from the font
// paintRow uses, or labels would outgrow their buttons.
int buttonWidth(const CrmTaskAction& action) {
    if (action.icon)
        return kButtonHeight;
    static const QFontMetrics* metrics = new QFontMetrics(buttonFont());
    return metrics->horizontalAdvance(action.label) + 28;
}

} // namespace

// The one rule for what may be done: _redraw builds the buttons from it and _onAction checks a
// press against it. For an own OPEN task a user with the manage right gets start, complete and
// cancel; once it is IN_PROGRESS, complete and cancel remain.
QStringList crmTaskActions(const CrmTask& task, const BusinessController& c) {
    const QString& status = task.status;
    if (status != u"OPEN" && status != u"IN_PROGRESS")
        return {};
    QStringList actions;
    const bool mine = own(task, c);
    if (mine && status == u"OPEN")
        actions << u"start"_s;
    // Both open states allow it, so an own task can be completed without being started first.
    if (mine)
        actions << u"complete"_s;
    // A task without a branch cannot be taken over. The user id is tested here as well because a
    // user without one counts as "not mine", and _take needs an id to assign the task to.
    if (!mine && !task.restaurantId.isEmpty() && GuestCareApi::canSeeBranchTasks(c) && c.userId())
        actions << u"take"_s;
    if (c.canManageCrmTasks())
        actions << u"cancel"_s;
    return actions;
}

// A user who has just the branch-tasks right gets false here and no switch in the constructor, so
// that user's list stays on the wider request.
bool crmTasksOnlyMineAtStart(const BusinessController& c) {
    return !c.canSeeCrm() && !c.canManageCrmTasks() && !GuestCareApi::canSeeBranchTasks(c);
}

// ---- the rows

CrmTaskRows::CrmTaskRows(std::function<void(const QString& id, const QString& action)> onAction, QWidget* parent)
    : TabroKeyedRows([](const QString&) {}, parent), _onAction(std::move(onAction)) {
    // Without tracking, Qt sends mouse moves only while a button is held, and the tint under the
    // pointer would not follow it.
    setMouseTracking(true);
}

// _follow calls this after every redraw, so an unchanged value must cost nothing. A real change
// alters the row heights and has to be announced.
void CrmTaskRows::setStacked(bool stacked) {
    if (stacked == _stacked)
        return;
    _stacked = stacked;
    rowsChanged();
}

// Measuring, painting, hit-testing and actionRect all take their rectangles from here, which keeps
// a button pressable exactly where it is drawn. The rectangles in the result follow the order of
// row.actions, one for each, so an index into one is valid for the other.
CrmTaskRows::Placed CrmTaskRows::_place(const CrmTaskRow& row, const QRect& box) const {
    Placed placed;
    const int left = box.left() + kPad + kIconSide + kGap;
    const int right = box.right() - kPad;
    int actionsWidth = 0;
    // The gap is added before each button but the first: widths 100 and 32 give 100 + 8 + 32 =
    // 140.
    for (const CrmTaskAction& action : row.actions)
        actionsWidth += buttonWidth(action) + (actionsWidth ? kGap : 0);
    const bool beside = !_stacked && !row.actions.empty();
    // QRect's right edge is inclusive, hence the + 1. In a box 400 px wide at x = 0 the texts run
    // from 44 to 387, which is 344 px; buttons of 140 px beside them leave 344 - 152 = 192. The
    // lower bound of 1 keeps the width positive in a very narrow box.
    const int textWidth = std::max(1, right - left + 1 - (beside ? actionsWidth + kPad : 0));
    int textHeight = tabroWrappedHeight(titleFont(), textWidth, row.title);
    // The 2 px between lines are added again in paintRow; the two must stay equal or the texts run
    // out of their measured height.
    for (const QString& line : row.lines)
        textHeight += 2 + tabroWrappedHeight(lineFont(), textWidth, line);
    placed.text = QRect(left, box.top() + kPad, textWidth, textHeight);
    // From here on bottom is the first free pixel under the content, not the last used one.
    int bottom = placed.text.bottom() + 1;
    if (beside) {
        // Aligned to the right edge: with right = 387 and 140 px of buttons the first starts at
        // 248 and the last ends on 387.
        int x = right + 1 - actionsWidth;
        // Centred against the texts: 60 px of text puts the buttons (60 - 32) / 2 = 14 px below
        // the text's top. Texts lower than a button leave it at the top instead of pushing it
        // above the padding.
        const int y = box.top() + kPad + std::max(0, (textHeight - kButtonHeight) / 2);
        for (const CrmTaskAction& action : row.actions) {
            placed.actions.emplace_back(x, y, buttonWidth(action), kButtonHeight);
            x += buttonWidth(action) + kGap;
        }
        bottom = std::max(bottom, y + kButtonHeight);
    } else if (!row.actions.empty()) {
        // Under the texts, wrapping onto further lines.
        int x = left;
        int y = bottom + kGap;
        for (const CrmTaskAction& action : row.actions) {
            const int w = buttonWidth(action);
            // The first button of a line is placed even when it is too wide for it; otherwise it
            // would move down and leave an empty line above.
            if (x > left && x + w > right + 1) {
                x = left;
                y += kButtonHeight + kGap;
            }
            placed.actions.emplace_back(x, y, w, kButtonHeight);
            x += w + kGap;
        }
        bottom = y + kButtonHeight;
    }
    // For 60 px of text and no buttons in a box at 0, bottom is 72 and the height 72 + 12 + 1 =
    // 85.
    placed.height = bottom + kPad - box.top() + 1;
    return placed;
}

// The box can have no height because _place reads its left, right and top edges alone.
int CrmTaskRows::measureRow(int row, int width) const {
    return _place(_rows[size_t(row)], QRect(0, 0, width, 0)).height;
}

// The same texts need different heights with the buttons beside and under them, so the layout is
// part of the key.
QString CrmTaskRows::measureKey(int row) const {
    return _rows[size_t(row)].measure + (_stacked ? u"|s"_s : u"|w"_s);
}

void CrmTaskRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const CrmTaskRow& row = _rows[size_t(index)];
    const Placed placed = _place(row, box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The divider belongs to the lower of two rows, so nothing is drawn above the first.
    if (index > 0) {
        p.setPen(QPen(t.neutrals.divider, 1));
        p.drawLine(box.left(), box.top(), box.right(), box.top());
    }
    const QRect icon(box.left() + kPad, placed.text.top(), kIconSide, kIconSide);
    if (row.overdue)
        TabroIcon::named(u"warning").paint(p, icon, t.problem.foreground);
    else
        TabroIcon::named(u"task_alt").paint(p, icon, t.neutrals.icon);

    // The title and lines are walked with the same fonts, width and gaps as in _place, so the last
    // line ends at the measured height.
    int y = placed.text.top();
    const int titleHeight = tabroWrappedHeight(titleFont(), placed.text.width(), row.title);
    p.setFont(titleFont());
    p.setPen(t.neutrals.text);
    p.drawText(QRect(placed.text.left(), y, placed.text.width(), titleHeight), Qt::TextWordWrap, row.title);
    y += titleHeight;
    p.setFont(lineFont());
    p.setPen(t.neutrals.muted);
    for (const QString& line : row.lines) {
        const int h = tabroWrappedHeight(lineFont(), placed.text.width(), line);
        y += 2;
        p.drawText(QRect(placed.text.left(), y, placed.text.width(), h), Qt::TextWordWrap, line);
        y += h;
    }

    // The row's state tells that the row is hovered but not which button is, so the pointer is
    // read here and compared with each rectangle.
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    for (size_t i = 0; i < row.actions.size(); ++i) {
        const CrmTaskAction& action = row.actions[i];
        // The inset of half a pixel leaves a height of 31, so a radius of 15.5 makes the ends full
        // half circles.
        const QRectF button = QRectF(placed.actions[i]).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = button.height() / 2;
        if (action.filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.action());
            p.drawRoundedRect(button, radius, radius);
        }
        // Painted over the fill and under the label, so that a filled button shows the hover too
        // and its text stays clear.
        if (state.hovered && placed.actions[i].contains(mouse))
            TabroPressable::paintTint(p, button, radius, t, true, false);
        // The icon is drawn at 32 - 12 = 20 px and its label is left to the tooltip.
        if (action.icon) {
            TabroIcon::named(u"cancel").paint(p, placed.actions[i].adjusted(6, 6, -6, -6), t.neutrals.icon);
            continue;
        }
        p.setFont(buttonFont());
        p.setPen(action.filled ? t.onAction() : t.action());
        p.drawText(button, Qt::AlignCenter, action.label);
    }
    p.restore();
}

QString CrmTaskRows::spokenRow(int row) const {
    const CrmTaskRow& r = _rows[size_t(row)];
    QStringList parts{r.title};
    parts += r.lines;
    return tabroSpokenRow(parts);
}

// The cell number is the index of the action within the row; -1 stands for the texts and the space
// around the buttons.
int CrmTaskRows::cellUnder(int row, const QPoint& at) const {
    const Placed placed = _place(_rows[size_t(row)], rowRect(row));
    for (size_t i = 0; i < placed.actions.size(); ++i)
        if (placed.actions[i].contains(at))
            return int(i);
    return -1;
}

// This makes the buttons the pressable part of a row: the -1 from cellUnder fails the first test.
bool CrmTaskRows::pressable(int row, int cell) const {
    return cell >= 0 && cell < int(_rows[size_t(row)].actions.size());
}

void CrmTaskRows::pressRow(int row, int cell) {
    if (!pressable(row, cell))
        return;
    // Taken first: the action may set new rows.
    const QString id = _rows[size_t(row)].id;
    const QString code = _rows[size_t(row)].actions[size_t(cell)].code;
    _onAction(id, code);
}

// In the widget's own coordinates, for the present layout. A key that no row offers gives an empty
// rectangle.
QRect CrmTaskRows::actionRect(const QString& key) const {
    for (int i = 0; i < int(_rows.size()); ++i) {
        const CrmTaskRow& row = _rows[size_t(i)];
        for (size_t a = 0; a < row.actions.size(); ++a)
            if (row.actions[a].key == key)
                return _place(row, rowRect(i)).actions[a];
    }
    return {};
}

QStringList CrmTaskRows::actionKeys(const QString& rowKey) const {
    QStringList keys;
    if (const CrmTaskRow* found = row(rowKey))
        for (const CrmTaskAction& action : found->actions)
            keys << action.key;
    return keys;
}

bool CrmTaskRows::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The cancel icon names itself.
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = rowAt(help->pos());
        if (index >= 0) {
            const int cell = cellUnder(index, help->pos());
            if (cell >= 0 && _rows[size_t(index)].actions[size_t(cell)].icon) {
                QToolTip::showText(help->globalPos(), _rows[size_t(index)].actions[size_t(cell)].label, this);
                return true;
            }
        }
        // Over a text button or the plain row an old tooltip is taken away, and the event ends
        // here without reaching the base class.
        QToolTip::hideText();
        return true;
    }
    // Moving from one button to the next inside a row leaves the hovered row the same, so the
    // repaint is asked for here. The event still goes on to the base class.
    if (event->type() == QEvent::MouseMove)
        update();
    return TabroKeyedRows::event(event);
}

// ---- the tab

CrmTasksTab::CrmTasksTab(BusinessController& c, QWidget* parent)
    : AppScreen(c, parent), _onlyMine(crmTasksOnlyMineAtStart(c)) {
    setObjectName(u"crmTasksTab"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(8);
    // For other users _mine stays null, which _drawSwitch has to allow for, and _onlyMine keeps
    // its starting value.
    if (c.canSeeCrm() || c.canManageCrmTasks()) {
        _mine = new TabroSwitchRow({}, this);
        _mine->setObjectName(u"mineOnly"_s);
        boundTexts(this).bind(_mine, [this](const Strings&) { _drawSwitch(); });
        root->addWidget(_mine);
    }
    _list = new QScrollArea(this);
    _list->setObjectName(u"crmTasksList"_s);
    // The body takes the width of the viewport, so long texts wrap.
    _list->setWidgetResizable(true);
    _list->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    // Taken into the column after the loading frame and the line, in that order.
    _rows = new CrmTaskRows([this](const QString& id, const QString& action) { _onAction(id, action); });
    _rows->setObjectName(u"crmTasks"_s);
    const FirstLoadParts first = addFirstLoadParts(this, _column, _rows, u"crmTasksLoading"_s, u"noTasks"_s);
    _pageLoading = first.loading;
    _noTasks = followTheme(boundTexts(this).text(first.none, &CrmTexts::noTasks), 14, 400, mutedInk);
    _list->setWidget(body);
    root->addWidget(_list, 1);

    // The desktop's pull to refresh: the refresh key anywhere in the tab.
    addRefreshKey(this, [this] { spawn(_load(), u"crm tasks"_s); });
    // With no answer yet this hides both the rows and the "no tasks" line, leaving the loading
    // frame alone on the page.
    _redraw();
    spawn(_load(), u"crm tasks"_s);
}

bool CrmTasksTab::loading() const {
    return calls().busy(kLoad);
}

QCoro::Task<void> CrmTasksTab::_load() {
    // A switch change while a load runs: the newest answer wins.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Copied at the start: the request keeps the value it was made for even if the switch
        // moves while it runs.
        const bool mine = _onlyMine;
        auto tasksCall = guard(this, [c, mine] { return GuestCareApi(*c).crmTasks(mine); });
        const std::optional<QList<CrmTask>> tasks = co_await ticket.step(tasksCall);
        // A failed load leaves _tasks and the rows as they were, and loaded() is not emitted.
        if (!tasks)
            co_return;
        // Stored before drawing, because _redraw reads _tasks, and announced last, so that a
        // listener finds the new list on screen.
        _tasks = *tasks;
        dropFirstLoading(_pageLoading);
        _redraw();
        Q_EMIT loaded();
    });
}

// Returns a copy, since a reload may replace _tasks while an action still works with the task.
std::optional<CrmTask> CrmTasksTab::_task(const QString& id) const {
    if (_tasks)
        for (const CrmTask& task : *_tasks)
            if (task.id == id)
                return task;
    return std::nullopt;
}

void CrmTasksTab::_onAction(const QString& id, const QString& action) {
    const std::optional<CrmTask> task = _task(id);
    // The task may have gone or changed since the row was pressed; then the press is dropped
    // without a message.
    if (!task || !crmTaskActions(*task, controller()).contains(action))
        return;
    // The last branch stands for "cancel", the one code left after the check above. A new code in
    // crmTaskActions needs its own branch here and in _redraw, or it would cancel the task.
    if (action == u"start")
        _start(*task);
    else if (action == u"complete")
        _complete(*task);
    else if (action == u"take")
        _take(*task);
    else
        _cancel(*task);
}

void CrmTasksTab::_start(const CrmTask& task) {
    BusinessController* c = &controller();
    // No question is asked, so the change receives an empty reason and ignores it. The id is
    // copied because the lambda runs after this call has returned.
    _act(task.id, std::nullopt, [c, id = task.id](const QString&) {
        return GuestCareApi(*c).startCrmTask(id);
    });
}

void CrmTasksTab::_complete(const CrmTask& task) {
    const CrmTexts& t = Strings::of(this).crm();
    BusinessController* c = &controller();
    // The text typed in the dialog is sent as the task's result, and the minimum length of a
    // reason applies to it too.
    _act(task.id, Ask{.title = t.taskResult(), .hint = t.taskResultHint()},
         [c, id = task.id](const QString& result) { return GuestCareApi(*c).completeCrmTask(id, result); });
}

void CrmTasksTab::_take(const CrmTask& task) {
    const CrmTexts& t = Strings::of(this).crm();
    BusinessController* c = &controller();
    // Read before the dialog opens: the task goes to the user who pressed the button.
    const std::optional<QString> user = c->userId();
    if (!user)
        return;
    _act(task.id, Ask{.title = t.takeTaskTitle(), .hint = t.takeTaskHint()},
         [c, id = task.id, user = *user](const QString& reason) {
             return GuestCareApi(*c).takeCrmTask(id, user, reason);
         });
}

void CrmTasksTab::_cancel(const CrmTask& task) {
    const CrmTexts& t = Strings::of(this).crm();
    BusinessController* c = &controller();
    _act(task.id, Ask{.title = t.cancelTaskTitle(), .hint = std::nullopt},
         [c, id = task.id](const QString& reason) { return GuestCareApi(*c).cancelCrmTask(id, reason); });
}

void CrmTasksTab::_act(const QString& id, std::optional<Ask> ask, Change change) {
    // One flow per task: actions on different tasks do not overtake each other.
    calls().run(u"act-"_s + id, [this, ask, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QString reason;
        if (ask) {
            auto askCall = askReason(this, ReasonAsk{.title = ask->title, .hint = ask->hint}, kReasonMinimum);
            const std::optional<QString> given = co_await ticket.step(askCall);
            if (!given)
                co_return; // back: nothing is sent
            reason = *given;
        }
        // The reason is copied into the call; it is empty when nothing was asked.
        auto changeCall = guard(this, [change, reason] { return change(reason); });
        const bool ok = co_await ticket.step(changeCall);
        // Emitted before the reload, so a listener still sees the old list here; the new one is
        // announced by loaded().
        Q_EMIT acted(ok);
        // A refused change reloads nothing: the user pulls to see where the task stands.
        if (!ok)
            co_return;
        // The reload runs under the load's own key, so it competes with a switch change or a
        // refresh by the same newest-wins rule.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// The rows' values are worded from the tasks read: worded again, in place.
void CrmTasksTab::retranslate() {
    // The stored tasks are enough for this; the server is not asked again.
    _redraw();
}

// Colours only: the rows are painted in the theme of the moment.
void CrmTasksTab::_drawSwitch() {
    if (!_mine)
        return;
    // The old list stays until the new answer replaces it.
    _mine->setParams({.title = Strings::of(this).crm().onlyMine(), .value = _onlyMine, .onChanged = [this](bool on) {
                          // Set before the load is spawned, because _load reads it as it starts.
                          _onlyMine = on;
                          // Drawn once the tap is over: new params replace the callback running now.
                          QMetaObject::invokeMethod(this, &CrmTasksTab::_drawSwitch, Qt::QueuedConnection);
                          spawn(_load(), u"crm tasks"_s);
                      }});
}

void CrmTasksTab::widthChanged(WidthClass) {
    _follow();
}

void CrmTasksTab::_follow() {
    // A narrow page stands the actions under the texts.
    _rows->setStacked(widthClass() == WidthClass::narrow);
}

void CrmTasksTab::_redraw() {
    _noTasks->setContentsMargins(0, 12, 0, 12);
    const bool answered = _tasks.has_value();
    // Before an answer both are hidden, an empty answer shows the line, and a filled one shows the
    // rows.
    _noTasks->setVisible(answered && _tasks->isEmpty());
    _rows->setVisible(answered && !_tasks->isEmpty());
    if (!answered)
        return;
    const CrmTexts& t = Strings::of(this).crm();
    // Taken once, so the due dates of one drawing share the same branch clock.
    const BranchClock clock = chosenBranchClock();
    const BusinessController& c = controller();
    std::vector<CrmTaskRow> rows;
    rows.reserve(size_t(_tasks->size()));
    // Iterating a const view keeps the implicitly shared QList from detaching into a copy.
    for (const CrmTask& task : std::as_const(*_tasks)) {
        const QString& id = task.id;
        const QString& name = task.customerName;
        // The title reads "cause: name · phone". An automatic cause takes the place of the reason,
        // and a guest without a name gets the general word for a customer.
        CrmTaskRow row{.key = u"crmTask-"_s + id,
                       .id = id,
                       .overdue = task.overdue,
                       .title = (task.autoCause ? t.autoCause(*task.autoCause) : t.taskReason(task.reason)) + u": "_s +
                                (name.isEmpty() ? t.customer() : name) + u" · "_s +
                                TabroFormat::phone(task.customerPhone),
                       .lines = {task.description,
                                 t.taskStatus(task.status) + u" · "_s +
                                     t.taskDue(task.assigneeName,
                                               CrmLabels::dmy(task.dueAt, clock, &t))},
                       .actions = {}};
        if (task.result)
            row.lines << t.result(*task.result);
        for (const QString& code : crmTaskActions(task, c)) {
            const QString key = code + u"Task-"_s + id;
            if (code == u"start")
                row.actions.push_back({.code = code, .key = key, .label = t.startTask()});
            else if (code == u"complete")
                row.actions.push_back({.code = code, .key = key, .label = t.completeTask(), .filled = true});
            else if (code == u"take")
                row.actions.push_back({.code = code, .key = key, .label = t.takeTask()});
            else
                row.actions.push_back({.code = code, .key = key, .label = t.cancelTask(), .icon = true});
        }
        // Holds the texts that decide the row's height. The button labels count because their
        // width narrows the texts beside them; overdue does not, as both icons have the same size.
        // The separator keeps "ab", "c" apart from "a", "bc".
        QStringList measure{row.title};
        measure += row.lines;
        for (const CrmTaskAction& action : row.actions)
            measure << action.label;
        row.measure = measure.join(QChar(0x1f));
        rows.push_back(std::move(row));
    }
    _rows->setRows(std::move(rows));
    _follow();
}

#include "moc_crm_tasks_tab.cpp"
