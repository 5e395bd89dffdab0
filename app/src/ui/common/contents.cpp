/*
 * Shows a section's pages in one of five frames (a lone page, tabs, a list beside its page, a page
 * opened from the list, the list by itself) and moves between them. After construction choose()
 * changes the state, _openId and _backToList, once LeaveGuard allows it; apply() turns that state
 * and the width into a layout and stops early when nothing differs. Pages are built at first
 * showing and kept in _pages while frames come and go, so a page must leave a frame before the
 * frame is dropped. New words and colours go into the standing frame, with relayout() for words
 * that do not fit it.
 */
#include "ui/common/contents.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/choice_row.h"
#include "ui/common/leave_guard.h"
#include "ui/common/page.h"
#include "ui/common/wrap_layout.h"
#include "ui/common/retext.h"
#include "widgets/context_menu.h"
#include "widgets/states.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// The first apply() may run before the widget stands in a page. wide() is then false and the
// narrow layout is chosen; showEvent() calls apply() again and corrects it.
SectionContents::SectionContents(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _openId(_params.initial),
      _column(new QVBoxLayout(this)) {
    setObjectName(_params.key);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    apply();
}

// Lets a widget deep inside a page switch the page without knowing its contents: the walk starts
// at the context itself, goes up the parents and stops at the nearest SectionContents, so nested
// contents answer for their own pages. With none above, nothing happens.
void SectionContents::open(QWidget* context, const QString& id) {
    for (QWidget* w = context; w; w = w->parentWidget())
        if (auto* contents = qobject_cast<SectionContents*>(w)) {
            spawn(contents->choose(id), QStringLiteral("opening a contents page"));
            return;
        }
}

// The one way to change the page after construction, used by rows, tabs, menus, the back button
// and the keys. An id opens that page; nullopt goes back to the list.
QCoro::Task<void> SectionContents::choose(std::optional<QString> id) {
    return _calls.runAwaited(QStringLiteral("choose"),
                             [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                 if (id && _openId == id)
                                     co_return;
                                 // The page shown may hold unsaved changes, so the guard is asked
                                 // before any state moves. On a refusal _openId, _backToList and
                                 // the frame are as they were.
                                 auto allowCall = LeaveGuard::allow();
                                 const bool allowed = co_await ticket.step(allowCall);
                                 if (!allowed)
                                     co_return;
                                 if (!id) {
                                     _backToList = true;
                                     // A narrow page forgets the opened id, which makes apply()
                                     // fall to the list. A wide one keeps it, since _backToList
                                     // already hides the page there and the side-by-side layout
                                     // still needs an id to show.
                                     if (!wide())
                                         _openId.reset();
                                 } else {
                                     _backToList = false;
                                     _openId = id;
                                 }
                                 apply();
                                 // Called after the frame has changed, and only for a page that
                                 // was chosen: going back to the list, or apply() showing the
                                 // first page by default, does not report anything.
                                 if (id && _params.onOpen)
                                     _params.onOpen(*id);
                             });
}

// The pointers lead into _params.groups, so they hold only while the groups and their item vectors
// are not replaced or resized. setTexts() changes labels in place for that reason and leaves the
// vectors alone.
std::vector<const ContentsItem*> SectionContents::allItems() const {
    std::vector<const ContentsItem*> items;
    for (const ContentsGroup& group : _params.groups)
        for (const ContentsItem& item : group.items)
            items.push_back(&item);
    return items;
}

QStringList SectionContents::ids() const {
    QStringList ids;
    for (const ContentsItem* item : allItems())
        ids.append(item->id);
    return ids;
}

// Null for no id and for an id that no item has, and callers count on both. If two items shared an
// id the first would be found.
const ContentsItem* SectionContents::item(const std::optional<QString>& id) const {
    if (!id)
        return nullptr;
    for (const ContentsItem* item : allItems())
        if (item->id == *id)
            return item;
    return nullptr;
}

// Without a PageScope above it the widget counts as narrow. This is the page's own flag; apply()
// asks AppScreen::widthClassFor() as well before it puts the list beside the page.
bool SectionContents::wide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    return scope && scope->data().wide;
}

