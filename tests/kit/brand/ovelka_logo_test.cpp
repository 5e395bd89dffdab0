// The logo is drawn from data: the path reader, the painter's scaling and the status dot.
#include "test_main.h"

#include "brand/ovelka_logo.h"
#include "i18n/tabro_strings.h"
#include "theme/motion.h"
#include "theme/tabro_theme.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class OvelkaLogoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        TabroMotion::setReduced(false);
        TabroTheme::setCurrent(TabroTheme::light(BrandPalette::tabro()));
    }

    void pathData() {
        const QPainterPath& line = ovelkaPath(u"M10 20 30 40"_qs);
        QCOMPARE(line.elementCount(), 2);
        QCOMPARE(QPointF(line.elementAt(1)), QPointF(30, 40));
        // After Z an H takes its height from the last point drawn.
        const QPainterPath& box = ovelkaPath(u"M0 0H10V10Z H20"_qs);
        QCOMPARE(QPointF(box.elementAt(box.elementCount() - 1)), QPointF(20, 10));
        const QPainterPath& curves = ovelkaPath(u"M0,0 Q5,-5 10,0 C12 2,14 2,16 0"_qs);
        QCOMPARE(curves.currentPosition(), QPointF(16, 0));
        QCOMPARE(curves.elementAt(1).type, QPainterPath::CurveToElement);
        // Numbers run into each other: a second point starts a new number, a point without
        // a digit after it and any other character only part them.
        const QPainterPath& packed = ovelkaPath(u"M-.5 1.5.25 3.x4"_qs);
        QCOMPARE(packed.elementCount(), 2);
        QCOMPARE(QPointF(packed.elementAt(0)), QPointF(-0.5, 1.5));
        QCOMPARE(QPointF(packed.elementAt(1)), QPointF(0.25, 3));
        try {
            ovelkaPath(u"10 10 L20 20"_qs);
            QFAIL("numbers before any command were read");
        } catch (const OvelkaPathError& e) {
            QCOMPARE(QString::fromStdString(e.what()), u"OvelkaLogo: the command «» is not drawn"_qs);
            QCOMPARE(e.source, u"10 10 L20 20"_qs);
        }
        const int parsed = ovelkaParsedPathCount();
        ovelkaPath(u"M10 20 30 40"_qs);
        QCOMPARE(ovelkaParsedPathCount(), parsed);
    }

    // Twice the bounds gives twice the scale, with the status dot over its reserved spot.
    void painterScalesAndPaintsTheDot() {
        const OvelkaDrawing& d = OvelkaDrawing::markOnly(false);
        const double scale = 0.1;
        QImage image(qCeil(d.bounds.width() * scale * 2), qCeil(d.bounds.height() * scale * 2), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            ovelkaPaint(p, d, QRectF(0, 0, d.bounds.width() * scale * 2, d.bounds.height() * scale * 2),
                        QColor(0x15, 0x80, 0x3D), 0.45);
        }
        const QPoint dot(qRound((d.dot.x() - d.bounds.left()) * scale * 2), qRound((d.dot.y() - d.bounds.top()) * scale * 2));
        const QColor painted = image.pixelColor(dot);
        QCOMPARE(painted.alpha(), qRound(0.45 * 255));
        QVERIFY(qAbs(painted.green() - 0x80) <= 1);  // premultiplied rounding
        // The fixed dot of the mark is ink, fully opaque.
        const QPoint fixed(qRound((760.4 - d.bounds.left()) * scale * 2), qRound((116.1 - d.bounds.top()) * scale * 2));
        QCOMPARE(image.pixelColor(fixed), QColor(0x15, 0x17, 0x1C));
    }

    void logoSizesAndDot() {
        OvelkaLogo logo({OvelkaApp::business, OvelkaLayout::horizontal, 22, TabroLink::online, u"Ovelka Zorizezo"_qs});
        QCOMPARE(logo.sizeHint(), QSize(146, 23));  // 5074.4 × 22 / 765.9 = 145.76 wide; 771.7 × 22 / 765.9 high
        QCOMPARE(logo.accessibleName(), u"Ovelka Zorizezo, В сети"_qs);
        QVERIFY(!logo.blinking());
        logo.setParams({OvelkaApp::business, OvelkaLayout::horizontal, 22, TabroLink::offline, u"Ovelka Zorizezo"_qs});
        QVERIFY(!logo.blinking());
        QCOMPARE(logo.accessibleName(), u"Ovelka Zorizezo, Нет связи"_qs);
        QCOMPARE(OvelkaLogo::dotColor(TabroLink::offline, false), QColor(0xD9, 0x77, 0x06));
        QCOMPARE(OvelkaLogo::dotColor(TabroLink::offline, true), QColor(0xF5, 0x9E, 0x0B));
        QCOMPARE(OvelkaLogo::dotColor(TabroLink::syncing, false), QColor(0x15, 0x80, 0x3D));
        QCOMPARE(OvelkaLogo::dotColor(TabroLink::online, true), QColor(0x22, 0xC5, 0x5E));
        // Syncing pulses, unless the platform asks for less motion, switched at any time.
        logo.setParams({OvelkaApp::business, OvelkaLayout::horizontal, 22, TabroLink::syncing, u"Ovelka Zorizezo"_qs});
        QVERIFY(logo.blinking());
        QTRY_VERIFY(logo.dotOpacity() < 0.99);
        TabroMotion::setReduced(true);
        QVERIFY(!logo.blinking());
        QCOMPARE(logo.dotOpacity(), 1.0);
        TabroMotion::setReduced(false);
        QVERIFY(logo.blinking());
    }

    void verticalFormIsTheMarkWithTheWord() {
        OvelkaLogo vertical({OvelkaApp::business, OvelkaLayout::vertical, 32, TabroLink::online, u"Ovelka Zorizezo"_qs});
        const double s = 32 / 765.9;
        QCOMPARE(vertical.sizeHint().height(), qCeil(765.9 * s + 587 * s));
        // The sibling apps have no artwork here: their logo falls back to the mark and the word.
        QVERIFY(!OvelkaDrawing::full(OvelkaApp::kitchen, OvelkaLayout::horizontal, false));
        QVERIFY(OvelkaDrawing::full(OvelkaApp::business, OvelkaLayout::horizontal, true));
        QCOMPARE(OvelkaDrawing::full(OvelkaApp::business, OvelkaLayout::horizontal, true)->shapes.front().color,
                 0xFFFFFFFFu);
    }

    // The bar's lockup names the app with the word the sign-in screen writes: one letter drawn
    // for each letter of it, across the lockup's role-word span.
    void roleWordIsTheSignInWord() {
        const OvelkaDrawing* lockup = OvelkaDrawing::full(OvelkaApp::business, OvelkaLayout::horizontal, false);
        QVERIFY(lockup);
        const QPainterPath& word = ovelkaPath(lockup->shapes.back().path);
        const QRectF box = word.boundingRect();
        QCOMPARE(box.left(), 2973.9);
        QCOMPARE(box.right(), 5152.2);
        QImage image(qCeil(box.width() / 10) + 2, qCeil(box.height() / 10) + 2, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.scale(0.1, 0.1);
            p.translate(-box.topLeft());
            p.fillPath(word, Qt::black);
        }
        int letters = 0;
        bool inked = false;
        for (int x = 0; x < image.width(); ++x) {
            bool column = false;
            for (int y = 0; y < image.height() && !column; ++y)
                column = image.pixelColor(x, y).alpha() > 0;
            letters += column && !inked;
            inked = column;
        }
        QCOMPARE(letters, TabroStrings().appWord().size());
    }
};

TABRO_TEST(OvelkaLogoTest)
#include "ovelka_logo_test.moc"
