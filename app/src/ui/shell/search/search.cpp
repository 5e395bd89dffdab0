/*
 * Holds the parts of the search outside the palette itself: matching text, opening the dialog, and
 * painting the button, key caps and result rows. A picked hit travels from the palette through a
 * shared slot to the coroutine that opened the dialog, which runs the hit's action only after the
 * dialog has ended. The widgets keep no search state of their own: they draw what their parameters
 * say and report clicks through callbacks.
 */
#include "ui/shell/search/search.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/shell/search/search_palette.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon searchMark(const QColor& color) {
    return TabroIcon::named(u"search").toIcon(color);
}

QIcon starMark(const QColor& color, bool filled) {
    return (filled ? TabroIcon::named(u"star") : TabroIcon::named(u"star_border")).toIcon(color);
}

} // namespace

QString searchFold(const QString& value) {
    QString folded = value.trimmed().toLower();
    // U+0451 is the lower-case letter, so lowering has to come first for the capital to be
    // replaced as well. Both sides of a comparison must pass through here, or equal words would
    // differ.
    folded.replace(QChar(0x0451), QChar(0x0435));
    return folded;
}

bool searchMatches(const SearchEntry& entry, const QString& folded) {
    // The label matches anywhere, the search words only from their start: with the words "waybill
    // receipt", "rec" matches and "ceipt" does not. The query must come folded already, and an
    // empty one matches any entry, so callers check its length first.
    if (searchFold(entry.label).contains(folded))
        return true;
    for (const QString& word : searchFold(entry.words).split(u' ', Qt::SkipEmptyParts)) {
        if (word.startsWith(folded))
            return true;
    }
    return false;
}

// ---- Opening ------------------------------------------------------------------------------------

QCoro::Task<void> showBusinessSearch(QWidget* context, BusinessController& controller, bool compact,
                                     SearchOpener opener, QList<SearchEntry> entries) {
    // The context may be destroyed while the dialog is open, so it is watched from the start and
    // tested again after each wait that matters. The controller is held by reference across those
    // waits and must outlive the call.
    const TabroOwnerWatch<QWidget> caller(context);
    // Shared between this coroutine and the palette's callback, because the answer is written
    // there and read here after the route has ended.
    const auto picked = std::make_shared<std::optional<SearchHit>>();
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    // In compact mode the dialog may take the whole window's width; without a context the limit is
    // left at 0.
    params.maxWidth = compact ? (context ? context->window()->width() : 0) : 680;
    params.barrier = compact ? QColor(Qt::transparent) : QColor(0x15, 0x17, 0x19, 82);
    params.durationMs = 120;
    params.barrierLabel = Strings::of(context).searchClose();
    // Only Escape, the back button or a pick close the palette.
    params.barrierDismisses = false;
    BusinessController* c = &controller;
    TabroRoute* route = TabroRoute::open(context, params, [&](TabroRoute* opened) {
        auto* palette =
            new SearchPalette(SearchPalette::Params{.controller = c,
                                                    .entries = std::move(entries),
                                                    .opener = std::move(opener),
                                                    .compact = compact,
                                                    .delay = std::chrono::milliseconds(250),
                                                    .done = [opened, picked](std::optional<SearchHit> hit) {
                                                        *picked = std::move(hit);
                                                        // The hit is stored before the route closes, so it
                                                        // is already there when the wait below resumes. An
                                                        // empty answer dismisses the route instead of
                                                        // popping it.
                                                        if (picked->has_value())
                                                            opened->pop(true);
                                                        else
                                                            opened->dismiss();
                                                    }});
        // The compact palette is stretched to the window less 32 pixels each way, so a 400 by 800
        // window gives at least 368 by 768.
        if (compact && opened->context())
            palette->setMinimumSize(opened->context()->window()->size() - QSize(32, 32));
        return palette;
    });
    if (!route)
        co_return;
    route->setObjectName(QStringLiteral("searchPalette"));
    auto endCall = TabroRoute::result(route);
    co_await caller.step(endCall);
    // Nothing runs if the palette was closed without a pick, if the context is gone or no longer
    // visible, or if the hit carries no action.
    if (!picked->has_value() || !caller || !caller->isVisible() || !(*picked)->open)
        co_return;
    // The action may show pages of its own, so it gets the caller's widget and not the palette,
    // and it is awaited through the same watch.
    auto openCall = (*picked)->open(caller);
    co_await caller.step(openCall);
}

