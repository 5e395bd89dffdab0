/*
 * Reads a payment slip's photo through OrdersApi to show it small, show it large or save it. A
 * thumbnail keeps its 400 px picture in _image, which its cover paints through a pointer; a tap
 * starts a separate read at 1600 px, whose decoded picture goes into a viewer in a dialog. Saving
 * makes its own read and passes the bytes on undecoded. The viewer's state is a zoom factor and an
 * offset from the box's centre, from which photoRect works out where to draw; zooming, dragging
 * and resizing each end in _keepInside, which limits the offset.
 */
#include "ui/payments/slip_photo.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/file_names.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/orders/orders_api.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/photo_checks.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kThumbRadius = 8;
// Counts from the fitted scale, not from the photo's own pixels: a photo fitted at 0.5 can be
// drawn at up to 4 times its pixels.
constexpr double kMostZoom = 8;
// The viewer's box: the photo is fitted into it.
constexpr int kViewerWidth = 900;
constexpr int kViewerHeight = 640;

// A photo's size in the viewer at first: within 900 by 640, never enlarged.
QSize fittedSize(const QSize& photo) {
    // A null picture has an empty size; the whole box then serves as the size hint.
    if (photo.isEmpty())
        return {kViewerWidth, kViewerHeight};
    if (photo.width() <= kViewerWidth && photo.height() <= kViewerHeight)
        return photo;
    // The tighter side decides: 1600 by 1200 becomes 853 by 640, since a width of 900 would need a
    // height of 675.
    return photo.scaled(kViewerWidth, kViewerHeight, Qt::KeepAspectRatio);
}

// The thumbnail's face: one button for assistive technology, its picture painted to cover.
class SlipCover : public TabroPressable {
public:
    // The cover keeps the address, not a copy, so a new picture needs only an update(). The image
    // must stay in place for as long as the cover can paint.
    SlipCover(const QImage* image, QWidget* parent)
        : TabroPressable(parent, kThumbRadius, Node::button), _image(image) {}

protected:
    void paintSurface(QPainter& p) override {
        paintSlipCover(p, QRectF(rect()), *_image, theme(), kThumbRadius);
    }

private:
    const QImage* _image;
};

// guard gives a value only while the context lives, so the context is touched only then.
QCoro::Task<void> showLargePhoto(QWidget* context, BusinessController* c, QString id) {
    // The id is a parameter by value because the coroutine runs on after its caller has returned;
    // a reference could dangle after the first co_await.
    const TabroOwnerWatch<QWidget> page(context);
    auto largeCall = guard(context, [c, id] { return OrdersApi(*c).paymentPhoto(id, 1600); });
    const std::optional<QByteArray> bytes = co_await page.step(largeCall);
    if (!bytes)
        co_return;
    const QImage image = slipPhotoImage(*bytes);
    // The read itself succeeded, so guard had nothing to report; bytes that do not decode must be
    // reported here.
    if (image.isNull()) {
        showError(context,
                  std::make_exception_ptr(UserTextException(Strings::of(context).delivery().noSlipPhoto())));
        co_return;
    }
    const QString title = Strings::of(context).delivery().slipPhoto();
    showTabroDialog(
        context,
        [image, title](TabroRoute* route) -> QWidget* {
            auto* box = new QWidget;
            box->setObjectName(u"slipPhotoDialog"_s);
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(new SlipPhotoViewer(image, box), 1);
            auto* close = new TabroButton({.label = TabroStrings::of(box).close(),
                                           .action = [route] { route->pop(QVariant()); },
                                           .kind = TabroButtonKind::secondary,
                                           .key = u"slipPhotoClose"_s},
                                          box);
            return new TabroDialogFrame(
                TabroDialogFrameParams{.title = title, .content = box, .footer = close});
        },
        kViewerWidth + 60);
}

