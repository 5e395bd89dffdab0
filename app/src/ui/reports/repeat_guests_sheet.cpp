/*
 * Shows the guests of one menu position page by page and opens a guest's orders or an order's
 * receipt in the same column. What is on screen follows from _error, _orderId, _customerId, _page
 * and _loaded: the handlers change these fields and call rebuild(), which draws the column anew.
 * Pages are read by _load(), started from _more() or _filter(), and a finished read ends in
 * rebuild() too. The export in _excel() runs beside this under its own key and gathers its own
 * pages, so the list stays as it is. A change of language does not go through rebuild(): the
 * widgets carry functions that set their words again.
 */
#include "ui/reports/repeat_guests_sheet.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/reports/analytics_api.h"
#include "ui/common/error_message.h"
#include "ui/common/message_area.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/reports/loaded_report.h"
#include "ui/reports/order_receipt.h"
#include "ui/reports/report_page.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys of the two kinds of call in _calls. They differ so that an export under way does not make
// _more() refuse the next page, or the other way round. gathering() in the header spells "excel"
// out itself, so the two texts must change together.
const QString kMore = u"more"_s;
const QString kExcel = u"excel"_s;

// The filter value as a segment code: no value is "all", true "yes", false "no". listView() turns
// the code back in onChanged, so both places and the segment values must agree.
QString choiceCode(std::optional<bool> repeated) {
    if (!repeated)
        return u"all"_s;
    return *repeated ? u"yes"_s : u"no"_s;
}

// The word is chosen by the number as well, so 1 and 5 can take different forms.
QString ordersCount(const RepeatGuest& guest, const ReportsTexts& t) {
    const qint64 n = guest.orders.size();
    return QString::number(n) + u' ' + t.ordersWord(n);
}

} // namespace

QCoro::Task<void> showRepeatGuests(QWidget* context, BusinessController& c, ReportFilter filter, QString name,
                                   QString variantId) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroSheet(
        context,
        [&c, filter, name, variantId](TabroRoute*) {
            // The filter and the texts are captured by value, but the controller goes in by
            // reference and the sheet keeps that reference: it must outlive the sheet.
            return new RepeatGuestsSheet(c, filter, name, variantId);
        },
        560);
    auto endedCall = routeEnded(route);
    co_await page.step(endedCall);
}

// A badge without a label shows its letter, and the object name is made from the letter in both
// cases. An XYZ letter falls through to the neutral tone, as "B" does.
StatusBadge* AbcBadge::build(QWidget* parent) const {
    const TabroStatus tone = letter == u"A"   ? TabroStatus::success
                             : letter == u"C" ? TabroStatus::attention
                                              : TabroStatus::neutral;
    auto* badge = new StatusBadge(tone, label.isEmpty() ? letter : label, {}, parent);
    badge->setObjectName(u"abc-"_s + letter);
    return badge;
}

RepeatGuestsSheet::RepeatGuestsSheet(BusinessController& controller, ReportFilter filter, QString name,
                                     QString variantId, QWidget* parent)
    : TabroControl(parent), _c(controller), _filterValue(std::move(filter)), _name(std::move(name)),
      _variantId(std::move(variantId)) {
    setObjectName(u"repeatGuests"_s);
    // The scroll area comes first because rebuild() draws into it, and the load started by _more()
    // ends in rebuild() too. The rebuild() below draws the sheet at once, with the spinner while
    // there is no page yet.
    _scroll = sheetScroll(this, u"repeatGuestsScroll"_s);
    _more();
    rebuild();
}

QString RepeatGuestsSheet::_who(const RepeatGuest& guest) {
    return guest.name.isEmpty() ? guest.phone : guest.name;
}

// A guest counts as returned only with both the flag and a number of days; if either is missing
// the text is noRepeat(). With the flag set, 0 days gives repeatSameDay() and 3 days gives
// repeatAfter(3).
QString RepeatGuestsSheet::_when(const RepeatGuest& guest, const ReportsTexts& t) {
    if (!guest.repeated || !guest.daysToRepeat)
        return t.noRepeat();
    const qint64 n = *guest.daysToRepeat;
    return n == 0 ? t.repeatSameDay() : t.repeatAfter(clampedInt(n));
}

