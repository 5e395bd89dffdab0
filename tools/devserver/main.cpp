// tabro_devserver: the local stand-in for the network's server on 127.0.0.1, for running
// the program by hand. Options: --port N (3000; 0 takes a free one), --data DIR (the sample
// data beside the sources), --state FILE (keeps what was written from one run to the next).
#include "dev_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>

#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// A stop signal ends the event loop, so the state is written as on a normal end. A signal
// that was ignored when we started (SIGINT of a background job) stays ignored.
void quitOnStopSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (::sigaction(stop, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(stop, &action, nullptr);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."), QStringLiteral("port"),
                      QStringLiteral("3000")});
    parser.addOption({QStringLiteral("data"), QStringLiteral("Sample data folder."), QStringLiteral("dir"),
                      QStringLiteral(TABRO_DEVSERVER_DATA)});
    parser.addOption({QStringLiteral("state"),
                      QStringLiteral("File that keeps what was written: read at start, written at exit."),
                      QStringLiteral("file")});
    parser.process(app);

    DevServer dev(parser.value(QStringLiteral("data")));
    const QString stateFile = parser.value(QStringLiteral("state"));
    QString problem;
    if (!stateFile.isEmpty() && !dev.loadState(stateFile, problem)) {
        // Starting over would overwrite the kept data at exit.
        std::fprintf(stderr, "tabro_devserver: cannot read the state file %s: %s\n", qPrintable(stateFile),
                     qPrintable(problem));
        return 1;
    }
    FakeServer server;
    server.setKeepLog(false);
    server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
    QObject::connect(&server, &FakeServer::requestReceived, [](const FakeRequest& request) {
        std::printf("%s %s\n", request.method.constData(), request.rawTarget.constData());
        std::fflush(stdout);
    });
    quitOnStopSignals(app);
    bool ok = false;
    const quint16 port = parser.value(QStringLiteral("port")).toUShort(&ok);
    if (!ok || !server.listen(port)) {
        std::fprintf(stderr, "tabro_devserver: cannot listen on 127.0.0.1:%s\n",
                     qPrintable(parser.value(QStringLiteral("port"))));
        return 1;
    }
    std::printf("tabro_devserver: listening on %s%s\n", qPrintable(server.url()), DevServer::kPrefix);
    std::fflush(stdout);
    const int code = app.exec();
    server.close();
    if (!stateFile.isEmpty()) {
        if (!dev.saveState(stateFile, problem)) {
            std::fprintf(stderr, "tabro_devserver: cannot write the state file %s: %s\n",
                         qPrintable(stateFile), qPrintable(problem));
            return 1;
        }
        std::printf("tabro_devserver: state kept in %s\n", qPrintable(stateFile));
    }
    return code;
}
