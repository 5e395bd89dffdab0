/*
 * Shows a business's till shifts for a span of days in one of three modes: a list with a shift
 * card beside it, the same list with a report page, or a shift table. Every change of period or
 * scope ends in load(), which fills _shifts, _checks, _accounts and the settings values;
 * _refresh() then redraws the widgets from those members. _layout() decides which of three stacked
 * holders is visible and moves the one shared head into it, so it has to run before a _refresh()
 * that depends on the holder. The selected shift lives in _pick, whose apply callback is
 * _refresh().
 */
#include "ui/finance/till/till_reports_screen.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_changes.h"
#include "state/finance/finance_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/page.h"
#include "ui/common/period_bar.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/finance/till/till_common.h"
#include "ui/finance/till/till_report_card.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "ui/finance/till/till_shift_table.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Keys under which calls() runs this page's flows. pickPeriod() waits for load() inside its own
// flow, so the two run under different keys.
const QString kLoad = u"load"_s;
const QString kPeriod = u"period"_s;
const QString kBlind = u"blind"_s;
const QString kMixup = u"mixup"_s;
// The pickers' first day.
constexpr int kJournalHead = 420;

QWidget* divider(QWidget* parent) {
    return new TabroDivider(Qt::Horizontal, parent);
}

// The plain text format makes names and messages appear letter for letter, even when they contain
// angle brackets that a label would otherwise read as rich text. The key becomes the object name.
QLabel* mutedLine(QWidget* parent, const QString& key, double size = 13) {
    QLabel* label = tabroMakeLabel(parent, QString());
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(key);
    tabroStyleLabel(label, size, 400, TabroTheme::of(parent).neutrals.muted);
    return label;
}

// The task returns nothing, so the value the API answers with leaves through the shared slot.
// Holding the pointer by value keeps the slot alive for as long as this coroutine waits. If the
// call throws, the slot stays empty and editMixup() keeps the tolerance it had.
QCoro::Task<void> storeTolerance(BusinessController* c, Money tolerance, std::shared_ptr<std::optional<QString>> stored) {
    auto storeCall = FinanceApi(*c).setTillMixupTolerance(tolerance);
    *stored = co_await std::move(storeCall);
}

// The net sales of the shift's report; none without one.
std::optional<QString> salesNetOf(const TillListedShift& shift) {
    return shift.shift.report ? shift.shift.report->salesNet : std::nullopt;
}

} // namespace

// ---- The painted rows

TillMasterRows::TillMasterRows(QWidget* parent) : TabroShapedRows<Row>(&TillMasterRows::shapeOf, parent) {
    // The same widget shows shifts and checks in turn; _refreshShifts() and _refreshHistory()
    // rename it to match what it holds.
    setObjectName(u"tillReports"_s);
    setStickyHeadings(true);
}

// Turns one row into the shape the base class draws. Headings and check rows leave the chip text
// empty, and an empty text adds no chip at all instead of a blank one.
TabroRowShape TillMasterRows::shapeOf(const Row& row) {
    TabroRowShape shape{.heading = row.heading, .title = row.title, .subtitle = row.subtitle,
                      .selected = row.selected, .onTap = row.onTap, .wrap = true};
    if (!row.chip.isEmpty())
        shape.chips.push_back({row.chip, row.tone});
    return shape;
}

// ---- The check journal

namespace {
constexpr int kJournalPadding = 10;
// The divisor for sharing out the width in cellBoxes(). It is summed from the weights themselves,
// so a changed weight needs no second edit here.
int weightSum() {
    int sum = 0;
    for (const int w : TillCheckJournal::weights)
        sum += w;
    return sum;
}
// Column 3 holds the amount and is the only bold one. measureRow() and paintRow() both take their
// font from here; if they differed, the measured height would not fit the painted text.
QFont journalFont(int column) {
    return tabroKitFont(14, column == 3 ? 600 : 400);
}
} // namespace

// A painted list of checks with six cells to a row. The column geometry comes from cellBoxes() for
// measuring as well as painting, and the title labels above the list use the same weights, gap and
// side padding.
TillCheckJournal::TillCheckJournal(QWidget* parent) : TabroPaintedList(parent) {
    setObjectName(u"tillChecks"_s);
}

void TillCheckJournal::setRows(std::vector<Row> rows) {
    _rows = std::move(rows);
    rowsChanged();
}

// Gives the first row with this key, or -1 when there is none.
int TillCheckJournal::indexOf(const QString& key) const {
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].key == key)
            return int(i);
    return -1;
}

// Shares the width left after the side paddings and gaps among the columns by weight. Division
// drops fractions, so the last column takes whatever remains: with 100 free pixels and weights
// summing to 7, a column of weight 2 gets 200 / 7 = 28, and the lost fractions end up in the last
// box. A width smaller than the paddings and gaps gives a free width of 0, never a negative one.
std::array<QRect, 6> TillCheckJournal::cellBoxes(int width, int top, int height) {
    std::array<QRect, 6> out;
    const int free = std::max(0, width - 2 * sidePadding - gap * int(weights.size() - 1));
    const int sum = weightSum();
    int x = sidePadding;
    int given = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const int w = i + 1 == weights.size() ? free - given : free * weights[i] / sum;
        out[i] = QRect(x, top, w, height);
        x += w + gap;
        given += w;
    }
    return out;
}

// Contains the text of every cell, so a change in any of them gives a different key. The separator
// is a control character, which keeps the cells "a" and "bc" apart from "ab" and "c".
QString TillCheckJournal::measureKey(int index) const {
    return _rows[size_t(index)].cells.back() + u'\x1f' + QStringList(_rows[size_t(index)].cells.begin(),
                                                                      _rows[size_t(index)].cells.end())
                                                             .join(u'\x1f');
}

