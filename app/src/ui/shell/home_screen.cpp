/*
 * Runs the home of a signed-in user: it decides which section is shown and lays it out as tabs
 * beside a tree in a wide window, or as one page above a bottom bar in a narrow one. Requests
 * enter through open(), which checks rights and unsaved edits; switchTo() then records the wanted
 * section, and rebuild() derives the sections afresh and fills the layout in use. Widgets are
 * reused while their key or shape string stays the same, so those strings decide what gets
 * replaced. start() puts timers, the event filter and the controller's hooks in place at the first
 * show, and stop() takes them back.
 */
#include "ui/shell/home_screen.h"

#include "async/spawn.h"
#include "brand/ovelka_logo.h"
#include "connect/edge_notice.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "state/common/recent_places.h"
#include "state/common/rights_table.h"
#include "state/common/today_api.h"
#include "state/menu/recipe_api.h"
#include "state/staff/roles_api.h"
#include "state/stock/production_api.h"
#include "state/stock/stock_api.h"
#include "theme/motion.h"
#include "theme/network_theme.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "theme/theme_switch.h"
#include "ui/common/announcers.h"
#include "ui/common/area_registry.h"
#include "ui/common/classic/classic.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/leave_guard.h"
#include "ui/common/message_area.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/retext.h"
#include "ui/common/role_label.h"
#include "ui/common/view_bar.h"
#include "ui/common/windows/window_area.h"
#include "ui/entry/password_dialog.h"
#include "ui/entry/till_pin.h"
#include "ui/orders/preorders_screen.h"
#include "ui/settings/notifications.h"
#include "ui/settings/phone_qr_sheet.h"
#include "ui/shell/home_account_sheet.h"
#include "ui/shell/home_nav_arrangement.h"
#include "ui/shell/home_search_places.h"
#include "ui/shell/home_sections.h"
#include "ui/shell/search/search.h"
#include "widgets/about_card.h"
#include "widgets/account_deletion.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/freed_memory.h"
#include "widgets/nav_editor.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/second_factor.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The id of the section that carries the waiting count in the phone's bar and sheet.
const QString kToday = QStringLiteral("today");
// The place shown for a refused or unknown place id.
const QString kRefused = QStringLiteral("noRights");

// The home screen whose opener the central state holds: a newer one may have taken it.
QPointer<HomeScreen> hookHolder;

} // namespace

// Shared by all home screens and read in start(), so a changed interval reaches the screens
// started after the change.
HomeScreen::Intervals HomeScreen::intervals{};

