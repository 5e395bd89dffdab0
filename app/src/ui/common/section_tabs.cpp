/*
 * Shows a set of pages as a strip of tabs over a stack or as a contents list, depending on the
 * room. A layout pass picks the form, takes the pages back under this control, drops the old view
 * and builds the new one, so the pages outlive the views that show them. The chosen index is kept
 * here rather than in the view, which carries the selection from one form to the other. Building
 * waits for a resize, a show or a call that forces it.
 */
#include "ui/common/section_tabs.h"

#include "ui/common/retext.h"

#include "ui/common/contents.h"
#include "ui/common/page.h"
#include "widgets/workspace.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

SectionTabs::SectionTabs(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("sectionTabs"));
    for (const SectionTab& tab : _params.tabs) {
        _pages.append(tab.page);
        // Until a view is built the pages belong to this control and stay out of sight.
        parkPart(tab.page, this);
    }
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    _current = _pages.isEmpty() ? 0 : std::clamp(_params.initialIndex, 0, int(_pages.size()) - 1);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
}

int SectionTabs::widthOf(const QWidget* context, const QStringList& labels) {
    const TabroTextStyle style{.size = 14, .weight = 600, .lineHeight = 1.2, .letterSpacing = std::nullopt};
    int sum = 0;
    for (const QString& label : labels)
        sum += tabroTextWidth(context, {label}, style) + 22;
    return sum;
}

QStringList SectionTabs::labels() const {
    QStringList result;
    for (const SectionTab& tab : _params.tabs)
        result.append(tab.label);
    return result;
}

bool SectionTabs::wide() const {
    // Outside a page scope the control counts as narrow.
    const PageScope* scope = PageScope::maybeOf(this);
    return scope && scope->data().wide;
}

void SectionTabs::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    // Not forced, so a resize rebuilds the view just when the form changes or nothing is built
    // yet.
    relayout();
}

bool SectionTabs::event(QEvent* event) {
    // Covers a show with nothing built yet; showing the control again later keeps the view it has.
    if (event->type() == QEvent::Show && !_built)
        relayout(true);
    return TabroControl::event(event);
}

void SectionTabs::retranslate() {
    retext();
}

void SectionTabs::setLabels(const QStringList& labels) {
    if (labels == this->labels())
        return;
    // A shorter list leaves the remaining labels as they were, and extra entries are ignored.
    for (qsizetype i = 0; i < labels.size() && i < qsizetype(_params.tabs.size()); ++i)
        _params.tabs[size_t(i)].label = labels[i];
    retext();
}

void SectionTabs::retext() {
    // A strip that still fits takes the new names in place: the pages, and the focus in them, stay.
    const int available = width() - (wide() ? 48 : 32);
    // This must stay the same test as in relayout, or a form kept here would be torn down by the
    // next resize.
    const bool strip = _pages.size() <= 6 && 1.25 * widthOf(this, labels()) <= available;
    if (_built && strip && _strip && _view)
        if (auto* bar = _view->findChild<TabroPageTabs*>()) {
            bar->setLabels(labels());
            return;
        }
    // Contents that stay contents re-word their list where it stands, the page open kept.
    if (_built && !strip && !_strip && _contents) {
        _contents->setTexts({contentsGroup()});
        return;
    }
    // Reached when the new names change the form, when nothing is built yet, or when the present
    // view has no part to re-word.
    relayout(true);
}

void SectionTabs::relayout(bool force) {
    // The 48 and 32 are the side margins buildStrip sets, 24 or 16 on each side. Labels that
    // measure 400 need 500 with the factor of 1.25, so a wide page takes the strip from a width of
    // 548. More than six pages go to the contents list at any width.
    const int available = width() - (wide() ? 48 : 32);
    const bool strip = _pages.size() <= 6 && 1.25 * widthOf(this, labels()) <= available;
    if (_built && !force && strip == _strip)
        return;
    // Both are stored before the build, so an event arriving during it finds the form already
    // decided.
    _built = true;
    _strip = strip;
    // Has to precede the removal of the view, which as the pages' ancestor would delete them with
    // itself.
    reclaimPages();
    if (_view) {
        _column->removeWidget(_view);
        // Deletion waits for the event loop, so hide() takes the old view off the screen at once.
        _view->deleteLater();
        _view->hide();
        _view = nullptr;
    }
    if (strip)
        buildStrip();
    else
        buildContents();
}

// Pages live on across layouts: they come back from the view before it goes.
void SectionTabs::reclaimPages() {
    for (QWidget* page : _pages) {
        if (page->parentWidget() != this)
            parkPart(page, this);
    }
}

