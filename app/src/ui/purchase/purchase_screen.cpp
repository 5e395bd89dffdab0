/*
 * Builds the purchasing section: a need list whose marked rows become orders, a list of all
 * orders, a suppliers tab, and the page of one order, which takes the place of the tabs. The need,
 * orders and order pages share one cycle: _load awaits the server and stores the answer in
 * members, then apply() or _build() draws from those members without asking again. A guarded call
 * that brings no result ends its flow and leaves the earlier data standing. Steps that change
 * something hold _busy for the length of the call, and supply changes announced through
 * RecordChanges make these pages load again.
 */
#include "ui/purchase/purchase_screen.h"

#include "api/uuid.h"
#include "format/display_forms.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "state/common/rights_table.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/stock/stock_api.h"
#include "state/common/record_changes.h"
#include "state/stock/warehouse_records.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/common/section_tabs.h"
#include "ui/purchase/suppliers_tab.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/purchase/goods_receipt_screen.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>

#include <coroutine>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The order of the codes is the order of progress: reachedStep returns an index into this list,
// and the strip takes its bars, dates and labels by the same index. CANCELLED and CLOSED_SHORT are
// not steps, so an order in either status shows the furthest step its history names.
const QStringList kSteps{u"DRAFT"_s, u"APPROVED"_s, u"SENT"_s, u"CONFIRMED"_s, u"PARTIALLY_RECEIVED"_s, u"RECEIVED"_s};
// Each code serves twice: sendChannel words it for the sheet, and the code itself goes to
// sendPurchaseOrder as the chosen channel. The sheet lists the rows in this order.
const QStringList kChannels{u"WHATSAPP"_s, u"PHONE"_s, u"EMAIL"_s, u"IN_PERSON"_s, u"OTHER"_s};

// Looks the texts up from the widget at the moment of the call, so code that runs on a press or
// while a row is made gets the wording in force then.
const MenuTexts& texts(const QWidget* w) {
    return Strings::of(w).menu();
}

// Shortcut for widgets of this file; the change of grams to kilograms happens in qtyText.
QString qty(const QWidget* w, const QString& value, const QString& unit) {
    return qtyText(TabroStrings::of(w), value, unit);
}

// The scroll area takes ownership of the content. The content is resized to the viewport's width
// and there is no horizontal bar, so whatever is put here has to wrap or shrink to fit. The area
// itself has no parent until the caller places it in a stack.
QScrollArea* scrollOf(QWidget* content, const QString& key) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(key);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

// Installs the column as the widget's own layout. A Qt widget holds one layout, so call this once
// per widget; further parts go into the returned column.
QVBoxLayout* columnOf(QWidget* w, int spacing = 12) {
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// Resumes on the event loop's turn after the widget's next paint at its full height, or at once
// when it is not shown:
// what comes after (a second read decoded on this thread) waits behind the first frame. A widget
// gone before it paints resumes the waiter too, whose step then ends the flow.
class PaintedAwaiter {
public:
    // The widget is held through a QPointer, so one deleted before the wait begins counts as "not
    // shown" and the waiter goes on at once.
    explicit PaintedAwaiter(QWidget* widget) : _widget(widget) {}
    bool await_ready() const { return !_widget || !_widget->isVisible(); }
    // The watch becomes a child of the widget, which ties the two lifetimes: if the widget is
    // destroyed first, the watch's destructor still resumes the waiter. update() asks for a paint,
    // since an idle widget might not get one and the wait would last until its destruction.
    void await_suspend(std::coroutine_handle<> waiting) {
        auto* watch = new Watch(waiting);
        watch->setParent(_widget);
        _widget->installEventFilter(watch);
        _widget->update();
    }
    // Returns nothing: the waiter is not told whether a paint or the widget's end woke it.
    void await_resume() const {}

private:
    // Holds the waiting coroutine until the first full paint or its own destruction, whichever
    // comes first.
    class Watch : public QObject {
    public:
        explicit Watch(std::coroutine_handle<> waiting) : _waiting(waiting) {}
        // Covers the widget that goes away unpainted. After a normal paint the handle is already
        // empty, so this call does nothing then.
        ~Watch() override { _resumeLater(); }
        bool eventFilter(QObject* watched, QEvent* event) override {
            // A paint before the layout has given the widget its full height is not yet the frame.
            const auto* widget = static_cast<QWidget*>(watched);
            // The height is compared with the size hint: a widget 40 high whose hint is 300 is
            // still being laid out, and its paint is let pass. The check of _waiting keeps a
            // second paint, arriving before deleteLater takes effect, from counting.
            if (event->type() == QEvent::Paint && _waiting && widget->height() >= widget->sizeHint().height()) {
                watched->removeEventFilter(this);
                // The filter sees the event before the widget handles it, so the frame is not
                // drawn yet at this point. Queuing the resumption lets this paint finish first.
                _resumeLater();
                deleteLater();
            }
            // The event is never swallowed; the widget paints as usual.
            return false;
        }

    private:
        void _resumeLater() {
            // The exchange empties the handle as it is read, so the coroutine is resumed at most
            // once although both the filter and the destructor call this. The queued call belongs
            // to qApp and not to the watch, which may be gone by the time it runs.
            if (const std::coroutine_handle<> waiting = std::exchange(_waiting, {}))
                QMetaObject::invokeMethod(qApp, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
        }
        std::coroutine_handle<> _waiting;
    };
    QPointer<QWidget> _widget;
};

// Tells whether a decimal written as text is above zero, without turning it into a floating-point
// number. "0.500" is true by its 5, "0.000" is false, and the empty text is false because the loop
// never runs.
bool positive(const QString& decimal) {
    // Most quantities are plain digits with one point at most: their sign is read off the digits.
    bool point = false, nonZero = false;
    // Any character that doesn't fit plain digits with one point hands the whole text to
    // decimalSign: "-2" leaves at the minus sign, and "1.2.3" at its second point.
    for (const QChar c : decimal) {
        if (c >= u'1' && c <= u'9')
            nonZero = true;
        else if (c == u'.' && !point)
            point = true;
        else if (c != u'0')
            return !decimal.isEmpty() && decimalSign(decimal) > 0;
    }
    // Reached only by texts of digits and at most one point, which carry no sign, so one digit
    // other than zero is enough.
    return nonZero;
}

// A missing amount is worded as having no price and is not shown as zero; an amount of zero is
// still formatted as a sum.
QString money(const std::optional<QString>& amount, const MenuTexts& t) {
    return amount ? tengeWholeOrAsIs(*amount) : t.withoutPrice();
}

// The receipt's tone on the order page.
TabroStatus receiptTone(const QString& code) {
    // A receipt still being filled in or checked asks for work.
    if (code == u"DRAFT" || code == u"CHECKING")
        return TabroStatus::attention;
    if (code == u"READY_TO_POST")
        return TabroStatus::info;
    if (code == u"POSTED")
        return TabroStatus::success;
    // CANCELLED and any code not named above end here, so a new status from the server still gets
    // a badge.
    return TabroStatus::neutral;
}

} // namespace

// Hands out a reference to the one clock function of the process, so assigning to it replaces the
// clock for later calls. The double call purchaseNow()() in NeedTab::_load first fetches the
// function and then runs it.
std::function<QDateTime()>& purchaseNow() {
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

// Words a quantity with its unit, moving grams and millilitres to kilograms and litres from four
// whole digits on. An empty value reads as "0".
QString qtyText(const TabroStrings& t, const QString& value, const QString& unit) {
    const QString text = value.isEmpty() ? u"0"_s : value;
    // Units other than g and ml have no larger unit here and keep their number.
    if (unit != u"g" && unit != u"ml")
        return decimalText(text) + u' ' + t.unit(unit);
    // The minus is set aside so that it doesn't count as a digit: "-500" has three whole digits
    // and stays in grams.
    const bool minus = text.startsWith(u'-');
    const QString digits = minus ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    // Below 1000 there is nothing to move: "999.5" in g keeps its unit.
    if (whole.size() < 4)
        return decimalText(text) + u' ' + t.unit(unit);
    // The point moves three places as text: no rounding of a large or long quantity.
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // The last three whole digits go behind the point and the old fraction follows them: "12500.5"
    // g splits into "12500" and "5" and becomes "12.5005" kg, and "-1500" becomes "-1.500". With
    // at least four whole digits, one digit or more is left before the point.
    const QString moved = (minus ? u"-"_s : QString()) + whole.left(whole.size() - 3) + u'.' + whole.right(3) + fraction;
    return decimalText(moved) + u' ' + t.unit(unit == u"g" ? u"kg"_s : u"l"_s);
}

namespace Purchasing {

// Day and month padded to two digits, then the time from hhmm: the fifth of March begins with
// "05.03 ". A value that branchTime can't read gives an empty text, which callers may drop or show
// as blank.
QString _dm(const QVariant& value) {
    const std::optional<QDateTime> at = branchTime(value);
    if (!at)
        return {};
    return QStringLiteral("%1.%2 ").arg(at->date().day(), 2, 10, QChar(u'0')).arg(at->date().month(), 2, 10, QChar(u'0')) +
           hhmm(*at);
}

// Decides between the two layouts of a page. The scope of the hosting page can only veto: where it
// says it isn't wide, the layout is narrow even if the width class would allow more. Without a
// scope the width class decides alone.
bool _wideOf(const QWidget* context) {
    const PageScope* scope = PageScope::maybeOf(context);
    if (scope && !scope->data().wide)
        return false;
    return AppScreen::widthClassFor(context) == WidthClass::wide;
}

} // namespace Purchasing

using Purchasing::_dm;
using Purchasing::_wideOf;

// The tone of an order's badge, used by the order list and by the order's page. The two statuses
// with goods still or finally missing share the attention tone.
TabroStatus orderStatusColor(const QString& code) {
    if (code == u"DRAFT")
        return TabroStatus::neutral;
    if (code == u"PARTIALLY_RECEIVED" || code == u"CLOSED_SHORT")
        return TabroStatus::attention;
    if (code == u"RECEIVED")
        return TabroStatus::success;
    if (code == u"CANCELLED")
        return TabroStatus::problem;
    // APPROVED, SENT and CONFIRMED come here as steps on the way, and so does a code this table
    // doesn't know.
    return TabroStatus::info;
}

// ---- need list ---------------------------------------------------------------------------------

NeedTab::NeedTab(BusinessController& controller, std::function<void(const QString&)> openOrder, QWidget* parent)
    : AppScreen(controller, parent), _openOrder(std::move(openOrder)) {
    // The widgets are made once and kept: _layOut places them for the width, _fillGroups fills the
    // table, and apply() writes the texts and counts. None of the three asks the server.
    setObjectName(u"needTab"_s);
    // An order moved elsewhere (a receipt posted in goods intake) changes what is still awaited.
    RecordChanges::listen(
        this, controller, {RecordKind::supply}, [](const RecordChange& change) { return !change.id.isEmpty(); },
        [this] { _load(); });
    auto* layout = columnOf(this, 0);
    // The stack holds two pages, the loading page and the scrolled content; apply() picks between
    // them by whether _rows has a value.
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);

    _page = new QWidget;
    _pageColumn = columnOf(_page);
    _subtitle = tabroMakeLabel(_page, QString());
    inkLabel(_subtitle, 13, 400, LabelInk::muted);
    _subtitle->setObjectName(u"needSubtitle"_s);
    _filterLine = new QWidget(_page);
    _filterLayout = new QBoxLayout(QBoxLayout::LeftToRight, _filterLine);
    _filterLayout->setContentsMargins(0, 0, 0, 0);
    _filterLayout->setSpacing(12);
    // The branch filter narrows what is seen and what is ordered. The empty id stands for all
    // branches and is stored as no value, the form visibleRows tests for.
    _branches = new TabroSegmented({.onChanged =
                                        [this](const QVariant& value) {
                                            const QString id = value.toString();
                                            _branch = id.isEmpty() ? std::nullopt : std::optional(id);
                                            // Both calls are needed, here and in the search:
                                            // apply() refreshes the summary and the button but
                                            // refills the table only when the layout changes, so
                                            // _fillGroups has to do that for a new filter.
                                            _fillGroups();
                                            apply();
                                        },
                                    .wrap = true},
                                   _filterLine);
    _branches->setObjectName(u"needBranch"_s);
    BoundTexts& texts = boundTexts(this);
    _searchField = new QLineEdit(_filterLine);
    _searchField->setObjectName(u"needSearch"_s);
    texts.placeholder(_searchField, &MenuTexts::needSearchHint);
    _searchField->setClearButtonEnabled(true);
    _searchField->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    connect(_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        _search = text;
        _fillGroups();
        apply();
    });
    _filterLayout->addWidget(_branches, 1);
    _filterLayout->addWidget(_searchField);

    // Made without a parent; it gets its owner when it is added to the page column below. Its
    // direction and contents are set by _layOut.
    _body = new QBoxLayout(QBoxLayout::TopToBottom);
    _body->setSpacing(12);
    _listCard = new QWidget(_page);
    _listCard->setObjectName(u"needList"_s);
    _groupsColumn = columnOf(_listCard);
    _table = new TabroTable({.fitRows = true}, _listCard);
    _table->setObjectName(u"needTable"_s);
    _groupsColumn->addWidget(_table);
    _noRequests = tabroMakeLabel(_listCard, QString());
    inkLabel(_noRequests, 14, 400, LabelInk::muted);
    _noRequests->setObjectName(u"noRequests"_s);
    texts.text(_noRequests, &MenuTexts::noRequests);
    _groupsColumn->addWidget(_noRequests);

    _side = new QWidget(_page);
    _sideColumn = columnOf(_side);
    auto* summaryBody = new QWidget;
    _summaryColumn = columnOf(summaryBody);
    _summaryTitle = tabroMakeLabel(summaryBody, QString());
    inkLabel(_summaryTitle, 15, 700, LabelInk::text);
    _summaryTitle->setObjectName(u"needSummaryTitle"_s);
    _summaryColumn->addWidget(_summaryTitle);
    auto* summaryNote = tabroMakeLabel(summaryBody, QString());
    inkLabel(summaryNote, 13, 400, LabelInk::muted);
    texts.text(summaryNote, &MenuTexts::makeOrdersNote);
    _summaryColumn->addWidget(summaryNote);
    _summary = new TabroPanel({.child = summaryBody}, _side);
    _summary->setObjectName(u"needSummary"_s);
    _makeButton = new TabroButton({.glyph = TabroIcon::named(u"local_shipping"), .fullWidth = true, .key = u"makeOrders"_s},
                                  _side);
    _makeButton->setObjectName(u"makeOrders"_s);
    // Without the right to create orders the button is hidden. _layOut sets this again, because
    // moving the button to another parent hides it.
    _makeButton->setVisible(PurchaseApi::canCreateOrders(controller));

    _counters = new QWidget(_side);
    auto* grid = new QGridLayout(_counters);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // The cards fill a grid of two columns: indexes 0 and 1 make the first row, 2 and 3 the
    // second. This order must match the tiles array in apply(), which finds its card by index.
    for (const QString& name : {u"lines"_s, u"onWay"_s, u"choose"_s, u"none"_s}) {
        auto* card = new TabroMetricCard({}, _counters);
        card->setObjectName(u"needStat-"_s + name);
        grid->addWidget(card, int(_tiles.size()) / 2, int(_tiles.size()) % 2);
        _tiles.push_back(card);
    }

    auto* awaitedBody = new QWidget;
    auto* awaitedColumn = columnOf(awaitedBody, 4);
    auto* awaitedTitle = tabroMakeLabel(awaitedBody, QString());
    inkLabel(awaitedTitle, 15, 700, LabelInk::text);
    awaitedTitle->setObjectName(u"awaitedTitle"_s);
    texts.text(awaitedTitle, &MenuTexts::awaitedTitle);
    awaitedColumn->addWidget(awaitedTitle);
    _awaitedEmpty = tabroMakeLabel(awaitedBody, QString());
    inkLabel(_awaitedEmpty, 13, 400, LabelInk::muted);
    _awaitedEmpty->setObjectName(u"awaitedEmpty"_s);
    awaitedColumn->addWidget(_awaitedEmpty);
    _awaitedList = new TabroRowList({}, awaitedBody);
    _awaitedList->setObjectName(u"awaitedList"_s);
    awaitedColumn->addWidget(_awaitedList);
    // Index 1 is the orders tab, by the order in which PurchaseScreen::_show lists the tabs.
    _awaitedMore = new TabroButton({.action = [this] { SectionTabs::show(this, 1); },
                                    .kind = TabroButtonKind::text,
                                    .compact = true,
                                    .key = u"awaitedMore"_s},
                                   awaitedBody);
    _awaitedMore->setObjectName(u"awaitedMore"_s);
    awaitedColumn->addWidget(_awaitedMore, 0, Qt::AlignLeft);
    _awaited = new TabroPanel({.child = awaitedBody}, _side);
    _awaited->setObjectName(u"awaited"_s);

    _pageColumn->addWidget(_subtitle);
    _pageColumn->addWidget(_filterLine);
    _pageColumn->addLayout(_body, 1);
    _scroll = scrollOf(_page, u"needPage"_s);
    _stack->addWidget(_scroll);

    // The theme comes first, then apply() puts up the loading page as there are no rows yet, and
    // the request starts last, once every widget it will fill exists.
    restyle();
    apply();
    _load();
}