// The tallest wrapped cell sets the row's height, with padding above and below and one pixel for
// the dividing line. A tallest cell of 40 gives 40 + 20 + 1 = 61. Only the widths of the boxes
// matter here, hence the zero top and height.
int TillCheckJournal::measureRow(int index, int width) const {
    const Row& row = _rows[size_t(index)];
    const std::array<QRect, 6> boxes = cellBoxes(width, 0, 0);
    int tallest = 0;
    for (size_t i = 0; i < row.cells.size(); ++i)
        tallest = std::max(tallest, tabroWrappedHeight(journalFont(int(i)), boxes[i].width(), row.cells[i]));
    return tallest + 2 * kJournalPadding + 1;
}

void TillCheckJournal::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const Row& row = _rows[size_t(index)];
    // Takes off exactly what measureRow() added, so a row of 61 pixels leaves 40 for text. The two
    // sums must change together.
    const std::array<QRect, 6> boxes =
        cellBoxes(box.width(), box.top() + kJournalPadding, box.height() - 2 * kJournalPadding - 1);
    p.setPen(t.neutrals.text);
    for (size_t i = 0; i < row.cells.size(); ++i) {
        p.setFont(journalFont(int(i)));
        const Qt::Alignment align = Qt::AlignTop | (i == 3 ? Qt::AlignRight : Qt::AlignLeft);
        // cellBoxes() already includes the row's top but counts x from zero, so only the left edge
        // of the row is still to be added.
        p.drawText(boxes[i].translated(box.left(), 0), int(align) | Qt::TextWordWrap, row.cells[i]);
    }
    // The line lies on the row's last pixel, the extra one from measureRow(). The last row has
    // none.
    if (index + 1 < count())
        p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), t.neutrals.divider);
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 0, t, state.hovered, state.focused);
}

QString TillCheckJournal::spokenRow(int index) const {
    const Row& row = _rows[size_t(index)];
    return tabroSpokenRow(QStringList(row.cells.begin(), row.cells.end()));
}

// The callback is copied before it runs. A tap can lead to setRows(), which replaces _rows and
// would destroy the stored function in the middle of its own call.
void TillCheckJournal::pressRow(int index, int) {
    const std::function<void()> tap = _rows[size_t(index)].onTap;
    if (tap)
        tap();
}

// ---- The page