namespace {
// A tab that opens a group's menu: the group's heading, with the chosen entry after it.
struct MenuTab {
    QString text;
    QString key;
    bool chosen = false;
};
// With the heading Reports and the entry Sales chosen, the text is "Reports: Sales"; with a page
// of another group shown it is just "Reports". The key is "contentsMenu:Reports" in both cases, so
// the object name does not change with the choice, only with the language.
MenuTab menuTab(const ContentsGroup& group, const QString& currentId) {
    const QString heading = group.heading.value_or(QString());
    for (const ContentsItem& entry : group.items)
        if (entry.id == currentId)
            return {.text = heading + QStringLiteral(": ") + entry.label,
                    .key = QStringLiteral("contentsMenu:") + heading,
                    .chosen = true};
    return {.text = heading, .key = QStringLiteral("contentsMenu:") + heading};
}

// A page that links to one elsewhere is named by its item: in the item's label of the language
// in force (the label it was made with may be older).
void nameByItem(QWidget* page, const QString& label) {
    if (auto* link = page->findChild<PlaceLink*>(QString(), Qt::FindDirectChildrenOnly))
        link->setLabel(label);
}
} // namespace

// Builds a page the first time it is needed and returns the same widget after that, so what the
// user did in it survives a change of page or frame. An item without a page function gets a blank
// widget. The new page has no parent until a layout takes it in.
QWidget* SectionContents::page(const ContentsItem& item) {
    QWidget* built = _pages.value(item.id);
    if (!built) {
        built = new TabPage(item.page ? item.page() : new QWidget);
        built->setObjectName(QStringLiteral("contentsPage-") + item.id);
        nameByItem(built, item.label);
        _pages.insert(item.id, built);
    }
    return built;
}

// Catches up with width changes that came while the widget was hidden, because resizeEvent() skips
// those.
void SectionContents::showEvent(QShowEvent* event) {
    apply();
    TabroControl::showEvent(event);
}

// The contents span their page, so a new width class of the page comes with a resize; apply()
// keeps the frame while the layout it names stays.
void SectionContents::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    if (isVisible())
        apply();
}

void SectionContents::keyPressEvent(QKeyEvent* event) {
    // The back action of an opened page returns to the list, unless the page keeps it for its
    // own unsaved-changes question.
    if ((event->key() == Qt::Key_Back ||
         (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier)) &&
        _layout == Layout::opened) {
        // A page that holds back keeps the key for itself, so nothing is closed here. The event is
        // accepted in either case, or a parent would take the same key as its own back action.
        const ContentsItem* current = item(_openId);
        if (!current || !holdsBack(_pages.value(current->id)))
            spawn(choose(std::nullopt), QStringLiteral("closing a contents page"));
        event->accept();
        return;
    }
    TabroControl::keyPressEvent(event);
}

// Relies on the nesting header() makes: the heading is a direct child of a box that is a direct
// child of _view. Another level between them would leave the old title in place.
void SectionContents::retranslate() {
    // The frame stays, with the page shown and the focus in it: only the heading reads anew.
    const PageScope* scope = PageScope::maybeOf(this);
    if (!_view || !scope)
        return;
    // The section's own heading sits in a box of the frame, never inside a page.
    for (QWidget* box : _view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* heading = box->findChild<TabroPageHeader*>(QString(), Qt::FindDirectChildrenOnly))
            heading->setTitle(scope->data().title);
}

