/*
 * Shows the cash operations of a period, or those with one number, as a list grouped by day beside
 * a card for the chosen operation. Each filter setter goes through _filter(), which drops the
 * loaded list and starts load(); load() stores the answer in _items and calls _refresh(), which
 * redraws the filters, the list and the card in that order. Rows are placed by day at once, but
 * their texts are made only when a row is first needed. _rowsStale tells the list whether its rows
 * must be built again or only the selection moved, so code that replaces _items must set it.
 */
#include "ui/finance/till/cash_journal_screen.h"

#include "api/api_exception.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/cash_desk_texts.h"
#include "i18n/reports/reports_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_helpers.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/report_export.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/settings/reference_page.h"
#include "ui/finance/till/cash_operation_card.h"
#include "ui/finance/till/safe_deposit_dialog.h"
#include "ui/finance/till/till_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
const QString kPeriod = u"period"_s;
// Used both for the filter bar's side margins and for the list below it, so the two stay aligned.
constexpr int kSide = 8;
// The largest identifier a JSON number carries exactly.
constexpr qint64 kLargestNumber = (qint64(1) << 53) - 1;

// Widths from amountWidth hold only for text painted in this font, so a change here has to go
// together with the font of the painted amounts.
QFont amountFont() {
    return tabroKitFont(14, 600);
}

// An amount's width from its characters' advances: amounts are digits and a few signs, which
// the font does not kern, and laying out thousands of them one by one costs a first frame.
int amountWidth(const QString& amount) {
    // The metrics and the advances live as long as the process and are keyed by the character
    // alone, which works because a single font is measured here.
    static const QFontMetricsF metrics(amountFont());
    static QHash<char16_t, double> advances;
    double width = 0;
    for (const QChar ch : amount) {
        auto known = advances.constFind(ch.unicode());
        if (known == advances.cend())
            known = advances.insert(ch.unicode(), metrics.horizontalAdvance(ch));
        width += *known;
    }
    // Rounded up, so a width of 41.2 gives 42 and the last digit is not cut.
    return int(std::ceil(width));
}

// The short name of who made an operation: the same few people made most of them.
QString shortPerson(const QString& name) {
    static QHash<QString, QString> known;
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    // Bounds the memory: once more than 2000 names are held, the next new name empties the whole
    // cache. Losing an entry costs only making the short name again.
    if (known.size() > 2000)
        known.clear();
    return known[name] = personShort(name);
}

// Two digits of a time, as "HH:mm" reads them.
QString hoursMinutes(const QTime& time) {
    // Filled with colons, so index 2 already holds the separator and only the four digits are
    // written: 9 hours 5 minutes gives "09:05". The time must be valid, as an invalid QTime
    // reports -1 for its parts.
    QString text(5, u':');
    text[0] = QChar(u'0' + time.hour() / 10);
    text[1] = QChar(u'0' + time.hour() % 10);
    text[3] = QChar(u'0' + time.minute() / 10);
    text[4] = QChar(u'0' + time.minute() % 10);
    return text;
}

// Sizes are kept by text and not dropped. The texts are badges: check labels or codes, the missing
// photo word and the changed word, so the table stays small.
QSize chipSizeOf(const QString& text) {
    static QHash<QString, QSize> sizes;
    const auto known = sizes.constFind(text);
    if (known != sizes.cend())
        return *known;
    return sizes[text] = TabroChip::chipSize(text);
}

// The sign comes from the direction alone: IN gives a plus, any other value the minus sign U+2212,
// so an amount with OUT reads as a deduction without a sign of its own.
QString signedAmount(const CashOperation& op, const FinanceTexts& t) {
    return (op.direction == u"IN" ? u"+"_s : u"\u2212"_s) + money(op.amount, &t);
}

// The badge of a row: its newest mark, else a missing required photo, else a changed category.
std::optional<std::pair<QString, TabroStatus>> badgeOf(const CashOperation& op, const FinanceTexts& t,
                                                       const CashDeskTexts& cd) {
    // A check code that has no label is shown as the code itself, so a mark is not lost from the
    // row.
    if (const std::optional<QString> last = op.lastCheck())
        return std::pair(t.cjChecks().value(*last).value_or(*last), cashCheckTone(*last));
    if (op.photoRequired && op.photos.isEmpty())
        return std::pair(t.cjNoPhoto(), TabroStatus::attention);
    if (op.categoryChange)
        return std::pair(cd.changed(), TabroStatus::neutral);
    return std::nullopt;
}

