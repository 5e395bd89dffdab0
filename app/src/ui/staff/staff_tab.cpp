/*
 * Draws the list of a branch's employees beside a card for the chosen one, and runs the selecting,
 * saving, dismissing and reinstating around it. A load fetches the employees, the week's timesheet
 * and the positions one after another; _store puts them in place together, _index makes the
 * prepared rows and search texts, and _redraw brings the widgets in line. The selected id, the
 * creating flag and the width together decide through shownId whose card stands there. Selections
 * first pass _mayLeave, which asks when the card holds unsaved edits. The painted lists and the
 * tile grid at the top are plain views that get their rows and callbacks from the tab.
 */
#include "ui/staff/staff_tab.h"

#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/staff_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/section_tabs.h"
#include "ui/staff/employee_card.h"
#include "ui/staff/shift_for_sheet.h"
#include "ui/staff/staff_time.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/master_detail.h"
#include "widgets/overlay.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Names under which calls() runs the tab's work. loading() asks about the first by name, so a load
// started under another key would not count as loading.
const QString kLoad = u"load"_s;
const QString kSelect = u"select"_s;
const QString kLeave = u"leave"_s;
const QString kSaved = u"saved"_s;
// The width measureOf reserves at the end of a row that has the reinstate button instead of a
// chip.
constexpr int kIcon = 36;

// Empty parts go before joining, so no separator stands beside a gap: "Cook", an empty part and
// "off" give "Cook · off", and nothing but empty parts gives an empty text.
QString joined(QStringList parts) {
    parts.removeAll(QString());
    return parts.join(u" · "_s);
}

// The search text of an employee: the name, a blank and the phone.
QString searchText(const StaffEmployee& employee) {
    return employee.fullName + u' ' + employee.phone;
}

// The key becomes the object name. A caller that binds its words passes an empty text and lets the
// binding fill it.
QLabel* mutedLabel(QWidget* parent, const QString& text, const QString& key) {
    QLabel* label = tabroMakeLabel(parent, text);
    label->setObjectName(key);
    tabroStyleLabel(label, 13, 400, TabroTheme::of(parent).neutrals.muted);
    return label;
}

// The dismissal's question: a cancel and a filled button in the problem colour.
QCoro::Task<bool> confirmDismissal(QWidget* context, QString title, QString text) {
    // The wait on the dialog goes through this watch on the context. The words are read before it,
    // so they do not need the context afterwards.
    const TabroOwnerWatch<QWidget> page(context);
    const QString cancel = TabroStrings::of(context).cancel();
    const QString yes = Strings::of(context).staff().dismiss();
    TabroRoute* route = showTabroDialog(
        context,
        [title, text, cancel, yes](TabroRoute* r) -> QWidget* {
            QLabel* body = tabroMakeLabel(nullptr, text);
            body->setObjectName(u"dismissReasonLine"_s);
            tabroStyleLabel(body, 14, 400, TabroTheme::of().neutrals.text);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = cancel,
                                            .action = [r] { r->pop(false); },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = u"cancelDismiss"_s}));
            row->addWidget(new TabroButton({.label = yes,
                                            .action = [r] { r->pop(true); },
                                            .kind = TabroButtonKind::danger,
                                            .compact = true,
                                            .key = u"confirmDismiss"_s}));
            auto* frame = new TabroDialogFrame({.title = title, .content = body, .footer = footer});
            frame->setObjectName(u"dismissQuestion"_s);
            return frame;
        },
        480);
    auto answerCall = TabroRoute::result(route);
    // A dismissal needs an explicit true. No answer at all, or a result that does not convert to
    // true, counts as a no.
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    co_return answer && answer->toBool();
}

// The users without a phone help the list, they are not the list: any failure leaves it empty.
QCoro::Task<QList<StaffUser>> quietUsersWithoutPhone(BusinessController* c) {
    // The call is awaited inside the try, because a failure surfaces at the await; handing the
    // task on unawaited would let the exception pass this handler and end the whole load.
    try {
        auto usersCall = StaffApi(*c).usersWithoutPhone();
        co_return co_await std::move(usersCall);
    } catch (...) {
        co_return {};
    }
}

// A free coroutine rather than a coroutine lambda: it has no captures that could be gone by the
// time the task is awaited, so a plain function can return it as a ready answer.
QCoro::Task<bool> yes() {
    co_return true;
}

} // namespace

// Picks whose card to show, in order of precedence: a new employee being made shows no one else,
// then the user's choice, then a default when list and card stand side by side. Take working a and
// b, and problem shifts of x and then b, where x is not in the list: the answer is b. With no
// problem shifts it is a, and in a narrow window it is nothing.
std::optional<QString> staffShownId(bool creating, const std::optional<QString>& selected, bool sideBySide,
                                    const QList<StaffEmployee>& working,
                                    const QList<TimesheetShift>& shifts) {
    if (creating)
        return std::nullopt;
    // The choice is returned without checking that the person still works here; _placeCard looks
    // the id up and shows no card when it is not found.
    if (selected)
        return selected;
    if (!sideBySide || working.isEmpty())
        return std::nullopt;
    // Shifts can belong to people who are not in the working list, so an id must be found in it
    // before its problem may decide the default. The first match in the order of the shifts wins.
    QSet<QString> ids;
    for (const StaffEmployee& e : working)
        ids.insert(e.id);
    for (const TimesheetShift& s : shifts)
        if (s.problemShift() && ids.contains(s.employeeId))
            return s.employeeId;
    return working.first().id;
}

