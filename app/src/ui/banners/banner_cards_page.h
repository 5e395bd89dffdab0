#pragma once
// The page of a list of cards that the banners and the info pages share: the loading frame until
// the first answer, then the scrolling column of the page's own head, the card shown while the
// list is empty, and the cards, drawn anew per answer where the old ones stood.

#include "widgets/kit_control.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class PageLoading;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class TabroCard;

struct BannerCardsPage {
    QPointer<PageLoading> loading;
    QScrollArea* scroll = nullptr;
    QVBoxLayout* column = nullptr;
    TabroCard* empty = nullptr;
    QLabel* emptyText = nullptr;
    QVBoxLayout* cards = nullptr;

    // Drops the old cards and puts in those that make adds, in their place: the page stays where
    // the user had it, and the first answer takes the loading frame away. placed runs once the
    // cards stand, before the layout settles.
    template <typename Card, typename Make>
    void redraw(QList<Card*>& shown, Make make, const std::function<void()>& placed = {}) {
        const int scrolled = beginDraw();
        for (Card* card : std::as_const(shown))
            tabroDropLater(card);
        shown.clear();
        make(content(), [this, &shown](Card* card) {
            cards->addWidget(card);
            shown << card;
        });
        endDraw(shown.isEmpty(), scrolled, placed);
    }

private:
    QWidget* content() const;
    int beginDraw();
    void endDraw(bool none, int scrolled, const std::function<void()>& placed);
};

// Into page, named key (the scroll), key + "Loading" and key + "Empty"; head adds the page's
// own parts above the empty card.
BannerCardsPage makeBannerCardsPage(QWidget* screen, QVBoxLayout* page, const QString& key,
                                    const std::function<void(QWidget* content, QVBoxLayout* column)>& head);
