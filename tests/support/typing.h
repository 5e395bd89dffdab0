#pragma once
// Typing into a field character by character: QTest knows only ASCII keys, so other
// characters are inserted as the keyboard would put them in.

#include <QLineEdit>
#include <QTest>

inline void typeInto(QLineEdit* field, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(field, char(ch.unicode()));
        else
            field->insert(QString(ch));
    }
}