// Loads in two stages: the need rows, which are shown at once, then the open orders for the
// awaited panel. A load without an answer returns before anything is changed, so rows already
// shown stay.
void NeedTab::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto rowsCall = guard(this, [c] { return PurchaseApi(*c).supplyDashboard(); });
        const std::optional<QList<NeedRow>> rows = co_await ticket.step(rowsCall);
        if (!rows)
            co_return;
        QList<NeedRow> kept;
        // Only the branches the user reaches: another branch's items are never ordered from here.
        for (const NeedRow& row : *rows)
            if (!row.requestLineIds.isEmpty() && RightsTable::reaches(*c, row.restaurantId))
                kept.append(row);
        _rows = kept;
        // What apply() and every keystroke read over all rows, worked out once per load.
        _keys.clear();
        _keys.reserve(size_t(kept.size()));
        _counts = {};
        for (const NeedRow& row : kept) {
            _keys.push_back(row.key());
            // Counts request lines, not rows: two rows with three and one requests add up to 4.
            _counts.lines += int(row.requestLineIds.size());
            if (positive(row.openOrderQty))
                ++_counts.onWay;
            // A row with a supplier is in neither of the two counts below. Without one, several
            // possible suppliers mean a choice is open, and none at all mean nobody delivers the
            // item.
            if (!row.supplier && row.suppliers > 1)
                ++_counts.choose;
            if (!row.supplier && row.suppliers == 0)
                ++_counts.none;
        }
        std::vector<QString> searched;
        searched.reserve(size_t(kept.size()));
        // The supplier's name is part of the text, so typing it finds that supplier's items as
        // well.
        for (const NeedRow& row : kept)
            searched.push_back(row.itemName + u' ' + (row.supplier ? row.supplier->supplierName : QString()));
        _searchTexts.setTexts(std::move(searched));
        _loadedAt = purchaseNow()();
        // Until the user touches a mark, each load marks every row that has a supplier and whose
        // stock isn't hidden by a count. After a mark by hand the selection is kept as it is
        // across reloads, and _makeOrders lifts that again.
        if (!_changedByHand) {
            _selection.clear();
            for (qsizetype i = 0; i < kept.size(); ++i)
                if (kept[i].supplier && !kept[i].hiddenByCount)
                    _selection.insert(_keys[size_t(i)]);
        }
        // The list shows at once; the awaited panel fills when the orders come.
        _ordersPending = true;
        // On the first load this returns at once, as no layout is chosen yet, and apply() fills
        // the table through _layOut. On later loads the layout stands, _layOut returns early, and
        // this call is what brings the new rows in.
        _fillGroups();
        apply();
        // Asked once the list is painted: ten thousand orders decoded before it would hold it up.
        // The table paints only once it has its place, so the page is laid out by then.
        PaintedAwaiter painted(_table->isVisible() ? static_cast<QWidget*>(_table) : _page);
        co_await ticket.step(painted);
        // The orders only feed the awaited panel: their failure is told there, not as an error.
        std::optional<QList<PurchaseOrder>> orders;
        // Only the signal that the flow has ended is passed on; swallowing it would let the code
        // below go on writing into members. Any other error leaves orders empty, which becomes
        // _ordersFailed.
        try {
            auto ordersCall = PurchaseApi(*c).openOrders();
            orders = co_await ticket.step(ordersCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
        }
        _ordersPending = false;
        _ordersFailed = !orders;
        // Cleared before the test, so a failed request doesn't leave the orders of an earlier load
        // in the panel.
        _openOrders.clear();
        if (orders)
            for (const PurchaseOrder& order : *orders)
                if (order.open())
                    _openOrders.append(order);
        // Tells apply() that the awaited rows have to be set again; on its other runs it leaves
        // them alone.
        _awaitedChanged = true;
        apply();
    });
}