bool isSearchKey(const QKeyEvent& event) {
    // Presses repeated by a held key do not count, so holding the shortcut asks for the search
    // once.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return false;
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Either modifier will do. On macOS Qt reports the Command key as Control.
    if (!(mods & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // With Alt or Shift added it is another shortcut, which is left to whoever handles it.
    if (mods & (Qt::AltModifier | Qt::ShiftModifier))
        return false;
    const QString text = event.text();
    // On a Russian keyboard layout the key that bears K types л. Its upper and lower case code
    // points are accepted as key codes, and the letter as the event's text, so the shortcut works
    // without switching the layout.
    return event.key() == Qt::Key_K || event.key() == 0x43b || event.key() == 0x41b ||
           text == QStringLiteral("л") || text == QStringLiteral("Л");
}

HomeScreen::HomeScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _controller(controller),
      _arrangement(this, controller, [this] { return derive().all; }) {
    // The arrangement has just been given a function that calls derive(). It is stored and not
    // called during construction, and later gives the sections as they are at that moment.
    setObjectName(QStringLiteral("homeScreen"));
    setAutoFillBackground(true);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    // Both layouts are made once and kept as pages of this stack. The builders switch between
    // them, so a window crossing the width limit finds the other layout as it was left.
    _layouts = new QStackedWidget(this);
    _preorderBanner = new PreorderSoonBanner(
        controller, [this] { spawn(open(QStringLiteral("preorders")), QStringLiteral("open place")); }, false,
        QMargins(16, 8, 16, 8), nullptr, this);
    // Outside the stack, so the banner stands above either layout.
    _root->addWidget(_preorderBanner);
    _root->addWidget(_layouts);

    _phone = new QWidget(_layouts);
    _phone->setObjectName(QStringLiteral("phoneLayout"));
    _phoneColumn = new QVBoxLayout(_phone);
    _phoneColumn->setContentsMargins(0, 0, 0, 0);
    _phoneColumn->setSpacing(0);
    // The notice is item 0 of this column. buildPhone() relies on that when it inserts the header
    // at 1 and the page at 2.
    _phoneColumn->addWidget(new TabroEdgeAloneNotice(_controller.edgeRoute(), _phone));
    _layouts->addWidget(_phone);

    _classic = new QWidget(_layouts);
    _classic->setObjectName(QStringLiteral("classicLayout"));
    auto* classicColumn = new QVBoxLayout(_classic);
    classicColumn->setContentsMargins(0, 0, 0, 0);
    classicColumn->setSpacing(0);
    classicColumn->addWidget(new TabroEdgeAloneNotice(_controller.edgeRoute(), _classic));
    // An empty slot that keeps the bar's place between the notice and the row below; placeBar()
    // swaps the bar inside it.
    _classicBarSlot = new QVBoxLayout;
    classicColumn->addLayout(_classicBarSlot);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    classicColumn->addLayout(row, 1);
    // Holds the tree or, while the navigation is edited, the edit strip. buildClassic() changes
    // the one for the other.
    _leftSlotHolder = new QWidget(_classic);
    auto* leftSlot = new QVBoxLayout(_leftSlotHolder);
    leftSlot->setContentsMargins(0, 0, 0, 0);
    row->addWidget(_leftSlotHolder);
    _pageArea = new QWidget(_classic);
    auto* area = new QVBoxLayout(_pageArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    _tabStrip = new ClassicTabs({}, _pageArea);
    area->addWidget(_tabStrip);
    // The stack of the tabs' holders, which syncTabs() fills and switches. It is made without a
    // parent because it is handed to the window area below.
    _work = new QStackedWidget;
    _work->setObjectName(QStringLiteral("workArea"));
    BusinessController* c = &_controller;
    _windowArea = new WindowArea(
        WindowArea::Params{
            .kinds = allowedWindowKinds(controller),
            .prefs = controller.store(),
            .pinnedEntries = controller.pinnedWindows(),
            .onPinned = [c](QList<PinnedWindow> windows) { c->setPinnedWindows(std::move(windows)); },
            .onCounts =
                [this](QHash<QString, int> counts) {
                    // A repeated report of the same counts ends here and costs no rebuild.
                    if (_windowCounts == counts)
                        return;
                    _windowCounts = std::move(counts);
                    rebuild();
                },
            .now = [c] { return c->viewToday(); }},
        _work, _pageArea);
    area->addWidget(_windowArea, 1);
    row->addWidget(_pageArea, 1);
    _layouts->addWidget(_classic);

    // The waiting count stands on the today section in every layout.
    connect(&_controller, &BusinessController::waitingCountChanged, this, [this] { rebuild(); });
    // The bar's place and period buttons follow what the shown page needs.
    connect(viewNeedsOf(_controller), &ViewNeedsList::changed, this, [this] { rebuild(); });
    // The shortcut, the bar's search button and the phone's search entry all go through this
    // member, so setting another function changes the three together.
    searchOpener = [this] { _search(); };
    _rebuildQueued = true;
    // The first build waits for the event loop, because the layout depends on width() and the
    // screen has not been given its real size inside the constructor. With this as context the
    // call is dropped if the screen is deleted first.
    QTimer::singleShot(0, this, [this] {
        _rebuildQueued = false;
        rebuild();
    });
}

HomeScreen::~HomeScreen() {
    // The controller may live on after the screen, and the place hook set in start() captures
    // this, so it has to be cleared before the members go.
    stop();
}

bool HomeScreen::classic() const {
    // The one test that chooses the layout: a width of 900 gives the tabs, 899 the phone layout.
    return width() >= 900;
}

QWidget* HomeScreen::tabPage(const QString& id) const {
    const auto found = _tabPages.constFind(id);
    // Null when the section has no open tab. The holder stays owned by the work stack, so the
    // caller must not delete it.
    return found == _tabPages.constEnd() ? nullptr : found->holder;
}

QString HomeScreen::shownId() const {
    // Asks derive() instead of returning _current, which is unset until a first switch and may
    // name a section that is no longer offered. Empty when no section is shown.
    const Built built = derive();
    return built.current ? built.current->id : QString();
}

// ---- Life cycle -----------------------------------------------------------------------------

bool HomeScreen::event(QEvent* event) {
    // Only the first show starts the screen; _started keeps later ones, such as after hiding, from
    // registering timers and hooks twice.
    if (event->type() == QEvent::Show && !_started)
        start();
    return AppScreen::event(event);
}

void HomeScreen::start() {
    // What is registered on the application or the controller from here on has its counterpart in
    // stop(), and an addition belongs in both.
    _started = true;
    BusinessController* c = &_controller;
    // Rights may have changed while the application was in the background, so they are asked for
    // as soon as it is active again and not at the next tick.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [c](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            spawn(c->refreshAccess(), QStringLiteral("access refresh"));
    });
    // A timer made here ticks for the first time after a full interval. The list it goes into is
    // what stop() works through.
    const auto every = [this](std::chrono::milliseconds interval, std::function<void()> tick) {
        auto* timer = new QTimer(this);
        timer->setInterval(interval);
        connect(timer, &QTimer::timeout, this, tick);
        timer->start();
        _timers.append(timer);
    };
    every(intervals.unread, [c] { spawn(c->refreshUnread(), QStringLiteral("unread refresh")); });
    // Asked at once as well, since the timer below would leave the count without a refresh for a
    // whole interval.
    spawn(refreshWaiting(*c), QStringLiteral("waiting refresh"));
    every(intervals.waiting, [c] { spawn(refreshWaiting(*c), QStringLiteral("waiting refresh")); });
    every(intervals.access, [c] { spawn(c->refreshAccess(), QStringLiteral("access refresh")); });
    // A filter on the application sees the events of its other windows and widgets too, which is
    // why eventFilter() tests visibility and ancestry itself.
    qApp->installEventFilter(this);
    // Code that knows the controller but not this screen opens places through this hook. A screen
    // started later replaces it.
    _controller.openPlace = [this](const QString& place, bool keep) {
        spawn(open(place, keep), QStringLiteral("open place"));
    };
    _controller.personOrder = [c] { return ::personOrder(*c); };
    // Notes whose hooks the controller now holds. If a second home screen starts before this one
    // stops, it takes over hooks and note alike, and the older screen's stop() then leaves them
    // alone.
    hookHolder = this;
}

void HomeScreen::stop() {
    // A second call, or one before the first show, finds nothing to take back.
    if (!_started)
        return;
    _started = false;
    for (QTimer* timer : _timers)
        timer->stop();
    _timers.clear();
    // The screen may live on after stopping, so the connection is cut by hand instead of being
    // left to end with the object.
    disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
    qApp->removeEventFilter(this);
    // Clearing without this test would take the hooks away from a newer screen that has set its
    // own.
    if (hookHolder == this) {
        _controller.openPlace = nullptr;
        _controller.personOrder = nullptr;
        hookHolder = nullptr;
    }
}

bool HomeScreen::eventFilter(QObject* watched, QEvent* event) {
    // Qt delivers a key press to the window object before the focused widget. Asking for a widget
    // skips that first delivery, so one press is not handled twice.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        _searchKey(static_cast<QKeyEvent*>(event)))
        return true;
    // The back action: the mouse's back button, or Alt+Left, inside the home screen.
    if (watched->isWidgetType() && isVisible() && isAncestorOf(static_cast<QWidget*>(watched))) {
        const bool mouseBack = event->type() == QEvent::MouseButtonPress &&
                               static_cast<QMouseEvent*>(event)->button() == Qt::BackButton;
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        // Alt has to be the only modifier: Alt+Shift+Left does not compare equal and goes on to
        // the page.
        const bool keyBack = key && (key->key() == Qt::Key_Back ||
                                     (key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier));
        // The event is consumed only when back() has closed something; otherwise it takes its
        // usual way to the widget.
        if ((mouseBack || keyBack) && back())
            return true;
    }
    return AppScreen::eventFilter(watched, event);
}

bool HomeScreen::_searchKey(QKeyEvent* event) {
    // False hands the key on to the widget that has the focus, true keeps it from getting there.
    if (!isSearchKey(*event) || !isVisible())
        return false;
    // A dialog, sheet or the palette on top keeps the key.
    if (TabroOverlay* overlay = TabroOverlay::find(this); overlay && overlay->top())
        return false;
    if (searchOpener)
        searchOpener();
    // The press counts as handled even while no opener is set, so the letter does not end up in a
    // text field.
    return true;
}

// ---- Opening places -------------------------------------------------------------------------

QCoro::Task<void> HomeScreen::open(QString place, bool keep) {
    // Openings share the one call name "open", while closeTab() below uses a name for each tab, so
    // a new request takes the place of one still waiting for an answer.
    return calls().runAwaited(QStringLiteral("open"),
                              [this, place, keep](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  // A place is a section or a section with a page, cut at the
                                  // first slash: "a/b/c" gives section "a" and page "b/c", while
                                  // "a" gives no page at all.
                                  const qsizetype slash = place.indexOf(QLatin1Char('/'));
                                  const QString rawSection = slash < 0 ? place : place.left(slash);
                                  const std::optional<QString> rawPage =
                                      slash < 0 ? std::nullopt : std::optional<QString>(place.mid(slash + 1));
                                  // Places that have moved are translated before anything else, so
                                  // the rights, the tabs and the recent places go by the new ids.
                                  const MovedPlace moved = movedPlace(rawSection, rawPage);
                                  QString section = moved.section;
                                  std::optional<QString> page = moved.page;
                                  // Taken before the parent lookup, so a page that is found
                                  // through its parent below is opened without being entered among
                                  // the recent places.
                                  bool visit = bool(page);
                                  if (!page) {
                                      // A bare id may name a page inside a workplace. If "x" has
                                      // the parent "p", the request becomes section "p" with page
                                      // "x".
                                      if (const auto parent = Workplace::parentOf(section)) {
                                          page = section;
                                          section = *parent;
                                      }
                                  }
                                  // A place the table does not list, or whose rights the user
                                  // lacks, shows the no-rights page and asks nothing of the server.
                                  if (!RightsTable::allows(_controller, section, page)) {
                                      // The no-rights page replaces the one shown, so unsaved
                                      // edits are asked about here too. If the user stays, nothing
                                      // has changed.
                                      auto leaveCall = LeaveGuard::allow();
                                      if (co_await ticket.step(leaveCall))
                                          switchTo(kRefused, false);
                                      co_return;
                                  }
                                  // The section is already shown and no page was asked for, so
                                  // there is nothing to switch. Until a first switch has set
                                  // _current, the derived section stands in for it.
                                  if (!page && _current.value_or(shownId()) == section) {
                                      BusinessController& c = _controller;
                                      const bool focus = c.hasFocus(QStringLiteral("inventory_item")) ||
                                                         c.hasFocus(QStringLiteral("recipe_version")) ||
                                                         c.hasFocus(QStringLiteral("review_case")) ||
                                                         c.hasFocus(QStringLiteral("guest_chat"));
                                      // A waiting focus is the exception: again() gives the
                                      // section a new number, which makes rebuild() create its
                                      // page anew, now with the focus set.
                                      if (focus) {
                                          again(section);
                                          rebuild();
                                      }
                                      co_return;
                                  }
                                  auto allowCall = LeaveGuard::allow();
                                  // Nothing has been changed up to this point, so a user who
                                  // chooses to stay keeps the tabs, the page request and the
                                  // recent places as they were.
                                  const bool allowed = co_await ticket.step(allowCall);
                                  if (!allowed)
                                      co_return;
                                  if (page) {
                                      // Set before switchTo(), because the rebuild in there may
                                      // create the section's page, and the request has to be
                                      // waiting by then.
                                      _controller.tabRequest = page;
                                      if (visit)
                                          _controller.recent().visit(section, page);
                                  }
                                  switchTo(section, keep);
                              });
}

void HomeScreen::switchTo(const QString& id, bool keep) {
    // Asking for the section already shown builds its page anew. For a tab in the background keep
    // decides: true, as a click in the tree passes it, shows the page as it was left, false
    // replaces it.
    if (_current.value_or(shownId()) == id || (!keep && _tabs.contains(id)))
        again(id);
    _current = id;
    rebuild();
}

void HomeScreen::again(const QString& id) {
    // One counter serves all sections, so a number is not given out twice. It is part of the page
    // key in both layouts, and the changed key is what replaces the page; the caller has to see to
    // the rebuild.
    ++_generation;
    _sectionGenerations.insert(id, _generation);
}

QCoro::Task<void> HomeScreen::closeTab(QString id) {
    // Each tab's close is its own: closing one does not give up closing another.
    return calls().runAwaited(u"close/" + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The last tab cannot be closed. The same test follows each wait below, since the tabs may
        // have changed while the user was answering.
        if (!_tabs.contains(id) || _tabs.size() < 2)
            co_return;
        // The tab's windows go first; one whose page keeps unsaved edits keeps the tab.
        if (WindowArea* area = _windowArea) {
            auto windowsCall = area->closeTab(id);
            const bool closed = co_await ticket.step(windowsCall);
            if (!closed || !_tabs.contains(id) || _tabs.size() < 2)
                co_return;
        }
        const QString shown = shownId();
        // When no section is derived as shown, the first tab counts as the current one.
        const bool current = shown == id || (shown.isEmpty() && _tabs.first() == id);
        // A tab in the background leaves the shown page untouched, so it goes without the leave
        // question and without a change of _current.
        if (!current) {
            _tabs.removeAll(id);
            rebuild();
            co_return;
        }
        auto allowCall = LeaveGuard::allow();
        const bool allowed = co_await ticket.step(allowCall);
        if (!allowed || !_tabs.contains(id) || _tabs.size() < 2)
            co_return;
        const qsizetype at = _tabs.indexOf(id);
        // The right neighbour takes over, or the left one if the last tab is closed: in a, b, c
        // closing b shows c, and closing c shows b. It is read before the removal shifts the
        // positions, and the size test above guarantees that a neighbour exists.
        const QString next = at + 1 < _tabs.size() ? _tabs[at + 1] : _tabs[at - 1];
        _tabs.removeAt(at);
        _current = next;
        rebuild();
    });
}