// The query must come already lower-cased, as the search field's handler makes it; only the
// employee's text is lowered here. "ann" finds "Anna", while "Ann" would find nobody. An empty
// query matches everyone.
bool staffMatches(const StaffEmployee& employee, const QString& query) {
    return query.isEmpty() || searchText(employee).toLower().contains(query);
}

// ---- the painted rows

StaffRows::StaffRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows<StaffRow>([this](const StaffRow& row) { return _shape(row); },
                                [this](const StaffRow& row) { _onTap(row.id); }, parent),
      _onTap(std::move(onTap)) {}

TabroRowShape StaffRows::_shape(const Row& row) const {
    // The text wraps, so a row's height depends on its words and on the width left beside them;
    // measureOf has to cover whatever changes either.
    TabroRowShape shape{.title = row.title, .subtitle = row.subtitle, .selected = row.selected, .wrap = true};
    if (row.reinstate)
        // The button reinstates as a tap on the row does.
        shape.parts.push_back({.key = u"reinstate-"_s + row.id,
                               .kind = TabroPartKind::button,
                               .icon = TabroIcon::named(u"restore"),
                               .tooltip = _iconTip,
                               .onPress = [onTap = _onTap, id = row.id] { onTap(id); }});
    else if (!row.chip.isEmpty())
        shape.chips.push_back({.text = row.chip, .tone = row.tone});
    // The reinstate button takes the place of the chip: a row with both set shows just the button,
    // and measureOf makes the same choice in the same order.
    return shape;
}

// An empty rectangle means that no part has this key at present, for instance because the row is
// not in the list.
QRect StaffRows::iconRect(const QString& key) const {
    const std::optional<TabroFoundPart> found = part(key);
    return found ? found->box : QRect();
}

// Shapes carry their own copy of the tip, so those made before would keep the old words;
// shapesChanged tells the base that they are out of date.
void StaffRows::setIconTip(const QString& tip) {
    _iconTip = tip;
    shapesChanged();
}

// Describes what a row's height depends on: both texts and the width taken at the end. The
// separator character keeps "ab" with "c" apart from "a" with "bc". Selection and tone are left
// out because they do not change the layout, so selecting a row leaves its key as it was.
QString StaffRows::measureOf(const Row& row) {
    const int trailing = row.reinstate ? kIcon : row.chip.isEmpty() ? 0 : TabroChip::chipSize(row.chip).width();
    return row.title + u'\x1f' + row.subtitle + u'\x1f' + QString::number(trailing);
}

QString StaffRows::measureKey(int index) const {
    const Row& row = rows()[size_t(index)];
    // _index fills the measure ahead of time for the working employees, whose rows are copied
    // again at each keystroke in the search. Rows without one, such as the dismissed, are measured
    // here.
    return row.measure.isEmpty() ? measureOf(row) : row.measure;
}

// ---- the shifts that need attention

StaffProblems::StaffProblems(std::function<void(const QString&)> onFix, QWidget* parent)
    : TabroShapedRows(
          [this](const Row& row) {
              // The problem in its tone under the shift, its correction as a button beside.
              TabroRowShape shape{.title = row.title,
                                  .subtitle = row.problem,
                                  .subtitleTone = TabroStatus::problem,
                                  .wrap = true};
              // The button appears just for users who may correct shifts. It carries the shift's
              // id and not the shift, so whoever handles the press looks up the current data.
              if (row.fixable)
                  shape.parts.push_back({.key = u"fix-"_s + row.shiftId,
                                         .kind = TabroPartKind::button,
                                         .text = _fixLabel,
                                         .tone = TabroStatus::neutral,
                                         .onPress = [this, id = row.shiftId] { _onFix(id); }});
              return shape;
          },
          parent),
      _onFix(std::move(onFix)) {}

void StaffProblems::setRows(std::vector<Row> rows, QString fixLabel) {
    // The label is set before the rows because the shape function reads it when it builds their
    // buttons.
    _fixLabel = std::move(fixLabel);
    TabroShapedRows::setRows(std::move(rows));
}

QRect StaffProblems::buttonRect(const QString& key) const {
    const std::optional<TabroFoundPart> found = part(key);
    return found ? found->box : QRect();
}

// ---- the figures

StaffTiles::StaffTiles(QWidget* parent) : TabroControl(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Takes over the widgets given: they become children of the grid, and the previous ones are
// dropped. A tile's own tap runs _drawTiles, which can lead here, so the old tiles go through
// tabroDropLater instead of being deleted on the spot.
void StaffTiles::setTiles(std::vector<QWidget*> tiles) {
    for (QWidget* old : _tiles)
        tabroDropLater(old);
    _tiles = std::move(tiles);
    for (QWidget* tile : _tiles) {
        tile->setParent(this);
        // Qt hides a widget when its parent changes, so it has to be shown again.
        tile->show();
    }
    _place(width(), true);
    updateGeometry();
}

QSize StaffTiles::sizeHint() const {
    // Measures the height for a sample width of 320 without moving a tile.
    return {320, _place(320, false)};
}

void StaffTiles::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    _place(event->size().width(), true);
}

