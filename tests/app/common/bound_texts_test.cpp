// Texts bound when a widget is made follow the language as the user switches it, with their
// parameters; a widget that goes takes its binding with it.
#include "app_language.h"
#include "test_main.h"
#include "ui/common/bound_texts.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Binds texts to widgets under one owner, switches the language with a scoped object and compares
// every bound text with the strings of the language in force. The second test deletes a bound
// widget before the switch.
class BoundTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boundTextsFollowTheLanguage() {
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        // If the two languages had equal words here, a text that never changed would pass
        // unnoticed, so the difference is established first.
        QVERIFY(ru.settings().testWaiting() != kk.settings().testWaiting());
        QVERIFY(ru.settings().hoursCopied(3) != kk.settings().hoursCopied(3));

        QWidget owner;
        auto* column = new QVBoxLayout(&owner);
        // Made before they are placed, as screens make them.
        auto* heading = new QLabel;
        auto* count = new QLabel;
        auto* button = new TabroButton({.kind = TabroButtonKind::secondary, .key = u"bound"_s});
        auto* search = new QLineEdit;
        auto* tabs = new QTabWidget;
        tabs->addTab(new QWidget, QString());
        column->addWidget(heading);
        column->addWidget(count);
        column->addWidget(button);
        column->addWidget(search);
        column->addWidget(tabs);

        BoundTexts& texts = boundTexts(&owner);
        // Asking again for the same owner gives the same object, so bindings made in different
        // places gather in one.
        QCOMPARE(&boundTexts(&owner), &texts);
        int copied = 3;
        texts.text(heading, &SettingsTexts::testWaiting);
        // The lambda holds copied by reference and runs again at the language switch, so it reads
        // the value of that moment.
        texts.text(count, [&copied](const Strings& s) { return s.settings().hoursCopied(copied); });
        texts.text(button, &Strings::confirm);
        texts.placeholder(search, &Strings::searchHint);
        texts.toolTip(search, [](const Strings& s) { return s.lockedFor(5); });
        texts.tab(tabs, 0, &SettingsTexts::printerAdded);

        const auto shows = [&](const Strings& s) {
            QCOMPARE(heading->text(), s.settings().testWaiting());
            QCOMPARE(count->text(), s.settings().hoursCopied(copied));
            QCOMPARE(button->params().label, s.confirm());
            QCOMPARE(search->placeholderText(), s.searchHint());
            QCOMPARE(search->toolTip(), s.lockedFor(5));
            QCOMPARE(tabs->tabText(0), s.settings().printerAdded());
        };
        // Binding sets the text at once; no switch has happened yet.
        shows(ru);
        {
            // The parameter as it is when the language changes.
            copied = 7;
            // The label still shows the count 3 until this switch, which writes it with 7. Leaving
            // the block destroys the object and brings Russian back, with 7 kept.
            const auto kazakh = switchAppLanguage(u"kk"_s);
            shows(kk);
        }
        shows(ru);
    }

    void aWidgetGoneTakesItsBinding() {
        QWidget owner;
        auto* column = new QVBoxLayout(&owner);
        auto* kept = new QLabel;
        auto* dropped = new QLabel;
        column->addWidget(kept);
        column->addWidget(dropped);
        BoundTexts& texts = boundTexts(&owner);
        texts.text(kept, &SettingsTexts::testWaiting);
        texts.text(dropped, &SettingsTexts::printerAdded);
        QCOMPARE(texts.size(), 2);

        // Deleted while its binding exists: the switch that follows must update the kept label and
        // not touch this one.
        delete dropped;
        const auto kazakh = switchAppLanguage(u"kk"_s);
        QCOMPARE(kept->text(), stringsFor(u"kk"_s).settings().testWaiting());
        // Down from two: the binding went with the widget, though the owner lives on.
        QCOMPARE(texts.size(), 1);
    }
};

TABRO_TEST(BoundTextsTest)
#include "bound_texts_test.moc"
