/*
 * Shows the prices of one size, what the guest pays for it now in the current branch, and a form
 * that adds a price. The constructor draws the block at once, and loads of cities, aggregators and
 * the branch's menus fill it in as they end; the menus wait for the aggregators. rebuild draws the
 * whole block, while _refreshPays and _refreshForm replace only the inside of their holders. What
 * is typed or chosen in the form lives in fields, so a redraw keeps it. The rows are the host's:
 * after a price is added or ended, onReload asks it for new ones.
 */
#include "ui/menu/size_prices.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/menu/menu_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/menu/menu_card_parts.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/stop_dialog.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/screen_parts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace dish_block;

namespace {

// The one channel that is split further, by aggregator. It also begins the keys of the single
// aggregators in _paysNow.
const QString kAggregator = QStringLiteral("AGGREGATOR");
const QString kPaysNowCall = QStringLiteral("paysNow");

// Label and value side by side: the label column as wide as its widest text but at most 55 %
// of the width, the value column the rest.
class PaysTable : public WidthLaidOut {
public:
    using WidthLaidOut::WidthLaidOut;
    // The table becomes the parent of both labels and deletes them with itself, so _rows can hold
    // plain pointers.
    void add(QLabel* label, QLabel* value) {
        label->setParent(this);
        value->setParent(this);
        _rows.emplace_back(label, value);
    }

protected:
    // Returns the height for a width and, with apply, also places the labels; both use the same
    // sums, so the height asked for fits the rows laid out. At a width of 400, a widest label of
    // 150 leaves the values 238 from x = 162; a widest label of 300 is held to 220 and leaves 168.
    int place(int width, bool apply) const override {
        constexpr int gap = 12;
        constexpr int spacing = 6;
        int widest = 0;
        // The two pixels over the measured text are spare room, so that a label as wide as its own
        // text does not wrap.
        for (const auto& [label, value] : _rows)
            widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2);
        const int labelWidth = std::min(widest, int(width * 0.55));
        // In a width too small for the gap the difference falls below zero, so it is held at 0.
        const int valueWidth = std::max(0, width - labelWidth - gap);
        int y = 0;
        for (const auto& [label, value] : _rows) {
            // Either text may wrap, so the taller of the two sets the height of the row.
            const int h = std::max(label->heightForWidth(labelWidth), value->heightForWidth(valueWidth));
            if (apply) {
                label->setGeometry(0, y, labelWidth, h);
                value->setGeometry(labelWidth + gap, y, valueWidth, h);
            }
            y += h + spacing;
        }
        // The last row has no spacing after it: two rows of 20 give 26 + 26 - 6 = 46.
        return _rows.empty() ? 0 : y - spacing;
    }

private:
    std::vector<std::pair<QLabel*, QLabel*>> _rows;
};

QWidget* labelled(BoundTexts& texts, QWidget* field, TextOf help) {
    auto* box = column(nullptr, 4);
    box->layout()->addWidget(field);
    box->layout()->addWidget(label(texts, box, std::move(help), 12, QFont::Normal, mutedInk));
    return box;
}

using PaysNow = std::optional<QHash<QString, std::optional<SizeAvailability>>>;

// What the guest pays for the size on every channel and aggregator: the branch's menus all
// asked at once, every one awaited, also after a failure, so none outlives the wait; none when
// one failed.
QCoro::Task<PaysNow> paysNowOf(BusinessController* c, QString sizeId, QList<NetworkAggregator> aggregators) {
    // The order matters: menus[i] below is the answer for pairs[i]. The channels come first
    // without an aggregator; for aggregators A and B the pairs (AGGREGATOR, A) and (AGGREGATOR, B)
    // follow.
    QList<std::pair<QString, std::optional<QString>>> pairs;
    for (const QString& channel : stopChannels())
        pairs.append({channel, std::nullopt});
    for (const NetworkAggregator& a : aggregators)
        pairs.append({kAggregator, a.code});
    // A QCoro task starts running when it is made, so the requests are all under way before the
    // first one is awaited below.
    std::vector<QCoro::Task<BranchMenu>> menus;
    for (const auto& [channel, aggregator] : pairs)
        menus.push_back(MenuApi(*c).branchMenu(channel, aggregator));
    PaysNow result;
    // An empty map and not none, because none is how a failure is told to the caller.
    result.emplace();
    for (size_t i = 0; i < menus.size(); ++i) {
        try {
            const BranchMenu answer = co_await std::move(menus[i]);
            // Stays empty when the menu does not list the size. The pair still gets its entry, so
            // a size that is not sold there differs from an answer that never came.
            std::optional<SizeAvailability> found;
            for (const BranchMenuSize& size : answer.sizes)
                if (size.sale.id == sizeId) {
                    found = size.sale;
                    break;
                }
            const auto& [channel, aggregator] = pairs[qsizetype(i)];
            // After a failure the later answers are awaited but not kept. The key is the channel's
            // code alone, or AGGREGATOR:code for a single aggregator; _guestPays builds the same
            // keys to read the entries.
            if (result)
                result->insert(aggregator ? channel + u':' + *aggregator : channel, found);
        } catch (...) {
            // One failed menu drops the whole result: in a partial table a missing answer would
            // read as a missing price.
            result.reset();
        }
    }
    co_return result;
}