// ---- Building -------------------------------------------------------------------------------

HomeScreen::Built HomeScreen::derive() const {
    // Worked out anew at each call. Code that needs several answers about the same state should
    // take one result and pass it on, as rebuild() does.
    return HomeSections::of(_controller, _current, Strings::of(this));
}

void HomeScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // The stack still shows the layout chosen before this resize. Crossing the limit of 900 needs
    // a full rebuild; inside the wide layout a new bar is enough, and only when its shape string
    // differs.
    const bool wasClassic = _layouts->currentWidget() == _classic;
    if (wasClassic != classic())
        rebuild();
    else if (wasClassic && _bar && barShape() != _barShape)
        // The header's form follows the width both ways: grown again, it takes back the name
        // and the search field it gave up when it shrank.
        placeBar();
}

void HomeScreen::placeBar() {
    tabroEmptyLayout(_classicBarSlot);
    _bar = workspaceBar();
    // The shape has to be recorded together with each new bar. resizeEvent() and buildClassic()
    // compare against it, and an outdated value would make them replace the bar again and again.
    _barShape = barShape();
    _classicBarSlot->addWidget(_bar);
}

void HomeScreen::fillBackground() {
    QPalette palette = this->palette();
    // The screen fills its own background from this palette colour. It is set at every rebuild, so
    // a new theme gets there without a separate path.
    palette.setColor(QPalette::Window, theme().neutrals.background);
    setPalette(palette);
}

