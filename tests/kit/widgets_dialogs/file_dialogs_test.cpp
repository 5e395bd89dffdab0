// The file-dialog seam: the system's dialogs answer without holding up the event loop (chosen,
// cancelled, or gone with their parent), and the test dialogs answer in advance and record.
#include "await_task.h"
#include "test_file_dialogs.h"
#include "test_main.h"

#include "async/shared_task.h"
#include "native/tabro_printing.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The wait's own result is dropped, so after a timeout the caller gets whatever the last poll
// stored, null if parent has no file dialog. The test checks the pointer before using it.
QFileDialog* shownDialog(QWidget* parent) {
    QFileDialog* dialog = nullptr;
    (void)tabroWaitFor(
        [&] { return (dialog = parent->findChild<QFileDialog*>()) && dialog->isVisible(); }, kTabroTestWaitMs);
    return dialog;
}
} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void systemDialogsAnswerWhateverBecomesOfThem_data() {
        QTest::addColumn<int>("ending"); // 0 chosen, 1 cancelled, 2 the parent closes
        QTest::newRow("chosen") << 0;
        QTest::newRow("cancelled") << 1;
        QTest::newRow("parent gone") << 2;
    }
    void systemDialogsAnswerWhateverBecomesOfThem() {
        QFETCH(int, ending);
        QTemporaryDir dir;
        // Held by pointer rather than on the stack so that ending 2 can destroy it in the middle
        // of the test.
        auto parent = std::make_unique<QWidget>();
        parent->show();
        TabroSystemFileDialogs dialogs;
        const TabroSharedTask<std::optional<QString>> answer(
            dialogs.saveAs(parent.get(), {.title = u"Сохранить отчёт"_qs,
                                          .suggestedName = u"report.xlsx"_qs,
                                          .filter = u"Excel (*.xlsx)"_qs}));
        QFileDialog* dialog = shownDialog(parent.get());
        QVERIFY(dialog);
        // An answer still open here shows that saveAs returned while the dialog was up instead of
        // waiting for the user.
        QVERIFY(!answer.isDone());
        QCOMPARE(dialog->windowTitle(), u"Сохранить отчёт"_qs);
        QCOMPARE(dialog->nameFilters(), QStringList{u"Excel (*.xlsx)"_qs});
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        const QString path = QDir(dir.path()).filePath(u"report.xlsx"_qs);
        if (ending == 0) {
            dialog->setDirectory(dir.path());
            dialog->selectFile(path);
            // QFileDialog::accept is protected, so it is called by name through the meta-object;
            // reject is public and needs no such detour.
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (ending == 1) {
            dialog->reject();
        } else {
            // Deleting the parent deletes its child dialog too, so the dialog pointer dangles from
            // here on and nothing below touches it.
            parent.reset();
        }
        QTRY_VERIFY(answer.isDone());
        // Cancelling and losing the parent give the same empty answer; ending 0 must give back the
        // full path inside dir.
        QCOMPARE(answer.result(), ending == 0 ? std::optional<QString>(path) : std::nullopt);
    }

    // The system's print dialog comes from the printing module and answers like the others.
    void systemPrintDialogAnswers_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("print") << true;
        QTest::newRow("closed") << false;
    }
    void systemPrintDialogAnswers() {
        QFETCH(bool, accepted);
        TabroPrinting* printing = tabroPrinting();
        QVERIFY(printing);
        // Declared before the dialogs and the answer, so the job that supplied the printer is
        // destroyed after them.
        const std::unique_ptr<TabroPrintJob> job = printing->job();
        QWidget parent;
        parent.show();
        TabroSystemFileDialogs dialogs;
        const TabroSharedTask<bool> answer(dialogs.print(&parent, job->printer()));
        QDialog* dialog = nullptr;
        // Looked up as a plain QDialog: findChild also matches subclasses, so the test need not
        // know the dialog's concrete type.
        QVERIFY(tabroWaitFor([&] { return (dialog = parent.findChild<QDialog*>()) && dialog->isVisible(); }, kTabroTestWaitMs));
        QVERIFY(!answer.isDone());
        if (accepted)
            dialog->accept();
        else
            dialog->reject();
        QTRY_VERIFY(answer.isDone());
        QCOMPARE(answer.result(), accepted);
    }

    void testDialogsAnswerInAdvanceAndRecord() {
        TestFileDialogs dialogs;
        QWidget parent;
        // Two answers are queued for three questions: the save takes the path, the first open
        // takes the cancel, and the second open finds nothing queued, so it gets nullopt and
        // counts as the one unanswered.
        dialogs.setNextFileName(u"/tmp/a.csv"_qs);
        dialogs.cancelNext();
        QCOMPARE(awaitTask(dialogs.saveAs(&parent, {.suggestedName = u"a.csv"_qs})), u"/tmp/a.csv"_qs);
        QCOMPARE(awaitTask(dialogs.open(&parent, {.filter = u"CSV (*.csv)"_qs})), std::nullopt);
        QCOMPARE(awaitTask(dialogs.open(&parent, {})), std::nullopt);
        QCOMPARE(dialogs.asked().size(), 3);
        QCOMPARE(dialogs.asked()[0].kind, TestFileDialogs::Kind::save);
        QCOMPARE(dialogs.asked()[0].request.suggestedName, u"a.csv"_qs);
        QCOMPARE(dialogs.asked()[1].request.filter, u"CSV (*.csv)"_qs);
        QCOMPARE(dialogs.asked()[1].parent.data(), &parent);
        QCOMPARE(dialogs.unanswered(), 1);
    }
};

TABRO_TEST(FileDialogsTest)
#include "file_dialogs_test.moc"
