/*
 * Holds the chosen row's key and swaps the card in the frame to match it. choose stores the key
 * and hands over to the page's apply; placeCard compares the wanted key with the one shown and
 * makes a card only when needed. autoPick chooses by itself at most once until restart. The frame
 * must be set before a card is placed.
 */
#include "ui/common/list_card_pick.h"

#include "theme/tabro_theme.h"
#include "ui/common/list_card_page.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/master_detail.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

ListCardMaster makeListCardMaster(const QString& key) {
    ListCardMaster made;
    made.master = new QWidget;
    made.master->setObjectName(key + u"Master"_s);
    made.column = new QVBoxLayout(made.master);
    made.column->setContentsMargins(0, 0, 0, 0);
    made.column->setSpacing(0);
    return made;
}

void ListCardMaster::addList(const QWidget* screen, const QString& key, int side,
                             const std::function<QWidget*(QWidget* inner)>& rows) {
    column->addWidget(new TabroDivider(Qt::Horizontal, master));
    auto* inner = new QWidget;
    auto* list = new QVBoxLayout(inner);
    list->setContentsMargins(side, 8, side, 16);
    list->setSpacing(8);
    line = tabroMakeLabel(inner, QString());
    line->setObjectName(key + u"ListLine"_s);
    tabroStyleLabel(line, 14, 400, TabroTheme::of(screen).neutrals.muted);
    // line is already set when rows runs, so rows may fill it in; the order on screen comes from
    // the addWidget calls below.
    QWidget* made = rows(inner);
    list->addWidget(line);
    list->addWidget(made);
    list->addStretch(1);
    column->addWidget(listScroll(inner, key + u"Scroll"_s), 1);
}

ListCardPick::ListCardPick(Params params) : _params(std::move(params)) {}

void ListCardPick::choose(std::optional<QString> key) {
    _selected = std::move(key);
    _params.apply();
}

void ListCardPick::takeFirstPick(std::optional<QString> key) {
    // Unlike choose, this does not call apply, so the caller shows the choice itself.
    _selected = std::move(key);
    _autoPicked = true;
}

void ListCardPick::restart() {
    _selected.reset();
    _autoPicked = false;
}

bool ListCardPick::setWidth(int width) {
    const bool wide = TabroMasterDetail::sideBySide(_params.page, width);
    // _wide starts false, so a first width that is narrow reports no change, and a first wide one
    // does.
    if (wide == _wide)
        return false;
    _wide = wide;
    return true;
}

void ListCardPick::autoPick() {
    if (!_wide || _selected || _autoPicked || !_params.first())
        return;
    // Set before the timer fires, so repeated calls queue one pick only. It stays set even if the
    // timer then declines, and nothing is tried again until restart.
    _autoPicked = true;
    QTimer::singleShot(0, _params.page, [this] {
        if (!_params.page->isVisible() || _selected || (_params.onlyBesideList && !_frame->isSideBySide()))
            return;
        // Asked again, as the rows may have changed since the check above.
        if (std::optional<QString> first = _params.first())
            choose(std::move(first));
    });
}

bool ListCardPick::placeCard(const QString& key, TextOf listName, const std::function<QWidget*()>& make) {
    // If the card was destroyed elsewhere, _card is null and the same key gets a new one; an empty
    // key needs no card.
    if (key == _cardKey && (_card || key.isEmpty())) {
        // The same card: its caption follows the language by itself (setCaptionedDetail).
        return true;
    }
    dropCard(_frame, _card);
    _cardKey = key;
    if (key.isEmpty())
        return false;
    _card = make();
    _card->setObjectName(key);
    setCaptionedDetail(_frame, _params.page, _card, std::move(listName));
    return false;
}