QWidget* leftAligned(QWidget* widget) {
    // The stretch takes the spare width, so the widget is not pulled across the whole line.
    auto* line = row(nullptr, 8);
    line->layout()->addWidget(widget);
    static_cast<QHBoxLayout*>(line->layout())->addStretch(1);
    return line;
}

} // namespace

SizePrices::SizePrices(BusinessController& controller, Params params, QWidget* parent)
    : DishBlock(controller, QStringLiteral("sizePrices-") + params.size.id, parent),
      _params(std::move(params)) {
    // Tomorrow's 00:00 from the branch's calendar: a day is not always 86 400 seconds long.
    const QDate tomorrow = _clock().now().date().addDays(1);
    _from = _clock().at(tomorrow.year(), tomorrow.month(), tomorrow.day());
    // The form starts with the branch's city, or with the branch itself when it has no city.
    // Without a branch the scope keeps its default.
    const std::optional<Branch>& branch = controller.currentBranch();
    if (branch && branch->cityId && !branch->cityId->isEmpty())
        _scopeChoice = {.type = QStringLiteral("CITY"), .id = branch->cityId};
    else if (branch)
        _scopeChoice = {.type = QStringLiteral("RESTAURANT"), .id = branch->id};
    // Drawn before the loads start, so there is something to see while they run and the holder
    // that _refreshPays fills already exists.
    showContent(build());
    spawn(_loadCities(), QStringLiteral("price cities"));
    // Row titles and the form's aggregator choice need the list with or without a branch.
    _aggregatorsLoaded = _aggregatorsLoad();
    // This flow and the next both wait for the shared task set just above, so it has to be there
    // before they start.
    spawn(_showAggregators(), QStringLiteral("price aggregators"));
    spawn(_loadNow(), QStringLiteral("guest pays now"));
}

QString SizePrices::_id() const {
    return _params.size.id;
}

const BranchClock& SizePrices::_clock() const {
    // Made at first use from the branch of that moment and then kept, so the moments in the rows
    // and in the form are read by one clock. Without a branch it gets no time zone.
    if (!_clockMade) {
        const std::optional<Branch>& branch = controller().currentBranch();
        _clockMade.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_clockMade;
}

void SizePrices::setRows(const QList<DishPrice>& rows) {
    // The same rows handed over again cause neither a redraw nor new requests.
    if (rows == _params.rows)
        return;
    _params.rows = rows;
    rebuild();
    // A new price can change what the guest pays, so the menus are asked again. The amounts shown
    // stay until the new answer is there.
    spawn(_loadNow(), QStringLiteral("guest pays now"));
}

// ---- loading -----------------------------------------------------------------------------------

QCoro::Task<void> SizePrices::_loadCities() {
    return calls().runAwaited(QStringLiteral("cities"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto citiesCall = controller().cities();
            _cityList = co_await ticket.step(citiesCall);
            rebuild();
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failed load. It has to pass through, or the catch below
            // would swallow it and the flow would go on as if only the names were missing.
            throw;
        } catch (...) {
            // Names fall back to "the branch's city" or "another city".
        }
    });
}

TabroSharedTask<QList<NetworkAggregator>> SizePrices::_aggregatorsLoad() {
    // Shared by the rows' titles, the form and what the guest pays; it holds no block itself,
    // each waits for it as a step of its own flow.
    return TabroSharedTask<QList<NetworkAggregator>>::start(
        [c = &controller()]() -> QCoro::Task<QList<NetworkAggregator>> {
            // A failure ends as an empty list and not as an error, so those who wait need no
            // handling of their own: _showAggregators leaves the block as it is, and paysNowOf
            // asks for the channels alone.
            QList<NetworkAggregator> aggregators;
            try {
                auto aggregatorsCall = MenuApi(*c).networkAggregators();
                aggregators = co_await std::move(aggregatorsCall);
            } catch (...) {
                // No aggregator choice and no rows per aggregator.
            }
            co_return aggregators;
        });
}

QCoro::Task<void> SizePrices::_showAggregators() {
    return calls().runAwaited(
        QStringLiteral("aggregators"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto aggregatorsCall = _aggregatorsLoaded.wait();
            const QList<NetworkAggregator> aggregators = co_await ticket.step(aggregatorsCall);
            // The block was drawn without aggregators, so an empty answer changes nothing in it.
            if (aggregators.isEmpty())
                co_return;
            _aggregatorList = aggregators;
            rebuild();
        });
}

QCoro::Task<void> SizePrices::_loadNow() {
    // Without a branch there is no menu to ask for, and build makes no place to show the answer
    // in.
    if (!controller().currentBranch())
        return doneTask();
    // A load started later wins over this one, whichever ends first.
    return calls().runAwaited(kPaysNowCall, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The aggregators are needed first, because a menu is asked for each of them.
        auto aggregatorsCall = _aggregatorsLoaded.wait();
        const QList<NetworkAggregator> aggregators = co_await ticket.step(aggregatorsCall);
        auto paysCall = paysNowOf(&controller(), _id(), aggregators);
        const PaysNow result = co_await ticket.step(paysCall);
        // The two fields are read together: no result with the failed mark shows the failure, no
        // result without it shows the loading text. Only this part is redrawn, so the form below
        // is not touched.
        _paysNow = result;
        _paysNowFailed = !result;
        _refreshPays();
    });
}

// ---- what rows say -----------------------------------------------------------------------------

QString SizePrices::_at(const QVariant& moment) const {
    return _clock().format(moment);
}

