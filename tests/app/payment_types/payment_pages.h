/*
 * Puts a page into a window over a fake server, drives it by object names and supplies the JSON it
 * reads. A test registers its routes first, then makes a PageWindow, then acts through click(),
 * type() and choose(). PageWindow finds only what is visible within its own window, while
 * anywhere() and pressAnywhere() go through all top-level widgets, as needed for a question that
 * opens outside the page. The Qt Test macros in these helpers leave only the helper on a failure,
 * so a caller that must stop has to check for it itself.
 */
#pragma once
// The payment types page and the online payment page over the fake server, in a window of
// their own with a page scope, and the small sample data both tests read.
#include "../finance/finance_fixture.h"

#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "ui/common/page.h"

// A const at namespace scope has internal linkage, so each .cpp that includes the header gets its
// own copy and nothing clashes at link time.
const QString kBase = QStringLiteral("/api/v1");

// In each window only the first child with the name is looked at; if that one is hidden, the
// search goes on to the next window. A top-level widget that bears the name itself is returned
// without a check of its visibility. Null when nothing fits.
template <typename T = QWidget> T* anywhere(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && qobject_cast<T*>(top))
            return qobject_cast<T*>(top);
        if (T* found = top->findChild<T*>(name))
            if (found->isVisibleTo(top))
                return found;
    }
    return nullptr;
}