QString RepeatGuestsSheet::summary(const RepeatGuestsPage& page, const ReportsTexts& t) {
    const qint64 guests = page.guests;
    // The number of guests goes in twice: grouped for showing, and as a plain number for the text
    // to work with.
    QStringList parts{t.repeatedOfGuests(grouped(page.repeatedCount), grouped(guests), guests)};
    // The two further sentences are optional: the date until which first orders count appears only
    // when the page carries one, and the remark on hidden phones only when the page does not have
    // them in full. One to three parts are then joined with ". ".
    if (!page.repeatLastFirstDay.isEmpty())
        parts << t.firstOrderUntil(dmy(QVariant(page.repeatLastFirstDay)), clampedInt(page.repeatDays));
    if (!page.fullPhones)
        parts << t.phonesHidden();
    return parts.join(u". "_s);
}

void RepeatGuestsSheet::_more() {
    // One page at a time: a second tap while one is on its way would ask for the same offset.
    if (_calls.busy(kMore) || _error)
        return;
    _load();
}

// The old page and guests are dropped before _load(), which takes its offset from the size of
// _loaded: with 100 guests left in the list, the new choice would start at its 101st guest. The
// open guest and order are closed as well, since they belonged to the old list. Without a page,
// rebuild() shows the spinner until the answer comes.
void RepeatGuestsSheet::_filter(std::optional<bool> repeated) {
    _repeated = repeated;
    _page.reset();
    _loaded.clear();
    _customerId.reset();
    _orderId.reset();
    // A page of the earlier choice still on its way is overtaken by this newer call of the key.
    if (!_error)
        _load();
    rebuild();
}

void RepeatGuestsSheet::_load() {
    // The query is fixed here, before the call starts. The offset is the number of guests already
    // held: 0 for the first page, 50 once 50 guests have been read.
    const RepeatGuestsQuery query{.filter = _filterValue,
                                  .variantId = _variantId,
                                  .offset = int(_loaded.size()),
                                  .repeated = _repeated};
    _calls.run(kMore, [this, query](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<RepeatGuestsPage> answer;
        std::optional<QString> failure;
        try {
            auto pageCall = AnalyticsApi::repeatGuests(_c, query);
            answer = co_await ticket.step(pageCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failure of the request. It is passed on, so neither the
            // fields nor the screen are touched for a call that no longer counts.
            throw;
        } catch (...) {
            failure = errorMessage(std::current_exception(), Strings::of(this));
        }
        if (answer) {
            // The page replaces the former one while its guests are added to the end of _loaded,
            // so the summary and the count come from the latest answer and the rows from all of
            // them.
            _page = std::move(answer);
            _loaded.append(_page->items);
            // The page's guests are kept once, in the list of all.
            _page->items.clear();
        } else {
            // From here on _more() and _filter() start no load, and rebuild() shows the notice in
            // place of the list.
            _error = failure;
        }
        rebuild();
    });
}

// The order is cleared with every change of guest because rebuild() looks at _orderId first: an
// order left set would cover the guest's view. Without an id the sheet returns to the list.
void RepeatGuestsSheet::showGuest(std::optional<QString> customerId) {
    _customerId = std::move(customerId);
    _orderId.reset();
    rebuild();
}

// _customerId is left alone, so going back from a receipt (no id) leads to the orders of the guest
// it was opened from.
void RepeatGuestsSheet::showOrder(std::optional<QString> orderId) {
    _orderId = std::move(orderId);
    rebuild();
}

void RepeatGuestsSheet::restyle() {
    _styles.restyle(theme());
}

void RepeatGuestsSheet::rebuild() {
    // The styles start empty on each rebuild, so that they hold the labels of the new column and
    // not those of the column it replaces.
    _styles = TabroLabelStyles();
    QVBoxLayout* column = freshSheetColumn(_scroll);
    QWidget* content = _scroll->widget();
    const ReportsTexts& t = Strings::of(this).reports();
    // Each part takes the words of a new language itself: an open receipt is not read again.
    const auto words = [this](QWidget* part, std::function<void(const ReportsTexts&)> set) {
        set(Strings::of(this).reports());
        retextOnLanguage(part, [this, set] { set(Strings::of(this).reports()); });
    };
    QLabel* title = _styles.make(content, 18, 700, TabroLabelStyles::Tone::text, u"repeatGuestsTitle"_s);
    words(title, [this, title](const ReportsTexts& t) { title->setText(t.repeatTitle(_name)); });
    column->addWidget(title);
    column->addSpacing(4);
    if (_page) {
        QLabel* total = _styles.make(content, 13, 400, TabroLabelStyles::Tone::muted, u"repeatGuestsTotal"_s);
        // The page is copied into the function, so the line can be worded again even after
        // _filter() has reset _page. The copy is small, as _load() has emptied the page's items.
        words(total, [total, page = *_page](const ReportsTexts& t) { total->setText(summary(page, t)); });
        column->addWidget(total);
    }
    column->addSpacing(12);
    // The guest is looked up by id on every rebuild, since _loaded may have grown or been cleared
    // in between. With no id chosen, or an id that is not in the list, the search gives cend() and
    // the list is shown.
    const auto guest = std::find_if(_loaded.cbegin(), _loaded.cend(), [this](const RepeatGuest& g) {
        return _customerId && g.customerId == *_customerId;
    });
    // The order of the branches is the order of precedence: failure, receipt, guest, list. With
    // both a guest and an order set, the receipt wins; clearing the order then uncovers the guest.
    if (_error) {
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = t.guestsFailed(),
                                        .text = *_error,
                                        .key = u"repeatGuestsFailed"_s});
        words(notice, [this, notice](const ReportsTexts& t) { notice->setTexts(t.guestsFailed(), _error); });
        column->addWidget(notice);
    } else if (_orderId) {
        QWidget* back =
            sheetBackButton(&ReportsTexts::guestOrders, u"repeatOrderBack"_s, [this] { showOrder(std::nullopt); });
        column->addWidget(back, 0, Qt::AlignLeft);
        column->addSpacing(8);
        auto* receipt = new OrderReceipt(_c, *_orderId);
        receipt->setObjectName(u"orderReceipt"_s);
        column->addWidget(receipt);
    } else if (guest != _loaded.cend()) {
        column->addWidget(guestView(*guest));
    } else {
        column->addWidget(listView());
    }
    column->addStretch(1);
    // The labels made above get the colours of the current theme here; later changes of theme call
    // restyle() by themselves.
    restyle();
}

