#pragma once
// Context menus: entries, the region that turns a right click or a long press into a request
// for the menu, and showTabroMenu, which opens a popup at the pointer on windows 600 and wider
// and a bottom sheet on narrower ones. The picked entry's action runs after the menu closed.

#include "widgets/controls.h"

struct TabroMenuItem {
    bool divider = false;
    QString id{};
    QString label{};
    QIcon icon{};
    TabroIcon glyph{};
    std::function<void()> action{};
    std::optional<QString> disabledReason{};
    std::optional<QString> note{};
    bool danger = false;
    QString key{};  // the entry's object name; empty: "menu-" and the id

    bool enabled() const { return bool(action) && !disabledReason; }
    static TabroMenuItem separator() { return TabroMenuItem{.divider = true}; }
};

class TabroMenuRegion : public QWidget {
    Q_OBJECT
public:
    using OnMenu = std::function<void(const QPoint& globalPosition)>;
    TabroMenuRegion(QWidget* child, OnMenu onMenu = nullptr, QWidget* parent = nullptr);
    void setOnMenu(OnMenu onMenu) { _onMenu = std::move(onMenu); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void watch(QObject* object);
    OnMenu _onMenu;
    const QEvent* _lastEvent = nullptr;
    quint64 _lastTimestamp = 0;
};

// One entry row of the menu.
class TabroMenuPoint : public TabroPressable {
    Q_OBJECT
public:
    TabroMenuPoint(TabroMenuItem item, std::function<void(const TabroMenuItem&)> onPick, bool tall, bool indented,
                   QWidget* parent = nullptr);
    const TabroMenuItem& item() const { return _item; }
    QColor inkColor() const;
    QString secondLine() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintSurface(QPainter& painter) override;

private:
    int textLeft() const { return 10 + 18 + 10; }
    TabroMenuItem _item;
    bool _tall;
};

class TabroMenuBody : public TabroControl {
    Q_OBJECT
public:
    TabroMenuBody(const std::vector<TabroMenuItem>& items, std::function<void(const TabroMenuItem&)> onPick,
                  const QString& title, bool inSheet, QWidget* parent = nullptr, bool tallEntries = false);
    bool inSheet() const { return _inSheet; }

protected:
    void restyle() override;
    // Up and Down walk the enabled entries, as in any desktop menu.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool _inSheet;
    QLabel* _title = nullptr;
    std::vector<QWidget*> _dividers;
};

// Where a menu opens under a control: the control's global rectangle, the gap below it and the
// width range (the control's width within it). Entries are 48 high.
struct TabroMenuAnchor {
    QRect globalRect;
    int gap = 4;
    int minWidth = 220;
    int maxWidth = 320;
};

// Opens the menu; none (and nothing shown) for an empty list. The route's closed signal comes
// after the picked entry's action ran.
TabroRoute* showTabroMenu(QWidget* context, const std::vector<TabroMenuItem>& items, const QPoint& globalPosition,
                          const QString& title = QString());
// The same menu opened under a control on windows 600 and wider.
TabroRoute* showTabroMenu(QWidget* context, const std::vector<TabroMenuItem>& items, const TabroMenuAnchor& anchor,
                          const QString& title = QString());