// The row as the kit paints it; its trailing width is the one measured with its texts.
TabroRowShape shapeOf(const CashJournalRow& row) {
    // A heading carries its title only; the fields of an operation row are not read for it.
    if (row.heading)
        return {.heading = true, .title = row.title};
    TabroRowShape shape{.title = row.title,
                        .subtitle = row.subtitle,
                        .value = row.amount,
                        .valueStruck = row.reversed,
                        .trailing = row.trailing,
                        .selected = row.selected,
                        .wrap = true};
    if (row.badge)
        shape.chips.push_back({*row.badge, row.badgeTone});
    return shape;
}
} // namespace

// Reads the number field: one to sixteen digits once outer blanks are trimmed, so " 007 " gives 7.
// Anything else, an empty field included, gives nothing, and load() then searches by the period.
std::optional<qint64> cashJournalNumber(const QString& text) {
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]{1,16}"_s));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    // Sixteen digits fit a qint64, so this conversion cannot overflow. They can still exceed the
    // limit checked next: 9007199254740991 passes and 9007199254740992 does not.
    const qint64 number = trimmed.toLongLong();
    if (number > kLargestNumber)
        return std::nullopt;
    return number;
}

// ---- The painted rows

CashJournalRows::CashJournalRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows([](const Row& row) { return shapeOf(cashJournalMade(row)); },
                      [onTap = std::move(onTap)](const Row& row) { onTap(row.id); }, parent) {
    setObjectName(u"cjList"_s);
    setStickyHeadings(true);
}

// The height depends on the width because the rows wrap. Until the layout has given the list a
// real width, 280 stands in as the least one to measure at.
QSize CashJournalRows::sizeHint() const {
    const int at = std::max(width(), 280);
    return {at, heightForWidth(at)};
}

// Moves the mark among the rows already held, keeping the texts they have made. Without an id the
// test matches no row, which clears the selection.
void CashJournalRows::setSelected(const std::optional<QString>& id) {
    select([&id](const Row& row) { return id && row.id == *id; });
}

// Fills in the row's texts on the first call and returns the same row; later calls return at once.
// A negative sourceAt is the sign that nothing is left to make. The row comes in as const because
// painting and measuring ask for it, so the fields written here have to be mutable.
const CashJournalRow& cashJournalMade(const CashJournalRow& row) {
    if (row.sourceAt < 0)
        return row;
    // Takes the list out of the row, which no longer needs it once its texts exist. The local must
    // outlive op, which refers to an element inside it.
    const CashOperations source = std::exchange(row.source, {});
    const CashOperation& op = source.at(std::exchange(row.sourceAt, -1));
    const FinanceTexts& t = Strings::of().finance();
    const CashDeskTexts& cd = Strings::of().cashDesk();
    QStringList title;
    if (op.number)
        title << t.cjNo(*op.number);
    title << op.typeName;
    // A missing time becomes an empty string here, as do a missing branch and person below; all of
    // them are removed together before joining.
    QStringList subtitle{row.at ? hoursMinutes(*row.at) : QString()};
    // The branch is named only when the list is not narrowed to one, where it would be the same on
    // each row.
    if (!row.branchFiltered)
        subtitle << op.restaurantName.value_or(QString());
    subtitle << shortPerson(op.createdByName.value_or(QString()));
    row.reversed = op.status == u"REVERSED";
    if (row.reversed)
        subtitle << t.reversed();
    // Without this an absent part would leave a doubled or leading separator: no time and no
    // branch must read as the person alone.
    subtitle.removeAll(QString());
    row.title = title.join(u" · "_s);
    row.subtitle = subtitle.join(u" · "_s);
    row.amount = signedAmount(op, t);
    // Two pixels are added to the measured amount, and a wider badge then takes over: an amount of
    // 70 gives 72, and a badge of 90 raises it to 90. This runs after the amount is set, since it
    // measures that text.
    row.trailing = amountWidth(row.amount) + 2;
    if (const auto badge = badgeOf(op, t, cd)) {
        row.badge = badge->first;
        row.badgeTone = badge->second;
        row.trailing = std::max(row.trailing, chipSizeOf(badge->first).width());
    }
    return row;
}