// Takes new words for the same contents. Groups are matched by position and items by id, so an
// item keeps its old label when the new groups lack its id, and groups past the shorter list stay
// as they are.
void SectionContents::setTexts(const std::vector<ContentsGroup>& groups) {
    QHash<QString, QString> labels;
    for (const ContentsGroup& group : groups)
        for (const ContentsItem& each : group.items)
            labels.insert(each.id, each.label);
    for (size_t g = 0; g < _params.groups.size() && g < groups.size(); ++g) {
        // A group's icon is kept under its heading: it moves to the heading in the new language.
        const std::optional<QString>& was = _params.groups[g].heading;
        // Icons of menu tabs are looked up by heading. When "Отчёты" becomes "Reports", the icon
        // moves to the new key, or the tab would lose it at the next frame. This has to precede
        // the assignment below, as was refers to the very heading being replaced.
        if (was && groups[g].heading && *was != *groups[g].heading && _params.icons.contains(*was))
            _params.icons.insert(*groups[g].heading, _params.icons.take(*was));
        _params.groups[g].heading = groups[g].heading;
        for (ContentsItem& each : _params.groups[g].items)
            each.label = labels.value(each.id, each.label);
    }
    // Covers all built pages, also those outside the frame now, since they are kept and shown
    // again without being rebuilt.
    for (auto page = _pages.cbegin(); page != _pages.cend(); ++page)
        if (page.value() && labels.contains(page.key()))
            nameByItem(page.value(), labels.value(page.key()));
    if (!retextFrame())
        relayout();
}

// Puts the current labels into the widgets that stand. False means a widget matches no item or
// group any more, or there is no frame yet; the caller then lays the frame out again.
bool SectionContents::retextFrame() {
    // A list, a list beside its page, a page opened from the list: the rows, headings and title
    // take the new words where they stand, the focus and the scroll stay; tabs too.
    if (!_view)
        return false;
    if (_layout == Layout::tabbed) {
        // The key reads layout/id/wide, so for "…/sales/1" the middle section is "sales". An id
        // must therefore not contain a slash.
        const QString shownId = _shownKey.section(u'/', 1, 1);
        for (QPushButton* tab : _view->findChildren<QPushButton*>()) {
            if (const QVariant id = tab->property("contentsTab"); id.isValid()) {
                const ContentsItem* entry = item(id.toString());
                if (!entry)
                    return false;
                tab->setText(entry->label);
                tab->setObjectName(QStringLiteral("contents:") + entry->label);
                tab->setAccessibleName(entry->label);
            } else if (const QVariant g = tab->property("contentsMenuGroup"); g.isValid()) {
                if (g.toULongLong() >= _params.groups.size())
                    return false;
                const MenuTab words = menuTab(_params.groups[size_t(g.toULongLong())], shownId);
                tab->setText(words.text);
                tab->setObjectName(words.key);
                tab->setAccessibleName(words.text);
            }
        }
        return true;
    }
    for (ChoiceRow* row : _view->findChildren<ChoiceRow*>()) {
        const ContentsItem* entry = item(row->property("contentsId").toString());
        if (!entry)
            return false;
        row->setLabel(entry->label, QStringLiteral("contents:") + entry->label);
    }
    for (QLabel* label : _view->findChildren<QLabel*>()) {
        // Only the labels listView() marked with a group index carry this property; other labels,
        // including those inside a page, are left alone.
        const QVariant group = label->property("contentsGroup");
        if (group.isValid() && size_t(group.toInt()) < _params.groups.size()) {
            const std::optional<QString>& heading = _params.groups[size_t(group.toInt())].heading;
            label->setText(heading.value_or(QString()).toUpper());
            label->setAccessibleName(heading.value_or(QString()));
        }
    }
    // The page shown is the middle part of the key the frame was laid out for.
    if (auto* title = _view->findChild<QLabel*>(QStringLiteral("contentsTitle")))
        if (const ContentsItem* shown = item(_shownKey.section(u'/', 1, 1)))
            title->setText(shown->label);
    return true;
}

// Clearing both keys is what forces the work: with _shownKey kept, apply() would return at once,
// and with _frameKey kept it could settle for swapping the page in the old frame.
void SectionContents::relayout() {
    // The page shown is taken out of the frame and put back: it is handed back its focus.
    const KeepFocus focus(this);
    _shownKey.clear();
    _frameKey.clear();
    apply();
}

