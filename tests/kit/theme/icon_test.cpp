// Icons by name from the bundled font: every name the code uses is a glyph of the font, glyphs
// are painted in the asked colour and size at any pixel ratio, and an unknown name draws
// nothing and is logged once.
#include "kit_test_theme.h"
#include "log_capture.h"
#include "test_main.h"
#include "theme/tabro_icon.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The part of an image with ink in it.
QRect inked(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The colour of the most covered pixel.
QColor strongest(const QImage& image) {
    QRgb best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(best))
                best = image.pixel(x, y);
    return QColor::fromRgba(best);
}

QImage painted(const TabroIcon& icon, QSize size, qreal ratio, const QColor& color) {
    QImage image(size * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), color);
    return image;
}

// Every icon name written in the code, with the files it is written in. Names stand as literals
// in TabroIcon::named(u"…") calls; a call with anything else is listed under "" so the test
// names it.
QMap<QString, QStringList> namesInTheCode() {
    static const QRegularExpression call(QStringLiteral("TabroIcon::named\\(\\s*(u\"([^\"]*)\"\\s*\\))?"));
    QMap<QString, QStringList> names;
    for (const char* root : {"app/src", "kit/src"}) {
        QDirIterator files((tabroSourceDir() + QStringLiteral("/")) + QLatin1String(root), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String("theme/tabro_icon.cpp")) || path.endsWith(QLatin1String("theme/tabro_icon.h")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            const QString where = path.mid(tabroSourceDir().size() + 1);
            for (auto match = call.globalMatch(text); match.hasNext();) {
                const auto found = match.next();
                names[found.hasCaptured(1) ? found.captured(2) : QString()].append(where);
            }
        }
    }
    return names;
}
} // namespace

class IconTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyNameInTheCodeIsAGlyphOfTheFont_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("files");
        const QMap<QString, QStringList> names = namesInTheCode();
        QVERIFY2(names.size() > 20, "the scan found no icon calls: has the call form changed?");
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            QTest::newRow(qPrintable(it.key().isEmpty() ? QStringLiteral("(not a literal)") : it.key()))
                << it.key() << it.value();
    }
    void everyNameInTheCodeIsAGlyphOfTheFont() {
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        const QRawFont font(TabroIcon::fontPath(), 24);
        QVERIFY2(font.isValid(), qPrintable(TabroIcon::fontPath()));
        QVERIFY2(!name.isEmpty(), qPrintable(u"an icon name that is no literal, in "_s + files.join(u", ")));
        QVERIFY2(TabroIcon::exists(name), qPrintable(u"unknown icon, in "_s + files.join(u", ")));
        const QChar character(TabroIcon::named(name).codepoint());
        QVERIFY2(font.supportsCharacter(character), qPrintable(u"not in the font, in "_s + files.join(u", ")));
    }

    // The glyph fills its em square at the box's smaller side, centred, at every ratio; the
    // box's size, not the ratio, sets its size.
    void paintsCentredAtAnyRatio_data() {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("24, 1x") << QSize(24, 24) << 1.0;
        QTest::newRow("24, 2x") << QSize(24, 24) << 2.0;
        QTest::newRow("20, 1.5x") << QSize(20, 20) << 1.5;
        QTest::newRow("wide box 40x20, 1x") << QSize(40, 20) << 1.0;
    }
    void paintsCentredAtAnyRatio() {
        QFETCH(QSize, box);
        QFETCH(qreal, ratio);
        // check_box_outline_blank is a square from 3 to 21 of the 24-unit grid.
        const QImage image = painted(TabroIcon::named(u"check_box_outline_blank"), box, ratio, Qt::black);
        const QRect ink = inked(image);
        const qreal side = std::min(box.width(), box.height()) * ratio;
        QVERIFY(!ink.isEmpty());
        QVERIFY2(std::abs(ink.width() - side * 18 / 24) <= 2, qPrintable(QString::number(ink.width())));
        QVERIFY2(std::abs(ink.height() - side * 18 / 24) <= 2, qPrintable(QString::number(ink.height())));
        QVERIFY2(std::abs(ink.center().x() - image.width() / 2.0) <= 1.5, qPrintable(QString::number(ink.center().x())));
        QVERIFY2(std::abs(ink.center().y() - image.height() / 2.0) <= 1.5, qPrintable(QString::number(ink.center().y())));
        QCOMPARE(strongest(image).rgb(), QColor(Qt::black).rgb());
    }

    // Painters that only move draw a kept picture of the icon, and the others its glyph: both
    // land on the same pixels, and a picture kept for one colour or size is never another's.
    void keptPicturesLandWhereTheGlyphDoes() {
        const TabroIcon icon = TabroIcon::named(u"check_box_outline_blank");
        const auto drawn = [&](const QColor& color, qreal side, bool moved) {
            QImage image(QSize(48, 48), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.translate(3, 5);
            if (!moved)
                painter.scale(1.000001, 1.000001); // a painter that scales draws the glyph itself
            icon.paint(painter, QRectF(4.3, 2.6, side, side), color);
            return image;
        };
        for (const qreal side : {18.0, 22.5, 24.0}) {
            const QRect kept = inked(drawn(Qt::black, side, true));
            const QRect glyph = inked(drawn(Qt::black, side, false));
            QVERIFY2(std::abs(kept.left() - glyph.left()) <= 1 && std::abs(kept.top() - glyph.top()) <= 1 &&
                         std::abs(kept.width() - glyph.width()) <= 1 &&
                         std::abs(kept.height() - glyph.height()) <= 1,
                     qPrintable(QString::number(side)));
        }
        QCOMPARE(strongest(drawn(Qt::black, 18, true)).rgb(), QColor(Qt::black).rgb());
        QCOMPARE(strongest(drawn(Qt::red, 18, true)).rgb(), QColor(Qt::red).rgb());
        QVERIFY(inked(drawn(Qt::red, 22.5, true)).width() > inked(drawn(Qt::red, 18, true)).width());
    }

    void anUnknownNameDrawsNothingAndIsLoggedOnce() {
        LogCapture log;
        const TabroIcon first = TabroIcon::named(u"no_such_icon_here");
        const TabroIcon second = TabroIcon::named(u"no_such_icon_here");
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QVERIFY(first.toIcon().isNull());
        QVERIFY(inked(painted(first, QSize(24, 24), 1, Qt::black)).isEmpty());
        QCOMPARE(log.lines(QStringLiteral("no_such_icon_here")), 1);
        QVERIFY(!TabroIcon::named(u"check").isNull());
    }

    // Widgets that take a QIcon get the theme's colours by mode (selected: on the action fill),
    // read when drawn, so a theme change recolours them; a given colour holds and only fades
    // when disabled.
    void theQIconTakesItsColoursFromTheTheme() {
        for (const bool dark : {false, true}) {
            const KitScope scope({.theme = kitTheme(dark, QColor(0x1e, 0x88, 0xe5))});
            const TabroTheme& theme = TabroTheme::of();
            const QIcon icon = TabroIcon::named(u"stop").toIcon();
            const auto colour = [&](QIcon::Mode mode) {
                return strongest(icon.pixmap(QSize(24, 24), 2.0, mode).toImage());
            };
            QCOMPARE(colour(QIcon::Normal).rgb(), theme.neutrals.icon.rgb());
            QCOMPARE(colour(QIcon::Selected).rgb(), theme.onAction().rgb());
            QVERIFY(colour(QIcon::Disabled).alpha() < 128);
            const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
            QCOMPARE(sharp.size(), QSize(48, 48));
        }
        const QIcon red = TabroIcon::named(u"stop").toIcon(Qt::red);
        QCOMPARE(strongest(red.pixmap(20, QIcon::Selected).toImage()).rgb(), QColor(Qt::red).rgb());
        QVERIFY(strongest(red.pixmap(20, QIcon::Disabled).toImage()).alpha() < 128);
    }
};

TABRO_TEST(IconTest)
#include "icon_test.moc"