// Wraps records that are already read, so that both forms of the list go through the same
// grouping.
QList<CashJournalRow> cashJournalRows(const BusinessController& controller, const QList<CashOperation>& items,
                                      bool branchFiltered, const std::optional<QString>& selected) {
    return cashJournalRows(controller, CashOperations::ofRecords(items), branchFiltered, selected);
}

// Builds headings and rows in two passes. The first finds each operation's day and counts the
// operations per day; the second puts each row straight into its final place. That keeps days
// together even if the answer mixes them, without sorting.
QList<CashJournalRow> cashJournalRows(const BusinessController& controller, const CashOperations& items,
                                      bool branchFiltered, const std::optional<QString>& selected) {
    const TabroStrings& kit = TabroStrings::of();
    // One clock per branch: finding a zone by its name costs more than turning a time.
    QHash<QString, BranchWallClock> clocks;
    // Operations without a branch share the clock under the empty key. The returned reference
    // points into the hash and holds only until the next insertion, so it is to be used at once.
    const auto clockOf = [&](const CashOperationPlace& op) -> BranchWallClock& {
        const QString branch = op.restaurantId.value_or(QString());
        auto found = clocks.find(branch);
        if (found == clocks.end())
            found = clocks.insert(branch, BranchWallClock(BranchClock(tillZone(controller, op.restaurantId))));
        return *found;
    };
    // Days in the order their first operation comes, operations within in the answer's order,
    // by the day's number: its text is made once a day. An unreadable time stands under the
    // invalid day. A row's texts, and its operation read whole, are made when it is first
    // measured or painted.
    constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();
    const qsizetype n = items.size();
    std::vector<std::optional<QTime>> times(static_cast<size_t>(n));
    std::vector<int> dayOf(static_cast<size_t>(n));
    QList<QString> ids(n);
    QList<qint64> days;
    QList<int> perDay;
    QHash<qint64, int> dayIndex;
    for (qsizetype i = 0; i < n; ++i) {
        CashOperationPlace op = CashOperationPlace::of(items, i);
        // The id is moved out of op, so from here on only its branch and time may be read.
        ids[i] = std::move(op.id);
        // The day is taken on the branch's clock, not in UTC: 22:30 UTC in a zone three hours
        // ahead falls under the next day, at 01:30.
        const std::optional<BranchWallClock::Wall> at = clockOf(op).of(op.occurredAt);
        const qint64 day = at ? at->date.toJulianDay() : kNoDay;
        auto known = dayIndex.constFind(day);
        if (known == dayIndex.cend()) {
            // The new index is the size of days before the append, which keeps days, perDay and
            // the stored index in step.
            known = dayIndex.insert(day, int(days.size()));
            days << day;
            perDay << 0;
        }
        dayOf[size_t(i)] = *known;
        ++perDay[*known];
        if (at)
            times[size_t(i)] = at->time;
    }
    // Each operation's place: its day's heading, the day's earlier operations before it.
    std::vector<qsizetype> next(size_t(days.size()));
    qsizetype place = 0;
    for (qsizetype d = 0; d < days.size(); ++d) {
        // Points at the first row after the day's heading. With two operations on the first day
        // and three on the second, next starts as 1 and 4, the headings stand at 0 and 3, and
        // place ends at 7.
        next[size_t(d)] = place + 1;
        place += 1 + perDay[d];
    }
    // Made at its full size, one slot for each operation and each heading, so the references taken
    // below are not moved by growth.
    QList<CashJournalRow> rows(place);
    for (qsizetype d = 0; d < days.size(); ++d) {
        const QDate date = days[d] == kNoDay ? QDate() : QDate::fromJulianDay(days[d]);
        // The heading is the slot just before the day's first row. This loop must run before the
        // next one, which advances the same counters.
        CashJournalRow& heading = rows[next[size_t(d)] - 1];
        // The day of unreadable times gets the bare prefix as its key and an empty title, so it
        // still has a heading of its own.
        heading.key = u"cj-day-"_s + (date.isValid() ? ymd(date) : QString());
        heading.heading = true;
        heading.title = date.isValid() ? dayMonth(date, kit) : QString();
    }
    for (qsizetype i = 0; i < n; ++i) {
        // Takes the day's next free slot and moves the counter on, which keeps the answer's order
        // within a day.
        CashJournalRow& row = rows[next[size_t(dayOf[size_t(i)])]++];
        row.id = ids[i];
        row.key = u"cj-"_s + row.id;
        row.selected = selected == row.id;
        // The list and the index are all that cashJournalMade() needs later; setting sourceAt
        // marks the row as not made yet.
        row.source = items;
        row.sourceAt = i;
        row.at = times[size_t(i)];
        row.branchFiltered = branchFiltered;
    }
    return rows;
}

