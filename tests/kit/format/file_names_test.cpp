// Names suggested from outside text made plain file names on every platform.
#include "format/file_names.h"
#include "test_main.h"

#include <QTest>

// Turns suggested names into plain ones with tabroPlainFileName and compares the exact result, row
// by row. Ordinary names, Cyrillic included, must come back unchanged.
class FileNamesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plainNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plain");
        QTest::newRow("kept") << "Продажи 05.03.2025.xlsx"
                              << "Продажи 05.03.2025.xlsx";
        // Nine reserved characters, each replaced by its own underscore, so the length stays the
        // same.
        QTest::newRow("reserved") << "a<b>c:d\"e/f\\g|h?i*j.xlsx"
                                  << "a_b_c_d_e_f_g_h_i_j.xlsx";
        QTest::newRow("control") << QString("a\tb\nc") << "a_b_c";
        QTest::newRow("trailing dots and blanks") << "Отчёт. . "
                                                  << "Отчёт";
        // Trailing dots are cut, which leaves nothing here; an underscore then stands in, as for
        // an empty name.
        QTest::newRow("only dots") << ".."
                                   << "_";
        QTest::newRow("empty") << ""
                               << "_";
        QTest::newRow("device") << "CON"
                                << "_CON";
        QTest::newRow("device, any case, extension") << "nul.xlsx"
                                                     << "_nul.xlsx";
        // The blank before the extension does not hide the device word, yet it is kept in the
        // result.
        QTest::newRow("device before blanks") << "COM1 .txt"
                                              << "_COM1 .txt";
        QTest::newRow("not a device") << "CONSOLE.xlsx"
                                      << "CONSOLE.xlsx";
        // Only the whole part before the extension counts as a device, not its first word.
        QTest::newRow("device word in a longer name") << "CON 05.03.2025.xlsx"
                                                      << "CON 05.03.2025.xlsx";
    }
    void plainNames() {
        QFETCH(QString, name);
        QFETCH(QString, plain);
        QCOMPARE(tabroPlainFileName(name), plain);
    }
};

TABRO_TEST(FileNamesTest)
#include "file_names_test.moc"