// Lays the tiles out in rows with gaps of 8 and returns the total height; with apply false it just
// measures. The number per row must be at least 1, since it divides the width and steps the loop.
// With a width of 320 and two per row, a tile is (320 - 8) / 2 = 156 wide and the second starts at
// 164.
int StaffTiles::_place(int width, bool apply) const {
    const int per = perRow(width, TabroTextScale::factor());
    const int tileWidth = std::max(0, (width - (per - 1) * 8) / per);
    int y = 0;
    for (size_t i = 0; i < _tiles.size(); i += size_t(per)) {
        // The tallest tile sets the height of its row, and the others are stretched to it so that
        // their edges line up.
        int height = 0;
        for (size_t j = i; j < std::min(_tiles.size(), i + size_t(per)); ++j) {
            QWidget* tile = _tiles[j];
            height = std::max(height, tile->hasHeightForWidth() ? tile->heightForWidth(tileWidth)
                                                                : tile->sizeHint().height());
        }
        if (apply)
            for (size_t j = i; j < std::min(_tiles.size(), i + size_t(per)); ++j)
                _tiles[j]->setGeometry(int(j - i) * (tileWidth + 8), y, tileWidth, height);
        y += height + 8;
    }
    // Takes back the gap after the last row: rows of 60 and 70 bring y to 146 and give 138.
    // Without tiles the -8 is raised to 0.
    return std::max(0, y - 8);
}

// ---- the tab

StaffTab::StaffTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"staffTab"_s);
    // The clock is made once from the current branch's time zone, or without a zone when no branch
    // is chosen. The states of the shifts and the days sent to the server are worked out from it.
    _clock.emplace(controller.currentBranch() ? controller.currentBranch()->timezone : std::nullopt);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    _master = new QWidget(this);
    auto* column = new QVBoxLayout(_master);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    _searchField = new QLineEdit(_master);
    _searchField->setObjectName(u"staffSearch"_s);
    _searchField->setClearButtonEnabled(true);
    _searchField->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    connect(_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Trimmed and lower-cased here once, as the search expects. Typing redraws the rows from
        // the prepared texts and asks the server for nothing.
        _query = text.trimmed().toLower();
        _drawRows();
    });
    BoundTexts& bound = boundTexts(this);
    bound.hint(_searchField, &StaffTexts::searchPeople);
    column->addWidget(_searchField);
    _newEmployee = bound.text(
        new TabroButton({.glyph = TabroIcon::named(u"add"), .kind = TabroButtonKind::secondary, .key = u"newEmployee"_s},
                        _master),
        &StaffTexts::newEmployeeButton);
    column->addWidget(_newEmployee, 0, Qt::AlignLeft);
    column->addWidget(new TabroDivider(Qt::Horizontal, _master));

    _list = new QScrollArea(_master);
    _list->setObjectName(u"staff"_s);
    _list->setWidgetResizable(true);
    _list->setFrameShape(QFrame::NoFrame);
    auto* listBody = new QWidget;
    _listBox = new QVBoxLayout(listBody);
    _listBox->setContentsMargins(0, 0, 0, 0);
    _listBox->setSpacing(8);
    _pageLoading = new PageLoading(this, nullptr, listBody);
    _pageLoading->setObjectName(u"staffLoading"_s);
    _listBox->addWidget(_pageLoading);
    // Stands for the employee not saved yet. It is drawn as selected, and its tap does nothing
    // because its card is already open; _redraw shows it while _creating holds.
    _newRow = new TabroMasterRow({.selected = true, .onTap = [] {}}, listBody);
    _newRow->setObjectName(u"employee-new"_s);
    bound.bind(_newRow, [row = _newRow](const Strings& s) { row->setTexts(s.staff().newEmployee(), s.staff().notSavedYet()); });
    _listBox->addWidget(_newRow);
    _tiles = new StaffTiles(listBody);
    _tiles->setObjectName(u"staffStats"_s);
    _listBox->addWidget(_tiles);
    _panels = new QWidget(listBody);
    auto* panels = new QVBoxLayout(_panels);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(8);
    _listBox->addWidget(_panels);
    _noEmployees = bound.text(mutedLabel(listBody, QString(), u"noEmployees"_s), &StaffTexts::noEmployees);
    _listBox->addWidget(_noEmployees);
    _rows = new StaffRows([this](const QString& id) { spawn(_select(id), u"staff select"_s); }, listBody);
    _rows->setObjectName(u"employeeRows"_s);
    _listBox->addWidget(_rows);
    _fold = new TabroButton({.kind = TabroButtonKind::row, .key = u"dismissedFold"_s}, listBody);
    _listBox->addWidget(_fold);
    _dismissedRows = new StaffRows(
        [this](const QString& id) {
            // The tap brings an id, which is looked up in the current list, so a row that outlived
            // a reload finds nobody and does nothing. _reinstate copies what it needs before it
            // waits, so the list may be replaced meanwhile.
            for (const StaffEmployee& e : std::as_const(_dismissed))
                if (e.id == id) {
                    _reinstate(e);
                    return;
                }
        },
        listBody);
    _dismissedRows->setObjectName(u"dismissedRows"_s);
    bound.bind(_dismissedRows, [rows = _dismissedRows](const Strings& s) { rows->setIconTip(s.staff().reinstate()); });
    _listBox->addWidget(_dismissedRows);
    _listBox->addStretch(1);
    _list->setWidget(listBody);
    column->addWidget(_list, 1);

    // The page frame holds the list and has a place for the card. Closing the card is a selection
    // of nobody, so it too asks about unsaved edits.
    const ListCardPage page =
        makeListCardPage(this, {.master = _master,
                                .pickIcon = TabroIcon::named(u"badge"),
                                .pickTitle = &StaffTexts::pickPerson,
                                .pickText = &StaffTexts::pickPersonText,
                                .insets = pagePadding(this),
                                .onClose = [this] { spawn(_select(std::nullopt), u"staff back"_s); }});
    _body = page.frame;
    root->addWidget(_body, 1);

    // Leaving the section or the page while the card holds edits asks as another selection does.
    const QPointer<StaffTab> tab(this);
    _leave = std::make_shared<const LeaveCheckFn>([tab]() -> QCoro::Task<bool> {
        if (!tab)
            return yes();
        // The lambda is no coroutine itself but returns the task of one, so its captured pointer
        // is needed just for this moment. Once the tab is gone, the pointer is null and the answer
        // is yes.
        return tab->_mayLeave();
    });
    LeaveGuard::set(_leave);
    new RefreshWhenShown(this, [this] { refreshQuietly(); });

    // Called before there is any data: the methods below it treat a missing _working as empty
    // lists. Inside the constructor the call reaches this class's own version.
    retranslate();
    spawn(_load(), u"staff"_s);
}