// ---- The page

CashJournalScreen::CashJournalScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent),
      _pick({.page = this,
             .first =
                 [this] {
                     // The first operation in the answer's order, or nothing while no list is
                     // loaded or the list is empty.
                     return _items && !_items->isEmpty() ? std::optional(_items->first().id) : std::nullopt;
                 },
             .apply = [this] { _refresh(); },
             .onlyBesideList = true}) {
    setObjectName(u"cashJournalPage"_s);
    // The period counts both its ends, so six days back makes seven days: on the 10th it runs from
    // the 4th to the 10th.
    _to = financeNow().date();
    _from = _to.addDays(-6);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(pagePadding(this));
    root->setSpacing(0);

    ListCardMaster master = makeListCardMaster(u"cj"_s);
    _master = master.master;
    QVBoxLayout* column = master.column;

    auto* bar = new QWidget(_master);
    bar->setObjectName(u"cjFilters"_s);
    auto* barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(kSide, 8, kSide, 10);
    barColumn->setSpacing(4);
    auto* first = new QWidget(bar);
    auto* firstWrap = new WrapLayout(first, 8, true);
    firstWrap->setContentsMargins(0, 0, 0, 0);
    _period =
        new TabroButton(TabroButtonParams{.action = [this] { spawn(pickPeriod(), u"cash journal period"_s); },
                                          .glyph = TabroIcon::named(u"date_range"),
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = u"cjPeriod"_s},
                        first);
    // The three drop-downs start without choices; _refreshFilters() fills them.
    _branch = new TabroSelect(TabroSelectParams{}, first);
    _branch->setObjectName(u"cjBranch"_s);
    _kind = new TabroSelect(TabroSelectParams{}, first);
    _kind->setObjectName(u"cjDirection"_s);
    _check = new TabroSelect(TabroSelectParams{}, first);
    _check->setObjectName(u"cjCheck"_s);
    auto* numberBox = new QWidget(first);
    auto* numberColumn = new QVBoxLayout(numberBox);
    numberColumn->setContentsMargins(0, 0, 0, 0);
    numberColumn->setSpacing(4);
    BoundTexts& texts = boundTexts(this);
    QLabel* numberLabel = texts.text(tabroMakeLabel(numberBox, QString()), &FinanceTexts::cjFindNumber);
    inkLabel(numberLabel, 13, 400, LabelInk::muted);
    _number = new QLineEdit(numberBox);
    _number->setObjectName(u"cjNumber"_s);
    _number->setInputMethodHints(Qt::ImhDigitsOnly);
    // Longer than the sixteen digits a number may have, which leaves room for blanks pasted around
    // it; cashJournalNumber() trims them.
    _number->setMaxLength(32);
    // Typing alone starts no search, Enter does. Since load() reads the field itself, a reload
    // started for another reason also takes the text as it stands then.
    connect(_number, &QLineEdit::returnPressed, this, [this] { submitNumber(); });
    numberColumn->addWidget(numberLabel);
    numberColumn->addWidget(_number);
    for (QWidget* w : std::initializer_list<QWidget*>{_period, _branch, _kind, _check, numberBox})
        firstWrap->addWidget(w);
    barColumn->addWidget(first);

    auto* second = new QWidget(bar);
    auto* secondWrap = new WrapLayout(second, 8, true);
    secondWrap->setContentsMargins(0, 0, 0, 0);
    _withoutPhotoChip = new TabroFilterChip(
        {.onChanged = [this](bool on) { setWithoutPhoto(on); }, .key = u"cjWithoutPhoto"_s}, second);
    _safeDeposit =
        new TabroButton(TabroButtonParams{.action = [this] { spawn(safeDeposit(), u"safe deposit"_s); },
                                          .glyph = TabroIcon::named(u"savings"),
                                          .kind = TabroButtonKind::row,
                                          .compact = true,
                                          .key = u"cjSafeDeposit"_s},
                        second);
    // Made without an action; _refreshFilters() gives it one while there are operations to export.
    _excel = new TabroButton(TabroButtonParams{.glyph = TabroIcon::named(u"download"),
                                               .kind = TabroButtonKind::row,
                                               .compact = true,
                                               .key = u"cjExcel"_s},
                             second);
    // The label is set on a copy of the chip's present parameters, so the chosen state and the
    // handler survive a change of language.
    texts.bind(_withoutPhotoChip, [chip = _withoutPhotoChip](const Strings& s) {
        TabroFilterChipParams params = chip->params();
        params.label = s.finance().cjWithoutPhoto();
        chip->setParams(std::move(params));
    });
    secondWrap->addWidget(_withoutPhotoChip);
    secondWrap->addWidget(texts.text(_safeDeposit, &FinanceTexts::safeDeposit));
    secondWrap->addWidget(texts.text(_excel, &ReportsTexts::downloadExcel));
    barColumn->addWidget(second);
    QLabel* note = texts.text(tabroMakeLabel(bar, QString()), &FinanceTexts::cjNote);
    note->setObjectName(u"cjNote"_s);
    note->setWordWrap(true);
    inkLabel(note, 13, 400, LabelInk::muted);
    barColumn->addWidget(note);
    column->addWidget(bar);
    // The list is made inside this callback, with the parent it is handed. _list must be set
    // before retranslate() below, which already draws into it.
    master.addList(this, u"cj"_s, kSide, [this](QWidget* inner) {
        return _list = new CashJournalRows([this](const QString& id) { select(id); }, inner);
    });
    _line = master.line;

    _masterDetail = makeListCardPage(this, {.master = _master,
                                            .pickIcon = TabroIcon::named(u"receipt"),
                                            .pickTitle = &FinanceTexts::cjPickTitle,
                                            .pickText = &FinanceTexts::cjPickText,
                                            .masterWidth = 420,
                                            .onClose = [this] { clearSelection(); }})
                        .frame;
    _pick.setFrame(_masterDetail);
    root->addWidget(_masterDetail, 1);

    // The list's refresh: on a desktop the refresh key; it keeps the list and the card.
    addRefreshKey(this, [this] { spawn(load(), u"cash journal"_s); });
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(load(), u"cash journal"_s); });
    // An operation of the list changed elsewhere (a till shift's cash step marked it): read the
    // list again, keeping the open card. The card's own changes come back through _changed.
    RecordChanges::listen(
        this, controller, {RecordKind::cashOperation}, [this](const RecordChange& change) { return _item(change.id); },
        [this] { spawn(load(), u"cash journal"_s); });
    // The frame and the width have to be known before the first drawing, as _refresh() asks
    // whether the page is wide and places the card. The load starts last, so the loading line is
    // what shows first.
    _pick.setWidth(width());
    retranslate();
    spawn(load(), u"cash journal"_s);
}