// Gives the indexes into _rows that pass both filters, the branch and the search. The table, the
// summary and the orders to make all go through here, so they agree on what is in view.
QList<int> NeedTab::visibleRows() const {
    QList<int> shown;
    if (!_rows)
        return shown;
    // The texts are folded once per load: a keystroke only compares.
    const auto keep = [&](int i) {
        if (!_branch || (*_rows)[i].restaurantId == *_branch)
            shown.append(i);
    };
    if (_search.isEmpty()) {
        for (int i = 0; i < _rows->size(); ++i)
            keep(i);
    } else {
        // The matches come back as indexes of the texts given in _load, which are the row indexes;
        // the branch filter is then applied to them as well.
        for (int i : _searchTexts.matching(_search))
            keep(i);
    }
    return shown;
}

// Sorts the visible rows into groups by the title they show, in the order the titles first appear:
// rows of suppliers A, B, A give group A with the first and third row, then group B with the
// second.
QList<NeedTab::Group> NeedTab::groups() const {
    QList<Group> groups;
    if (!_rows)
        return groups;
    const MenuTexts& t = texts(this);
    QHash<QString, int> at;
    for (int i : visibleRows()) {
        const NeedRow& row = (*_rows)[i];
        QString title;
        std::optional<QString> hint;
        // With a supplier the group bears that name and has no hint. A row with no supplier and
        // none to pick from goes under noSupplier, one with three candidates under
        // noSupplierChosen; the hint of these groups becomes a badge on the heading.
        if (row.supplier) {
            title = row.supplier->supplierName;
        } else if (row.suppliers < 2) {
            title = t.noSupplier();
            hint = t.noSupplier();
        } else {
            title = t.noSupplierChosen();
            hint = t.chooseSupplierHint();
        }
        // The hash keeps positions and not references, since appending a group may move the list's
        // contents.
        auto found = at.find(title);
        if (found == at.end()) {
            found = at.insert(title, int(groups.size()));
            groups.append({title, hint, {}});
        }
        groups[*found].rows.append(i);
    }
    return groups;
}

// A row is ordered only if it is visible, has a supplier and is marked. Marks on rows the filters
// hide stay in _selection but don't count, so the button's number matches what the user sees.
QList<int> NeedTab::rowsToOrder() const {
    QList<int> rows;
    if (!_rows)
        return rows;
    for (int i : visibleRows())
        if ((*_rows)[i].supplier && _selection.contains(_keys[size_t(i)]))
            rows.append(i);
    return rows;
}

// Counts distinct supplier ids. The rows must all have a supplier, as those from rowsToOrder do;
// the pointer is read without a test.
int NeedTab::suppliersOf(const QList<int>& rows) const {
    QSet<QString> suppliers;
    for (int i : rows)
        suppliers.insert((*_rows)[i].supplier->supplierId);
    return int(suppliers.size());
}

int NeedTab::suppliersToOrder() const {
    return suppliersOf(rowsToOrder());
}

// Changes one mark, from the tick in the table. The loop refuses the key of a row without a
// supplier before anything is changed, so such a call doesn't count as a change by hand either.
void NeedTab::setMarked(const QString& key, bool on) {
    if (!_rows)
        return;
    for (qsizetype i = 0; i < _rows->size(); ++i)
        if (_keys[size_t(i)] == key && !(*_rows)[i].supplier)
            return; // a row without a supplier is never marked
    _changedByHand = true;
    if (on)
        _selection.insert(key);
    else
        _selection.remove(key);
    // The table works on a copy of the selection taken when it was filled, so it is filled again
    // for the new mark to show.
    _fillGroups();
    apply();
}

// Turns the given rows into orders through their request lines. A press while an earlier one is
// under way does nothing.
void NeedTab::_makeOrders(QList<int> rows) {
    if (_busy || !_rows)
        return;
    // The ids are gathered before the call starts and are captured by value: _rows may be replaced
    // by a reload while the request runs, and the indexes would then mean other rows.
    QStringList ids;
    for (int i : rows)
        ids += (*_rows)[i].requestLineIds;
    _busy = true;
    apply();
    calls().run(u"makeOrders"_s, [this, ids](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto madeCall = guard(this, [c, ids] { return PurchaseApi(*c).ordersFromRequests(ids); });
        const std::optional<OrdersMade> made = co_await ticket.step(madeCall);
        // Cleared before the result is tested, so that a failure switches the button back on with
        // the marks still in place.
        _busy = false;
        apply();
        if (!made)
            co_return;
        // The rows just ordered are done with, so the marks made by hand are given up and the
        // reload starts from the default selection.
        _changedByHand = false;
        _load();
        _showMade(*made);
    });
}

// Shows what came of the request: how many drafts were made, each skipped line, and a button to
// the first order. With no order made the heading says so and the button is left out.
void NeedTab::_showMade(const OrdersMade& made) {
    const MenuTexts& t = texts(this);
    // A copy, so that the button's action doesn't reach back into this tab to find the callback.
    const std::function<void(const QString&)> open = _openOrder;
    TabroRoute* route = showTabroSheet(
        this,
        [made, open, &t](TabroRoute* sheet) -> QWidget* {
            const TabroTheme& th = TabroTheme::of(nullptr);
            auto* body = new QWidget;
            auto* column = columnOf(body, 10);
            column->setContentsMargins(20, 20, 20, 20);
            const QString heading =
                made.purchaseOrderIds.isEmpty() ? t.ordersNotMade() : t.draftsMade(int(made.purchaseOrderIds.size()));
            column->addWidget(tabroPlainLabel(heading, 18, 700, th.neutrals.text, u"madeHeading"_s));
            QLabel* note = tabroPlainLabel(t.checkOrdersNote(), 14, 400, th.neutrals.muted);
            note->setWordWrap(true);
            column->addWidget(note);
            for (const QString& skipped : made.skipped) {
                QLabel* line = tabroPlainLabel(t.lineSkipped(skipped), 13, 400, th.attention.foreground, u"skippedLine"_s);
                line->setWordWrap(true);
                column->addWidget(line);
            }
            if (!made.purchaseOrderIds.isEmpty()) {
                const QString first = made.purchaseOrderIds.first();
                // The sheet may already be gone when the action runs; the guarded pointer then
                // turns null and only the opening remains.
                QPointer<TabroRoute> closing(sheet);
                auto* button = new TabroButton({.label = t.openMadeOrder(),
                                                .action =
                                                    [closing, open, first] {
                                                        // The sheet goes first, because opening the order
                                                        // replaces the tabs, and with them this page.
                                                        if (closing)
                                                            closing->dismiss();
                                                        open(first);
                                                    },
                                                .fullWidth = true,
                                                .key = u"openFirstOrder"_s});
                button->setObjectName(u"openFirstOrder"_s);
                column->addWidget(button);
            }
            return body;
        },
        520);
    // No sheet is a possible result, so the name is set only on a real one.
    if (route)
        route->setObjectName(u"ordersMade"_s);
}

// While a count hides the stock, the words for that stand in place of the number, in the wide and
// the narrow table alike.
QString NeedTab::_stockText(const NeedRow& row) const {
    return row.hiddenByCount ? texts(this).stockHidden() : qty(this, row.onHand, row.baseUnit);
}

// A change of width that leaves the layout as it is costs nothing here, and before the first rows
// there is nothing to place.
void NeedTab::widthChanged(WidthClass) {
    if (_rows && _shownWide != _wideOf(this))
        apply();
}

// Moves the same widgets between the two arrangements. It does its work only when the layout
// differs from _shownWide, which is empty before the first run, so that run always goes through.
void NeedTab::_layOut() {
    const bool wide = _wideOf(this);
    if (_shownWide == wide)
        return;
    _shownWide = wide;
    const QMargins pad = pagePadding(this);
    _page->layout()->setContentsMargins(pad.left(), wide ? 4 : pad.top(), pad.right(), pad.bottom());
    _filterLayout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // setFixedWidth sets the minimum along with the maximum. In the narrow layout that would leave
    // a minimum of QWIDGETSIZE_MAX, so the minimum is put back to 0 right after.
    _searchField->setFixedWidth(wide ? 260 : QWIDGETSIZE_MAX);
    if (!wide)
        _searchField->setMinimumWidth(0);
    // The same parts, placed again: beside each other when wide, one column when narrow.
    while (QLayoutItem* item = _body->takeAt(0))
        delete item;
    while (QLayoutItem* item = _sideColumn->takeAt(0))
        delete item;
    // The button belongs to the summary panel when wide and to the side column when narrow. It is
    // taken out of the first here; the loop above has dealt with the second.
    _summaryColumn->removeWidget(_makeButton);
    _body->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (wide) {
        _body->addWidget(_listCard, 1, Qt::AlignTop);
        // The fixed 300 sets both limits, which is why the narrow branch resets the minimum and
        // the maximum one by one.
        _side->setFixedWidth(300);
        _sideColumn->addWidget(_summary);
        _summaryColumn->addWidget(_makeButton);
        _sideColumn->addWidget(_counters);
        _sideColumn->addWidget(_awaited);
        _sideColumn->addStretch(1);
        _body->addWidget(_side, 0, Qt::AlignTop);
        _summary->show();
    } else {
        _body->addWidget(_listCard);
        _side->setMinimumWidth(0);
        _side->setMaximumWidth(QWIDGETSIZE_MAX);
        // The summary is left out when narrow, so the button moves out of it: a child of a hidden
        // panel would be hidden too.
        _summary->hide();
        _sideColumn->addWidget(_makeButton);
        _sideColumn->addWidget(_counters);
        _sideColumn->addWidget(_awaited);
        _body->addWidget(_side);
        _body->addStretch(1);
    }
    // Placed again, they show now rather than on the layout's next pass.
    for (QWidget* w : {_listCard, _side, _counters, static_cast<QWidget*>(_awaited)})
        w->show();
    _makeButton->setVisible(PurchaseApi::canCreateOrders(controller()));
    // The columns depend on the width, so a new layout needs the table filled anew.
    _fillGroups();
}