void SectionTabs::buildStrip() {
    auto* view = new QWidget(this);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new TabroPageTabs({labels(), _current,
                                   [this](int index) {
                                       // The index is stored first because showChosen reads it
                                       // from _current.
                                       _onTab(index);
                                       showChosen();
                                   },
                                   _params.key},
                                  view);
    const PageScope* scope = PageScope::maybeOf(this);
    // A wide page gets the scope's title and the strip in one header; otherwise the strip stands
    // alone with narrower margins.
    if (wide() && scope) {
        auto* header =
            new TabroPageHeader({scope->data().title, bar, widthOf(this, labels()), nullptr}, view);
        // The scope takes its title in a new language after the strip kept its place.
        connect(scope, &PageScope::changed, header, [header, scope] { header->setTitle(scope->data().title); });
        auto* holder = new QWidget(view);
        auto* row = new QVBoxLayout(holder);
        row->setContentsMargins(24, 18, 24, 8);
        row->addWidget(header);
        column->addWidget(holder);
    } else {
        auto* holder = new QWidget(view);
        auto* row = new QVBoxLayout(holder);
        row->setContentsMargins(16, 0, 16, 0);
        row->addWidget(bar);
        column->addWidget(holder);
    }
    _bar = bar;
    _stack = new QStackedWidget(view);
    _stack->setObjectName(QStringLiteral("sectionTabsPages"));
    // Adding a page makes the stack its parent, so each page has to be parked again before this
    // view goes.
    for (QWidget* page : _pages)
        _stack->addWidget(page);
    if (!_pages.isEmpty())
        _stack->setCurrentWidget(_pages[_current]);
    column->addWidget(_stack, 1);
    _view = view;
    _column->addWidget(view);
}

ContentsGroup SectionTabs::contentsGroup() const {
    ContentsGroup group{.heading = std::nullopt, .items = {}};
    for (qsizetype i = 0; i < _pages.size(); ++i) {
        // The list may ask for a page after it was destroyed; the guarded pointer is null by then,
        // and an empty widget is returned instead.
        const QPointer<QWidget> page = _pages[i];
        group.items.push_back({QStringLiteral("tab") + QString::number(i), _params.tabs[size_t(i)].label,
                               [page]() -> QWidget* { return page ? page.data() : new QWidget; }});
    }
    return group;
}

void SectionTabs::buildContents() {
    // The strip's widgets go with the old view, so the pointers to them are cleared.
    _stack = nullptr;
    _bar = nullptr;
    ContentsGroup group = contentsGroup();
    std::optional<QString> open;
    // _chosen tells a first page that was picked from an index that is 0 by default: the picked
    // one opens at once, the default one leaves the list showing unless openAtOnce is set.
    if (_chosen || _current > 0 || _params.openAtOnce)
        open = QStringLiteral("tab") + QString::number(_current);
    auto* contents =
        new SectionContents({.groups = {group},
                             .icons = {},
                             .tabbed = false,
                             .onOpen =
                                 [this](const QString& id) {
                                     bool ok = false;
                                     // Skips the three letters of "tab", so "tab2" gives 2; an id
                                     // without a number after them changes nothing.
                                     const int index = id.mid(3).toInt(&ok);
                                     if (ok)
                                         _onTab(index);
                                 },
                             .initial = open,
                             .key = _params.key.isEmpty() ? QStringLiteral("contents") : _params.key},
                            this);
    _contents = contents;
    _view = contents;
    _column->addWidget(contents);
}

void SectionTabs::_onTab(int index) {
    // An index out of range keeps the present selection.
    if (index < 0 || index >= _pages.size())
        return;
    _current = index;
    _chosen = true;
}

void SectionTabs::showChosen() {
    if (_built && _strip && _bar && _stack && _current < _pages.size()) {
        // Needed for a choice made through show(), where no press has moved the strip's mark.
        _bar->setSelected(_current);
        _stack->setCurrentWidget(_pages[_current]);
        return;
    }
    // As contents, the rebuilt list opens the page through its initial id, which _onTab has
    // prepared by setting _chosen.
    relayout(true);
}

void SectionTabs::show(QWidget* context, int tab) {
    // As a strip, the tab is chosen as a press on it would; as contents, its page is opened.
    SectionTabs* tabs = context->findChild<SectionTabs*>();
    // The search goes below the context first, then upwards from the context itself, so a call
    // from inside a page finds the tabs around it.
    for (QWidget* w = context; w && !tabs; w = w->parentWidget())
        tabs = qobject_cast<SectionTabs*>(w);
    if (tabs && tabs->_built && tabs->_strip) {
        tabs->_onTab(tab);
        tabs->showChosen();
        return;
    }
    // Also taken when no tabs were found or they are not built; the id has the form contentsGroup
    // gives its items.
    SectionContents::open(context, QStringLiteral("tab") + QString::number(tab));
}

#include "moc_section_tabs.cpp"
