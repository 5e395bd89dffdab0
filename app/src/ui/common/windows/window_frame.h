#pragma once
// The frame of one floating window: outline, title bar with its buttons, the window's own
// stack of pages and the handles that resize it. It keeps no geometry: every gesture goes to
// the area, which decides.

#include "widgets/kit_control.h"

#include <QPointer>

class AreaWindow;
class QLabel;
class QStackedWidget;
class QToolButton;
class WindowArea;

class WindowFrame : public TabroControl {
    Q_OBJECT
public:
    WindowFrame(WindowArea* area, AreaWindow* window, QWidget* parent);

    AreaWindow* areaWindow() const { return _window; }
    QStackedWidget* pages() const { return _pages; }
    // Called by the area after each change of state.
    void apply();
    void push(QWidget* page);
    // Goes one page back; the root page closes the window instead.
    void back();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    void placeEdges();
    void follow();
    QToolButton* button(const QString& key, std::function<void()> action);

    WindowArea* _area;
    QPointer<AreaWindow> _window;
    QWidget* _bar;
    QToolButton* _back;
    QWidget* _drag;
    QLabel* _title;
    QToolButton* _pin;
    QToolButton* _minimize;
    QToolButton* _maximize;
    QToolButton* _close;
    QWidget* _body;
    QStackedWidget* _pages;
    QList<QWidget*> _edges;
};