// A TabroButton is clicked on its face(), other widgets 6 pixels from the left edge at half
// height. The default click in the centre could land on the empty part of a wide check box, which
// does not react there.
inline void press(QWidget* w) {
    QVERIFY(w);
    if (auto* button = qobject_cast<TabroButton*>(w))
        QTest::mouseClick(button->face(), Qt::LeftButton);
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// Waits for the widget first, since a question may open only after further events have run.
inline void pressAnywhere(const QString& name) {
    QTRY_VERIFY2(anywhere(name), qPrintable(name));
    press(anywhere(name));
}

// The labels a drop-down offers, in order.
inline QStringList offered(TabroSelect* select) {
    QStringList labels;
    for (int i = 0; i < select->combo()->count(); ++i)
        labels << select->combo()->itemText(i);
    return labels;
}

// Chooses the entry shown with the text, as the user would.
inline void choose(TabroSelect* select, const QString& shown) {
    // setCurrentIndex() from code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is emitted by hand. It goes out even when the entry was already the
    // current one.
    QVERIFY(select);
    const int index = select->combo()->findText(shown);
    QVERIFY2(index >= 0, qPrintable(shown));
    select->combo()->setCurrentIndex(index);
    Q_EMIT select->combo()->activated(index);
}

// The window is a member and owns the screen, so destroying this struct destroys the page. The
// controller is only referred to and has to outlive it.
template <typename Screen> struct PageWindow {
    QWidget window;
    QPointer<Screen> screen;
    PageWindow(BusinessController& c, int width) {
        // The size and the page scope are set before the screen is built, so its constructor
        // already runs under both. A width of 1280 counts as wide, 640 does not.
        window.resize(width, 900);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Деньги"), .wide = width >= 1000});
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new Screen(c, &window);
        layout->addWidget(screen);
        window.show();
    }
    // Null for a hidden widget as well as for a missing one, so shows() being false covers both.
    // isVisibleTo() asks about the widget's state inside the window and does not depend on the
    // window being on screen.
    template <typename T = QWidget> T* find(const QString& name) const {
        T* w = window.findChild<T*>(name);
        return w && w->isVisibleTo(&window) ? w : nullptr;
    }
    bool shows(const QString& name) const { return find(name) != nullptr; }
    void click(const QString& name) const {
        QTRY_VERIFY2(find(name), qPrintable(name));
        press(find(name));
    }
    // setText() replaces the whole text in one step and is not filtered by a validator as
    // keystrokes are, so values such as "-1" get into the field.
    void type(const QString& name, const QString& text) const {
        QTRY_VERIFY2(find<QLineEdit>(name), qPrintable(name));
        find<QLineEdit>(name)->setText(text);
    }
    // A hidden or missing label gives an empty string, so expecting "" also holds when no message
    // is shown.
    QString text(const QString& name) const {
        auto* label = find<QLabel>(name);
        return label ? label->text() : QString();
    }
};

// An account without a branch has no restaurantId key at all, not an empty one.
inline QJsonObject account(const QString& id, const QString& type, const QString& status = "ACTIVE",
                           const QString& restaurantId = {}) {
    QJsonObject a{{"id", id}, {"name", QString("Счёт ").append(id)}, {"type", type}, {"status", status}};
    if (!restaurantId.isEmpty())
        a.insert("restaurantId", restaurantId);
    return a;
}

// Bank and receivable accounts each come as a network one, one of a branch and a closed one, so a
// test can tell which of them a drop-down lets through.
inline QJsonArray sampleAccounts() {
    return {account("a-bank", "BANK"),
            account("a-bank-r1", "BANK", "ACTIVE", "r1"),
            account("a-bank-closed", "BANK", "CLOSED"),
            account("a-recv", "EMPLOYEE_RECEIVABLE"),
            account("a-recv-r2", "EMPLOYEE_RECEIVABLE", "ACTIVE", "r2"),
            account("a-recv-closed", "EMPLOYEE_RECEIVABLE", "CLOSED"),
            account("a-safe", "SAFE")};
}

inline void accountRoutes(FakeServer& server, const QJsonArray& accounts = sampleAccounts()) {
    server.on("GET", kBase + "/financial-accounts", FakeResponse::json(QJsonObject{{"items", accounts}}));
}

// Types of every listed kind (one switched off, one in a kind the page does not know), and
// categories of which one takes no costs and one is switched off.
inline QJsonArray sampleTypes() {
    // The odd cases the tests lean on: t-term points to a closed account and has three branches,
    // t-taste names a category that sampleCategories() does not hold, and types without an
    // "active" member are expected to be switched on.
    return {QJsonObject{{"id", "t-cash"}, {"name", "Наличные"}, {"kind", "CASH"}, {"system", true}},
            QJsonObject{{"id", "t-term"},
                {"name", "Терминал"},
                {"receiptName", "Банковская карта"},
                {"kind", "CARD"},
                {"accountId", "a-bank-closed"},
                {"accountName", "Старый банк"},
                {"restaurantIds", QJsonArray{"r1", "r2", "r3"}},
                {"arrivalDays", 2}},
            QJsonObject{{"id", "t-kaspi"},
                {"name", "Kaspi"},
                {"receiptName", "Kaspi Gold"},
                {"kind", "CARD"},
                {"accountId", "a-bank"},
                {"accountName", "Счёт a-bank"},
                {"restaurantIds", QJsonArray{"r1", "r2"}}},
            QJsonObject{{"id", "t-glovo"}, {"name", "Glovo"}, {"kind", "AGGREGATOR"}, {"tillManual", true}, {"active", false}},
            QJsonObject{{"id", "t-taste"},
                {"name", "Дегустация"},
                {"kind", "NO_REVENUE"},
                {"categoryId", "c-off"},
                {"categoryName", "Дегустации"},
                {"orderLimit", "5000.00"},
                {"approvalRequired", true}},
            QJsonObject{{"id", "t-staff"}, {"name", "Сотрудники"}, {"kind", "PAYROLL"}, {"accountId", "a-recv"}},
            QJsonObject{{"id", "t-odd"}, {"name", "Крипта"}, {"receiptName", "Карта крипто"}, {"kind", "CRYPTO"}}};
}

inline QJsonArray sampleCategories() {
    // For a type without revenue the tests expect only c-staff on offer: c-rev is of kind REVENUE
    // and c-gone is inactive.
    return {QJsonObject{{"id", "c-staff"}, {"name", "Питание"}, {"kind", "WRITE_OFF"}, {"active", true}},
            QJsonObject{{"id", "c-rev"}, {"name", "Выручка"}, {"kind", "REVENUE"}, {"active", true}},
            QJsonObject{{"id", "c-gone"}, {"name", "Старое"}, {"kind", "EXPENSE"}, {"active", false}}};
}