void HomeScreen::rebuild() {
    fillBackground();
    // A single result serves the whole pass, so the banner, the pages and the navigation show the
    // same state. Calling this often is expected: both builders keep the widgets that still fit.
    const Built built = derive();
    // On the preorders page itself the banner would only lead to where the user already is.
    if (_preorderBanner)
        _preorderBanner->setHiddenFlag(built.current && built.current->id == QLatin1String("preorders"));
    if (classic())
        buildClassic(built);
    else
        buildPhone(built);
}

QWidget* HomeScreen::pageOf(const BusinessSection& section, bool wide) {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("page-") + section.id);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    QSet<QString> visible;
    // Covers all sections the user is offered, also those the arrangement leaves out of the menu.
    for (const BusinessSection& s : derive().all)
        visible.insert(s.id);
    // The scope belongs to the holder and goes with it. syncTabs() later finds it as a direct
    // child of the holder, so it must not be nested deeper.
    new PageScope(holder, PageScopeData{.visibleSections = visible,
                                        .title = section.title,
                                        .wide = wide,
                                        .inTab = false,
                                        .open = [this](const QString& place) {
                                            spawn(open(place), QStringLiteral("open place"));
                                        }});
    // A section without a page function gets an empty widget, so callers receive a usable holder
    // in either case.
    layout->addWidget(section.page ? section.page() : new QWidget);
    return holder;
}

QWidget* HomeScreen::bell() {
    // The bell is the screen's own; the panel it opens lives on the window and may outlast it.
    return new NotificationBell(_controller, [this] {
        PlaceOpen opener = [screen = QPointer<HomeScreen>(this)](const QString& place, bool keep) {
            if (screen)
                spawn(screen->open(place, keep), QStringLiteral("open place"));
        };
        spawn(showNotificationsPanel(this, _controller, std::move(opener)),
              QStringLiteral("notifications panel"));
    });
}

QWidget* HomeScreen::accountButton(int size, bool outlined) {
    const QString name = _controller.displayName().value_or(QString());
    auto* avatar = new TabroAvatar(name, size, outlined);
    auto* button = new TabroPressable(avatar, [this] { account(); });
    button->setObjectName(QStringLiteral("account"));
    // Used once now and again after each change of language. The name is the one taken when the
    // button was made.
    const auto words = [this, button, name] {
        button->setToolTip(Strings::of(this).profile());
        button->setAccessibleName(Strings::of(this).profileOf(name));
    };
    words();
    retextOnLanguage(button, words);
    return button;
}

void HomeScreen::fadeIn(QWidget* page) {
    // With reduced motion the page stands there at once, and no effect is attached to it.
    if (TabroMotion::reduced(this))
        return;
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0);
    page->setGraphicsEffect(effect);
    // The animation belongs to the effect and the effect to the page, so a page replaced in the
    // middle of the fade takes both with it.
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(220);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    const QPointer<QWidget> shown(page);
    // The effect comes off when the fade is over, because Qt paints a widget with an effect
    // through an offscreen image, at a cost for every later repaint.
    connect(animation, &QPropertyAnimation::finished, page, [shown] {
        if (shown)
            shown->setGraphicsEffect(nullptr);
    });
    animation->start();
}

