// The modules page against the fake server: states and locks, the off question, one switch at
// a time, and the central state told of the change.
#include "../home/home_fixture.h"

#include "test_main.h"
#include "theme/tabro_theme.h"
#include "ui/settings/modules_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

// Drives the modules page with real mouse and key events against a fake server, then checks the
// widgets shown, the requests that arrived and what the controller believes. The helper builds one
// rule in the server's shape, and the same shape serves both as an entry of the list and as the
// reply to a switch. Each scenario registers its list before the home starts and each switch's
// reply before the click that needs it. The page reports its change to the shared controller, so
// the checks end there and not only on the widgets.
QJsonObject module(const QString& name, bool on, bool canChange, bool soon = false) {
    const QString key = u"modules." + name;
    const QString hint = u"Что делает " + name;
    return {{"section", "MODULES"}, {"key", key},  {"title", name.toUpper()},
            {"hint", hint},         {"value", on}, {"canChange", canChange},
            {"comingSoon", soon}};
}

class ModulesScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void switchingModules() {
        Home h;
        // The rows cover separate reasons for a lock: hall may be changed but is still to come,
        // payroll is on but may not be changed by this user. The ORDERS entry belongs to another
        // section and must be left out.
        h.server.on(
            "GET", kApi + "/network-rules",
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{module("hall", false, true, true), module("loyalty", true, true),
                                     module("payroll", true, false), module("own_delivery", false, true),
                                     QJsonObject{{"section", "ORDERS"},
                                                 {"key", "orders.x"},
                                                 {"title", "X"},
                                                 {"hint", ""}}}}}));
        h.start();
        ModulesScreen screen(h.controller());
        screen.resize(1000, 800);
        screen.show();
        QTRY_VERIFY(visibleNamed(u"module-hall"_qs));
        // Five entries arrive and four remain, as the one from ORDERS is filtered out.
        QCOMPARE(screen.modules()->size(), 4);
        QCOMPARE(static_cast<TabroChip*>(visibleNamed(u"moduleState-hall"_qs))->text(), u"Скоро"_qs);
        QVERIFY(!visibleNamed(u"moduleSwitch-hall"_qs)->isEnabled());
        QVERIFY(!visibleNamed(u"moduleSwitch-payroll"_qs)->isEnabled());
        QVERIFY(visibleNamed(u"modulesOwnerOnly"_qs));

        // Cancelling the off question sends nothing and leaves the switch on.
        QTest::mouseClick(visibleNamed(u"moduleSwitch-loyalty"_qs), Qt::LeftButton);
        // The question opens on a later pass of the event loop, so it is waited for before the
        // Escape key is sent to it.
        QTRY_VERIFY(visibleNamed(u"moduleOffConfirm"_qs));
        QTest::keyClick(visibleNamed(u"moduleOffConfirm"_qs), Qt::Key_Escape);
        QTRY_VERIFY(!visibleNamed(u"moduleOffConfirm"_qs));
        // The click may already have flipped the box on screen, so the test waits for it to read
        // as checked again after the refusal.
        QTRY_VERIFY(static_cast<QCheckBox*>(visibleNamed(u"moduleSwitch-loyalty"_qs))->isChecked());
        QCOMPARE(h.server.count("PUT", kApi + "/network-rules/modules.loyalty"), 0);

        // One switch at a time: while one goes, the others wait.
        h.server.on("PUT", kApi + "/network-rules/modules.own_delivery",
                    FakeResponse::json(module("own_delivery", true, true)).delayHead(400));
        QTest::mouseClick(visibleNamed(u"moduleSwitch-own_delivery"_qs), Qt::LeftButton);
        QTRY_COMPARE(screen.busyKey(), std::optional<QString>(u"modules.own_delivery"_qs));
        // The module on its way shows no switch at all, while the others keep theirs but disabled.
        QVERIFY(!visibleNamed(u"moduleSwitch-own_delivery"_qs));
        QVERIFY(!visibleNamed(u"moduleSwitch-loyalty"_qs)->isEnabled());
        QTRY_VERIFY(!screen.busyKey());
        QVERIFY(h.controller().hasModule(u"own_delivery"_qs));

        h.server.on("PUT", kApi + "/network-rules/modules.loyalty",
                    FakeResponse::json(module("loyalty", false, true)));
        // The name is tested first, since the switch may be absent while the page redraws. Waiting
        // for it to be enabled matters too: a click on a disabled widget does nothing, and the
        // question would never open.
        QTRY_VERIFY(visibleNamed(u"moduleSwitch-loyalty"_qs) &&
                    visibleNamed(u"moduleSwitch-loyalty"_qs)->isEnabled());
        QTest::mouseClick(visibleNamed(u"moduleSwitch-loyalty"_qs), Qt::LeftButton);
        QTRY_VERIFY(visibleNamed(u"moduleOffConfirm"_qs));
        // A kit button takes its press on the inner face, so the click goes there; a plain widget
        // of that name is clicked itself.
        auto* confirm = qobject_cast<TabroButton*>(visibleNamed(u"moduleOffConfirm"_qs));
        QTest::mouseClick(confirm ? confirm->face() : visibleNamed(u"moduleOffConfirm"_qs), Qt::LeftButton);
        // Exactly one request in the whole test: the cancelled question added none, the confirmed
        // one adds this.
        QTRY_COMPARE(h.server.count("PUT", kApi + "/network-rules/modules.loyalty"), 1);
        QTRY_VERIFY(!h.controller().loyaltyEnabled());
        QVERIFY(!h.controller().hasModule(u"loyalty"_qs));
        QCOMPARE(moduleName(u"hall"_qs), u"hall"_qs);
        h.settle();
    }

    // Each row's square carries its module's icon, in the success tone while on and muted while
    // off; a module the program does not know gets the puzzle piece.
    void eachModuleShowsItsIcon() {
        Home h;
        h.server.on("GET", kApi + "/network-rules",
                    FakeResponse::json(QJsonObject{{"items", QJsonArray{module("loyalty", true, true),
                                                                        module("own_delivery", false, true),
                                                                        module("gifts", false, true)}}}));
        h.start();
        ModulesScreen screen(h.controller());
        screen.resize(1000, 800);
        screen.show();
        QTRY_VERIFY(visibleNamed(u"module-gifts"_qs));
        // A missing label gives a null image, which has no rows to scan, so the colour checks
        // below fail cleanly and nothing null is read.
        const auto icon = [](const QString& name) {
            auto* mark = qobject_cast<QLabel*>(visibleNamed(u"moduleIcon-"_qs + name));
            return mark ? mark->pixmap().toImage() : QImage();
        };
        // Whether the picture holds a solid pixel of that colour (the glyph's inside).
        const auto inks = [](const QImage& picture, const QColor& colour) {
            // Only fully opaque pixels count, since the smoothed edge of a glyph is partly
            // transparent and proves nothing about its tone. The scan stops at the first match.
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (const QColor c = picture.pixelColor(x, y); c.alpha() == 255 && c.rgb() == colour.rgb())
                        return true;
            return false;
        };
        // The expected colours come from the theme the screen itself uses, so a changed palette
        // does not break the test.
        const TabroTheme& t = TabroTheme::of(&screen);
        QVERIFY(inks(icon(u"loyalty"_qs), t.status(TabroStatus::success).foreground));
        QVERIFY(inks(icon(u"own_delivery"_qs), t.neutrals.muted));
        QVERIFY(inks(icon(u"gifts"_qs), t.neutrals.muted));
        // Both modules are off and share the muted tone, so a difference between the pictures can
        // only come from the glyph: own_delivery has its own, gifts gets the fallback.
        QVERIFY(icon(u"own_delivery"_qs) != icon(u"gifts"_qs));
        h.settle();
    }
};

} // namespace

TABRO_TEST(ModulesScreenTest)

#include "modules_test.moc"