CashJournalCard* CashJournalScreen::card() const {
    return _pick.card<CashJournalCard>();
}

// Gives null without a list or for an unknown id. The pointer reaches into _items and must be used
// at once, since load(), _filter() and _changed() replace the list.
const CashOperation* CashJournalScreen::_item(const QString& id) const {
    if (!_items)
        return nullptr;
    // By the ids alone: the operations not shown yet are not read for it.
    for (qsizetype i = 0; i < _items->size(); ++i)
        if (CashOperationPlace::idOf(*_items, i) == id)
            return &_items->at(i);
    return nullptr;
}

QCoro::Task<void> CashJournalScreen::load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The query is fixed before the wait, so a filter changed meanwhile needs a load of its
        // own. A search by number drops only the dates; the branch, direction, check and photo
        // filters still narrow it.
        CashJournalQuery query{.restaurantId = _restaurantId,
                               .direction = _direction,
                               .checkStatus = _checkStatus,
                               .withoutPhoto = _withoutPhoto,
                               .number = cashJournalNumber(_number->text())};
        // A number is found whatever its date.
        if (!query.number) {
            query.from = _from;
            query.to = _to;
        }
        try {
            auto itemsCall = FinanceApi(*c).cashJournal(query);
            // If the call throws, this assignment does not happen and the earlier list remains in
            // _items.
            _items = co_await ticket.step(itemsCall);
            _rowsStale = true;
            _error = nullptr;
        } catch (const TabroFlowEnded&) {
            // Has to stand before the general handler, which would otherwise keep the ended flow
            // as an error and go on to redraw the page and emit loaded().
            throw;
        } catch (...) {
            // Shown only while no list is loaded; a list on screen stays as it was.
            _error = std::current_exception();
        }
        // Reached after an answer and after a failure alike, so loaded() means only that the
        // attempt is over.
        _refresh();
        Q_EMIT loaded();
    });
}

