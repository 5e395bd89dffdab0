// Sits between the real program and the real app library for the host's tests: hands the app
// library ($TABRO_REAL_APP) the host as it is, then signs in as a user would (phone and
// password typed, Enter), writes what it saw to $TABRO_PROBE_OUT and ends the program.
#include "native/tabro_host.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
void finish(QJsonObject seen) {
    QFile file(qEnvironmentVariable("TABRO_PROBE_OUT"));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(seen).toJson());
    file.close();
    QApplication::quit();
}
} // namespace

extern "C" Q_DECL_EXPORT int tabroAppAbi() {
    return kTabroAppAbi;
}

extern "C" Q_DECL_EXPORT bool tabroAppStart(TabroHost* host, QString* error) {
    // Loaded for the whole run, as the host loads its app library.
    auto* app = new QLibrary(qEnvironmentVariable("TABRO_REAL_APP"), qApp);
    const auto start =
        app->load() ? reinterpret_cast<TabroAppStartFn>(app->resolve(kTabroAppStartSymbol)) : nullptr;
    if (!start) {
        *error = QStringLiteral("the real app library: ") + app->errorString();
        return false;
    }
    if (!start(host, error))
        return false;

    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp,
                     [host, poll, typed = false, tick = false, accepted = false,
                      deadline = QDeadlineTimer(60000)]() mutable {
                         QWidget* window = host->mainWindow();
                         if (deadline.hasExpired()) {
                             poll->stop();
                             finish({{"home", false}, {"typed", typed}});
                             return;
                         }
                         if (!window->isVisible())
                             return;
                         if (!typed) {
                             auto* login = window->findChild<QLineEdit*>(QStringLiteral("login"));
                             auto* password = window->findChild<QLineEdit*>(QStringLiteral("password"));
                             if (!login || !password || !login->isVisible())
                                 return;
                             tick = window->findChild<QCheckBox*>(QStringLiteral("rememberMe")) != nullptr;
                             login->setFocus();
                             QTest::keyClicks(login, qEnvironmentVariable("TABRO_PROBE_LOGIN"));
                             password->setFocus();
                             QTest::keyClicks(password, qEnvironmentVariable("TABRO_PROBE_PASSWORD"));
                             QTest::keyClick(password, Qt::Key_Return);
                             typed = true;
                             return;
                         }
                         // The sample user accepts the network's data policy once, as a new user does.
                         if (QWidget* accept = window->findChild<QWidget*>(QStringLiteral("dataPolicyAccept"));
                             !accepted && accept && accept->isVisible()) {
                             if (auto* face = accept->findChild<QAbstractButton*>()) {
                                 face->click();
                                 accepted = true;
                             }
                             return;
                         }
                         if (!window->findChild<QWidget*>(QStringLiteral("homeScreen")))
                             return;
                         poll->stop();
                         finish({{"home", true}, {"typed", typed}, {"tickOffered", tick}});
                     });
    poll->start(20);
    return true;
}