SizePrices::RowState SizePrices::_state(const DishPrice& row) const {
    const MenuTexts& m = Strings::of(this).menu();
    const QDateTime now = BranchClock::menuNow()();
    // A missing moment becomes an invalid QDateTime. As a start it is not later than now, so the
    // row counts as begun; as an end it is caught by isValid, or a price without an end would read
    // as long over.
    const QDateTime from = row.validFrom.value_or(QDateTime());
    const QDateTime to = row.validTo.value_or(QDateTime());
    // Not begun is checked first, then over, and the rest is in force. At 10:00 a row from 12:00
    // has yet to start, one that ends at 10:00 is already over, and one that ends at 10:01 still
    // acts.
    if (from > now)
        return {.text = m.startsAt(_at(from)), .color = statusInk(TabroStatus::info)};
    if (to.isValid() && to <= now)
        return {.text = m.actedUntil(_at(to)), .color = mutedInk};
    return {.text = to.isValid() ? m.actsFromTo(_at(from), _at(to)) : m.actsSince(_at(from)),
            .color = statusInk(TabroStatus::success)};
}

QString SizePrices::_cityName(const QString& cityId) const {
    for (const City& city : _cityList)
        if (city.id == cityId)
            return city.name;
    // Empty when the list has not come yet or does not hold the city; _where and the scope choice
    // then use a general wording.
    return QString();
}

QString SizePrices::_where(const DishPrice& row) const {
    const MenuTexts& m = Strings::of(this).menu();
    const QString& scope = row.scopeType;
    if (scope == u"NETWORK")
        return m.wholeNetwork();
    if (scope == u"CITY") {
        const QString& cityId = row.cityId;
        const QString name = _cityName(cityId);
        if (!name.isEmpty())
            return name;
        // Even without a name the branch's own city can be told from the others by its id.
        const std::optional<Branch>& branch = controller().currentBranch();
        return branch && branch->cityId == cityId ? m.cityOfBranch() : m.otherCity();
    }
    // A scope that is neither the network nor a city is read as a branch. One that is not in the
    // controller's list is called just another branch.
    const QString& branchId = row.restaurantId;
    for (const Branch& b : controller().branches())
        if (b.id == branchId)
            return b.name;
    return m.otherBranch();
}

QString SizePrices::_aggregatorName(const QString& code) const {
    for (const NetworkAggregator& a : _aggregatorList)
        if (a.code == code)
            return a.title;
    // The code stands in for the title until the list is loaded, or when the list does not hold
    // it.
    return code;
}

bool SizePrices::_endable(const DishPrice& row) const {
    // Only a price of a single aggregator can be ended from here, and only by a user who may
    // manage prices.
    if (!row.aggregator || !MenuApi::canManagePrices(controller()))
        return false;
    const QDateTime now = BranchClock::menuNow()();
    // In force, with the same edges as in _state: a missing start counts as begun, an end equal to
    // now is over, and a missing end leaves the price acting.
    return !(row.validFrom.value_or(QDateTime()) > now) && (!row.validTo || *row.validTo > now);
}

// ---- actions -----------------------------------------------------------------------------------

QCoro::Task<void> SizePrices::_end(QString priceId) {
    // The price's id is part of the flow's name, so ending two prices makes two separate flows.
    return calls().runAwaited(QStringLiteral("endPrice-") + priceId,
                              [this, priceId](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto endCall = guard(this, [c = &controller(), id = _id(), priceId] {
                                      return MenuApi(*c).endPrice(id, priceId);
                                  });
                                  const bool ended = co_await ticket.step(endCall);
                                  // After a failure nothing is said or reloaded here, and the row
                                  // stays with its button.
                                  if (!ended)
                                      co_return;
                                  showInfo(this, Strings::of(this).menu().commonPriceBack());
                                  // The block does not change its rows itself: the ended price is
                                  // shown as such once the host has read the rows again. A host
                                  // may give no reload.
                                  if (_params.onReload) {
                                      auto reloadCall = _params.onReload();
                                      co_await ticket.step(reloadCall);
                                  }
                              });
}

