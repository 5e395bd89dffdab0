/*
 * Keeps track of which list item is chosen, or that a new one is being made, and keeps the card in
 * the frame in step with that. select, chooseSaved and autoSelect raise the generation when they
 * change the choice, and placeCard puts that number into the card's key, so a new choice gets a
 * fresh card while a plain refresh keeps the shown one. select and autoSelect finish by calling
 * apply; chooseSaved leaves that out. The dirty flag arms and disarms the leave guard.
 */
#include "ui/common/list_choice.h"

#include "async/awaiters.h"
#include "async/screen_calls.h"
#include "ui/common/leave_guard.h"
#include "ui/common/list_card_page.h"
#include "widgets/master_detail.h"

#include <QTimer>

using namespace Qt::Literals::StringLiterals;

ListChoice::ListChoice(QWidget* page, TabroScreenCalls& calls, Params params)
    : _page(page), _calls(calls), _params(std::move(params)),
      // Leaving the page while the card holds edits asks the same question as another choice.
      _leave(new CardLeaveGuard(page, [this] { return _dirty; })) {}

ListChoice::~ListChoice() {
    _leave->disarm();
}

QCoro::Task<void> ListChoice::select(std::optional<QString> id, bool creating) {
    if (_params.keepSameChoice && !creating && !_creating && id && id == _selected)
        return doneTask();
    return _calls.runAwaited(u"select"_s, [this, id, creating](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Nothing is changed until the answer is in, so a refusal leaves the choice, the card and
        // its edits as they were.
        if (_dirty && !(_params.quietWhenHidden && !_page->isVisible())) {
            auto discardCall = _leave->ask();
            const bool discard = co_await ticket.step(discardCall);
            if (!discard)
                co_return;
        }
        // Cleared before apply, so the guard is already disarmed when the page swaps the card.
        setDirty(false);
        _selected = creating ? std::nullopt : id;
        _creating = creating;
        ++_generation;
        _params.apply();
    });
}

void ListChoice::setDirty(bool dirty) {
    if (dirty == _dirty)
        return;
    _dirty = dirty;
    if (dirty)
        _leave->arm();
    else
        _leave->disarm();
}

// The generation moves even when id is already the chosen one, because the card must be rebuilt
// from the saved item.
void ListChoice::chooseSaved(const QString& id) {
    _creating = false;
    _selected = id;
    ++_generation;
}

void ListChoice::autoSelect(bool any) {
    if (_autoSelected || !any || _selected || _creating ||
        !TabroMasterDetail::sideBySide(_page, _page->width()))
        return;
    // Set before first is asked, so a list that offers nothing is not tried again.
    _autoSelected = true;
    const std::optional<QString> first = _params.first();
    if (!first)
        return;
    // After the frame, and only while still nothing is chosen.
    QTimer::singleShot(0, _page, [this, id = *first] {
        if (_selected || _creating || (_params.quietWhenHidden && !_page->isVisible()))
            return;
        _selected = id;
        ++_generation;
        _params.apply();
    });
}

bool ListChoice::placeCard(TabroMasterDetail* frame, bool found, const QString& prefix,
                           TextOf listName, const std::function<QWidget*()>& make) {
    if (!_creating && !found) {
        dropCard(frame, _card);
        _cardKey.clear();
        return false;
    }
    // With prefix "card" and generation 3 the key is "card3"; the next choice makes it "card4",
    // which no longer matches _cardKey.
    const QString key = prefix + QString::number(_generation);
    if (_card && key == _cardKey)
        return true;
    QWidget* old = _card;
    _card = make();
    _card->setObjectName(key);
    _cardKey = key;
    setCaptionedDetail(frame, _page, _card, std::move(listName));
    // The old card goes only after the frame has taken the new one.
    if (old)
        old->deleteLater();
    return false;
}

// ---- the painted rows

namespace {
TabroRowShape shapeOf(const ListChoiceRow& row, const std::function<void(const QString&)>& onTap) {
    if (row.heading)
        return {.heading = true, .title = row.title};
    TabroRowShape shape{.title = row.title,
                        .subtitle = row.subtitle,
                        .selected = row.selected,
                        .onTap = [onTap, id = row.id] { onTap(id); },
                        .wrap = true};
    if (!row.chip.isEmpty())
        shape.chips.push_back({row.chip, row.tone});
    return shape;
}
} // namespace

ListChoiceRows::ListChoiceRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows([onTap = std::move(onTap)](const Row& row) { return shapeOf(row, onTap); }, parent) {}

#include "moc_list_choice.cpp"