// Hands the table its columns and a function that makes a row on demand. Call it after any change
// of rows, filters, marks, language or theme: the function holds copies of the selection, the
// groups and the colours from this moment.
void NeedTab::_fillGroups() {
    // Before the first _layOut the width is unknown, and with it the set of columns.
    if (!_rows || !_shownWide)
        return;
    const bool wide = *_shownWide;
    const MenuTexts& t = texts(this);
    const TabroTheme& th = theme();
    // One painted table for every group: a group's heading is a line of its own, then its rows.
    struct Line {
        int group = -1; // a heading
        int row = -1;   // into the stored rows
    };
    const QList<Group> shown = groups();
    auto lines = std::make_shared<std::vector<Line>>();
    for (int g = 0; g < shown.size(); ++g) {
        lines->push_back({g, -1});
        for (int i : shown[g].rows)
            lines->push_back({-1, i});
    }
    // The number of columns, 8 or 3, is also the number of cells and styles each row needs; a new
    // column has to be added to the cells in makeRow at the same place.
    std::vector<TabroTableColumn> columns;
    if (wide)
        columns = {{.caption = {}, .width = 40, .tick = true},
                   {.caption = t.item(), .share = 2},
                   {.caption = t.colBranch(), .share = 1.3},
                   {.caption = t.requested(), .share = 1, .numeric = true},
                   {.caption = t.colStock(), .share = 1.1, .numeric = true},
                   {.caption = t.dailyUse(), .share = 1.1, .numeric = true},
                   {.caption = t.colOnWay(), .share = 0.9, .numeric = true},
                   {.caption = t.kitchenRequest(), .share = 1}};
    else
        columns = {{.caption = {}, .width = 40, .tick = true},
                   {.caption = t.item(), .share = 3},
                   {.caption = t.requested(), .share = 1, .numeric = true}};
    // Points at the list inside _rows, which is not copied. It stays usable because _load replaces
    // the contents and fills the table again in one stretch, so old line indexes don't meet new
    // rows.
    const QList<NeedRow>* rows = &*_rows;
    const QSet<QString> selection = _selection;
    const QColor attention = th.attention.foreground;
    const QColor muted = th.neutrals.muted;
    const int width = int(columns.size());
    _table->setParams(
        {.columns = columns,
         .fitRows = true,
         .rowCount = int(lines->size()),
         .makeRow =
             [this, rows, lines, shown, selection, wide, attention, muted, width](int i) {
                 const MenuTexts& tt = texts(this);
                 const Line& at = (*lines)[size_t(i)];
                 TabroTableRow line;
                 line.styles.resize(size_t(width));
                 // A heading uses the cells of the normal columns: its title is in the item cell
                 // and its hint in the one after. It has no tick action and isn't marked.
                 if (at.group >= 0) {
                     const Group& group = shown[at.group];
                     line.key = u"needGroup-"_s + group.title;
                     line.cells = QStringList(width, QString());
                     line.cells[1] = group.title;
                     line.styles[1].weight = 700;
                     if (group.hint) {
                         // The group without any supplier is a problem in the table; a narrow card says attention.
                         const bool problem = wide && group.title == tt.noSupplier();
                         line.cells[2] = *group.hint;
                         line.styles[2].badge = problem ? TabroStatus::problem : TabroStatus::attention;
                         line.styles[2].shrink = true;
                     }
                     return line;
                 }
                 const NeedRow& row = (*rows)[at.row];
                 const QString key = row.key();
                 // The supplier is tested along with the key, so a key left in _selection from a
                 // time when the row had a supplier doesn't show as marked.
                 const bool marked = row.supplier && selection.contains(key);
                 line.key = key;
                 line.selected = marked;
                 line.ticked = marked;
                 // Without an action on the tick, a row with no supplier can't be marked from the
                 // table.
                 if (row.supplier)
                     line.onTick = [this, key](bool on) { setMarked(key, on); };
                 const QString requested = qty(this, row.requestedQty, row.baseUnit);
                 if (wide) {
                     line.cells = {QString(),
                                   row.itemName,
                                   row.restaurantName,
                                   requested,
                                   _stockText(row),
                                   qty(this, row.avgDailyUse, row.baseUnit),
                                   qty(this, row.openOrderQty, row.baseUnit),
                                   tt.linesShort(int(row.requestLineIds.size()))};
                     line.styles[1].weight = 600;
                     line.styles[3].weight = 700;
                     if (row.hiddenByCount)
                         line.styles[4].color = attention;
                     line.styles[7].color = muted;
                 } else {
                     line.cells = {QString(), row.itemName, requested};
                     line.styles[1].weight = 600;
                     // The narrow table has no columns for branch and stock, so both go into a
                     // second line under the item.
                     line.styles[1].detail = tt.stockOf(row.restaurantName, _stockText(row));
                     line.styles[2].weight = 700;
                 }
                 return line;
             },
         .twoLines = !wide});
    // Exactly one of the two is in view. The label also appears when the filters leave no row, not
    // just when nothing was requested.
    _table->setVisible(!shown.isEmpty());
    _noRequests->setVisible(shown.isEmpty());
}

// Brings everything around the table up to date from the members: subtitle, branches, summary,
// counters and the awaited panel. It runs on each keystroke in the search, which is why the costly
// parts are skipped when nothing has changed.
void NeedTab::apply() {
    if (!_rows) {
        _stack->setCurrentWidget(_loading);
        return;
    }
    _stack->setCurrentWidget(_scroll);
    // Comes before the texts, as the first run chooses the layout and fills the table through it.
    _layOut();
    const MenuTexts& t = texts(this);
    _subtitle->setText(t.needSubtitle(_loadedAt ? std::optional(hhmm(*_loadedAt)) : std::nullopt));

    // Branch choices in the order the rows name them, each by the name of its last row.
    std::vector<TabroSegment> segments{{.value = QString(), .label = t.allBranches(), .key = u"branch-all"_s}};
    QHash<QString, QString> names;
    QStringList order;
    for (const NeedRow& row : *_rows) {
        // The first mention of a branch fixes its place, while every mention overwrites its name:
        // rows for b1 "Old", b2, b1 "New" give the order b1, b2, with b1 called "New".
        if (!names.contains(row.restaurantId))
            order.append(row.restaurantId);
        names.insert(row.restaurantId, row.restaurantName);
    }
    for (const QString& id : order)
        segments.push_back({.value = id, .label = names.value(id), .key = u"branch-"_s + id});
    // Set again only when they changed: a keystroke in the search leaves the choices as they are.
    TabroSegmented::Params params = _branches->params();
    // The selected value is compared too. No branch reads as the empty id, the same value the "all
    // branches" segment carries.
    bool same = params.segments.size() == segments.size() && params.selected == QVariant(_branch.value_or(QString()));
    // Starting from same lets the loop end at once when the sizes differ, so no index past the
    // shorter list is read.
    for (size_t i = 0; same && i < segments.size(); ++i)
        same = params.segments[i].key == segments[i].key && params.segments[i].label == segments[i].label;
    if (!same) {
        params.segments = segments;
        params.selected = _branch.value_or(QString());
        _branches->setParams(params);
    }
    // A choice of branches only where there are several to choose from.
    _branches->setVisible(order.size() > 1);

    const QList<int> toOrder = rowsToOrder();
    _summaryTitle->setText(t.selectedSummary(int(toOrder.size()), suppliersOf(toOrder)));
    _makeButton->setLabel(t.makeOrders(int(toOrder.size())));
    // The rows are worked out again at the press and not captured now. An empty action, given
    // while nothing is marked or a request is running, switches the button off.
    _makeButton->setAction(!toOrder.isEmpty() && !_busy ? std::function<void()>([this] { _makeOrders(rowsToOrder()); })
                                                       : std::function<void()>());

    // Counters over every row, whatever the filters.
    const auto [lines, onWay, choose, none] = _counts;
    struct Tile {
        QString name;
        int value;
        QString label;
        std::optional<TabroStatus> tone;
    };
    const Tile tiles[] = {{u"lines"_s, lines, t.metricLines(), std::nullopt},
                          {u"onWay"_s, onWay, t.metricOnWay(), std::nullopt},
                          {u"choose"_s, choose, t.metricChoose(), choose ? std::optional(TabroStatus::attention) : std::nullopt},
                          {u"none"_s, none, t.metricNone(), none ? std::optional(TabroStatus::problem) : std::nullopt}};
    // The tiles are made with the tab; new words, counts and tones go into them as they stand.
    for (int i = 0; i < 4; ++i) {
        const Tile& tile = tiles[i];
        TabroMetricCard* card = _tiles[size_t(i)];
        const QString value = QString::number(tile.value);
        // The number and its label together form a mark kept on the card, such as "4|" and the
        // label. The texts are set only when it differs, which covers a new count as well as a new
        // language; the tone is set each time.
        const QString shown = value + u'|' + tile.label;
        card->setTone(tile.tone);
        if (card->property("shown").toString() != shown) {
            card->setTexts({.label = tile.label, .value = value, .note = QString()});
            card->setProperty("shown", shown);
        }
    }

    // The same label tells a failed request from an empty answer, and it is shown only once the
    // request is over.
    _awaitedEmpty->setText(_ordersFailed ? t.awaitedNotLoaded() : t.noOpenOrders());
    _awaitedEmpty->setVisible(!_ordersPending && _openOrders.isEmpty());
    std::vector<TabroRowValues> awaited;
    // At most six orders are listed; with eight, the button below speaks of the other 2.
    for (int i = 0; i < std::min<int>(6, int(_openOrders.size())); ++i) {
        const PurchaseOrder& order = _openOrders[i];
        QStringList below{order.warehouseName, t.orderStatus(order.status).toLower()};
        if (order.expectedAt)
            below.append(t.arrives(_dm(*order.expectedAt)));
        // The tap gets the id by value, as _openOrders may have been replaced by the time it
        // happens.
        const QString id = order.id;
        awaited.push_back({.key = u"awaited-"_s + id,
                           .title = order.supplierName + u" · "_s + order.number,
                           .subtitle = below.join(u" · "_s),
                           .onTap = [this, id] { _openOrder(id); }});
    }
    _awaitedList->setVisible(!awaited.empty());
    // The rows are put together on each run for the visibility test above, but go into the list
    // only after a load or a change of language. Clear the flag only here, or a pending change
    // would be lost.
    if (_awaitedChanged) {
        _awaitedChanged = false;
        _awaitedList->setRows(std::move(awaited));
    }
    _awaitedMore->setVisible(_openOrders.size() > 6);
    if (_openOrders.size() > 6)
        _awaitedMore->setLabel(t.moreOrders(int(_openOrders.size()) - 6));
}

void NeedTab::retranslate() {
    // The table's columns and groups, the counters and the awaited rows are worded from the rows.
    _awaitedChanged = true;
    if (_rows) {
        _fillGroups();
        apply();
    }
}

// The colours in the table's rows were captured when it was filled, so a new theme needs a refill;
// the base class does the rest.
void NeedTab::restyle() {
    if (_rows)
        _fillGroups();
    AppScreen::restyle();
}

// ---- order list --------------------------------------------------------------------------------