// The bar with the choice is built in every state, so the choice can be changed while a page is
// still being read. Below it stands one of three things: the spinner, the line saying there are no
// such guests, or the card with the rows.
QWidget* RepeatGuestsSheet::listView() {
    const ReportsTexts& t = Strings::of(this).reports();
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget;
    auto* flow = new QHBoxLayout(bar);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(10);
    auto* choice = new TabroSegmented(
        {.segments = {{.value = u"all"_s, .label = t.repeatAll(), .key = u"repeatShow-all"_s},
                      {.value = u"yes"_s, .label = t.orderedAgain(), .key = u"repeatShow-yes"_s},
                      {.value = u"no"_s, .label = t.notOrderedAgain(), .key = u"repeatShow-no"_s}},
         .selected = choiceCode(_repeated),
         .onChanged =
             [this](const QVariant& v) {
                 const QString code = v.toString();
                 // "all" must become an empty value and not false, which would ask for the guests
                 // who did not order again.
                 _filter(code == u"all" ? std::nullopt : std::optional<bool>(code == u"yes"));
             },
         .height = std::nullopt});
    choice->setObjectName(u"repeatShow"_s);
    retextOnLanguage(choice, [this, choice] {
        const ReportsTexts& now = Strings::of(this).reports();
        // The present parameters are taken over and only the labels replaced, which keeps the
        // selection and the handler. The labels must stand in the same order as the segments
        // above, because they are matched by position.
        TabroSegmented::Params params = choice->params();
        const QStringList labels{now.repeatAll(), now.orderedAgain(), now.notOrderedAgain()};
        for (size_t i = 0; i < params.segments.size() && i < size_t(labels.size()); ++i)
            params.segments[i].label = labels[qsizetype(i)];
        choice->setParams(std::move(params));
    });
    flow->addWidget(choice);
    // The export is offered once there is at least one guest, so not during the first read nor for
    // an empty choice.
    if (!_loaded.isEmpty()) {
        auto* excel = new ReportBarButton({.label = t.downloadExcel(),
                                           .glyph = TabroIcon::named(u"download"),
                                           .onTap = [this] { _excel(); },
                                           .key = u"repeatExcel"_s});
        retextOnLanguage(excel, [this, excel] { excel->setLabel(Strings::of(this).reports().downloadExcel()); });
        flow->addWidget(excel);
    }
    flow->addStretch(1);
    column->addWidget(bar);
    column->addSpacing(12);
    // No page means that no answer has come yet; a page with an empty _loaded, handled next, means
    // that the answer had no guests.
    if (!_page) {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(24, 24, 24, 24);
        auto* spinner = new TabroSpinner(28, box);
        spinner->setObjectName(u"repeatGuestsLoading"_s);
        layout->addWidget(spinner, 0, Qt::AlignCenter);
        column->addWidget(box);
        return view;
    }
    if (_loaded.isEmpty()) {
        QLabel* none = tabroPlainLabel(t.noSuchGuests(), 14, 400, theme().neutrals.muted, u"repeatGuestsNone"_s);
        retextOnLanguage(none, [this, none] { none->setText(Strings::of(this).reports().noSuchGuests()); });
        column->addWidget(none);
        return view;
    }
    // The count covers the whole choice, not the rows read. With 50 guests held and a count of 120
    // the row for more appears; at 120 of 120 it is gone.
    const qint64 count = _page->count;
    const bool more = _loaded.size() < count;
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < _loaded.size(); ++i) {
        const RepeatGuest& g = _loaded[i];
        // A reference here, but the tap handler captures it by value and so owns a copy of the id
        // that outlasts any change to _loaded.
        const QString& id = g.customerId;
        // The guest is copied into the function for later changes of language. The phone is listed
        // only when there is a name: without one, _who() has already made the phone the title.
        const auto subtitle = [g](const ReportsTexts& t) -> QString {
            QStringList sub;
            if (!g.name.isEmpty())
                sub << g.phone;
            sub << t.firstOrder(dmy(QVariant(g.firstDate))) << _when(g, t);
            return sub.join(u" \u00B7 "_s);
        };
        auto* row = new TabroListRow({.title = _who(g),
                                      .subtitle = subtitle(t),
                                      .value = ordersCount(g, t),
                                      .onTap = [this, id] { showGuest(id); },
                                      .last = !more && i == _loaded.size() - 1});
        row->setObjectName(u"repeatGuest-"_s + id);
        retextOnLanguage(row, [this, row, g, subtitle] {
            const ReportsTexts& now = Strings::of(this).reports();
            row->setTexts(_who(g), subtitle(now), ordersCount(g, now));
        });
        rows->addWidget(row);
    }
    if (more) {
        auto* row = new TabroListRow({.title = t.showMore(),
                                      .subtitle = t.shownOf(QString::number(_loaded.size()), grouped(count)),
                                      .onTap = [this] { _more(); },
                                      .last = true});
        row->setObjectName(u"repeatGuestsMore"_s);
        // The numbers are captured as they were when the row was made; the next page brings a
        // rebuild and with it a new row.
        retextOnLanguage(row, [this, row, shown = _loaded.size(), count] {
            const ReportsTexts& now = Strings::of(this).reports();
            row->setTexts(now.showMore(), now.shownOf(QString::number(shown), grouped(count)));
        });
        rows->addWidget(row);
    }
    column->addWidget(new TabroCard({.child = body, .padding = QMargins()}));
    return view;
}