// The frame as it stands takes the new colours: nothing is made again, the focus and the scroll stay.
void SectionContents::restyle() {
    // The paint functions hold bare widget pointers, so entries whose widget is gone must be
    // dropped before the loop calls them.
    std::erase_if(_looks, [](const Look& look) { return look.widget.isNull(); });
    const TabroTheme& t = theme();
    for (const Look& look : _looks)
        look.paint(t);
    TabroControl::restyle();
}

// Paints the widget now and remembers how, so that restyle() can repeat it in another theme. The
// function must touch no widget that can go before the one passed in, because only that one is
// watched.
void SectionContents::look(QWidget* widget, std::function<void(const TabroTheme&)> paint) {
    paint(theme());
    // Frames laid out anew for another width leave the looks of their widgets behind.
    if (_looks.size() >= 64)
        std::erase_if(_looks, [](const Look& look) { return look.widget.isNull(); });
    _looks.push_back({.widget = widget, .paint = std::move(paint)});
}

// Made by apply() for wide layouts other than the single page and the tabs. Without a PageScope
// the title is empty.
QWidget* SectionContents::header() {
    const PageScope* scope = PageScope::maybeOf(this);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(24, 18, 24, 8);
    column->addWidget(
        new TabroPageHeader(TabroPageHeader::Params{.title = scope ? scope->data().title : QString(),
                                                    .tabs = nullptr,
                                                    .tabsWidth = std::nullopt,
                                                    .trailing = nullptr}));
    return box;
}

// Serves two layouts: dense is the narrow list beside a page, with the shown item marked;
// otherwise it is the whole view, with cards, larger rows and no mark, as choosing a row leaves
// the list.
QWidget* SectionContents::listView(const std::optional<QString>& selected, bool dense) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(_params.key + QStringLiteral("List"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    const QMargins pad = dense ? QMargins(16, 0, 8, 24) : pagePadding(this);
    column->setContentsMargins(pad);
    column->setSpacing(0);
    bool first = true;
    int groupIndex = -1;
    for (const ContentsGroup& group : _params.groups) {
        // Counted before the empty groups are skipped, so the number stays an index into
        // _params.groups, which is how retextFrame() reads it.
        ++groupIndex;
        if (group.items.empty())
            continue;
        if (group.heading) {
            QLabel* heading = tabroMakeLabel(holder, group.heading->toUpper());
            heading->setProperty("contentsGroup", groupIndex);
            heading->setAccessibleName(*group.heading);
            look(heading, [heading](const TabroTheme& t) { tabroStyleLabel(heading, 12, 600, t.neutrals.muted); });
            // The gap between groups is the heading's top margin: 4 px for the first group shown,
            // then 16 px when dense or 20 px otherwise. A group without a heading gets the same 16
            // or 20 px as plain spacing below.
            heading->setContentsMargins(dense ? 10 : 4, first ? 4 : (dense ? 16 : 20), 10, 6);
            column->addWidget(heading);
        } else if (!first) {
            column->addSpacing(dense ? 16 : 20);
        }
        auto* card = new QWidget;
        card->setObjectName(QStringLiteral("contentsCard"));
        auto* rows = new QVBoxLayout(card);
        rows->setContentsMargins(dense ? 0 : 6, dense ? 0 : 6, dense ? 0 : 6, dense ? 0 : 6);
        rows->setSpacing(2);
        if (!dense)
            look(card, [card](const TabroTheme& t) {
                tabroSetBox(card, {.fill = t.neutrals.surface, .border = t.neutrals.border, .borderWidth = 1, .radius = 16});
            });
        for (const ContentsItem& entry : group.items) {
            // A copy for the click handler, which runs long after this loop.
            const QString id = entry.id;
            auto* choice = new ChoiceRow(ChoiceRow::Params{.label = entry.label,
                                                           .key = QStringLiteral("contents:") + entry.label,
                                                           .selected = dense && selected == id,
                                                           .indent = 14,
                                                           .fontSize = dense ? 14.0 : 15.0,
                                                           .minHeight = dense ? 40 : 48},
                                         [this, id] { spawn(choose(id), QStringLiteral("choosing a contents page")); });
            // Ties the row to its item by id, not by label. retextFrame() finds the new words
            // through it and apply() moves the mark beside a page with it.
            choice->setProperty("contentsId", id);
            rows->addWidget(choice);
        }
        column->addWidget(card);
        first = false;
    }
    column->addStretch(1);
    holder->setMaximumWidth(dense ? QWIDGETSIZE_MAX : 720);
    scroll->setWidget(holder);
    return scroll;
}

QWidget* SectionContents::backRow(const ContentsItem& current) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(wide() ? 12 : 4, 4, 16, 4);
    auto* back = new QToolButton(row);
    back->setObjectName(QStringLiteral("contentsBack"));
    back->setToolTip(TabroStrings::of(this).back());
    look(back, [back](const TabroTheme& t) {
        // The right-pointing chevron is turned by 180 degrees to point back. It is drawn inside
        // look() because the ink is baked into the pixmap and a new theme needs a new one.
        back->setIcon(
            TabroIcon::named(u"chevron_right").toIcon(t.neutrals.text).pixmap(20, 20).transformed(QTransform().rotate(180)));
    });
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &QToolButton::clicked, this,
            [this] { spawn(choose(std::nullopt), QStringLiteral("back to the contents")); });
    line->addWidget(back);
    QLabel* title = tabroMakeLabel(row, current.label);
    // retextFrame() and showInFrame() find the title by this name.
    title->setObjectName(QStringLiteral("contentsTitle"));
    look(title, [title](const TabroTheme& t) { tabroStyleLabel(title, 17, 700, t.neutrals.text); });
    line->addWidget(title, 1);
    return row;
}

