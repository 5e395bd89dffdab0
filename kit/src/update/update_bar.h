#pragma once
// The screens of the self-updater: the bar above every route, and the covers over the whole
// app while a kept installer starts or while the running version is below the server's minimum.

#include "widgets/kit_control.h"

#include <QPointer>

class QLabel;
class QProgressBar;
class QHBoxLayout;
class QVBoxLayout;
class TabroUpdate;

// How this installation gets a new version.
enum class TabroUpdateWay { install, server, play, appStore, testFlight, android, ask, apple, web };
TabroUpdateWay tabroUpdateWayOf(const TabroUpdate& update);

class TabroUpdateBar : public TabroControl {
    Q_OBJECT
public:
    explicit TabroUpdateBar(TabroUpdate* update, QWidget* parent = nullptr);
    // Whether the message and the buttons stand in one row at a width and text scale.
    static bool oneRowAt(int width, double textScale);
    bool oneRow() const { return _oneRow; }
    bool showing() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;
    void retranslate() override { rebuild(); }

private:
    void rebuild();
    QPointer<TabroUpdate> _update;
    QWidget* _content = nullptr;
    bool _oneRow = true;
};

// Sits above a route's content: the update bar over it, and a cover over everything when the
// app is launching an installer or is blocked. The content stays built under a cover.
class TabroUpdateScope : public QWidget {
    Q_OBJECT
public:
    TabroUpdateScope(TabroUpdate* update, QWidget* child, QWidget* parent = nullptr);
    // The updater of the nearest scope of a place (or of its window), none when there is none.
    static TabroUpdate* maybeOf(const QWidget* place);
    TabroUpdate* update() const { return _update; }
    TabroUpdateBar* bar() const { return _bar; }
    QWidget* base() const { return _base; }
    // The cover shown now, or none.
    QWidget* cover() const { return _cover; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    enum class Cover { none, launch, required };
    QPointer<TabroUpdate> _update;
    QWidget* _base;
    TabroUpdateBar* _bar;
    QWidget* _cover = nullptr;
    Cover _shown = Cover::none;
};