// The guest is an element of _loaded and is valid only while the view is being built. Whatever is
// needed later, on a tap or a change of language, is captured by value.
QWidget* RepeatGuestsSheet::guestView(const RepeatGuest& guest) {
    const ReportsTexts& t = Strings::of(this).reports();
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* back = sheetBackButton(&ReportsTexts::allGuests, u"repeatGuestBack"_s, [this] { showGuest(std::nullopt); });
    column->addWidget(back, 0, Qt::AlignLeft);
    column->addSpacing(4);
    QLabel* who = _styles.make(view, 16, 700, TabroLabelStyles::Tone::text, u"repeatGuestName"_s);
    who->setText(_who(guest));
    column->addWidget(who);
    column->addSpacing(2);
    QLabel* line = _styles.make(view, 13, 400, TabroLabelStyles::Tone::muted, u"repeatGuestLine"_s);
    const auto lineText = [guest](const ReportsTexts& t) -> QString {
        return guest.phone + u" \u00B7 "_s + t.firstOrder(dmy(QVariant(guest.firstDate))) + u" \u00B7 "_s +
               _when(guest, t);
    };
    line->setText(lineText(t));
    retextOnLanguage(line, [this, line, lineText] { line->setText(lineText(Strings::of(this).reports())); });
    column->addWidget(line);
    column->addSpacing(12);
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const QList<RepeatGuestOrder>& orders = guest.orders;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const RepeatGuestOrder& o = orders[i];
        const QString& id = o.id;
        const std::optional<QString>& quantity = o.quantity;
        // An order without a number gets an empty one, and an order without a quantity is shown
        // with 0 pieces.
        const QString number = o.orderNo.value_or(QString());
        // The restaurant and the date need no translation, so this text is made once and used
        // again when the language changes.
        const QString subtitle = o.restaurantName + u" \u00B7 "_s + dmy(QVariant(o.businessDate));
        const QString pieces = quantity ? decimalText(*quantity) : u"0"_s;
        auto* row = new TabroListRow({.title = t.orderNo(number),
                                      .subtitle = subtitle,
                                      .value = t.pieces(pieces),
                                      .onTap = [this, id] { showOrder(id); },
                                      .last = i == orders.size() - 1});
        row->setObjectName(u"repeatOrder-"_s + id);
        retextOnLanguage(row, [this, row, number, subtitle, pieces] {
            const ReportsTexts& now = Strings::of(this).reports();
            row->setTexts(now.orderNo(number), subtitle, now.pieces(pieces));
        });
        rows->addWidget(row);
    }
    column->addWidget(new TabroCard({.child = body, .padding = QMargins()}));
    return view;
}