// The first group that has items gives one tab per item; each later one gives a single tab that
// opens a menu. With General {a, b}, an empty group and Reports {c, d}, the row has a, b and
// Reports.
QWidget* SectionContents::tabRow(const ContentsItem& current) {
    auto* row = new QWidget;
    // Wide pages take underlined tabs with icons, as the other sections' tab strips; pills only
    // where the page is narrow. Tabs that do not fit one line go on to the next, whole.
    const bool pill = !wide();
    auto* line = new WrapLayout(row, pill ? 8 : 4, true);
    // The wrapping row places its tabs in the whole of what it is given: the margins are the row's.
    line->setContentsMargins(0, 0, 0, 0);
    row->setContentsMargins(wide() ? 16 : 12, wide() ? 4 : 8, 12, wide() ? 0 : 6);
    bool firstGroup = true;
    for (size_t g = 0; g < _params.groups.size(); ++g) {
        const ContentsGroup& group = _params.groups[g];
        if (group.items.empty())
            continue;
        auto makeTab = [&](const QString& label, bool selected, const QString& key, const QIcon& icon) {
            auto* tab = new QPushButton(label, row);
            tab->setObjectName(key);
            tab->setCursor(Qt::PointingHandCursor);
            // The chosen tab is a mark on the tab, read by its look: a move to another tab
            // re-marks the tabs where they stand.
            tab->setProperty("contentsChosen", selected);
            // The mark has to be set before look(), which paints at once and reads it. Both
            // painters ask the property rather than capture the argument, so showInFrame() can
            // change the mark and repaint.
            if (pill) {
                look(tab, [tab](const TabroTheme& t) {
                    const bool selected = tab->property("contentsChosen").toBool();
                    tab->setFont(tabroFont(14, selected ? 700 : 500));
                    tabroSetButtonLook(tab, {.ink = selected ? t.neutrals.surface : t.neutrals.text,
                                             .fill = selected ? t.neutrals.text : t.neutrals.surface,
                                             .border = selected ? t.neutrals.text : t.neutrals.border,
                                             .borderWidth = 1,
                                             .radius = 20,
                                             .padding = QMargins(16, 10, 16, 10)});
                });
            } else {
                if (!icon.isNull()) {
                    tab->setIcon(icon);
                    tab->setIconSize(QSize(20, 20));
                }
                look(tab, [tab](const TabroTheme& t) {
                    const bool selected = tab->property("contentsChosen").toBool();
                    tab->setFont(tabroFont(15, selected ? 700 : 500));
                    tabroSetButtonLook(tab, {.ink = selected ? t.neutrals.text : t.neutrals.muted,
                                             .fill = QColor(Qt::transparent),
                                             .border = selected ? t.palette.color : QColor(Qt::transparent),
                                             .borderWidth = 3,
                                             .edges = Qt::BottomEdge,
                                             .radius = 8,
                                             .padding = QMargins(12, 12, 12, 12),
                                             .minimum = QSize(0, 48)});
                });
            }
            tab->setAccessibleName(label);
            line->addWidget(tab);
            return tab;
        };
        if (firstGroup) {
            for (const ContentsItem& entry : group.items) {
                // Icons of single tabs are keyed by item id, those of menu tabs by group heading,
                // and both live in the same map. Pills take the icon argument but do not show it.
                QPushButton* tab = makeTab(entry.label, entry.id == current.id,
                                           QStringLiteral("contents:") + entry.label, _params.icons.value(entry.id));
                tab->setProperty("contentsTab", entry.id);
                const QString id = entry.id;
                connect(tab, &QPushButton::clicked, this,
                        [this, id] { spawn(choose(id), QStringLiteral("choosing a contents tab")); });
            }
        } else {
            const MenuTab words = menuTab(group, current.id);
            QPushButton* tab = makeTab(words.text, words.chosen, words.key,
                                       _params.icons.value(group.heading.value_or(QString())));
            // The position in _params.groups, empty groups included, kept so that the tab can be
            // worded again from its group.
            tab->setProperty("contentsMenuGroup", qulonglong(g));
            // The entries as they read at the press: a new language re-words them in place.
            connect(tab, &QPushButton::clicked, this, [this, tab, g] {
                std::vector<TabroMenuItem> menu;
                for (const ContentsItem& entry : _params.groups[g].items)
                    menu.push_back(TabroMenuItem{
                        .id = QStringLiteral("contents:") + entry.label,
                        .label = entry.label,
                        // The menu lives on the window and may outlast the contents.
                        .action = [contents = QPointer<SectionContents>(this), id = entry.id] {
                            if (contents)
                                spawn(contents->choose(id), QStringLiteral("choosing from a contents menu"));
                        }});
                showTabroMenu(tab, menu, tab->mapToGlobal(QPoint(0, tab->height())));
            });
        }
        firstGroup = false;
    }
    return row;
}

