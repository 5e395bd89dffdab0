// A headless platform for the tests that drive real drags with the mouse. It is the offscreen
// idea (raster windows on one fixed screen, no window system) with Qt's in-process drag, whose
// loop reads the application's own mouse events: a drag started by QTest mouse moves runs, and
// further QTest events sent while it runs move it over drop targets and drop it.
#include <QtGui/private/qgenericunixeventdispatcher_p.h>
#include <QtGui/private/qgenericunixfontdatabase_p.h>
#include <QtGui/private/qsimpledrag_p.h>
#include <QtGui/qpa/qplatformbackingstore.h>
#include <QtGui/qpa/qplatformcursor.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtGui/qpa/qplatformintegrationplugin.h>
#include <QtGui/qpa/qplatformscreen.h>
#include <QtGui/qpa/qplatformwindow.h>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <memory>

namespace {

// Moving the cursor without a button is what QTest does for a plain move: it becomes a mouse
// move over the window under it, as a real pointer's would.
class DragCursor : public QPlatformCursor {
public:
    void changeCursor(QCursor*, QWindow*) override {}
    void setPos(const QPoint& pos) override {
        QWindow* under = QGuiApplication::topLevelAt(pos);
        const QPoint local = under ? pos - under->geometry().topLeft() : pos;
        QWindowSystemInterface::handleMouseEvent(under, local, pos, QGuiApplication::mouseButtons(),
                                                 Qt::NoButton, QEvent::MouseMove);
    }
};

class DragScreen : public QPlatformScreen {
public:
    QRect geometry() const override { return {0, 0, 1920, 1200}; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }
    QDpi logicalDpi() const override { return {96, 96}; }
    QDpi logicalBaseDpi() const override { return {96, 96}; }
    QSizeF physicalSize() const override { return QSizeF(geometry().size()) * 25.4 / 96; }
    QString name() const override { return QStringLiteral("drag-screen"); }
    QPlatformCursor* cursor() const override { return &_cursor; }

private:
    mutable DragCursor _cursor;
};

class DragWindow : public QPlatformWindow {
public:
    explicit DragWindow(QWindow* window) : QPlatformWindow(window), _id(++lastId) {
        // A window never placed sits at the screen's corner, as the offscreen platform's do.
        QRect start = window->geometry();
        if (start.width() <= 0 || start.height() <= 0)
            start.setSize(QSize(640, 480));
        QPlatformWindow::setGeometry(start);
    }
    WId winId() const override { return _id; }
    void setGeometry(const QRect& rect) override {
        QPlatformWindow::setGeometry(rect);
        if (_visible)
            QWindowSystemInterface::handleExposeEvent(window(), QRect(QPoint(), rect.size()));
        QWindowSystemInterface::handleGeometryChange(window(), rect);
    }
    void setVisible(bool visible) override {
        if (visible == _visible)
            return;
        _visible = visible;
        if (visible) {
            QWindowSystemInterface::handleGeometryChange(window(), geometry());
            if (takesFocus())
                QWindowSystemInterface::handleWindowActivated(window(), Qt::ActiveWindowFocusReason);
        }
        QWindowSystemInterface::handleExposeEvent(window(),
                                                  visible ? QRect(QPoint(), geometry().size()) : QRect());
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    bool isExposed() const override { return _visible; }
    void propagateSizeHints() override {}
    void requestActivateWindow() override {
        if (_visible)
            QWindowSystemInterface::handleWindowActivated(window(), Qt::ActiveWindowFocusReason);
    }

private:
    // Tool tips and the drag's own pixmap window never take the focus from the window below.
    bool takesFocus() const {
        const Qt::WindowFlags flags = window()->flags();
        return window()->type() != Qt::ToolTip && window()->type() != Qt::Popup &&
               !(flags & (Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus));
    }

    static inline WId lastId = 0;
    WId _id;
    bool _visible = false;
};

// Windows paint into an image of their own and show nowhere.
class DragBackingStore : public QPlatformBackingStore {
public:
    using QPlatformBackingStore::QPlatformBackingStore;
    QPaintDevice* paintDevice() override { return &_image; }
    void flush(QWindow*, const QRegion&, const QPoint&) override {}
    void resize(const QSize& size, const QRegion&) override {
        const qreal ratio = window()->devicePixelRatio();
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        if (_image.size() == pixels)
            return;
        _image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        _image.setDevicePixelRatio(ratio);
    }
    void beginPaint(const QRegion& region) override {
        // Translucent windows (the drag's pixmap among them) start from clear pixels.
        QPainter p(&_image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : region)
            p.fillRect(r, Qt::transparent);
    }
    QImage toImage() const override { return _image; }

private:
    QImage _image;
};

class DragIntegration : public QPlatformIntegration {
public:
    DragIntegration() : _screen(new DragScreen) {}
    ~DragIntegration() override { QWindowSystemInterface::handleScreenRemoved(_screen); }

    void initialize() override { QWindowSystemInterface::handleScreenAdded(_screen); }
    bool hasCapability(Capability cap) const override {
        switch (cap) {
        case ThreadedPixmaps:
        case MultipleWindows:
        case NonFullScreenWindows:
        case WindowActivation:
            return true;
        default:
            return false;
        }
    }
    QPlatformWindow* createPlatformWindow(QWindow* window) const override { return new DragWindow(window); }
    QPlatformBackingStore* createPlatformBackingStore(QWindow* window) const override {
        return new DragBackingStore(window);
    }
    QAbstractEventDispatcher* createEventDispatcher() const override { return createUnixEventDispatcher(); }
    QPlatformFontDatabase* fontDatabase() const override { return &_fonts; }
    QPlatformDrag* drag() const override { return &_drag; }

private:
    QPlatformScreen* _screen; // owned by the window system once added
    mutable QGenericUnixFontDatabase _fonts;
    mutable QSimpleDrag _drag;
};

} // namespace

class TabroDragPlatformPlugin : public QPlatformIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformIntegrationFactoryInterface_iid FILE "drag_platform.json")
public:
    QPlatformIntegration* create(const QString& key, const QStringList&) override {
        return key.compare(QLatin1String("tabrodrag"), Qt::CaseInsensitive) == 0 ? new DragIntegration
                                                                                 : nullptr;
    }
};

#include "drag_platform.moc"