OrdersTab::OrdersTab(BusinessController& controller, std::function<void(const QString&)> openOrder, QWidget* parent)
    : AppScreen(controller, parent), _openOrder(std::move(openOrder)) {
    // Holds two views of the same orders, a table for wide pages and a card with a list for narrow
    // ones. Both exist from the start, and apply() fills and shows the one that fits.
    setObjectName(u"ordersTab"_s);
    RecordChanges::listen(
        this, controller, {RecordKind::supply}, [](const RecordChange& change) { return !change.id.isEmpty(); },
        [this] { _load(); });
    auto* layout = columnOf(this, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);
    _page = new QWidget;
    auto* column = columnOf(_page);
    auto* tableBody = new QWidget;
    auto* tableColumn = columnOf(tableBody, 8);
    _table = new TabroTable({.fitRows = true}, tableBody);
    _table->setObjectName(u"ordersTable"_s);
    tableColumn->addWidget(_table);
    BoundTexts& texts = boundTexts(this);
    _empty = tabroMakeLabel(tableBody, QString());
    inkLabel(_empty, 14, 400, LabelInk::muted);
    _empty->setObjectName(u"noPurchaseOrders"_s);
    texts.text(_empty, &MenuTexts::noPurchaseOrders);
    tableColumn->addWidget(_empty);
    _tablePanel = new TabroPanel({.child = tableBody});
    column->addWidget(_tablePanel);
    auto* cardBody = new QWidget;
    auto* cardColumn = columnOf(cardBody, 4);
    _list = new TabroRowList({}, cardBody);
    _list->setObjectName(u"ordersList"_s);
    cardColumn->addWidget(_list);
    _emptyNarrow = tabroMakeLabel(cardBody, QString());
    inkLabel(_emptyNarrow, 14, 400, LabelInk::muted);
    _emptyNarrow->setObjectName(u"noPurchaseOrdersNarrow"_s);
    texts.text(_emptyNarrow, &MenuTexts::noPurchaseOrders);
    cardColumn->addWidget(_emptyNarrow);
    _card = new TabroCard({.child = cardBody});
    column->addWidget(_card);
    column->addStretch(1);
    _stack->addWidget(scrollOf(_page, u"ordersPage"_s));
    restyle();
    apply();
    _load();
}

void OrdersTab::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto ordersCall = guard(this, [c] { return PurchaseApi(*c).purchaseOrders(); });
        const std::optional<QList<PurchaseOrder>> orders = co_await ticket.step(ordersCall);
        if (!orders)
            co_return;
        _orders = *orders;
        // apply() takes an equal _shownWide as a sign that the orders are already drawn. Resetting
        // it is what makes the new answer appear.
        _shownWide.reset();
        apply();
    });
}

void OrdersTab::widthChanged(WidthClass) {
    // Before the first answer there is nothing to redraw. Afterwards only a change between wide
    // and narrow matters.
    if (_orders && _shownWide != _wideOf(this))
        apply();
}

// Draws the orders for the current width and skips the work when that is done already. After
// changing _orders or the language, reset _shownWide first.
void OrdersTab::apply() {
    if (!_orders) {
        _stack->setCurrentWidget(_loading);
        return;
    }
    // Index 1 is the scrolled page, added to the stack after the loading page.
    _stack->setCurrentIndex(1);
    const bool wide = _wideOf(this);
    if (_shownWide == wide)
        return;
    _shownWide = wide;
    const QMargins pad = pagePadding(this);
    _page->layout()->setContentsMargins(pad);
    const MenuTexts& t = texts(this);
    _tablePanel->setVisible(wide);
    _card->setVisible(!wide);
    if (wide) {
        const QColor muted = theme().neutrals.muted;
        // Rows are made as they come into view: dates in the branch's zone and sums for ten
        // thousand orders would hold up the first frame.
        const QList<PurchaseOrder> orders = *_orders;
        _table->setParams({.columns = {{.caption = t.orderColumn(), .share = 1.3},
                                       {.caption = t.supplierLabel(), .share = 1.6},
                                       {.caption = t.warehouseLabel(), .share = 1.6},
                                       {.caption = t.statusColumn(), .share = 1.5},
                                       {.caption = t.awaited(), .share = 1.1},
                                       {.caption = t.sumColumn(), .share = 1.1, .numeric = true}},
                           .fitRows = true,
                           .rowCount = int(orders.size()),
                           .makeRow =
                               [this, orders, muted](int i) {
                                   const MenuTexts& tt = texts(this);
                                   const PurchaseOrder& order = orders[i];
                                   TabroTableRow row;
                                   // Copied out for the tap, which outlives the reference to the
                                   // order.
                                   const QString id = order.id;
                                   row.key = u"order-"_s + id;
                                   row.onTap = [this, id] { _openOrder(id); };
                                   row.cells = {order.number,
                                                order.supplierName,
                                                order.warehouseName,
                                                tt.orderStatus(order.status),
                                                order.expectedAt ? _dm(*order.expectedAt) : QString(),
                                                money(order.total, tt)};
                                   // Six styles for six cells; the indexes below are columns, 3
                                   // being the status that is drawn as a badge.
                                   row.styles.resize(6);
                                   row.styles[0].weight = 600;
                                   row.styles[2].color = muted;
                                   row.styles[3].badge = orderStatusColor(order.status);
                                   row.styles[3].shrink = true;
                                   return row;
                               }});
        _empty->setVisible(_orders->isEmpty());
    } else {
        std::vector<TabroRowValues> rows;
        for (const PurchaseOrder& order : *_orders) {
            const QString id = order.id;
            rows.push_back({.key = u"order-"_s + id,
                            .title = order.number + u" · "_s + order.supplierName,
                            .subtitle = order.warehouseName + u" · "_s + t.orderStatus(order.status),
                            .value = order.total ? tengeWholeOrAsIs(*order.total) : QString(),
                            .onTap = [this, id] { _openOrder(id); }});
        }
        _list->setRows(std::move(rows));
        _list->setVisible(!_orders->isEmpty());
        _emptyNarrow->setVisible(_orders->isEmpty());
    }
}

void OrdersTab::retranslate() {
    // The table's columns and the rows are worded from the orders.
    _shownWide.reset();
    apply();
}

// ---- one order ---------------------------------------------------------------------------------

namespace {

// The six steps of an order, a bar and a date under each, as many per row as the width allows.
class OrderSteps : public TabroControl {
public:
    // The label may be empty at first and is filled by setLabels; the date is already formatted
    // and is empty for a step without an event.
    struct Step {
        QString label;
        QString date;
        bool reached;
    };
    OrderSteps(std::vector<Step> steps, bool wide, QWidget* parent = nullptr)
        : TabroControl(parent), _steps(std::move(steps)), _wide(wide) {
        setObjectName(u"orderSteps"_s);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    // The width is divided by the text scale, so large text counts as less room: 360 pixels at
    // scale 1 give three steps per row, but at scale 1.5 they count as 240 and give two.
    int perRow(int width) const {
        if (_wide)
            return 6;
        return width / tabroTextScale(this) >= 300 ? 3 : 2;
    }
    bool hasHeightForWidth() const override { return true; }
    // Rounds the number of rows up and adds 10 between them. Six steps at three per row make 2
    // rows and 2 * 46 + 10 = 102; at six per row the height is 46. paintEvent has to use the same
    // perRow and gap, or the last row would be cut off.
    int heightForWidth(int width) const override {
        const int n = perRow(width);
        const int lines = (int(_steps.size()) + n - 1) / n;
        return lines * kStep + (lines - 1) * 10;
    }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    const std::vector<Step>& steps() const { return _steps; }
    // Replaces the words only, so a change of language keeps the dates and the reached marks. The
    // function is asked once per step, with the step's index.
    void setLabels(const std::function<QString(int step)>& label) {
        for (int i = 0; i < int(_steps.size()); ++i)
            _steps[size_t(i)].label = label(i);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TabroTheme& th = theme();
        const int n = perRow(width());
        // The gaps are taken off before the division: 320 pixels with three per row give (320 -
        // 20) / 3 = 100 each. Step 4 then stands at x = 110 and y = 56, the second place of the
        // second row.
        const double w = (width() - 10.0 * (n - 1)) / n;
        QFont font = p.font();
        for (int i = 0; i < int(_steps.size()); ++i) {
            const Step& step = _steps[size_t(i)];
            const double x = (i % n) * (w + 10);
            const int y = (i / n) * (kStep + 10);
            p.fillRect(QRectF(x, y, w, 4), step.reached ? th.palette.color : th.neutrals.border);
            font.setPixelSize(13);
            font.setWeight(step.reached ? QFont::DemiBold : QFont::Normal);
            p.setFont(font);
            p.setPen(th.neutrals.text);
            // A label too long for its column is cut with an ellipsis, measured in the font just
            // set, as a reached step is bolder and so wider.
            p.drawText(QRectF(x, y + 8, w, 18), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(font).elidedText(step.label, Qt::ElideRight, int(w)));
            font.setPixelSize(12);
            font.setWeight(QFont::Normal);
            p.setFont(font);
            p.setPen(th.neutrals.muted);
            p.drawText(QRectF(x, y + 28, w, 16), Qt::AlignLeft | Qt::AlignVCenter, step.date);
        }
    }

private:
    // The height of one step: the bar takes 4, the label runs from 8 to 26 and the date from 28 to
    // 44. Moving one of these in paintEvent means checking that they still fit.
    static constexpr int kStep = 46;
    std::vector<Step> _steps;
    bool _wide;
};

// A panel makes its title line only when made with a title.
QWidget* titled(BoundTexts& texts, const QString& key, QString (MenuTexts::*title)() const, QWidget* child) {
    // The blank title is a placeholder that brings the title line into being; the bound text then
    // replaces it and follows the language.
    auto* panel = new TabroPanel({.title = u" "_s, .child = child});
    panel->setObjectName(key);
    texts.text(panel, title);
    return panel;
}

} // namespace

PurchaseOrderView::PurchaseOrderView(BusinessController& controller, QString orderId, std::function<void()> close,
                                     QWidget* parent)
    : AppScreen(controller, parent), _id(std::move(orderId)), _close(std::move(close)) {
    // Shows one order, whose id stays the same for the life of the page. Each load ends in _build,
    // which makes the content anew, while apply() only switches the step buttons on or off.
    setObjectName(u"orderView"_s);
    // A receipt of this order stepped on in goods intake moves the order's quantities and status.
    RecordChanges::listen(
        this, controller, {RecordKind::supply}, [this](const RecordChange& change) { return change.id == _id; },
        [this] { _load(); });
    auto* layout = columnOf(this, 8);
    layout->setContentsMargins(pagePadding(this));
    auto* back = new TabroButton({.action = [this] { _close(); },
                                  .glyph = TabroIcon::named(u"chevron_left"),
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"backToPurchase"_s},
                                 this);
    back->setObjectName(u"backToPurchase"_s);
    boundTexts(this).text(back, [](const Strings& s) { return s.sectionName(u"purchase"_s); });
    layout->addWidget(back, 0, Qt::AlignLeft);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack, 1);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);
    // The empty widget holds the place until _build swaps in the first real content. The loading
    // page stays in front until then.
    _scroll = scrollOf(new QWidget, u"orderPage"_s);
    _stack->addWidget(_scroll);
    _load();
}