// Chooses the layout and the page from the state and the width, then does the least that gets
// there: nothing, a new page in the same frame, or a new frame around the kept pages. It is cheap
// to repeat, so it can be called on every resize.
void SectionContents::apply() {
    const std::vector<const ContentsItem*> items = allItems();
    const bool isWide = wide();
    const ContentsItem* current = item(_openId);
    Layout layout;
    const ContentsItem* shown = nullptr;
    // A lone page needs no list or tabs, so this case comes before the others, whatever the width.
    if (items.size() == 1) {
        layout = Layout::single;
        shown = items.front();
    } else if (_params.tabbed && !items.empty()) {
        layout = Layout::tabbed;
        shown = current ? current : items.front();
    } else if (isWide && AppScreen::widthClassFor(this) == WidthClass::wide && !items.empty()) {
        layout = Layout::sideBySide;
        shown = current ? current : items.front();
    } else {
        // A wide page that is too small for the list beside it opens the first item when none is
        // chosen, unless the user went back to the list. A narrow one starts with the list: with
        // no _openId, shown stays null. With no items at all both end at an empty list.
        if (isWide && !items.empty())
            shown = _backToList ? nullptr : (current ? current : items.front());
        else
            shown = current;
        layout = shown ? Layout::opened : Layout::list;
    }
    // Holds what the view depends on. A resize inside the same width class gives the same key and
    // ends here; a change of wide alone gives a new one, as margins, header and tab style differ.
    const QString key = QString::number(int(layout)) + u'/' + (shown ? shown->id : QString()) + u'/' +
                        QString::number(isWide);
    if (key == _shownKey)
        return;
    // The same key without the page: if only the page differs, the frame can stay.
    const QString frameKey = QString::number(int(layout)) + u'/' + QString::number(isWide);
    if ((layout == Layout::tabbed || layout == Layout::opened) && frameKey == _frameKey && _view && shown) {
        // Another page in the same frame: the tabs or the back row stay, re-marked for it.
        showInFrame(*shown);
        _shownKey = key;
        return;
    }
    if (layout == Layout::sideBySide && frameKey == _frameKey && _view && _side && _sideRow) {
        // Another page beside the same list: the list stays, scrolled where the user left it.
        for (QWidget* built : std::as_const(_pages))
            if (built->parentWidget() == _view) {
                _sideRow->removeWidget(built);
                // The page goes back to the contents as its parent, so that it outlives the frame,
                // and is hidden because it no longer has a place in a layout.
                built->setParent(this);
                built->hide();
            }
        QWidget* next = page(*shown);
        _sideRow->addWidget(next, 1);
        next->show();
        for (ChoiceRow* row : _side->findChildren<ChoiceRow*>())
            row->setSelected(row->property("contentsId").toString() == shown->id);
        _shownKey = key;
        return;
    }
    _frameKey = frameKey;
    // Both belong to the frame about to be dropped. Only the side-by-side case sets them again, so
    // in other layouts they stay null.
    _side = nullptr;
    _sideRow = nullptr;
    _shownKey = key;
    _layout = layout;
    // Built pages are kept; only the frame around them is made anew.
    for (QWidget* built : std::as_const(_pages))
        if (built->parentWidget())
            built->setParent(this), built->hide();
    // The pages were moved out just above; a Qt parent deletes its children with it, so doing this
    // first would take the shown page down with the frame.
    if (_view) {
        _column->removeWidget(_view);
        tabroDropLater(_view);
    }
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A single page and the tabs go without the section heading, and so do narrow pages.
    if (isWide && layout != Layout::single && layout != Layout::tabbed)
        column->addWidget(header());
    switch (layout) {
    case Layout::single:
        column->addWidget(page(*shown), 1);
        break;
    case Layout::tabbed:
        column->addWidget(tabRow(*shown));
        if (isWide) {
            auto* divider = new QFrame(view);
            divider->setObjectName(QStringLiteral("contentsDivider"));
            divider->setFixedHeight(1);
            look(divider, [divider](const TabroTheme& t) { tabroSetBox(divider, {.fill = t.neutrals.border}); });
            column->addWidget(divider);
        }
        column->addWidget(page(*shown), 1);
        break;
    case Layout::sideBySide: {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        QWidget* side = listView(shown->id, true);
        side->setFixedWidth(200);
        row->addWidget(side);
        row->addWidget(page(*shown), 1);
        column->addLayout(row, 1);
        // Kept so that the next page can be put into this row without touching the list.
        _side = side;
        _sideRow = row;
        break;
    }
    case Layout::opened:
        column->addWidget(backRow(*shown));
        column->addWidget(page(*shown), 1);
        break;
    case Layout::list:
        column->addWidget(listView(std::nullopt, false), 1);
        break;
    }
    // A page that was hidden on leaving its last frame stays hidden when its new parent is shown,
    // so it needs a show() of its own.
    if (shown)
        page(*shown)->show();
    _view = view;
    _column->addWidget(view);
    // Shown at once, not on the next turn: the page's focus is handed back right after.
    if (isVisible())
        view->show();
}

