/*
 * Shows the info pages as cards and keeps them in step with the server. reload() fetches the pages
 * through BannersApi and stores them in _pages, then _draw() rebuilds the cards and loaded() is
 * emitted. A tap on a card, like the new-page button, goes to _openEditor(), which waits for the
 * full-page editor to close and then reloads. Captions that depend on the language are handed to
 * BoundTexts as functions, so a card need not be rebuilt to be worded again.
 */
#include "ui/banners/info_pages_screen.h"

#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/banners/banner_form_parts.h"
#include "ui/banners/banner_labels.h"
#include "ui/banners/info_page_editor_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
const QString kOpen = u"open"_s;

const SitesTexts& sitesOf(const QWidget* w) {
    return Strings::of(w).sites();
}

} // namespace

// ---- the card

InfoPageCard::InfoPageCard(InfoPage page, std::function<void()> onOpen, QWidget* parent)
    : TabroCard({.child = nullptr, .padding = QMargins(16, 16, 16, 16), .onTap = std::move(onOpen)}, parent),
      _page(std::move(page)) {
    // The page's id goes into the object names of the card and its labels, which tells one card's
    // parts from another's: id 7 gives infoPage-7 and infoPageTitle-7.
    setObjectName(u"infoPage-"_s + _page.id);
    auto* inner = new QWidget(this);
    // The card is made with a null child, so its content is added here; the cast relies on
    // TabroCard having a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(inner);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* title = inkedLabel(inner, _page.titleRu, 16, 600, LabelInk::text, u"infoPageTitle-"_s + _page.id);
    // The badge sits in a row of its own whose stretch takes the rest of the width, so it stays at
    // the left beside empty room.
    auto* badgeHolder = new QWidget(inner);
    auto* badgeRow = new QHBoxLayout(badgeHolder);
    badgeRow->setContentsMargins(0, 2, 0, 2);
    // The status stays what it was when the card was made: a new language only re-words it.
    auto* badge = new StatusBadge(infoPageStatus(_page, sitesOf(this)).first, QString(), {}, badgeHolder);
    badge->setObjectName(u"infoPageStatus-"_s + _page.id);
    badgeRow->addWidget(badge);
    badgeRow->addStretch(1);
    QLabel* whose = inkedLabel(inner, QString(), 13, 400, LabelInk::muted, u"infoPageWhose-"_s + _page.id);
    QLabel* banners = inkedLabel(inner, QString(), 13, 400, LabelInk::muted, u"infoPageBanners-"_s + _page.id);
    for (QWidget* w : std::initializer_list<QWidget*>{title, badgeHolder, whose, banners})
        column->addWidget(w);
    // A page that no banner opens has no such line, rather than one with a count of zero.
    banners->setVisible(!_page.banners.isEmpty());
    BoundTexts& texts = boundTexts(this);
    texts.text(badge->label(), [this](const Strings& s) { return infoPageStatus(_page, s.sites()).second; });
    texts.text(whose, [this](const Strings& s) -> QString {
        const SitesTexts& t = s.sites();
        // The Kazakh title alone decides the second part: without one the line is just the city's
        // wording, even if there is a Kazakh text.
        return _page.titleKk ? t.pageOf(_page.cityName) + u", "_s + t.hasKazakh() : t.pageOf(_page.cityName);
    });
    texts.text(banners, [n = int(_page.banners.size())](const Strings& s) { return s.sites().openedByBanners(n); });
}

// ---- the screen

InfoPagesScreen::InfoPagesScreen(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"infoPagesScreen"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    BoundTexts& texts = boundTexts(this);
    auto* back = texts.tip(new TabroRoundButton(TabroRoundButton::Glyph::back, QString(), [this] { closeWindowOf(this); }),
                           [](const Strings& s) { return s.common().back(); });
    back->setObjectName(u"infoPagesBack"_s);
    auto* bar = new TitledBar(QString(), {}, back, u"infoPagesTitle"_s, this);
    texts.text(bar->title(), &SitesTexts::infoPages);
    page->addWidget(bar);
    _list = makeBannerCardsPage(this, page, u"infoPages"_s, [this, &texts](QWidget* content, QVBoxLayout* column) {
        QLabel* note = texts.text(inkedLabel(content, QString(), 14, 400, LabelInk::muted, u"infoPagesNote"_s),
                                  &SitesTexts::infoPagesNote);
        tabroSetLineHeight(note, 1.4);
        column->addWidget(note);
        column->addWidget(texts.text(new TabroButton({.label = QString(),
                                                      .action = [this] { _openEditor(std::nullopt); },
                                                      .glyph = TabroIcon::named(u"add"),
                                                      .key = u"newInfoPage"_s},
                                                     content),
                                     &SitesTexts::newPage),
                          0, Qt::AlignLeft);
    });
    // The margins depend on the viewport's width, not the screen's, so it is the viewport whose
    // resizes are watched in eventFilter().
    _list.scroll->viewport()->installEventFilter(this);

    // The desktop's pull to refresh.
    addRefreshKey(this, [this] { reload(); });
    inkLabel(texts.text(_list.emptyText, &SitesTexts::noPages), 14, 400, LabelInk::text);
    reload();
}

// Read back from the layout rather than kept in a field, so it cannot differ from what _fitWidth()
// last set.
int InfoPagesScreen::sideMargin() const {
    return _list.column->contentsMargins().left();
}

bool InfoPagesScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _list.scroll->viewport() && event->type() == QEvent::Resize)
        _fitWidth();
    // The resize is passed on after the margins are fitted; swallowing it here would keep it from
    // the viewport.
    return AppScreen::eventFilter(watched, event);
}

void InfoPagesScreen::_fitWidth() {
    const int side = bannerform::sideMargin(_list.scroll->viewport()->width());
    // Setting margins makes the layout work again, so an unchanged side is left alone. Top and
    // bottom stay at 16 and 24.
    if (side != _list.column->contentsMargins().left())
        _list.column->setContentsMargins(side, 16, side, 24);
}

void InfoPagesScreen::reload() {
    BusinessController* c = &controller();
    // A new load drops the one under way: the newest answer is the list shown.
    calls().run(kLoad, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto listCall = guard(this, [c] { return BannersApi(*c).infoPages(); });
        const std::optional<QList<InfoPage>> list = co_await ticket.step(listCall);
        if (!list)
            co_return; // a later load that failed keeps the list shown
        _pages = *list;
        _draw();
        Q_EMIT loaded();
    });
}

void InfoPagesScreen::_draw() {
    // _pages must hold a list by now, as the builder dereferences it; reload() stores the answer
    // just before drawing.
    _list.redraw(
        _cards,
        [this](QWidget* content, const auto& add) {
            // The tap holds its own copy of the page, since a later load replaces the list this
            // loop reads from.
            for (const InfoPage& page : *_pages)
                add(new InfoPageCard(
                    page, [this, page] { _openEditor(page); }, content));
        },
        [this] { _fitWidth(); });
}

void InfoPagesScreen::_openEditor(std::optional<InfoPage> page) {
    BusinessController* c = &controller();
    // Opening has a key apart from loading: the reload() at the end runs under kLoad and so does
    // not drop the call it is started from. None as the page opens the editor for a new one.
    calls().run(kOpen, [this, c, page](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"infoPageEditor"_s, [c, page](QWidget* holder) -> QWidget* {
            return new InfoPageEditorScreen(*c, page, holder);
        });
        co_await ticket.step(pageCall);
        // Whatever the editor gave back.
        reload();
    });
}

#include "moc_info_pages_screen.cpp"