QCoro::Task<void> SizePrices::_add() {
    // The checks from here on run before the flow starts. Each one that fails returns a finished
    // task: nothing is sent and the form keeps what was typed.
    if (_saving)
        return doneTask();
    const MenuTexts& m = Strings::of(this).menu();
    const std::optional<qint64> price = wholeTenge(_priceText);
    if (!price) {
        // Kept in a field as well as shown, because _form puts it back on the new text field when
        // the form is redrawn.
        _priceError = m.priceWholeTenge();
        if (_priceField)
            _priceField->setError(_priceError);
        return doneTask();
    }
    // The start must lie strictly after now. It is checked at the press and not only when picked,
    // since the moment may have passed while the form stood open. With "right away" chosen _from
    // is neither checked nor sent.
    if (_startLater && !(_from > BranchClock::menuNow()())) {
        showError(this, std::make_exception_ptr(UserTextException(m.pastMoment())));
        return doneTask();
    }
    const QString reason = _reasonText.trimmed();
    // A reason may be left out, but a given one needs three characters after trimming: "" and
    // blanks alone pass as no reason, "ok" is refused.
    if (!reason.isEmpty() && reason.size() < 3) {
        showError(this, std::make_exception_ptr(UserTextException(m.reasonTooShort())));
        return doneTask();
    }
    const bool toAggregator = _channelChoice == kAggregator;
    // Only the id that belongs to the scope is filled in; for the whole network both stay empty.
    // An aggregator goes along only with the aggregators' channel.
    MenuPriceOptions options{
        .cityId = _scopeChoice.type == u"CITY" ? _scopeChoice.id : std::nullopt,
        .restaurantId = _scopeChoice.type == u"RESTAURANT" ? _scopeChoice.id : std::nullopt,
        .channel = _channelChoice,
        .aggregator = toAggregator ? _aggregatorPick : std::nullopt,
        .from = _startLater ? std::optional<QDateTime>(_from) : std::nullopt,
        .reason = reason.isEmpty() ? std::nullopt : std::optional<QString>(reason),
    };
    // Set before the redraw, because _form gives its buttons no action while it is set.
    _saving = true;
    _refreshForm();
    return calls().runAwaited(QStringLiteral("addPrice"),
                              [this, price = *price, options](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  const MenuTexts& m = Strings::of(this).menu();
                                  auto addCall = guard(this, [c = &controller(), id = _id(), amount = price,
                                                              scope = _scopeChoice.type, options] {
                                      return MenuApi(*c).addPrice(id, amount, scope, options);
                                  });
                                  const std::optional<DishPrice> added = co_await ticket.step(addCall);
                                  // Cleared before the form is redrawn on either way out, or its
                                  // buttons would come back without their actions.
                                  _saving = false;
                                  // After a failure the form stays open with everything in it, so
                                  // the same price can be sent again.
                                  if (!added) {
                                      _refreshForm();
                                      co_return;
                                  }
                                  showInfo(this, m.priceSaved());
                                  // Only the amount and the reason are emptied. The scope,
                                  // channel, aggregator and start stay chosen for the next price.
                                  _formOpen = false;
                                  _priceText.clear();
                                  _reasonText.clear();
                                  _refreshForm();
                                  if (_params.onReload) {
                                      auto reloadCall = _params.onReload();
                                      co_await ticket.step(reloadCall);
                                  }
                                  // Comes last, because the reload can change the rows and with
                                  // them the place to scroll to.
                                  _scrollIntoView();
                              });
}