// The common path of all filters. The change comes first, because load() reads the filters when it
// builds its query; then the old list and error go, so the page shows the loading line meanwhile.
// An empty function is allowed and just asks again with the filters as they are.
void CashJournalScreen::_filter(const std::function<void()>& change) {
    if (change)
        change();
    _items.reset();
    _error = nullptr;
    _pick.restart();
    _refresh();
    spawn(load(), u"cash journal"_s);
}

// Puts a changed operation in the place of the old one without asking the server. It therefore
// stays in the list, even if it no longer fits the filters, until the next load. Without a list
// there is nothing to replace.
void CashJournalScreen::_changed(const CashOperation& operation) {
    if (!_items)
        return;
    for (qsizetype i = 0; i < _items->size(); ++i)
        if (CashOperationPlace::idOf(*_items, i) == operation.id)
            _items = _items->replaced(i, operation);
    _rowsStale = true;
    _refresh();
}

// The signature in _filtersShown holds just one translated word beside ids, codes and branch
// names, so it is cleared here to make sure the choices are worded again.
void CashJournalScreen::retranslate() {
    // The filters' choices and the rows are worded from what the screen holds.
    _filtersShown.clear();
    _rowsStale = true;
    _refresh();
}

void CashJournalScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // A change reported by setWidth redoes the filters, the list and the card; otherwise the new
    // width matters only to the filter fields.
    if (_pick.setWidth(event->size().width())) {
        _filtersShown.clear();
        _refresh();
    } else {
        _refreshFilters();
    }
}

// The single redraw for new data, filters and selection. The automatic pick comes last, when the
// list and the card already match _items.
void CashJournalScreen::_refresh() {
    _refreshFilters();
    _refreshList();
    _placeDetail();
    _pick.autoPick();
}

