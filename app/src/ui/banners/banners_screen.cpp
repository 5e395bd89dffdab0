/*
 * Shows banners as cards in the server's order and lets the user reorder them, open one in the
 * editor or start a new one. A list from the server lands in _banners, through reload() or move(),
 * and _draw() then builds new cards from shown(). A card holds a copy of its banner and reports
 * taps and arrow presses through callbacks into the screen. apply() then decides which arrows
 * work, from editableIds() and busy(). A load and a move each drop the other before they start, so
 * an older answer cannot overwrite a newer one.
 */
#include "ui/banners/banners_screen.h"

#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "state/common/business_controller.h"
#include "ui/banners/banner_editor_screen.h"
#include "ui/banners/banner_labels.h"
#include "ui/banners/info_pages_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/menu_pictures.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// Names for the calls this screen runs. busy() asks about kMove alone, so a load or an open page
// leaves the arrows working.
const QString kLoad = u"load"_s;
const QString kMove = u"move"_s;
const QString kOpen = u"open"_s;

// Looks the words up through the widget at each call, so the answer follows the language in force
// at that moment.
const SitesTexts& sitesOf(const QWidget* w) {
    return Strings::of(w).sites();
}

} // namespace

// ---- the picture

BannerPictureFrame::BannerPictureFrame(QWidget* parent, double aspect, double radius)
    : TabroControl(parent), _aspect(aspect), _radius(radius) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A first height for the card's wide layout: at 3:1 a width of 216 gives 72, the same as
    // sizeHint(). resizeEvent() corrects it for other widths.
    setFixedHeight(int(216 / _aspect));
}

// Runs again at a language change with the same address, so the words are stored each time but the
// picture is loaded only for a new address. With no address on the first call the comparison finds
// two empty values and nothing is loaded.
void BannerPictureFrame::setPicture(const std::optional<QString>& address, const QString& description,
                                    const QString& none) {
    setAccessibleDescription(description);
    _none = none;
    _description = description;
    if (address != _address) {
        _address = address;
        // The old picture goes before the new one arrives, or it would stand under the new
        // description while the load runs.
        _image.reset();
        if (_address)
            MenuPictures::instance().load(*_address, this, [this](std::optional<QImage> image) {
                // An empty or null image is kept as it came; placeholder() and paintEvent() both
                // treat it as no picture and show words instead.
                _image = std::move(image);
                update();
            });
    }
    // Needed even when the address is unchanged, since the placeholder's words may have changed.
    update();
}

QString BannerPictureFrame::placeholder() const {
    if (_image && !_image->isNull())
        return {};
    // Without an address the frame says there is no picture. With one, it shows the description
    // while loading or after a failure, unless that is blank: address set and description "Summer"
    // gives "Summer", description "  " gives the no-picture words.
    return !_address || _description.trimmed().isEmpty() ? _none : _description;
}

void BannerPictureFrame::resizeEvent(QResizeEvent* event) {
    // Setting the height below causes a second resize with the same width. That one finds the
    // height already right and stops: a width of 300 at 3:1 asks for 100 once.
    TabroControl::resizeEvent(event);
    // Always its ratio, whichever width the card gives.
    if (const int high = int(width() / _aspect); height() != high)
        setFixedHeight(high);
}

void BannerPictureFrame::paintEvent(QPaintEvent*) {
    const TabroTheme& th = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), _radius, _radius);
    // Filled before the picture is drawn, so the rounded frame is there while it loads and behind
    // transparent parts.
    p.fillPath(frame, th.neutrals.background);
    if (_image && !_image->isNull()) {
        // Cropped to fill the frame, kept in the middle.
        const QSizeF scaled = QSizeF(_image->size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        // The overhang is split between both sides. A 400 by 100 picture in a 216 by 72 frame
        // scales by 0.72 to 288 by 72, so x starts at (216 - 288) / 2 = -36 and 36 pixels are lost
        // on the left and on the right.
        const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                            scaled.height());
        // The scaled picture may reach past the frame and has square corners; the clip cuts both.
        p.setClipPath(frame);
        p.drawImage(target, *_image);
        return;
    }
    // Until the picture comes, or when it cannot be had, the frame names the banner rather than
    // stand blank.
    const QString words = placeholder();
    p.setPen(th.neutrals.muted);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);
    p.drawText(rect().adjusted(8, 8, -8, -8), int(Qt::AlignCenter | Qt::TextWordWrap), words);
}

// ---- the card

