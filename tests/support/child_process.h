#pragma once
// Runs this test executable again as another process running one test function, for tests of
// what two running instances of the program do to each other, or of a kill. The function
// reads its part from the environment; in the whole suite's own run it skips.

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

inline std::unique_ptr<QProcess> startChild(const QString& testClass, const QString& function,
                                            const QMap<QString, QString>& values) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TABRO_CHILD"), function);
    for (auto it = values.begin(); it != values.end(); ++it)
        environment.insert(QStringLiteral("TABRO_CHILD_") + it.key(), it.value());
    child->setProcessEnvironment(environment);
    child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--class=") + testClass, function});
    return child;
}

// In the child: whether this process runs as that function's child, and the values it was given.
inline bool isChild(const char* function) {
    return qEnvironmentVariable("TABRO_CHILD") == QLatin1String(function);
}
inline QString childValue(const char* name) {
    const QByteArray variable = QByteArray("TABRO_CHILD_") + name;
    return qEnvironmentVariable(variable.constData());
}

// What a child printed, for the message of a failed test.
inline QByteArray childOutput(QProcess& child) {
    return child.readAllStandardOutput() + child.readAllStandardError();
}
