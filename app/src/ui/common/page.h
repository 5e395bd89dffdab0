#pragma once
// What the home screen tells every page of a section (PageScope), and the frame of section
// pages: their padding, the tab page wrapper and the page title.

#include "widgets/kit_control.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

struct PageScopeData {
    QSet<QString> visibleSections;
    QString title;
    bool wide = false;
    bool inTab = false;
    // Opens another place ("stock/receipts"); none when the shell gives none.
    std::function<void(const QString& place)> open;
};

// The scope put on a widget; pages under it find it with maybeOf.
class PageScope : public QObject {
    Q_OBJECT
public:
    PageScope(QWidget* holder, PageScopeData data);
    static PageScope* maybeOf(const QWidget* context);
    const PageScopeData& data() const { return _data; }
    // Pages rebuild for a new title, wide or in-tab flag, not for the sections or the callback.
    void setData(PageScopeData data);

Q_SIGNALS:
    void changed();

private:
    PageScopeData _data;
};

// Wide (the scope's flag; without a scope a window of at least 900): 24, 8, 24, 24; else
// 16, 4, 16, 16.
QMargins pagePadding(const QWidget* context);

// The child under a copy of the scope with the in-tab flag set; outside a scope the child
// itself (the wrapper then only holds it). Made from a function, the child is made when the
// page is first shown, so a tab nobody opened sends nothing.
class TabPage : public QWidget {
    Q_OBJECT
public:
    explicit TabPage(QWidget* child, QWidget* parent = nullptr);
    explicit TabPage(std::function<QWidget*()> makeChild, QWidget* parent = nullptr);
    // Null until a page made from a function is first shown.
    QWidget* child() const { return _child; }

protected:
    bool event(QEvent* event) override;

private:
    void follow();
    QWidget* _child = nullptr;
    std::function<QWidget*()> _make;
    PageScope* _scope = nullptr;
    QPointer<PageScope> _outer; // the scope copied
};

// The page's title row: the kit page header in a wide scope outside a tab; else the trailing
// control aligned right (nothing without one).
class PageTitle : public TabroControl {
    Q_OBJECT
public:
    explicit PageTitle(QWidget* trailing = nullptr, QWidget* parent = nullptr);
    // Looks for its scope again: one may have come between the title and the one it follows.
    void followScope();

protected:
    bool event(QEvent* event) override;

private:
    void rebuild();
    QWidget* _trailing;
    QWidget* _shown = nullptr;
    // The scope followed: a new title or wide flag rebuilds the row.
    QPointer<PageScope> _scope;
};

// A column of the page title row (without a trailing control) over a page that has no title of
// its own, the page taking the rest.
QWidget* underPageTitle(QWidget* page);
