#include "ui/common/page.h"

#include "ui/app_screen.h"
#include "widgets/workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

PageScope::PageScope(QWidget* holder, PageScopeData data) : QObject(holder), _data(std::move(data)) {
    setObjectName(QStringLiteral("pageScope"));
}

PageScope* PageScope::maybeOf(const QWidget* context) {
    for (const QWidget* w = context; w; w = w->parentWidget())
        if (auto* scope = w->findChild<PageScope*>(QString(), Qt::FindDirectChildrenOnly))
            return scope;
    return nullptr;
}

void PageScope::setData(PageScopeData data) {
    const bool visible = data.title != _data.title || data.wide != _data.wide || data.inTab != _data.inTab;
    _data = std::move(data);
    if (visible)
        Q_EMIT changed();
}

QMargins pagePadding(const QWidget* context) {
    const PageScope* scope = PageScope::maybeOf(context);
    // Without a scope the page's own width class tells the form.
    const bool wide = scope ? scope->data().wide : (context && AppScreen::widthClassFor(context) == WidthClass::wide);
    return wide ? QMargins(24, 8, 24, 24) : QMargins(16, 4, 16, 16);
}

TabPage::TabPage(QWidget* child, QWidget* parent) : QWidget(parent), _child(child) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(child);
    follow();
}

TabPage::TabPage(std::function<QWidget*()> makeChild, QWidget* parent)
    : QWidget(parent), _make(std::move(makeChild)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    follow();
}

bool TabPage::event(QEvent* event) {
    // A section usually makes its tab pages before the shell places the section under its
    // scope, and a page that moves with its section hears nothing: shown, it looks again.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        follow();
    if (event->type() == QEvent::Show && !_child && _make) {
        // A section shows all its pages for a moment while it lays them out: only the page
        // still shown once that is done makes its child.
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() || _child || !_make)
                return;
            // Made under the scope already in place, so it reads the in-tab flag from its start.
            _child = std::exchange(_make, nullptr)();
            layout()->addWidget(_child);
        });
    }
    return QWidget::event(event);
}

void TabPage::follow() {
    // Our own scope is a direct child: look from the parent outwards.
    PageScope* outer = parentWidget() ? PageScope::maybeOf(parentWidget()) : nullptr;
    if (!outer) {
        delete _scope;
        _scope = nullptr;
        _outer = nullptr;
        return;
    }
    PageScopeData data = outer->data();
    data.inTab = true;
    const bool made = !_scope;
    if (made)
        _scope = new PageScope(this, data);
    else
        _scope->setData(data);
    if (outer != _outer) {
        if (_outer)
            disconnect(_outer, nullptr, _scope, nullptr);
        _outer = outer;
        connect(outer, &PageScope::changed, _scope, [this, outer] {
            PageScopeData copy = outer->data();
            copy.inTab = true;
            _scope->setData(copy);
        });
    }
    // Titles made before this scope follow the outer one: they are in a tab now.
    if (made)
        for (PageTitle* title : findChildren<PageTitle*>())
            title->followScope();
}

PageTitle::PageTitle(QWidget* trailing, QWidget* parent) : TabroControl(parent), _trailing(trailing) {
    setObjectName(QStringLiteral("pageTitle"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (_trailing)
        _trailing->setParent(this);
    rebuild();
}

bool PageTitle::event(QEvent* event) {
    // A page usually makes its title before the shell puts the page under its scope: the scope
    // is looked for again when the title is first shown.
    if (event->type() == QEvent::ParentChange ||
        (event->type() == QEvent::Show && PageScope::maybeOf(this) != _scope))
        rebuild();
    return TabroControl::event(event);
}

void PageTitle::followScope() {
    if (PageScope::maybeOf(this) != _scope)
        rebuild();
}

void PageTitle::rebuild() {
    PageScope* scope = PageScope::maybeOf(this);
    if (scope != _scope) {
        if (_scope)
            disconnect(_scope, nullptr, this, nullptr);
        _scope = scope;
        if (scope)
            connect(scope, &PageScope::changed, this, &PageTitle::rebuild);
    }
    const bool wide = scope && scope->data().wide;
    // A trailing control its page hid (an action the user may not take) stays hidden wherever
    // the title places it.
    const bool hiddenByPage =
        _trailing && _trailing->isHidden() && _trailing->testAttribute(Qt::WA_WState_ExplicitShowHide);
    auto* column = static_cast<QVBoxLayout*>(layout());
    // The header stays while its form does: a new title (another language) is set on it.
    if (auto* header = qobject_cast<TabroPageHeader*>(_shown); header && wide && !scope->data().inTab) {
        header->setTitle(scope->data().title);
        return;
    }
    if (_shown && _shown != _trailing) {
        column->removeWidget(_shown);
        if (_trailing && _trailing->parentWidget() == _shown)
            _trailing->setParent(this);
        tabroDropLater(_shown);
    }
    _shown = nullptr;
    if (wide && !scope->data().inTab) {
        auto* header = new TabroPageHeader(TabroPageHeader::Params{
            .title = scope->data().title, .tabs = nullptr, .tabsWidth = std::nullopt, .trailing = _trailing});
        column->setContentsMargins(24, 18, 24, 8);
        column->addWidget(header);
        _shown = header;
    } else if (_trailing) {
        const int side = wide ? 24 : 16;
        column->setContentsMargins(side, scope && scope->data().inTab ? 8 : 0, side, 8);
        column->addWidget(_trailing, 0, Qt::AlignRight);
        _trailing->setVisible(!hiddenByPage);
        _shown = _trailing;
    } else {
        column->setContentsMargins(0, 0, 0, 0);
    }
    if (hiddenByPage)
        _trailing->hide();
}

QWidget* underPageTitle(QWidget* page) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new PageTitle);
    layout->addWidget(page, 1);
    return column;
}

#include "moc_page.cpp"