// The upper part runs on each call and is cheap; the drop-downs below are set only when their
// signature has changed.
void CashJournalScreen::_refreshFilters() {
    const FinanceTexts& t = Strings::of(this).finance();
    _period->setLabel(periodText(_from, _to, &t));
    // The chip is touched only when its state differs from the filter, so an ordinary redraw does
    // not set it again.
    if (_withoutPhotoChip->params().selected != _withoutPhoto) {
        TabroFilterChipParams chip = _withoutPhotoChip->params();
        chip.selected = _withoutPhoto;
        _withoutPhotoChip->setParams(std::move(chip));
    }
    _safeDeposit->setVisible(RightsTable::allowsAction(controller(), u"money/createOperation"_s));
    _excel->setAction(_items && !_items->isEmpty()
                          ? std::function<void()>([this] { spawn(exportExcel(), u"cash journal excel"_s); })
                          : std::function<void()>());
    // The drop-downs and the field: 200 px, or the width less 24 on a narrow list.
    const int available =
        _pick.wide() ? 420 : std::max(0, width() - pagePadding(this).left() - pagePadding(this).right());
    // On a wide page the list is 420, so the fields get 396. On a narrow one 600 gives 200, 300
    // gives 276, and 100 stops at the least width of 120.
    const int fieldWidth = available >= 480 ? 200 : std::max(120, available - 24);
    for (QWidget* w : std::initializer_list<QWidget*>{_branch, _kind, _check, _number->parentWidget()})
        w->setFixedWidth(fieldWidth);

    QStringList shown{_restaurantId.value_or(QString()), _direction.value_or(QString()),
                      _checkStatus.value_or(QString()), t.branch()};
    for (const Branch& branch : controller().branches())
        shown << branch.id << branch.name;
    // The control character keeps neighbouring values apart: "ab" and "c" must not give the same
    // signature as "a" and "bc".
    const QString signature = shown.join(u'\x1f');
    // Filled again only when it would show something else, so an open drop-down stays open
    // while the rows load.
    if (signature == _filtersShown)
        return;
    _filtersShown = signature;
    // Null and the empty string both mean no filter, as the drop-downs use both forms.
    const auto optional = [](const QVariant& value) {
        return value.isNull() || value.toString().isEmpty() ? std::nullopt : std::optional(value.toString());
    };
    TabroSelectParams branch{
        .value = _restaurantId ? QVariant(*_restaurantId) : QVariant(),
        .onChanged = [this, optional](const QVariant& value) { setBranch(optional(value)); },
        .label = t.branch()};
    // The null value stands for all branches and matches the value set when no branch is chosen.
    branch.options.emplace_back(QVariant(), t.cuAllBranches());
    for (const Branch& each : controller().branches())
        branch.options.emplace_back(QVariant(each.id), each.name);
    _branch->setParams(std::move(branch));

    // With no direction chosen the value is an empty string, not null as in the other two, and the
    // choices come from cjKinds alone.
    TabroSelectParams kind{
        .value = QVariant(_direction.value_or(QString())),
        .onChanged = [this, optional](const QVariant& value) { setDirection(optional(value)); },
        .label = t.cjKind()};
    for (const auto& [code, label] : t.cjKinds())
        kind.options.emplace_back(QVariant(code), label);
    _kind->setParams(std::move(kind));

    TabroSelectParams check{
        .value = _checkStatus ? QVariant(*_checkStatus) : QVariant(),
        .onChanged = [this, optional](const QVariant& value) { setCheckStatus(optional(value)); },
        .label = t.cjCheck()};
    check.options.emplace_back(QVariant(), t.cjAllChecks());
    for (const auto& [code, label] : t.cjChecks())
        check.options.emplace_back(QVariant(code), label);
    _check->setParams(std::move(check));
}

void CashJournalScreen::_refreshList() {
    const FinanceTexts& t = Strings::of(this).finance();
    // No list means either still loading or failed, told apart by _error; an empty list is an
    // answer and gets its own line below.
    if (!_items) {
        _line->setText(_error ? errorMessage(_error, Strings::of(this)) : t.cjLoading());
        _line->show();
        _list->setRows({});
        _list->hide();
        // The widget's rows were just dropped, so moving the selection would not be enough for the
        // next list.
        _rowsStale = true;
        return;
    }
    _line->setVisible(_items->isEmpty());
    _line->setText(t.cjEmpty());
    _list->setVisible(!_items->isEmpty());
    // A tap only moves the selection: thousands of rows are not made again for it.
    if (!_rowsStale) {
        _list->setSelected(_pick.selected());
        return;
    }
    _rowsStale = false;
    _list->setRows(cashJournalRows(controller(), *_items, _restaurantId.has_value(), _pick.selected()));
}

// The key holds the operation's id, and it is empty when nothing is selected or the selected
// operation is not in the list.
void CashJournalScreen::_placeDetail() {
    const std::optional<QString>& selected = _pick.selected();
    const CashOperation* item = selected ? _item(*selected) : nullptr;
    const bool kept = _pick.placeCard(
        item ? u"cj-card-"_s + *selected : QString(), &FinanceTexts::tabCashJournal, [&] {
            // The card reports back in three ways: onChanged replaces the one operation, onReload
            // drops the list and the pick and starts over, and refresh reads the list again while
            // the present one stays on screen.
            return new CashJournalCard(
                controller(),
                CashJournalCardParams{.operation = *item,
                                      .onChanged = [this](const CashOperation& op) { _changed(op); },
                                      .onReload = [this] { _filter(); },
                                      .refresh = [this] { return load(); }});
        });
    // A card that was kept still holds the operation from before the reload or change, so it is
    // handed the present one.
    if (kept && item)
        card()->setOperation(*item);
}

