#pragma once
// The network's pages of text that a banner of the guests' site can open, each opened in the page
// editor; the list is read again whenever the editor closes.

#include "state/sites/banners_api.h"
#include "ui/app_screen.h"
#include "ui/banners/banner_cards_page.h"
#include "widgets/components.h"

#include <QList>
#include <QPointer>

#include <optional>

class PageLoading;
class QScrollArea;
class QVBoxLayout;
class StatusBadge;
class TabroButton;
class TitledBar;

class InfoPageCard : public TabroCard {
    Q_OBJECT
public:
    InfoPageCard(InfoPage page, std::function<void()> onOpen, QWidget* parent = nullptr);
    const InfoPage& page() const { return _page; }

private:
    InfoPage _page;
};

class InfoPagesScreen : public AppScreen {
    Q_OBJECT
public:
    explicit InfoPagesScreen(BusinessController& c, QWidget* parent = nullptr);

    const std::optional<QList<InfoPage>>& pages() const { return _pages; }
    QList<InfoPageCard*> cards() const { return _cards; }
    // The side margins the content has now.
    int sideMargin() const;
    void reload();

Q_SIGNALS:
    void loaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _draw();
    void _fitWidth();
    void _openEditor(std::optional<InfoPage> page);

    std::optional<QList<InfoPage>> _pages;
    BannerCardsPage _list;
    QList<InfoPageCard*> _cards;
};
