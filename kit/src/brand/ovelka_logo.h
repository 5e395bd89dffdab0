#pragma once
// The product logo, drawn from vector data at any size, with a status dot that shows the
// connection: green while connected or syncing (pulsing while syncing), amber while offline.

#include "connect/tabro_link.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <stdexcept>
#include <vector>

class QPainter;
class QSequentialAnimationGroup;

enum class OvelkaApp { business, kitchen, courier };
enum class OvelkaLayout { horizontal, vertical };

struct OvelkaShape {
    QString path;                 // absolute M, L, H, V, Q, C, Z only
    std::optional<QRectF> rect;
    std::optional<QPointF> center;
    double radius = 0;
    quint32 color = 0;            // ARGB; the alpha byte is not used
    double opacity = 1.0;
};

struct OvelkaDrawing {
    QRectF bounds;
    std::vector<OvelkaShape> shapes;
    QPointF dot{2527.6, 116.1};
    double dotRadius = 82;

    // The lockup of a role and layout; none where the kit has no such artwork.
    static const OvelkaDrawing* full(OvelkaApp app, OvelkaLayout layout, bool dark);
    static const OvelkaDrawing& markOnly(bool dark);
};

class OvelkaPathError : public std::runtime_error {
public:
    OvelkaPathError(const QString& message, QString source);
    QString source;
};

// Parses path data once per text and keeps it for the run.
const QPainterPath& ovelkaPath(const QString& data);
// How many distinct path texts were parsed so far.
int ovelkaParsedPathCount();

// Paints a drawing into a box, then the status dot at the given alpha.
void ovelkaPaint(QPainter& painter, const OvelkaDrawing& drawing, const QRectF& box, const QColor& dotColor,
                 double dotOpacity);

class OvelkaLogo : public QWidget {
    Q_OBJECT
public:
    struct Params {
        OvelkaApp app = OvelkaApp::business;
        OvelkaLayout layout = OvelkaLayout::horizontal;
        double height = 22;
        TabroLink link = TabroLink::online;
        QString label = QStringLiteral("Ovelka Zorizezo");
    };

    explicit OvelkaLogo(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    const Params& params() const { return _params; }

    static QColor dotColor(TabroLink link, bool dark);
    double dotOpacity() const { return _opacity; }
    bool blinking() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void sync();
    void restyle();
    bool dark() const;
    const OvelkaDrawing& drawing() const;
    bool withText() const;
    QFont textFont() const;

    Params _params;
    QSequentialAnimationGroup* _blink = nullptr;
    double _opacity = 1.0;
};