void SizePrices::_scrollIntoView() {
    QScrollArea* area = nullptr;
    // Stops at the nearest scroll area around the block; without one there is nothing to scroll.
    for (QWidget* p = parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea*>(p);
    if (!area || !area->widget())
        return;
    // The top is measured inside the scrolled content, and a tenth of the visible height is left
    // free above it: a top of 900 in a view of 600 scrolls to 840. The scroll bar keeps the value
    // within its own range.
    const int top = mapTo(area->widget(), QPoint(0, 0)).y();
    area->verticalScrollBar()->setValue(top - area->viewport()->height() / 10);
}

QCoro::Task<void> SizePrices::_pickDate() {
    return calls().runAwaited(
        QStringLiteral("priceDate"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Today by the branch's clock, which around midnight can be another day than the
            // computer's.
            const QDate today = _clock().now().date();
            auto pickCall = showTabroDatePicker(this, {.title = Strings::of(this).menu().fromWhen(),
                                                       .first = today,
                                                       .last = today.addYears(1),
                                                       .initial = _from.date()});
            const std::optional<QDate> day = co_await ticket.step(pickCall);
            if (!day)
                co_return;
            // The day is new, the hour and minute stay: 5 March 09:30 with the 12th picked becomes
            // 12 March 09:30. Today with an hour already past can come out of this; _add refuses
            // it.
            _from = _clock().at(day->year(), day->month(), day->day(), _from.time().hour(),
                                _from.time().minute());
            // The date and time buttons take their labels from _from when the form is drawn, so
            // they need a new form.
            _refreshForm();
        });
}

QCoro::Task<void> SizePrices::_pickTime() {
    return calls().runAwaited(
        QStringLiteral("priceTime"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto pickCall = showTabroTimePicker(
                this, {.title = Strings::of(this).menu().fromWhen(), .initial = _from.time()});
            const std::optional<QTime> time = co_await ticket.step(pickCall);
            if (!time)
                co_return;
            // The counterpart of _pickDate: here the day stays and the time is new.
            const QDate day = _from.date();
            _from = _clock().at(day.year(), day.month(), day.day(), time->hour(), time->minute());
            _refreshForm();
        });
}

// ---- what the guest pays -----------------------------------------------------------------------

std::pair<QLabel*, QLabel*> SizePrices::_paysRow(const QString& id, TextOf label,
                                                 const std::optional<SizeAvailability>& entry) {
    BoundTexts& texts = this->texts();
    // Only a single aggregator's row can be hidden; the general "aggregators" row never is.
    const bool hidden =
        id.startsWith(QStringLiteral("AGGREGATOR-")) && entry && entry->availability == u"INACTIVE";
    // A size that the menu does not list and one listed without a price read the same, as no
    // price. A hidden aggregator says that it is not shown, whatever price its entry holds.
    const std::optional<QString> price = entry ? entry->price : std::nullopt;
    const bool missing = hidden || !price;
    const auto value = [hidden, missing, price](const Strings& now) {
        return hidden ? now.menu().notShownAt() : missing ? now.menu().noPrice() : exactTenge(price);
    };
    // The parameter label hides the function of that name, hence the namespace. The labels are
    // made without a parent; PaysTable::add gives them one.
    return {dish_block::label(texts, nullptr, std::move(label), 14, QFont::Normal, mutedInk),
            dish_block::label(texts, nullptr, value, 14, QFont::DemiBold,
                              missing ? inkOf(LabelInk::attention) : ThemeInk(textInk),
                              QStringLiteral("guestPays-") + _id() + u'-' + id)};
}

QWidget* SizePrices::_guestPays() {
    BoundTexts& texts = this->texts();
    const QString id = _id();
    auto* box = column(nullptr, 6);
    box->setObjectName(QStringLiteral("guestPays-") + id);
    const std::optional<Branch>& branch = controller().currentBranch();
    // The name is copied into the binding, so a later change of language does not reach for the
    // branch.
    box->layout()->addWidget(label(
        texts, box,
        [name = branch ? branch->name : QString()](const Strings& now) {
            return now.menu().guestPaysNow(name);
        },
        13, QFont::DemiBold, textInk));
    // Asked before the loading case: after a failure _paysNow is empty too, and the block would
    // seem to be loading with no way to retry.
    if (_paysNowFailed) {
        box->layout()->addWidget(label(texts, box, &MenuTexts::guestPaysFailed, 13, QFont::Normal,
                                       inkOf(LabelInk::problem), QStringLiteral("guestPaysFailed-") + id));
        // The button can be pressed when the block is already going away; the pointer then reads
        // as null and nothing is done.
        const QPointer<SizePrices> block(this);
        box->layout()->addWidget(leftAligned(
            texts.text(new TabroButton({.action =
                                            [block] {
                                                if (!block)
                                                    return;
                                                // Cleared before the redraw, so that the loading
                                                // text takes the place of the failure. _loadNow sets
                                                // it again if the new try fails.
                                                block->_paysNowFailed = false;
                                                block->_refreshPays();
                                                spawn(block->_loadNow(), QStringLiteral("guest pays now"));
                                            },
                                        .glyph = TabroIcon::named(u"refresh"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = QStringLiteral("guestPaysRetry-") + id}),
                       &TabroStrings::retry)));
        return box;
    }
    if (!_paysNow) {
        box->layout()->addWidget(label(texts, box, &TabroStrings::loading, 13, QFont::Normal,
                                       mutedInk, QStringLiteral("guestPaysLoading-") + id));
        return box;
    }
    // The menus were all answered and none lists the size, so one sentence replaces a table of
    // empty rows. A single listed entry, even without a price, is enough for the table.
    if (std::all_of(_paysNow->cbegin(), _paysNow->cend(), [](const auto& entry) { return !entry; })) {
        box->layout()->addWidget(label(texts, box, &MenuTexts::notSoldNow, 13, QFont::Normal,
                                       inkOf(LabelInk::attention), QStringLiteral("notSoldNow-") + id));
        return box;
    }
    auto* table = new PaysTable(box);
    table->setObjectName(QStringLiteral("guestPaysTable-") + id);
    const auto add = [&](const QString& rowId, TextOf rowLabel, const QString& key) {
        // A key that is not in the map gives an empty entry, which is shown as no price.
        const auto [l, v] = _paysRow(rowId, rowLabel, _paysNow->value(key));
        table->add(l, v);
    };
    for (const QString& code : stopChannels()) {
        add(
            code, [code](const Strings& now) { return now.menu().channel(code); }, code);
        // The single aggregators follow the row of their channel, indented. For the code X the row
        // id is AGGREGATOR-X, by whose dash _paysRow knows a single aggregator, and the key into
        // the map is AGGREGATOR:X.
        if (code == kAggregator)
            for (const NetworkAggregator& a : _aggregatorList)
                add(
                    kAggregator + u'-' + a.code,
                    [title = QString(QStringLiteral("   ") + a.title)](const Strings&) { return title; },
                    kAggregator + u':' + a.code);
    }
    box->layout()->addWidget(table);
    return box;
}

void SizePrices::_refreshPays() {
    // Without a branch build leaves no holder, and there is nothing to redraw.
    if (!_paysHolder)
        return;
    replaceContent(_paysHolder, _guestPays());
}

// ---- the rows ----------------------------------------------------------------------------------

QWidget* SizePrices::_priceLine(const DishPrice& row) {
    BoundTexts& texts = this->texts();
    const QString& rowId = row.id;
    auto* box = column(nullptr, 2);
    box->setObjectName(QStringLiteral("price-") + rowId);
    // The bindings die with the block's set, so they may read the block.
    const auto what = [this, row](const Strings& now) {
        // The amount, the place and the channel are in every title; the aggregator is added only
        // for a price of a single one.
        QStringList parts{exactTenge(row.price), _where(row)};
        parts << (row.channel ? now.menu().channel(*row.channel) : now.menu().everywhereLower());
        if (row.aggregator)
            parts << _aggregatorName(*row.aggregator);
        return parts.join(QStringLiteral(" · "));
    };
    box->layout()->addWidget(
        label(texts, box, what, 14, QFont::DemiBold, textInk, QStringLiteral("priceWhat-") + rowId));
    // Read here for the colour. The text asks _state again when it is worded, so its moments and
    // words follow the language.
    const RowState state = _state(row);
    auto* second = dish_block::row(box, 0);
    auto* secondLayout = static_cast<QHBoxLayout*>(second->layout());
    QLabel* stateLabel = label(
        texts, second, [this, row](const Strings&) { return _state(row).text; }, 13, QFont::Normal,
        state.color, QStringLiteral("priceState-") + rowId);
    // A moment is never broken over two lines; the reason after it wraps.
    stateLabel->setWordWrap(false);
    secondLayout->addWidget(stateLabel);
    // A reason takes the rest of the line; without one the stretch does, so the state stays at the
    // left.
    if (row.reason)
        secondLayout->addWidget(label(
                                    texts, second,
                                    [reason = *row.reason](const Strings& now) -> QString {
                                        return QStringLiteral(" · ") + now.menu().reasonOf(reason);
                                    },
                                    13, QFont::Normal, mutedInk,
                                    QStringLiteral("priceReason-") + rowId),
                                1);
    else
        secondLayout->addStretch(1);
    box->layout()->addWidget(second);
    if (_endable(row)) {
        // The button holds the block weakly and its own copy of the id, since the row it was drawn
        // from may be replaced by a reload.
        const QPointer<SizePrices> block(this);
        box->layout()->addWidget(leftAligned(
            texts.text(new TabroButton({.action =
                                            [block, rowId] {
                                                if (block)
                                                    spawn(block->_end(rowId), QStringLiteral("end price"));
                                            },
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = QStringLiteral("endPrice-") + rowId}),
                       &MenuTexts::backToCommonPrice)));
    }
    return box;
}

QWidget* SizePrices::build() {
    BoundTexts& texts = this->texts();
    auto* box = column(nullptr, 8);
    if (controller().currentBranch()) {
        // A holder of its own, so that new amounts replace this part without drawing the rows and
        // the form again.
        _paysHolder = column(box, 0);
        _paysHolder->layout()->addWidget(_guestPays());
        box->layout()->addWidget(_paysHolder);
        static_cast<QVBoxLayout*>(box->layout())->addSpacing(8);
    } else {
        // An earlier build may have set it, and that holder goes away with the old content.
        _paysHolder = nullptr;
    }
    box->layout()->addWidget(
        label(texts, box, &MenuTexts::pricesOfSize, 13, QFont::DemiBold, textInk));
    if (_params.rows.isEmpty())
        box->layout()->addWidget(label(texts, box, &MenuTexts::noPriceNotSelling, 13, QFont::Normal,
                                       mutedInk, QStringLiteral("noPrices-") + _id()));
    for (const DishPrice& r : _params.rows)
        box->layout()->addWidget(_priceLine(r));
    box->layout()->addWidget(label(texts, box, &MenuTexts::priceRules, 13, QFont::Normal, mutedInk));
    // Without the right to manage prices the form gives way to a note on who changes them. Both
    // pointers are cleared, so that _refreshForm ends at once and no widget of an earlier build is
    // used.
    if (!MenuApi::canManagePrices(controller())) {
        _formHolder = nullptr;
        _priceField = nullptr;
        box->layout()->addWidget(label(texts, box, &MenuTexts::pricesChangedBy, 13, QFont::Normal,
                                       mutedInk, QStringLiteral("pricesChangedBy-") + _id()));
        return box;
    }
    _formHolder = column(box, 0);
    box->layout()->addWidget(_formHolder);
    // Draws the form or its opening button by _formOpen, so a rebuild caused by a load brings an
    // open form back with what was typed.
    _refreshForm();
    return box;
}

void SizePrices::_refreshForm() {
    // There is no holder for a user who may not manage prices.
    if (!_formHolder)
        return;
    if (_formOpen) {
        replaceContent(_formHolder, _form());
        return;
    }
    // The field belongs to the form that is about to be replaced, so it is let go before the
    // content changes.
    _priceField = nullptr;
    const QPointer<SizePrices> block(this);
    replaceContent(_formHolder,
                   leftAligned(texts().text(new TabroButton({.action =
                                                                 [block] {
                                                                     if (!block)
                                                                         return;
                                                                     block->_formOpen = true;
                                                                     block->_refreshForm();
                                                                 },
                                                             .glyph = TabroIcon::named(u"add"),
                                                             .kind = TabroButtonKind::secondary,
                                                             .compact = true,
                                                             .key = QStringLiteral("newPrice-") + _id()}),
                                            &MenuTexts::separatePrice)));
}

// Draws the form from the fields alone. A choice writes its field and redraws through
// _refreshForm, because other parts depend on it; typing writes its field without a redraw, so the
// cursor stays where it is.
QWidget* SizePrices::_form() {
    BoundTexts& texts = this->texts();
    const QPointer<SizePrices> block(this);
    auto* form = column(nullptr, 10);
    form->setObjectName(QStringLiteral("priceForm-") + _id());
    form->layout()->addWidget(
        label(texts, form, &MenuTexts::separatePrice, 13, QFont::DemiBold, textInk));

    // Scopes: the branch's city first, the other cities, every branch, the network last.
    QList<AggregatorLevel> scopes;
    // An empty city id counts as no city, the same as in the constructor.
    const std::optional<Branch>& branch = controller().currentBranch();
    const std::optional<QString> ownCity =
        branch && branch->cityId && !branch->cityId->isEmpty() ? branch->cityId : std::nullopt;
    if (ownCity)
        scopes << AggregatorLevel{.type = QStringLiteral("CITY"), .id = ownCity};
    // The own city is already first in the list and is left out here, or it would be offered
    // twice. While the cities are not loaded it is still offered, with a general wording.
    for (const City& city : _cityList)
        if (city.id != ownCity.value_or(QString()))
            scopes << AggregatorLevel{.type = QStringLiteral("CITY"), .id = city.id};
    for (const Branch& b : controller().branches())
        scopes << AggregatorLevel{.type = QStringLiteral("RESTAURANT"), .id = b.id};
    // The default level, with neither city nor branch, stands for the whole network.
    scopes << AggregatorLevel{};
    // The selects are worded again in place: their choice and focus stay through a new language.
    const auto scopeParams = [this, block, scopes](const MenuTexts& m) {
        TabroSelectParams params{.label = m.forWhom()};
        for (qsizetype i = 0; i < scopes.size(); ++i) {
            const AggregatorLevel& level = scopes[i];
            QString text = m.wholeNetwork();
            if (level.type == u"CITY") {
                const QString name = _cityName(level.id.value_or(QString()));
                text = name.isEmpty() ? m.allCityBranches() : m.cityNamed(name);
            } else if (level.type == u"RESTAURANT") {
                for (const Branch& b : controller().branches())
                    if (b.id == level.id)
                        text = m.onlyBranch(b.name);
            }
            params.options.emplace_back(QVariant(int(i)), text);
            // If the chosen level is not among the scopes, no value is set here.
            if (level == _scopeChoice)
                params.value = QVariant(int(i));
        }
        params.onChanged = [block, scopes](const QVariant& v) {
            if (!block || v.toInt() < 0 || v.toInt() >= scopes.size())
                return;
            block->_scopeChoice = scopes[v.toInt()];
            // The note at the foot of the form depends on the scope, so the form is drawn again.
            block->_refreshForm();
        };
        return params;
    };
    auto* scope = new TabroSelect(scopeParams(Strings::of(this).menu()));
    scope->setObjectName(QStringLiteral("priceScope"));
    texts.bind(scope,
               [scope, scopeParams](const Strings& now) { scope->setParams(scopeParams(now.menu())); });

    const auto channelParams = [this, block](const MenuTexts& m) {
        // The select needs a value for every option, so the empty string stands for "everywhere",
        // which the field keeps as none.
        TabroSelectParams params{.value = QVariant(_channelChoice.value_or(QString())),
                                 .label = m.whereSold()};
        params.options.emplace_back(QVariant(QString()), m.everywhere());
        for (const QString& code : stopChannels())
            params.options.emplace_back(QVariant(code), m.channel(code));
        params.onChanged = [block](const QVariant& v) {
            if (!block)
                return;
            const QString code = v.toString();
            block->_channelChoice = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
            // A price of one aggregator is only for the aggregators' channel.
            if (code != kAggregator)
                block->_aggregatorPick.reset();
            // The aggregator choice is there for one channel only, so it has to appear or go with
            // this change.
            block->_refreshForm();
        };
        return params;
    };
    auto* channel = new TabroSelect(channelParams(Strings::of(this).menu()));
    channel->setObjectName(QStringLiteral("priceChannel"));
    texts.bind(channel, [channel, channelParams](const Strings& now) {
        channel->setParams(channelParams(now.menu()));
    });

    std::vector<QWidget*> fields{
        labelled(texts, texts.text(new LabeledField(QString(), scope), &MenuTexts::forWhom),
                 &MenuTexts::priceScopeChoice),
        labelled(texts, texts.text(new LabeledField(QString(), channel), &MenuTexts::whereSold),
                 &MenuTexts::priceChannelChoice)};
    // Asked only for the aggregators' channel and once their list is loaded; otherwise the price
    // goes out for the channel as a whole.
    if (_channelChoice == kAggregator && !_aggregatorList.isEmpty()) {
        const auto aggregatorParams = [this, block](const MenuTexts& m) {
            TabroSelectParams params{.value = QVariant(_aggregatorPick.value_or(QString())),
                                     .label = m.aggregator()};
            params.options.emplace_back(QVariant(QString()), m.allAggregators());
            for (const NetworkAggregator& a : _aggregatorList)
                params.options.emplace_back(QVariant(a.code), a.title);
            params.onChanged = [block](const QVariant& v) {
                if (!block)
                    return;
                const QString code = v.toString();
                // The empty value is the option for all aggregators and is kept as none, so no
                // aggregator is sent.
                block->_aggregatorPick = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
                block->_refreshForm();
            };
            return params;
        };
        auto* aggregator = new TabroSelect(aggregatorParams(Strings::of(this).menu()));
        aggregator->setObjectName(QStringLiteral("priceAggregator"));
        texts.bind(aggregator, [aggregator, aggregatorParams](const Strings& now) {
            aggregator->setParams(aggregatorParams(now.menu()));
        });
        fields.push_back(labelled(texts,
                                  texts.text(new LabeledField(QString(), aggregator), &MenuTexts::aggregator),
                                  &MenuTexts::priceAggregatorChoice));
    }

    auto* price = new MenuTextField(QStringLiteral("priceAmount"));
    texts.bind(price, [price](const Strings& now) {
        price->setTexts(now.menu().priceTenge(), now.menu().wholeTenge());
    });
    // The text and its error come back from the fields, since this widget is new at each redraw.
    price->setText(_priceText);
    price->setError(_priceError);
    // The hint only chooses the on-screen keyboard and does not keep letters out, so _add still
    // checks the amount.
    price->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // Kept so that _add can put an error on the field without drawing the form again.
    _priceField = price;
    connect(price->edit(), &QLineEdit::textEdited, this, [block](const QString& typed) {
        if (!block)
            return;
        block->_priceText = typed;
        // The error goes away at the first change, and the amount is checked again when the price
        // is added.
        if (block->_priceError) {
            block->_priceError.reset();
            if (block->_priceField)
                block->_priceField->setError(std::nullopt);
        }
    });
    auto* reason = new MenuTextField(QStringLiteral("priceReason"));
    texts.bind(reason, [reason](const Strings& now) {
        const MenuTexts& m = now.menu();
        reason->setTexts(m.reason(), m.priceReasonHelp(), m.priceReasonHint());
    });
    // The upper limit is kept by the field itself, the lower one of three characters by _add.
    reason->edit()->setMaxLength(500);
    reason->setText(_reasonText);
    connect(reason->edit(), &QLineEdit::textEdited, this, [block](const QString& typed) {
        if (block)
            block->_reasonText = typed;
    });
    fields.push_back(price);
    fields.push_back(reason);
    form->layout()->addWidget(new FieldGrid(fields, 220, form));

    form->layout()->addWidget(label(texts, form, &MenuTexts::fromWhen, 13, QFont::DemiBold, textInk));
    // The choice is copied as it is at this drawing. Changing it redraws the form, so the copy
    // stays right; a press on the part already chosen ends in the callback without a redraw.
    const auto whenParams = [block, startLater = _startLater](const MenuTexts& m) -> TabroSegmented::Params {
        return {.segments = {{.value = false, .label = m.rightAway(), .key = QStringLiteral("priceNow")},
                             {.value = true, .label = m.fromDateTime(), .key = QStringLiteral("priceLater")}},
                .selected = startLater,
                .onChanged =
                    [block](const QVariant& v) {
                        if (!block || block->_startLater == v.toBool())
                            return;
                        block->_startLater = v.toBool();
                        block->_refreshForm();
                    },
                .compact = true};
    };
    auto* when = new TabroSegmented(whenParams(Strings::of(this).menu()), form);
    when->setObjectName(QStringLiteral("priceWhen"));
    texts.bind(when, [when, whenParams](const Strings& now) { when->setParams(whenParams(now.menu())); });
    form->layout()->addWidget(leftAligned(when));
    if (_startLater) {
        // "05.03.2025 09:07": the date before the first blank, the time after the last.
        const QString at = _at(_from);
        auto* moment = row(form, 8);
        moment->layout()->addWidget(new TabroButton({.label = at.section(u' ', 0, 0),
                                                     .action =
                                                         [block] {
                                                             if (block)
                                                                 spawn(block->_pickDate(),
                                                                       QStringLiteral("price date"));
                                                         },
                                                     .kind = TabroButtonKind::secondary,
                                                     .compact = true,
                                                     .key = QStringLiteral("priceDate")}));
        moment->layout()->addWidget(new TabroButton({.label = at.section(u' ', -1, -1),
                                                     .action =
                                                         [block] {
                                                             if (block)
                                                                 spawn(block->_pickTime(),
                                                                       QStringLiteral("price time"));
                                                         },
                                                     .kind = TabroButtonKind::secondary,
                                                     .compact = true,
                                                     .key = QStringLiteral("priceTime")}));
        static_cast<QHBoxLayout*>(moment->layout())->addStretch(1);
        form->layout()->addWidget(moment);
    }

    // The note on a separate price belongs to a price narrower than the whole network on every
    // channel. The network with no channel has just the general note, a branch with no channel has
    // two, and a single aggregator adds the third.
    const bool separate = _scopeChoice != AggregatorLevel{} || _channelChoice;
    const bool ofAggregator = _channelChoice == kAggregator && _aggregatorPick;
    const auto notes = [separate, ofAggregator](const Strings& now) {
        const MenuTexts& m = now.menu();
        QStringList parts{m.oldPricesNote()};
        if (separate)
            parts << m.separatePriceNote();
        if (ofAggregator)
            parts << m.aggregatorPriceNote();
        return parts.join(QStringLiteral(". "));
    };
    form->layout()->addWidget(
        label(texts, form, notes, 13, QFont::Normal, mutedInk, QStringLiteral("priceNote-") + _id()));

    auto* buttons = row(form, 8);
    // While a save runs the button has no action, so the same price is not sent twice.
    buttons->layout()->addWidget(texts.text(new TabroButton({.action = _saving ? std::function<void()>()
                                                                    : [block] {
                                                                          if (block)
                                                                              spawn(block->_add(), QStringLiteral("add price"));
                                                                      },
                                                  .glyph = TabroIcon::named(u"check"),
                                                  .kind = TabroButtonKind::secondary,
                                                  .compact = true,
                                                  .key = QStringLiteral("savePrice")}),
                                            &MenuTexts::addPrice));
    // Held during a save as well, so the form is not closed under it. Cancelling only hides the
    // form: the fields keep what was typed and chosen, and it is there when the form is opened
    // again.
    buttons->layout()->addWidget(texts.text(new TabroButton({.action = _saving ? std::function<void()>()
                                                                    : [block] {
                                                                          if (!block)
                                                                              return;
                                                                          block->_formOpen = false;
                                                                          block->_refreshForm();
                                                                      },
                                                  .kind = TabroButtonKind::secondary,
                                                  .compact = true,
                                                  .key = QStringLiteral("cancelPrice")}),
                                            &TabroStrings::cancel));
    static_cast<QHBoxLayout*>(buttons->layout())->addStretch(1);
    form->layout()->addWidget(buttons);
    return form;
}

#include "moc_size_prices.cpp"