void CashJournalScreen::select(const QString& id) {
    _pick.choose(id);
}

void CashJournalScreen::clearSelection() {
    _pick.choose(std::nullopt);
}

// Capturing by reference is enough here and in the setters below, as _filter() runs the change
// before it returns and does not keep it.
void CashJournalScreen::setPeriod(const QDate& from, const QDate& to) {
    _filter([&] {
        _from = from;
        _to = to;
    });
}

void CashJournalScreen::setBranch(std::optional<QString> restaurantId) {
    _filter([&] { _restaurantId = std::move(restaurantId); });
}

void CashJournalScreen::setDirection(std::optional<QString> direction) {
    _filter([&] { _direction = std::move(direction); });
}

void CashJournalScreen::setCheckStatus(std::optional<QString> status) {
    _filter([&] { _checkStatus = std::move(status); });
}

void CashJournalScreen::setWithoutPhoto(bool on) {
    _filter([&] { _withoutPhoto = on; });
}

// No change is passed, because load() reads the field itself. An emptied field thus leads back to
// the period.
void CashJournalScreen::submitNumber() {
    _filter();
}

QCoro::Task<void> CashJournalScreen::pickPeriod() {
    return calls().runAwaited(kPeriod, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = pickCashPeriod(this, _from, _to);
        const std::optional<QPair<QDate, QDate>> picked = co_await ticket.step(pickCall);
        // A dismissed picker gives nothing and leaves the period and the list as they are.
        if (picked)
            setPeriod(picked->first, picked->second);
    });
}

// Exports the operations as loaded, not the painted rows, so it does not depend on which rows have
// had their texts made. Without a list the table has no rows.
QCoro::Task<void> CashJournalScreen::exportExcel() {
    const FinanceTexts& t = Strings::of(this).finance();
    QList<QVariantList> rows;
    for (const CashOperation& op : _items.value_or(CashOperations())) {
        const std::optional<QString> zone = tillZone(controller(), op.restaurantId);
        const std::optional<QString>& amount = op.amount;
        // The file marks a payment with a plain hyphen, "500" becoming "-500", and not with the
        // typographic minus of the screen, because the text goes on to excelNumber.
        const bool out = op.direction == u"OUT";
        const qsizetype photos = op.photos.size();
        QString photo;
        // The photo cell holds the count, or the missing photo word when one is required, or stays
        // empty.
        if (photos > 0)
            photo = QString::number(photos);
        else if (op.photoRequired)
            photo = t.cjNoPhoto();
        // The cells must keep the order of the headings in cjExcelHead(). An operation without any
        // check takes the label of the code NONE.
        rows.append(QVariantList{
            excelNumber(op.number), op.occurredAt ? dmyHm(QVariant(*op.occurredAt), zone) : QString(),
            op.restaurantName.value_or(QString()),
            op.tillSession ? t.trShiftNo(op.tillSession->number.value_or(QString())) : QString(),
            op.createdByName.value_or(QString()), op.typeName,
            codeWords::directions.of(t, op.direction),
            excelNumber(amount ? std::optional((out ? u"-"_s : QString()) + *amount) : std::nullopt),
            op.comment.value_or(QString()), photo,
            t.cjChecks().value(op.lastCheck().value_or(u"NONE"_s)).value_or(QString())});
    }
    // The leading colons reach the shared export function, which this method's own name would
    // otherwise hide.
    return ::exportExcel(this, controller(), t.cjFileTitle(), t.cjExcelHead(), std::move(rows));
}

QCoro::Task<void> CashJournalScreen::safeDeposit() {
    return calls().runAwaited(u"safeDeposit"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog's callback may run after the screen is gone; the pointer is null by then, and
        // the callback answers with a finished task instead of loading.
        const QPointer<CashJournalScreen> screen(this);
        auto depositCall = safeDepositDialog(this, controller(), _restaurantId, [screen]() -> QCoro::Task<void> {
            return screen ? screen->load() : doneTask();
        });
        // The notice appears only when the dialog reports a deposit. Reading the list again is
        // left to the callback given above.
        const bool deposited = co_await ticket.step(depositCall);
        if (deposited)
            showInfo(this, Strings::of(this).finance().safeDeposited());
    });
}

#include "moc_cash_journal_screen.cpp"
