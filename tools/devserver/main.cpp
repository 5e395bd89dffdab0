// tabro_devserver: the local stand-in for the network's server on 127.0.0.1, for running
// the program by hand. Options: --port N (3000), --data DIR (the sample data beside the sources).
#include "dev_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."), QStringLiteral("port"), QStringLiteral("3000")});
    parser.addOption({QStringLiteral("data"), QStringLiteral("Sample data folder."), QStringLiteral("dir"),
                      QStringLiteral(TABRO_DEVSERVER_DATA)});
    parser.process(app);

    const DevServer dev(parser.value(QStringLiteral("data")));
    FakeServer server;
    server.setKeepLog(false);
    server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
    QObject::connect(&server, &FakeServer::requestReceived, [](const FakeRequest& request) {
        std::printf("%s %s\n", request.method.constData(), request.rawTarget.constData());
        std::fflush(stdout);
    });
    bool ok = false;
    const quint16 port = parser.value(QStringLiteral("port")).toUShort(&ok);
    if (!ok || !server.listen(port)) {
        std::fprintf(stderr, "tabro_devserver: cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(QStringLiteral("port"))));
        return 1;
    }
    std::printf("tabro_devserver: listening on %s%s\n", qPrintable(server.url()), DevServer::kPrefix);
    std::fflush(stdout);
    return app.exec();
}