void HomeScreen::buildPhone(const Built& built) {
    _layouts->setCurrentWidget(_phone);
    const QString title =
        built.current ? built.current->shortTitle.value_or(built.current->title) : QString();
    // Header and bar stay as long as the same buttons are wanted; then the title is all that
    // changes up here. A new shape replaces both.
    if (_phoneChrome && _screenHeader && _nav && phoneShape() == _phoneShape) {
        phoneTitle(title);
    } else {
        if (_phoneChrome) {
            // deleteLater() works only once control is back in the event loop, so the old header
            // is hidden first and does not show beside the new one.
            _phoneChrome->hide();
            _phoneChrome->deleteLater();
        }
        // The old bar goes when its header is destroyed, through the connection made at the end.
        // Letting go of the pointer here makes the code below build a new bar for the new header.
        _nav = nullptr;
        // Header.
        auto* header = new QWidget(_phone);
        _phoneChrome = header;
        _phoneShape = phoneShape();
        auto* headerColumn = new QVBoxLayout(header);
        headerColumn->setContentsMargins(0, 0, 0, 0);
        auto* actions = new QWidget(header);
        auto* actionRow = new QHBoxLayout(actions);
        actionRow->setContentsMargins(0, 0, 0, 0);
        actionRow->setSpacing(8);
        actionRow->addWidget(bell());
        actionRow->addWidget(accountButton(44, true));
        _screenHeader = new TabroScreenHeader({QString(), title, actions, QMargins(16, 8, 16, 8)}, header);
        _screenHeader->setObjectName(QStringLiteral("screenHeader"));
        _phoneTitleShown = title;
        headerColumn->addWidget(_screenHeader);
        if (!_controller.branches().isEmpty()) {
            auto* viewRow = new QHBoxLayout;
            viewRow->setContentsMargins(16, 0, 16, 8);
            viewRow->addWidget(new PlaceButton(_controller, false), 1);
            if (openNeeds(_controller).period)
                viewRow->addWidget(new PeriodButton(_controller, false, false), 1);
            headerColumn->addLayout(viewRow);
        }
        // Position 1 is right below the notice, and the page goes in at 2.
        _phoneColumn->insertWidget(1, header);
    }

    // Page: built anew for another section, generation or branch.
    if (built.current) {
        const BusinessSection& current = *built.current;
        // Section 'a' in generation 3 with page key 'b' gives "a#3#b". Only a different key
        // replaces the page, so a rebuild for a new count or a new language leaves it, and what
        // was typed in it, alone.
        const QString key = current.id + QLatin1Char('#') +
                            QString::number(_sectionGenerations.value(current.id)) + QLatin1Char('#') +
                            current.pageKey.value_or(QString());
        if (key != _phonePageKey || !_phonePage) {
            if (_phonePage) {
                _phonePage->hide();
                _phonePage->deleteLater();
            }
            _phonePage = pageOf(current, false);
            _phonePageKey = key;
            _phoneColumn->insertWidget(2, _phonePage, 1);
            fadeIn(_phonePage);
        }
    }

    std::vector<TabroNavDestination> destinations;
    int selected = -1;
    const QStringList bottomIds = phoneBar(built, destinations, selected);
    if (_nav) {
        // The handler is replaced together with the entries, because it maps an index to the ids
        // of exactly this bar.
        _nav->setParams({destinations, selected, phoneSelect(bottomIds)});
        return;
    }
    auto* nav = new TabroBottomNav({destinations, selected, phoneSelect(bottomIds)}, _phoneChrome);
    nav->setObjectName(QStringLiteral("sections"));
    _nav = nav;
    // The bar belongs to the chrome, below the page.
    nav->setParent(_phone);
    _phoneColumn->addWidget(nav);
    // The bar's parent is the phone layout, so it would outlast the header it was built with; this
    // ties its end to the header's.
    connect(_phoneChrome, &QObject::destroyed, nav, [nav] { nav->deleteLater(); });
}

QString HomeScreen::phoneShape() const {
    // Names what decides which buttons the header has: "1|0" stands for branches without a period
    // button. Another button that is made conditionally needs its condition here, or the kept
    // header will not change with it.
    return QStringLiteral("%1|%2").arg(!_controller.branches().isEmpty()).arg(openNeeds(_controller).period);
}

std::function<void(int)> HomeScreen::phoneSelect(const QStringList& bottomIds) {
    const int count = int(bottomIds.size());
    return [this, bottomIds, count](int index) {
        // The index follows the order in which phoneBar() adds its entries. With three sections 0
        // to 2 open a section, 3 is the search and 4 the sheet with the rest.
        if (index < count) {
            spawn(open(bottomIds[index]), QStringLiteral("open place"));
        } else if (index == count) {
            if (searchOpener)
                searchOpener();
        } else {
            // Derived at the tap, because sections, order and names may have changed since the
            // handler was made.
            const Built now = derive();
            std::vector<TabroNavDestination> rest;
            QStringList ids;
            std::optional<int> current;
            for (const BusinessSection& section : now.arranged) {
                if (bottomIds.contains(section.id))
                    continue;
                // Read before the entry is added, when the size is still the index it is about to
                // get.
                if (section.id == now.highlight)
                    current = int(rest.size());
                // The ids grow in step with the entries, so the index the sheet answers with leads
                // to the right section.
                ids.append(section.id);
                rest.push_back(
                    {section.name, QString(), section.icon,
                     section.id == kToday ? _controller.waitingCount() : 0,
                     QStringLiteral("nav-") + section.id,
                     now.headingOf(section, TabroStrings::of(this), Strings::of(this)).value_or(QString())});
            }
            const Strings& texts = Strings::of(this);
            auto sheetCall = showTabroSections(this, rest, texts.navSetUpPhone(), texts.sectionsOfYourRole(),
                                               current, texts.sectionsTab());
            // The waiting sheet is moved into the call, which then owns it for as long as it is
            // open; the lambda is mutable so that it can await it.
            calls().run(QStringLiteral("sections"),
                        [this, ids, sheetCall = std::move(sheetCall)](
                            TabroCallTicket& ticket) mutable -> QCoro::Task<void> {
                            const std::optional<int> answer = co_await ticket.step(sheetCall);
                            if (!answer)
                                co_return;
                            // -1 is the answer for setting up the menu, and no answer ends the
                            // call above. The range test keeps any other number from reaching the
                            // list.
                            if (*answer == -1) {
                                editOnPhone();
                            } else if (*answer >= 0 && *answer < ids.size()) {
                                auto openCall = open(ids[*answer]);
                                co_await ticket.step(openCall);
                            }
                        });
        }
    };
}