BannerCard::BannerCard(Banner banner, std::function<void()> onOpen, std::function<void(int step)> onMove,
                       QWidget* parent)
    : TabroCard({.child = nullptr, .padding = QMargins(16, 16, 16, 16), .onTap = std::move(onOpen)}, parent),
      _banner(std::move(banner)) {
    setObjectName(u"banner-"_s + _banner.id);
    auto* inner = new QWidget(this);
    // The cast relies on the base card laying itself out with a QVBoxLayout. The base gets a null
    // child because the body is added here.
    static_cast<QVBoxLayout*>(layout())->addWidget(inner);
    _body = new QBoxLayout(QBoxLayout::LeftToRight, inner);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(16);
    _picture = new BannerPictureFrame(inner);
    _picture->setObjectName(u"bannerPicture-"_s + _banner.id);
    _body->addWidget(_picture, 0, Qt::AlignTop);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // What the server wrote stays as it is; the card's own words follow the language.
    const QString& id = _banner.id;
    QLabel* title = inkedLabel(inner, _banner.altRu, 16, 600, LabelInk::text, u"bannerTitle-"_s + id);
    // Made empty, like the badge, the period and the read-only note: their words come from the
    // bindings at the end of the constructor.
    QLabel* opens = inkedLabel(inner, QString(), 14, 400, LabelInk::text, u"bannerOpens-"_s + id);
    auto* badgeHolder = new QWidget(inner);
    auto* badgeRow = new QHBoxLayout(badgeHolder);
    badgeRow->setContentsMargins(0, 2, 0, 2);
    // The status stays what it was when the card was made: a new language only re-words it.
    auto* badge = new StatusBadge(bannerStatus(_banner, sitesOf(this)).first, QString(), {}, badgeHolder);
    badge->setObjectName(u"bannerStatus-"_s + _banner.id);
    badgeRow->addWidget(badge);
    badgeRow->addStretch(1);
    QLabel* problem = inkedLabel(inner, _banner.linkProblem.value_or(QString()), 13, 400, LabelInk::attention,
                                 u"bannerProblem-"_s + id);
    problem->setVisible(_banner.linkProblem.has_value());
    QLabel* period = inkedLabel(inner, QString(), 13, 400, LabelInk::muted, u"bannerPeriod-"_s + id);
    QLabel* where =
        inkedLabel(inner, _banner.where.join(u", "_s), 13, 400, LabelInk::muted, u"bannerWhere-"_s + id);
    where->setVisible(!_banner.where.isEmpty());
    QLabel* readOnly = inkedLabel(inner, QString(), 12, 400, LabelInk::muted, u"bannerReadOnly"_s);
    readOnly->setVisible(!_banner.canEdit);
    for (QWidget* w :
         std::initializer_list<QWidget*>{title, opens, badgeHolder, problem, period, where, readOnly})
        column->addWidget(w);
    // Keeps the lines together at the top when the picture or the arrows are taller than the text.
    column->addStretch(1);
    row->addLayout(column, 1);
    // A banner that cannot be edited gets no arrows, so _up and _down stay null and later code has
    // to test them.
    if (_banner.canEdit) {
        auto* arrows = new QVBoxLayout;
        arrows->setContentsMargins(0, 0, 0, 0);
        arrows->setSpacing(4);
        // The step is what BannersScreen::move() adds to the banner's index: -1 goes towards the
        // start of the list, 1 towards the end.
        _up = new TabroRoundButton(TabroIcon::named(u"arrow_upward").toIcon(), QString(), [onMove] { onMove(-1); },
                                   false, inner);
        _up->setObjectName(u"bannerUp-"_s + _banner.id);
        _down = new TabroRoundButton(TabroIcon::named(u"arrow_downward").toIcon(), QString(), [onMove] { onMove(1); },
                                     false, inner);
        _down->setObjectName(u"bannerDown-"_s + _banner.id);
        arrows->addWidget(_up);
        arrows->addWidget(_down);
        arrows->addStretch(1);
        row->addLayout(arrows);
    }
    _body->addLayout(row, 1);
    // resizeEvent() arranges only when the width class changes from _narrow, which starts false.
    // The wide layout therefore has to be set once here.
    _arrange(false);

    BoundTexts& texts = boundTexts(this);
    // The description stays the Russian text in each language; only the no-picture words change.
    // The address is the same each time, so setPicture() does not load again.
    texts.bind(_picture, [this](const Strings& s) {
        _picture->setPicture(bannerThumb(bannerPicture(_banner, u"DESKTOP"_s, u"ru"_s)), _banner.altRu,
                             s.sites().noPicture());
    });
    texts.text(opens, [this](const Strings& s) { return bannerLinkWords(_banner, s.sites()); });
    texts.text(badge->label(), [this](const Strings& s) { return bannerStatus(_banner, s.sites()).second; });
    texts.text(period, [this](const Strings& s) { return bannerPeriod(_banner, s.sites()); });
    // Copies the one fact it needs: a banner whose target is NETWORK gets its own explanation,
    // another read-only banner the general one.
    texts.text(readOnly, [network = _banner.target == u"NETWORK"](const Strings& s) {
        return network ? s.sites().networkBannerReadOnly() : s.sites().viewOnly();
    });
    if (_up) {
        texts.tip(_up, &SitesTexts::moveUp);
        texts.tip(_down, &SitesTexts::moveDown);
    }
}

