// The galleries' layout checks, each shown on a tiny window with its fault and on the same
// window without it.
#include "kit_test_theme.h"
#include "layout_check.h"
#include "test_main.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

enum class Fault { none, cutLine, cutLines, clippedLabel, squeezedButton, laidOver, paleText, squeezedHolder };

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A small form: a title, a wrapped note, a button; with one fault put in.
std::unique_ptr<QWidget> form(Fault fault) {
    auto window = std::make_unique<QWidget>();
    window->setAutoFillBackground(true);
    QPalette page = window->palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, QColor(0x1f, 0x29, 0x37));
    window->setPalette(page);
    auto* column = new QVBoxLayout(window.get());
    const QString long_ = QStringLiteral("Перемещения денежных средств");
    auto* title = plainLabel(fault == Fault::cutLine ? long_ : QStringLiteral("Перемещения…"), window.get());
    title->setObjectName(QStringLiteral("title"));
    if (fault == Fault::cutLine)
        title->setMinimumWidth(1);  // a layout may then squeeze it below its text
    auto* note = plainLabel(QStringLiteral("Деньги между счетами сети: из кассы в банк, из банка в сейф филиала"),
                            window.get());
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    if (fault == Fault::cutLines)
        note->setFixedHeight(18);
    if (fault == Fault::paleText) {
        QPalette pale = note->palette();
        pale.setColor(QPalette::WindowText, QColor(0xdd, 0xdd, 0xdd));
        note->setPalette(pale);
    }
    auto* button = new QPushButton(QStringLiteral("Открыть"), window.get());
    button->setObjectName(QStringLiteral("open"));
    auto* row = new QHBoxLayout;
    row->addWidget(title, 1);
    row->addWidget(button);
    column->addLayout(row);
    column->addWidget(note);
    column->addStretch(1);
    if (fault == Fault::clippedLabel) {
        // A box of fixed height that cuts the lower half of the label inside it.
        auto* box = new QWidget(window.get());
        box->setObjectName(QStringLiteral("box"));
        box->setFixedHeight(10);
        auto* inner = plainLabel(QStringLiteral("Срок"), box);
        inner->setObjectName(QStringLiteral("deadline"));
        inner->setGeometry(0, 0, 60, 20);
        column->addWidget(box);
    }
    if (fault == Fault::squeezedHolder) {
        // Two lines in a box held lower than its layout needs: the layout lays them over each other.
        auto* box = new QWidget(window.get());
        box->setObjectName(QStringLiteral("box"));
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->addWidget(plainLabel(QStringLiteral("Обнаружена"), box));
        lines->addWidget(plainLabel(QStringLiteral("19:36"), box));
        box->setFixedHeight(14);
        column->addWidget(box);
    }
    window->resize(fault == Fault::cutLine ? 200 : 420, 220);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    QCoreApplication::processEvents();
    if (fault == Fault::squeezedButton)
        button->setFixedSize(24, 12);  // fixed, so the layout keeps it; its text needs more
    if (fault == Fault::laidOver)
        note->move(note->x(), title->y());  // moved by hand over the row its layout put above it
    return window;
}

} // namespace

class LayoutCheckTest : public QObject {
    Q_OBJECT
    const KitScope _kit{{.theme = kitTheme(), .reducedMotion = true}};

private Q_SLOTS:
    void eachFaultIsFoundOnItsFixture_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("where");
        QTest::newRow("one line cut without an ellipsis") << int(Fault::cutLine) << "cut" << "title";
        QTest::newRow("wrapped lines cut at the bottom") << int(Fault::cutLines) << "cut" << "note";
        QTest::newRow("label cut by its holder") << int(Fault::clippedLabel) << "cut" << "box/deadline";
        QTest::newRow("button below its least size") << int(Fault::squeezedButton) << "small" << "open";
        QTest::newRow("siblings laid over each other") << int(Fault::laidOver) << "overlap" << "title";
        QTest::newRow("text too pale for its background") << int(Fault::paleText) << "contrast" << "note";
        QTest::newRow("holder lower than its layout") << int(Fault::squeezedHolder) << "small" << "box";
    }
    void eachFaultIsFoundOnItsFixture() {
        QFETCH(int, fault);
        QFETCH(QString, kind);
        QFETCH(QString, where);
        const auto window = form(Fault(fault));
        const QList<LayoutFault> faults = layoutFaults(window.get());
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const LayoutFault& f) {
            return f.kind == kind && f.where.startsWith(where);
        });
        QVERIFY2(found, qPrintable(describeFaults(faults)));
    }

    // The same form without a fault, with an elided title, passes every check.
    void soundFormPasses() {
        const auto window = form(Fault::none);
        const QList<LayoutFault> faults = layoutFaults(window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(describeFaults(faults)));
    }

    void contrastRatios() {
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        QVERIFY(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) > 4.5);  // the web's usual grey limit
    }
};

TABRO_TEST(LayoutCheckTest)
#include "layout_check_test.moc"
