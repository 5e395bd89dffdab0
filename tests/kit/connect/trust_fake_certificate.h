#pragma once
// Trusts the fake servers' certificate as a normal one while it lives: for hosts that are
// verified as usual (the directory, logo hosts), never pinned.
#include "fake_server.h"

#include <QSslConfiguration>

class TrustFakeCertificate {
public:
    TrustFakeCertificate() : _saved(QSslConfiguration::defaultConfiguration()) {
        QSslConfiguration trusted = _saved;
        trusted.addCaCertificate(FakeServer::certificate());
        QSslConfiguration::setDefaultConfiguration(trusted);
    }
    ~TrustFakeCertificate() { QSslConfiguration::setDefaultConfiguration(_saved); }

private:
    QSslConfiguration _saved;
};
