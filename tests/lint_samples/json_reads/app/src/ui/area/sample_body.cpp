// Bodies a screen must not write, and look-alikes it may.
#include <QJsonArray>
#include <QJsonObject>

QJsonObject saveBody(const Form& form, QHash<QString, QString>& errors) { // bad
    QJsonObject body{{u"name"_s, form.name}, // bad
                     {u"note"_s, form.note}}; // bad
    body.insert(u"active"_s, form.active); // bad
    body[u"limit"] = form.limit; // bad
    if (!form.limitValid)
        errors.insert(u"limit"_s, form.limitText);
    QJsonArray ids = QJsonArray::fromStringList(form.ids); // bad
    send(QJsonObject{{QStringLiteral("kind"), form.kind}, {u"tags"_s, QJsonArray()}}); // bad
    form.record.raw.insert(u"seen"_s, true); // bad
    // body.insert(u"in a comment", 1) is no write
    const QString quoted = u"body.insert(u\"quoted\", 1)"_s;
    send(form.record); // a record the state layer writes
    return body;
}

void keep(const QJsonObject& body, QVariantHash& hints) {
    hints.insert(u"kept"_s, body.isEmpty());
}