// A second tap during an export does nothing. The export counts as busy until the file has been
// handed over, because the saving is awaited inside the same call.
void RepeatGuestsSheet::_excel() {
    if (_calls.busy(kExcel))
        return;
    // The choice is taken at the time of the tap, so changing it during the export does not mix
    // two sets of guests in one file. The offset is filled in for each page in the loop.
    const RepeatGuestsQuery first{
        .filter = _filterValue, .variantId = _variantId, .repeated = _repeated, .limit = 500};
    _calls.run(kExcel, [this, first](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QList<RepeatGuest> gathered;
        try {
            while (true) {
                RepeatGuestsQuery query = first;
                // The offset is what has been gathered so far. For a count of 1200 and full pages
                // the offsets are 0, 500 and 1000, and the loop ends when 1200 guests are held.
                query.offset = int(gathered.size());
                auto pageCall = AnalyticsApi::repeatGuests(_c, query);
                const RepeatGuestsPage page = co_await ticket.step(pageCall);
                gathered.append(page.items);
                // The check for an empty page ends the loop even if the count is never reached,
                // for instance when the set shrinks between two reads; otherwise the same offset
                // would be asked for endlessly.
                if (page.items.isEmpty() || gathered.size() >= page.count)
                    break;
            }
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // Unlike in _load(), the failure is only reported and not kept in _error, so the list
            // stays usable. The guests gathered up to then are dropped and no partial file is
            // saved.
            showError(this, std::current_exception());
            co_return;
        }
        // The texts are looked up after the reading, so the file is worded in the language set at
        // that moment.
        const ReportsTexts& t = Strings::of(this).reports();
        QList<QVariantList> rows;
        for (const RepeatGuest& g : gathered) {
            const std::optional<QString> days =
                g.daysToRepeat ? std::optional(QString::number(*g.daysToRepeat)) : std::nullopt;
            // Seven cells in the order of t.repeatColumns(); a change here needs the same change
            // there. Without a number of days the cell is left empty, which keeps it apart from 0,
            // a return on the same day.
            rows.append({_name, g.name, g.phone, dmy(QVariant(g.firstDate)), g.repeated ? t.yes() : t.no(),
                         days ? excelNumber(days) : QVariant(),
                         excelNumber(std::optional(QString::number(g.orders.size())))});
        }
        auto saveCall = exportExcel(this, _c, t.colRepeated(), t.repeatColumns(), rows);
        co_await ticket.step(saveCall);
    });
}

#include "moc_repeat_guests_sheet.cpp"