// Swaps the page for tabs and for an opened page. Both put the page straight into the column of
// _view, which the cast and the parent checks rely on; the side-by-side layout nests a row and is
// handled in apply().
void SectionContents::showInFrame(const ContentsItem& shown) {
    auto* column = static_cast<QVBoxLayout*>(_view->layout());
    QWidget* next = page(shown);
    for (QWidget* built : std::as_const(_pages))
        if (built != next && built->parentWidget() == _view) {
            column->removeWidget(built);
            built->setParent(this);
            built->hide();
        }
    // A page already in the frame is not added to the column a second time.
    if (next->parentWidget() != _view)
        column->addWidget(next, 1);
    for (QPushButton* tab : _view->findChildren<QPushButton*>()) {
        if (const QVariant id = tab->property("contentsTab"); id.isValid()) {
            tab->setProperty("contentsChosen", id.toString() == shown.id);
        } else if (const QVariant g = tab->property("contentsMenuGroup");
                   g.isValid() && g.toULongLong() < _params.groups.size()) {
            // Going from Sales to Costs turns "Reports: Sales" into "Reports: Costs"; going to a
            // page outside the group turns it back into "Reports" and clears the mark.
            const MenuTab words = menuTab(_params.groups[size_t(g.toULongLong())], shown.id);
            tab->setText(words.text);
            tab->setObjectName(words.key);
            tab->setAccessibleName(words.text);
            tab->setProperty("contentsChosen", words.chosen);
        }
    }
    if (auto* title = _view->findChild<QLabel*>(QStringLiteral("contentsTitle")))
        title->setText(shown.label);
    // The new marks show only once the looks are painted again, because the painters read the
    // property when they run.
    restyle();
    next->show();
}

