// The postings window: its kind and reference, one block per posting with four or five lines,
// the relation labels, a missing amount and an empty list.
#include "async/shared_task.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "state/common/record_answers.h"
#include "state/finance/posting_records.h"
#include "test_main.h"
#include "ui/finance/accounts/bank_statements_screen.h"

#include <QJsonArray>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {
using Obj = QJsonObject;

// Checks the postings window in two ways: as a window description with kind, saved reference and
// title, and as a dialog shown on a real host widget. The dialog tests start it as a task, wait
// until its container "postings" can be found, compare the label texts of its blocks, then press
// the close control and wait for the task to end. The labels come in the order the widget search
// yields them, so the expected lists fix the order of the lines as well as their words.
QStringList linesOf(QWidget* block) {
    QStringList out;
    for (QLabel* l : block->findChildren<QLabel*>())
        out << l->text();
    return out;
}

// Three cases for the blocks: t1 has all its members, t2 is a reversal with a null comment, and t3
// has an unknown relation, a number as its type name, and neither amount nor comment.
QList<Posting> postings() {
    return recordsOf<Posting>({Obj{{"transactionId", "t1"},
                                   {"relation", "SELF"},
                                   {"typeName", "Расход"},
                                   {"day", "2024-03-10"},
                                   {"amount", "1500.50"},
                                   {"debit", "Аренда"},
                                   {"credit", "Касса Достык"},
                                   {"comment", "за март"}},
                               Obj{{"transactionId", "t2"},
                                   {"relation", "REVERSAL"},
                                   {"typeName", "Отмена операции"},
                                   {"day", "2024-03-11"},
                                   {"amount", "-1500.50"},
                                   {"debit", "Касса Достык"},
                                   {"credit", "Аренда"},
                                   {"comment", QJsonValue()}},
                               Obj{{"transactionId", "t3"},
                                   {"relation", "ODD"},
                                   {"typeName", 7},
                                   {"day", "2024-03-12"},
                                   {"debit", "Банк"},
                                   {"credit", "Эквайринг"}}});
}
} // namespace

class PostingsDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void windowOfItsKind() {
        const WindowSpec made = postingsWindow(postings());
        QCOMPARE(made.kind, u"POSTINGS"_qs);
        // The reference keeps just the ids, in the order of the list. The extra parentheses keep
        // the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(made.ref.saved(), (Obj{{"ids", QJsonArray{"t1", "t2", "t3"}}}));
        QCOMPARE(made.title, u"Проводки"_qs);
        QWidget probe;
        QCOMPARE(made.liveTitle(&probe), std::optional<QString>(u"Проводки"_qs));
        // An empty list still saves the member "ids", as an empty array.
        QCOMPARE(postingsWindow({}).ref.saved(), (Obj{{"ids", QJsonArray{}}}));
    }

    void blocksPerPosting() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* host = new QWidget(&window);
        layout->addWidget(host);
        window.resize(800, 700);
        window.show();
        // The task is held for the whole test, so its end can be checked after the window is
        // closed.
        TabroSharedTask<void> open(showPostingsDialog(host, postings()));
        ScreenHarness page(&window);
        QTRY_VERIFY(page.find("postings"));
        QStringList blocks;
        // Direct children alone are walked, so widgets nested inside a block are not taken for
        // blocks; the name prefix drops any other child of the container.
        for (QWidget* w : page.find("postings")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->objectName().startsWith(u"posting-"))
                blocks << w->objectName();
        QCOMPARE(blocks, (QStringList{u"posting-t1"_qs, u"posting-t2"_qs, u"posting-t3"_qs}));
        // The day 2024-03-10 turns into 10.03.2024, and 1500.50 into a grouped amount with a
        // decimal comma. Its blanks are no-break spaces, so a plain space in the expected text
        // would not match.
        QCOMPARE(linesOf(page.find("posting-t1")),
                 (QStringList{u"Сама операция: Расход"_qs, u"10.03.2024"_qs, u"1\u00A0500,50\u00A0₸"_qs, u"Дебет: Аренда"_qs,
                              u"Кредит: Касса Достык"_qs, u"за март"_qs}));
        // No comment: four lines; an unknown relation and no amount.
        QCOMPARE(linesOf(page.find("posting-t2")),
                 (QStringList{u"Сторно: Отмена операции"_qs, u"11.03.2024"_qs, u"-1\u00A0500,50\u00A0₸"_qs,
                              u"Дебет: Касса Достык"_qs, u"Кредит: Аренда"_qs}));
        // ODD has no wording, so nothing stands before the colon, and the numeric type name reads
        // as "7". The missing amount is shown as a word instead of leaving its line out.
        QCOMPARE(linesOf(page.find("posting-t3")),
                 (QStringList{u": 7"_qs, u"12.03.2024"_qs, u"нет"_qs, u"Дебет: Банк"_qs, u"Кредит: Эквайринг"_qs}));
        page.press("closeWindow");
        QTRY_VERIFY(open.isDone());
    }

    void emptyList() {
        QWidget window;
        window.resize(800, 700);
        window.show();
        TabroSharedTask<void> open(showPostingsDialog(&window, {}));
        ScreenHarness page(&window);
        QTRY_VERIFY(page.find("postings"));
        // The container exists even without postings, but holds no label, not even a text saying
        // that the list is empty.
        QVERIFY(page.find("postings")->findChildren<QLabel*>().isEmpty());
        QVERIFY(page.find("closeWindow"));
        page.press("closeWindow");
        QTRY_VERIFY(open.isDone());
    }
};

TABRO_TEST(PostingsDialogTest)
#include "postings_dialog_test.moc"
