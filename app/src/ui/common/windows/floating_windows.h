#pragma once
// Floating document windows: what a window shows, how a page opens one, where a new window
// stands and how large it is. Inside the classic layout windows float in the window area
// (window_area.h); elsewhere a window opens as a full page over the main window and its caller
// gets that page's result.

#include "state/common/window_ref.h"
#include "state/common/window_sizes.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QScrollArea;
class TabroRoute;

struct WindowSpec {
    QString kind;
    // What the window shows, by reference: enough for its kind to build it again.
    WindowRef ref{};
    QString title{};
    // A current title that wins over the title until the page names the window itself.
    std::function<std::optional<QString>(const QWidget* context)> liveTitle{};
    // The branch or place the document belongs to, shown after the title.
    std::optional<QString> place{};
    // Share of the room's height for the first height.
    std::optional<double> heightShare{};
    // The window's page, given the widget it will live in.
    std::function<QWidget*(QWidget* window)> page{};
};

// Completes once the page has closed, from the event loop, also when it goes with its window:
// true when closed with true.
QCoro::Task<bool> routeEnded(TabroRoute* route);

// Opens the window and gives what its page closed it with, or none (closed by its frame, by
// Escape, with its tab, or when the area went away).
QCoro::Task<std::optional<QVariant>> openWindow(QWidget* context, WindowSpec spec);

// Shows a page over the whole main window and gives what it closed with.
QCoro::Task<std::optional<QVariant>> openFullPage(QWidget* context, QString name,
                                                  std::function<QWidget*(QWidget*)> page);

// Ends the window (or the full page standing for it) that holds the page, with a result.
void closeWindowOf(QWidget* page, std::optional<QVariant> result = std::nullopt);
// Shows a further page inside the page's window, above the current one; outside a window it
// opens as a page of its own over the main window.
void pushWindowPage(QWidget* context, QWidget* page);

// Marks a classic tab's page with the tab's id, so windows opened from it belong to it.
class WindowTab : public QObject {
    Q_OBJECT
public:
    WindowTab(QWidget* tabPage, QString id);
    static std::optional<QString> maybeOf(const QWidget* context);
    const QString& id() const { return _id; }

private:
    QString _id;
};

enum class WindowDock { none, left, right };

// Where a new window stands in the room, beside the right edge or cascaded from its opener.
QRectF placeWindow(QSizeF room, std::optional<QRectF> opener, QSizeF wanted);
// A rectangle kept inside the room and no smaller than 480 x 220 (or the room).
QRectF fitWindow(QRectF rect, QSizeF room);
// The rectangle a window is shown in: the whole room, its docked share, or its fitted rect.
QRectF shownWindowRect(QRectF rect, bool maximized, WindowDock dock, double share, QSizeF room);
// The size a new window of the spec wants: its kind's remembered size, else a share of the area.
QSizeF wantedWindowSize(const WindowSpec& spec, const QHash<QString, QSizeF>& sizes, QSizeF area,
                        QSizeF room);
// A pinned window's box: shares of the room, four decimals, never reaching past its edges.
PinnedWindowBox pinnedBox(QRectF shown, QSizeF room);

// A page's content fitted to the window: stretched to its width inside the padding, scrolling
// when taller than the window; inside a floating window it asks the window to grow or shrink
// to its content.
class WindowFit : public TabroControl {
    Q_OBJECT
public:
    explicit WindowFit(QWidget* content, int padding = 16, QWidget* parent = nullptr);
    QScrollArea* scroller() const { return _scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measure();
    QScrollArea* _scroll;
    QWidget* _holder;
    int _reported = -1;
    bool _queued = false;
};