// The bytes are never decoded on this path, so the file holds exactly what was read, even if it
// could not be shown as a picture.
QCoro::Task<void> savePhoto(QWidget* context, BusinessController* c, QString id, QString fileName) {
    const TabroOwnerWatch<QWidget> page(context);
    auto bytesCall = guard(context, [c, id] { return OrdersApi(*c).paymentPhoto(id, 1600); });
    const std::optional<QByteArray> bytes = co_await page.step(bytesCall);
    if (!bytes)
        co_return;
    TabroFileDialogs* dialogs = &c->fileDialogs();
    const QByteArray data = *bytes;
    auto saveCall = guard(context, [context, dialogs, fileName, data] {
        // slipSaver() is asked only when the save starts, so a saver replaced during the read is
        // the one used.
        return slipSaver()(SaveFile{.context = context, .dialogs = dialogs, .name = fileName, .bytes = data});
    });
    // A save, a cancelled dialog and a failure shown by guard all end here without a word.
    co_await page.step(saveCall);
}

} // namespace

QImage slipPhotoImage(const QByteArray& bytes) {
    return decodePhoto(bytes, slipPhotoPixels);
}

void paintSlipCover(QPainter& p, const QRectF& box, const QImage& image, const TabroTheme& t, double radius) {
    // The clip and the render hints set below must not leak into the caller's later painting.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(box, radius, radius);
    p.setClipPath(clip);
    p.fillRect(box, t.neutrals.background);
    if (!image.isNull()) {
        // Expanding makes the picture at least as large as the box on both sides: 400 by 300 in an
        // 80 by 80 box becomes about 106.7 by 80, starts 13.3 left of the box, and the clip cuts
        // both ends.
        const QSizeF scaled = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(box.left() + (box.width() - scaled.width()) / 2,
                           box.top() + (box.height() - scaled.height()) / 2, scaled.width(), scaled.height()),
                    image);
    }
    p.restore();
}

// One saver for the whole process, made at the first call; assigning through the reference changes
// it for later saves.
FileSaver& slipSaver() {
    static FileSaver saver = saveWithDialog;
    return saver;
}

// ---- the thumbnail

SlipPhotoThumb::SlipPhotoThumb(BusinessController& controller, QString slipPhotoId, int width, int height,
                               QWidget* parent)
    : AppScreen(controller, parent), _id(std::move(slipPhotoId)) {
    setFixedSize(width, height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _cover = new SlipCover(&_image, this);
    _cover->setObjectName(u"slipThumbButton"_s);
    // The cover's name follows the language; its picture is painted in the theme in force.
    boundTexts(this).bind(
        _cover, [cover = _cover](const Strings& s) { cover->setAccessibleName(s.delivery().openPhoto()); });
    restyleOnTheme(_cover, [cover = _cover](const TabroTheme&) { cover->update(); });
    // _id is read at the tap, so the cover opens the current photo even after setSlipPhotoId.
    _cover->setOnTap([this] { openSlipPhoto(this, this->controller(), _id); });
    layout->addWidget(_cover);
    _load();
}

void SlipPhotoThumb::setSlipPhotoId(QString slipPhotoId) {
    // The same id starts no new read, even when the last one ended without a picture.
    if (slipPhotoId == _id)
        return;
    _id = std::move(slipPhotoId);
    // Dropped before the new read starts, so the old photo is never shown under the new id.
    _image = QImage();
    _cover->update();
    _load();
}

void SlipPhotoThumb::_load() {
    setObjectName(u"slipThumb-"_s + _id);
    _loaded = false;
    // One key: a newer read replaces an older one, whose answer is then dropped.
    calls().run(u"thumbnail"_s, [this, id = _id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &this->controller();
        QImage image;
        try {
            auto thumbnailCall = OrdersApi(*c).paymentPhoto(id, 400);
            const QByteArray bytes = co_await ticket.step(thumbnailCall);
            image = slipPhotoImage(bytes);
        } catch (const TabroFlowEnded&) {
            // Must pass the catch below: swallowed there, an ended flow would go on to write the
            // members.
            throw;
        } catch (...) {
            // The box stays empty; a tap still asks for the large photo.
        }
        // After a failure the local image is still null, so both outcomes end here. The members
        // are set before the signal, so its receivers see the finished state.
        _image = image;
        _loaded = true;
        _cover->update();
        Q_EMIT thumbnailLoaded();
    });
}

// ---- the viewer

SlipPhotoViewer::SlipPhotoViewer(QImage image, QWidget* parent)
    : QWidget(parent), _image(std::move(image)), _fitted(fittedSize(_image.size())) {
    setObjectName(u"slipPhotoLarge"_s);
    // A small photo lowers the minimum: 100 by 80 asks for just that, not 240 by 240.
    setMinimumSize(std::min(_fitted.width(), 240), std::min(_fitted.height(), 240));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::OpenHandCursor);
}