// Works out from the order, its receipts and the user's rights which buttons the page offers. It
// reads no member, so its answer depends on the arguments alone.
PurchaseOrderView::Offer PurchaseOrderView::offerOf(const PurchaseOrder& order, const QList<GoodsReceipt>& receipts,
                                                    bool receiptsKnown, bool send, bool create, bool draftReceipt) {
    Offer offer;
    const QString& s = order.status;
    // At most one step follows from a status. CONFIRMED has none here, as what comes next is the
    // delivery, which is offered through receive.
    if (send) {
        if (s == u"DRAFT")
            offer.step = u"approveOrder"_s;
        else if (s == u"APPROVED")
            offer.step = u"sendOrder"_s;
        else if (s == u"SENT")
            offer.step = u"confirmOrder"_s;
        else if (s == u"PARTIALLY_RECEIVED")
            offer.step = u"closeShort"_s;
    }
    // Any line with goods outstanding is enough: remaining quantities of "0" and "2.5" make it
    // true, while an order without lines has nothing to receive.
    bool remaining = false;
    for (const PurchaseOrderLine& line : order.lines)
        remaining = remaining || positive(line.remainingQty);
    // Without the receipts, neither a second receipt nor cancelling one that has a receipt.
    offer.receive = receiptsKnown && draftReceipt && remaining &&
                    (s == u"APPROVED" || s == u"SENT" || s == u"CONFIRMED" || s == u"PARTIALLY_RECEIVED");
    // A cancelled receipt doesn't stand in the way of cancelling the order; one in any other
    // status does, drafts included.
    bool received = false;
    for (const GoodsReceipt& r : receipts)
        received = received || r.status != u"CANCELLED";
    offer.cancel = receiptsKnown && create && !received &&
                   (s == u"DRAFT" || s == u"APPROVED" || s == u"SENT" || s == u"CONFIRMED");
    return offer;
}

// Finds the furthest step the order has been at, by its present status or by an event in its
// history. A cancelled order whose events name APPROVED and SENT gives 2. The result is -1 when
// neither names a step, and the strip then marks none.
int PurchaseOrderView::reachedStep(const PurchaseOrder& order) {
    int reached = -1;
    for (int i = 0; i < kSteps.size(); ++i) {
        bool has = order.status == kSteps[i];
        for (const PurchaseOrderEvent& e : order.events)
            has = has || (e.toStatus && *e.toStatus == kSteps[i]);
        if (has)
            reached = i;
    }
    return reached;
}

// Asks for the order, then the supplier's message, then the receipts. Only a missing order stops
// the load; the other two can fail and the page is still built.
void PurchaseOrderView::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _id;
        auto orderCall = guard(this, [c, id] { return PurchaseApi(*c).purchaseOrder(id); });
        const std::optional<PurchaseOrder> order = co_await ticket.step(orderCall);
        if (!order)
            co_return;
        SupplierMessage message;
        // An error here leaves the message empty and the page says so in words. TabroFlowEnded is
        // passed on, so an ended flow doesn't go on to build the page.
        try {
            auto messageCall = PurchaseApi(*c).purchaseOrderMessage(id);
            message = co_await ticket.step(messageCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
        }
        QList<GoodsReceipt> receipts;
        bool receiptsFailed = false;
        // Without this right the receipts aren't asked for at all, and the list stays empty with
        // no failure recorded.
        if (PurchaseApi::canDraftGoodsReceipt(*c)) {
            try {
                auto receiptsCall = PurchaseApi(*c).goodsReceiptsOf(*order);
                receipts = co_await ticket.step(receiptsCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // Kept apart from an empty list, because offerOf must not take "unknown" for
                // "none": it then offers neither receiving nor cancelling.
                receiptsFailed = true;
            }
        }
        // The members are set together after the last wait, so a _build caused by a change of
        // width in the meantime still draws one complete earlier answer.
        _order = *order;
        _message = message;
        _receipts = receipts;
        _receiptsFailed = receiptsFailed;
        _build();
    });
}

// The wide and narrow pages differ in their widgets, so crossing the limit builds the page again
// from the stored answer, without a request.
void PurchaseOrderView::widthChanged(WidthClass) {
    if (_order && _shownWide != _wideOf(this))
        _build();
}