StaffTab::~StaffTab() {
    // Takes the check back from the guard along with the tab.
    LeaveGuard::clear(_leave);
}

bool StaffTab::loading() const {
    return calls().busy(kLoad);
}

void StaffTab::refreshQuietly() {
    spawn(_load(true), u"staff"_s);
}

QCoro::Task<void> StaffTab::_load(bool quiet) {
    // Loads may overlap (a quiet refresh during a normal one): the newest wins.
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) { return _loading(ticket, quiet); });
}

// The employees, the week and the positions are all required. If one of them comes back empty, the
// load ends there and the data shown before stays untouched, because nothing is stored until the
// end.
QCoro::Task<void> StaffTab::_loading(TabroCallTicket& ticket, bool quiet) {
    BusinessController* c = &controller();
    auto employeesCall = loadGuarded(
        this, [c] { return StaffApi(*c).staffEmployees(); }, quiet);
    const std::optional<QList<StaffEmployee>> employees = co_await ticket.step(employeesCall);
    if (!employees)
        co_return;
    // Taken from the branch's clock, so the week is that of the branch and not of the device's
    // time zone.
    const QDate day = branchToday(*_clock);
    auto weekCall = loadGuarded(
        this, [c, day] { return StaffApi(*c).timesheetWeek(day); }, quiet);
    const std::optional<TimesheetWeek> week = co_await ticket.step(weekCall);
    if (!week)
        co_return;
    auto positionsCall = loadGuarded(
        this, [c] { return StaffApi(*c).positions(); }, quiet);
    const std::optional<QList<Position>> positions = co_await ticket.step(positionsCall);
    if (!positions)
        co_return;
    // Stays empty for a user without the right, or when the request fails; the panel about missing
    // phones is then left out.
    QList<StaffUser> withoutPhone;
    if (RightsTable::allowsAction(*c, u"employee/password"_s)) {
        auto usersCall = quietUsersWithoutPhone(c);
        withoutPhone = co_await ticket.step(usersCall);
    }
    _store(*employees, *week, *positions, withoutPhone);
    Q_EMIT loaded();
    // A focus request is handed out once; one for someone not working here selects nobody.
    if (const std::optional<QString> focus = c->takeFocus(u"employee"_s); focus && _employee(*focus)) {
        // Comes after _store, since the person was looked up in the fresh list. It is an ordinary
        // selection, so unsaved edits in the open card are asked about here as well.
        auto selectCall = _select(*focus);
        co_await ticket.step(selectCall);
    }
}

void StaffTab::_store(QList<StaffEmployee> employees, TimesheetWeek week, QList<Position> positions,
                      QList<StaffUser> withoutPhone) {
    // Each employee is moved into one of two lists that keep the server's order; the list passed
    // in is used up by this.
    QList<StaffEmployee> working;
    QList<StaffEmployee> dismissed;
    for (StaffEmployee& e : employees)
        (e.dismissed() ? dismissed : working).append(std::move(e));
    _usersWithoutPhone = std::move(withoutPhone);
    _working = std::move(working);
    _dismissed = std::move(dismissed);
    _week = std::move(week);
    _positions = std::move(positions);
    // The loading sign goes with the first data that arrives. Later loads find the pointer null
    // and leave the old content in view while they run.
    if (_pageLoading) {
        tabroDropLater(_pageLoading);
        _pageLoading = nullptr;
    }
    // The index must come first: _redraw reads the rows, the shift flags and the shifts by
    // employee that it makes.
    _index();
    _redraw();
}

const QList<TimesheetShift>& StaffTab::_shifts() const {
    // A static empty list lets the method return a reference even before the week is loaded.
    static const QList<TimesheetShift> none;
    return _week ? _week->shifts.all() : none;
}

// Rebuilds what is derived from the data: the shifts by employee, the prepared rows, the
// open-shift flags and the search texts. The last three run in step with _working, so index i
// means the same person in each; an employee left out of one of them would shift the rest. Runs
// after a load and after a change of language, since the rows contain words.
void StaffTab::_index() {
    _byEmployee.clear();
    const Strings& strings = Strings::of(this);
    for (const TimesheetShift& s : _shifts())
        _byEmployee[s.employeeId].append(s);
    const StaffTexts& texts = strings.staff();
    _allRows.clear();
    _onShift.clear();
    std::vector<QString> texts2;
    if (_working) {
        _allRows.reserve(size_t(_working->size()));
        for (const StaffEmployee& e : std::as_const(*_working)) {
            const QString id = e.id;
            const QList<TimesheetShift> shifts = _byEmployee.value(id);
            const auto [now, tone] = nowOf(shifts, *_clock, strings);
            // The chip is kept for the two states that stand out, a problem and being on shift.
            // For other tones it stays empty, and the state is read from the subtitle.
            QString chip;
            if (tone == TabroStatus::problem)
                chip = texts.problemShort();
            else if (tone == TabroStatus::success)
                chip = texts.onShiftShort();
            _allRows.push_back(
                {.key = u"employee-"_s + id,
                 .id = id,
                 .title = e.fullName,
                 .subtitle = joined(
                     {e.positionName(), e.training ? texts.trainingLower() : QString(), now.toLower()}),
                 .chip = chip,
                 .tone = tone});
            // Made last, because it is computed from the title, subtitle and chip of the finished
            // row.
            _allRows.back().measure = StaffRows::measureOf(_allRows.back());
            bool open = false;
            for (const TimesheetShift& s : shifts)
                open = open || s.open();
            // One open shift is enough, whatever the person's other shifts are. The flag serves
            // the filter on the first tile.
            _onShift.push_back(open);
            texts2.push_back(searchText(e));
        }
    }
    // Set even when there are no employees, so that a search cannot return indexes from an earlier
    // list.
    _search.setTexts(std::move(texts2));
}

