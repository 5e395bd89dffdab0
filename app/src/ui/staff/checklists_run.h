#pragma once
// One checklist run as the manager reads it: its title and state, whom it was for and when it
// was due, and for every item the current answer with who gave it and when, its correction,
// the earlier answers and photos. It only reads. The tab makes it afresh for each run.

#include "async/screen_calls.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QAbstractButton>
#include <QImage>
#include "state/staff/checklist_records.h"
#include <QString>

#include <optional>

class BusinessController;
class QVBoxLayout;

// A photo's thumbnail, 160 x 120 with corners of 12: the picture scaled to cover the box, or a
// plain surface until (or unless) it arrives. A tap shows the large picture to zoom and pan.
class Photo : public QAbstractButton {
    Q_OBJECT
public:
    Photo(BusinessController& controller, QString photoId, QWidget* parent = nullptr);
    bool hasImage() const { return !_image.isNull(); }
    const QString& photoId() const { return _photoId; }
    QSize sizeHint() const override { return {160, 120}; }
    // Loads the large picture; a failure shows as a message and no dialog opens.
    void _open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    BusinessController& _c;
    QString _photoId;
    QImage _image;
    bool _started = false;
    TabroScreenCalls _calls;
};

// The large picture: the wheel zooms about the pointer, a drag pans; it opens fitted.
class PhotoZoom : public QWidget {
    Q_OBJECT
public:
    explicit PhotoZoom(QImage image, QWidget* parent = nullptr);
    double zoom() const { return _zoom; }
    QSize sizeHint() const override { return {900, 640}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _fit();
    QImage _image;
    double _zoom = 1;
    QPointF _offset;
    QPointF _dragFrom;
    bool _fitted = false;
};

// One run item: its state icon, title and hint, then the answer, who and when, the correction
// and the earlier answers; "Не отмечено" alone without a mark.
class ItemDetails : public TabroControl {
    Q_OBJECT
public:
    ItemDetails(const ChecklistItem& item, const BranchClock& clock, BusinessController& controller,
                QWidget* parent = nullptr);
    // "empty", "done" or "problem": what the icon shows.
    const QString& iconState() const { return _iconState; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _iconState;
};

class RunDetails : public AppScreen {
    Q_OBJECT
public:
    RunDetails(BusinessController& controller, QString runId, BranchClock clock, QWidget* parent = nullptr);
    const QString& runId() const { return _runId; }
    const std::optional<ChecklistRun>& run() const { return _run; }
    void _load();

Q_SIGNALS:
    void loaded();

protected:
    void firstShow() override;

private:
    void _rebuild();
    QString _runId;
    BranchClock _clock;
    std::optional<ChecklistRun> _run;
    QVBoxLayout* _root = nullptr;
    QWidget* _body = nullptr;
};
