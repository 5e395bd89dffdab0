#pragma once
// The work surface of the classic layout: the tabs' pages underneath, floating document
// windows over them, a strip of window chips along the bottom, docking with its splitter,
// pinned windows shown above every tab and saved for the user, and sizes remembered per kind.

#include "async/screen_calls.h"
#include "state/common/pinned_window_records.h"
#include "ui/common/windows/floating_windows.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>

#include <QCoro/QCoroTask>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QScrollArea;
class SettingsStore;
class WindowArea;
class WindowFrame;
class WindowScope;

// One open window, owned by its area.
class AreaWindow : public QObject {
    Q_OBJECT
public:
    AreaWindow(QString id, WindowSpec content, QString tab, QRectF rect, QObject* parent);
    ~AreaWindow() override;

    QString id;
    WindowSpec content;
    QString tab;
    QRectF rect;
    std::optional<QRectF> restoreRect;
    bool maximized = false;
    WindowDock dock = WindowDock::none;
    double share = 0.5;
    bool minimized = false;
    bool pinned = false;
    std::optional<QString> pinnedAt;
    bool userSized = false;
    bool gone = false;
    bool canGoBack = false;
    // A restored window's box in shares of the room, followed until the user moves it: the
    // room settles only after the first layouts.
    std::optional<QRectF> restoredBox;
    QPointer<QWidget> previousFocus;
    QPointer<WindowFrame> frame;

    // The title the window shows now: the live title until the page names it.
    QString titleIn() const;
    QString pinnedTitleIn() const;
    WindowScope* scope() const;
    // Completes the opener's wait once; from the event loop.
    void complete(std::optional<QVariant> result);
    bool completed() const { return _state->done; }
    QCoro::Task<std::optional<QVariant>> result() const;

Q_SIGNALS:
    void titleChanged();
    void canGoBackChanged();

private:
    struct State {
        bool done = false;
        std::optional<QVariant> value;
        std::coroutine_handle<> waiter;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

class WindowArea : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        // kind -> window from its stored ref
        QHash<QString, std::function<WindowSpec(const WindowRef& ref)>> kinds;
        std::shared_ptr<SettingsStore> prefs;
        // None switches pinning off.
        std::optional<QList<PinnedWindow>> pinnedEntries;
        std::function<void(QList<PinnedWindow>)> onPinned;
        std::function<void(QHash<QString, int>)> onCounts;
        // The clock of the moment a window is pinned; none reads the system's.
        std::function<QDateTime()> now;
    };
    static constexpr int kStrip = 34;
    static constexpr int kPinLimit = 3;
    static inline const QString sizesKey = QStringLiteral("business.windowSizes");

    // pages: the tabs' pages, laid under the windows.
    WindowArea(Params params, QWidget* pages, QWidget* parent = nullptr);
    ~WindowArea() override;

    static WindowArea* of(const QWidget* context);

    const QString& tab() const { return _tab; }
    void setTab(QString tab);
    const QList<AreaWindow*>& windows() const { return _windows; }
    bool pinning() const { return _params.pinnedEntries.has_value(); }
    QSizeF room() const;
    const QHash<QString, QSizeF>& sizes() const { return _sizes; }
    const QList<PinnedWindow>& keptEntries() const { return _keptEntries; }

    // Opening and closing.
    QCoro::Task<std::optional<QVariant>> open(WindowSpec spec, AreaWindow* opener, QString tab);
    // Closes the window; through its page unless viaPage is false, and then a page with unsaved
    // edits may refuse (it asks the user, and closes on yes). True when the window went now.
    bool close(AreaWindow* window, std::optional<QVariant> result = std::nullopt, bool viaPage = true);
    // Closes the unpinned windows of a tab, top down, asking pages with unsaved edits; false as
    // soon as one refuses (its tab must stay).
    QCoro::Task<bool> closeTab(QString tab);
    // Whether any unpinned window of the tab has a page with unsaved edits.
    bool tabHoldsBack(const QString& tab) const;
    // Closes every unpinned window of the tab at once, without asking.
    void dropTab(const QString& tab);
    bool closeTop();
    AreaWindow* top() const;

    // What the frames call, bound to their window.
    void activate(AreaWindow* window);
    void drag(AreaWindow* window, QPointF movement, QPointF globalPointer);
    void dragEnd(AreaWindow* window);
    void resizeTo(AreaWindow* window, QRectF rect);
    void resizeEnd(AreaWindow* window);
    void toggleMax(AreaWindow* window);
    void minimize(AreaWindow* window);
    QCoro::Task<void> togglePin(AreaWindow* window);
    QRectF rectOf(const AreaWindow* window) const;
    void splitterMoved(double dx);
    // A page's content asks its window to grow or shrink by a height difference.
    void fitContent(AreaWindow* window, double difference);
    WindowDock dockPreview() const { return _dockPreview; }

Q_SIGNALS:
    void windowsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    bool shown(const AreaWindow* window) const;
    void relayout();
    void restore();
    void tellCounts();
    void keepSize(AreaWindow* window);
    void savePinned();
    void remove(AreaWindow* window, std::optional<QVariant> result);
    void rebuildStrip();

    Params _params;
    QString _tab;
    QPointer<QWidget> _pages;
    QList<AreaWindow*> _windows;
    QSizeF _size;
    bool _restored = false;
    QList<PinnedWindow> _keptEntries;
    QHash<QString, QSizeF> _sizes;
    WindowDock _dockPreview = WindowDock::none;
    QHash<QString, int> _lastCounts;
    QWidget* _strip;
    QWidget* _stripRow;
    // The strip's parts stay over every relayout; a chip per shown window, by the window's id.
    QLabel* _tabsCaption;
    QLabel* _pinnedCaption;
    QHash<QString, QPushButton*> _chips;
    QWidget* _splitter;
    QWidget* _preview;
    QWidget* _offStage;
    TabroScreenCalls _calls;
    friend class WindowFrame;
};
