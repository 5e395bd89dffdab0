#pragma once
// The overlay layer of a window: dialogs, side panels, bottom sheets and popups of the kit are
// pages stacked over the window's content, never nested event loops. Each page (TabroRoute)
// closes with a value or is dismissed; its closed signal and result() report that.

#include "widgets/kit_control.h"

#include <QPointer>
#include <QVariant>

#include <QCoro/QCoroTask>

#include <optional>

class QVariantAnimation;
class QGraphicsOpacityEffect;

class TabroOverlay : public QWidget {
    Q_OBJECT
public:
    // The layer of the context's window, made on first use.
    static TabroOverlay* of(QWidget* context);
    static TabroOverlay* find(QWidget* context);
    QList<class TabroRoute*> routes() const;
    class TabroRoute* top() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TabroOverlay(QWidget* window);
    friend class TabroRoute;
    void routeAdded(TabroRoute* route);
    void routeGone();
};

class TabroRoute : public TabroControl {
    Q_OBJECT
public:
    enum class Kind { dialog, sidePanel, bottomSheet, popup, alert };

    struct Params {
        Kind kind = Kind::dialog;
        int maxWidth = 0;             // dialog width limit; bottom sheet width limit when > 0
        double maxHeightShare = 1.0;  // bottom sheets: share of the window height
        bool dragHandle = false;
        QPoint position{};              // popups: in the overlay's coordinates
        int popupWidth = 0;             // popups: 0 for the menu's 320
        QColor barrier{};               // invisible when transparent
        int durationMs = 220;
        QString barrierLabel{};
        // A click on the barrier closes the page unless this is false.
        bool barrierDismisses = true;
    };

    // Opens a page over the context's window with the body the builder makes.
    static TabroRoute* open(QWidget* context, Params params, const std::function<QWidget*(TabroRoute*)>& builder);
    // The page that holds a widget, or none.
    static TabroRoute* of(const QWidget* widget);

    ~TabroRoute() override;

    void pop(const QVariant& value);
    void dismiss();
    bool isClosed() const { return _closed; }
    Kind kind() const { return _params.kind; }
    QWidget* surface() const { return _surface; }
    QWidget* body() const { return _body; }
    QPointer<QWidget> context() const { return _context; }
    // Where the surface stands (overlay coordinates) once any entrance has finished.
    QRect placement() const { return _placement; }
    void relayout();

    // Awaits the page's end: the value it was closed with, or none when dismissed, destroyed or
    // when the widget it was opened for goes.
    static QCoro::Task<std::optional<QVariant>> result(TabroRoute* route);

Q_SIGNALS:
    // Emitted once, when the page closes: picked is false for a dismissal.
    void closed(const QVariant& value, bool picked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab stay inside the page while it is open.
    bool focusNextPrevChild(bool next) override;

private:
    TabroRoute(TabroOverlay* overlay, QWidget* context, Params params);
    void finish(const QVariant& value, bool picked);
    void animateIn();
    QRect computePlacement() const;
    void applyProgress(double value);
    // A side panel's close button in its top right corner, above the body, hidden while the
    // body shows the close it marked as its own.
    void placeCorner();

    Params _params;
    QPointer<QWidget> _context;
    QPointer<QWidget> _previousFocus;
    QWidget* _surface = nullptr;
    QWidget* _body = nullptr;
    QWidget* _corner = nullptr;
    QRect _placement;
    double _progress = 1.0;
    std::optional<double> _dragFrom;
    bool _closed = false;
    QVariantAnimation* _animation = nullptr;
    QGraphicsOpacityEffect* _fade = nullptr;
};

// Marks the button by which a page's body closes itself. A side panel shows its corner close
// only while no marked button of its body shows; any other close button in the body (an inline
// editor's cancel) leaves the corner close where it is.
void tabroMarkOwnClose(QWidget* button);

// The window y of the bottom edge of the screen's top bar (a workspace bar, a screen header or a
// widget marked with the property "tabroTopBar"), searched from the context's nearest ancestor
// outwards, breadth first; none when there is none or the first one found is not laid out.
std::optional<int> tabroBarBottom(const QWidget* context);

// Placement of a kit dialog inside the area within the window margins: width up to
// min(maxWidth, area width); height up to the room under top when anchored, else the area;
// centred, but never above top unless taller than the room under it. Sizes relative to the area.
QRect tabroDialogPlacement(const QSize& area, const QSize& wanted, int maxWidth, int top, bool anchored);
// Where a context-menu popup of a given height stands for a pointer position, within the
// screen (8 px margins, 320 px wide unless told, opening left of / above the pointer near the edges).
QRect tabroMenuPlacement(const QSize& screen, const QPoint& position, int wantedHeight, int width = 320);
