// The theme and language switches show the choice in force and change it when picked.
#include "test_main.h"

#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "store/settings_store.h"
#include "theme/theme_choice.h"
#include "theme/theme_switch.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Where the buttons of a row stood when it was first painted.
class FirstPaint : public QObject {
public:
    QList<QPoint> buttons;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && buttons.isEmpty())
            for (const QPushButton* b : watched->findChildren<QPushButton*>())
                buttons << b->pos();
        return false;
    }
};
} // namespace

class SwitchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void themeSwitch() {
        MemoryStore store;
        TabroThemeChoice choice(std::nullopt, store);
        TabroThemeSwitch sw(choice);
        sw.show();
        QCOMPARE(sw.objectName(), u"themeSwitch"_qs);
        QCOMPARE(sw.accessibleName(), u"Тема"_qs);
        QVERIFY(sw.findChild<QPushButton*>(u"theme.system"_qs)->isChecked());  // never chosen: system
        QCOMPARE(sw.findChild<QPushButton*>(u"theme.dark"_qs)->text(), u"Тёмная"_qs);
        QTest::mouseClick(sw.findChild<QPushButton*>(u"theme.dark"_qs), Qt::LeftButton);
        QTRY_COMPARE(store.values().value(TabroThemeChoice::key), u"dark"_qs);
        QCOMPARE(choice.mode(), TabroThemeMode::dark);
        QVERIFY(sw.findChild<QPushButton*>(u"theme.dark"_qs)->isChecked());
    }

    void languageSwitch() {
        MemoryStore store;
        TabroLanguage language(u"ru"_qs, false, store);
        TabroLanguageSwitch sw(language, true);
        sw.show();
        QCOMPARE(sw.objectName(), u"languageSwitch"_qs);
        QVERIFY(sw.findChild<QPushButton*>(u"language.ru"_qs)->isChecked());
        QTest::mouseClick(sw.findChild<QPushButton*>(u"language.kk"_qs), Qt::LeftButton);
        QTRY_COMPARE(language.value(), u"kk"_qs);
        QCOMPARE(store.values().value(TabroLanguage::langKey), u"kk"_qs);
        QCOMPARE(store.values().value(TabroLanguage::pendingKey), u"1"_qs);
        QTRY_COMPARE(sw.accessibleName(), u"Тіл"_qs);
        QCOMPARE(sw.findChild<QPushButton*>(u"language.kk"_qs)->text(), u"Қазақша"_qs);
        QVERIFY(sw.findChild<QPushButton*>(u"language.kk"_qs)->isChecked());
        tabroSetStringsLanguage(u"ru"_qs);
    }

    // Built before it has a size, the row is side by side from its first paint on when its
    // segments fit: no stacked first frame that moves once shown.
    void segmentsThatFitShareARowFromTheFirstPaint() {
        MemoryStore store;
        TabroLanguage language(u"ru"_qs, false, store);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* sw = new TabroLanguageSwitch(language, false);
        column->addWidget(sw, 0, Qt::AlignRight | Qt::AlignTop);
        FirstPaint first;
        sw->installEventFilter(&first);
        window.resize(600, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(first.buttons.size(), 2);
        QCOMPARE(first.buttons[0].y(), first.buttons[1].y());
        QVERIFY(first.buttons[0].x() < first.buttons[1].x());
    }
};

TABRO_TEST(SwitchTest)
#include "switch_test.moc"