// ---- SearchButton -------------------------------------------------------------------------------

SearchButton::SearchButton(std::function<void()> action, bool field, QWidget* parent)
    : TabroControl(parent), _action(std::move(action)), _field(field) {
    // Strong focus lets both Tab and a click reach the control, which keyPressEvent needs to
    // receive Enter and Space.
    setObjectName(QStringLiteral("search"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    if (field) {
        setMinimumHeight(40);
        setMaximumWidth(320);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        setFixedSize(40, 40);
    }
    // The field paints its hint: a new language paints it again.
    if (field)
        boundTexts(this).bind(this, [this](const Strings& s) {
            setAccessibleName(s.searchHint());
            update();
        });
    else
        boundTexts(this).tip(this, &Strings::searchTitle);
}

QSize SearchButton::sizeHint() const {
    // Matches the limits set in the constructor: the field may shrink below 320 but not grow past
    // it, while the icon button is fixed at 40 by 40.
    return _field ? QSize(320, 40) : QSize(40, 40);
}

void SearchButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    if (!_field) {
        searchMark(t.neutrals.icon).paint(&p, QRect((width() - 20) / 2, (height() - 20) / 2, 20, 20));
        return;
    }
    // A one pixel pen is centred on its path, so the half pixel inset keeps the border inside the
    // widget and sharp.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.surface);
    p.drawRoundedRect(box, 12, 12);
    searchMark(t.neutrals.muted).paint(&p, QRect(12, (height() - 18) / 2, 18, 18));
    p.setFont(tabroFont(14));
    p.setPen(t.neutrals.muted);
    const QString cap = QStringLiteral("Ctrl K");
    // The cap is measured in the 13 point size it is drawn in, not in the painter's current 14. At
    // a width of 320 and a cap of 54, the text ends at 250 and the cap starts at 256, so a long
    // title is elided before it touches the cap.
    const int capWidth = QFontMetrics(tabroFont(13)).horizontalAdvance(cap) + 14;
    const QRect text(38, 0, width() - 38 - capWidth - 16, height());
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(Strings::of(this).searchTitle(), Qt::ElideRight, text.width()));
    const QRectF capBox(width() - capWidth - 10, (height() - 22) / 2.0, capWidth, 22);
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.background);
    p.drawRoundedRect(capBox, 6, 6);
    p.setFont(tabroFont(13));
    p.setPen(t.neutrals.muted);
    p.drawText(capBox, Qt::AlignCenter, cap);
}

void SearchButton::mouseReleaseEvent(QMouseEvent* event) {
    // The click counts on release inside the control, so dragging off the button before letting go
    // cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _action)
        _action();
}

void SearchButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
        _action) {
        _action();
        return;
    }
    // Keys that trigger nothing go on to the base class, which keeps Tab and the window's
    // shortcuts working.
    TabroControl::keyPressEvent(event);
}

// ---- Key hints ----------------------------------------------------------------------------------

SearchKbd::SearchKbd(QString caption, QIcon icon, QWidget* parent)
    : TabroControl(parent), _caption(std::move(caption)), _icon(std::move(icon)) {
    setObjectName(QStringLiteral("kbd"));
    // With an icon the caption is not painted, so it is passed on as the accessible name.
    if (!_icon.isNull())
        setAccessibleName(_caption);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SearchKbd::sizeHint() const {
    // The icon cap is 28 by 20: a 14 pixel icon with padding and a border of one pixel on either
    // side. The text cap grows with its caption in the same font paintEvent uses.
    if (!_icon.isNull())
        return {14 + 12 + 2, 16 + 2 + 2};
    return {QFontMetrics(tabroFont(13)).horizontalAdvance(_caption) + 12 + 2,
            QFontMetrics(tabroFont(13)).height() + 4};
}

void SearchKbd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.background);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    if (!_icon.isNull()) {
        _icon.paint(&p, QRect((width() - 14) / 2, (height() - 14) / 2, 14, 14));
        return;
    }
    p.setFont(tabroFont(13));
    p.setPen(t.neutrals.muted);
    p.drawText(rect(), Qt::AlignCenter, _caption);
}