// Stands in for a page that lives in another section: a text saying where it is and a button that
// goes there. The texts start empty and are filled by the binding below, from the label and the
// language.
PlaceLink::PlaceLink(QString label, QString place, QWidget* parent)
    : TabroControl(parent), _label(std::move(label)), _place(std::move(place)) {
    auto* column = new QVBoxLayout(this);
    auto* empty = new TabroEmpty(TabroEmptyParams{.title = QString(),
                                                  .text = QString(),
                                                  .actionLabel = QString(),
                                                  .onAction =
                                                      [this] {
                                                          // Looked up at the press, since the link is made
                                                          // before it is put into a page. Without a scope or
                                                          // its open function the button does nothing.
                                                          const PageScope* scope = PageScope::maybeOf(this);
                                                          if (scope && scope->data().open)
                                                              scope->data().open(_place);
                                                      },
                                                  .actionKey = QStringLiteral("placeOpen-") + _place});
    column->addWidget(empty);
    // The item's label is the link's own state: a new one (setLabel) is worded as a new language is.
    boundTexts(this).bind(empty, [this, empty](const Strings& s) {
        // The part before the first slash names the section: "finance/accounts" is worded as the
        // section "finance", while the button passes on the whole place.
        const QString section = s.sectionName(_place.section(u'/', 0, 0));
        empty->titleLabel()->setText(s.placeElsewhere(_label, section));
        if (empty->textLabel())
            empty->textLabel()->setText(s.placeElsewhereText());
        if (empty->action())
            empty->action()->setLabel(s.placeOpen(section));
    });
}

// Storing the label changes nothing on screen by itself; applyAll() runs the binding again, which
// reads _label.
void PlaceLink::setLabel(const QString& label) {
    _label = label;
    boundTexts(this).applyAll();
}

// The link is made only when page() first asks for it. The label captured here may be in an
// earlier language by then, which is why page() names it again from the item.
ContentsItem linkTo(const QString& id, const QString& label, const QString& place) {
    return ContentsItem{.id = id, .label = label, .page = [id, label, place] {
                            auto* link = new PlaceLink(label, place);
                            link->setObjectName(QStringLiteral("placeLink-") + id);
                            return static_cast<QWidget*>(link);
                        }};
}


#include "moc_contents.cpp"
