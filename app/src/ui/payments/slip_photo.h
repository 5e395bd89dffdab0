#pragma once
// The photo of a payment slip taken at the guest's door: a thumbnail at 400 px, the photo at
// 1600 px in a viewer the user pans and zooms, and the photo saved to a file. The large photo and
// the save report their failures through guard; a thumbnail that cannot be read stays an empty
// box that still opens the large photo.

#include "ui/app_screen.h"
#include "ui/common/report_export.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <optional>

class BusinessController;
class QPainter;
class QRectF;
class TabroPressable;
class TabroTheme;

// A slip photo is a phone's picture of a paper slip: nothing sane is larger.
constexpr qint64 slipPhotoPixels = 6000LL * 6000LL;

// The picture in photo bytes, through QImageReader with a size cap; null when unreadable.
QImage slipPhotoImage(const QByteArray& bytes);

// The picture scaled to cover the rounded box (centred, cut at the sides), on the neutral
// background; only the background while the picture is null.
void paintSlipCover(QPainter& p, const QRectF& box, const QImage& image, const TabroTheme& t, double radius);

// What saves a slip photo: the save dialog of the seam with the suggested name, then the bytes.
// Tests may replace it.
FileSaver& slipSaver();

// A slip photo's thumbnail at 400 px, drawn to cover its box; a tap opens the large photo.
class SlipPhotoThumb : public AppScreen {
    Q_OBJECT
public:
    SlipPhotoThumb(BusinessController& controller, QString slipPhotoId, int width, int height,
                   QWidget* parent = nullptr);
    const QString& slipPhotoId() const { return _id; }
    // Another photo: the shown one is dropped and the new one read; an answer still coming for
    // the old one is dropped too.
    void setSlipPhotoId(QString slipPhotoId);
    const QImage& image() const { return _image; }
    // The last read ended, with a picture or without one.
    bool loaded() const { return _loaded; }
    TabroPressable* cover() const { return _cover; }

Q_SIGNALS:
    void thumbnailLoaded();

private:
    void _load();

    QString _id;
    QImage _image;
    bool _loaded = false;
    TabroPressable* _cover = nullptr;
};

// The large photo in a box of the given size: fitted at first; the wheel zooms about the
// pointer (up to eight times the fit), a drag moves the zoomed photo, a double click fits again.
class SlipPhotoViewer : public QWidget {
    Q_OBJECT
public:
    explicit SlipPhotoViewer(QImage image, QWidget* parent = nullptr);
    // Times the fitted size: 1 at first.
    double zoom() const { return _zoom; }
    // Where the photo's centre stands off the box's centre, in pixels.
    QPointF offset() const { return _offset; }
    // Where the photo is drawn now.
    QRectF photoRect() const;
    // The photo fitted into 900 by 640.
    QSize sizeHint() const override { return _fitted; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double _fitScale() const;
    void _keepInside();

    QImage _image;
    QSize _fitted;
    double _zoom = 1;
    QPointF _offset;
    std::optional<QPointF> _dragFrom;
};

// Reads the photo at 1600 px under guard and, while the context is still shown, opens it in the
// viewer; a tap outside or Escape closes it.
void openSlipPhoto(QWidget* context, BusinessController& controller, const QString& slipPhotoId);
// Reads the photo at 1600 px under guard and, while the context is still shown, saves it through
// slipSaver under the file name made plain; a cancelled dialog saves and says nothing.
void downloadSlipPhoto(QWidget* context, BusinessController& controller, const QString& slipPhotoId,
                       const QString& fileName);