TillReportsScreen::TillReportsScreen(BusinessController& controller, TillReportsMode mode, QWidget* parent)
    : AppScreen(controller, parent), _mode(mode),
      _pick({.page = this,
             .first =
                 [this]() -> std::optional<QString> {
                     // Gives nothing to pick in table mode, which has no detail beside it, before
                     // the first answer, and when the span holds no shifts.
                     if (_mode == TillReportsMode::table || !_shifts || _shifts->isEmpty())
                         return std::nullopt;
                     return _shifts->first().shift.id;
                 },
             .apply = [this] { _refresh(); }}) {
    setObjectName(mode == TillReportsMode::table    ? u"tillShiftTablePage"_s
                  : mode == TillReportsMode::report ? u"tillReportsPage"_s
                                                    : u"tillShiftsPage"_s);
    // The page opens on today and the six days before it, seven days counting both ends.
    _to = financeNow().date();
    _from = _to.addDays(-6);
    const FinanceTexts& t = Strings::of(this).finance();

    // The list with its detail, the journal and the table holder are all built in every mode and
    // share this column. _layout() shows exactly one of them at a time.
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);

    // There is one head for all holders. It is created empty here, filled by _refreshHead() and
    // moved between the holders' slots by _layout(), so the period button and switches keep their
    // state when the arrangement changes.
    _head = new QWidget(this);
    _headColumn = new QVBoxLayout(_head);
    _headColumn->setContentsMargins(0, 0, 0, 0);

    // The list column.
    _master = new QWidget;
    _master->setObjectName(u"tillMaster"_s);
    auto* masterColumn = new QVBoxLayout(_master);
    masterColumn->setContentsMargins(0, 0, 0, 0);
    masterColumn->setSpacing(0);
    auto* headHolder = new QWidget(_master);
    _masterHead = new QVBoxLayout(headHolder);
    _masterHead->setContentsMargins(8, 8, 8, 10);
    masterColumn->addWidget(headHolder);
    masterColumn->addWidget(divider(_master));
    auto* listInner = new QWidget;
    auto* list = new QVBoxLayout(listInner);
    list->setContentsMargins(4, 8, 4, 16);
    list->setSpacing(8);
    _masterNote = mutedLine(listInner, u"tillHistoryNote"_s);
    _masterLine = mutedLine(listInner, u"tillListLine"_s, 14);
    _rows = new TillMasterRows(listInner);
    _settings = new QWidget(listInner);
    auto* settings = new QVBoxLayout(_settings);
    settings->setContentsMargins(0, 16, 0, 0);
    settings->setSpacing(8);
    list->addWidget(_masterNote);
    list->addWidget(_masterLine);
    list->addWidget(_rows);
    list->addWidget(_settings);
    list->addStretch(1);
    masterColumn->addWidget(listScroll(listInner, u"tillMasterScroll"_s), 1);

    _masterDetail = makeListCardPage(this, {.master = _master,
                                            .pickIcon = TabroIcon::named(u"receipt_long"),
                                            .pickTitle = &FinanceTexts::trPickTitle,
                                            .pickText = _mode == TillReportsMode::report
                                                            ? TextOf(&FinanceTexts::trReportPickText)
                                                            : TextOf(&FinanceTexts::trPickText),
                                            .onClose = [this] { clearSelection(); }})
                        .frame;
    // The picker needs the frame before _layout() runs, because _layout() passes it the page's
    // width.
    _pick.setFrame(_masterDetail);
    _root->addWidget(_masterDetail, 1);

    // The wide journal of checks.
    _journal = new QWidget(this);
    _journal->setObjectName(u"tillJournal"_s);
    auto* journalOuter = new QVBoxLayout(_journal);
    auto* journalInner = new QWidget;
    auto* journalColumn = new QVBoxLayout(journalInner);
    journalColumn->setContentsMargins(0, 0, 0, 0);
    journalColumn->setSpacing(8);
    auto* journalHeadHolder = new QWidget(journalInner);
    _journalHead = new QVBoxLayout(journalHeadHolder);
    _journalHead->setContentsMargins(16, 0, 16, 0);
    journalColumn->addWidget(journalHeadHolder, 0, Qt::AlignLeft);
    journalColumn->addWidget(divider(journalInner));
    BoundTexts& texts = boundTexts(this);
    auto* journalNote = texts.text(mutedLine(journalInner, u"tillJournalNote"_s), &FinanceTexts::trHistoryNote);
    journalNote->setContentsMargins(TillCheckJournal::sidePadding, 0, TillCheckJournal::sidePadding, 0);
    journalColumn->addWidget(journalNote);
    auto* titles = new QWidget(journalInner);
    auto* titleLine = new QHBoxLayout(titles);
    titleLine->setContentsMargins(TillCheckJournal::sidePadding, 0, TillCheckJournal::sidePadding, 0);
    titleLine->setSpacing(TillCheckJournal::gap);
    const TextOf titleTexts[] = {&FinanceTexts::trColWhen, &FinanceTexts::trColShift, &FinanceTexts::trColType,
                                 &FinanceTexts::trColAmount, &FinanceTexts::trColWhere, &FinanceTexts::trColWho};
    // Titles, weights and the cells filled in _refreshJournal() are matched by position: when,
    // shift, type, amount, where, who. A new column has to be added to all of them; this check
    // catches a title that was left out.
    static_assert(std::size(titleTexts) == TillCheckJournal::weights.size());
    for (size_t i = 0; i < TillCheckJournal::weights.size(); ++i) {
        QLabel* title = texts.text(tabroMakeLabel(titles, QString()), titleTexts[i]);
        title->setTextFormat(Qt::PlainText);
        // Ignoring the text's own width lets the weights alone share out the line. With the usual
        // policy a long translated title would push its column away from the cells painted below
        // it.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        tabroStyleLabel(title, 13, 600, TabroTheme::of(this).neutrals.muted);
        // The amount title stands on the right, as paintRow() draws the amounts.
        if (i == 3)
            title->setAlignment(Qt::AlignRight | Qt::AlignTop);
        titleLine->addWidget(title, TillCheckJournal::weights[i]);
    }
    journalColumn->addWidget(titles);
    journalColumn->addWidget(divider(journalInner));
    auto* journalListInner = new QWidget;
    auto* journalList = new QVBoxLayout(journalListInner);
    journalList->setContentsMargins(0, 0, 0, 8);
    _journalLine = mutedLine(journalListInner, u"tillJournalLine"_s, 14);
    _journalLine->setContentsMargins(TillCheckJournal::sidePadding, 8, TillCheckJournal::sidePadding, 0);
    _journalRows = new TillCheckJournal(journalListInner);
    journalList->addWidget(_journalLine);
    journalList->addWidget(_journalRows);
    journalList->addStretch(1);
    journalColumn->addWidget(listScroll(journalListInner, u"tillJournalScroll"_s), 1);
    auto* journalCard = new TabroCard(TabroCardParams{.child = journalInner, .padding = QMargins(0, 16, 0, 0)});
    journalOuter->addWidget(journalCard);
    _root->addWidget(_journal, 1);
    journalNote->setText(t.trHistoryNote());

    // The shift table's place: the head stands over it while the table is narrow; a wide table
    // shows the head itself.
    _table = new QWidget(this);
    _table->setObjectName(u"tillShiftTableHolder"_s);
    auto* tableColumn = new QVBoxLayout(_table);
    _tableHeadHolder = new QWidget(_table);
    _tableHead = new QVBoxLayout(_tableHeadHolder);
    _tableHead->setContentsMargins(0, 0, 0, 8);
    tableColumn->addWidget(_tableHeadHolder);
    _tableDivider = divider(_table);
    tableColumn->addWidget(_tableDivider);
    // Only table mode creates the shift table, so other code tests _shiftTable before using it.
    // The table receives the shared head because it shows the head itself while it is wide;
    // wideChanged then calls _layout() to put the head in the right place.
    if (_mode == TillReportsMode::table) {
        _shiftTable = new TillShiftTable(
            controller, _shifts, _network, [this](const QString& id) { return branchName(id); }, _head,
            [this](const QString& id) { openShift(id); }, _table);
        _shiftTable->setObjectName(u"tillShiftTableMode"_s);
        tableColumn->addWidget(_shiftTable, 1);
        connect(_shiftTable, &TillShiftTable::wideChanged, this, [this] { _layout(); });
    }
    _root->addWidget(_table, 1);

    // Pull-to-refresh of the lists, on a desktop the refresh key.
    addRefreshKey(this, [this] { spawn(load(), u"till shifts"_s); });
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(load(), u"till shifts"_s); });
    // A shift changed in another page or window (its own detail tells it through onChanged).
    RecordChanges::listen(
        this, controller, {RecordKind::tillShift}, [this](const RecordChange&) { return bool(_shifts); },
        [this] { spawn(load(), u"till shifts"_s); });
    // Gives the head its first place and settles which holder is visible before any answer
    // arrives. Without this step all three holders would stand on the page together.
    _layout();
    retranslate();
    spawn(load(), u"till shifts"_s);
}

// Null when no card is open, so callers have to test it.
QWidget* TillReportsScreen::detail() const {
    return _pick.card<QWidget>();
}

// Either of the two rights is enough. The answer decides both whether load() asks for the checks
// and whether the head offers the switch to them.
bool TillReportsScreen::_readsChecks() const {
    const FinanceApi api(controller());
    return api.has(u"finance.transaction.create"_s) || api.has(u"dds.view"_s);
}