// Does nothing on a card without arrows, so apply() can call it for each card without asking.
void BannerCard::setArrows(bool up, bool down) {
    if (_up)
        _up->setEnabled(up);
    if (_down)
        _down->setEnabled(down);
}

void BannerCard::resizeEvent(QResizeEvent* event) {
    TabroCard::resizeEvent(event);
    // The card spans its page's column, so a new width class of the page comes with a resize.
    const bool narrow = AppScreen::widthClassFor(this) == WidthClass::narrow;
    // Arranging changes sizes and may bring another resize, so it is done only when the class
    // really changes.
    if (narrow != _narrow)
        _arrange(narrow);
}

void BannerCard::_arrange(bool narrow) {
    _narrow = narrow;
    _body->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    _body->setSpacing(narrow ? 12 : 16);
    if (narrow) {
        // setFixedWidth() in the wide branch sets both the minimum and the maximum, so both have
        // to be undone before the picture can fill a narrow card.
        _picture->setMinimumWidth(0);
        _picture->setMaximumWidth(QWIDGETSIZE_MAX);
        _body->setAlignment(_picture, Qt::Alignment());
    } else {
        // At 3:1 this makes the picture 216 by 72; the top alignment keeps it level with the title
        // when the text is taller.
        _picture->setFixedWidth(216);
        _body->setAlignment(_picture, Qt::AlignTop);
    }
    _picture->updateGeometry();
}

// ---- the screen

BannersScreen::BannersScreen(BusinessController& c, std::optional<QString> promotionId,
                             std::optional<QString> promotionName, QWidget* parent)
    : AppScreen(c, parent), _promotionId(std::move(promotionId)), _promotionName(std::move(promotionName)) {
    setObjectName(u"bannersScreen"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    BoundTexts& texts = boundTexts(this);
    // Only a promotion's page has a title bar of its own; as a section the list stands without
    // one.
    if (_promotionId) {
        auto* bar = new TitledBar(QString(), {}, nullptr, u"bannersTitle"_s, this);
        texts.text(bar->title(), &SitesTexts::bannerTitle);
        page->addWidget(bar);
    }
    _list = makeBannerCardsPage(this, page, u"banners"_s, [this, &texts](QWidget* content, QVBoxLayout* column) {
        QLabel* heading = inkedLabel(content, QString(), 20, 600, LabelInk::text, u"bannersHeading"_s);
        heading->setVisible(_promotionName.has_value());
        texts.text(heading, [name = _promotionName.value_or(QString())](const Strings& s) {
            return s.sites().promotionBanners(name);
        });
        column->addWidget(heading);
        column->addWidget(texts.text(inkedLabel(content, QString(), 14, 400, LabelInk::muted, u"bannersNote"_s),
                                     &SitesTexts::bannersNote));
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(10);
        buttons->addWidget(texts.text(new TabroButton({.label = QString(),
                                                       .action = [this] { _openEditor(std::nullopt); },
                                                       .glyph = TabroIcon::named(u"add"),
                                                       .key = u"newBanner"_s},
                                                      content),
                                      &SitesTexts::newBanner));
        // Information pages are reached from the whole list, not from a promotion's.
        if (!_promotionId)
            buttons->addWidget(texts.text(new TabroButton({.label = QString(),
                                                           .action = [this] { _openInfoPages(); },
                                                           .glyph = TabroIcon::named(u"description"),
                                                           .kind = TabroButtonKind::secondary,
                                                           .key = u"openInfoPages"_s},
                                                          content),
                                          &SitesTexts::infoPages));
        buttons->addStretch(1);
        column->addLayout(buttons);
    });

    // The desktop's pull to refresh.
    addRefreshKey(this, [this] { reload(); });
    // Starting or ending a move does not touch the cards itself. This signal makes apply() look at
    // busy() again, which turns the arrows off and on.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    inkLabel(texts.text(_list.emptyText, &SitesTexts::noBanners), 14, 400, LabelInk::text);
    reload();
    apply();
}

// Empty both before the first answer and when nothing matches; banners() tells the two apart.
// Filtering keeps the order of _banners.
QList<Banner> BannersScreen::shown() const {
    if (!_banners)
        return {};
    if (!_promotionId)
        return *_banners;
    QList<Banner> out;
    for (const Banner& b : *_banners)
        if (b.promotionId == _promotionId)
            out << b;
    return out;
}

// Reads the whole of _banners, not shown(), because a reorder sends the ids of the full list. On a
// promotion's page a banner's neighbour here may therefore be one the page does not show.
QStringList BannersScreen::editableIds() const {
    QStringList ids;
    if (_banners)
        for (const Banner& b : *_banners)
            if (b.canEdit)
                ids << b.id;
    return ids;
}

bool BannersScreen::busy() const {
    return calls().busy(kMove);
}

void BannersScreen::reload() {
    // The newest answer wins: a move's answer still to come is older than this load's.
    calls().drop(kMove);
    BusinessController* c = &controller();
    calls().run(kLoad, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The task is a named local so that it lives in the coroutine's frame for as long as
        // step() waits on it.
        auto listCall = guard(this, [c] { return BannersApi(*c).banners(); });
        const std::optional<QList<Banner>> list = co_await ticket.step(listCall);
        if (!list)
            co_return; // a later load that failed keeps the list shown
        _banners = *list;
        _draw();
        // Sent after the cards are rebuilt, so a listener finds cards() up to date. A move does
        // not send it.
        Q_EMIT loaded();
    });
}