// Searches the working employees alone, so a dismissed person is not found, nor is anyone before
// the first load. The result is a copy that outlives a reload.
std::optional<StaffEmployee> StaffTab::_employee(const QString& employeeId) const {
    if (_working)
        for (const StaffEmployee& e : *_working)
            if (e.id == employeeId)
                return e;
    return std::nullopt;
}

QList<TimesheetShift> StaffTab::_shiftsOf(const QString& employeeId) const {
    return _byEmployee.value(employeeId);
}

std::optional<TimesheetRow> StaffTab::_row(const QString& employeeId) const {
    return _week ? _week->rowOf(employeeId) : std::nullopt;
}

QList<TimesheetShift> StaffTab::_problemShifts() const {
    QList<TimesheetShift> out;
    for (const TimesheetShift& s : _shifts())
        if (s.problemShift())
            out.append(s);
    return out;
}

QList<StaffEmployee> StaffTab::_withoutPhone() const {
    // The two lists meet through the user id: an employee with no user account is skipped, and one
    // whose user is in the set is kept, in the order of the working list.
    QSet<QString> users;
    for (const StaffUser& u : _usersWithoutPhone)
        users.insert(u.id);
    QList<StaffEmployee> out;
    if (_working)
        for (const StaffEmployee& e : *_working)
            if (!e.userId.isEmpty() && users.contains(e.userId))
                out.append(e);
    return out;
}

QList<StaffEmployee> StaffTab::_listed() const {
    QList<StaffEmployee> out;
    if (!_working)
        return out;
    // The search returns indexes into _working, which fit _onShift too because _index fills both
    // in the same order. _drawRows applies the same two filters and must stay in agreement with
    // this.
    for (int i : _search.matching(_query))
        if (!_onShiftOnly || _onShift[size_t(i)])
            out.append(_working->at(i));
    return out;
}

// Depends on the width as well as on the choice, so a resize alone can change the answer.
std::optional<QString> StaffTab::shownId() const {
    return staffShownId(_creating, _selected, TabroMasterDetail::sideBySide(this, width()),
                        _working.value_or(QList<StaffEmployee>()), _shifts());
}

// Selects an employee, nobody, or with fresh a new employee, in which case the id is ignored.
// Choosing the current one again ends at once, without a question, unless a new employee is being
// made.
QCoro::Task<void> StaffTab::_select(std::optional<QString> id, bool fresh) {
    if (!fresh && id == _selected && !_creating)
        return doneTask();
    return calls().runAwaited(kSelect, [this, id, fresh](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Asked before anything changes, so a refusal leaves the selection, the card and its edits
        // as they were.
        auto mayCall = _mayLeave();
        const bool may = co_await ticket.step(mayCall);
        if (!may)
            co_return;
        // An override left standing would give the next person the same card key, and _placeCard
        // would then keep the old card.
        _cardKeyOverride.reset();
        _creating = fresh;
        _selected = fresh ? std::nullopt : id;
        _redraw();
        // The row of the new employee stands at the top of the list and could be scrolled out of
        // view.
        if (fresh)
            _list->verticalScrollBar()->setValue(0);
    });
}

QCoro::Task<bool> StaffTab::_mayLeave() {
    if (!_dirty)
        return yes();
    // A tab closed while the question stands lets the user go.
    auto askCall = calls().runFor(kLeave, [this](TabroCallTicket& ticket) -> QCoro::Task<bool> {
        auto discardCall = confirmDiscard(this);
        const bool discard = co_await ticket.step(discardCall);
        // Discarding clears the mark here, so the next check on the way out does not ask a second
        // time.
        if (discard)
            _setDirty(false);
        co_return discard;
    });
    // valueOr turns a question that ended without an answer into a yes.
    return valueOr(std::move(askCall), true);
}

void StaffTab::_setDirty(bool dirty) {
    _dirty = dirty;
}

void StaffTab::_saved(const QString& id) {
    // Cleared before the reload, because the load may itself select someone for a focus request,
    // and that would ask about edits that are already saved.
    _setDirty(false);
    // Remembered now, since _creating may change while the load is awaited.
    const bool wasCreating = _creating;
    calls().run(kSaved, [this, id, wasCreating](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall = _load();
        co_await ticket.step(loadCall);
        // The first save of a new employee keeps its card in place until the next selection.
        if (wasCreating)
            _cardKeyOverride = u"employee-card-new"_s;
        _creating = false;
        // Set after the load, when a newly saved employee is already in _working; sooner,
        // _placeCard would not find the person and would take the card away.
        _selected = id;
        _redraw();
    });
}

void StaffTab::_openTimesheet() {
    SectionTabs::show(this, 1);
}