QStringList HomeScreen::phoneBar(const Built& built, std::vector<TabroNavDestination>& destinations,
                                 int& selected) const {
    const Strings& s = Strings::of(this);
    QList<BusinessSection> navigationInOrder;
    // Takes the navigation's sections in the order of the full list. phoneSections() then chooses
    // from these, with the user's pins as its second input.
    for (const BusinessSection& section : built.all) {
        for (const BusinessSection& shown : built.navigation) {
            if (shown.id == section.id)
                navigationInOrder.append(section);
        }
    }
    const QList<BusinessSection> bottom = phoneSections(navigationInOrder, _controller.nav().pinned);
    selected = -1;
    for (const BusinessSection& section : bottom) {
        if (section.id == built.highlight)
            selected = int(destinations.size());
        destinations.push_back({section.name, s.sectionShort(section.id).value_or(QString()), section.icon,
                                section.id == kToday ? _controller.waitingCount() : 0,
                                QStringLiteral("nav-") + section.id, QString()});
    }
    const int count = int(bottom.size());
    // Search and the sheet's entry stand after the sections, at count and count + 1; phoneSelect()
    // relies on exactly this order.
    destinations.push_back({s.searchTitle(), QString(), TabroIcon::named(u"search").toIcon(), 0,
                            QStringLiteral("nav-search"), QString()});
    destinations.push_back({s.sectionsTab(), QString(), TabroIcon::named(u"apps").toIcon(), 0,
                            QStringLiteral("nav-more"), QString()});
    // A shown section without a place in the bar marks the sheet's entry, since that is where it
    // is found: with three sections this is index 4.
    if (selected < 0)
        selected = count + 1;
    QStringList bottomIds;
    for (const BusinessSection& section : bottom)
        bottomIds.append(section.id);
    return bottomIds;
}

// A new title (another section, another language) in the same header.
void HomeScreen::phoneTitle(const QString& title) {
    if (title == _phoneTitleShown)
        return;
    _screenHeader->setTitle(title);
    _phoneTitleShown = title;
}

QWidget* HomeScreen::workspaceBar() {
    // The bar is always made whole. A width, right or name that decides about its parts has to
    // appear in barShape() as well, or a change of it will not lead to a new bar; the role is left
    // out because buildClassic() sets it in place.
    auto* brand = new QWidget;
    auto* brandRow = new QHBoxLayout(brand);
    brandRow->setContentsMargins(0, 0, 0, 0);
    OvelkaLogo::Params logoParams;
    logoParams.link = _controller.api().link();
    auto* logo = new OvelkaLogo(logoParams, brand);
    logo->setObjectName(QStringLiteral("brandLogo"));
    // The logo follows the link by itself, without a new bar. As the context object it also ends
    // the connection when an old bar goes.
    connect(&_controller.api(), &CoreApi::linkChanged, logo, [logo](TabroLink link) {
        OvelkaLogo::Params params = logo->params();
        params.link = link;
        logo->setParams(params);
    });
    brandRow->addWidget(logo);
    const NetworkThemeController* themes = _controller.themeController();
    // With a network logo the brand takes the width it needs; without one it keeps a fixed 210.
    if (themes && themes->logo()) {
        brandRow->addSpacing(12);
        auto* networkLogo = new NetworkLogo(*themes->logo(), TabroStrings::of(this).networkLogo(), 32, brand);
        networkLogo->setMaximumWidth(120);
        brandRow->addWidget(networkLogo);
        brandRow->addSpacing(12);
    } else {
        brandRow->addStretch(1);
        brand->setFixedWidth(210);
    }
    auto* trailing = new QWidget;
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    trailingRow->addStretch(1);
    {
        trailingRow->addWidget(new SearchButton(
            [this] {
                if (searchOpener)
                    searchOpener();
            },
            width() >= 1600));
        trailingRow->addSpacing(8);
        trailingRow->addWidget(bell());
        trailingRow->addSpacing(8);
    }
    // From 1600 the button shows name and role, below that just the avatar. It is remembered
    // because buildClassic() re-words the role, and the cast there tells the two kinds apart.
    _userButton = width() >= 1600 ? userButton() : accountButton(40, false);
    trailingRow->addWidget(_userButton);
    std::vector<QWidget*> items;
    if (!_controller.branches().isEmpty())
        items.push_back(new PlaceButton(_controller, width() >= 1280));
    if (openNeeds(_controller).period)
        items.push_back(new PeriodButton(_controller, true, width() >= 1280));
    auto* bar = new TabroWorkspaceBar({brand, items, trailing, 620});
    bar->setObjectName(QStringLiteral("workspaceBar"));
    return bar;
}

QString HomeScreen::barShape() const {
    const NetworkThemeController* themes = _controller.themeController();
    // The widths enter as yes or no, so going from 1300 to 1500 changes nothing while 1590 to 1610
    // asks for a new bar. At 1300 with branches, no period and no logo the string is "1|0|1|0||"
    // and the name.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(width() >= 1280)
        .arg(width() >= 1600)
        .arg(!_controller.branches().isEmpty())
        .arg(openNeeds(_controller).period)
        .arg(themes && themes->logo() ? QString::number(qHash(*themes->logo())) : QString())
        .arg(_controller.displayName().value_or(QString()));
}

QWidget* HomeScreen::userButton() {
    auto* user = new TabroUserButton(_controller.displayName().value_or(QString()),
                                     roleTitle(_controller, Strings::of(this)).value_or(QString()),
                                     [this] { account(); });
    user->setObjectName(QStringLiteral("account"));
    return user;
}