void PurchaseOrderView::_build() {
    // The page is made anew for each answer: every part of it shows the order as it now is. Its
    // texts and colours are bound, so a change of language or theme re-words and re-colours it
    // in place.
    if (!_order)
        return;
    const PurchaseOrder& order = *_order;
    const bool wide = _wideOf(this);
    _shownWide = wide;
    BoundTexts& bound = boundTexts(this);
    auto* content = new QWidget;
    auto* column = columnOf(content, 16);

    // Header.
    auto* header = new QWidget;
    auto* headerColumn = columnOf(header, 6);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(10);
    QLabel* title = themedLabel({}, 22, 700, textInk, u"orderTitle"_s);
    title->setWordWrap(true);
    // The bound functions are called again on a change of language, long after this method has
    // returned, so they capture copies of the values they need and not the local reference to the
    // order.
    bound.text(title, [number = order.number](const Strings& s) { return s.menu().orderTitle(number); });
    titleLine->addWidget(title);
    auto* chip = new TabroChip({}, orderStatusColor(order.status));
    chip->setObjectName(u"orderStatus"_s);
    bound.text(chip, [status = order.status](const Strings& s) { return s.menu().orderStatus(status); });
    titleLine->addWidget(chip);
    titleLine->addStretch(1);
    headerColumn->addLayout(titleLine);
    QLabel* factsLabel = themedLabel({}, 13, 400, mutedInk, u"orderFacts"_s);
    factsLabel->setWordWrap(true);
    bound.text(factsLabel, [supplier = order.supplierName, warehouse = order.warehouseName,
                            expected = order.expectedAt ? std::optional<QString>(_dm(*order.expectedAt)) : std::nullopt](
                               const Strings& s) {
        QStringList facts{supplier, s.menu().warehouseOf(warehouse)};
        if (expected)
            facts.append(s.menu().expectedOf(*expected));
        return facts.join(u" · "_s);
    });
    headerColumn->addWidget(factsLabel);

    // Actions.
    const Offer offer = offerOf(order, _receipts, !_receiptsFailed, PurchaseApi::canSendOrders(controller()),
                                PurchaseApi::canCreateOrders(controller()), PurchaseApi::canDraftGoodsReceipt(controller()));
    auto* actions = new QWidget;
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(8);
    // The earlier buttons belong to the content about to be replaced. Their pointers have to go
    // before new ones are added, or apply() would reach for deleted widgets.
    _actions.clear();
    const auto button = [&](const QString& key, TextOf label, TabroButtonKind kind, std::function<void()> run,
                            TabroIcon icon = {}) {
        // A page built while a step is running starts with its buttons off. The real action is
        // kept in _actions, from where apply() restores it.
        auto* b = new TabroButton({.action = _busy ? std::function<void()>() : run, .glyph = icon, .kind = kind, .key = key},
                                  actions);
        b->setObjectName(key);
        bound.text(b, std::move(label));
        actionRow->addWidget(b);
        _actions.emplace_back(b, run);
    };
    if (offer.cancel)
        button(u"cancelOrder"_s, &MenuTexts::cancelAction, TabroButtonKind::secondary, [this] { _cancel(); });
    if (offer.step) {
        // The page shows one main button at most: when goods can be received, the step steps back
        // to secondary.
        const TabroButtonKind kind = offer.receive ? TabroButtonKind::secondary : TabroButtonKind::main;
        const QString& step = *offer.step;
        const QString id = order.id;
        if (step == u"approveOrder")
            button(step, &MenuTexts::approve, kind, [this, id] {
                // The words for the finished step are fetched at the press, in the language of
                // that moment.
                _act(u"approveOrder"_s, [id](PurchaseApi api) { return api.approvePurchaseOrder(id); }, texts(this).orderApproved());
            });
        else if (step == u"sendOrder")
            button(step, &MenuTexts::markSent, kind, [this] { _send(); });
        else if (step == u"confirmOrder")
            button(step, &MenuTexts::supplierConfirmed, kind, [this, id] {
                _act(u"confirmOrder"_s, [id](PurchaseApi api) { return api.confirmPurchaseOrder(id); },
                     texts(this).markedConfirmed());
            });
        else
            button(step, &MenuTexts::closeShort, kind, [this] { _closeShort(); });
    }
    if (offer.receive) {
        // An open receipt changes the label to continuing, in line with _receive, which opens that
        // receipt and makes no second one.
        bool openReceipt = false;
        for (const GoodsReceipt& r : _receipts)
            openReceipt = openReceipt || r.open();
        button(u"receiveOrder"_s, openReceipt ? TextOf(&MenuTexts::continueReceipt) : TextOf(&MenuTexts::receiveDelivery),
               TabroButtonKind::main, [this] { _receive(); }, TabroIcon::named(u"inventory_2"));
    }
    // The stretch pushes the buttons to the left on a narrow page. On a wide one the row sits at
    // the right of the header and needs none.
    actionRow->addStretch(wide ? 0 : 1);

    // Progress strip.
    const int reached = reachedStep(order);
    std::vector<OrderSteps::Step> steps;
    // Later events overwrite earlier ones, so a step shows the date of the last event that names
    // it. A step counts as reached by its position, even without an event of its own: with reached
    // at 2, DRAFT is marked although its date may be blank.
    for (int i = 0; i < kSteps.size(); ++i) {
        QString date;
        for (const PurchaseOrderEvent& e : order.events)
            if (e.toStatus && *e.toStatus == kSteps[i])
                date = _dm(e.occurredAt);
        steps.push_back({{}, date, i <= reached});
    }
    auto* stripBody = new OrderSteps(std::move(steps), wide);
    // The strip is made with empty labels; this binding supplies them and renews them with the
    // language.
    bound.bind(stripBody, [stripBody](const Strings& s) {
        stripBody->setLabels([&s](int i) { return s.menu().orderStatus(kSteps[i]); });
    });
    auto* strip = new TabroPanel({.child = stripBody});

    // Lines.
    auto* linesBody = new QWidget;
    auto* linesColumn = columnOf(linesBody, 8);
    // In a draft nothing is on its way yet, so the remaining quantities aren't marked as awaited.
    const bool draft = order.status == u"DRAFT";
    const ThemeInk attention = statusInk(TabroStatus::attention);
    // A package code ("pack") in its words; a supplier's own text stays as written.
    if (wide) {
        auto* table = new TabroTable({.fitRows = true});
        table->setObjectName(u"orderLines"_s);
        // Fills the whole table from copies of the lines. It reads the theme's colour at each run,
        // because it serves both the binding to the language and the one to the theme below.
        const auto setLines = [table, lines = order.lines, draft](const Strings& s) {
            const MenuTexts& t = s.menu();
            const QColor attention = TabroTheme::of(table).attention.foreground;
            std::vector<TabroTableRow> rows;
            for (const PurchaseOrderLine& line : lines) {
                TabroTableRow row;
                row.key = u"poLine-"_s + line.id;
                row.cells = {line.name, s.stock().unit(line.purchaseUnit), decimalText(line.qty),
                             decimalText(line.receivedQty), decimalText(line.remainingQty), money(line.unitPrice, t)};
                row.styles.resize(6);
                row.styles[0].weight = 600;
                // Column 4 is the awaited quantity. It stands out only where something is still to
                // come, so a fully received line looks plain.
                if (!draft && positive(line.remainingQty)) {
                    row.styles[4].weight = 600;
                    row.styles[4].color = attention;
                }
                rows.push_back(std::move(row));
            }
            table->setParams({.columns = {{.caption = t.item(), .share = 2},
                                          {.caption = t.packageColumn(), .share = 1.2},
                                          {.caption = t.ordered(), .share = 1, .numeric = true},
                                          {.caption = t.receivedColumn(), .share = 1, .numeric = true},
                                          {.caption = t.awaited(), .share = 0.9, .numeric = true},
                                          {.caption = t.priceColumn(), .share = 1.1, .numeric = true}},
                              .rows = std::move(rows),
                              .fitRows = true});
        };
        bound.bind(table, setLines);
        // The row colours are set as values and don't follow the theme by themselves, so the lines
        // are set again when it changes.
        restyleOnTheme(table, [table, setLines](const TabroTheme&) { setLines(Strings::of(table)); });
        linesColumn->addWidget(table);
    } else {
        auto* list = new TabroRowList;
        list->setObjectName(u"orderLines"_s);
        // The narrow form of the same lines: the awaited quantity becomes a badge, and the rest
        // goes into one line under the name.
        bound.bind(list, [list, lines = order.lines, draft](const Strings& s) {
            const MenuTexts& t = s.menu();
            std::vector<TabroRowValues> rows;
            for (const PurchaseOrderLine& line : lines) {
                TabroRowValues row{.key = u"poLine-"_s + line.id,
                                   .title = line.name,
                                   .subtitle = t.lineFacts(s.stock().unit(line.purchaseUnit), decimalText(line.qty),
                                                           decimalText(line.receivedQty))};
                if (!draft && positive(line.remainingQty)) {
                    row.badge = t.waiting(decimalText(line.remainingQty));
                    row.badgeTone = TabroStatus::attention;
                }
                rows.push_back(std::move(row));
            }
            list->setRows(std::move(rows));
        });
        linesColumn->addWidget(list);
    }
    linesColumn->addWidget(new TabroDivider);
    auto* totalLine = new QHBoxLayout;
    totalLine->addWidget(bound.text(themedLabel({}, 14, 700, textInk), &MenuTexts::orderTotal), 1);
    totalLine->addWidget(bound.text(themedLabel({}, 14, 700, textInk, u"orderTotal"_s),
                                    [total = order.total](const Strings& s) { return money(total, s.menu()); }));
    linesColumn->addLayout(totalLine);
    // The warnings come from the server as codes or texts and are worded by orderWarning, each on
    // a line of its own.
    for (const QString& warning : order.warnings) {
        QLabel* w = themedLabel({}, 12, 400, attention, u"orderWarning"_s);
        w->setWordWrap(true);
        bound.text(w, [warning](const Strings& s) { return s.menu().orderWarning(warning); });
        linesColumn->addWidget(w);
    }
    QLabel* stockNote = themedLabel({}, 12, 400, mutedInk);
    stockNote->setWordWrap(true);
    bound.text(stockNote, &MenuTexts::stockNetNote);
    linesColumn->addWidget(stockNote);
    QWidget* lines = titled(bound, u"orderLinesPanel"_s, &MenuTexts::orderLinesTitle, linesBody);

    // Receipts.
    QWidget* receipts = nullptr;
    if (_receiptsFailed) {
        auto* body = new QWidget;
        auto* bodyColumn = columnOf(body, 8);
        QLabel* failed = themedLabel({}, 13, 400, attention, u"receiptsNotLoaded"_s);
        failed->setWordWrap(true);
        bound.text(failed, &MenuTexts::receiptsNotLoaded);
        bodyColumn->addWidget(failed);
        // Loads the whole order again, not the receipts alone, so the buttons that depend on them
        // come back with the new page.
        auto* again = new TabroButton({.action = [this] { _load(); }, .kind = TabroButtonKind::secondary, .compact = true,
                                       .key = u"reloadOrder"_s});
        again->setObjectName(u"reloadOrder"_s);
        bound.text(again, &MenuTexts::reloadOrder);
        bodyColumn->addWidget(again, 0, Qt::AlignLeft);
        receipts = titled(bound, u"orderReceipts"_s, &MenuTexts::orderReceipts, body);
    } else if (!_receipts.isEmpty()) {
        auto* list = new TabroRowList;
        bound.bind(list, [this, list, made = _receipts](const Strings& s) {
            std::vector<TabroRowValues> rows;
            for (const GoodsReceipt& r : made)
                rows.push_back({.key = u"orderReceipt-"_s + r.id,
                                .title = s.menu().receiptAt(_dm(r.occurredAt)),
                                .badge = s.menu().receiptStatus(r.status),
                                .badgeTone = receiptTone(r.status),
                                .onTap = [this, r] { _openReceipt(r); }});
            list->setRows(std::move(rows));
        });
        receipts = titled(bound, u"orderReceipts"_s, &MenuTexts::orderReceipts, list);
    }

    // The message for the supplier.
    auto* messageBody = new QWidget;
    auto* messageColumn = columnOf(messageBody, 8);
    auto* boxInner = new QWidget;
    auto* box = new TabroCard({.child = boxInner, .padding = QMargins(12, 10, 12, 10)});
    auto* boxColumn = columnOf(boxInner);
    // The supplier's message is shown as it came and isn't bound to the language. Only the note
    // standing in for a missing message is, which is why the binding below is conditional.
    QLabel* text = themedLabel(_message.text.value_or(QString()), 13, 400, _message.text ? textInk : mutedInk,
                               u"orderMessage"_s);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (!_message.text)
        bound.text(text, &MenuTexts::messageLater);
    boxColumn->addWidget(text);
    messageColumn->addWidget(box);
    // One under the other: the side column is too narrow for both labels in a row.
    auto* copies = new QVBoxLayout;
    copies->setSpacing(8);
    // Both are copied only: the program opens no link.
    const auto copyButton = [this, copies, &bound](const QString& key, QString (MenuTexts::*label)() const,
                                                   const TabroIcon& icon, const QString& text,
                                                   QString (MenuTexts::*done)() const) {
        auto* copy = new TabroButton({.action =
                                          [this, text, done] {
                                              TabroClipboard::write(text);
                                              showInfo(this, (texts(this).*done)());
                                          },
                                      .glyph = icon,
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = key});
        copy->setObjectName(key);
        bound.text(copy, label);
        copies->addWidget(copy, 0, Qt::AlignLeft);
    };
    // Each button exists only if its value came with the message; there may be one, both or none.
    if (_message.text)
        copyButton(u"copyMessage"_s, &MenuTexts::copyText, TabroIcon::named(u"content_copy"), *_message.text,
                   &MenuTexts::copied);
    if (_message.whatsappUrl)
        copyButton(u"copyWhatsapp"_s, &MenuTexts::whatsappLink, TabroIcon::named(u"chat"), *_message.whatsappUrl,
                   &MenuTexts::linkCopied);
    messageColumn->addLayout(copies);
    QLabel* whatsappNote = themedLabel({}, 12, 400, mutedInk);
    whatsappNote->setWordWrap(true);
    bound.text(whatsappNote, &MenuTexts::whatsappNote);
    messageColumn->addWidget(whatsappNote);
    QWidget* message = titled(bound, u"orderMessagePanel"_s, &MenuTexts::messageTitle, messageBody);

    // History, the last event first.
    auto* eventList = new TabroRowList;
    bound.bind(eventList, [eventList, events = order.events](const Strings& s) {
        std::vector<TabroRowValues> rows;
        // Runs backwards over the events but keys each row by its place in the history: three
        // events give the keys 2, 1, 0 from the top. An event keeps its key when later ones are
        // added behind it.
        for (int i = int(events.size()) - 1; i >= 0; --i) {
            const PurchaseOrderEvent& e = events[i];
            QStringList below{_dm(e.occurredAt)};
            if (e.actorName)
                below.append(*e.actorName);
            if (e.comment)
                below.append(*e.comment);
            // Drops empty parts, such as a time that couldn't be read, so the joined line has no
            // separator with nothing beside it.
            below.removeAll(QString());
            rows.push_back({.key = u"orderEvent-"_s + QString::number(i),
                            .title = e.toStatus ? s.menu().orderStatus(*e.toStatus) : s.menu().changeEvent(),
                            .subtitle = below.join(u" · "_s)});
        }
        eventList->setRows(std::move(rows));
    });
    QWidget* history = titled(bound, u"orderHistory"_s, &MenuTexts::historyTitle, eventList);

    if (wide) {
        auto* top = new QHBoxLayout;
        top->setSpacing(16);
        top->addWidget(header, 1);
        top->addWidget(actions, 0, Qt::AlignTop);
        column->addLayout(top);
        column->addWidget(strip);
        auto* below = new QHBoxLayout;
        below->setSpacing(16);
        below->addWidget(lines, 1, Qt::AlignTop);
        auto* side = new QWidget;
        side->setFixedWidth(340);
        auto* sideColumn = columnOf(side, 16);
        // On a wide page the receipts, the message and the history share a side column of 340
        // beside the lines.
        if (receipts)
            sideColumn->addWidget(receipts);
        sideColumn->addWidget(message);
        sideColumn->addWidget(history);
        sideColumn->addStretch(1);
        below->addWidget(side, 0, Qt::AlignTop);
        column->addLayout(below);
    } else {
        column->addWidget(header);
        column->addWidget(strip);
        column->addWidget(lines);
        // On a narrow page the actions come after the lines and not beside the title.
        column->addWidget(actions);
        if (receipts)
            column->addWidget(receipts);
        column->addWidget(message);
        column->addWidget(history);
    }
    column->addStretch(1);
    // takeWidget releases the old content first, since setWidget would delete it on the spot. The
    // rebuild can start from a button inside that content, so it is left to deleteLater.
    QWidget* old = _scroll->takeWidget();
    _scroll->setWidget(content);
    if (old)
        old->deleteLater();
    _content = content;
    _stack->setCurrentWidget(_scroll);
}