// Works on a copy of the ids and sends the whole new order. With a, b, c and a step of -1 for b,
// from is 1 and to is 0, so b, a, c is sent. The same step for a gives -1 and is dropped.
void BannersScreen::move(const QString& id, int step) {
    if (!BannersApi::canManageBanners(controller()))
        return;
    QStringList ids = editableIds();
    // Not found means the banner is read-only or has left the list since the card was drawn.
    const qsizetype from = ids.indexOf(id);
    if (from < 0 || busy())
        return;
    const qsizetype to = from + step;
    if (to < 0 || to >= ids.size())
        return;
    ids.move(from, to);
    // A load asked for earlier could still bring the old order and undo the move on the screen.
    calls().drop(kLoad);
    BusinessController* c = &controller();
    calls().run(kMove, [this, c, ids](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto moveCall = guard(this, [c, ids] { return BannersApi(*c).reorderBanners(ids); });
        const std::optional<QList<Banner>> list = co_await ticket.step(moveCall);
        if (!list)
            co_return; // the order stays as it was
        // The server's list replaces the old one whole, so changes beyond the order show too.
        _banners = *list;
        _draw();
    });
}

void BannersScreen::_draw() {
    // The new cards take the old ones' place: the page stays where the user had it.
    _list.redraw(_cards, [this](QWidget* content, const auto& add) {
        for (const Banner& banner : shown()) {
            const QString id = banner.id;
            // The callbacks hold copies, so they do not depend on the loop's variable or on
            // _banners, which the next answer replaces.
            add(new BannerCard(
                banner, [this, banner] { _openEditor(banner); }, [this, id](int step) { move(id, step); },
                content));
        }
    });
    // New cards come with their arrows enabled; the ends of the list and a running move are taken
    // into account only here.
    apply();
}

void BannersScreen::apply() {
    const QStringList editable = editableIds();
    const bool moving = busy();
    // Read as const, so that the loop does not detach the shared list.
    for (BannerCard* card : std::as_const(_cards)) {
        const QString& id = card->banner().id;
        // The emptiness test has to come first, since first() and last() need at least one id.
        // With a, b, c the card of a can only go down and that of c only up; a single editable
        // banner can do neither.
        const bool can = !moving && card->banner().canEdit && !editable.isEmpty();
        card->setArrows(can && editable.first() != id, can && editable.last() != id);
    }
}

void BannersScreen::_openEditor(std::optional<Banner> banner) {
    BusinessController* c = &controller();
    // A new banner of a promotion's list links that promotion.
    const std::optional<QString> promotionId = banner ? std::nullopt : _promotionId;
    // The banner goes in as a copy from when the card was drawn. An empty one opens the editor for
    // a new banner.
    calls().run(kOpen, [this, c, banner, promotionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"bannerEditor"_s, [c, banner, promotionId](QWidget* holder) -> QWidget* {
            return new BannerEditorScreen(*c, banner, promotionId, holder);
        });
        co_await ticket.step(pageCall);
        // Whatever the editor gave back.
        reload();
    });
}

void BannersScreen::_openInfoPages() {
    // Unlike the banner editor, closing this page does not load the banners again.
    calls().run(kOpen, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto pageCall = openFullPage(this, u"infoPages"_s, [c](QWidget* holder) -> QWidget* {
            return new InfoPagesScreen(*c, holder);
        });
        co_await ticket.step(pageCall);
    });
}

#include "moc_banners_screen.cpp"