// Asks for a reason, then for a confirmation, then sends the dismissal and reloads. Backing out of
// either question, or a failed request, ends it with nothing changed here.
void StaffTab::_dismiss(const StaffEmployee& employee) {
    // Copied because the reference may point into data that a reload replaces while the dialogs
    // stand open. The id is also part of the call's key, so two people's dismissals run under
    // different keys.
    const QString id = employee.id;
    const QString name = employee.fullName;
    calls().run(u"dismiss-"_s + id, [this, id, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StaffTexts& texts = Strings::of(this).staff();
        auto reasonCall = askReason(this, {.title = texts.dismissTitle(name),
                                           .hint = texts.dismissReason(),
                                           .note = texts.dismissNote(_ddmmyyyy(branchToday(*_clock)))});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        // Fetched again rather than reusing the texts from above, as the language may have changed
        // while the first question was open.
        const StaffTexts& asked = Strings::of(this).staff();
        auto confirmCall = confirmDismissal(this, asked.dismissQuestion(name), asked.reasonLine(*reason));
        const bool yes = co_await ticket.step(confirmCall);
        if (!yes)
            co_return;
        // The branch's day at the moment of sending.
        const QString day = ymd(branchToday(*_clock));
        BusinessController* c = &controller();
        const QString why = *reason;
        auto dismissCall = guard(this, [c, id, day, why] { return StaffApi(*c).dismissEmployee(id, day, why); });
        const bool done = co_await ticket.step(dismissCall);
        if (!done)
            co_return;
        // The choice is dropped without waiting for the reload. In a wide window the default
        // person then takes the card's place; in a narrow one the list comes back.
        _selected.reset();
        _redraw();
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

void StaffTab::_reinstate(const StaffEmployee& employee) {
    const QString id = employee.id;
    const QString name = employee.fullName;
    calls().run(u"reinstate-"_s + id, [this, id, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StaffTexts& texts = Strings::of(this).staff();
        auto reasonCall = askReason(this, {.title = texts.reinstateTitle(name),
                                           .hint = texts.reinstateReason(),
                                           .note = texts.reinstateNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        // A new key for every reinstatement, made when it is sent.
        const QString key = uuidV7();
        BusinessController* c = &controller();
        const QString why = *reason;
        auto reinstateCall =
            guard(this, [c, id, key, why] { return StaffApi(*c).reinstateEmployee(id, key, why); });
        const bool done = co_await ticket.step(reinstateCall);
        if (!done)
            co_return;
        showInfo(this, Strings::of(this).staff().reinstated(name));
        // The reload comes before the selection: until then the person is in the dismissed list,
        // where _employee does not look, and no card could be placed.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
        auto selectCall = _select(id);
        co_await ticket.step(selectCall);
    });
}

// ---- drawing

// The rows' words are made with the rows (painted by the kit), so they are made again; the
// tiles take their new words in place; the panels' words are bound where they are made.
void StaffTab::retranslate() {
    // Comes first because _drawRows copies the rows made here; in the other order the list would
    // show the old language until the next redraw.
    _index();
    _retextTiles();
    _drawRows();
    _drawDismissed();
}

void StaffTab::apply() {
    // Covers a call made before the constructor has created the button.
    if (!_newEmployee)
        return;
    _newEmployee->setVisible(StaffApi::canManageEmployees(controller()));
    // The button has no action until the first load has succeeded, because a new card and its row
    // are shown on top of loaded data.
    _newEmployee->setAction(_working ? std::function<void()>([this] { spawn(_select(std::nullopt, true), u"new employee"_s); })
                                     : std::function<void()>());
}

void StaffTab::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // Side by side, a card shows without a choice; alone, the list does.
    const bool wide = TabroMasterDetail::sideBySide(this, width());
    // Redraws just when the layout switches between one column and two. In between, a resize
    // cannot change whose card is shown, so the rows and the card are left alone.
    if (wide != _wide) {
        _wide = wide;
        _drawRows();
        _placeCard();
    }
}

void StaffTab::_redraw() {
    // Recorded here as well, so that the next resize is compared with the layout that was actually
    // drawn.
    _wide = TabroMasterDetail::sideBySide(this, width());
    _newRow->setVisible(_working && _creating);
    _tiles->setVisible(bool(_working));
    _noEmployees->setVisible(_working && _working->isEmpty());
    _drawTiles();
    _drawPanels();
    _drawRows();
    _drawDismissed();
    _placeCard();
    apply();
}

// The tiles as they should be now, with the tap on the problems tile also kept apart so that it
// can be renewed without making the tile again.
struct StaffTab::Tiles {
    std::vector<std::pair<QString, TabroMetricCard::Params>> cards;
    std::function<void()> toProblem;
};

// Call it just with employees loaded: the people tile reads _working without a check, and both
// callers test it first.
StaffTab::Tiles StaffTab::_wantedTiles() {
    const StaffTexts& texts = Strings::of(this).staff();
    // A set, because the tile counts people: someone with two open shifts counts once. The
    // problems tile beside it counts shifts.
    QSet<QString> onShift;
    for (const TimesheetShift& s : _shifts())
        if (s.open())
            onShift.insert(s.employeeId);
    const QList<TimesheetShift> problems = _problemShifts();
    std::function<void()> toProblem;
    // With no problems the function stays empty and so does the tone: the tile then shows 0 and
    // has nothing to open.
    if (!problems.isEmpty()) {
        const QString first = problems.first().employeeId;
        toProblem = [this, first] { spawn(_select(first), u"staff problem"_s); };
    }
    const std::optional<TabroStatus> problemTone =
        problems.isEmpty() ? std::nullopt : std::optional<TabroStatus>(TabroStatus::problem);
    return {.cards = {
                {u"onShift"_s,
                 {.label = texts.statOnShift(),
                  .value = QString::number(onShift.size()),
                  .onTap =
                      [this] {
                          // One tap narrows the list to those on shift and the next widens it
                          // again. The tiles are redrawn for the changed hint, the rows for the
                          // filter.
                          _onShiftOnly = !_onShiftOnly;
                          _drawTiles();
                          _drawRows();
                      },
                  .tapHint = _onShiftOnly ? texts.showAll() : texts.showOnShift()}},
                {u"problems"_s,
                 {.label = texts.statProblems(),
                  .value = QString::number(problems.size()),
                  .tone = problemTone,
                  .onTap = toProblem,
                  .tapHint = texts.openTile()}},
                {u"hours"_s,
                 {.label = texts.statHours(),
                  .value = hoursNumber(_week ? _week->totalHours : std::nullopt),
                  .onTap = [this] { _openTimesheet(); },
                  .tapHint = texts.openTile()}},
                {u"people"_s, {.label = texts.statPeople(), .value = QString::number(_working->size())}},
            },
            .toProblem = toProblem};
}

// The cards stay while what they do stays (a problem to open, its tone): then only their words
// and figures change, so a focused or pressed tile keeps its place.
bool StaffTab::_keepTiles(const Tiles& wanted) {
    // Rebuilding is needed when the number of tiles differs, when problems appear or disappear, or
    // when a card no longer exists. The tone needs no test of its own, as it is set exactly when
    // there is a problem to open: going from 2 problems to 1 keeps the tiles, from 1 to 0 makes
    // them anew.
    const bool kept = _tileCards.size() == wanted.cards.size() && _tileProblems == bool(wanted.toProblem) &&
                      std::all_of(_tileCards.begin(), _tileCards.end(), [](const auto& c) { return bool(c); });
    if (!kept)
        return false;
    for (size_t i = 0; i < wanted.cards.size(); ++i) {
        const TabroMetricCard::Params& params = wanted.cards[i].second;
        _tileCards[i]->setTexts({.label = params.label, .value = params.value, .tapHint = params.tapHint});
    }
    // The first problem's person may have changed.
    _tileProblemTap = wanted.toProblem;
    return true;
}

void StaffTab::_retextTiles() {
    // Renews the words of tiles that can stay. If they cannot, nothing is built here; that is left
    // to _drawTiles.
    if (_working)
        _keepTiles(_wantedTiles());
}

void StaffTab::_drawTiles() {
    if (!_working) {
        _tileCards.clear();
        _tiles->setTiles({});
        return;
    }
    Tiles wanted = _wantedTiles();
    if (_keepTiles(wanted))
        return;
    // Remembered for the next _keepTiles, which compares against what these tiles were built with.
    _tileProblems = bool(wanted.toProblem);
    _tileProblemTap = wanted.toProblem;
    _tileCards.clear();
    std::vector<QWidget*> tiles;
    for (auto [key, params] : wanted.cards) {
        params.openKey = u"staffStatOpen-"_s + key;
        params.valueKey = u"staffStatValue-"_s + key;
        // The tile does not hold the person it opens but reads the stored function at the tap. A
        // kept tile therefore follows the first problem of the latest data.
        if (key == u"problems"_s && params.onTap)
            params.onTap = [this] {
                if (_tileProblemTap)
                    _tileProblemTap();
            };
        auto* card = new TabroMetricCard(std::move(params));
        card->setObjectName(u"staffStat-"_s + key);
        _tileCards.emplace_back(card);
        tiles.push_back(card);
    }
    _tiles->setTiles(std::move(tiles));
}

void StaffTab::_drawPanels() {
    // The panels are made anew at each redraw. Looking at direct children is enough, since what
    // lies inside a panel goes with it.
    for (QWidget* old : _panels->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        tabroDropLater(old);
    if (!_working)
        return;
    BoundTexts& bound = boundTexts(this);
    auto* panels = static_cast<QVBoxLayout*>(_panels->layout());
    const QList<TimesheetShift> problems = _problemShifts();
    if (!problems.isEmpty()) {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto* list = new StaffProblems(
            [this](const QString& shiftId) {
                // The shift is looked up again at the press, as the data may be newer than the
                // row; one that is no longer a problem is passed over.
                for (const TimesheetShift& shift : _problemShifts())
                    if (shift.id == shiftId) {
                        _fix(shift);
                        return;
                    }
            },
            body);
        list->setObjectName(u"attentionRows"_s);
        // A problem's words are made with its row (painted by the kit), in the language given.
        bound.bind(list, [this, list, problems](const Strings& s) {
            list->setRows(_problemRows(problems, s), s.staff().fixShift());
        });
        column->addWidget(list);
        column->addWidget(bound.text(mutedLabel(body, QString(), u"fixNote"_s), &StaffTexts::fixNote));
        // Made with its title, so that it keeps one for the bound words.
        auto* panel = new TabroPanel({.title = Strings::of(this).staff().needAttention(), .child = body}, _panels);
        panel->setObjectName(u"needAttention"_s);
        bound.text(panel, &StaffTexts::needAttention);
        panels->addWidget(panel);
    }
    const QList<StaffEmployee> without = _withoutPhone();
    if (!without.isEmpty()) {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(bound.text(mutedLabel(body, QString(), u"withoutPhoneNote"_s), &StaffTexts::withoutPhoneNote));
        for (const StaffEmployee& e : without) {
            const QString id = e.id;
            auto* row = new TabroMasterRow({.title = e.fullName,
                                            .subtitle = e.positionName(),
                                            .onTap = [this, id] { spawn(_select(id), u"staff select"_s); }},
                                           body);
            row->setObjectName(u"withoutPhone-"_s + id);
            column->addWidget(row);
        }
        auto* panel = new TabroPanel({.title = Strings::of(this).staff().withoutPhoneTitle(), .child = body}, _panels);
        panel->setObjectName(u"withoutPhone"_s);
        bound.text(panel, &StaffTexts::withoutPhoneTitle);
        panels->addWidget(panel);
    }
}

std::vector<StaffProblems::Row> StaffTab::_problemRows(const QList<TimesheetShift>& problems,
                                                      const Strings& strings) const {
    // The right is the user's and not the shift's, so it is asked once and applies to the whole
    // list.
    const bool canCorrect = StaffApi::canCorrectShifts(controller());
    std::vector<StaffProblems::Row> rows;
    rows.reserve(size_t(problems.size()));
    for (const TimesheetShift& shift : problems)
        // Without a position the name stands alone, with no separator left hanging.
        rows.push_back({.shiftId = shift.id,
                        .title = joined({shift.employeeName,
                                         shift.position ? shift.position->name.toLower() : QString()}),
                        .problem = problemText(shift, *_clock, strings),
                        .fixable = canCorrect});
    return rows;
}

void StaffTab::_drawRows() {
    const std::optional<QString> shown = shownId();
    std::vector<StaffRows::Row> rows;
    if (_working) {
        // Rows come from the prepared copies, so neither texts nor measures are worked out again
        // for a search or a new selection.
        for (int i : _search.matching(_query)) {
            if (_onShiftOnly && !_onShift[size_t(i)])
                continue;
            StaffRows::Row row = _allRows[size_t(i)];
            // While a new employee is being made, the selection belongs to the row at the top, so
            // none is marked here. Otherwise the mark follows the card shown, including one shown
            // by default.
            row.selected = !_creating && shown == row.id;
            rows.push_back(std::move(row));
        }
    }
    _rows->setVisible(!rows.empty());
    _rows->setRows(std::move(rows));
}

void StaffTab::_drawDismissed() {
    const StaffTexts& texts = Strings::of(this).staff();
    // Dismissed people are offered to those who may manage employees, and the fold is left out
    // when there are none.
    const bool offered = _working && StaffApi::canManageEmployees(controller()) && !_dismissed.isEmpty();
    _fold->setVisible(offered);
    // The button's whole description is given again because its count, words and arrow all depend
    // on the current state. Its action flips the fold and comes back through this same method.
    _fold->setParams({.label = texts.dismissedCount(int(_dismissed.size())),
                      .action =
                          [this] {
                              _dismissedOpen = !_dismissedOpen;
                              _drawDismissed();
                          },
                      .glyph = _dismissedOpen ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"),
                      .kind = TabroButtonKind::row,
                      .key = u"dismissedFold"_s});
    std::vector<StaffRows::Row> rows;
    if (offered && _dismissedOpen) {
        for (const StaffEmployee& e : std::as_const(_dismissed)) {
            const QString id = e.id;
            // A day that is no year-month-day date is left out rather than shown wrong.
            rows.push_back({.key = u"dismissed-"_s + id,
                            .id = id,
                            .title = e.fullName,
                            .subtitle = joined(
                                {e.positionName(),
                                 e.dismissedOn ? texts.dismissedOn(_ddmmyyyy(*e.dismissedOn)) : QString()}),
                            .reinstate = true});
        }
    }
    // Hidden while folded, so that the empty list takes no gap in the column.
    _dismissedRows->setVisible(!rows.empty());
    _dismissedRows->setRows(std::move(rows));
}

void StaffTab::_placeCard() {
    const std::optional<QString> shown = shownId();
    const std::optional<StaffEmployee> employee = shown ? _employee(*shown) : std::nullopt;
    // Reached when nobody is to be shown, and also when the shown id is not among the working
    // employees, as after a dismissal. The frame lets go of the card before the card is dropped,
    // and the key is cleared so that it cannot match later.
    if (!_creating && !employee) {
        if (_card) {
            _body->setDetail(nullptr);
            tabroDropLater(_card);
            _card = nullptr;
            _cardKey.clear();
        }
        return;
    }
    // The key says which person and which version the card was built for: version 3 of e1 gives
    // "employee-card-e1-3". When a load brings version 4, the keys differ and the card is built
    // anew; a missing version counts as 0.
    const QString key =
        _cardKeyOverride.value_or(u"employee-card-"_s + (_creating ? u"new"_s : employee->id) + u'-' +
                                  QString::number(_creating ? 0 : employee->version.value_or(0)));
    if (_card && key == _cardKey) {
        // The same card: only the section the list adds follows the new data.
        if (employee)
            _card->setExtra(_extra(*employee));
        return;
    }
    // The old card is held until the new one is in the frame, and is dropped last, so the frame is
    // not left pointing at a card on its way out.
    EmployeeCard* old = _card;
    _card = qobject_cast<EmployeeCard*>(_detail());
    if (!_card)
        return;
    _card->setObjectName(key);
    _cardKey = key;
    const StaffTexts& texts = Strings::of(this).staff();
    // A new employee adds their own words after the section's name in the title; an existing one
    // shows just the section.
    _body->setDetail(_card, _creating ? texts.tabEmployees() + u" · "_s + texts.newEmployee() : texts.tabEmployees());
    if (old)
        tabroDropLater(old);
}

#include "moc_staff_tab.cpp"