// An unknown id gives an empty name. Callers also pass an empty id for a shift or check without a
// branch and get the same result unless a branch has an empty id.
QString TillReportsScreen::branchName(const QString& id) const {
    for (const Branch& branch : controller().branches())
        if (branch.id == id)
            return branch.name;
    return {};
}

// The name of the listed shift's branch; the last of that id wins, empty when none is listed.
QString TillReportsScreen::_branchOf(const QString& shiftId) const {
    QString branch;
    if (_shifts)
        for (const TillListedShift& shift : *_shifts)
            if (shift.shift.id == shiftId)
                branch = branchName(shift.shift.restaurantId.value_or(QString()));
    return branch;
}

// A key that is not an ISO date is shown as it stands. This matters for checks without a
// confirmation time: _refreshHistory() files them under an empty key, and their heading is then
// empty too.
QString TillReportsScreen::dayLabel(const QString& key) const {
    const QDate day = QDate::fromString(key, Qt::ISODate);
    return day.isValid() ? dayMonth(day, TabroStrings::of(this)) : key;
}

// Asks in three steps, shifts, then checks with accounts, then settings, and redraws after each
// one that was asked for, so the shifts appear without waiting for the rest. A failure in one step
// does not stop the next. Loading again keeps the old rows on screen until the new answer is
// there.
QCoro::Task<void> TillReportsScreen::load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The dates are copied before the first wait. The checks are asked for with the same pair
        // even if _from and _to change while the shifts are on their way.
        const FinanceSpan span{.from = _from, .to = _to, .network = _network};
        auto shiftsCall = guard(this, [c, span] { return FinanceApi(*c).tillSessions(span); });
        std::optional<QList<TillListedShift>> shifts = co_await ticket.step(shiftsCall);
        // Without an answer the earlier _shifts stay as they were, and so do the rows drawn from
        // them.
        if (shifts) {
            _shifts = std::move(*shifts);
            _refresh();
        }
        if (_readsChecks()) {
            try {
                auto checksCall = FinanceApi(*c).tillChecks(
                    TillChecksQuery{.from = span.from, .to = span.to, .network = _network});
                QList<AccountTillCheck> checks = co_await ticket.step(checksCall);
                auto accountsCall = FinanceApi(*c).accounts(true);
                QList<TillAccount> accounts = co_await ticket.step(accountsCall);
                // The members are set only after both answers have come, so a failed accounts
                // request does not leave new checks beside old accounts.
                _checks = std::move(checks);
                _accounts = std::move(accounts);
                _checksError.reset();
            } catch (const TabroFlowEnded&) {
                // An ended flow is not a failed request. Without this clause the catch-all below
                // would empty the checks and store an error for a load that was simply stopped.
                throw;
            } catch (...) {
                // Said where the checks would be, so an empty day is not mistaken for it.
                _checks = QList<AccountTillCheck>{};
                _checksError = errorMessage(std::current_exception(), Strings::of(this));
            }
            // Passing false leaves the shift rows alone, since the first step has already drawn
            // them. The checks, the journal, the settings and the card's accounts are still
            // brought up to date.
            _refresh(false);
        }
        // The settings are asked for only until they have been read once; afterwards setBlind()
        // and editMixup() keep them current. Both values are stored together after both answers,
        // so a failed second request leaves _blind empty and the next load tries again.
        if (offersAction(*c, u"tillSettings/manage"_s) && !_blind) {
            try {
                auto blindCall = FinanceApi(*c).tillBlindCount();
                const bool blind = co_await ticket.step(blindCall);
                auto toleranceCall = FinanceApi(*c).tillMixupTolerance();
                const QString tolerance = co_await ticket.step(toleranceCall);
                _blind = blind;
                _mixupTolerance = tolerance;
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // The rows stay hidden; the next load asks again.
            }
            _refresh(false);
        }
        // Also sent when the checks or settings failed, because those errors are caught above. An
        // ended flow leaves before this line.
        Q_EMIT loaded();
    });
}

void TillReportsScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // The layout is rebuilt only when the width crosses the point between the narrow and the
    // side-by-side arrangement. The new width comes from the event and is compared with what
    // _layout() last stored in _wide. The refresh follows because the journal may just have become
    // visible and is filled only then.
    if (TabroMasterDetail::sideBySide(this, event->size().width()) != _wide) {
        _layout();
        _refresh();
    }
}

