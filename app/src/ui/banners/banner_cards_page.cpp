/*
 * Builds and redraws a scrolling page of cards that starts behind a loading frame. The maker hides
 * the scroll area until an answer comes; each redraw then runs beginDraw(), swaps the cards and
 * runs endDraw(). The scroll position passes from the first to the last, so the pair must stay in
 * that order.
 */
#include "ui/banners/banner_cards_page.h"

#include "ui/common/page_loading.h"
#include "widgets/components.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BannerCardsPage makeBannerCardsPage(QWidget* screen, QVBoxLayout* page, const QString& key,
                                    const std::function<void(QWidget* content, QVBoxLayout* column)>& head) {
    BannerCardsPage made;
    made.loading = new PageLoading(screen, nullptr, screen);
    made.loading->setObjectName(key + u"Loading"_s);
    page->addWidget(made.loading, 1);

    made.scroll = new QScrollArea(screen);
    made.scroll->setObjectName(key);
    made.scroll->setWidgetResizable(true);
    made.scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    made.column = new QVBoxLayout(content);
    made.column->setContentsMargins(16, 16, 16, 24);
    made.column->setSpacing(12);
    head(content, made.column);
    made.emptyText = tabroMakeLabel(content, QString());
    made.empty = new TabroCard({.child = made.emptyText}, content);
    made.empty->setObjectName(key + u"Empty"_s);
    made.empty->hide();
    made.column->addWidget(made.empty);
    made.cards = new QVBoxLayout;
    made.cards->setContentsMargins(0, 0, 0, 0);
    made.cards->setSpacing(12);
    made.column->addLayout(made.cards);
    made.column->addStretch(1);
    made.scroll->setWidget(content);
    made.scroll->hide();
    page->addWidget(made.scroll, 1);
    return made;
}

QWidget* BannerCardsPage::content() const {
    return scroll->widget();
}

int BannerCardsPage::beginDraw() {
    const int scrolled = scroll->verticalScrollBar()->value();
    // True on the first redraw only: the pointer is cleared here, and the scroll area takes the
    // frame's place.
    if (loading) {
        tabroDropLater(loading);
        loading = nullptr;
        scroll->show();
    }
    return scrolled;
}

void BannerCardsPage::endDraw(bool none, int scrolled, const std::function<void()>& placed) {
    empty->setVisible(none);
    if (placed)
        placed();
    // The layout is settled at once so that the scroll range fits the new cards; setValue() would
    // otherwise be clamped to the old range.
    content()->layout()->activate();
    scroll->verticalScrollBar()->setValue(scrolled);
}