void HomeScreen::syncTabs(const Built& built) {
    QSet<QString> all;
    for (const BusinessSection& s : built.all)
        all.insert(s.id);
    // Tabs whose section is no longer offered go first, so they do not count towards the limit
    // below.
    _tabs.erase(
        std::remove_if(_tabs.begin(), _tabs.end(), [&](const QString& id) { return !all.contains(id); }),
        _tabs.end());
    const QString current = built.current ? built.current->id : QString();
    if (!current.isEmpty() && !_tabs.contains(current))
        _tabs.append(current);
    while (_tabs.size() > 8) {
        // The leftmost tab that is not current goes, with its windows; a tab whose window
        // keeps unsaved edits stays and the next one goes instead.
        qsizetype out = -1;
        for (qsizetype i = 0; i < _tabs.size() && out < 0; ++i) {
            if (_tabs[i] != current && !_windowArea->tabHoldsBack(_tabs[i]))
                out = i;
        }
        // Every tab but the current one holds back, so the strip stays longer than eight instead
        // of losing unsaved edits.
        if (out < 0)
            break;
        _windowArea->dropTab(_tabs[out]);
        _tabs.removeAt(out);
    }
    for (auto it = _tabPages.begin(); it != _tabPages.end();) {
        if (!_tabs.contains(it.key())) {
            // Hidden first, because the deletion itself waits for the event loop.
            it->holder->hide();
            it->holder->deleteLater();
            tabroReleaseFreedMemory();
            // erase() returns the entry after the removed one, so the loop moves on by itself only
            // in the other branch.
            it = _tabPages.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& id : _tabs) {
        const BusinessSection* section = nullptr;
        for (const BusinessSection& s : built.all) {
            if (s.id == id)
                section = &s;
        }
        const int generation = _sectionGenerations.value(id);
        // Creates an empty entry for a new id, and its missing holder is what leads to the setup
        // below.
        Tab& tab = _tabPages[id];
        // The same idea as the phone's page key, but without the section's id, since the keys are
        // stored by tab.
        const QString key =
            QString::number(generation) + QLatin1Char('#') + section->pageKey.value_or(QString());
        if (!tab.holder) {
            // The holder stays for the life of the tab while the pages inside its stack may be
            // replaced, so the document, the window tab and the message area are attached to it
            // and not to a page.
            tab.holder = new QWidget(_work);
            tab.holder->setObjectName(QStringLiteral("tab-") + id);
            tab.document = new OpenDocument(tab.holder);
            new WindowTab(tab.holder, id);
            auto* layout = new QVBoxLayout(tab.holder);
            layout->setContentsMargins(0, 0, 0, 0);
            tab.stack = new QStackedWidget(tab.holder);
            layout->addWidget(tab.stack);
            MessageArea::host(tab.holder);
            // The tab strip shows the document's title, so a new one has to reach it through a
            // rebuild.
            connect(tab.document, &OpenDocument::titleChanged, this, [this] { rebuild(); });
            _work->addWidget(tab.holder);
        }
        if (_tabKeys.value(id) != key || tab.stack->count() == 0) {
            // Takes out the whole stack and not just its first page, since whatever lies on top
            // belongs to the old key too.
            while (tab.stack->count() > 0) {
                QWidget* old = tab.stack->widget(0);
                tab.stack->removeWidget(old);
                old->deleteLater();
                tabroReleaseFreedMemory();
            }
            // Cleared before the new page is made, so the old page's title does not stay on the
            // tab and a title set while the new page is being built is not lost.
            tab.document->setTitle(std::nullopt);
            tab.stack->addWidget(pageOf(*section, true));
            _tabKeys.insert(id, key);
        } else if (auto* scope =
                       tab.stack->widget(0)->findChild<PageScope*>(QString(), Qt::FindDirectChildrenOnly)) {
            // A kept page takes its section's title in the language now shown.
            PageScopeData data = scope->data();
            data.title = section->title;
            scope->setData(std::move(data));
        }
        // Told to each tab, so the one that was in front before also learns that it no longer is.
        tab.document->setShown(id == current);
    }
    for (auto it = _tabKeys.begin(); it != _tabKeys.end();) {
        if (!_tabs.contains(it.key()))
            it = _tabKeys.erase(it);
        else
            ++it;
    }
    // The id is empty when no section is shown; the stack then keeps the page it has.
    if (_tabPages.contains(current))
        _work->setCurrentWidget(_tabPages[current].holder);
    _windowArea->setTab(current);
}

bool HomeScreen::back() {
    // The nearest thing goes first: a window on top of the wide layout, and only without one a
    // page of the tab.
    if (_windowArea && classic() && _windowArea->closeTop())
        return true;
    const QString current = shownId();
    const auto found = _tabPages.constFind(current);
    // The first page of a stack is the section itself and stays. False then tells eventFilter() to
    // let the event pass.
    if (found == _tabPages.cend() || found->stack->count() < 2)
        return false;
    QWidget* page = found->stack->widget(found->stack->count() - 1);
    // Removing a widget from the stack does not delete it, so that is done separately.
    found->stack->removeWidget(page);
    page->deleteLater();
    return true;
}

void HomeScreen::buildClassic(const Built& built) {
    _layouts->setCurrentWidget(_classic);
    if (!_bar || barShape() != _barShape) {
        placeBar();
    } else if (auto* user = qobject_cast<TabroUserButton*>(_userButton)) {
        // The role's new words, in the same button.
        user->setRole(roleTitle(_controller, Strings::of(this)).value_or(QString()));
    }

    // Has to come before the tab strip is filled at the end, which reads the document of each tab
    // from _tabPages.
    syncTabs(built);
    auto* leftSlot = static_cast<QVBoxLayout*>(_leftSlotHolder->layout());
    // One of three ways: the tree stays and takes new rows, the edit strip stays and takes new
    // sections, or the left side does not match the mode and is built anew. Keeping the tree
    // spares it from being replaced at each new count.
    if (!_editing && _tree && _navSetUp) {
        _navSetUp->setLabel(Strings::of(this).navSetUp());
        const std::vector<ClassicTreeRow> rows = treeRows(built);
        ClassicTree::Params params{rows, built.highlight, nullptr, folded(), nullptr, nullptr, _treeFooter};
        params.onOpen = [this](const QString& id) { spawn(open(id, true), QStringLiteral("open place")); };
        // The flag the tree passes is not needed, because fold() switches the stored state by
        // itself.
        params.onFold = [this](const QString& group, bool) { fold(group); };
        params.onMenu = [this](const QString& id, const QPoint& global) { sectionMenu(id, global); };
        _tree->setParams(std::move(params));
    } else if (_editing && _editStrip && _help) {
        // The strip and its help stay: their words are bound to the language, and the editor
        // takes the sections as they are now, keeping its rows while their shape stays.
        _arrangement.showIn(_editStrip, built.all);
    } else {
        tabroEmptyLayout(leftSlot);
        // Cleared along with the slot, because the next rebuild chooses its way by these pointers.
        _tree = nullptr;
        _editStrip = nullptr;
        // The help stands in the page area and not in the left slot, so emptying the slot does not
        // reach it.
        if (_help) {
            _help->hide();
            _help->deleteLater();
            _help = nullptr;
        }
        if (_editing) {
            _editStrip = _arrangement.editStrip(built.all, [this] { setEditing(false); });
            leftSlot->addWidget(_editStrip);
            // Tabs and windows are hidden and not closed while the help takes their place, so they
            // come back with their contents when the editing ends.
            _tabStrip->hide();
            _windowArea->hide();
            _help = _arrangement.editHelp();
            static_cast<QVBoxLayout*>(_pageArea->layout())->addWidget(_help, 1);
        } else {
            _tabStrip->show();
            _windowArea->show();
            const std::vector<ClassicTreeRow> rows = treeRows(built);
            auto* footer = new TabroButton({.label = Strings::of(this).navSetUp(),
                                            .action = [this] { setEditing(true); },
                                            .kind = TabroButtonKind::row,
                                            .key = QStringLiteral("navSetUp")});
            footer->setObjectName(QStringLiteral("navSetUp"));
            _navSetUp = footer;
            auto* footerHolder = new QWidget;
            auto* footerRow = new QHBoxLayout(footerHolder);
            footerRow->setContentsMargins(8, 6, 8, 0);
            footerRow->addWidget(footer);
            footerRow->addStretch(1);
            // Button and footer are remembered so that later rebuilds can re-word the one and hand
            // the same other back to the kept tree.
            _treeFooter = footerHolder;
            auto* tree = new ClassicTree(
                {rows, built.highlight,
                 [this](const QString& id) { spawn(open(id, true), QStringLiteral("open place")); }, folded(),
                 [this](const QString& group, bool) { fold(group); },
                 [this](const QString& id, const QPoint& global) { sectionMenu(id, global); }, footerHolder});
            _tree = tree;
            leftSlot->addWidget(tree);
        }
    }

    std::vector<ClassicTab> tabs;
    for (const QString& id : _tabs) {
        for (const BusinessSection& s : built.all) {
            if (s.id == id) {
                // A title the page has given itself goes before the section's title.
                const std::optional<QString>& said = _tabPages[id].document->title();
                tabs.push_back({id, said.value_or(s.title)});
            }
        }
    }
    _tabStrip->setParams({tabs, _windowCounts, built.current ? built.current->id : QString(),
                          [this](const QString& id) { spawn(open(id, true), QStringLiteral("open place")); },
                          [this](const QString& id) { spawn(closeTab(id), QStringLiteral("close tab")); }});
}

std::vector<ClassicTreeRow> HomeScreen::treeRows(const Built& built) const {
    return built.treeRows(_controller.waitingCount(), TabroStrings::of(this), Strings::of(this));
}

// ---- Tree menu and folds --------------------------------------------------------------------

QSet<QString> HomeScreen::folded() const {
    return _arrangement.folded();
}

void HomeScreen::fold(const QString& group) {
    _arrangement.fold(group);
}

void HomeScreen::sectionMenu(const QString& id, const QPoint& global) {
    _arrangement.sectionMenu(derive().arranged, id, global);
}

// ---- Navigation editing ---------------------------------------------------------------------

void HomeScreen::setEditing(bool on) {
    // Switching the flag is enough: the widget for the new mode does not exist yet, so
    // buildClassic() finds no match and swaps the left side.
    _editing = on;
    rebuild();
}

void HomeScreen::editOnPhone() {
    _arrangement.editOnPhone();
}

// ---- Account sheet --------------------------------------------------------------------------

void HomeScreen::account() {
    // The navigation is edited in place beside the page in the classic layout, else in its own sheet.
    const bool wide = classic();
    // The sheet's actions may be called when the screen is gone, so each of them tests this
    // pointer before using it.
    const QPointer<HomeScreen> screen(this);
    BusinessController* c = &_controller;
    HomeAccountActions actions{
        .setUpMenu =
            [screen, wide] {
                if (!screen)
                    return;
                if (wide)
                    screen->setEditing(true);
                else
                    screen->editOnPhone();
            },
        .changePassword =
            [screen] {
                if (!screen)
                    return;
                HomeScreen* shown = screen.data();
                shown->calls().run(QStringLiteral("password"),
                                   [shown](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                       auto dialogCall = showChangePassword(shown, shown->_controller);
                                       // The notice appears only if the dialog reports a change; a
                                       // dialog closed without one ends quietly.
                                       if (co_await ticket.step(dialogCall))
                                           showInfo(shown, Strings::of(shown).passwordChanged());
                                   });
            },
        .logout =
            [screen, c] {
                // Unsaved edits are asked about first. The logout itself captures the controller
                // alone, so it does not depend on this screen staying open.
                if (screen)
                    screen->askLeave([c](HomeScreen&) { spawn(c->logout(), QStringLiteral("logout")); });
            }};
    showTabroSheet(this, [screen, wide, c, actions](TabroRoute* route) -> QWidget* {
        return new HomeAccountSheet(*c, screen, wide, route, actions);
    });
}

void HomeScreen::askLeave(std::function<void(HomeScreen&)> then) {
    calls().run(QStringLiteral("leave"), [this, then](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto allowCall = LeaveGuard::allow();
        // A refusal ends the call without a word and without running the action, so callers put
        // everything that gives up the page into it.
        if (co_await ticket.step(allowCall))
            then(*this);
    });
}

// ---- Search ---------------------------------------------------------------------------------------

QList<SearchEntry> HomeScreen::_searchSections() const {
    return searchPlaces(_controller, Strings::of(this));
}

void HomeScreen::_search() {
    // The shortcut, the button and the phone's bar can each ask for the search; while it is open a
    // further request does nothing.
    if (_searchOpen)
        return;
    _searchOpen = true;
    calls().run(QStringLiteral("search"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Decided once at opening, so the palette keeps its form until it is closed.
        const bool compact = !classic();
        // The palette lives on the window and may outlast the screen.
        SearchOpener opener = [screen = QPointer<HomeScreen>(this)](const QString& place) {
            if (screen)
                spawn(screen->open(place, false), QStringLiteral("open place"));
        };
        auto searchCall =
            showBusinessSearch(this, _controller, compact, std::move(opener), _searchSections());
        try {
            co_await ticket.step(searchCall);
        } catch (const TabroFlowEnded&) {
            // Passed on before the branch below can take it for a failure, so an ended flow is not
            // logged as an error.
            throw;
        } catch (...) {
            // Marked closed also when the open action fails, so the next key opens it again.
            tabro_async_detail::logFailure(QStringLiteral("search"), std::current_exception());
        }
        _searchOpen = false;
    });
}

#include "moc_home_screen.cpp"