// Chooses the holder to show and the slot that receives the head. Table mode uses the table;
// acceptance mode uses the journal when the page is wide and the history is on; everything else
// uses the list with its detail. A narrow page therefore shows the history in the list column
// instead of the journal.
void TillReportsScreen::_layout() {
    _wide = TabroMasterDetail::sideBySide(this, width());
    _pick.setWidth(width());
    QWidget* shown = _masterDetail;
    QVBoxLayout* slot = _masterHead;
    if (_mode == TillReportsMode::table) {
        shown = _table;
        slot = _tableHead;
        _table->layout()->setContentsMargins(pagePadding(this));
        // The head appears once: in the wide table, else over it.
        const bool inTable = _shiftTable && _shiftTable->holdsHeader();
        _tableHeadHolder->setVisible(!inTable);
        _tableDivider->setVisible(!inTable);
        if (inTable)
            slot = nullptr;
    } else if (_mode == TillReportsMode::acceptance && _wide && _history) {
        shown = _journal;
        slot = _journalHead;
        _journal->layout()->setContentsMargins(pagePadding(this));
    }
    // Without a slot the wide table holds and sizes the head.
    if (slot) {
        // The head is moved only when it sits in another holder, so a repeated layout does not
        // disturb it. Changing a widget's parent hides it, which is why show() follows.
        if (_head->parentWidget() != slot->parentWidget()) {
            slot->addWidget(_head);
            _head->show();
        }
        if (shown == _journal) {
            _head->setFixedWidth(kJournalHead);
        } else {
            // setFixedWidth() sets both the minimum and the maximum, so both have to be released
            // when the head leaves the journal. Otherwise it would stay 420 pixels wide in the
            // list column.
            _head->setMinimumWidth(0);
            _head->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
    for (QWidget* each : {static_cast<QWidget*>(_masterDetail), _journal, _table})
        each->setVisible(each == shown);
}

// Redraws everything from the members without asking for data. With shiftRows false the shift list
// and the shift table are left alone, which suits answers that did not touch the shifts.
void TillReportsScreen::_refresh(bool shiftRows) {
    _refreshHead();
    // Table mode has no list, journal, settings or detail to fill, so it ends here after passing
    // the shifts on.
    if (_mode == TillReportsMode::table) {
        if (_shiftTable && shiftRows)
            _shiftTable->setShifts(_shifts, _network);
        return;
    }
    if (_history && _mode == TillReportsMode::acceptance)
        _refreshHistory();
    else if (shiftRows)
        _refreshShifts();
    _refreshJournal();
    _refreshSettings();
    _placeDetail();
    _pick.autoPick();
}

// Creates each control the first time it is needed and afterwards only updates its values. That
// makes it fit to run after every answer, selection or change of language.
void TillReportsScreen::_refreshHead() {
    const FinanceTexts& t = Strings::of(this).finance();
    // Made on the first refresh and kept: a focused control keeps its focus through every answer
    // and every change of language.
    if (!_period) {
        auto* row = new QWidget(_head);
        _headWrap = new WrapLayout(row, 8);
        _period = new TabroButton(TabroButtonParams{.action = [this] { spawn(pickPeriod(), u"till period"_s); },
                                                    .glyph = TabroIcon::named(u"calendar_today"),
                                                    .kind = TabroButtonKind::secondary,
                                                    .compact = true,
                                                    .key = u"trPeriod"_s});
        _headWrap->addWidget(_period);
        _headColumn->addWidget(row);
        // Added to a page on show: shown now, not a turn later.
        row->show();
    }
    const bool modes = _mode == TillReportsMode::acceptance && _readsChecks();
    if (modes) {
        TabroSegmented::Params params{
            .segments = {TabroSegment{.value = false, .label = t.trShifts(), .key = u"tillReportsMode-false"_s},
                         TabroSegment{.value = true, .label = t.trHistory(), .key = u"tillReportsMode-true"_s}},
            .selected = _history,
            .onChanged = [this](const QVariant& value) { setHistory(value.toBool()); },
            .expand = true};
        // The switch receives a full new set of parameters, so its labels follow the language and
        // its selection follows _history, which openCheck() can change without a click on the
        // switch.
        if (_modeSwitch) {
            _modeSwitch->setParams(std::move(params));
        } else {
            // Spaced from the row under it inside its own holder, which hides with it.
            _modes = new QWidget(_head);
            auto* holder = new QVBoxLayout(_modes);
            holder->setContentsMargins(0, 0, 0, 10);
            _modeSwitch = new TabroSegmented(std::move(params), _modes);
            _modeSwitch->setObjectName(u"tillReportsMode"_s);
            holder->addWidget(_modeSwitch);
            // Position 0 keeps the switch above the period row, which was added to the column
            // earlier.
            _headColumn->insertWidget(0, _modes);
        }
    }
    // The holder exists only once the switch has been allowed. From then on it is hidden or shown,
    // not created again.
    if (_modes)
        _modes->setVisible(modes);
    _period->setLabel(periodText(_from, _to, &t));
    // The switch between one branch and the whole network appears only for users who may read
    // money. Without a current branch the label is passed as absent.
    const bool scoped = FinanceApi(controller()).readsMoney();
    if (scoped) {
        const std::optional<Branch>& branch = controller().currentBranch();
        const std::optional<QString> branchLabel = branch ? std::optional(branch->name) : std::nullopt;
        const auto onChanged = [this](bool network) { setNetwork(network); };
        if (_scope) {
            setScopeSwitch(_scope, branchLabel, _network, onChanged);
        } else {
            _scope = scopeSwitch(branchLabel, _network, onChanged);
            _headWrap->addWidget(_scope);
        }
    }
    if (_scope)
        _scope->setVisible(scoped);
}

void TillReportsScreen::_refreshShifts() {
    const FinanceTexts& t = Strings::of(this).finance();
    _rows->setObjectName(u"tillReports"_s);
    _masterNote->hide();
    std::vector<TillMasterRows::Row> rows;
    // No value means that no answer has come yet, while an empty list means an answer without
    // shifts. The two cases show different lines, here loading and further down the text for no
    // shifts.
    if (!_shifts) {
        _masterLine->setText(t.trLoading());
        _masterLine->show();
        _rows->setRows({});
        return;
    }
    // The list of days holds each key once and the hash holds the shifts of each day. The hash has
    // no order of its own, so the list is what gets sorted.
    QStringList days;
    QHash<QString, QList<TillListedShift>> byDay;
    for (const TillListedShift& shift : *_shifts) {
        const QString& day = shift.shift.businessDate;
        if (!byDay.contains(day))
            days << day;
        byDay[day].append(shift);
    }
    // Newest day first. The keys are read as ISO dates in dayLabel(), and with the year in front
    // their text order is also their date order.
    std::sort(days.begin(), days.end(), std::greater<QString>());
    _masterLine->setVisible(_shifts->isEmpty());
    _masterLine->setText(t.trNoShifts());
    for (const QString& day : days) {
        QList<TillListedShift> shifts = byDay.value(day);
        // The heading carries the day's total of net sales. Shifts without a figure are skipped:
        // 120, none and 80 add up to 200. When no shift of the day has a figure the subtitle stays
        // empty, so it does not claim sales of zero.
        QStringList sales;
        for (const TillListedShift& shift : shifts)
            if (const std::optional<QString> net = salesNetOf(shift))
                sales << *net;
        rows.push_back({.key = u"day-"_s + day,
                        .heading = true,
                        .title = dayLabel(day),
                        .subtitle = sales.isEmpty() ? QString() : tillMoney(Money::sum(sales).toApi())});
        // Latest opened first within the day. Shifts with the same opening text keep the order in
        // which the answer listed them.
        std::stable_sort(shifts.begin(), shifts.end(),
                         [](const TillListedShift& a, const TillListedShift& b) {
                             return a.openedAtText > b.openedAtText;
                         });
        for (const TillListedShift& shift : shifts) {
            // The tap callback below copies this id. The reference itself ends with the local
            // list, long before the row can be tapped.
            const QString& id = shift.shift.id;
            // Times are shown in the zone found for the shift's own branch, since a network list
            // can mix branches.
            const std::optional<QString> zone = tillZone(controller(), shift.shift.restaurantId);
            QString title = t.trShiftNo(shift.shift.number.value_or(QString()));
            // The branch is named only in a network list; in a list of one branch it would be the
            // same on every row.
            if (_network)
                title += u" · "_s + branchName(shift.shift.restaurantId.value_or(QString()));
            const QString opened = hm(shift.shift.openedAt, zone);
            // With 09:00 and 17:00 as the two times, a closed shift reads "09:00-17:00". An open
            // one has no end to show and gets the opening time followed by the words for still
            // open.
            const QString times = shift.closed ? QString(opened + u'-' + hm(shift.shift.closedAt, zone))
                                               : QString(opened + u", "_s + t.trStillOpen());
            QStringList sub{times};
            sub << personShort(shift.shift.cashierName);
            if (const std::optional<QString> net = salesNetOf(shift))
                sub << tillMoney(*net);
            const QString& status = shift.shift.status;
            rows.push_back({.key = u"shift-"_s + id,
                            .title = title,
                            .subtitle = sub.join(u" · "_s),
                            .chip = tillStatusText(t, status),
                            .tone = tillStatusTone(status),
                            .selected = _pick.selected() == id,
                            .onTap = [this, id] { select(id); }});
        }
    }
    _rows->setRows(std::move(rows));
}

QString TillReportsScreen::_checkShiftText(const AccountTillCheck& check) const {
    return Strings::of(this).finance().trShiftNo(check.sessionNumber) + u", "_s +
           branchName(check.restaurantId.value_or(QString()));
}

// Lists the accounts a check was split over, each with its amount. The list passes a comma and
// gets one line such as "Safe 300, Bank 200"; the journal passes a line break, so each account
// takes its own line and measureRow() makes the row taller.
QString TillReportsScreen::_allocations(const AccountTillCheck& check, const QString& separator) const {
    const FinanceTexts& t = Strings::of(this).finance();
    QStringList parts;
    for (const AccountTillCheck::Allocation& allocation : check.allocations)
        parts << allocation.accountName + u' ' + tillMoney(allocation.amount, &t);
    return parts.join(separator);
}

// Fills the list column with checks grouped by day, in the same widget that otherwise shows the
// shifts.
void TillReportsScreen::_refreshHistory() {
    const FinanceTexts& t = Strings::of(this).finance();
    _rows->setObjectName(u"tillChecks"_s);
    if (!_checks) {
        _masterNote->hide();
        _masterLine->setText(t.trLoading());
        _masterLine->show();
        _rows->setRows({});
        return;
    }
    _masterNote->setText(t.trHistoryNote());
    _masterNote->show();
    _masterLine->setVisible(_checks->isEmpty());
    // The line is visible only when there are no checks. After a failed request load() leaves an
    // empty list together with the error, so the error text takes the place of the message for an
    // empty history.
    _masterLine->setText(_checksError.value_or(t.trNoHistory()));
    QStringList days;
    QHash<QString, QList<AccountTillCheck>> byDay;
    for (const AccountTillCheck& check : *_checks) {
        // The day is taken in the zone of the check's branch, so a check confirmed shortly after
        // midnight there stands under the new day whatever the zone of this computer.
        const std::optional<QDateTime> at =
            check.confirmedAt
                ? branchTime(QVariant(*check.confirmedAt), tillZone(controller(), check.restaurantId))
                : std::nullopt;
        const QString day = at ? ymd(at->date()) : QString();
        if (!byDay.contains(day))
            days << day;
        byDay[day].append(check);
    }
    // Newest day first. The empty key of checks without a time is smaller than any date and so
    // comes last.
    std::sort(days.begin(), days.end(), std::greater<QString>());
    std::vector<TillMasterRows::Row> rows;
    for (const QString& day : days) {
        rows.push_back({.key = u"day-"_s + day, .heading = true, .title = dayLabel(day)});
        // Within a day the checks keep the order of the answer; only the days are sorted here.
        for (const AccountTillCheck& check : byDay.value(day)) {
            const std::optional<QString> zone = tillZone(controller(), check.restaurantId);
            const QStringList sub{_checkShiftText(check), _allocations(check, u", "_s),
                                  personShort(check.confirmedByName) + u", "_s + hm(check.confirmedAt, zone)};
            rows.push_back({.key = u"check-"_s + check.id,
                            .title = check.paymentTypeName + u" · "_s + tillMoney(check.amount, &t),
                            .subtitle = sub.join(u" · "_s),
                            .onTap = [this, check] { openCheck(check); }});
        }
    }
    _rows->setRows(std::move(rows));
}

void TillReportsScreen::_refreshJournal() {
    // Skipped while the journal is hidden, so _layout() must have made it visible first, as
    // setHistory() takes care to do. The question is put relative to this page, so the rows are
    // also filled while the page itself is not on screen yet.
    if (_mode != TillReportsMode::acceptance || !_journal->isVisibleTo(this))
        return;
    const FinanceTexts& t = Strings::of(this).finance();
    if (!_checks) {
        _journalLine->setText(t.trLoading());
        _journalLine->show();
        _journalRows->setRows({});
        return;
    }
    _journalLine->setVisible(_checks->isEmpty());
    _journalLine->setText(_checksError.value_or(t.trNoHistory()));
    // A copy is sorted, because _refreshHistory() reads _checks in the order of the answer.
    QList<AccountTillCheck> checks = *_checks;
    std::stable_sort(checks.begin(), checks.end(), [](const AccountTillCheck& a, const AccountTillCheck& b) {
        return a.confirmedAtText > b.confirmedAtText;
    });
    std::vector<TillCheckJournal::Row> rows;
    rows.reserve(size_t(checks.size()));
    for (const AccountTillCheck& check : checks) {
        const std::optional<QString> zone = tillZone(controller(), check.restaurantId);
        rows.push_back({.key = u"check-"_s + check.id,
                        .cells = {dayTime(check.confirmedAt, zone), _checkShiftText(check),
                                  check.paymentTypeName, tillMoney(check.amount, &t),
                                  _allocations(check, u"\n"_s), personShort(check.confirmedByName)},
                        .onTap = [this, check] { openCheck(check); }});
    }
    _journalRows->setRows(std::move(rows));
}

// Shows the settings under the shift list, only in acceptance mode and outside the history. It
// waits for the shifts as well, so the settings do not appear alone under a loading line.
void TillReportsScreen::_refreshSettings() {
    const FinanceTexts& t = Strings::of(this).finance();
    const bool shown = _mode == TillReportsMode::acceptance && !_history &&
                       offersAction(controller(), u"tillSettings/manage"_s) &&
                       _blind.has_value() && _shifts.has_value();
    _settings->setVisible(shown);
    if (!shown)
        return;
    TabroSwitchRowParams blind{.title = t.blindCountTitle(),
                               .note = t.blindCountNote(),
                               .value = *_blind,
                               .onChanged = [this](bool on) { setBlind(on); }};
    // The row is created once and updated afterwards. Setting the parameters again also returns
    // the switch to _blind after a refused change, which is what setBlind() relies on.
    if (!_blindRow) {
        _blindRow = new TabroSwitchRow(blind, _settings);
        _blindRow->setObjectName(u"tillBlindCount"_s);
        _settings->layout()->addWidget(_blindRow);
        _blindRow->show();
    } else {
        _blindRow->setParams(blind);
    }
    // Without a tolerance there is no row to show, and an existing one is removed. Clearing the
    // pointer lets a later call create the row anew.
    if (!_mixupTolerance) {
        if (_toleranceRow) {
            tabroDropLater(_toleranceRow);
            _toleranceRow = nullptr;
        }
        return;
    }
    const QString title = t.mixupToleranceTitle();
    const QString value = t.mixupToleranceValue(tillMoney(_mixupTolerance, &t));
    if (_toleranceRow) {
        _toleranceRow->setTexts(title, value);
        return;
    }
    auto* edit = new QLabel;
    edit->setObjectName(u"tillMixupEdit"_s);
    edit->setPixmap(TabroIcon::named(u"edit").toIcon(theme().neutrals.icon).pixmap(20, 20));
    _toleranceRow = new TabroListRow(TabroListRowParams{.title = title,
                                                        .subtitle = value,
                                                        .trailing = edit,
                                                        .onTap = [this] { spawn(editMixup(), u"till mix-up tolerance"_s); },
                                                        .last = true});
    _toleranceRow->setObjectName(u"tillMixupTolerance"_s);
    _settings->layout()->addWidget(_toleranceRow);
    _toleranceRow->show();
}

// The pencil is a finished picture with the theme's colour in it, so it does not change by itself
// and has to be drawn again. Nothing is needed until the tolerance row exists.
void TillReportsScreen::restyle() {
    AppScreen::restyle();
    if (!_toleranceRow)
        return;
    if (auto* edit = _toleranceRow->findChild<QLabel*>(u"tillMixupEdit"_s))
        edit->setPixmap(TabroIcon::named(u"edit").toIcon(theme().neutrals.icon).pixmap(20, 20));
}

// Puts the card of the selected shift into the detail place: the session page in report mode,
// otherwise the report card. The key joins the mode's prefix and the id, so shift 5 gives "ts-5"
// or "tr-5", and it is empty when nothing is selected. Both cards call load() when they change a
// shift, which brings the list up to date.
void TillReportsScreen::_placeDetail() {
    if (_mode == TillReportsMode::table)
        return;
    const std::optional<QString>& id = _pick.selected();
    // Named as the cards name themselves.
    const QString key = !id                                ? QString()
                        : _mode == TillReportsMode::report ? u"ts-"_s + *id
                                                           : u"tr-"_s + *id;
    const auto listName = [report = _mode == TillReportsMode::report](const Strings& s) {
        return report ? s.finance().tabTillReports() : s.finance().pgTillShifts();
    };
    const bool kept = _pick.placeCard(key, listName, [this, &id]() -> QWidget* {
            if (_mode == TillReportsMode::report)
                return new TillSessionPage(controller(), TillSessionParams{.sessionId = *id,
                                                                           .branchName = _branchOf(*id),
                                                                           .embedded = true,
                                                                           .onChanged = [this] { return load(); }});
            return new TillReportCard(controller(),
                                      TillReportCardParams{.sessionId = *id,
                                                           .accounts = _accounts,
                                                           .branchName = [this](const QString& branchId) {
                                                               return branchName(branchId);
                                                           },
                                                           .onChanged = [this] { return load(); }});
        });
    // The accounts may come after the card was made.
    if (kept)
        if (auto* card = qobject_cast<TillReportCard*>(_pick.card<QWidget>()))
            card->setAccounts(_accounts);
}

// Table mode has no detail beside it, so a row of the shift table opens its shift in a window. The
// branch name is looked up beforehand and is empty when the shift is not in the current list. A
// change made in the window loads this page again.
void TillReportsScreen::openShift(const QString& id) {
    const QString branch = _branchOf(id);
    const WindowSpec made = tillSessionWindow(
        controller(), id, branch, whileOwnerLives(this, [this] { spawn(load(), u"till shifts"_s); }));
    calls().run(u"open"_s, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void TillReportsScreen::select(const QString& id) {
    _pick.choose(id);
}

void TillReportsScreen::clearSelection() {
    _pick.choose(std::nullopt);
}

void TillReportsScreen::setHistory(bool on) {
    // Choosing the current side again changes nothing and avoids rebuilding the rows.
    if (_history == on)
        return;
    _history = on;
    // The layout goes first because it shows or hides the journal, and _refreshJournal() fills
    // only a visible one.
    _layout();
    _refresh();
}

void TillReportsScreen::setNetwork(bool on) {
    _network = on;
    // The selected shift may not belong to the new scope, so the selection is dropped before the
    // new list is requested.
    _pick.choose(std::nullopt);
    spawn(load(), u"till shifts"_s);
}

void TillReportsScreen::setPeriod(QDate from, QDate to) {
    _from = from;
    _to = to;
    _pick.choose(std::nullopt);
    spawn(load(), u"till shifts"_s);
}

// Lets the user choose the dates and then waits for the load, so the returned task ends after the
// new data has been handled; setPeriod() only starts the load. A cancelled picker returns before
// anything is changed, leaving dates and selection as they were.
QCoro::Task<void> TillReportsScreen::pickPeriod() {
    return calls().runAwaited(kPeriod, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = pickCashPeriod(this, _from, _to);
        const std::optional<QPair<QDate, QDate>> picked = co_await ticket.step(pickCall);
        if (!picked)
            co_return;
        _from = picked->first;
        _to = picked->second;
        _pick.choose(std::nullopt);
        auto loadCall = load();
        co_await ticket.step(loadCall);
    });
}

// Leads from a check to the shift it belongs to: the history is switched off, the shift list comes
// back and the shift is selected.
void TillReportsScreen::openCheck(const AccountTillCheck& check) {
    // The id is copied first, as the calls below can replace the rows from which this check came.
    const QString id = check.tillSessionId;
    bool listed = false;
    // Before the first answer the list counts as empty and the shift as not listed. A shift that
    // is not listed is selected all the same, and the list is requested again.
    for (const TillListedShift& shift : _shifts.value_or(QList<TillListedShift>{}))
        listed = listed || shift.shift.id == id;
    _history = false;
    _layout();
    _pick.choose(id);
    if (!listed)
        spawn(load(), u"till shifts"_s);
}

void TillReportsScreen::setBlind(bool on) {
    calls().run(kBlind, [this, on](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto storeCall = guard(this, [c, on] { return FinanceApi(*c).setTillBlindCount(on); });
        const std::optional<bool> stored = co_await ticket.step(storeCall);
        if (stored) {
            // The value that was answered is kept, not the one that was asked for, so the switch
            // and the message show what was really stored.
            _blind = *stored;
            showInfo(this, Strings::of(this).finance().blindCount(*stored));
        }
        // A refusal puts the switch back where the setting stands.
        _refreshSettings();
    });
}

QCoro::Task<void> TillReportsScreen::editMixup() {
    return calls().runAwaited(kMixup, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The dialog's callbacks and this coroutine share three values: the field errors, the
        // typed text and the stored result. Shared pointers let the callbacks keep them for as
        // long as the dialog holds those callbacks.
        auto errors = std::make_shared<FormErrors>();
        // The field starts with the current tolerance, or with 100.00 when none is known.
        auto text = std::make_shared<QString>(amountInputText(_mixupTolerance.value_or(u"100.00"_s)));
        auto stored = std::make_shared<std::optional<QString>>();
        FormDialogParams dialog{
            .actionKey = u"saveMixupTolerance"_s,
            .body = [errors, text](QWidget* context, const FormEdit& edit) -> QList<QWidget*> {
                const FinanceTexts& texts = Strings::of(context).finance();
                QLabel* note = mutedLine(context, u"mixupToleranceNote"_s);
                note->setText(texts.mixupToleranceNote());
                auto* field = new QLineEdit;
                field->setObjectName(u"mixupToleranceAmount"_s);
                field->setValidator(new AmountInputFormatter(field));
                field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                // The text is set before the signal is connected, so filling the field does not
                // count as an edit by the user.
                field->setText(*text);
                QObject::connect(field, &QLineEdit::textChanged, field,
                                 [edit, text](const QString& typed) { edit([&] { *text = typed; }); });
                auto* gap = new QWidget;
                gap->setFixedHeight(8);
                return {note, gap, new LabeledField([](const Strings& s) { return s.finance().mixupToleranceField(); }, field),
                        new FormFieldError(errors, u"tillMixupTolerance"_s)};
            },
            .valid = [text] { return Money::tryInput(*text).has_value(); },
            .errors = errors,
            .submit = [c, text, stored] { return storeTolerance(c, *Money::tryInput(*text), stored); },
            .texts =
                [](const Strings& s) {
                    const FinanceTexts& t = s.finance();
                    return FormDialogTexts{.title = t.mixupToleranceTitle(), .actionLabel = t.save()};
                }};
        auto dialogCall = formDialog(this, std::move(dialog));
        const bool saved = co_await ticket.step(dialogCall);
        // Both conditions are needed: the dialog must report success and the call must have left a
        // value. A cancelled dialog changes neither the tolerance nor its row.
        if (saved && *stored) {
            _mixupTolerance = **stored;
            _refreshSettings();
        }
    });
}

#include "moc_till_reports_screen.cpp"