void PurchaseOrderView::apply() {
    // While a step runs every step button is off; the page itself stays as it is.
    for (const auto& [button, run] : _actions)
        button->setAction(_busy ? std::function<void()>() : run);
}

// The common path of the order's steps: lock the buttons, run the call, unlock, then tell the user
// and the other pages and load the order again. The dialogs of sending, cancelling and closing
// short end here too.
void PurchaseOrderView::_act(const QString& key, std::function<QCoro::Task<void>(PurchaseApi)> action,
                             QString done) {
    // This test is what counts for steps with a dialog: _busy isn't set while a dialog is open, so
    // another step may have begun meanwhile.
    if (_busy)
        return;
    _busy = true;
    apply();
    calls().run(u"step"_s, [this, key, action, done](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto stepCall = guard(this, [c, action] { return action(PurchaseApi(*c)); });
        const bool stepped = co_await ticket.step(stepCall);
        _busy = false;
        // Unlocks before the result is tested, so a step that failed can be tried again.
        apply();
        if (!stepped)
            co_return;
        showInfo(this, done);
        _told();
        _load();
    });
}

void PurchaseOrderView::_told() {
    // An order's steps owe the supplier nothing: only a posted receipt does.
    RecordChanges::of(controller()).announce(RecordKind::supply, _id, this);
}

// Asks how the order was sent before marking it so. The sheet's result is the channel code;
// closing it without a choice ends the flow with nothing sent.
void PurchaseOrderView::_send() {
    if (_busy || !_order)
        return;
    calls().run(u"send"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const MenuTexts& t = texts(this);
        TabroRoute* route = showTabroSheet(
            this,
            [&t](TabroRoute* sheet) -> QWidget* {
                const TabroTheme& th = TabroTheme::of(nullptr);
                auto* body = new QWidget;
                auto* column = columnOf(body, 4);
                column->setContentsMargins(16, 16, 16, 16);
                column->addWidget(tabroPlainLabel(t.howSent(), 18, 700, th.neutrals.text, u"howSent"_s));
                // Guards against a sheet that is gone by the time a row is pressed.
                QPointer<TabroRoute> closing(sheet);
                for (const QString& code : kChannels) {
                    auto* row = new TabroButton({.label = t.sendChannel(code),
                                                 .action =
                                                     [closing, code] {
                                                         if (closing)
                                                             closing->pop(code);
                                                     },
                                                 .kind = TabroButtonKind::row,
                                                 .fullWidth = true,
                                                 .key = u"channel-"_s + code});
                    row->setObjectName(u"channel-"_s + code);
                    column->addWidget(row);
                }
                return body;
            },
            420);
        if (!route)
            co_return;
        route->setObjectName(u"sendChannels"_s);
        auto chosenCall = TabroRoute::result(route);
        const std::optional<QVariant> chosen = co_await ticket.step(chosenCall);
        // Tested again after the wait. The id is read from _order only now, so it is that of the
        // order as last loaded.
        if (!chosen || !_order)
            co_return;
        const QString id = _order->id;
        const QString channel = chosen->toString();
        _act(u"sendOrder"_s, [id, channel](PurchaseApi api) { return api.sendPurchaseOrder(id, channel); },
             texts(this).markedSent());
    });
}

// Asks for a reason first; without one the order stays as it is. The reason goes to the server
// along with the id.
void PurchaseOrderView::_cancel() {
    if (_busy || !_order)
        return;
    calls().run(u"cancel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, {.title = texts(this).cancelOrder()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason || !_order)
            co_return;
        const QString id = _order->id;
        const QString why = *reason;
        _act(u"cancelOrder"_s, [id, why](PurchaseApi api) { return api.cancelPurchaseOrder(id, why); },
             texts(this).orderCancelled());
    });
}

// Ends a partly received order without the rest of its goods. It works like _cancel, with a note
// in the dialog on what this means.
void PurchaseOrderView::_closeShort() {
    if (_busy || !_order)
        return;
    calls().run(u"closeShort"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const MenuTexts& t = texts(this);
        auto reasonCall = askReason(this, {.title = t.closeShort(), .note = t.closeShortNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason || !_order)
            co_return;
        const QString id = _order->id;
        const QString why = *reason;
        _act(u"closeShort"_s, [id, why](PurchaseApi api) { return api.closePurchaseOrderShort(id, why); },
             texts(this).closedShort());
    });
}

// Leads to the order's receipt: an open one is continued, otherwise a new one is made and opened.
void PurchaseOrderView::_receive() {
    if (_busy || !_order)
        return;
    // The first open receipt ends the method before _busy is set, as opening it changes nothing on
    // the server.
    for (const GoodsReceipt& r : _receipts)
        if (r.open()) {
            _openReceipt(r);
            return;
        }
    // A second press while the receipt is made sends nothing more.
    _busy = true;
    apply();
    calls().run(u"receive"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const PurchaseOrder order = *_order;
        // The id of the new document is drawn once per press, outside the guarded function, so
        // each run of that function would send the same id.
        const QString document = uuidV7();
        auto receiveCall = guard(this, [c, order, document] { return PurchaseApi(*c).receiveOrder(order, document); });
        const std::optional<GoodsReceipt> made = co_await ticket.step(receiveCall);
        _busy = false;
        apply();
        if (!made)
            co_return;
        // Announced before opening, so that lists elsewhere learn of the new receipt while its
        // page is in front.
        _told();
        _openReceipt(*made);
    });
}

// Chooses where a receipt opens: in the stock section, if that can take it, or as a page of its
// own over this one.
void PurchaseOrderView::_openReceipt(GoodsReceipt receipt) {
    if (!_order)
        return;
    const PageScope* scope = PageScope::maybeOf(this);
    // The stock section needs a host page that can switch sections, the right to see stock, and a
    // receipt that is still open. A finished receipt is shown as a page straight away, with no
    // request for warehouses.
    const bool handOver = scope && scope->data().open && StockApi::canSeeStock(controller()) && receipt.open();
    if (!handOver) {
        _pushReceipt(receipt.id);
        return;
    }
    calls().run(u"openReceipt"_s, [this, receipt](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto warehousesCall = guard(this, [c] { return StockApi(*c).branchWarehouses(); });
        const std::optional<QList<Warehouse>> warehouses = co_await ticket.step(warehousesCall);
        const QString warehouseId = _order->warehouseId;
        // True only if the order's warehouse is among those of the branch. A failed request leaves
        // it false, so the receipt still opens as a page.
        bool ours = false;
        if (warehouses)
            for (const Warehouse& w : *warehouses)
                ours = ours || w.id == warehouseId;
        // Looked up again, because the page may have been moved or changed while the warehouses
        // were awaited.
        const PageScope* scope = PageScope::maybeOf(this);
        if (!ours || !scope || !scope->data().open) {
            _pushReceipt(receipt.id);
            co_return;
        }
        // The request is placed before the section is switched, so it is already there when the
        // stock section opens.
        controller().receiptRequest = BusinessController::ReceiptRequest{_order->id, receipt.id, warehouseId};
        scope->data().open(u"stock"_s);
    });
}

// Opens the receipt on top of this page and loads the order again when that page's task is done,
// as the quantities, the status and the offered steps may have moved.
void PurchaseOrderView::_pushReceipt(const QString& receiptId) {
    if (!_order)
        return;
    // The three header facts are copied now, so the receipt page doesn't depend on this page's
    // order, which a reload may replace.
    const GoodsReceiptScreen::Order order{.number = _order->number,
                                          .supplierName = _order->supplierName,
                                          .warehouseName = _order->warehouseName};
    calls().run(u"receiptPage"_s, [this, receiptId, order](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto pageCall = openFullPage(this, u"goodsReceipt"_s, [c, receiptId, order](QWidget* holder) -> QWidget* {
            return new GoodsReceiptScreen(*c, {.order = order, .goodsReceiptId = receiptId}, holder);
        });
        co_await ticket.step(pageCall);
        _load();
    });
}

// ---- the section -------------------------------------------------------------------------------

PurchaseScreen::PurchaseScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    // Holds one child at a time in its layout: the three tabs, or the page of one order.
    setObjectName(u"purchaseScreen"_s);
    _layout = columnOf(this, 0);
    _show();
}

// Replaces whatever is shown, another open order included. The need list and the order list get
// this as their openOrder callback.
void PurchaseScreen::open(const QString& orderId) {
    _open = orderId;
    _show();
}

// Called by the order page's back button. The tabs left earlier were deleted, so a filter or a
// mark made there isn't kept.
void PurchaseScreen::closeOrder() {
    _open.reset();
    _show();
}

// Builds the next content first, then takes the old one away. _open alone decides which of the two
// kinds it is.
void PurchaseScreen::_show() {
    // An order takes the tabs' place; closing it brings new tabs, whose need list loads again.
    QWidget* next = nullptr;
    BusinessController* c = &controller();
    if (_open) {
        // Keyed by the order, so that another order always gets a page of its own.
        next = new QWidget;
        next->setObjectName(u"po-"_s + *_open);
        columnOf(next, 0)->addWidget(new PurchaseOrderView(*c, *_open, [this] { closeOrder(); }));
    } else {
        const QStringList labels = _labels();
        const auto openOrder = [this](const QString& id) { open(id); };
        // The position of a tab matters in two places: _labels() must give its texts in this
        // order, and the need list jumps to the orders by index 1.
        std::vector<SectionTab> tabs{
            {labels[0], new TabPage([c, openOrder]() -> QWidget* { return new NeedTab(*c, openOrder); })},
            {labels[1], new TabPage([c, openOrder]() -> QWidget* { return new OrdersTab(*c, openOrder); })},
            {labels[2], new TabPage([c]() -> QWidget* { return new SuppliersTab(*c); })}};
        auto* sections = new SectionTabs({.tabs = std::move(tabs), .key = u"purchaseTabs"_s});
        sections->setObjectName(u"purchaseTabs"_s);
        // On a change of language the tabs stay and only their labels are set again.
        boundTexts(this).bind(sections, [this, sections](const Strings&) { sections->setLabels(_labels()); });
        next = sections;
    }
    if (_shown) {
        _layout->removeWidget(_shown);
        // Hidden at once but deleted later: the change usually starts from a button or a row
        // inside the old content, whose handler is still running.
        _shown->hide();
        _shown->deleteLater();
    }
    _layout->addWidget(next);
    _shown = next;
}

// One label per tab, in the order of the tabs in _show, which reads them by index.
QStringList PurchaseScreen::_labels() const {
    const MenuTexts& t = texts(this);
    return {t.tabNeed(), t.tabSupplierOrders(), t.tabSuppliers()};
}

#include "moc_purchase_screen.cpp"