SearchHint::SearchHint(QList<SearchKbd*> keys, QString text, QWidget* parent) : TabroControl(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (SearchKbd* key : keys) {
        // The caps may be created without a parent; from here on the hint owns them and deletes
        // them with itself.
        key->setParent(this);
        row->addWidget(key);
        row->addSpacing(4);
    }
    QLabel* label = tabroMakeLabel(this, text, false);
    tabroStyleLabel(label, 13, 400, theme().neutrals.muted);
    row->addWidget(label);
}

// ---- SearchRow ----------------------------------------------------------------------------------

SearchRow::SearchRow(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("found-") + _params.hit.key);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(48);
    const TabroTheme& t = theme();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(12);
    auto* tile = new QLabel(this);
    tile->setFixedSize(32, 32);
    tile->setAlignment(Qt::AlignCenter);
    // The pixmap is made once here. Rows are not updated in place: the palette builds new ones at
    // each redraw.
    tile->setPixmap(_params.hit.icon.pixmap(18, 18));
    tabroSetBox(tile, {.fill = t.neutrals.background, .radius = 9});
    row->addWidget(tile, 0, Qt::AlignTop);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(2);
    _title = tabroMakeLabel(this, _params.hit.title);
    _title->setObjectName(QStringLiteral("foundTitle"));
    tabroStyleLabel(_title, 15, _params.selected ? 600 : 500, t.neutrals.text);
    _title->setToolTip(_params.hit.title);
    // Read after the label is styled, because the limit of two lines depends on the final font.
    _title->setMaximumHeight(QFontMetrics(_title->font()).lineSpacing() * 2 + 2);
    middle->addWidget(_title);
    if (_params.hit.subtitle && !_params.hit.subtitle->isEmpty()) {
        QLabel* subtitle = tabroMakeLabel(this, *_params.hit.subtitle);
        subtitle->setObjectName(QStringLiteral("foundSubtitle"));
        tabroStyleLabel(subtitle, 13, 400, t.neutrals.muted);
        subtitle->setMaximumHeight(QFontMetrics(subtitle->font()).lineSpacing() * 2 + 2);
        middle->addWidget(subtitle);
    }
    row->addLayout(middle, 1);
    if (_params.hit.extra) {
        QLabel* extra = tabroMakeLabel(this, *_params.hit.extra, false);
        extra->setObjectName(QStringLiteral("foundExtra"));
        tabroStyleLabel(extra, 13, 400, t.neutrals.muted);
        row->addWidget(extra);
    }
    // The star needs both a callback and a section id, so records and single pages get none.
    if (_params.onPin && _params.hit.value) {
        const Strings& s = Strings::of(this);
        auto* star = new QToolButton(this);
        star->setObjectName(QStringLiteral("pin-") + *_params.hit.value);
        star->setAutoRaise(true);
        star->setIconSize(QSize(20, 20));
        star->setIcon(starMark(_params.pinned ? t.action() : t.neutrals.muted, _params.pinned));
        // Full blocks only new pins: a row that is already pinned keeps an enabled star and can be
        // taken off.
        const bool full = _params.full && !_params.pinned;
        star->setEnabled(!full);
        star->setToolTip(full ? TabroStrings::of(this).pinnedFull()
                              : (_params.pinned ? s.searchUnpin() : s.searchPin()));
        // The tooltip of a disabled button still shows.
        star->setAttribute(Qt::WA_AlwaysShowToolTips);
        // The handler owns a copy of the callback and does not touch the row, since a pin can make
        // the palette rebuild its rows while the click is still being handled.
        connect(star, &QToolButton::clicked, this, [pin = _params.onPin] { pin(); });
        row->addWidget(star);
    }
}

void SearchRow::paintEvent(QPaintEvent*) {
    // Only the selected row has a background; the labels paint themselves above it.
    if (!_params.selected)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    p.setPen(Qt::NoPen);
    p.setBrush(t.isDark() ? t.palette.darkSoft : t.palette.soft);
    p.drawRoundedRect(QRectF(rect()), 10, 10);
}

void SearchRow::mouseReleaseEvent(QMouseEvent* event) {
    // Has the same release rule as the search button, and a row without a tap action ignores the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _params.onTap)
        _params.onTap();
}

#include "moc_search.cpp"
