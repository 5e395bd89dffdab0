/*
 * Builds the shared shells of the pivot setup UI: a sheet whose header and footer stay put while
 * its body scrolls, the frame of a small dialog, and a popup menu that can be awaited. The sheet's
 * height comes from its content: a change in the body posts a layout request, an event filter
 * catches it, and a zero timer then invalidates the layouts up to the route and asks the route to
 * lay out again. That pass asks the scroll area for a height, which it caps by the room left in
 * the overlay. The dialog and the menu keep no state here; they work through the route they are
 * given or open.
 */
#include "ui/reports/pivot_setup_parts.h"

#include "async/owner_watch.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace pivot {
namespace {

// A scroll area as high as what it holds, up to the room it is given: the page around the
// sheet asks the layouts, and a plain scroll area would answer a fixed small height.
class FitScroll : public QScrollArea {
public:
    // Asked afresh on each height query, so the cap follows the current overlay size. Left unset,
    // there is no cap.
    std::function<int()> room;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const QLayout* l = widget() ? widget()->layout() : nullptr;
        // A body with wrapping text needs the width to know its height; other layouts answer with
        // their size hint. With 300 wanted and 500 of room the result is 300; with 900 wanted it
        // is 500 and the rest scrolls. Negative room gives 0.
        const int wanted =
            !l ? 0 : (l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalSizeHint().height());
        return room ? std::max(0, std::min(wanted, room())) : wanted;
    }
    QSize sizeHint() const override {
        // Before the first layout the width can still be 0, which would make wrapped text absurdly
        // tall, so 400 stands in.
        return {QScrollArea::sizeHint().width(), heightForWidth(width() > 0 ? width() : 400)};
    }
};

} // namespace

PinnedSheet::PinnedSheet(Params params, QWidget* parent) : TabroControl(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = _header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 20, 4);
    headerRow->setSpacing(12);
    _title = inkedLabel(nullptr, params.title, 22, 700, LabelInk::text, u"sheetTitle"_s);
    headerRow->addWidget(_title, 1);
    auto* close = new TabroRoundButton(TabroRoundButton::Glyph::close, QString(), [this] {
        // The route is looked up at the press, not at construction, when the sheet may not be
        // inside one yet. The closed check keeps a second press from dismissing twice.
        if (TabroRoute* route = TabroRoute::of(this); route && !route->isClosed())
            route->dismiss();
    });
    close->setObjectName(params.closeKey);
    // The tip alone, as before: the button's accessible name stays the kit's own.
    boundTexts(this).toolTip(close, &TabroStrings::close);
    headerRow->addWidget(close, 0, Qt::AlignTop);
    layout->addWidget(header);

    auto* scroll = new FitScroll;
    scroll->setParent(this);
    QSizePolicy fit = scroll->sizePolicy();
    fit.setHeightForWidth(true);
    scroll->setSizePolicy(fit);
    // At most 90 % of the window for the whole sheet.
    scroll->room = [this] {
        // Runs when a layout asks, so it may use _footer, which is set further down. For an
        // overlay 1000 high, a header of 40 and a footer of 70, the body gets 900 - 40 - 1 - 70 =
        // 789. Without an overlay there is no limit.
        const TabroOverlay* overlay = TabroOverlay::find(this);
        return overlay ? int(overlay->height() * 0.9) - _header->sizeHint().height() - 1 -
                             _footer->sizeHint().height()
                       : std::numeric_limits<int>::max();
    };
    _scroll = scroll;
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _body = new QWidget;
    _body->setObjectName(u"sheetBody"_s);
    _column = new QVBoxLayout(_body);
    _column->setContentsMargins(20, 10, 20, 12);
    _column->setSpacing(0);
    // Takes up spare height below the children, so a short body stays at the top. setChildren
    // relies on it being the last item.
    _column->addStretch(1);
    _scroll->setWidget(_body);
    // The body lies on the sheet's own surface, not on the window's colour.
    _scroll->viewport()->setAutoFillBackground(false);
    _body->setAutoFillBackground(false);
    // The sheet grows and shrinks with its body (a load ends, an edit adds a tile).
    _body->installEventFilter(this);
    layout->addWidget(_scroll, 1);

    layout->addWidget(new TabroDivider(Qt::Horizontal, this));
    auto* footer = _footer = new QWidget(this);
    auto* footerRow = new QVBoxLayout(footer);
    footerRow->setContentsMargins(20, 12, 20, 16);
    // Without a button the footer stays, as high as its margins: 12 + 16 = 28.
    if (params.button)
        footerRow->addWidget(params.button);
    layout->addWidget(footer);

    // Comes last because it needs _column and _scroll to exist.
    setChildren(std::move(params.children));
}