// The limit of 1.0 keeps a small photo at its own size. A 1600 by 1200 photo in an 800 by 640 box
// gets the smaller of 0.5 and 0.533. The early return avoids dividing by zero.
double SlipPhotoViewer::_fitScale() const {
    if (_image.isNull() || width() <= 0 || height() <= 0)
        return 1;
    return std::min({double(width()) / _image.width(), double(height()) / _image.height(), 1.0});
}

QRectF SlipPhotoViewer::photoRect() const {
    const double scale = _fitScale() * _zoom;
    const QSizeF size(_image.width() * scale, _image.height() * scale);
    const QPointF centre = QRectF(rect()).center() + _offset;
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

// The photo never leaves a gap on a side where it is larger than the box, and stays centred on
// a side where it is smaller.
void SlipPhotoViewer::_keepInside() {
    const double scale = _fitScale() * _zoom;
    // Half the overhang is the furthest the centre may move: 1600 drawn in a box of 800 gives 400,
    // where the photo's edge meets the box's edge. Without overhang it is 0, which forces the
    // offset back to the centre.
    const double spareX = std::max(0.0, (_image.width() * scale - width()) / 2);
    const double spareY = std::max(0.0, (_image.height() * scale - height()) / 2);
    _offset.setX(std::clamp(_offset.x(), -spareX, spareX));
    _offset.setY(std::clamp(_offset.y(), -spareY, spareY));
}

void SlipPhotoViewer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(photoRect(), _image);
}

void SlipPhotoViewer::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y();
    // A purely horizontal scroll has no y part and is left to the parent.
    if (steps == 0) {
        event->ignore();
        return;
    }
    const double before = _zoom;
    // One wheel notch is 120, so it zooms by 1.25; finer devices send less and get a matching
    // fraction, and negative steps zoom out.
    _zoom = std::clamp(_zoom * std::pow(1.25, steps / 120.0), 1.0, kMostZoom);
    // The point under the pointer stays under it.
    const QPointF fromCentre = event->position() - QRectF(rect()).center();
    // With the pointer 100 right of the centre, no offset and zoom going from 1 to 1.25, the
    // offset becomes -25. The ratio uses the clamped zoom, so at either limit it is 1 and the
    // photo does not drift.
    _offset = fromCentre - (fromCentre - _offset) * (_zoom / before);
    _keepInside();
    update();
    event->accept();
}

void SlipPhotoViewer::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    _dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void SlipPhotoViewer::mouseMoveEvent(QMouseEvent* event) {
    // Empty unless a left press started a drag.
    if (!_dragFrom)
        return QWidget::mouseMoveEvent(event);
    _offset += event->position() - *_dragFrom;
    // Moves along even when _keepInside holds the photo back, so reversing a drag at the edge
    // takes effect at once.
    _dragFrom = event->position();
    _keepInside();
    update();
}

void SlipPhotoViewer::mouseReleaseEvent(QMouseEvent* event) {
    _dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
    event->accept();
}

void SlipPhotoViewer::mouseDoubleClickEvent(QMouseEvent* event) {
    _zoom = 1;
    // A zero offset is within every range, so _keepInside is not needed.
    _offset = {};
    update();
    event->accept();
}

void SlipPhotoViewer::resizeEvent(QResizeEvent* event) {
    // The fitted scale depends on the widget's size, so an offset that was allowed before may now
    // leave a gap. The zoom stays, being relative to the fit.
    _keepInside();
    QWidget::resizeEvent(event);
}

// ---- opening and saving

void openSlipPhoto(QWidget* context, BusinessController& controller, const QString& slipPhotoId) {
    spawn(showLargePhoto(context, &controller, slipPhotoId), u"slip photo"_s);
}

void downloadSlipPhoto(QWidget* context, BusinessController& controller, const QString& slipPhotoId,
                       const QString& fileName) {
    // The name is made plain before the coroutine starts, so savePhoto only ever holds the plain
    // one.
    spawn(savePhoto(context, &controller, slipPhotoId, tabroPlainFileName(fileName)),
          u"slip photo download"_s);
}

#include "moc_slip_photo.cpp"