void PinnedSheet::setTitle(const QString& title) {
    _title->setText(title);
}

// Replaces the whole body. The old widgets are handed over for dropping, so a widget from the
// previous list must not be passed in again.
void PinnedSheet::setChildren(std::vector<QWidget*> children) {
    for (QWidget* old : _children)
        tabroDropLater(old);
    _children = std::move(children);
    int at = 0;
    // Inserting at 0, 1, 2 and so on keeps the new children in order and ahead of the stretch,
    // even if an old one still sits in the layout.
    for (QWidget* child : _children)
        _column->insertWidget(at++, child);
    updateGeometry();
    _refitLater();
}

void PinnedSheet::restyle() {
    update();
}

void PinnedSheet::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    // The window is known for sure only once the sheet is shown. Showing again does no harm: Qt
    // moves a filter that is already installed instead of adding it twice.
    if (QWidget* w = window())
        w->installEventFilter(this);
}

bool PinnedSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Resize)
        _capHeight();
    if (watched == _body && event->type() == QEvent::LayoutRequest)
        _refitLater();
    return TabroControl::eventFilter(watched, event);
}

// Merges a burst of requests into one pass: ten layout requests before the timer fires cause a
// single relayout. Waiting for the event loop also keeps the work out of the layout request being
// handled.
void PinnedSheet::_refitLater() {
    if (_relayoutDue)
        return;
    _relayoutDue = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so a request raised by this very pass can schedule another one.
        _relayoutDue = false;
        // The scroll's layout item keeps the height it answered before (the loading one): only
        // its own geometry change drops that, and the layouts up to the page are asked anew.
        _scroll->updateGeometry();
        for (QWidget* w = this; w; w = w->parentWidget()) {
            if (w->layout())
                w->layout()->invalidate();
            // Checked after invalidating, so the route's own layout is included and nothing above
            // it is touched.
            if (qobject_cast<TabroRoute*>(w))
                break;
        }
        if (TabroRoute* route = TabroRoute::of(this); route && !route->isClosed())
            route->relayout();
    });
}

void PinnedSheet::_capHeight() {
    // The cap is in heightForWidth; the page asks again when the window changes.
    if (TabroRoute* route = TabroRoute::of(this); route && !route->isClosed())
        route->relayout();
}

// Fills an empty dialog body; it must not have a layout yet, since Qt keeps the first one a widget
// gets. The back button and the frame's close share one dismiss action.
void _fillDialog(QWidget* body, TabroRoute* route, const TextOf& title, QWidget* content,
                 const QString& backKey, const std::vector<QWidget*>& buttons) {
    BoundTexts& texts = boundTexts(body);
    // The action lives on in the buttons and may run after the route is gone, so it holds a
    // guarded pointer.
    const QPointer<TabroRoute> open(route);
    const auto dismiss = [open] {
        if (open && !open->isClosed())
            open->dismiss();
    };
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(texts.text(new TabroButton({.action = dismiss,
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = backKey}),
                              &TabroStrings::back));
    // The caller's buttons follow "back" in the order given, pushed to the end of the row by the
    // stretch.
    for (QWidget* button : buttons)
        row->addWidget(button);
    auto* frame = new TabroDialogFrame(
        {.title = title(Strings::of(route)), .content = content, .footer = footer, .onClose = dismiss}, body);
    // The frame got the title as plain text in the current language; binding its label makes it
    // follow a change.
    texts.text(frame->titleLabel(), title);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

// Gives the value of the picked item, or none when there is no anchor, no items, no menu opened,
// or it closed without a pick.
QCoro::Task<std::optional<QString>> _menuAt(QWidget* anchor, QList<MenuItem> items, int minWidth) {
    const TabroOwnerWatch<QWidget> page(anchor);
    if (!anchor || items.isEmpty())
        co_return std::nullopt;
    // Shared with the menu's actions, which may outlive this coroutine's frame.
    auto picked = std::make_shared<std::optional<QString>>();
    std::vector<TabroMenuItem> entries;
    for (const MenuItem& item : items)
        entries.push_back(TabroMenuItem{.id = item.value,
                                        .label = item.label,
                                        .action = [picked, value = item.value] { *picked = value; },
                                        .key = item.key});
    const TabroMenuAnchor place{.globalRect = QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size()),
                                .gap = 4,
                                .minWidth = minWidth,
                                .maxWidth = 360};
    TabroRoute* route = showTabroMenu(anchor, entries, place);
    if (!route)
        co_return std::nullopt;
    auto closedCall = TabroRoute::result(route);
    // The pick is read after the menu's route has finished, so the chosen entry's action must have
    // run by then.
    co_await page.step(closedCall);
    co_return *picked;
}

} // namespace pivot

#include "moc_pivot_setup_parts.cpp"
